// The newer families' policy setters, the task rates and schedule switches
// of the rebuild and verify policies, and the controller bus lines.
#include <iostream>
#include <sstream>

#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/ControllerLog.h"
#include "model/ControllerSolvane.h"
#include "model/SettingValues.h"

namespace {

// Auto-carving sizes are accepted from 1024 to 32768 GB inclusive.
constexpr unsigned kMinCarveGb = 1024;
constexpr unsigned kMaxCarveGb = 32768;
// Two to the 21st, the same factor getCarveSize removes with a shift by 21.
constexpr std::uint64_t kSectorsPerGb = 2097152;

bool startsWithDigit(const std::string& value)
{
    return !value.empty() && value[0] >= '0' && value[0] <= '9';
}

// Nothing may follow the word of a setting that takes none.
void requireEnd(std::stringstream& words, int code)
{
    // Skipping whitespace first lets trailing spaces pass; any other text throws code.
    words >> std::ws;
    if (!words.eof()) throw QV_Exception(code);
}

}  // namespace

void ControllerSolvane::setForceDriveCacheOn(std::stringstream& words, const std::string& value)
{
    if (value == "on")
        enableForceDriveCache(words);
    else if (value == "off")
        disableForceDriveCache(words);
    else
        throw QV_Exception(kCliInvalidSetCommand);
}

void ControllerSolvane::enableForceDriveCache(std::stringstream& words)
{
    switchForceDriveCache(words, true);
}

void ControllerSolvane::disableForceDriveCache(std::stringstream& words)
{
    switchForceDriveCache(words, false);
}

// The line is checked before anything is printed or sent, so a refused command leaves no
// half-written progress line.
void ControllerSolvane::switchForceDriveCache(std::stringstream& words, bool on)
{
    requireEnd(words, kCliInvalidSetCommand);
    std::cout << (on ? "Enabling" : "Disabling") << " controller /c" << getNumber()
              << " force drive cache on policy ... " << std::flush;
    const int result = on ? qv_enable_force_drive_cache_policy(getHandle())
                          : qv_disable_force_drive_cache_policy(getHandle());
    if (result != 0) {
        std::cout << "Failed." << std::endl;
        throwLastError();
    }
    std::cout << "Done." << std::endl;
}

void ControllerSolvane::setLbaReordering(const std::string& value)
{
    const bool on = value == "on";
    // Only the exact values on and off are accepted; anything else throws before the progress
    // text.
    if (!on && value != "off") throw QV_Exception(kCliInvalidControllerCommand);
    std::cout << "Setting LBA Reordering on /" << getName() << " to [" << value << "]" << std::flush;
    if ((on ? qv_enable_lba_reordering(getHandle()) : qv_disable_lba_reordering(getHandle())) != 0)
        throwLastError();
    std::cout << " ... Done." << std::endl;
}

std::uint8_t ControllerSolvane::readAutoRebuildPolicy()
{
    std::uint8_t policy = 0;
    if (qv_get_auto_rebuild(getHandle(), policy) != 0) throwLastError();
    return policy;
}

void ControllerSolvane::writeAutoRebuildPolicy(std::uint8_t policy)
{
    // The write goes through controllerLog(); a nonzero result throws the last error.
    if (controllerLog().setAutoRebuild(getHandle(), policy) != 0) throwLastError();
}

// On means every kind of drive a rebuild may take: bits 0 to 2.
void ControllerSolvane::setAutoRebuild(const std::string& word)
{
    const std::string value = valueAfterEquals(word);
    // The progress text is printed before the value is checked, so a bad value ends that same line
    // with "Failed." before the throw.
    std::cout << "Setting Auto-Rebuild Policy on /" << getName() << " to " << value << " ... " << std::flush;
    if (value != "on" && value != "off") {
        std::cout << "Failed." << std::endl;
        throw QV_Exception(kCliInvalidControllerCommandValue);
    }
    // Off clears all three bits by writing 0; no other policy value can be written here.
    writeAutoRebuildPolicy(value == "on" ? 7 : 0);
    std::cout << "Done." << std::endl;
}

std::uint64_t ControllerSolvane::readLunSize()
{
    std::uint64_t size = 0;
    if (qv_get_lun_size(getHandle(), size) != 0) throwLastError();
    return size;
}

// The size goes out in sectors less one, computed in 64 bits.
void ControllerSolvane::writeLunSize(std::int32_t gigabytes)
{
    // The cast comes before the multiply: 1024 GB gives 1024 * 2097152 - 1 = 2147483647, and 32768
    // GB gives 68719476735, which does not fit in 32 bits.
    const std::uint64_t sectors = static_cast<std::uint64_t>(gigabytes) * kSectorsPerGb - 1;
    if (controllerLog().setLunSize(getHandle(), sectors) != 0) throwLastError();
}

// The leading digits are the size (2048abc sets 2048); a value that does not
// begin with a digit, a sign included, or any size outside the range, however
// long, is refused before anything is written.
void ControllerSolvane::setCarveSize(const std::string& word)
{
    const std::string value = valueAfterEquals(word);
    unsigned gigabytes = 0;
    // Besides leadingNumber reporting no number, sizes below 1024 or above 32768 are refused; 512
    // or 40000 throw kCliInvalidLunCarvingSize with nothing printed.
    if (leadingNumber(value, kMaxCarveGb, gigabytes) == 0 || gigabytes < kMinCarveGb || gigabytes > kMaxCarveGb)
        throw QV_Exception(kCliInvalidLunCarvingSize);
    // The printed size is the whole value text, so 2048abc prints as [2048abc GB] while 2048 is
    // written.
    std::cout << "Setting Auto-Carving Size on /" << getName() << " to [" << value << " GB] ... " << std::flush;
    writeLunSize(static_cast<std::int32_t>(gigabytes));
    std::cout << "Done." << std::endl;
}

void ControllerSolvane::setRebuildPolicy(std::stringstream& words, const std::string& value)
{
    // A rate reaches setRebuildRateCommand as a stream over the value alone, such as "50"; the
    // remaining words of the line are not read for it.
    if (startsWithDigit(value)) {
        std::stringstream rate(value);
        setRebuildRateCommand(rate);
    } else if (value == "enable") {
        enableRebuildSchedule(words);
    } else if (value == "disable") {
        disableRebuildSchedule(words);
    } else {
        throw QV_Exception(kCliInvalidSetRebuildCommand);
    }
}

void ControllerSolvane::setVerifyPolicy(std::stringstream& words, const std::string& value)
{
    // The rate stream is built up front so both branches below can use it.
    std::stringstream rate(value);
    // Only these values mean the same with and without basic verify.
    if (value != "enable" && value != "disable" && !startsWithDigit(value)) requireBasicVerifyKnown();
    // With basic verify support, advanced means the same as enable and basic sets the preferred
    // start; without it only enable, disable and a rate are valid, and any other value reports
    // that basic and advanced verify are unsupported.
    if (isBasicVerifySupported()) {
        if (value == "advanced" || value == "enable")
            enableVerifySchedule(words);
        else if (value == "basic")
            setBasicVerify(words);
        else if (value == "disable")
            disableVerifySchedule(words);
        else if (startsWithDigit(value))
            setVerifyRateCommand(rate);
        else
            throw QV_Exception(kCliInvalidSetVerifyCommand);
        return;
    }
    if (value == "enable")
        enableVerifySchedule(words);
    else if (value == "disable")
        disableVerifySchedule(words);
    else if (startsWithDigit(value))
        setVerifyRateCommand(rate);
    else
        throw QV_Exception(kCliBasicAdvancedVerifyNotSupported);
}

void ControllerSolvane::decodeBusInfo(std::uint32_t flags, std::string& type, std::string& width, std::string& speed)
{
    auto bit = [flags](int n) { return (flags >> n & 1u) != 0; };
    // The groups are tried as PCIe, then PCI, then PCIX, so a word with bits of two groups decodes
    // as the first; 0x1100 (bits 8 and 12) gives PCIe, 4 lanes, 2.5 Gbps/lane.
    if (bit(8) || bit(9)) {
        type = "PCIe";
        // The lowest set bit among 11 to 14 picks the width; with none set the width is Unknown.
        width = bit(11) ? "1 lane" : bit(12) ? "4 lanes" : bit(13) ? "8 lanes" : bit(14) ? "16 lanes" : "Unknown";
        speed = bit(8) ? "2.5 Gbps/lane" : "5.0 Gbps/lane";
    } else if (bit(3) || bit(4)) {
        type = "PCI";
        width = bit(2) ? "64 bits" : "32 bits";
        speed = bit(3) ? "33 Mhz" : "66 Mhz";
    } else if (bit(5) || bit(6) || bit(7)) {
        type = "PCIX";
        width = bit(2) ? "64 bits" : "32 bits";
        speed = bit(5) ? "66 Mhz" : bit(6) ? "100 Mhz" : "133 Mhz";
    } else {
        type = width = speed = "Unknown";
    }
}

// Prints three lines: type, width and speed. A failed read still prints all three as Error before
// the last error is thrown, so the output keeps its shape.
void ControllerSolvane::showControllerBus()
{
    const std::string path = "/" + getName();
    std::uint32_t flags = 0;
    if (qv_get_controller_bus_info(getHandle(), flags) != 0) {
        std::cout << path << " Controller Bus Type = Error" << std::endl
                  << path << " Controller Bus Width = Error" << std::endl
                  << path << " Controller Bus Speed = Error" << std::endl
                  << std::flush;
        throwLastError();
    }
    std::string type, width, speed;
    decodeBusInfo(flags, type, width, speed);
    std::cout << path << " Controller Bus Type = " << type << std::endl
              << path << " Controller Bus Width = " << width << std::endl
              << path << " Controller Bus Speed = " << speed << std::endl
              << std::flush;
}
