// The restricted drive pass-through entries with their allow-lists, the raw
// SCSI entries, the phy-to-port lookup and the limits that fall back to the
// port count before the SAS generation.
#include "api/ApiDispatcher.h"
#include "api/ApiRouting.h"
#include "api/qv_api.h"
#include "base/ApiErrors.h"

namespace {

// Protocol codes sent with each allowed ATA command; the tables below give every allowed command
// or SMART feature one of them.
constexpr std::uint16_t kNoData = 8;
constexpr std::uint16_t kDmaIn = 9;
constexpr std::uint16_t kPioIn = 13;
constexpr std::uint16_t kPioOut = 15;

// One allow-list row: a command or SMART feature byte and the protocol code sent with it.
struct AtaRow {
    std::uint8_t code;
    std::uint16_t protocol;
};

// Commands other than SMART that qv_send_ata_command_ex lets through; any other command byte is
// refused with kApiAtaCommandNotSupported before any family is asked.
constexpr AtaRow kAtaCommands[] = {
    {0x00, kNoData}, {0x20, kPioIn},  {0x24, kPioIn},  {0x25, kDmaIn},  {0x27, kNoData}, {0x2A, kDmaIn},
    {0x2B, kPioIn},  {0x2F, kPioIn},  {0x37, kNoData}, {0x3F, kPioOut}, {0x40, kNoData}, {0x42, kNoData},
    {0x70, kNoData}, {0xC8, kDmaIn},  {0xE1, kNoData}, {0xE3, kNoData}, {0xE4, kPioIn},  {0xE5, kNoData},
    {0xE7, kNoData}, {0xE8, kPioOut}, {0xEA, kNoData}, {0xEC, kPioIn},  {0xF5, kNoData}, {0xF8, kNoData},
};

// For this command byte the low byte of the features register is looked up in kSmartFeatures
// instead: features 0x01D0 looks up 0xD0 and gets kPioIn.
constexpr std::uint8_t kSmart = 0xB0;
constexpr AtaRow kSmartFeatures[] = {
    {0xD0, kPioIn},  {0xD1, kPioIn},  {0xD2, kNoData}, {0xD4, kNoData},
    {0xD5, kPioIn},  {0xD6, kPioOut}, {0xD8, kNoData}, {0xDA, kNoData},
};

// Linear search; the first matching row sets protocol, and on no match protocol is left as it was
// and false is returned.
bool lookUp(const AtaRow* rows, std::size_t n, std::uint8_t code, std::uint16_t& protocol)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (rows[i].code == code) {
            protocol = rows[i].protocol;
            return true;
        }
    }
    return false;
}

// Reads cdb[0] unchecked, so it relies on scsiArgumentsValid having run first. Only the low five
// bits of byte 1 count as the service action, and a one-byte block has action 0, so opcode 0x9E
// with length 1 is refused.
bool scsiAllowed(const std::uint8_t* cdb, std::int32_t length)
{
    const std::uint8_t opcode = cdb[0];
    const std::uint8_t action = length > 1 ? static_cast<std::uint8_t>(cdb[1] & 0x1F) : 0;
    switch (opcode) {
    case 0x00: case 0x08: case 0x12: case 0x1A: case 0x1C: case 0x25: case 0x28: case 0x2F: case 0x37:
    case 0x3C: case 0x4D: case 0x5A: case 0x88: case 0x8F: case 0xA0: case 0xA8: case 0xAF: case 0xB7:
        return true;
    case 0x9E: return action == 0x10;
    case 0xA3: return action == 0x05 || (action >= 0x0A && action <= 0x0F);
    case 0xAB: return action == 0x01;
    default: return false;
    }
}

bool scsiArgumentsValid(std::uint8_t direction, const std::uint8_t* cdb, std::int32_t cdbLength,
                        const std::uint8_t* data, std::int32_t dataLength)
{
    // The command block must be present and 1 to 256 bytes long.
    if (!cdb || cdbLength < 1 || cdbLength > 256) return false;
    if (direction < 0x80 || direction > 0x83) return false;
    // Direction 0x80 may come without data; 0x81 to 0x83 each need a data buffer and a positive
    // length.
    return direction == 0x80 || (data && dataLength > 0);
}

// The limits: the port count before the SAS generation.
template <class Limit>
int limitOrPortCount(ObjectHandle c, std::int32_t& count, Limit limit)
{
    // Families 3, 4 and 6 answer with their port count, and only family 8 calls the given limit;
    // any other code, 7 and 9 included, returns -1 without an API error.
    switch (OsInterface::getControllerFamily(c)) {
    case 3: return familyClassic().getPortCount(c, count);
    case 4:
    case 6: return familyHeron().getPortCount(c, count);
    case 8: return limit(familyHeron());
    default: return -1;
    }
}

}  // namespace

int ApiDispatcher::sendDriveScsiCommand(ObjectHandle drive, std::uint8_t unused, std::uint8_t direction,
                                        const std::uint8_t* cdb, std::int32_t cdbLength, std::uint8_t& status,
                                        std::uint8_t* sense, std::int32_t senseLength, std::uint8_t* data,
                                        std::int32_t dataLength, std::int32_t timeoutSeconds)
{
    // The kind is checked before the arguments, so a non-drive handle gets kApiInvalidDriveId even
    // when its arguments are bad too.
    if (!drive.isKind(HandleKind::DrivePort)) return failWithApiError(kApiInvalidDriveId);
    if (!scsiArgumentsValid(direction, cdb, cdbLength, data, dataLength)) return failWithApiError(kApiInvalidArgument);
    // A zero or negative time-out reaches the family as 0.
    const std::uint32_t timeout = timeoutSeconds > 0 ? static_cast<std::uint32_t>(timeoutSeconds) : 0;
    return routing::route<routing::SwitchOsprey>(drive, [&](auto& family) {
        return family.sendDriveScsiCommand(drive, unused, direction, cdb, cdbLength, status, sense, senseLength, data,
                                           dataLength, timeout);
    });
}

int ApiDispatcher::sendScsiCommand(ObjectHandle target, std::uint8_t* cdb, std::uint8_t* data, std::int32_t length,
                                   std::uint8_t lun)
{
    // A null cdb or negative length is refused; length 0 needs no data buffer, any positive length
    // needs one.
    if (!cdb || length < 0 || (length > 0 && !data)) return failWithApiError(kApiInvalidArgument);
    // The callable takes only FamilyHeron, so every family the Switch468 routing serves must be
    // handed over as that type.
    return routing::route<routing::Switch468>(
        target, [&](FamilyHeron& family) { return family.sendScsiCommand(target, cdb, data, length, lun); });
}

int ApiDispatcher::getPhyPort(ObjectHandle phy, ObjectHandle& port)
{
    // A non-phy handle is refused before the family is looked up.
    if (!phy.isKind(HandleKind::Phy)) return failWithApiError(kApiInvalidPhyId);
    return routing::route<routing::SwitchOsprey>(phy, [&](auto& family) { return family.getPhyPort(phy, port); });
}

int ApiDispatcher::getMaxUnits(ObjectHandle c, std::int32_t& count)
{
    // count is captured by reference, so the family-8 limit and the port-count fallbacks write the
    // same output.
    return limitOrPortCount(c, count, [&](FamilyHeron& f) { return f.getMaxUnits(c, count); });
}

int ApiDispatcher::getMaxActiveUnits(ObjectHandle c, std::int32_t& count)
{
    return limitOrPortCount(c, count, [&](FamilyHeron& f) { return f.getMaxActiveUnits(c, count); });
}

int ApiDispatcher::getMaxDrivesPerUnit(ObjectHandle c, std::int32_t& count)
{
    return limitOrPortCount(c, count, [&](FamilyHeron& f) { return f.getMaxDrivesPerUnit(c, count); });
}

// ---- Entry points ----

int qv_send_ata_command_ex(ObjectHandle drive, std::uint8_t flags, std::uint16_t* features,
                           std::uint16_t* sectorCount, std::uint16_t* lbaLow, std::uint16_t* lbaMid,
                           std::uint16_t* lbaHigh, std::uint8_t* device, std::uint8_t* command, std::uint8_t* data,
                           std::int32_t timeoutSeconds)
{
    // A register without storage could be neither sent nor written back.
    if (!features || !sectorCount || !lbaLow || !lbaMid || !lbaHigh || !device || !command)
        return failWithApiError(kApiInvalidArgument);
    // The protocol sent is taken from the allow-lists, never from the caller.
    std::uint16_t protocol = 0;
    // A SMART command is judged by its feature byte alone; every other command by its own byte.
    if (*command == kSmart) {
        const auto feature = static_cast<std::uint8_t>(*features & 0xFF);
        if (!lookUp(kSmartFeatures, std::size(kSmartFeatures), feature, protocol))
            return failWithApiError(kApiAtaSmartFeatureNotSupported);
    } else if (!lookUp(kAtaCommands, std::size(kAtaCommands), *command, protocol)) {
        return failWithApiError(kApiAtaCommandNotSupported);
    }
    // The registers go by reference, so whatever the dispatcher writes back lands in the caller's
    // storage.
    return ApiDispatcher::sendAtaCommand(drive, flags, protocol, *features, *sectorCount, *lbaLow, *lbaMid, *lbaHigh,
                                         *device, *command, data, timeoutSeconds);
}

int qv_send_ata_command(ObjectHandle drive, std::uint8_t flags, std::uint16_t* features, std::uint16_t* sectorCount,
                        std::uint16_t* lbaLow, std::uint16_t* lbaMid, std::uint16_t* lbaHigh, std::uint8_t* device,
                        std::uint8_t* command, std::uint8_t* data)
{
    // The entry without a time-out passes 0, which sendDriveScsiCommand-style callers treat as no
    // time-out given.
    return qv_send_ata_command_ex(drive, flags, features, sectorCount, lbaLow, lbaMid, lbaHigh, device, command, data,
                                  0);
}

int qv_send_drive_scsi_command(ObjectHandle drive, std::uint8_t unused, std::uint8_t direction,
                               const std::uint8_t* cdb, std::int32_t cdbLength, std::uint8_t& status,
                               std::uint8_t* sense, std::int32_t senseLength, std::uint8_t* data,
                               std::int32_t dataLength, std::int32_t timeoutSeconds)
{
    // Arguments are checked before the allow-list, so a null or empty cdb gets kApiInvalidArgument
    // instead of being read by scsiAllowed.
    if (!scsiArgumentsValid(direction, cdb, cdbLength, data, dataLength)) return failWithApiError(kApiInvalidArgument);
    if (!scsiAllowed(cdb, cdbLength)) return failWithApiError(kApiScsiCommandNotSupported);
    return ApiDispatcher::sendDriveScsiCommand(drive, unused, direction, cdb, cdbLength, status, sense, senseLength,
                                               data, dataLength, timeoutSeconds);
}

int qv_send_drive_scsi_command_raw(ObjectHandle drive, std::uint8_t unused, std::uint8_t direction,
                                   const std::uint8_t* cdb, std::int32_t cdbLength, std::uint8_t& status,
                                   std::uint8_t* sense, std::int32_t senseLength, std::uint8_t* data,
                                   std::int32_t dataLength, std::int32_t timeoutSeconds)
{
    // No allow-list here; sendDriveScsiCommand still checks the handle kind and the arguments.
    return ApiDispatcher::sendDriveScsiCommand(drive, unused, direction, cdb, cdbLength, status, sense, senseLength,
                                               data, dataLength, timeoutSeconds);
}

int qv_send_scsi_command(ObjectHandle target, std::uint8_t* cdb, std::uint8_t* data, std::int32_t length)
{
    // This entry always sends to LUN 0.
    return ApiDispatcher::sendScsiCommand(target, cdb, data, length, 0);
}

int qv_get_drive_link_speeds(ObjectHandle drive, std::uint8_t* speeds)
{
    // speeds needs two bytes: [0] gets the supported speeds, [1] the current speed; only the
    // second read's result is returned.
    if (!speeds) return failWithApiError(kApiInvalidArgument);
    ApiDispatcher::getDriveLinkSpeedSupported(drive, speeds[0]);
    return ApiDispatcher::getDriveLinkSpeed(drive, speeds[1]);
}

int qv_get_phy_port(ObjectHandle phy, ObjectHandle& port) { return ApiDispatcher::getPhyPort(phy, port); }
int qv_get_max_units(ObjectHandle c, std::int32_t& count) { return ApiDispatcher::getMaxUnits(c, count); }
// Another name for qv_get_max_units.
int qv_get_max_unit_count(ObjectHandle c, std::int32_t& count) { return qv_get_max_units(c, count); }
int qv_get_max_active_units(ObjectHandle c, std::int32_t& count) { return ApiDispatcher::getMaxActiveUnits(c, count); }
int qv_get_max_drives_per_unit(ObjectHandle c, std::int32_t& count)
{
    return ApiDispatcher::getMaxDrivesPerUnit(c, count);
}
