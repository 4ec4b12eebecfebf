// Dispatcher operations with steps of their own: AV mode, the drive status
// list and the ATA pass-through.
#include "api/ApiDispatcher.h"
#include "api/ApiRouting.h"
#include "api/qv_api.h"
#include "base/WayBack.h"
#include "commandsets/UndoRecord.h"

namespace {
// The controller code that enableAvMode accepts as a missing LBA-reordering parameter, when it
// comes in a controller-part error.
constexpr std::uint32_t kParameterMissing = 0x10C;
}  // namespace

// The mode is passed by address to the command set; Switch468 routing serves families 4, 6 and 8.
int ApiDispatcher::setAvMode(ObjectHandle controller, std::uint8_t mode)
{
    return routing::route<routing::Switch468>(controller, [&](auto& family) { return family.setAvMode(controller, &mode); });
}

int ApiDispatcher::enableAvMode(ObjectHandle controller)
{
    // The steps go in order: read the old mode, set AV mode on, then switch LBA reordering off.
    // The old mode is read first so it can be restored if reordering cannot be switched off.
    return routing::route<routing::Switch468>(controller, [&](auto& family) {
        const std::uint8_t on = 1;
        std::uint8_t old = 0;
        if (family.getAvMode(controller, old) != 0) return -1;
        if (family.setAvMode(controller, &on) != 0) return -1;
        if (family.setLbaReordering(controller, 0) == 0) return 0;
        // Without the reordering parameter there is nothing to switch off.
        LastErrorRecord record;
        // The error from the reordering call is copied here, before the rollback's setAvMode can
        // write its own. It is put back just before -1 is returned, so the caller sees why
        // reordering failed.
        qv_get_last_error(record);
        if ((record.flags & kErrorPartController) != 0 && record.controllerCode == kParameterMissing) {
            clearLastError();
            return 0;
        }
        // AV mode is the pair: when reordering stays on, the mode goes back.
        if (family.setAvMode(controller, &old) != 0) {
            // When the rollback fails too, noteFailedUndo records the controller as left in AV
            // mode. Its way back sets avmode to the old value: off when old was 0, else on.
            noteFailedUndo(controller, 'c', 0, "is left in AV mode with LBA reordering on: it could not be set back",
                           {}, {wayBack::setController(controller.controller(), old == 0 ? "avmode=off" : "avmode=on")});
        }
        lastErrorRecord() = record;
        return -1;
    });
}

int ApiDispatcher::getDriveStatusList(std::uint8_t* statuses, const HandleList128& drives)
{
    // The controller is taken from the first drive in the list, as in unit creation; the whole
    // list goes to that controller's command set.
    ObjectHandle controller = drives.handles[0];
    controller.setKind(HandleKind::Controller);
    return routing::route<routing::Switch468>(
        controller, [&](auto& family) { return family.getDriveStatusList(controller, statuses, drives); });
}

int ApiDispatcher::sendAtaCommand(ObjectHandle drive, std::uint8_t flags, std::uint16_t protocol,
                                  std::uint16_t& features, std::uint16_t& sectorCount, std::uint16_t& lbaLow,
                                  std::uint16_t& lbaMid, std::uint16_t& lbaHigh, std::uint8_t& device,
                                  std::uint8_t& command, std::uint8_t* data, std::int32_t timeoutSeconds)
{
    // SwitchBoth sends family 3 to the older command set, which takes no time-out, and 4, 6 and 8
    // to the newer one. Family 9 returns -1.
    return routing::route<routing::SwitchBoth>(drive, [&](auto& family) -> int {
        if constexpr (routing::isClassic<decltype(family)>) {
            return family.sendAtaCommand(drive, flags, protocol, features, sectorCount, lbaLow, lbaMid, lbaHigh,
                                         device, command, data);
        } else {
            // A negative time-out counts as none.
            const std::uint32_t timeout = timeoutSeconds > 0 ? static_cast<std::uint32_t>(timeoutSeconds) : 0;
            return family.sendAtaCommand(drive, flags, protocol, features, sectorCount, lbaLow, lbaMid, lbaHigh,
                                         device, command, data, timeout);
        }
    });
}

// ---- Entry points ----

int qv_enable_av_mode(ObjectHandle c) { return ApiDispatcher::enableAvMode(c); }
// Unlike qv_enable_av_mode, this only sets the mode and leaves LBA reordering as it is.
int qv_enable_av_mode_only(ObjectHandle c) { return ApiDispatcher::setAvMode(c, 1); }
int qv_disable_av_mode(ObjectHandle c) { return ApiDispatcher::setAvMode(c, 0); }

int qv_get_drive_status_list(std::uint8_t* statuses, std::uint32_t length, HandleList128 drives)
{
    // The status buffer must hold one byte per listed drive. For example, length 3 with a count of
    // 4 fails with invalid-argument before routing.
    if (!statuses || length < drives.count) return failWithApiError(kApiInvalidArgument);
    return ApiDispatcher::getDriveStatusList(statuses, drives);
}

int qv_get_max_drive_count(ObjectHandle controller, std::int32_t& count)
{
    // The maximum drive count is answered with the controller's port count.
    return qv_get_port_count(controller, count);
}

int qv_send_ata_command_raw(ObjectHandle drive, std::uint8_t flags, std::uint16_t protocol, std::uint16_t& features,
                            std::uint16_t& sectorCount, std::uint16_t& lbaLow, std::uint16_t& lbaMid,
                            std::uint16_t& lbaHigh, std::uint8_t& device, std::uint8_t& command, std::uint8_t* data)
{
    // The raw form passes a time-out of 0, which the newer command set receives as none.
    return ApiDispatcher::sendAtaCommand(drive, flags, protocol, features, sectorCount, lbaLow, lbaMid, lbaHigh,
                                         device, command, data, 0);
}

int qv_send_ata_command_raw_ex(ObjectHandle drive, std::uint8_t flags, std::uint16_t protocol,
                               std::uint16_t& features, std::uint16_t& sectorCount, std::uint16_t& lbaLow,
                               std::uint16_t& lbaMid, std::uint16_t& lbaHigh, std::uint8_t& device,
                               std::uint8_t& command, std::uint8_t* data, std::int32_t timeoutSeconds)
{
    return ApiDispatcher::sendAtaCommand(drive, flags, protocol, features, sectorCount, lbaLow, lbaMid, lbaHigh,
                                         device, command, data, timeoutSeconds);
}
