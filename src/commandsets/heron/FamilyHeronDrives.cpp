// What the newer controllers know of single drives, and the ATA and raw
// firmware command pass-through.
#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "commandsets/AtaPassThrough.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/ParameterTables.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/HeronTables.h"

namespace {

// Answers per-drive queries on the newer controllers and passes ATA and raw firmware commands to
// the controller. Numeric values go through getDriveNumber or getCount, using the table driveTable
// picks for the drive. Text values are read from descriptors tied to the drive's port. Drive
// status comes from a 128-byte per-port array read as one parameter. sendAtaCommand packs the
// caller's registers into a command packet and writes the registers found there afterwards back
// into the same references.
constexpr std::size_t kDriveStatusPorts = 128;

}  // namespace

int FamilyHeron::getDriveNumber(ObjectHandle drive, int parameter, int size, std::uint32_t& value)
{
    // size is the parameter's byte count. For example, capacity reads 4 bytes of parameter 2 and
    // flags read 1 byte of parameter 12.
    return getNumber(drive, driveTable(drive), parameter, size, value);
}

int FamilyHeron::getDriveCapacity(ObjectHandle d, std::uint64_t& capacity)
{
    std::uint32_t v = 0;
    if (getDriveNumber(d, 2, 4, v) != 0) return -1;
    // Only 32 bits are read, so the capacity never exceeds 2^32 - 1.
    capacity = v;
    return 0;
}

int FamilyHeron::getDriveModel(ObjectHandle d, char* model)
{
    return getText(d, onPort(kDriveModelInfo, d.port()), model);
}
int FamilyHeron::getDriveSerialNumber(ObjectHandle d, char* serial)
{
    return getText(d, onPort(kDriveSerialNumberInfo, d.port()), serial);
}
int FamilyHeron::getDriveFirmwareVersion(ObjectHandle d, char* v)
{
    return getText(d, onPort(kDriveFirmwareVersionInfo, d.port()), v);
}

int FamilyHeron::getDriveFlags(ObjectHandle d, std::uint8_t& flags)
{
    std::uint32_t v = 0;
    if (getDriveNumber(d, 12, 1, v) != 0) return -1;
    flags = static_cast<std::uint8_t>(v);
    return 0;
}

int FamilyHeron::getDriveInterfaceType(ObjectHandle d, std::uint8_t& type)
{
    std::uint32_t v = 0;
    if (getDriveNumber(d, 24, 1, v) != 0) return -1;
    type = static_cast<std::uint8_t>(v);
    return 0;
}

int FamilyHeron::getDriveReallocatedSectors(ObjectHandle d, std::int32_t& n)
{
    return getCount(d, driveTable(d), 19, 2, n);
}
int FamilyHeron::getDrivePowerOnHours(ObjectHandle d, std::int32_t& n)
{
    return getCount(d, driveTable(d), 20, 2, n);
}
int FamilyHeron::getDriveTemperature(ObjectHandle d, std::int32_t& t)
{
    std::uint32_t v = 0;
    if (getDriveNumber(d, 22, 2, v) != 0) return -1;
    // The two bytes are taken as a signed value, so 0xFFFB gives -5.
    t = static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    return 0;
}
int FamilyHeron::getDrivePortCount(ObjectHandle d, std::int32_t& n)
{
    return getCount(d, driveTable(d), 25, 1, n);
}
int FamilyHeron::getDriveConnectionCount(ObjectHandle d, std::int32_t& n)
{
    return getCount(d, driveTable(d), 26, 1, n);
}
int FamilyHeron::getDriveParam30(ObjectHandle d, std::int32_t& n)
{
    return getCount(d, driveTable(d), 30, 1, n);
}
int FamilyHeron::getDriveParam31(ObjectHandle d, std::int32_t& n)
{
    return getCount(d, driveTable(d), 31, 1, n);
}
int FamilyHeron::getDriveSpindleSpeed(ObjectHandle d, std::int32_t& n)
{
    return getCount(d, driveTable(d), 33, 2, n);
}

int FamilyHeron::getPhyDeviceType(ObjectHandle phy, std::uint8_t& type)
{
    std::uint8_t v = 0;
    if (getParameter(phy, &v, 1, phyTable(phy), 5, 1) != 0) return -1;
    type = v;
    return 0;
}

int FamilyHeron::getDriveStatus(ObjectHandle drive, std::uint8_t& status)
{
    const std::uint8_t port = drive.port();
    // A handle with no port gets status 0 without any read.
    if (port == kNoId) {
        status = 0;
        return 0;
    }
    std::uint8_t statuses[kDriveStatusPorts] = {};
    // Parameter 3 of the port table holds one status byte per port, 128 in all.
    if (getParameter(drive, statuses, sizeof statuses, kPortTable, 3, sizeof statuses) != 0) return -1;
    // Ports past the array have no status byte.
    status = port < kDriveStatusPorts ? statuses[port] : 0;
    return 0;
}

int FamilyHeron::getDriveStatusList(ObjectHandle c, std::uint8_t* out, const HandleList128& drives)
{
    std::uint8_t statuses[kDriveStatusPorts] = {};
    if (getParameter(c, statuses, sizeof statuses, kPortTable, 3, sizeof statuses) != 0) return -1;
    // The array is read once for all listed drives; out needs room for one byte per listed handle,
    // at most 128.
    for (std::uint32_t i = 0; i < drives.count && i < HandleList128::kCapacity; ++i) {
        const std::uint8_t port = drives.handles[i].port();
        out[i] = port < kDriveStatusPorts ? statuses[port] : 0;
    }
    return 0;
}

int FamilyHeron::sendAtaCommand(ObjectHandle drive, std::uint8_t flags, std::uint16_t protocol,
                                std::uint16_t& features, std::uint16_t& sectorCount, std::uint16_t& lbaLow,
                                std::uint16_t& lbaMid, std::uint16_t& lbaHigh, std::uint8_t& device,
                                std::uint8_t& command, std::uint8_t* data, std::uint32_t timeoutSeconds)
{
    AtaRegisters registers{features, sectorCount, lbaLow, lbaMid, lbaHigh, device, command};
    std::uint8_t timeoutCode = 0;
    // Timeouts of 9 s or less send code 0; longer ones are capped at 150 s and divided by ten. So
    // 45 s gives 4 and 200 s gives 15, which fits the upper four bits of the flags byte.
    if (timeoutSeconds > 9) timeoutCode = static_cast<std::uint8_t>((timeoutSeconds > 150 ? 150 : timeoutSeconds) / 10);
    // The data and no-data forms differ in opcode and in size: commandSize(5) for a transfer, a
    // plain 5 otherwise.
    HeronCommandPacket packet = data ? makeCommand(kAtaWithData, commandSize(5)) : makeCommand(kAtaNoData, 5);
    std::uint8_t* cmd = packet.command();
    cmd[HeronCommandPacket::kRequestId] = 0xFF;
    cmd[HeronCommandPacket::kTarget] = drive.port();
    // Only the two low bits of flags are kept, below the timeout code.
    cmd[HeronCommandPacket::kFlags] = static_cast<std::uint8_t>((flags & 3) | (timeoutCode << 4));
    registers.pack(cmd, protocol, data != nullptr);
    const int result = sendRequest(asController(drive), kHeronFirmwareCommand, packet, data,
                                   data ? registers.transferLength() : 0);
    // The registers are unpacked whether or not the request failed, so the caller's references
    // always hold what the packet carries afterwards.
    registers.unpack(cmd);
    return result;
}

int FamilyHeron::getDriveSmartData(ObjectHandle drive, std::uint8_t* data)
{
    return readAtaPage(*this, drive, kSmartReadData, data, std::uint32_t{0});
}

int FamilyHeron::getDriveIdentifyData(ObjectHandle drive, std::uint8_t* data)
{
    return readAtaPage(*this, drive, kIdentifyDevice, data, std::uint32_t{0});
}

int FamilyHeron::sendFirmwareCommand(ObjectHandle c, std::uint8_t, HeronCommandPacket& packet, std::uint8_t* data,
                                     std::uint32_t length)
{
    // The second argument is ignored; the request always goes to the handle's controller.
    return sendRequest(asController(c), kHeronFirmwareCommand, packet, data, length);
}
