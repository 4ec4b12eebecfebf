// The older controllers' drives and ports, the task rate, the driver version
// and the ATA pass-through.
#include <cctype>
#include <string>

#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/UnitCodes.h"
#include "base/WayBack.h"
#include "commandsets/AtaPassThrough.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/ParameterTables.h"
#include "commandsets/UndoRecord.h"
#include "commandsets/classic/ClassicUnitLayout.h"
#include "commandsets/classic/FamilyClassic.h"
#include "platform/Platform.h"

namespace {

// Matches the caller's 128-byte version buffer, so at most 127 characters are copied, followed by
// the terminating zero.
constexpr std::size_t kVersionBuffer = 128;
// The most of the first line that is skipped, in the way a 256-byte line buffer would take it.
constexpr std::size_t kFirstLineMax = 255;
// The most bytes read from either version file.
constexpr std::size_t kVersionFileMax = 4096;

// The task rate table, and its parameters 3 and 4 for levels 1 to 5.
constexpr std::uint16_t kTaskRateTable = 0x405;
// Level n uses entry n-1 of both tables. setTaskRate writes both, but getTaskRate decides the
// level from the second table alone.
constexpr std::uint8_t kRateParam3[5] = {3, 8, 16, 25, 40};
constexpr std::uint8_t kRateParam4[5] = {15, 17, 25, 35, 40};

// Narrows the drive's table number to the 16 bits that getParameter takes.
std::uint16_t driveParameterTable(const ObjectHandle& d) { return static_cast<std::uint16_t>(driveTable(d)); }

// The word after the literal words of pattern at the start of text, as a
// scan of "<pattern> %s" reads it; false when the text does not match.
bool scanWord(const std::string& text, const std::string& pattern, std::string& word)
{
    // Example: text "Driver version:  1.2 extra" against pattern "Driver version: " matches each
    // literal character, skips the run of spaces, and yields word "1.2".
    std::size_t t = 0;
    auto skipSpace = [&] {
        while (t < text.size() && std::isspace(static_cast<unsigned char>(text[t]))) ++t;
    };
    for (char c : pattern) {
        // A whitespace character in the pattern matches any run of whitespace in the text,
        // including none, as in scanf.
        if (std::isspace(static_cast<unsigned char>(c))) {
            skipSpace();
        } else if (t < text.size() && text[t] == c) {
            ++t;
        } else {
            return false;
        }
    }
    // Whitespace before the word is skipped even when the pattern does not end in a space.
    skipSpace();
    const std::size_t start = t;
    while (t < text.size() && !std::isspace(static_cast<unsigned char>(text[t]))) ++t;
    word = text.substr(start, t - start);
    // When the text ends right after the pattern, the word is empty and this counts as no match.
    return !word.empty();
}

}  // namespace

// Parameter 2 of the drive's own table holds its capacity as 4 bytes. Because getU32 reads them as
// a 32-bit value, the result never exceeds 0xFFFFFFFF.
int FamilyClassic::getDriveCapacity(ObjectHandle d, std::uint64_t& capacity)
{
    std::uint8_t raw[4] = {};
    if (getParameter(asController(d), driveParameterTable(d), 2, 4, raw, 0) != 0) return -1;
    capacity = getU32(raw);
    return 0;
}

int FamilyClassic::getDriveModel(ObjectHandle d, char* model)
{
    return getText(asController(d), onPort(kDriveModelInfo, d.port()), model);
}
int FamilyClassic::getDriveSerialNumber(ObjectHandle d, char* serial)
{
    return getText(asController(d), onPort(kDriveSerialNumberInfo, d.port()), serial);
}
int FamilyClassic::getDriveFirmwareVersion(ObjectHandle d, char* v)
{
    return getText(asController(d), onPort(kDriveFirmwareVersionInfo, d.port()), v);
}

// A handle with no port gets status 0 and succeeds without a read. Otherwise the status array,
// parameter 3 of table 2, holds one byte per port.
int FamilyClassic::getDriveStatus(ObjectHandle drive, std::uint8_t& status)
{
    const std::uint8_t port = drive.port();
    if (port == kNoId) {
        status = 0;
        return 0;
    }
    // Refusing these ports before the read keeps the index inside statuses.
    if (port >= kPorts) return failWithApiError(kApiInvalidPortId);
    std::uint8_t statuses[kPorts] = {};
    if (getParameter(asController(drive), 2, 3, kPorts, statuses, 0) != 0) return -1;
    status = statuses[port];
    return 0;
}

int FamilyClassic::readDrivePresent(ObjectHandle controller, std::uint8_t port, bool& present)
{
    // Clearing this first means present is false on every return, including failures.
    present = false;
    std::uint8_t statuses[kPorts] = {};
    // A port past the array is reported absent and this returns success, not an error.
    if (port >= kPorts) return 0;
    if (getParameter(asController(controller), 2, 3, kPorts, statuses, 0) != 0) return -1;
    // Statuses 0 and 1 both count as no drive; any other value counts as present.
    present = statuses[port] != 0 && statuses[port] != 1;
    return 0;
}

int FamilyClassic::requireDrive(ObjectHandle controller, std::uint8_t port, std::uint32_t absent)
{
    // requirePresent turns this read into the 0 / -1 result the header describes.
    return requirePresent([&](bool& present) { return readDrivePresent(controller, port, present); }, absent);
}

int FamilyClassic::getDriveList(ObjectHandle controller, HandleList128& drives)
{
    // The list is built locally, so drives is left untouched when any port read fails. A present
    // drive whose handle cannot be built is skipped silently.
    HandleList128 list;
    clearHandleList(list);
    // A port whose status cannot be read is no empty port.
    for (std::uint8_t port = 0; port < kPorts; ++port) {
        bool present = false;
        // Each port triggers its own read of the whole status array.
        if (readDrivePresent(controller, port, present) != 0) return -1;
        ObjectHandle h;
        if (present && makeDriveHandle(controller.controller(), port, h) == 0) appendHandle(list, h);
    }
    drives = list;
    return 0;
}

int FamilyClassic::getPortList(ObjectHandle controller, HandleList128& ports)
{
    std::int32_t count = 0;
    if (getPortCount(controller, count) != 0) return -1;
    HandleList128 list;
    clearHandleList(list);
    // The count comes from getPortCount and is capped at what the list can hold. Ports whose
    // handles fail to build are skipped.
    for (std::int32_t port = 0; port < count && port < static_cast<std::int32_t>(HandleList128::kCapacity); ++port) {
        ObjectHandle h;
        if (makePortHandle(controller.controller(), static_cast<std::uint8_t>(port), h) == 0) {
            appendHandle(list, h);
        }
    }
    ports = list;
    return 0;
}

// Both the get and the set pass through this gate. Units of type kTypeDrive or kTypeSpare are
// refused with the API error; every other type passes.
int FamilyClassic::writeCacheUnit(ObjectHandle unit)
{
    std::int32_t type = 0;
    if (getUnitType(unit, type) != 0) return -1;
    if (type == kTypeDrive || type == kTypeSpare) return failWithApiError(kApiWriteCacheNotSupported);
    return 0;
}

int FamilyClassic::getWriteCache(ObjectHandle unit, std::uint8_t& on)
{
    if (writeCacheUnit(unit) != 0) return -1;
    // The write-cache setting is one byte, parameter 7 of the unit's table.
    return getParameter(asController(unit), static_cast<std::uint16_t>(unitTable(unit)), 7, 1, &on, 0);
}

int FamilyClassic::setWriteCache(ObjectHandle unit, std::uint8_t on)
{
    if (writeCacheUnit(unit) != 0) return -1;
    return setParameter(asController(unit), static_cast<std::uint16_t>(unitTable(unit)), 7, 1, &on, 0);
}

int FamilyClassic::enableWriteCache(ObjectHandle unit) { return setWriteCache(unit, 1); }
int FamilyClassic::disableWriteCache(ObjectHandle unit) { return setWriteCache(unit, 0); }

int FamilyClassic::getTaskRate(ObjectHandle controller, std::int32_t& level)
{
    std::uint8_t p3 = 0, p4 = 0;
    if (getParameter(asController(controller), kTaskRateTable, 3, 1, &p3, 0) != 0) return -1;
    if (getParameter(asController(controller), kTaskRateTable, 4, 1, &p4, 0) != 0) return -1;
    // Stays -1 unless parameter 4 equals a table entry. Example: p4 = 25 matches index 2, giving
    // level 3.
    level = -1;
    for (int i = 0; i < 5; ++i) {
        if (kRateParam4[i] == p4) level = i + 1;
    }
    return 0;
}

int FamilyClassic::setTaskRate(ObjectHandle controller, const std::uint32_t* level)
{
    // A null level, 0, or anything above 5 is refused before any read or write. Example: level 2
    // writes 8 and 17.
    if (!level || *level == 0 || *level > 5) return failWithApiError(kApiInvalidTaskRate);
    const std::uint8_t p3 = kRateParam3[*level - 1], p4 = kRateParam4[*level - 1];
    // The two parameters are one rate: when the second write fails, the
    // first goes back, so the controller never runs at half a new rate.
    std::uint8_t oldP3 = 0;
    // The old first value is read before anything changes, so it can be put back.
    if (getParameter(asController(controller), kTaskRateTable, 3, 1, &oldP3, 0) != 0) return -1;
    if (setParameter(asController(controller), kTaskRateTable, 3, 1, &p3, 0) != 0) return -1;
    if (setParameter(asController(controller), kTaskRateTable, 4, 1, &p4, 0) == 0) return 0;
    // The second write's error is saved here and restored below, so the caller sees that error
    // rather than one from the undo.
    const LastErrorRecord reason = lastErrorRecord();
    if (setParameter(asController(controller), kTaskRateTable, 3, 1, &oldP3, 0) != 0) {
        // The rate it had, or the one asked for when it had none of the five.
        std::uint32_t was = *level;
        for (std::uint32_t i = 0; i < 5; ++i) {
            // Maps the old value back to its level. Example: oldP3 = 16 gives was = 3.
            if (kRateParam3[i] == oldP3) was = i + 1;
        }
        noteFailedUndo(controller, 'c', 0, "is left at a task rate of two levels: it could not be set back", {},
                       {wayBack::oldStyleSetRebuild(controller.controller(), was)});
    }
    lastErrorRecord() = reason;
    return -1;
}

int FamilyClassic::getDriverVersion(ObjectHandle controller, char* version)
{
    // The controller number serves as the host number in both file paths.
    const int host = controller.controller();
    std::string text, word;
    bool matched = false;
    // The sysfs stats file is tried only when the proc file cannot be read.
    if (platform().readFile("/proc/scsi/qv-classic/" + std::to_string(host), kVersionFileMax, text) == 0) {
        // The first line (as much of it as a 256-byte line buffer takes) is skipped.
        std::size_t skip = text.find('\n');
        // Example: a newline at index 10 gives skip 11. No newline, or one at index 255 or later,
        // gives skip min(size, 255).
        skip = skip == std::string::npos || skip >= kFirstLineMax ? std::min(text.size(), kFirstLineMax) : skip + 1;
        matched = scanWord(text.substr(skip), "Driver version: ", word);
    } else if (platform().readFile("/sys/class/scsi_host/host" + std::to_string(host) + "/stats", kVersionFileMax,
                                   text) == 0) {
        matched = scanWord(text, "qv-classic Driver version: ", word);
    }
    // Reached when neither file could be read or neither yielded a word after its pattern.
    if (!matched) return failWithApiError(kApiDriverNotLoaded);
    // The word is cut to the caller's 128-byte buffer.
    const std::size_t n = std::min(word.size(), kVersionBuffer - 1);
    copyBytes(version, word.data(), n);
    version[n] = '\0';
    return 0;
}

// Each command goes out on its own, so there is nothing pending; this always succeeds.
int FamilyClassic::commitTransactions(ObjectHandle) { return 0; }

int FamilyClassic::sendAtaCommand(ObjectHandle drive, std::uint8_t flags, std::uint16_t protocol,
                                  std::uint16_t& features, std::uint16_t& sectorCount, std::uint16_t& lbaLow,
                                  std::uint16_t& lbaMid, std::uint16_t& lbaHigh, std::uint8_t& device,
                                  std::uint8_t& command, std::uint8_t* data)
{
    // The registers refer to the caller's variables, so the unpack below writes the returned
    // values straight back into them.
    AtaRegisters registers{features, sectorCount, lbaLow, lbaMid, lbaHigh, device, command};
    // Whether data is given selects both the opcode and the packet size, 7 or 5.
    ClassicCommandPacket packet = data ? makeCommand(kAtaWithData, 7) : makeCommand(kAtaNoData, 5);
    std::uint8_t* cmd = packet.bytes.data();
    cmd[ClassicCommandPacket::kRequestId] = 0xFF;
    cmd[ClassicCommandPacket::kUnit] = drive.port();
    // Only the low two bits of flags are passed on.
    cmd[ClassicCommandPacket::kFlags] = static_cast<std::uint8_t>(flags & 3);
    registers.pack(cmd, protocol, data != nullptr);
    // A transfer length is sent only when there is a data buffer.
    const int result = sendCommand(asController(drive), packet, data, data ? registers.transferLength() : 0);
    // Unpacking happens even on failure, so the caller's registers always hold whatever the
    // returned packet carries.
    registers.unpack(cmd);
    return result;
}

int FamilyClassic::getDriveSmartData(ObjectHandle drive, std::uint8_t* data)
{
    // readAtaPage issues the SMART read through this object, filling the caller's 512-byte buffer.
    return readAtaPage(*this, drive, kSmartReadData, data);
}

int FamilyClassic::getDriveIdentifyData(ObjectHandle drive, std::uint8_t* data)
{
    return readAtaPage(*this, drive, kIdentifyDevice, data);
}
