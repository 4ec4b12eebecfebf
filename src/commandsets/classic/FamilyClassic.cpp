/*
 * Builds the older command set's command packets and sends them to a controller. makeCommand fills
 * only the opcode and size bytes. Each send method puts its operands at fixed byte offsets and
 * passes the packet to sendCommand, which opens the controller, sends once and closes it, so no
 * descriptor is kept between calls. Parameter reads and writes wrap a single table-and-parameter
 * record in the data buffer. Every method returns 0 or -1.
 */
#include "commandsets/classic/FamilyClassic.h"

#include <new>
#include <vector>

#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/ClassicPackets.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "commandsets/CommandSetSupport.h"

namespace {

// The error log's read buffer size. All of it is copied out, so the caller's log buffer must hold
// this many bytes.
constexpr std::uint32_t kErrorLogSize = 32768;

}  // namespace

FamilyClassic& familyClassic()
{
    // Holds no data, so the one shared instance keeps no state between commands.
    static FamilyClassic instance;  // no data
    return instance;
}

ClassicCommandPacket FamilyClassic::makeCommand(std::uint8_t firstByte, std::uint8_t size)
{
    ClassicCommandPacket packet;
    packet.bytes[ClassicCommandPacket::kOpcode] = firstByte;
    packet.bytes[ClassicCommandPacket::kCommandSize] = size;
    return packet;
}

int FamilyClassic::sendCommand(ObjectHandle controller, ClassicCommandPacket& packet, std::uint8_t* data,
                               std::uint32_t dataLength, std::uint8_t request)
{
    // Each call opens the controller and always closes it again, even when the send fails. Any
    // non-zero send result becomes -1.
    int fd = -1;
    if (OsInterface::openController(controller, fd) != 0) return -1;
    const int result = OsInterface::sendClassicCommand(fd, packet, data, dataLength, request);
    OsInterface::closeController(fd);
    return result == 0 ? 0 : -1;
}

int FamilyClassic::getParameter(ObjectHandle controller, std::uint16_t table, std::uint8_t parameter, int size,
                                void* out, std::uint8_t unit)
{
    std::vector<std::uint8_t> record;
    // The record holds the head followed by size value bytes; the copy below reads size bytes
    // after the head.
    if (!allocateRecord(record, size, ClassicParameterRecord::kHeadSize)) return -1;
    ClassicParameterRecord::writeHead(record.data(), table, parameter, size);
    ClassicCommandPacket packet = makeCommand(kClassicGetParameter, 4);
    packet.bytes[ClassicCommandPacket::kUnit] = unit;
    // A count of 1 means one parameter record in the buffer.
    putU16(&packet.bytes[ClassicCommandPacket::kCount], 1);
    if (sendCommand(controller, packet, record.data(), static_cast<std::uint32_t>(record.size())) != 0) return -1;
    // A null out still sends the read; the value is then dropped.
    if (out) copyBytes(out, record.data() + ClassicParameterRecord::kHeadSize, static_cast<std::size_t>(size));
    return 0;
}

int FamilyClassic::setParameter(ObjectHandle controller, std::uint16_t table, std::uint8_t parameter, int size,
                                const void* in, std::uint8_t unit)
{
    std::vector<std::uint8_t> record;
    if (!allocateRecord(record, size, ClassicParameterRecord::kHeadSize)) return -1;
    // The value goes in after the head area, so writing the head next does not overwrite it.
    if (in) copyBytes(record.data() + ClassicParameterRecord::kHeadSize, in, static_cast<std::size_t>(size));
    ClassicParameterRecord::writeHead(record.data(), table, parameter, size);
    ClassicCommandPacket packet = makeCommand(kClassicSetParameter, 4);
    packet.bytes[ClassicCommandPacket::kUnit] = unit;
    putU16(&packet.bytes[ClassicCommandPacket::kCount], 1);
    return sendCommand(controller, packet, record.data(), static_cast<std::uint32_t>(record.size()));
}

int FamilyClassic::sendScanPortCommand(ObjectHandle drive)
{
    const std::uint8_t port = drive.port();
    std::int32_t ports = 0;
    if (getPortCount(asController(drive), ports) != 0) return -1;
    // The mask is one 32-bit word, so the port must be below 32 as well as below the controller's
    // port count. For example, port 5 gives the mask 0x20.
    if (port >= ports || port >= 32) return failWithApiError(kApiScanInvalidPort);
    ClassicCommandPacket packet = makeCommand(kClassicScanPort, 3);
    putU32(&packet.bytes[8], 1u << port);
    return sendCommand(asController(drive), packet);
}

int FamilyClassic::sendImportDrivesCommand(ObjectHandle controller, std::uint32_t portMask)
{
    ClassicCommandPacket packet = makeCommand(kClassicImportDrives, 3);
    // Bit n stands for port n, so one command can name several ports.
    putU32(&packet.bytes[8], portMask);
    return sendCommand(controller, packet);
}

int FamilyClassic::sendReplaceDriveCommand(ObjectHandle controller, std::uint8_t unit, std::uint8_t failedMember,
                                           std::uint8_t replacementUnit)
{
    ClassicCommandPacket packet = makeCommand(kClassicReplaceDrive, 2);
    packet.bytes[3] = unit;
    packet.bytes[6] = replacementUnit;
    packet.bytes[7] = failedMember;
    return sendCommand(controller, packet);
}

int FamilyClassic::sendRemoveDriveCommand(ObjectHandle controller, std::uint8_t byte6, std::uint8_t byte7,
                                          std::uint8_t byte3)
{
    ClassicCommandPacket packet = makeCommand(kClassicRemoveDrive, 2);
    packet.bytes[3] = byte3;
    packet.bytes[6] = byte6;
    packet.bytes[7] = byte7;
    return sendCommand(controller, packet);
}

int FamilyClassic::sendDeleteUnitCommand(ObjectHandle unit, std::uint8_t mode)
{
    ClassicCommandPacket packet = makeCommand(kClassicDeleteUnit, 2);
    packet.bytes[3] = unit.unit();
    packet.bytes[7] = mode;
    return sendCommand(asController(unit), packet);
}

int FamilyClassic::sendBackgroundTaskCommand(ObjectHandle controller, std::uint8_t unit, std::uint8_t action,
                                             std::uint8_t task, std::uint8_t subunit)
{
    ClassicCommandPacket packet = makeCommand(kClassicBackgroundTask, 2);
    packet.bytes[3] = unit;
    // The action keeps its low 6 bits and the task takes the top 2. For example, action 3 with
    // task 2 gives 0x83; a task above 3 loses its upper bits in the cast.
    packet.bytes[6] = static_cast<std::uint8_t>((action & 0x3F) | (task << 6));
    packet.bytes[7] = subunit;
    return sendCommand(controller, packet);
}

int FamilyClassic::sendCreateUnitCommand(ObjectHandle controller, int dataLength, std::uint8_t* descriptor,
                                         std::uint16_t usedLength, ObjectHandle& unit)
{
    // Refused before sending, since a negative length would turn into a huge unsigned length.
    if (dataLength < 0) return failWithApiError(kApiInvalidArgument);
    ClassicCommandPacket packet = makeCommand(kClassicCreateUnit, 4);
    putU16(&packet.bytes[ClassicCommandPacket::kCount], usedLength);
    if (sendCommand(controller, packet, descriptor, static_cast<std::uint32_t>(dataLength)) != 0) return -1;
    // The new unit's number is read back from the packet's unit byte after the send.
    return makeUnitHandle(controller.controller(), kNoId, packet.bytes[ClassicCommandPacket::kUnit], kNoId,
                          kNoId, unit);
}

int FamilyClassic::sendReadErrorLogCommand(ObjectHandle controller, char* log)
{
    ClassicCommandPacket packet = makeCommand(kClassicReadErrorLog, 4);
    putU16(&packet.bytes[ClassicCommandPacket::kCount], 2);
    // The buffer is zero-filled, so bytes the controller does not write reach log as zeros.
    std::vector<std::uint8_t> data(kErrorLogSize, 0);
    if (sendCommand(controller, packet, data.data(), kErrorLogSize) != 0) return -1;
    copyBytes(log, data.data(), kErrorLogSize);
    return 0;
}
