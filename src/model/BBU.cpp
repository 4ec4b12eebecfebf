/*
 * Answers the /cN/bbu commands and the controller listing's battery parts by querying the access
 * interface through a handle rebuilt from the owner's controller number. A family code above 3
 * counts as newer, and only then does construction read the online state and presence. It caches
 * whether the unit is ready and why a read failed, and command() later combines these with a fresh
 * online state to pick the error for show and test. Each read either throws the interface's
 * last-error text or notes the failure and yields "-" through unread(), so listings go on. Enable,
 * disable and test print a progress line ending in done or Failed.
 */
#include "model/BBU.h"

#include <cctype>
#include <cstring>
#include <iostream>
#include <vector>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/EscapedText.h"
#include "base/FailedRead.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/CommandSteps.h"
#include "model/Controller.h"
#include "model/ControllerLog.h"
#include "text/ShellServices.h"

namespace {

[[noreturn]] void throwLastError()
{
    // Carries the failing call's own reason text rather than a catalog code.
    throw QV_Exception(lastErrorText());
}

// A text the access interface wrote into buffer, never read past its end;
// control bytes escaped.
std::string textOf(const char* buffer, std::size_t size)
{
    // strnlen stops at the first NUL or at size, whichever comes first. A 16-byte date buffer
    // filled without a terminator therefore still gives at most 16 characters.
    return escapeControlBytes(std::string(buffer, strnlen(buffer, size)));
}

// Voltage and temperature share their names.
std::string levelText(std::int32_t level)
{
    // Only -1 to 4 have names; any other value shows "-".
    switch (level) {
    case -1: return "Unknown";
    case 0: return "OK";
    case 1: return "Low";
    case 2: return "High";
    case 3: return "TooLow";
    case 4: return "TooHigh";
    default: return "-";
    }
}

std::string batteryStatusText(std::int32_t status)
{
    // Here 1 shows "-" and any value outside 0 to 8 shows "Unknown", the reverse of levelText's
    // fallback.
    switch (status) {
    case 0: return "OK";
    case 1: return "-";
    case 2: return "NoBattery";
    case 3: return "Testing";
    case 4: return "Charging";
    case 5: return "Fault";
    case 6: return "Error";
    case 7: return "WeakBat";
    case 8: return "Failed";
    default: return "Unknown";
    }
}

void printBbuHelp(const std::string& topic)
{
    shellServices()->getHelp()->printBbuHelp(topic);
}

}  // namespace

BBU::BBU(Controller* owner) : owner(owner)
{
    // An older controller leaves onlineState empty, ready false and presenceError empty, so
    // command() reports the unit as not present unless its fresh state read says Off.
    if (!isNewer()) return;
    onlineState = getOnlineState();
    // The failed state read's reason is kept so that command() can throw it instead of "not
    // present".
    if (onlineState == "-") presenceError = lastErrorText();
    // Presence is asked only of a unit that is on. For Off, ready stays false and no reason is
    // kept.
    if (onlineState != "On") return;
    std::int32_t present = 0;
    // Only a presence value of exactly 1 counts as ready. A failed read leaves ready false and
    // replaces any earlier reason.
    if (qv_get_bbu_presence(handle(), present) == 0) ready = present == 1;
    else presenceError = lastErrorText();
}

bool BBU::isNewer() const
{
    return owner->getFamilyCode() > 3;
}

ObjectHandle BBU::handle() const
{
    // The handle is cleared, then filled by the interface from the controller number narrowed to 8
    // bits. It is built anew for each query.
    ObjectHandle h;
    h.clear();
    qv_make_controller_handle(static_cast<std::uint8_t>(owner->getNumber()), h);
    return h;
}

std::string BBU::name() const
{
    return owner->getName();
}

std::string BBU::getOnlineState()
{
    std::int32_t state = 0;
    // Any nonzero return gives "-". Of the values read, only 1 is "On"; every other value is
    // "Off".
    if (qv_get_bbu_online_state(handle(), state) != 0) return "-";
    return state == 1 ? "On" : "Off";
}

bool BBU::isReady(bool useCached)
{
    // The cached value is the one read at construction, or from the last fresh call, since each
    // fresh read stores its result here.
    if (useCached) return ready;
    std::int32_t present = 0;
    if (qv_get_bbu_presence(handle(), present) != 0) throwLastError();
    ready = present == 1;
    return ready;
}

bool BBU::hasBattery(bool useCached)
{
    if (useCached) return batteryPresent;
    std::int32_t present = 0;
    // The && chain calls noteUnreadable only for a failed read on a newer controller, and
    // batteryUnread takes its result. An older controller's failure is not reported and leaves
    // batteryUnread false.
    const bool read = qv_get_battery_presence(handle(), present) == 0;
    // "No pack" would pass for any failure; only no unit or no pack is that answer.
    batteryUnread = !read && isNewer() && noteUnreadable("/" + name() + "/bbu", RefusalMeans::NoBattery);
    // A failed read also stores false here, so callers use batteryUnread to tell "-" apart from a
    // pack known to be absent.
    batteryPresent = read && present == 1;
    return batteryPresent;
}

// The older family has no unit to read: its reads fail by design. A newer
// value shows "-" as its answer only without a unit or a pack; any other
// failure is said.
std::string BBU::unread()
{
    // Returns "-" for both families, but only a newer controller's failure is noted.
    if (isNewer()) noteUnreadable("/" + name() + "/bbu", RefusalMeans::NoBattery);
    return "-";
}

std::string BBU::getReadyText()
{
    // An older controller shows "-" without querying.
    if (!isNewer()) return "-";
    std::int32_t value = 0;
    if (qv_get_bbu_ready(handle(), value) != 0) throwLastError();
    if (value == 0) return "No";
    // Only 0 and 8 have names; a value such as 4 shows "Unknown".
    if (value == 8) return "Yes";
    return "Unknown";
}

std::string BBU::getStatusText()
{
    if (!isNewer()) return "-";
    std::int32_t value = 0;
    if (qv_get_bbu_status(handle(), value) != 0) throwLastError();
    return batteryStatusText(value);
}

std::string BBU::getVoltageText()
{
    std::int32_t value = 0;
    if (qv_get_battery_voltage_status(handle(), value) != 0) throwLastError();
    return levelText(value);
}

std::string BBU::getTemperatureText()
{
    std::int32_t value = 0;
    if (qv_get_battery_temperature_status(handle(), value) != 0) throwLastError();
    return levelText(value);
}

std::string BBU::getBackupCapacityText()
{
    std::uint32_t hours = 0;
    if (qv_get_estimated_backup_capacity(handle(), hours) != 0) throwLastError();
    // The unsigned count is printed in decimal; showAttribute appends " Hours".
    return std::to_string(hours);
}

std::string BBU::getInstallationDateText()
{
    // The zeroed buffer gives "" when the call succeeds but writes nothing, and textOf never reads
    // past its 16 bytes.
    char date[16] = {};
    if (qv_get_battery_installation_date(handle(), date) != 0) return unread();
    return textOf(date, sizeof date);
}

std::string BBU::getLastCapacityTestText()
{
    char date[16] = {};
    if (qv_get_last_capacity_test_date(handle(), date) != 0) return unread();
    return textOf(date, sizeof date);
}

std::string BBU::getSerialNumberText()
{
    char serial[32] = {};
    if (qv_get_bbu_serial_number(handle(), serial) != 0) return unread();
    return textOf(serial, sizeof serial);
}

std::string BBU::getFirmwareVersionText()
{
    char version[32] = {};
    if (qv_get_bbu_firmware_version(handle(), version) != 0) return unread();
    return textOf(version, sizeof version);
}

std::string BBU::getBootloaderVersionText()
{
    char version[32] = {};
    if (qv_get_bbu_bootloader_version(handle(), version) != 0) return unread();
    return textOf(version, sizeof version);
}

std::string BBU::getPcbRevisionText()
{
    std::int32_t revision = 0;
    if (qv_get_bbu_pcb_revision(handle(), revision) != 0) return unread();
    return std::to_string(revision);
}

std::string BBU::getSummaryText()
{
    // Checked in this order: a failed state read is noted and shows "-", Off shows "Off", then
    // fresh presence and battery reads give "-" when false. isReady(false) throws if its query
    // fails.
    if (!isNewer()) return "-";
    const std::string state = getOnlineState();
    if (state == "-") return unread();
    if (state == "Off") return "Off";
    if (!isReady(false)) return "-";
    if (!hasBattery(false)) return "-";
    return getStatusText();
}

void BBU::showSummary()
{
    // The table prints only on a newer controller whose fresh state is On and whose fresh presence
    // read is true. A failed state read is noted and then ends the table, since "-" is not "On".
    if (!isNewer()) return;
    const std::string state = getOnlineState();
    if (state == "-") unread();
    if (state != "On" || !isReady(false)) return;
    std::cout << "\n"
              << "Name  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest\n"
              << std::string(75, '-') << "\n";
    std::string row = ShellServices::padColumn(std::string("bbu"), 6);
    // The online state is read again for the row, and a failure of that second read is noted too.
    const std::string again = getOnlineState();
    if (again == "-") unread();
    row += ShellServices::padColumn(again, 13);
    row += ShellServices::padColumn(getReadyText(), 10);
    // Without a pack nothing about the battery itself is asked.
    if (hasBattery(false)) {
        row += ShellServices::padColumn(getStatusText(), 10);
        row += ShellServices::padColumn(getVoltageText(), 9);
        row += ShellServices::padColumn(getTemperatureText(), 9);
        row += ShellServices::padColumn(getBackupCapacityText(), 7);
        row += ShellServices::padColumn(getLastCapacityTestText(), 13);
    } else {
        // batteryUnread tells a pack read that failed ("-") from a pack known absent
        // ("NoBattery").
        row += ShellServices::padColumn(std::string(batteryUnread ? "-" : "NoBattery"), 10);
        row += ShellServices::padColumn(std::string("-"), 9);
        row += ShellServices::padColumn(std::string("-"), 9);
        row += ShellServices::padColumn(std::string("-"), 7);
        row += ShellServices::padColumn(std::string("-"), 13);
    }
    std::cout << row << std::endl;
}

int BBU::command(std::stringstream& words)
{
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(kCliInvalidBbuCommandSyntax);
    // Enable, disable and help skip the checks below; only show and test need the unit on and
    // present.
    if (verb == "enable") return enableCommand(words);
    if (verb == "disable") return disableCommand(words);
    if (verb == "?" || verb == "help") {
        printBbuHelp("all");
        return 0;
    }
    if (verb != "show" && verb != "test") throw QV_Exception(kCliInvalidBbuCommand);
    const std::string state = getOnlineState();
    // Only the online state is read afresh here; presence comes from the value cached at
    // construction or by a later fresh read.
    if (state == "Off") throw QV_Exception(kCliBbuDetectionDisabledOrBbuNotPresent);
    // A newer controller has the unit's table: a state that cannot be read is
    // that read's failure, not a missing unit.
    if (state == "-" && isNewer()) throwLastError();
    // On an older controller a failed state read means no unit, not an error to pass on.
    if (state == "-") throw QV_Exception(kCliBatteryBackupUnitNotPresent);
    // A unit whose state or presence could not be read is not reported as
    // missing.
    if (!ready && !presenceError.empty()) throw QV_Exception(presenceError);
    if (!ready) throw QV_Exception(kCliBatteryBackupUnitNotPresent);
    if (verb == "show") {
        show(words);
        return 0;
    }
    return testCommand(words);
}

void BBU::show(std::stringstream& words)
{
    std::vector<std::string> attributes;
    std::string word;
    while (words >> word) attributes.push_back(word);
    // No attribute words show the summary table.
    if (attributes.empty()) {
        showSummary();
        return;
    }
    for (const std::string& w : attributes) {
        // Any word containing "all", such as "showall", shows these twelve attributes in this
        // fixed order and ignores the other words, invalid ones included. "battery" is not among
        // them.
        if (w.find("all") == std::string::npos) continue;
        for (const char* a : {"fw", "serial", "module", "ready", "status", "volt", "temp", "cap", "lasttest",
                              "batinst", "bootloader", "pcb"})
            showAttribute(a);
        return;
    }
    // Words are handled in order, so an invalid word throws after the lines before it have
    // printed.
    for (const std::string& w : attributes) showAttribute(w);
}

void BBU::showAttribute(const std::string& word)
{
    if (word == "?" || word == "help") {
        printBbuHelp("show");
        return;
    }
    std::string label;
    std::string value;
    if (word == "status") {
        label = "/bbu BBU Status                = ";
        value = getStatusText();
        // Matched as substrings: "WeakBat" becomes "Weak Battery" and "Failed" becomes "Failed
        // Battery"; other statuses are unchanged.
        if (value.find("Weak") != std::string::npos)
            value = "Weak Battery";
        else if (value.find("Failed") != std::string::npos)
            value = "Failed Battery";
    } else if (word == "module") {
        label = "/bbu Online State              = ";
        value = getOnlineState();
        if (value == "-") unread();
    } else if (word == "battery") {
        label = "/bbu Battery Pack              = ";
        // A failed pack read shows "-" rather than "Not Present".
        value = hasBattery(false) ? "Present" : batteryUnread ? "-" : "Not Present";
    } else if (word == "batinst") {
        label = "/bbu Battery Installation Date = ";
        value = getInstallationDateText();
    } else if (word == "lasttest") {
        label = "/bbu Last Capacity Test        = ";
        value = getLastCapacityTestText();
    } else if (word == "volt") {
        label = "/bbu Battery Voltage           = ";
        value = getVoltageText();
    } else if (word == "temp") {
        label = "/bbu Battery Temperature       = ";
        value = getTemperatureText();
    } else if (word == "cap" || word == "capacity") {
        label = "/bbu Estimated Backup Capacity = ";
        value = getBackupCapacityText() + " Hours";
    } else if (word == "serial") {
        label = "/bbu Serial Number             = ";
        value = getSerialNumberText();
    } else if (word == "fw") {
        label = "/bbu Firmware Version          = ";
        value = getFirmwareVersionText();
    } else if (word == "bootloader") {
        label = "/bbu Bootloader Version        = ";
        value = getBootloaderVersionText();
    } else if (word == "pcb") {
        label = "/bbu PCB Revision              = ";
        value = getPcbRevisionText();
    } else if (word == "ready") {
        label = "/bbu BBU Ready                 = ";
        value = getReadyText();
    } else {
        throw QV_Exception(kCliInvalidBbuCommandValue);
    }
    // Each label already starts with "/bbu", so the line reads "/" + name() + "/bbu ..." + value.
    std::cout << "/" << name() << label << value << std::endl;
}

void BBU::toLowerCase(std::string& text)
{
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool BBU::ask(const std::string& warning, const std::string& refusal)
{
    for (;;) {
        std::cout << warning << "Do you want to continue ? Y|N [N]: " << std::flush;
        // As the shell's own question: a line longer than 254 characters
        // leaves the stream failed, so the question is asked again and the
        // failed read declines, as the end of input does.
        std::string answer = ShellServices::readAnswer();
        // An empty answer takes the default N. Answers are case-insensitive, and anything other
        // than y, yes, n or no asks again.
        if (answer.empty()) answer = "n";
        toLowerCase(answer);
        if (answer == "y" || answer == "yes") return true;
        if (answer == "n" || answer == "no") {
            std::cout << refusal << std::endl;
            return false;
        }
    }
}

int BBU::enableCommand(std::stringstream& words)
{
    std::string word;
    while (words >> word) {
        // Only help words are accepted. They print the help, but the enable is still sent
        // afterwards.
        if (word != "?" && word != "help") throw QV_Exception(kCliInvalidBbuCommandSyntax);
        printBbuHelp("enable");
    }
    std::cout << "Sending enable BBU message to /" << name() << "/bbu ... " << std::flush;
    // The flushed "Sending ..." line is completed by "Failed." before the error is thrown, or by
    // "done." on success.
    if (loggedCall(&ManagementLog::enableBbu, qv_enable_bbu, handle()) != 0) {
        std::cout << "Failed." << std::endl;
        throwLastError();
    }
    std::cout << "done." << std::endl;
    return 0;
}

int BBU::disableCommand(std::stringstream& words)
{
    bool quiet = false;
    std::string word;
    while (words >> word) {
        // Help and quiet may come in any order. quiet skips the question; a declined question
        // returns 0 without sending anything.
        if (word == "?" || word == "help")
            printBbuHelp("disable");
        else if (word == "quiet")
            quiet = true;
        else
            throw QV_Exception(kCliInvalidBbuCommandSyntax);
    }
    if (!quiet && !ask("Disabling BBU will leave write cache on the controller /" + name() + " unprotected\n"
                           "against power failure.  \n",
                       "The BBU is not disabled on controller /" + name() + "."))
        return 0;
    std::cout << "Sending disable BBU message to /" << name() << "/bbu ... " << std::flush;
    if (loggedCall(&ManagementLog::disableBbu, qv_disable_bbu, handle()) != 0) {
        std::cout << "Failed." << std::endl;
        throwLastError();
    }
    std::cout << "done." << std::endl;
    // The advice line prints only after a successful disable.
    std::cout << "It is recommended to disable all unit write cache on controller /" << name() << "." << std::endl;
    return 0;
}

int BBU::testCommand(std::stringstream& words)
{
    bool quiet = false;
    std::string word;
    while (words >> word) {
        // Unlike disable, test also accepts "q" for quiet.
        if (word == "?" || word == "help")
            printBbuHelp("test");
        else if (word == "q" || word == "quiet")
            quiet = true;
        else
            throw QV_Exception(kCliInvalidBbuCommandSyntax);
    }
    if (!quiet && !ask("Depending on the Holdfast setting, performing the battery capacity test may\n"
                       "disable the write cache on the controller /" + name() + " for up to 24 hours.  \n",
                       "The battery capacity test command on the controller /" + name() + " is not issued."))
        return 0;
    std::cout << "Sending battery capacity test message to /" << name() << "/bbu ... " << std::flush;
    if (loggedCall(&ManagementLog::startBbuBatteryTest, qv_start_bbu_battery_test, handle()) != 0) {
        std::cout << "Failed." << std::endl;
        throwLastError();
    }
    // Success prints "Done." and two lines about the write cache resuming.
    std::cout << "Done." << std::endl;
    std::cout << "The write cache will be resumed when the test is completed" << std::endl;
    std::cout << "with no error." << std::endl;
    return 0;
}
