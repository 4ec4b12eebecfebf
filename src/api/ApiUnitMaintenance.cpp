// Unit maintenance operations with steps of their own: the mode a family's
// delete is sent with, the family of a drive list's first entry, the remove
// (export, then free every drive, the unit imported again when a drive
// stays) and the rebuild (one drive at a time, undone on failure).
#include <algorithm>
#include <vector>

#include "api/ApiDispatcher.h"
#include "api/ApiRouting.h"
#include "api/qv_api.h"
#include "base/ApiErrors.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/ExportedUnit.h"
#include "commandsets/ReplacementDrive.h"

namespace {

// The controller of a drive list: its first handle as a controller handle.
ObjectHandle controllerOfList(const HandleList128& drives)
{
    ObjectHandle controller = drives.handles[0];
    controller.setKind(HandleKind::Controller);
    return controller;
}

// Only the older family has these; every other code is refused.
template <class Call>
int classicOnly(ObjectHandle handle, Call call)
{
    if (OsInterface::getControllerFamily(handle) == 3) return call(familyClassic());
    return failWithApiError(kApiFeatureNotSupported);
}

// An export, with the kernel's devices its notice took away.
int exportWithdrawing(ObjectHandle unit, std::uint8_t notify, LunSet& withdrawn)
{
    return routing::route<routing::SwitchBoth>(unit, [&](auto& family) {
        if constexpr (routing::isClassic<decltype(family)>) {
            return family.deleteUnit(unit, notify, 0, &withdrawn);
        } else {
            return family.deleteUnit(unit, notify, 64, &withdrawn);
        }
    });
}

}  // namespace

int ApiDispatcher::deleteUnit(ObjectHandle unit, std::uint8_t notify)
{
    return routing::route<routing::SwitchBoth>(unit, [&](auto& family) { return family.deleteUnit(unit, notify, 128); });
}

int ApiDispatcher::exportUnit(ObjectHandle unit, std::uint8_t notify)
{
    LunSet withdrawn = 0;
    return exportWithdrawing(unit, notify, withdrawn);
}

int ApiDispatcher::removeUnit(ObjectHandle unit, std::uint8_t notify)
{
    const int family = OsInterface::getControllerFamily(unit);
    if (family != 3 && family != 4 && family != 6 && family != 8) return -1;
    HandleList128 drives;
    clearHandleList(drives);
    if (getUnitDriveList(unit, drives) != 0) return -1;
    // Decoded before the export, so that a list it cannot read changes
    // nothing.
    std::vector<ObjectHandle> carriers;
    for (std::uint32_t i = 0; i < usedCount(drives); ++i) {
        std::uint8_t controller = 0;
        std::uint8_t port = 0;
        if (qv_parse_drive_handle(drives.handles[i], controller, port) != 0) return -1;
        if (port != kNoId) carriers.push_back(drives.handles[i]);
    }
    LunSet withdrawn = 0;
    if (exportWithdrawing(unit, notify, withdrawn) != 0) return -1;
    std::vector<ObjectHandle> takenOut;
    for (const ObjectHandle& drive : carriers) {
        if (removeDrive(drive) != 0) {
            routing::route<routing::SwitchBoth>(unit, [&](auto& family) {
                putBackExported(family, unit, carriers, takenOut, drive, withdrawn);
                return 0;
            });
            return -1;
        }
        takenOut.push_back(drive);
    }
    return 0;
}

int ApiDispatcher::importUnit(const HandleList128& drives, std::uint8_t notify, HandleList128& units)
{
    if (static_cast<std::int32_t>(drives.count) <= 0) return failWithApiError(kApiNoDrivesSpecified);
    return routing::route<routing::SwitchBoth>(controllerOfList(drives), [&](auto& family) {
        return family.importUnit(drives, notify, units);
    });
}

int ApiDispatcher::verifyUnit(ObjectHandle unit, std::uint8_t stop)
{
    return routing::route<routing::SwitchBoth>(unit, [&](auto& family) { return family.verifyUnit(unit, stop); });
}

int ApiDispatcher::rebuildUnit(ObjectHandle unit, const HandleList128& drives, std::uint8_t ignoreEcc)
{
    // More drives than a list holds: refused whole, never cut to the first 128.
    if (drives.count > HandleList128::kCapacity) return failWithApiError(kApiInvalidNumberOfDrives);
    if (routing::refuseForeignHandles(unit, drives, kApiInvalidDriveId) != 0) return -1;
    int result = -1;
    HandleList128 used;
    clearHandleList(used);
    // The spare unit each used drive was, or 0xFF.
    std::vector<std::uint8_t> spares;
    for (std::uint32_t i = 0; i < usedCount(drives); ++i) {
        HandleList128 one;
        clearHandleList(one);
        appendHandle(one, drives.handles[i]);
        std::uint8_t spare = kNoId;
        result = routing::route<routing::SwitchBoth>(unit, [&](auto& family) {
            if constexpr (routing::isClassic<decltype(family)>) {
                return family.rebuildUnit(unit, one, ignoreEcc, &spare);
            } else {
                if (family.setIgnoreEccPolicy(unit, ignoreEcc) != 0) return -1;
                return family.rebuildUnit(unit, &one.handles[0], &spare);
            }
        });
        if (result == 0) {
            appendHandle(used, drives.handles[i]);
            spares.push_back(spare);
            continue;
        }
        LastErrorRecord record;
        qv_get_last_error(record);
        if ((record.flags & kErrorPartApi) != 0 && record.apiCode == kApiUnitIsRebuilding && used.count > 0) return 0;
        // Every drive whose rebuild started is taken out again (a spare made
        // a spare again); one that cannot be is named.
        routing::route<routing::SwitchBoth>(unit, [&](auto& family) {
            for (std::uint32_t u = 0; u < used.count && u < spares.size(); ++u) {
                takeBackReplacement(family, unit, used.handles[u], spares[u]);
            }
            return 0;
        });
        return -1;
    }
    return result;
}

int ApiDispatcher::pauseRebuild(ObjectHandle unit)
{
    return classicOnly(unit, [&](FamilyClassic& f) { return f.pauseRebuild(unit); });
}

int ApiDispatcher::resumeRebuild(ObjectHandle unit)
{
    return classicOnly(unit, [&](FamilyClassic& f) { return f.resumeRebuild(unit); });
}

int ApiDispatcher::startMediaScan(ObjectHandle controller)
{
    return classicOnly(controller, [&](FamilyClassic& f) { return f.startMediaScan(controller); });
}

int ApiDispatcher::stopMediaScan(ObjectHandle controller)
{
    return classicOnly(controller, [&](FamilyClassic& f) { return f.stopMediaScan(controller); });
}

// ---- Entry points ----

int qv_delete_unit(ObjectHandle unit, std::uint8_t notify) { return ApiDispatcher::deleteUnit(unit, notify); }
int qv_export_unit(ObjectHandle unit, std::uint8_t notify) { return ApiDispatcher::exportUnit(unit, notify); }
int qv_remove_unit(ObjectHandle unit, std::uint8_t notify) { return ApiDispatcher::removeUnit(unit, notify); }
int qv_import_unit(const HandleList128& drives, std::uint8_t notify, HandleList128& units)
{
    return ApiDispatcher::importUnit(drives, notify, units);
}
int qv_verify_unit(ObjectHandle unit) { return ApiDispatcher::verifyUnit(unit, 0); }
int qv_stop_verify_unit(ObjectHandle unit) { return ApiDispatcher::verifyUnit(unit, 1); }
int qv_rebuild_unit(ObjectHandle unit, const HandleList128& drives, std::uint8_t ignoreEcc)
{
    return ApiDispatcher::rebuildUnit(unit, drives, ignoreEcc);
}
int qv_pause_rebuild(ObjectHandle unit) { return ApiDispatcher::pauseRebuild(unit); }
int qv_resume_rebuild(ObjectHandle unit) { return ApiDispatcher::resumeRebuild(unit); }
int qv_start_media_scan(ObjectHandle controller) { return ApiDispatcher::startMediaScan(controller); }
int qv_stop_media_scan(ObjectHandle controller) { return ApiDispatcher::stopMediaScan(controller); }
