// The unit's show verb: the detail table, the full listing or the attribute
// lines the user names. Each value is read when its line is printed.
#include <cstring>
#include <iostream>

#include "api/qv_api.h"
#include "base/EscapedText.h"
#include "base/FailedRead.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "text/CommandWords.h"
#include "text/ShellServices.h"
#include "units/LogicalDisk.h"

namespace {

constexpr int kNameBytes = 21;
constexpr int kNameChars = 20;

std::string onOffText(std::uint8_t value)
{
    switch (value) {
    case 1: return "on";
    case 0: return "off";
    default: return "unknown";
    }
}

std::uint8_t readByte(int (*read)(ObjectHandle, std::uint8_t&), ObjectHandle handle)
{
    std::uint8_t value = 0;
    if (read(handle, value) != 0) Controller::throwLastError();
    return value;
}

// A text record of the controller; whatever it holds, at most 20 characters
// of it are shown, control bytes escaped.
std::string readNameRecord(int (*read)(ObjectHandle, char*), ObjectHandle handle)
{
    char record[kNameBytes] = {};
    if (read(handle, record) != 0) Controller::throwLastError();
    record[kNameChars] = '\0';
    return escapeControlBytes(record);
}

// The label goes out before the value is read. A failed read shows the value
// unread and is said, the listing goes on and ends as failed; a refusal for
// a setting the firmware lacks, and a word the family has not, are reported
// on standard error after the label.
template <class Read>
void labelledLine(const std::string& path, const std::string& label, Read read)
{
    std::cout << path << label << std::flush;
    std::string value;
    clearLastError();
    try {
        value = read();
    } catch (const QV_Exception& e) {
        if (lastErrorRecord().flags != 0 && noteUnreadable(path, RefusalMeans::NotSupported)) {
            std::cout << "-" << std::endl;
            return;
        }
        std::cerr << e.getMessage() << "\n" << std::flush;
        return;
    }
    std::cout << value << std::endl;
}

}  // namespace


int LogicalDisk::showCommand(std::stringstream& words)
{
    words >> std::ws;
    if (words.eof()) {
        showDetail(true);
        return 0;
    }
    // Anywhere in the line, the object path included.
    if (!containsText(words.str(), "all")) {
        std::string word;
        while (words >> word) showAttribute(word);
        return 0;
    }
    const int family = controller.getFamilyCode();
    std::vector<std::string> list = {"status", "rebuildstatus", "verifystatus", "initializestatus", "cache"};
    if (family != 3) {
        list.insert(list.end(), {"volumes", "name", "serial"});
        if (typeCode != 0 && typeCode != 11 && typeCode != 13 && typeCode != 15) list.push_back("ignoreecc");
        list.push_back("autoverify");
    }
    if (family >= 6 && typeCode != 13) {
        list.insert(list.end(), {"holdfast", "qpolicy"});
        std::int32_t supported = 0;
        // Support that could not be read keeps the line, its value unread.
        if (isFastmendType() && qv_is_fastmend_supported(controller.getHandle(), supported) != 0)
            supported = noteUnreadable("/" + controller.getName(), RefusalMeans::NotSupported) ? 1 : 0;
        if (isFastmendType() && supported == 1) list.push_back("fastmend");
        if (typeCode == 7) list.push_back("parity");
    }
    for (const std::string& word : list) showAttribute(word);
    showDetail(true);
    return 0;
}

void LogicalDisk::showAttribute(const std::string& word)
{
    if (word == "status") return showStatus();
    if (word == "rebuildstatus") return showRebuildStatus();
    if (word == "verifystatus") return showVerifyStatus();
    if (word == "initializestatus") return showInitializeStatus();
    if (word == "volumes") return showVolumeCount();
    if (word == "name") return showName();
    if (word == "serial") return showSerialNumber();
    if (word == "qpolicy") return showQueuingPolicy();
    if (word == "holdfast") return showHoldfastPolicy();
    if (word == "identify") return showIdentify();
    if (word == "parity") return showParityNumber();
    if (word == "ignoreecc") return showIgnoreEccPolicy();
    if (word == "autoverify") return showAutoVerifyPolicy();
    if (word == "cache") return showCacheState();
    if (word == "writedpo") return showWriteDpoPolicy();
    if (word == "fastmend" || word == "fmd") return showFastmendSetting();
    if (word == "help" || word == "?") return shellServices()->getHelp()->printUnitHelp("show");
    throw QV_Exception(kCliInvalidUnitShowCommandOption);
}

void LogicalDisk::showStatus()
{
    const std::string status = getStatusText();
    std::cout << getPath() << " status = " << status << std::endl;
}

namespace {

struct TaskWords {
    const char* longWord;
    const char* shortWord;
    std::uint8_t code;
    const char* busy;
    const char* idle;
};

const TaskWords kRebuildWords = {"REBUILD", "RBLD", 0xDF, " is rebuilding with percent completion = ",
                                 " is not rebuilding, its current state is "};
const TaskWords kVerifyWords = {"VERIFY", "VRFY", 0xFB, " is verifying with percent completion = ",
                                " is not verifying, its current state is "};

}  // namespace

namespace {

// The rebuild or verify line; a RAID-6 unit goes by its compound status and
// its members' progress. Without the compound status the line cannot say
// whether the task runs: its read's error leaves.
std::string taskLine(LogicalDisk& unit, const TaskWords& w, bool rebuildSide)
{
    if (unit.getTypeCode() == 7) {
        const std::string compound = unit.getRaid6StatusText(true);
        if (!containsText(compound, w.longWord) && !containsText(compound, w.shortWord))
            return w.idle + (compound == "-" ? compound : unit.getStatusText());
        std::string rebuild = "-", other = "-";
        unit.getRaid6PercentTexts(rebuild, other);
        return w.busy + (rebuildSide ? rebuild : other);
    }
    if (readByte(qv_get_unit_status, unit.getHandle()) == w.code) return w.busy + unit.getPercentText();
    return w.idle + unit.getStatusText();
}

}  // namespace

void LogicalDisk::showRebuildStatus()
{
    const std::string line = getPath() + taskLine(*this, kRebuildWords, true);
    std::cout << line << std::endl;
}

void LogicalDisk::showVerifyStatus()
{
    const std::string line = getPath() + taskLine(*this, kVerifyWords, false);
    std::cout << line << std::endl;
}

void LogicalDisk::showInitializeStatus()
{
    std::string line = getPath();
    if (readByte(qv_get_unit_status, handle) == 0xF7) {
        line += " is initializing with Percent Completion = " + getPercentText();
    } else if (controller.getFamilyCode() == 3) {
        line += " is not initializing. Its current state is " + getStatusText();
    } else {
        line += readByte(qv_get_unit_initialized, handle) == 1 ? " is initialized." : " is not initialized.";
    }
    std::cout << line << std::endl;
}

void LogicalDisk::showVolumeCount()
{
    if (controller.getFamilyCode() == 3) throw QV_Exception(kCliInvalidUnitShowVolumeCommand);
    labelledLine(getPath(), " volume(s) = ", [&] {
        std::int32_t count = 0;
        if (qv_get_volume_count(handle, count) != 0) Controller::throwLastError();
        return std::to_string(count);
    });
}

void LogicalDisk::showName()
{
    if (controller.getFamilyCode() == 3) throw QV_Exception(kCliInvalidUnitShowNameCommand);
    labelledLine(getPath(), " name = ",
                 [&] { return ShellServices::padColumn(readNameRecord(qv_get_unit_name, handle), 21); });
}

void LogicalDisk::showSerialNumber()
{
    if (controller.getFamilyCode() == 3) throw QV_Exception(kCliInvalidUnitShowNameCommand);
    labelledLine(getPath(), " serial number = ",
                 [&] { return ShellServices::padColumn(readNameRecord(qv_get_unit_serial_number, handle), 21); });
}

void LogicalDisk::showQueuingPolicy()
{
    if (controller.getFamilyCode() < 6) throw QV_Exception(kCliInvalidUnitShowQueuingPolicyCommand);
    labelledLine(getPath(), " Command Queuing Policy = ", [&] {
        if (typeCode == 13) return ShellServices::padColumn("N/A", 10);
        return ShellServices::padColumn(onOffText(readByte(qv_get_unit_queuing, handle)), 10);
    });
}

void LogicalDisk::showHoldfastPolicy()
{
    if (typeCode == 13) throw QV_Exception(kCliInvalidOperationForUnit);
    const bool supported = controller.getFamilyCode() >= 6;
    labelledLine(getPath(), " Holdfast Policy = ", [&] {
        if (!supported) throw QV_Exception(kCliInvalidUnitShowHoldfastPolicyCommand);
        return ShellServices::padColumn(getHoldfastPolicyText(), 12);
    });
}

std::string LogicalDisk::getHoldfastPolicyText()
{
    switch (readByte(qv_get_holdfast_mode, handle)) {
    case 0: return "protection";
    case 1: return "balance";
    case 2: return "performance";
    default: return "unknown";
    }
}

void LogicalDisk::showIdentify()
{
    std::cout << getPath() << " Identify status = " << std::flush;
    std::cout << getIdentifyText() << std::endl;
}

// Off would pass for any failure; only the refusals that say no member's
// slot can show it are off, any other is a failed read.
std::string LogicalDisk::getIdentifyText()
{
    std::uint8_t on = 0;
    if (qv_get_unit_identify(handle, on) == 0) return on == 1 ? "on" : "off";
    return noteUnreadable(getPath(), RefusalMeans::NoIdentify) ? "-" : "off";
}

void LogicalDisk::showParityNumber()
{
    labelledLine(getPath(), " Parity Number = ", [&] {
        if (typeCode != 7) return std::string("Not Supported");
        return ShellServices::padColumn(getParityNumber(), 10);
    });
}

void LogicalDisk::showIgnoreEccPolicy()
{
    if (controller.getFamilyCode() == 3) throw QV_Exception(kCliInvalidUnitShowNameCommand);
    labelledLine(getPath(), " Ignore ECC policy = ",
                 [&] { return ShellServices::padColumn(onOffText(readByte(qv_get_ignore_ecc_policy, handle)), 10); });
}

void LogicalDisk::showAutoVerifyPolicy()
{
    if (controller.getFamilyCode() == 3) throw QV_Exception(kCliInvalidUnitShowNameCommand);
    labelledLine(getPath(), " Auto Verify Policy = ",
                 [&] { return ShellServices::padColumn(onOffText(readByte(qv_get_auto_verify_policy, handle)), 10); });
}

void LogicalDisk::showCacheState()
{
    labelledLine(getPath(), " Cache State = ",
                 [&] { return ShellServices::padColumn(onOffText(readByte(qv_get_write_cache, handle)), 10); });
}

namespace {

// A setting only some controllers have: the line "<path><label><name of the
// value>", or the refusal alone. A support query that fails ends the listing
// with its error; a value read that failed keeps the line, unread, and is said,
// unless the firmware refused it for lacking the setting.
void showSupportedSetting(const std::string& path, ObjectHandle controller, ObjectHandle unit,
                          int (*supported)(ObjectHandle, std::int32_t&), const char* refusal,
                          int (*read)(ObjectHandle, std::uint8_t&), const char* label,
                          std::string (*name)(std::uint8_t))
{
    std::int32_t has = 0;
    // The query answers only yes or no: its refusal (the older family has no
    // capability level) is the error, as any other failure.
    if (supported(controller, has) != 0) Controller::throwLastError();
    if (has == 0) {
        std::cout << refusal << std::endl;
        return;
    }
    std::uint8_t value = 0;
    const bool failed = read(unit, value) != 0;
    // A controller may say yes and still lack the setting (family 4 above
    // the level): that refusal is its answer, an error that ends the word.
    if (failed && lastErrorMeans(RefusalMeans::NotSupported)) Controller::throwLastError();
    const bool unread = failed && noteUnreadable(path, RefusalMeans::Failure);
    std::cout << path << label << (unread ? std::string("-") : name(value)) << std::endl;
}

std::string writeDpoName(std::uint8_t value)
{
    switch (value) {
    case 0: return "ignore";
    case 1: return "force";
    case 2: return "honor";
    default: return "unknown";
    }
}

std::string fastmendName(std::uint8_t value)
{
    switch (value) {
    case 0: return "disable";
    case 1: return "rebuild";
    case 3: return "all";
    default: return "unknown";
    }
}

}  // namespace

void LogicalDisk::showWriteDpoPolicy()
{
    showSupportedSetting(getPath(), controller.getHandle(), handle, qv_is_write_dpo_supported,
                         "Write DPO is not supported.", qv_get_write_dpo_policy, " Write DPO policy setting = ",
                         writeDpoName);
}

void LogicalDisk::showFastmendSetting()
{
    showSupportedSetting(getPath(), controller.getHandle(), handle, qv_is_fastmend_supported,
                         "Fastmend is not supported.", qv_get_fastmend_setting, " Fastmend setting = ", fastmendName);
}

int LogicalDisk::getParityNumber()
{
    if (typeCode != 7) throw QV_Exception(kCliInvalidOperationForUnit);
    std::int32_t count = 0;
    if (qv_get_parity_count(handle, count) != 0) Controller::throwLastError();
    return count;
}
