// Event capture on the newer families: the capture switch, its mode and
// masks, the settings, and the capture file. None of it is logged.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/CommandSteps.h"
#include "model/Controller.h"
#include "platform/Platform.h"

namespace {

// Both the lower bound of the accepted count and the count used when no numevents word is given; a
// count equal to it is sent as kDefaultEventsCode instead.
constexpr int kDefaultEvents = 1024;
// Upper bound of the accepted count; anything above it, such as 1000001, is refused before the
// controller is called.
constexpr int kMaxEvents = 1000000;
// What the controller takes for its default number of events.
constexpr int kDefaultEventsCode = 1;
// The controller's segment parameter; no segment is larger.
constexpr std::int32_t kMaxSegmentSize = 32832;

// Returns the text after the first '=', so "hostmask=ff" gives "ff"; a word without '=' comes back
// whole.
std::string afterEquals(const std::string& word)
{
    const auto eq = word.find('=');
    return eq == std::string::npos ? word : word.substr(eq + 1);
}

// Leading decimal digits as atoi reads them; a number beyond the int range
// is held at its end rather than overflowing.
int eventCount(const std::string& text)
{
    // Text without leading digits, such as "abc", reads as 0, which enableEventCapture then
    // refuses as below its range.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Hex digits from the last character on, an "x" counting as a zero digit.
// false when a non-zero digit lies beyond the eighth place.
bool hexTextToValue(const std::string& text, std::uint32_t& value)
{
    value = 0;
    std::size_t place = 0;
    // Walking from the end gives each character its hex place: "0x1f" yields f at place 0, 1 at
    // place 1, then zero digits, so the value is 0x1f.
    for (auto c = text.rbegin(); c != text.rend(); ++c, ++place) {
        std::uint32_t digit = 0;
        if (*c >= '0' && *c <= '9') digit = static_cast<std::uint32_t>(*c - '0');
        else if (*c >= 'a' && *c <= 'f') digit = static_cast<std::uint32_t>(*c - 'a' + 10);
        // Zero digits are skipped before the place check, so leading zeros or an "x" past the
        // eighth place never refuse the text, while "100000000" does.
        if (digit == 0) continue;
        if (place >= 8) return false;
        value |= digit << (4 * place);
    }
    return true;
}

std::string hex8(std::uint32_t value)
{
    char text[16];
    // Zero-padded to eight lowercase digits, so 0xff prints as "000000ff".
    std::snprintf(text, sizeof text, "%8.8x", value);
    return text;
}

void callOrThrow(int result)
{
    // Any non-zero access result becomes the controller's last error through throwLastError.
    if (result != 0) Controller::throwLastError();
}

[[noreturn]] void throwOsError(int error)
{
    throw QV_Exception(std::string(std::strerror(error)));
}

// The capture file is written under a name of its own, made new, and only
// renamed onto the real name once complete: an existing file, or a link
// planted at the name, is replaced and never written through.
class CaptureFile {
public:
    explicit CaptureFile(const std::string& name) : name_(name)
    {
        int error = 0;
        // Tries name.tmp, then name.tmp1 up to name.tmp99, moving on only while the name already
        // exists; any other error, or every name taken, throws.
        for (int attempt = 0; attempt < 100; ++attempt) {
            temp_ = name + ".tmp" + (attempt == 0 ? "" : std::to_string(attempt));
            error = platform().createNewFile(temp_, handle_);
            if (error != EEXIST) break;
        }
        if (error != 0) throwOsError(error);
        open_ = true;
    }
    ~CaptureFile()
    {
        // Closes only a handle that commit has not already closed; an unfinished file, including
        // one whose rename failed, has its temporary name removed, so an exception in
        // saveEventCapture leaves no partial file.
        if (open_) platform().closeFile(handle_);
        if (!done_) platform().removeFile(temp_);
    }
    CaptureFile(const CaptureFile&) = delete;
    CaptureFile& operator=(const CaptureFile&) = delete;

    void write(const std::vector<std::uint8_t>& bytes)
    {
        // Each call appends the whole vector; an error throws, and the destructor then removes the
        // temporary file.
        const int error = platform().writeBytes(handle_, bytes.data(), bytes.size());
        if (error != 0) throwOsError(error);
    }
    void commit()
    {
        // Cleared before closing, so the destructor never closes the handle a second time, even
        // when this close fails.
        open_ = false;
        int error = platform().closeFile(handle_);
        if (error == 0) error = platform().renameFile(temp_, name_);
        if (error != 0) throwOsError(error);
        // Marked done only after the rename succeeds; any failure before that leaves done_ false
        // for the destructor's cleanup.
        done_ = true;
    }

private:
    std::string name_;
    std::string temp_;
    int handle_ = -1;
    bool open_ = false;
    bool done_ = false;
};

}  // namespace

void Controller::setEventCapture(std::stringstream& words, const std::string& value)
{
    // The family is checked before the value, so an older controller is refused whatever word
    // follows.
    requireNewerFamily(familyCode);
    if (value != "disable" && value != "start" && value != "stop" && value != "enable" && value != "debug")
        throw QV_Exception(kCliInvalidSetArgument);
    // The debug form prints its own progress line, so it returns before the shared one below.
    if (value == "debug") return setEventCaptureDebug(words);
    std::cout << "Setting event capture on /" << getName() << " to [" << value << "]" << std::flush;
    if (value == "enable") enableEventCapture(words);
    else if (value == "disable") disableEventCapture();
    else if (value == "start") startEventCapture();
    else stopEventCapture();
}

void Controller::enableEventCapture(std::stringstream& words)
{
    int events = kDefaultEvents;
    std::string word;
    // A later numevents= or numevent= word overrides an earlier one; other words are ignored.
    while (words >> word)
        if (word.find("numevents=") != std::string::npos || word.find("numevent=") != std::string::npos)
            events = eventCount(afterEquals(word));
    // The shared progress line is still open here, hence the leading "..." before the refusal;
    // nothing is sent to the controller.
    if (events < kDefaultEvents || events > kMaxEvents) {
        std::cout << "...\nNumber of events to capture exceeded allowable range.\n"
                  << "Setting of event capture aborted.\n";
        return;
    }
    // Example: numevents=1024 sends 1 and prints "#events=default"; numevents=5000 sends 5000 as
    // given.
    if (events == kDefaultEvents) events = kDefaultEventsCode;
    callOrThrow(qv_set_event_capture_count(getHandle(), events));
    if (events == kDefaultEventsCode)
        std::cout << ", #events=default ... Done.\n";
    else
        std::cout << ", #events to [" << events << "] ... Done.\n";
}

void Controller::disableEventCapture()
{
    callOrThrow(qv_disable_event_capture(getHandle()));
    std::cout << " ... Done." << std::endl;
}

void Controller::startEventCapture()
{
    callOrThrow(qv_start_event_capture(getHandle()));
    std::cout << " ... Done." << std::endl;
}

void Controller::stopEventCapture()
{
    callOrThrow(qv_stop_event_capture(getHandle()));
    std::cout << " ... Done." << std::endl;
}

void Controller::setEventCaptureDebug(std::stringstream& words)
{
    std::string word;
    words >> word;
    // Keys are matched anywhere in the first word only; words after it are not read.
    const auto has = [&word](const char* key) { return word.find(key) != std::string::npos; };
    if (has("hostmask=")) {
        const std::uint32_t mask = parseHexMask(word);
        std::cout << "Setting event capture host mask to [0x" << hex8(mask) << "] ..." << std::flush;
        callOrThrow(qv_set_event_capture_host_mask(getHandle(), mask));
    } else if (has("intmask=")) {
        const std::uint32_t mask = parseHexMask(word);
        std::cout << "Setting event capture internal mask to [0x" << hex8(mask) << "] ..." << std::flush;
        callOrThrow(qv_set_event_capture_internal_mask(getHandle(), mask));
    } else if (has("intunmask=")) {
        const std::uint32_t mask = parseHexMask(word);
        std::cout << "Setting event capture internal unmask to [0x" << hex8(mask) << "] ..."
                  << "internal unmask to [0x" << afterEquals(word) << "] ... " << std::flush;
        callOrThrow(qv_set_event_capture_internal_unmask(getHandle(), mask));
    } else {
        throw QV_Exception(kCliInvalidSetArgument);
    }
    std::cout << " Done.\n";
}

void Controller::setEventCaptureMode(const std::string& value)
{
    requireNewerFamily(familyCode);
    // full and stopped map to 1 and 2; showEventCaptureSettings reads the same codes back, with 0
    // shown as undefined.
    int mode = 0;
    if (value == "full") mode = 1;
    else if (value == "stopped") mode = 2;
    else throw QV_Exception(kCliInvalidSetArgument);
    std::cout << "Setting event capture mode on /" << getName() << " to [" << value << "] ..." << std::flush;
    callOrThrow(qv_set_event_capture_mode(getHandle(), mode));
    std::cout << " Done." << std::endl;
}

std::uint32_t Controller::parseHexMask(const std::string& word)
{
    const std::string text = afterEquals(word);
    // No digit at all is no mask, rather than a mask of 0.
    if (text.find_first_not_of('x') == std::string::npos) throw QV_Exception(kCliInvalidHexMask);
    // Only lowercase hex digits and 'x' pass, so "0xFF" is a syntax error rather than a mask.
    if (text.find_first_not_of("x0123456789abcdef") != std::string::npos) throw QV_Exception(kCliSyntaxError);
    const bool hasX = text.find('x') != std::string::npos;
    // Eight characters at most, or ten when an x is present, so "0x12345678" passes and
    // "123456789" does not.
    if (text.size() > 10 || (text.size() > 8 && !hasX)) throw QV_Exception(kCliInvalidHexMask);
    std::uint32_t value = 0;
    // hexTextToValue also refuses a non-zero digit past the eighth place, as in "x123456789".
    if (!hexTextToValue(text, value)) throw QV_Exception(kCliInvalidHexMask);
    return value;
}

void Controller::showEventCaptureSettings()
{
    requireNewerFamily(familyCode);
    std::int32_t enabled = 0, events = 0, control = 0, mode = 0;
    // All three reads must succeed before anything is printed, so a failure prints none of the
    // settings.
    callOrThrow(qv_get_event_capture_state(getHandle(), enabled, events));
    callOrThrow(qv_get_event_capture_control(getHandle(), control));
    callOrThrow(qv_get_event_capture_mode(getHandle(), mode));
    std::cout << "Advanced Event Capture settings:\n  State = ";
    if (enabled == 0) std::cout << "Disabled\n";
    else if (enabled == 1) std::cout << "Enabled\n";
    std::cout << "  Control = ";
    if (control == 0) std::cout << "Stopped\n";
    else if (control == 1) std::cout << "Started\n";
    std::cout << "  Mode = ";
    if (mode == 1) std::cout << "capture until full\n";
    else if (mode == 0) std::cout << "undefined\n";
    else if (mode == 2) std::cout << "capture until stopped\n";
    std::cout << "  #events to capture = " << events << "\n";
}

void Controller::showEventCaptureDebug(std::stringstream& words)
{
    requireNewerFamily(familyCode);
    std::string word;
    words >> word;
    // The keyword picks the read call and its label, so the progress text and the read below are
    // shared; these keywords are exact, without the "=" the set form takes.
    int (*read)(ObjectHandle, std::uint32_t&) = nullptr;
    const char* label = nullptr;
    if (word == "hostmask") {
        read = qv_get_event_capture_host_mask;
        label = "host mask = 0x";
    } else if (word == "intmask") {
        read = qv_get_event_capture_internal_mask;
        label = "internal I/O mask = 0x";
    } else if (word == "intunmask") {
        read = qv_get_event_capture_internal_unmask;
        label = "internal I/O unmask = 0x";
    } else {
        throw QV_Exception(kCliInvalidShowArgument);
    }
    std::cout << "/" << getName() << " event capture " << std::flush;
    std::uint32_t mask = 0;
    callOrThrow(read(getHandle(), mask));
    std::cout << label << hex8(mask) << "\n";
}

void Controller::saveEventCapture()
{
    std::int32_t size = 0, count = 0;
    // size is one segment's length, used below as a byte count for the buffer and each read; count
    // is the number of segments to read.
    callOrThrow(qv_get_event_capture_segment_info(getHandle(), size, count));
    if (count == 0) throw QV_Exception("No events have been captured");
    // The segment size sizes the buffer and every write: only what one
    // segment parameter can hold is taken.
    if (count < 0) throw QV_Exception("Invalid event capture segment count " + std::to_string(count));
    if (size <= 0 || size > kMaxSegmentSize)
        throw QV_Exception("Invalid event capture segment size " + std::to_string(size));
    // One buffer is allocated and reused: each segment read overwrites it, and the whole buffer is
    // written every time.
    std::vector<std::uint8_t> segment;
    try {
        segment.assign(static_cast<std::size_t>(size), 0);
    } catch (const std::bad_alloc&) {
        throw QV_Exception("Could not allocate the segment buffer");
    }
    const std::string name = "evtcapture_" + getName() + ".dat";
    CaptureFile file(name);
    std::cout << "Saving event capture data to " << name << " ..." << std::flush;
    for (std::int32_t index = 0; index < count; ++index) {
        callOrThrow(qv_read_event_capture_segment(getHandle(), index, segment.data(), size));
        file.write(segment);
    }
    // Reached only after every segment is written; an exception in the loop leaves the real name
    // untouched and removes the temporary file.
    file.commit();
    std::cout << " Done (" << count << " segment(s)).\n" << std::endl;
}
