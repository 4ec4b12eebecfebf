// The newer families' background-task schedules: the rebuild, verify and
// self-test tables, adding and removing slots in both command styles, the
// schedule switches, the self-test flags and basic verify.
#include <cctype>
#include <climits>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

#include "api/qv_api.h"
#include "base/CommandRecord.h"
#include "base/FailedRead.h"
#include "base/WayBack.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/CommandSteps.h"
#include "model/ControllerLog.h"
#include "model/ControllerSolvane.h"

namespace {

// A slot start of this value marks the slot empty; the remove operations write it.
constexpr std::uint16_t kEmptyStart = 0xFFFF;
// A start up to this shows as a task; above it the row is empty.
constexpr std::uint16_t kLastShownStart = 10064;
// Adding takes the first slot whose start is at least this.
constexpr std::uint16_t kFirstFreeStart = 10066;
constexpr std::uint16_t kDefaultPreferredStart = 7200;  // Friday 00:00
// The verify schedule state that inBasicVerifyMode and showVerifySchedule take as basic verify
// mode.
constexpr std::uint8_t kBasicVerifyState = 2;
// Slots are numbered 1..kSlots to the user and 0..kSlots-1 in the table.
constexpr int kSlots = ScheduleTable::kSlots;

// Indexed by day 0..6 from Sunday; parseDayName matches the user's words against these.
const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kFullDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

const char* const kVerifyWarningAdd =
    "WARNING: A background verify task will be added to the schedule,\n"
    "however, this operation is associated with Advanced Verify only,\nand not Basic Verify.\n\n";
const char* const kVerifyWarningDelete =
    "WARNING: A background verify task may be deleted from the schedule,\n"
    "however, this operation is associated with Advanced Verify only,\nand not Basic Verify.\n\n";

// Any word left on the line is refused with code.
void refuseExtraWord(std::stringstream& words, int code)
{
    std::string rest;
    if (words >> rest) throw QV_Exception(code);
}

// The number formed by the digits at the front of text, held to the int
// range: a longer number is out of every range the callers accept.
bool parseLeadingNumber(const std::string& text, int& value)
{
    // "12ab" gives 12 and "2147483648" fails; a text starting with a non-digit, a sign included,
    // fails.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    long long number = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        number = number * 10 + (c - '0');
        if (number > INT_MAX) return false;
    }
    value = static_cast<int>(number);
    return true;
}

// An old-style "d3", "h14" or "t2" word: its letter, a digit, and a value in
// lo..hi; anything else is code 49.
int letterValue(std::stringstream& words, char letter, int lo, int hi)
{
    std::string word;
    int value = 0;
    // The digits go through parseLeadingNumber, so trailing letters are ignored: "d3x" is day 3,
    // while "d", "dx" and "d9" for a day are refused.
    if (!(words >> word) || word.size() < 2 || word[0] != letter || !parseLeadingNumber(word.substr(1), value) ||
        value < lo || value > hi)
        throw QV_Exception(kCliInvalidTaskTimeSpecification);
    return value;
}

// An old-style slot number 1..7, then nothing.
int slotWord(std::stringstream& words)
{
    int slot = 0;
    // Int extraction fails on a non-number, so "x", "0" and "8" all throw
    // kCliInvalidTaskSlotNumber; a word after a good slot is a different error.
    if (!(words >> slot) || slot < 1 || slot > kSlots) throw QV_Exception(kCliInvalidTaskSlotNumber);
    refuseExtraWord(words, kCliInvalidSchedArgument);
    return slot;
}

// Turns a minute-of-week start into a 12-hour clock text with the given suffixes: 7200 gives hour
// 0, shown as 12:00am; 9480 (Saturday 14:00) gives 2:00pm. Minutes within the hour are not shown.
std::string hour12(std::uint16_t start, const char* am, const char* pm)
{
    const int hour = (start % 1440) / 60;
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return std::to_string(shown) + ":00" + (hour < 12 ? am : pm);
}

std::string dayText(int day, bool newStyle) { return newStyle ? kDayNames[day] : std::to_string(day); }

// Starts count minutes from Sunday 00:00: Monday 14:00 is 1*1440 + 14*60 = 2280. The latest start
// the callers accept, Saturday 23:00, is 10020, below kLastShownStart.
std::uint16_t startOf(int day, int hour) { return static_cast<std::uint16_t>(day * 1440 + hour * 60); }

std::uint16_t minutes(int hours) { return static_cast<std::uint16_t>(hours * 60); }

void printTableHead(const std::string& title, const char* heading)
{
    std::cout << title << "\n" << std::string(56, '=') << "\n" << heading << std::string(56, '-') << "\n";
}

// A task row: slot, day, hour, then what follows the hour.
void printTaskStart(int slot, std::uint16_t start)
{
    // Callers pass only starts up to kLastShownStart, so start / 1440 is at most 6 and stays
    // inside kDayNames.
    std::cout << slot << "\t" << kDayNames[start / 1440] << "\t" << hour12(start, "am", "pm") << "\t\t";
}

// Prints every slot of the rebuild or verify window; a shown row gives the duration in whole
// hours, and each row, empty ones included, ends with the same status text.
void printWindowRows(const ScheduleTable& table, bool rebuild, const std::string& status)
{
    for (int i = 0; i < kSlots; ++i) {
        const ScheduleSlot& s = table.slots[i];
        const std::uint16_t start = rebuild ? s.rebuildStart : s.verifyStart;
        const std::uint16_t duration = rebuild ? s.rebuildDuration : s.verifyDuration;
        if (start <= kLastShownStart) {
            printTaskStart(i + 1, start);
            std::cout << std::setw(2) << duration / 60 << " hr(s)" << "\t" << status << "\n";
        } else {
            std::cout << i + 1 << "\t-  \t-   \t\t-          \t" << status << "\n";
        }
    }
}

}  // namespace

// ---- Tables ----

void ControllerSolvane::showRebuildSchedule()
{
    std::uint8_t state = 0;
    ScheduleTable table;
    // States 0 and 2 both print as disabled; any other value prints enabled.
    if (qv_get_rebuild_schedule_state(getHandle(), state) != 0) throwLastError();
    if (qv_get_schedule_table(getHandle(), table) != 0) throwLastError();
    const std::string status = state == 0 || state == 2 ? "disabled" : "enabled";
    std::cout << "\n";
    printTableHead("Rebuild Schedule for Controller /c" + std::to_string(getNumber()),
                   "Slot\tDay\tHour\t\tDuration\tStatus\n");
    printWindowRows(table, true, status);
    std::cout << std::flush;
}

void ControllerSolvane::showVerifySchedule()
{
    std::uint16_t preferred = kDefaultPreferredStart;
    std::uint8_t state = 0;
    ScheduleTable table;
    if (qv_get_verify_schedule_state(getHandle(), state) != 0) throwLastError();
    if (qv_get_schedule_table(getHandle(), table) != 0) throwLastError();
    const bool basic = isBasicVerifySupported();
    // In basic mode only the preferred start is printed and the slot table is skipped.
    if (basic && state == kBasicVerifyState) {
        std::cout << "/c" << getNumber() << " basic verify weekly preferred start: ";
        // A start that could not be read shows unread, and the read is said.
        if (qv_get_basic_verify_preferred_start(getHandle(), preferred) != 0) {
            noteUnreadable("/c" + std::to_string(getNumber()), RefusalMeans::Failure);
            std::cout << "-\n" << std::flush;
            return;
        }
        // A day the week does not have gets no name.
        const int day = preferred / 1440;
        std::cout << (day < 7 ? kFullDayNames[day] : "-") << ", " << hour12(preferred, "AM", "PM") << "\n"
                  << std::flush;
        return;
    }
    std::string status;
    // With basic support the AdvVerify column says "on" for state 1 and stays blank otherwise;
    // without it the column reads enabled or disabled.
    if (basic) status = state == 1 ? "on" : "";
    else status = state == 1 ? "enabled" : "disabled";
    std::cout << "\n";
    printTableHead("Verify Schedule for Controller /c" + std::to_string(getNumber()),
                   basic ? "Slot\tDay\tHour\t\tDuration\tAdvVerify\n" : "Slot\tDay\tHour\t\tDuration\tStatus\n");
    printWindowRows(table, false, status);
    std::cout << "\n" << std::flush;
}

void ControllerSolvane::showSelftestSchedule()
{
    std::uint16_t flags = 0;
    ScheduleTable table;
    if (qv_get_selftest_flags(getHandle(), flags) != 0) throwLastError();
    if (qv_get_schedule_table(getHandle(), table) != 0) throwLastError();
    // Bit 0 is UDMA and bit 1 SMART; the two switches are not per slot, so each row, even an empty
    // one, repeats them.
    const std::string udma = (flags & 1) != 0 ? "enabled" : "disabled";
    const std::string smart = (flags & 2) != 0 ? "enabled" : "disabled";
    std::cout << "\n";
    printTableHead("Selftest Schedule for Controller /c" + std::to_string(getNumber()),
                   "Slot\tDay\tHour\t\tUDMA\t\tSMART\n");
    for (int i = 0; i < kSlots; ++i) {
        const std::uint16_t start = table.slots[i].selftestStart;
        if (start <= kLastShownStart) printTaskStart(i + 1, start);
        else std::cout << i + 1 << "\t-  \t-   \t\t";
        std::cout << udma << "   \t" << smart << "\n";
    }
    std::cout << std::flush;
}

// ---- Old-style dispatchers ----

namespace {

using Words = int (ControllerSolvane::*)(std::stringstream&);

// No word shows the task's table; add, remove, enable and disable take the
// rest of the words; any other word is refused.
int dispatchSched(ControllerSolvane& c, std::stringstream& words, void (ControllerSolvane::*show)(), Words add,
                  Words remove, Words enable, Words disable)
{
    // The first word picks the action through a pointer to member, and that member reads the rest
    // of the same stream.
    std::string word;
    if (!(words >> word)) {
        (c.*show)();
        return 0;
    }
    if (word == "add") return (c.*add)(words);
    if (word == "remove") return (c.*remove)(words);
    if (word == "enable") return (c.*enable)(words);
    if (word == "disable") return (c.*disable)(words);
    throw QV_Exception(kCliInvalidSchedArgument);
}

}  // namespace

int ControllerSolvane::schedRebuildCommand(std::stringstream& words)
{
    return dispatchSched(*this, words, &ControllerSolvane::showRebuildSchedule,
                         &ControllerSolvane::addRebuildSlotCommand, &ControllerSolvane::removeRebuildSlotCommand,
                         &ControllerSolvane::enableRebuildSchedule, &ControllerSolvane::disableRebuildSchedule);
}

int ControllerSolvane::schedVerifyCommand(std::stringstream& words)
{
    return dispatchSched(*this, words, &ControllerSolvane::showVerifySchedule,
                         &ControllerSolvane::addVerifySlotCommand, &ControllerSolvane::removeVerifySlotCommand,
                         &ControllerSolvane::enableVerifySchedule, &ControllerSolvane::disableVerifySchedule);
}

int ControllerSolvane::schedSelftestCommand(std::stringstream& words)
{
    return dispatchSched(*this, words, &ControllerSolvane::showSelftestSchedule,
                         &ControllerSolvane::addSelftestSlotCommand, &ControllerSolvane::removeSelftestSlotCommand,
                         &ControllerSolvane::enableSelftestCommand, &ControllerSolvane::disableSelftestCommand);
}

// Only the three-letter names match, in any case: "MON" is day 1, while "monday" throws
// kCliInvalidTaskDaySpecification.
int ControllerSolvane::parseDayName(std::string& word)
{
    toLowerCase(word);
    for (int day = 0; day < 7; ++day) {
        std::string name = kDayNames[day];
        toLowerCase(name);
        if (word == name) return day;
    }
    throw QV_Exception(kCliInvalidTaskDaySpecification);
}

// ---- Adding ----

int ControllerSolvane::addRebuildSlotCommand(std::stringstream& words)
{
    // The old-style order is fixed as d, then h, then t: "d1 h14 t3" is Monday 14:00 for 3 hours.
    const int day = letterValue(words, 'd', 0, 6);
    const int hour = letterValue(words, 'h', 0, 23);
    const int duration = letterValue(words, 't', 1, 24);
    refuseExtraWord(words, kCliInvalidSchedArgument);
    return addRebuildSlot(day, hour, duration, false);
}

int ControllerSolvane::addVerifySlotCommand(std::stringstream& words)
{
    const int day = letterValue(words, 'd', 0, 6);
    const int hour = letterValue(words, 'h', 0, 23);
    const int duration = letterValue(words, 't', 1, 24);
    refuseExtraWord(words, kCliInvalidSchedArgument);
    return addVerifySlot(day, hour, duration, false);
}

int ControllerSolvane::addSelftestSlotCommand(std::stringstream& words)
{
    const int day = letterValue(words, 'd', 0, 6);
    const int hour = letterValue(words, 'h', 0, 23);
    refuseExtraWord(words, kCliInvalidSchedArgument);
    return addSelftestSlot(day, hour, false);
}

// Whether a new-style verify add or del warns first. Unread, the warning
// could be owed: the command ends with the failed read, nothing changed.
bool ControllerSolvane::inBasicVerifyMode()
{
    requireBasicVerifyKnown();
    if (!isBasicVerifySupported()) return false;
    std::uint8_t state = 0;
    if (qv_get_verify_schedule_state(getHandle(), state) != 0) throwLastError();
    return state == kBasicVerifyState;
}

void ControllerSolvane::addScheduleSlot(const std::string& value, const std::string& task, bool newStyle)
{
    if (value.empty()) throw QV_Exception(kCliInvalidTaskSlotNumber);
    std::string spaced = value;
    // Colons become spaces so "mon:14:3" reads as the day word mon, hour 14 and duration 3.
    for (char& c : spaced)
        if (c == ':') c = ' ';
    std::stringstream in(spaced);
    std::string dayWord;
    in >> dayWord;
    // Extraction fails on a number beyond the int range, so it never wraps.
    int hour = -1;
    if (!(in >> hour) || hour < 0 || hour > 23) throw QV_Exception(kCliInvalidTaskTimeSpecification);
    // Only rebuild and verify take a duration; for selftest a third part is refused below as an
    // extra word.
    const bool window = task != "selftest";
    int duration = 0;
    if (window && (!(in >> duration) || duration < 1 || duration > 24)) throw QV_Exception(kCliInvalidTaskTimeSpecification);
    refuseExtraWord(in, kCliInvalidSchedArgument);

    // The day name is checked only after the time parts, so "xyz:25" is refused for its hour, not
    // its day.
    if (task == "rebuild") {
        addRebuildSlot(parseDayName(dayWord), hour, duration, newStyle);
    } else if (task == "verify") {
        // The warning prints before the slot is added; a failed state read throws and nothing is
        // added.
        if (inBasicVerifyMode()) std::cout << kVerifyWarningAdd;
        addVerifySlot(parseDayName(dayWord), hour, duration, newStyle);
    } else if (task == "selftest") {
        addSelftestSlot(parseDayName(dayWord), hour, newStyle);
    } else {
        throw QV_Exception(kCliInvalidSchedArgument);
    }
}

namespace {

// The first slot a task may take, or -1; start picks the task's field.
int freeSlot(const ScheduleTable& table, std::uint16_t ScheduleSlot::*start)
{
    // Takes the lowest-numbered slot whose chosen start field is at least kFirstFreeStart,
    // kEmptyStart among them.
    for (int i = 0; i < kSlots; ++i)
        if (table.slots[i].*start >= kFirstFreeStart) return i;
    return -1;
}

// Each call reads the whole table anew; no copy is kept between commands.
ScheduleTable readTable(ObjectHandle controller)
{
    ScheduleTable table;
    if (qv_get_schedule_table(controller, table) != 0) Controller::throwLastError();
    return table;
}

}  // namespace

int ControllerSolvane::addRebuildSlot(int day, int hour, int duration, bool newStyle)
{
    // The slot is picked from a fresh read of the table and written by its zero-based index; the
    // message shows it as index + 1.
    const int slot = freeSlot(readTable(getHandle()), &ScheduleSlot::rebuildStart);
    if (slot < 0) {
        // A full table is not an error: the message prints and 0 is returned without a write.
        std::cout << "All rebuild schedule slots are full, delete one or more slots before adding.\n" << std::endl;
        return 0;
    }
    // Day 2, hour 9, duration 4 writes start 2*1440 + 9*60 = 3420 and a length of 240 minutes.
    if (controllerLog().setRebuildTask(getHandle(), static_cast<std::uint16_t>(slot), startOf(day, hour),
                                       minutes(duration)) != 0)
        throwLastError();
    std::cout << "Added scheduled rebuild to slot " << slot + 1 << " on day=[" << dayText(day, newStyle)
              << "], hour=[" << hour << "], duration=[" << duration << "] hrs.\n"
              << std::endl;
    return 0;
}

int ControllerSolvane::addVerifySlot(int day, int hour, int duration, bool newStyle)
{
    const int slot = freeSlot(readTable(getHandle()), &ScheduleSlot::verifyStart);
    if (slot < 0) {
        std::cout << "Verify schedule full - delete one or more slots before adding.\n" << std::endl;
        return 0;
    }
    // The verify line is printed before the write and finished with Done after it, unlike the
    // rebuild and selftest messages.
    std::cout << "Adding scheduled verify to timeslot " << slot + 1 << " on day=[" << dayText(day, newStyle)
              << "], hour=[" << hour << "],\nduration=[" << duration << "] hrs...." << std::flush;
    if (controllerLog().setVerifyTask(getHandle(), static_cast<std::uint16_t>(slot), startOf(day, hour),
                                      minutes(duration)) != 0)
        throwLastError();
    std::cout << " Done.\n" << std::flush;
    return 0;
}

int ControllerSolvane::addSelftestSlot(int day, int hour, bool newStyle)
{
    const int slot = freeSlot(readTable(getHandle()), &ScheduleSlot::selftestStart);
    if (slot < 0) {
        std::cout << "All selftest schedule slots are full, delete one or more slots before adding.\n" << std::endl;
        return 0;
    }
    if (controllerLog().setSelftestTask(getHandle(), static_cast<std::uint16_t>(slot), startOf(day, hour)) != 0)
        throwLastError();
    std::cout << "Added scheduled selftest to slot " << slot + 1 << " on day=[" << dayText(day, newStyle)
              << "], hour=[" << hour << "].\n"
              << std::endl;
    return 0;
}

// ---- Removing ----

void ControllerSolvane::deleteScheduleSlot(int slot, const std::string& task)
{
    // The range is checked before the task name, so a bad slot is reported ahead of a bad task.
    if (slot < 1 || slot > kSlots) throw QV_Exception(kCliInvalidTaskSlotNumber);
    if (task == "rebuild") {
        removeRebuildSlot(slot);
    } else if (task == "selftest") {
        removeSelftestSlot(slot);
    } else if (task == "verify") {
        if (inBasicVerifyMode()) std::cout << kVerifyWarningDelete;
        removeVerifySlot(slot);
    } else {
        throw QV_Exception(kCliInvalidSchedArgument);
    }
}

// An old-style remove takes exactly one slot number.
int ControllerSolvane::removeRebuildSlotCommand(std::stringstream& words) { return removeRebuildSlot(slotWord(words)); }
int ControllerSolvane::removeVerifySlotCommand(std::stringstream& words) { return removeVerifySlot(slotWord(words)); }
int ControllerSolvane::removeSelftestSlotCommand(std::stringstream& words)
{
    return removeSelftestSlot(slotWord(words));
}

namespace {

void checkSlot(int slot)
{
    if (slot < 1 || slot > kSlots) throw QV_Exception(kCliInvalidTaskSlotNumber);
}

// User slot 1..7 maps to table index 0..6.
std::uint16_t slotIndex(int slot) { return static_cast<std::uint16_t>(slot - 1); }

}  // namespace

int ControllerSolvane::removeRebuildSlot(int slot)
{
    checkSlot(slot);
    std::cout << "Removing scheduled rebuild slot " << slot << " ... " << std::flush;
    // Removing writes kEmptyStart and a zero length into the slot, whatever it held.
    finishLine(controllerLog().setRebuildTask(getHandle(), slotIndex(slot), kEmptyStart, 0));
    return 0;
}

int ControllerSolvane::removeSelftestSlot(int slot)
{
    checkSlot(slot);
    std::cout << "Removing scheduled selftest slot " << slot << " ... " << std::flush;
    finishLine(controllerLog().setSelftestTask(getHandle(), slotIndex(slot), kEmptyStart));
    return 0;
}

int ControllerSolvane::removeVerifySlot(int slot)
{
    checkSlot(slot);
    // Unread, the capability could keep the last task: nothing is removed.
    requireBasicVerifyKnown();
    // Without basic verify support any slot is cleared, an empty one or the last task included.
    if (!isBasicVerifySupported()) {
        std::cout << "Removing scheduled verify slot " << slot << " ... " << std::flush;
        finishLine(controllerLog().setVerifyTask(getHandle(), slotIndex(slot), kEmptyStart, 0));
        return 0;
    }
    // Basic-verify controllers keep at least one advanced verify task.
    const ScheduleTable table = readTable(getHandle());
    int occupied = 0;
    // Occupied counts starts up to kLastShownStart, the same test that decides whether a row is
    // shown.
    for (const ScheduleSlot& s : table.slots)
        if (s.verifyStart <= kLastShownStart) ++occupied;
    // The empty check comes first: with only slot 3 used, removing 5 says the task does not exist,
    // and removing 3 says one must remain.
    if (table.slots[slotIndex(slot)].verifyStart == kEmptyStart) {
        std::cout << "Cannot delete a task that does not exist.\n" << std::flush;
        return 0;
    }
    if (occupied == 1) {
        std::cout << "Cannot delete last scheduled task. At least one task must remain.\n" << std::flush;
        return 0;
    }
    std::cout << "Removing scheduled verify timeslot [" << slot << "]... " << std::flush;
    finishLine(controllerLog().setVerifyTask(getHandle(), slotIndex(slot), kEmptyStart, 0));
    return 0;
}

// ---- Switches ----

int ControllerSolvane::enableRebuildSchedule(std::stringstream& words)
{
    // Extra words are refused before any text is printed or sent.
    refuseExtraWord(words, kCliInvalidSchedArgument);
    std::cout << "Enabling scheduled rebuilds on controller /c" << getNumber() << " ..." << std::flush;
    finishLine(controllerLog().enableRebuildSchedule(getHandle()));
    return 0;
}

int ControllerSolvane::disableRebuildSchedule(std::stringstream& words)
{
    refuseExtraWord(words, kCliInvalidSchedArgument);
    std::cout << "Disabling scheduled rebuilds on controller /c" << getNumber() << " ..." << std::flush;
    finishLine(controllerLog().disableRebuildSchedule(getHandle()));
    return 0;
}

int ControllerSolvane::enableVerifySchedule(std::stringstream& words)
{
    refuseExtraWord(words, kCliInvalidSchedArgument);
    std::cout << "Enabling scheduled verifies on controller /c" << getNumber() << " ... " << std::flush;
    if (controllerLog().enableVerifySchedule(getHandle()) != 0) throwLastError();
    std::cout << "Done." << std::endl;
    return 0;
}

int ControllerSolvane::disableVerifySchedule(std::stringstream& words)
{
    refuseExtraWord(words, kCliInvalidSchedArgument);
    std::cout << "Disabling scheduled verifies on controller /c" << getNumber() << " ... " << std::flush;
    if (controllerLog().disableVerifySchedule(getHandle()) != 0) throwLastError();
    std::cout << "Done." << std::endl;
    return 0;
}

int ControllerSolvane::setBasicVerify(std::stringstream& words)
{
    // Defaults are Friday, day 5, and the preferred start 7200, used when no pref word follows.
    int day = 5;
    int hour = 12;
    std::uint16_t start = kDefaultPreferredStart;
    bool byDefault = true;
    std::string word;
    if (words >> word) {
        const std::string::size_type at = word.find('=');
        // "pref=" may sit anywhere in the word, and the time is taken after the first =:
        // "pref=fri:9" gives Friday 09:00, start 7740.
        if (word.find("pref=") == std::string::npos) throw QV_Exception(kCliInvalidSchedArgument);
        std::string time = word.substr(at + 1);
        for (char& c : time)
            if (c == ':') c = ' ';
        std::stringstream in(time);
        std::string dayWord;
        std::string hourText;
        in >> dayWord >> hourText;
        day = parseDayName(dayWord);
        // With no hour part, as in "pref=fri", the hour is 0.
        hour = 0;
        if (!hourText.empty()) {
            // Every hour character must be a digit, so "9am" is refused rather than read as 9.
            for (char c : hourText)
                if (!std::isdigit(static_cast<unsigned char>(c))) throw QV_Exception(kCliInvalidTaskTimeSpecification);
            if (!parseLeadingNumber(hourText, hour) || hour > 23) throw QV_Exception(kCliInvalidTaskTimeSpecification);
        }
        // A third part of the time is no part of a day and an hour.
        refuseExtraWord(in, kCliInvalidTaskTimeSpecification);
        start = startOf(day, hour);
        byDefault = false;
    }
    // Nothing may follow the pref word on the line.
    refuseExtraWord(words, kCliInvalidSchedArgument);

    // Disabling the verify schedule is the first write; if it fails, the command throws before the
    // preferred start is touched.
    if (controllerLog().disableVerifySchedule(getHandle()) != 0) throwLastError();
    // The default prints as 12:00AM, matching 7200's hour 0.
    std::string shown = "12:00AM";
    if (!byDefault) shown = hour12(start, "AM", "PM");
    std::cout << "Setting /c" << getNumber() << " basic verify preferred" << " time to [" << kDayNames[day] << ", "
              << shown << "] ... " << std::flush;
    if (qv_set_basic_verify_preferred_start(getHandle(), start) != 0) {
        std::cout << "Failed." << std::endl;
        // Basic verify is on now, whatever it was before: the same setting
        // again finishes it.
        CommandNote note;
        note.sentence = "/c" + std::to_string(getNumber()) +
                        " is left in basic verify with the preferred time it had: the new one could not be set";
        // The way back repeats the setting as given: with no pref word, or with the parsed day and
        // hour.
        note.wayBack = {byDefault ? wayBack::setBasicVerify(getNumber())
                                  : wayBack::setBasicVerify(getNumber(), kDayNames[day], static_cast<unsigned>(hour))};
        noteInCommandRecord(std::move(note));
        throwLastError();
    }
    std::cout << "Done.\n" << std::flush;
    return 0;
}

// ---- Self-tests ----

void ControllerSolvane::setSelftestPolicy(std::stringstream& words, const std::string& value)
{
    // No task word means both bits, mask 3.
    std::uint16_t mask = 3;
    std::string word;
    if (words >> word) {
        // The word must contain task= somewhere, and the choice is the text after its first =;
        // only udma (bit 0) and smart (bit 1) are accepted.
        const std::string::size_type at = word.find("task=");
        if (at == std::string::npos) throw QV_Exception(kCliInvalidSetSelftestCommand);
        const std::string which = word.substr(word.find('=') + 1);
        if (which == "udma") mask = 1;
        else if (which == "smart") mask = 2;
        else throw QV_Exception(kCliInvalidSetSelftestCommand);
    }
    const char* what = mask == 3 ? "all selftests" : mask == 1 ? "UDMA selftest" : "SMART selftest";
    // The task word is checked before value, so a bad task word is reported even when value is
    // neither enable nor disable.
    if (value == "enable") {
        std::cout << "Sending commands to enable " << what << "..." << std::flush;
        enableSelftests(words, mask);
    } else if (value == "disable") {
        std::cout << "Sending commands to disable " << what << "..." << std::flush;
        disableSelftests(words, mask);
    } else {
        throw QV_Exception(kCliInvalidSetSelftestCommand);
    }
}

namespace {

// An old-style "s0" (UDMA) or "s1" (SMART) as its mask; anything else 17.
std::uint16_t selftestMask(std::string word, int& number)
{
    // The word is a copy, so the caller's word is not lower-cased; "S1" gives number 1 and mask 2,
    // "s01" also gives 1, and "s2" throws.
    Controller::toLowerCase(word);
    if (word.size() < 2 || word[0] != 's' || !parseLeadingNumber(word.substr(1), number) || number > 1)
        throw QV_Exception(kCliInvalidSchedArgument);
    return static_cast<std::uint16_t>(1u << number);
}

}  // namespace

int ControllerSolvane::enableSelftestCommand(std::stringstream& words)
{
    std::string word;
    if (!(words >> word)) {
        std::cout << "Sending commands to enable all selftest tasks ... " << std::flush;
        return enableSelftests(words, 3);
    }
    int number = 0;
    const std::uint16_t mask = selftestMask(word, number);
    std::cout << "Sending commands to enable selftest task " << number << "..." << std::flush;
    return enableSelftests(words, mask);
}

int ControllerSolvane::disableSelftestCommand(std::stringstream& words)
{
    std::string word;
    if (!(words >> word)) {
        std::cout << "Sending commands to disable all selftest tasks ... " << std::flush;
        return disableSelftests(words, 3);
    }
    int number = 0;
    const std::uint16_t mask = selftestMask(word, number);
    std::cout << "Sending commands to disable selftest task " << number << "..." << std::flush;
    return disableSelftests(words, mask);
}

// Read, change, write: only the masked bits change, so flags 2 with mask 1 become 3.
int ControllerSolvane::enableSelftests(std::stringstream& words, std::uint16_t mask)
{
    refuseExtraWord(words, kCliInvalidSchedArgument);
    std::uint16_t flags = 0;
    if (qv_get_selftest_flags(getHandle(), flags) != 0) throwLastError();
    flags = static_cast<std::uint16_t>(flags | mask);
    if (controllerLog().setSelftestFlags(getHandle(), &flags) != 0) throwLastError();
    std::cout << "done. \n" << std::endl;
    return 0;
}

int ControllerSolvane::disableSelftests(std::stringstream& words, std::uint16_t mask)
{
    refuseExtraWord(words, kCliInvalidSchedArgument);
    std::uint16_t flags = 0;
    if (qv_get_selftest_flags(getHandle(), flags) != 0) throwLastError();
    // The other bit keeps its value: flags 3 with mask 1 become 2.
    flags = static_cast<std::uint16_t>(flags & ~mask);
    if (controllerLog().setSelftestFlags(getHandle(), &flags) != 0) throwLastError();
    std::cout << "done.  \n" << std::endl;
    return 0;
}
