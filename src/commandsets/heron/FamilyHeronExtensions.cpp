// What the later generations add: drive link speeds and queuing, the phys
// and their links, the unit and drive limits, the enclosure link limits, the
// I/O statistics table and the SCSI command to a drive. The dispatcher
// decides which generation reaches which operation.
#include <algorithm>

#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/HeronPackets.h"
#include "base/LastError.h"
#include "base/LittleEndian.h"
#include "base/ObjectHandle.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/ParameterTables.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/HeronTables.h"

namespace {

constexpr int kPhySummaryTable = 0x0001;
constexpr std::uint8_t kMaxIndex = 128;
constexpr std::size_t kIostatEntries = 256;
constexpr std::size_t kSenseBytes = 18;


}  // namespace

// ---- Drives ----

int FamilyHeron::getDriveLinkSpeedSupported(ObjectHandle d, std::uint8_t& speeds)
{
    // Starts from the caller's value so that a failed read leaves speeds as it was; the failure is
    // not passed on, and the call returns 0 either way.
    std::uint8_t v = speeds;
    if (getParameter(d, &v, 1, driveTable(d), 17, 1) == 0) speeds = v;
    return 0;
}

// Works like the supported-speeds read, but on parameter 18: a failed read leaves speed unchanged
// and still returns 0.
int FamilyHeron::getDriveLinkSpeed(ObjectHandle d, std::uint8_t& speed)
{
    std::uint8_t v = speed;
    if (getParameter(d, &v, 1, driveTable(d), 18, 1) == 0) speed = v;
    return 0;
}

int FamilyHeron::getDriveQueuingSupported(ObjectHandle d, std::uint8_t& v)
{
    // Parameter 15 of the drive's own table; getBytePolicy's result is returned unchanged, unlike
    // the link speed reads above.
    return getBytePolicy(d, driveTable(d), 15, v);
}

int FamilyHeron::getDriveQueuingEnabled(ObjectHandle d, std::uint8_t& v)
{
    return getBytePolicy(d, driveTable(d), 16, v);
}

int FamilyHeron::getDriveWwn(ObjectHandle d, std::uint8_t* wwn)
{
    // Read into a local buffer first, so wwn is written only when all 8 bytes were fetched.
    std::uint8_t raw[8] = {};
    if (getParameter(d, raw, sizeof raw, driveTable(d), 27, 8) != 0) return -1;
    copyBytes(wwn, raw, sizeof raw);
    return 0;
}

// ---- I/O statistics ----

int FamilyHeron::getIostatEntryCount(ObjectHandle c, std::uint16_t& count)
{
    std::uint32_t v = 0;
    // The count is parameter 2 of the bus statistics table, read as a 2-byte number and then
    // narrowed to 16 bits.
    if (getNumber(c, kBusStatisticsTable, 2, 2, v) != 0) return -1;
    count = static_cast<std::uint16_t>(v);
    return 0;
}

int FamilyHeron::getIostatTable(ObjectHandle c, std::uint16_t* table)
{
    std::uint8_t raw[kIostatEntries * 2] = {};
    // Parameter 3 is the whole table, 256 entries of 2 bytes; each pair is decoded with getU16.
    if (getParameter(c, raw, sizeof raw, kBusStatisticsTable, 3, sizeof raw) != 0) return -1;
    for (std::size_t i = 0; i < kIostatEntries; ++i) table[i] = getU16(raw + 2 * i);
    return 0;
}

int FamilyHeron::getIostat(ObjectHandle c, std::uint8_t* record)
{
    // The record is 2 + 512 bytes: the count first, then the 256 table entries. It is zeroed up
    // front, so either failed read leaves it all zero.
    fillBytes(record, 0, 2 + kIostatEntries * 2);
    std::uint16_t count = 0;
    std::uint16_t table[kIostatEntries] = {};
    // The table is read only if the count was read.
    if (getIostatEntryCount(c, count) != 0 || getIostatTable(c, table) != 0) return -1;
    putU16(record, count);
    for (std::size_t i = 0; i < kIostatEntries; ++i) putU16(record + 2 + 2 * i, table[i]);
    return 0;
}

// ---- Limits and enclosure link limits ----

int FamilyHeron::getPhyCount(ObjectHandle c, std::int32_t& n) { return getCount(c, kPhySummaryTable, 2, 1, n); }
// Settings parameters 39 to 41 are each read as 2-byte counts.
int FamilyHeron::getMaxUnits(ObjectHandle c, std::int32_t& n) { return getCount(c, kSettingsTable, 39, 2, n); }
int FamilyHeron::getMaxDrivesPerUnit(ObjectHandle c, std::int32_t& n) { return getCount(c, kSettingsTable, 40, 2, n); }
int FamilyHeron::getMaxActiveUnits(ObjectHandle c, std::int32_t& n) { return getCount(c, kSettingsTable, 41, 2, n); }

int FamilyHeron::getSataEnclosureSpeedLimit(ObjectHandle c, std::uint8_t& v)
{
    // Parameter 37 holds the SATA enclosure link limit and 38 the SAS one, and each is read and
    // written as one byte.
    return getBytePolicy(c, kSettingsTable, 37, v);
}
int FamilyHeron::setSataEnclosureSpeedLimit(ObjectHandle c, std::uint8_t v)
{
    return setBytePolicy(c, kSettingsTable, 37, v);
}
int FamilyHeron::getSasEnclosureSpeedLimit(ObjectHandle c, std::uint8_t& v)
{
    return getBytePolicy(c, kSettingsTable, 38, v);
}
int FamilyHeron::setSasEnclosureSpeedLimit(ObjectHandle c, std::uint8_t v)
{
    return setBytePolicy(c, kSettingsTable, 38, v);
}

namespace {

// Selector 1 picks the first parameter of the pair and any other value picks the next one: (47, 2)
// gives 48, and (49, 1) gives 49.
int pairParameter(int first, std::uint8_t selector) { return selector == 1 ? first : first + 1; }

}  // namespace

int FamilyHeron::getControllerParam47Pair(ObjectHandle c, std::uint8_t selector, std::uint32_t& value)
{
    // Only this getter rejects selectors other than 1 and 2, returning -1 without setting an API
    // error; the other three pass any selector to pairParameter.
    if (selector != 1 && selector != 2) return -1;
    return getNumber(c, kSettingsTable, pairParameter(47, selector), 4, value);
}

int FamilyHeron::setControllerParam47Pair(ObjectHandle c, std::uint8_t selector, std::uint32_t value)
{
    std::uint8_t raw[4];
    // The 32-bit value is packed into 4 bytes with putU32 before it is written to the settings
    // table.
    putU32(raw, value);
    return setParameter(c, raw, 4, kSettingsTable, pairParameter(47, selector), 4);
}

int FamilyHeron::getControllerParam49Pair(ObjectHandle c, std::uint8_t selector, std::uint32_t& value)
{
    return getNumber(c, kSettingsTable, pairParameter(49, selector), 4, value);
}

int FamilyHeron::setControllerParam49Pair(ObjectHandle c, std::uint8_t selector, std::uint32_t value)
{
    std::uint8_t raw[4];
    putU32(raw, value);
    return setParameter(c, raw, 4, kSettingsTable, pairParameter(49, selector), 4);
}

// ---- Phys ----

int FamilyHeron::getPhySasAddress(ObjectHandle phy, std::uint8_t* address)
{
    std::uint8_t raw[8] = {};
    if (getParameter(phy, raw, sizeof raw, phyTable(phy), 6, 8) != 0) return -1;
    copyBytes(address, raw, sizeof raw);
    return 0;
}

int FamilyHeron::getPhySupportedLinkSpeed(ObjectHandle phy, std::uint8_t& v)
{
    return getBytePolicy(phy, phyTable(phy), 2, v);
}
int FamilyHeron::getPhyEnabledLinkSpeed(ObjectHandle phy, std::uint8_t& v)
{
    return getBytePolicy(phy, phyTable(phy), 3, v);
}
int FamilyHeron::getPhyLinkSpeedControl(ObjectHandle phy, std::uint8_t& v)
{
    return getBytePolicy(phy, phyTable(phy), 4, v);
}
int FamilyHeron::setPhyLinkSpeedControl(ObjectHandle phy, std::uint8_t v)
{
    return setBytePolicy(phy, phyTable(phy), 4, v);
}

int FamilyHeron::isPhyIndexValid(ObjectHandle c, std::uint8_t index, bool& valid)
{
    // valid is cleared before the count is read, so a failed read leaves it false.
    valid = false;
    std::int32_t count = 0;
    if (getPhyCount(c, count) != 0) return -1;
    // The index is compared against the signed count, so a count of zero or less makes every index
    // invalid.
    valid = index < count;
    return 0;
}

int FamilyHeron::getPhyList(ObjectHandle c, HandleList128& phys)
{
    // The list is built locally and copied to phys only at the end, so an early -1 leaves the
    // caller's list untouched.
    HandleList128 list;
    clearHandleList(list);
    // Every index from 0 to 127 is tried, and each step reads the phy count again through
    // isPhyIndexValid.
    for (int i = 0; i < kMaxIndex; ++i) {
        const auto index = static_cast<std::uint8_t>(i);
        // A count that cannot be read is no missing phy.
        bool valid = false;
        if (isPhyIndexValid(c, index, valid) != 0) return -1;
        if (!valid) continue;
        ObjectHandle h;
        // An index whose handle cannot be made is skipped rather than failing the whole list.
        if (makePhyHandle(c.controller(), index, h) == 0) appendHandle(list, h);
    }
    phys = list;
    return 0;
}

int FamilyHeron::getDrivePhy(ObjectHandle drive, ObjectHandle& phy)
{
    const std::uint8_t port = drive.port();
    std::int32_t ports = 0;
    if (getPortCount(drive, ports) != 0) return -1;
    // The port must be a real id, below both the controller's port count and kMaxIndex, before any
    // drive parameter is read.
    if (port == kNoId || port >= ports || port >= kMaxIndex) return failWithApiError(kApiInvalidPortId);
    // Only a port truly without a drive is "not connected".
    bool present = false;
    if (readDrivePresent(drive, port, present) != 0) return -1;
    if (!present) return failWithApiError(kApiPortNotConnectedToDriveSlot);
    std::uint8_t controller = 0;
    // The controller index comes from the drive's controller handle and is needed to build the phy
    // handle.
    if (parseControllerHandle(asController(drive), controller) != 0) return -1;
    if (controller == kNoId || !isValidControllerIndex(controller)) return failWithApiError(kApiInvalidPortId);
    std::uint8_t number = 0;
    // Drive parameter 32 holds the phy number. kNoId or a value of 128 or more means the port has
    // no phy.
    if (getBytePolicy(drive, driveTable(drive), 32, number) != 0) return -1;
    if (number == kNoId || number >= kMaxIndex) return failWithApiError(kApiPortNotConnectedToDriveSlot);
    return makePhyHandle(controller, number, phy) == 0 ? 0 : -1;
}

int FamilyHeron::getPhyPort(ObjectHandle phy, ObjectHandle& port)
{
    const std::uint8_t index = phy.phy();
    std::int32_t count = 0;
    if (getPhyCount(phy, count) != 0) return -1;
    // The phy index is checked against kNoId, the phy count and kMaxIndex, in the same way
    // getDrivePhy checks a port.
    if (index == kNoId || index >= count || index >= kMaxIndex) return failWithApiError(kApiInvalidPhyId);
    port.clear();
    std::uint8_t statuses[kMaxIndex] = {};
    // Port parameter 3 gives one status byte per port for 128 ports. Only ports with bit 0x80 set
    // are examined.
    if (getParameter(phy, statuses, sizeof statuses, kPortTable, 3, sizeof statuses) != 0) return -1;
    for (int p = 0; p < kMaxIndex; ++p) {
        if (!(statuses[p] & 0x80)) continue;
        const int table = kDriveTableBase + p;
        std::uint8_t target = 0;
        // Parameter 30 of the port's drive table (kDriveTableBase + port) must be kNoId; only then
        // is parameter 31 compared with the phy index.
        if (getBytePolicy(phy, table, 30, target) != 0) return -1;
        if (target != kNoId) continue;
        std::uint8_t direct = 0;
        if (getBytePolicy(phy, table, 31, direct) != 0) return -1;
        // The first port whose parameter 31 equals this phy's index is returned, and later ports
        // are not read.
        if (direct != kNoId && direct < count && direct < kMaxIndex && direct == index)
            return makePortHandle(phy.controller(), static_cast<std::uint8_t>(p), port) == 0 ? 0 : -1;
    }
    // Reached when no flagged port points at this phy.
    return failWithApiError(kApiPortNotConnectedToDriveSlot);
}

// ---- SCSI command to a drive ----

int FamilyHeron::sendDriveScsiCommand(ObjectHandle drive, std::uint8_t, std::uint8_t direction, const std::uint8_t* cdb,
                                      std::int32_t cdbLength, std::uint8_t& status, std::uint8_t* sense,
                                      std::int32_t senseLength, std::uint8_t* data, std::int32_t dataLength,
                                      std::uint32_t timeoutSeconds)
{
    const bool noData = direction == 0x80;
    // Directions 0x80 to 0x83 are accepted, and 0x80 is the one without data; the others need a
    // buffer and a positive length.
    if (!cdb || cdbLength < 1 || cdbLength > 256 || direction < 0x80 || direction > 0x83 ||
        (!noData && (!data || dataLength <= 0)))
        return failWithApiError(kApiInvalidArgument);
    std::uint8_t timeoutCode = 0;
    // The timeout is capped at 150 s and counted in tens. For example, 45 s gives 4, 200 s gives
    // 15, and anything under 10 s gives 0.
    if (timeoutSeconds >= 10) timeoutCode = static_cast<std::uint8_t>(std::min<std::uint32_t>(timeoutSeconds, 150) / 10);

    // The no-data command is built with size 67 as it stands, while the data command passes 67
    // through commandSize.
    HeronCommandPacket packet =
        noData ? makeCommand(kHeronScsiNoData, 67) : makeCommand(kHeronScsiWithData, commandSize(67));
    std::uint8_t* cmd = packet.command();
    cmd[HeronCommandPacket::kRequestId] = 0xFF;
    cmd[HeronCommandPacket::kTarget] = drive.port();
    // The timeout code goes in the high nibble of the flags, so 4 becomes 0x40.
    cmd[HeronCommandPacket::kFlags] = static_cast<std::uint8_t>(timeoutCode << 4);
    cmd[6] = direction;
    cmd[10] = 0x40;
    // The CDB is copied in from byte 12 of the command.
    copyBytes(cmd + 12, cdb, static_cast<std::size_t>(cdbLength));
    const int result = sendRequest(asController(drive), kHeronFirmwareCommand, packet, noData ? nullptr : data,
                                   noData ? 0 : static_cast<std::uint32_t>(dataLength));
    // The status is read back from the packet whatever sendRequest returned.
    status = cmd[HeronCommandPacket::kStatus];
    // A negative or missing sense buffer takes nothing.
    if (status != 0 && sense && senseLength > 0)
        copyBytes(sense, packet.bytes.data(), std::min<std::size_t>(static_cast<std::size_t>(senseLength), kSenseBytes));
    return result;
}
