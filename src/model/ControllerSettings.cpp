// The controller's drive policies, auto-carve policy, task rates and drive
// auto-detection: the setters the set verb and the old-style set reach.
#include <algorithm>
#include <cstring>
#include <iostream>
#include <sstream>

#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/CommandSteps.h"
#include "model/Controller.h"
#include "model/ControllerLog.h"
#include "model/SettingValues.h"

namespace {

// This is the ceiling on any port number the parser accepts, and the cap on the controller's port
// count when the limit is derived.
constexpr unsigned kSettingPorts = 128;
// Caps how many colon-separated items one call parses, with a range counting as one item.
constexpr std::size_t kMaxListItems = 128;

// " ...Failed." ends the auto-detect line before its message.
[[noreturn]] void failAutoDetect(int code)
{
    std::cout << " ...Failed." << std::endl;
    throw QV_Exception(code);
}

// These tables are indexed by level - 1; readRate guarantees a level of 1 to 5, so the index is 0
// to 4.
const char* const kRebuildRateTexts[] = {"1 (Fastest Rebuild)", "2 (Faster Rebuild)",
                                          "3 (Balanced Rebuild and I/O )", "4 (Faster I/O)", "5 (Fastest I/O)"};
const char* const kVerifyRateTexts[] = {"1 (Fastest Verify)", "2 (Faster Verify)", "3 (Balanced Verify and I/O )",
                                         "4 (Faster I/O)", "5 (Fastest I/O)"};

// The one word of a rate: digits only, 1 to 5, nothing after it.
std::uint32_t readRate(std::stringstream& words)
{
    std::string word;
    unsigned level = 0;
    // A missing word or one outside 1 to 5 throws before anything is printed.
    if (!(words >> word) || !wholeNumberIn(word, 1, 5, level)) throw QV_Exception(kCliInvalidSetArgument);
    words >> std::ws;
    // Any word after the level rejects the whole command, so "3 4" fails.
    if (!words.eof()) throw QV_Exception(kCliInvalidSetArgument);
    return level;
}

}  // namespace

void Controller::setJbodExportPolicy(const std::string& word)
{
    requireNewerFamily(familyCode);
    const bool on = word == "exportjbod=on";
    // Only the two exact words are accepted; "exportjbod=yes" throws before any output.
    if (!on && word != "exportjbod=off") throw QV_Exception(kCliInvalidControllerCommandValue);
    std::cout << (on ? "Enabling" : "Disabling") << " JBOD Export Policy on /" << getName() << "... " << std::flush;
    finishLine(on ? qv_enable_jbod_export_policy(handle) : qv_disable_jbod_export_policy(handle));
}

// The value is digits only: a sign, a non-numeric or an over-long value
// changes nothing (message 33), as does one beyond the family's limit.
void Controller::setSpinupPolicy(const std::string& word)
{
    requireNewerFamily(familyCode);
    unsigned count = 0;
    // The lower bound is 1, so 0 is rejected; the upper bound is 16 on family 8 and 128 otherwise.
    if (!wholeNumberIn(valueAfterEquals(word), 1, familyCode == 8 ? 16 : 128, count)) throw QV_Exception(kCliInvalidControllerCommandValue);
    std::cout << "Setting Disk Spinup Policy on /" << getName() << " to [" << count << "] ... " << std::flush;
    finishLine(controllerLog().setNumberSpinupsAllowed(handle, static_cast<std::int32_t>(count)));
}

void Controller::setStaggerPolicy(const std::string& word)
{
    requireNewerFamily(familyCode);
    unsigned time = 0;
    // Zero is a valid stagger time; the upper bound is 6 on family 8 and 60 otherwise.
    if (!wholeNumberIn(valueAfterEquals(word), 0, familyCode == 8 ? 6 : 60, time)) throw QV_Exception(kCliInvalidControllerCommandValue);
    std::cout << "Setting Spinup Stagger Time Policy on /" << getName() << " to [" << time << "] ... " << std::flush;
    finishLine(controllerLog().setStaggerTime(handle, static_cast<std::int32_t>(time)));
}

void Controller::enableAutoCarve()
{
    requireNewerFamily(familyCode);
    // A refusal throws here, so setAutoCarvePolicy prints "Done." only when the call succeeded.
    if (controllerLog().enableMultiLunPolicy(handle) != 0) throwLastError();
}

void Controller::disableAutoCarve()
{
    requireNewerFamily(familyCode);
    if (controllerLog().disableMultiLunPolicy(handle) != 0) throwLastError();
}

// An access failure leaves the progress line open: the error follows it.
void Controller::setAutoCarvePolicy(const std::string& word)
{
    requireNewerFamily(familyCode);
    const std::string value = valueAfterEquals(word);
    std::cout << "Setting Auto-Carving Policy on /" << getName() << " to " << value << " ... " << std::flush;
    if (value == "on") {
        enableAutoCarve();
    } else if (value == "off") {
        disableAutoCarve();
    } else {
        // An invalid value, unlike an access failure, closes the progress line with "Failed."
        // before throwing.
        std::cout << "Failed." << std::endl;
        throw QV_Exception(kCliInvalidControllerCommandValue);
    }
    std::cout << "Done." << std::endl;
}

int Controller::setRebuildRateCommand(std::stringstream& words)
{
    std::uint32_t level = readRate(words);
    std::cout << "Setting Rebuild Rate on /" << getName() << " to " << kRebuildRateTexts[level - 1] << "..."
              << std::flush;
    finishLine(controllerLog().setRebuildRate(handle, &level));
    return 0;
}

int Controller::setVerifyRateCommand(std::stringstream& words)
{
    requireNewerFamily(familyCode);
    std::uint32_t level = readRate(words);
    std::cout << "Setting Verify Rate on /" << getName() << " to " << kVerifyRateTexts[level - 1] << "..."
              << std::flush;
    finishLine(controllerLog().setVerifyRate(handle, &level));
    return 0;
}

void Controller::setAutoDetect(std::stringstream& words, const std::string& value)
{
    words >> std::ws;
    // At least one disk= word must follow the value; otherwise the command fails even before the
    // family check.
    if (words.eof()) throw QV_Exception(kCliInvalidControllerCommand);
    requireNewerFamily(familyCode);
    if (value != "on" && value != "off") throw QV_Exception(kCliInvalidControllerCommand);
    std::cout << "Setting Auto-Detect on /" << getName() << " to [" << value << "]";
    HandleList128 list;
    std::memset(&list, 0xFF, sizeof list);
    list.count = 0;
    std::string word;
    while (words >> word) {
        toLowerCase(word);
        // The word is lowercased first, so "DISK=all" is accepted; any word without "disk=" ends
        // the command.
        if (word.find("disk=") == std::string::npos) failAutoDetect(kCliInvalidControllerCommand);
        const std::string ports = valueAfterEquals(word);
        // Each word replaces list, so the last disk= word decides what is sent. Numbers from
        // specific lists still accumulate in autoDetectPorts across words.
        if (ports == "all") {
            if (qv_get_port_list(handle, list) != 0) {
                std::cout << " ...Failed." << std::endl;
                throwLastError();
            }
            if (list.count > HandleList128::kCapacity) list.count = HandleList128::kCapacity;
            std::cout << " for all disks/ports... ";
        } else {
            // The "p" is prepended because parseAutoDetectPorts drops the first character of its
            // text.
            parseAutoDetectPorts("p" + ports);
            list = buildAutoDetectPortList();
        }
    }
    std::cout << std::flush;
    finishLine(value == "on" ? qv_enable_auto_detect(handle, list) : qv_disable_auto_detect(handle, list));
}

// Every number is checked against the controller's ports (and the 128 a
// handle can name) before a range is expanded, so a range end far above the
// ports never makes a long list.
int Controller::parseAutoDetectPorts(const std::string& text)
{
    // The first character, the "p" prefix, is dropped; a text of one character or less leaves an
    // empty list that is rejected.
    const std::string list = text.size() > 1 ? text.substr(1) : "";
    // These syntax checks require a leading digit, only digits, ':' and '-', no trailing separator
    // and no doubled separators. For example, "1-3:5" passes, while "1--3" and "4:" fail.
    if (list.empty() || list[0] < '0' || list[0] > '9') failAutoDetect(kCliInvalidPortOrDriveId);
    if (list.find_first_not_of(":-0123456789") != std::string::npos) failAutoDetect(kCliInvalidPortOrDriveId);
    const char last = list.back();
    if (last == ':' || last == '-') failAutoDetect(kCliInvalidPortOrDriveId);
    for (const char* pair : {"::", "--", ":-", "-:"}) {
        if (list.find(pair) != std::string::npos) failAutoDetect(kCliInvalidPortOrDriveId);
    }

    std::int32_t portCount = 0;
    if (qv_get_port_count(handle, portCount) != 0) {
        std::cout << " ...Failed." << std::endl;
        throwLastError();
    }
    // The limit is the smaller of 128 and the port count; a negative count becomes 0, so every
    // number is then rejected.
    const unsigned limit = std::min(kSettingPorts, static_cast<unsigned>(std::max<std::int32_t>(portCount, 0)));
    auto port = [&](const std::string& digits) {
        unsigned n = 0;
        // The bound is exclusive: with 8 ports, "8" fails while "7" passes.
        if (!wholeNumberIn(digits, 0, kSettingPorts, n) || n >= limit) failAutoDetect(kCliInvalidPortOrDriveId);
        return n;
    };

    std::vector<int> found;
    std::size_t at = 0;
    for (std::size_t items = 0; at < list.size() && items < kMaxListItems; ++items) {
        const std::size_t sep = list.find_first_of(":-", at);
        // The text up to the next ':' or the end is a single port number.
        if (sep == std::string::npos || list[sep] == ':') {
            const std::size_t end = sep == std::string::npos ? list.size() : sep;
            found.push_back(static_cast<int>(port(list.substr(at, end - at))));
            at = end + 1;
            continue;
        }
        // Here the separator is '-': low runs to the dash and high runs to the next ':'. "2-4"
        // adds 2, 3 and 4, while a low above its high adds nothing.
        const unsigned low = port(list.substr(at, sep - at));
        std::size_t end = list.find(':', sep + 1);
        if (end == std::string::npos) end = list.size();
        const unsigned high = port(list.substr(sep + 1, end - sep - 1));
        for (unsigned n = low; n <= high; ++n) found.push_back(static_cast<int>(n));
        at = end + 1;
    }

    // The new numbers merge with those from earlier words and are then sorted and deduplicated.
    // Any repeat, such as "1:1" or a port already given, fails with kCliIdAlreadyInUse after the
    // duplicates are erased.
    autoDetectPorts.insert(autoDetectPorts.end(), found.begin(), found.end());
    std::sort(autoDetectPorts.begin(), autoDetectPorts.end());
    const auto unique = std::unique(autoDetectPorts.begin(), autoDetectPorts.end());
    const bool repeated = unique != autoDetectPorts.end();
    autoDetectPorts.erase(unique, autoDetectPorts.end());
    if (repeated) failAutoDetect(kCliIdAlreadyInUse);
    return 1;
}

HandleList128 Controller::buildAutoDetectPortList()
{
    std::vector<int> empty;
    std::vector<int> disks;
    for (int port : autoDetectPorts) {
        ObjectHandle drive;
        std::uint8_t status = 0;
        if (qv_make_drive_handle(static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(port), drive) != 0 ||
            qv_get_drive_status(drive, status) != 0) {
            throwLastError();
        }
        (status & 0x80 ? disks : empty).push_back(port);
    }
    auto joined = [](const std::vector<int>& ports) {
        std::string text;
        for (int p : ports) text += (text.empty() ? "" : ",") + std::to_string(p);
        return text;
    };
    // For empty ports 0 and 2 and disk 1, this prints " for port [0,2] and for disk [1]... ".
    if (!empty.empty()) std::cout << " for port [" << joined(empty) << "]" << (disks.empty() ? "... " : " ");
    if (!disks.empty())
        std::cout << (empty.empty() ? " for disk [" : "and for disk [") << joined(disks) << "]" << "... ";

    HandleList128 list;
    std::memset(&list, 0xFF, sizeof list);
    list.count = 0;
    for (int port : autoDetectPorts) {
        // The break keeps writes inside the fixed handle array, since at most 128 distinct ports
        // can be named.
        if (list.count >= HandleList128::kCapacity) break;
        ObjectHandle h;
        if (qv_make_port_handle(static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(port), h) != 0) {
            std::cout << " Failed." << std::endl;
            throwLastError();
        }
        list.handles[list.count++] = h;
    }
    return list;
}
