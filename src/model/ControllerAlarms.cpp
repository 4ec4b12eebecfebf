// The alarm listings of both family lines (one row per controller event),
// and their diagnostic reports.
#include <ctime>
#include <iostream>
#include <vector>

#include "api/qv_api.h"
#include "base/EscapedText.h"
#include "model/ControllerLark.h"
#include "model/ControllerSolvane.h"
#include "text/ShellServices.h"

namespace {

// No controller's queue holds this many; a driver or a controller that
// never reaches the end of its queue stops the walk here.
constexpr int kMaxAlarmEvents = 1000;
constexpr std::uint16_t kTimeSyncEvent = 49;
constexpr std::uint8_t kDebugSeverity = 4;

void printAlarmRow(const std::string& controller, const std::string& date, const std::string& severity,
                   const std::string& text)
{
    std::cout << ShellServices::padColumn(controller, 5) << ShellServices::padColumn(date, 28)
              << ShellServices::padColumn(severity, 10) << escapeControlBytes(text) << std::endl;
}

// "[" + the time in UTC + "]".
std::string eventDate(std::uint32_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    char text[64] = {};
    if (gmtime_r(&t, &parts) == nullptr || std::strftime(text, sizeof text, "%a %b %d %Y %H:%M:%S", &parts) == 0)
        text[0] = '\0';
    return std::string("[") + text + "]";
}

const char* severityName(std::uint8_t severity)
{
    switch (severity) {
    case 1: return "ERROR";
    case 2: return "WARNING";
    case 3: return "INFO";
    case 4: return "DEBUG";
    default: return "UNKNOWN";
    }
}

// Reads the first event of the walk, or the one after the given one.
using FirstRead = int (*)(ObjectHandle, EventRecord&);
using NextRead = int (*)(ObjectHandle, std::uint32_t, EventRecord&);

}  // namespace

std::string ControllerSolvane::getSeverityText(std::uint8_t severity)
{
    std::string text = severityName(severity);
    text.resize(8, ' ');
    return text;
}

std::string ControllerLark::getSeverityText(std::uint8_t severity)
{
    return severityName(severity);
}

namespace {

// The newer families' walk. The driver names each event by its sequence
// number; an answer naming the event asked about again ends the walk, as
// does the bound.
void walkAlarms(const std::string& name, ObjectHandle handle, FirstRead first, NextRead next)
{
    EventRecord event;
    if (first(handle, event) != 0) Controller::throwLastError();
    for (int walked = 1; event.code() != 0; ++walked) {
        if (event.severity() != kDebugSeverity && event.code() != kTimeSyncEvent)
            printAlarmRow(name, eventDate(event.time()), ControllerSolvane::getSeverityText(event.severity()),
                          event.text());
        if (walked >= kMaxAlarmEvents) return;
        const std::uint32_t sequence = event.sequence();
        if (next(handle, sequence, event) != 0) Controller::throwLastError();
        if (event.code() != 0 && event.sequence() == sequence) return;
    }
}

void printLarkRow(const std::string& name, const EventRecord& event)
{
    printAlarmRow(name, "-", ControllerLark::getSeverityText(event.severity()), event.text());
}

}  // namespace

void ControllerSolvane::showAlarms()
{
    walkAlarms(getName(), getHandle(), qv_get_first_event, qv_get_next_event);
}

void ControllerSolvane::showAlarmsReverse()
{
    walkAlarms(getName(), getHandle(), qv_get_last_event, qv_get_previous_event);
}

// The rows wait for the fetches after them, so the last fetched prints
// first; gathered here rather than by recursion, and bounded like the
// listing in fetch order. Each fetch takes its event off the controller's
// queue for good, so a fetch that fails still shows the events taken
// before it, then its error.
void ControllerLark::showAlarms()
{
    std::vector<EventRecord> events;
    bool failed = false;
    for (int fetched = 0; fetched < kMaxAlarmEvents; ++fetched) {
        EventRecord event;
        if (qv_get_first_event(getHandle(), event) != 0) {
            failed = true;
            break;
        }
        if (event.code() == 0) break;
        events.push_back(event);
    }
    for (auto it = events.rbegin(); it != events.rend(); ++it) printLarkRow(getName(), *it);
    if (failed) throwLastError();
}

void ControllerLark::showAlarmsReverse()
{
    for (int fetched = 0; fetched < kMaxAlarmEvents; ++fetched) {
        EventRecord event;
        if (qv_get_first_event(getHandle(), event) != 0) throwLastError();
        if (event.code() == 0) return;
        printLarkRow(getName(), event);
    }
}

void ControllerLark::showDiag()
{
    showDiagReport();
}

void ControllerSolvane::showDiag()
{
    showDiagReport();
    showControllerLog();
}
