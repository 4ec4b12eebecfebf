#pragma once
// A unit exported by a step that then could not take its drives out: the
// unit is imported again, so that no drive looks free while it carries the
// unit, and what cannot be put back is named. Both command sets share it:
// the remove of a unit, and the older family's removal of a drive that is a
// unit of its own.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/WayBack.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/UndoRecord.h"

// The number of the unit an exported unit's drives are back in: the drives
// taken out come back first, then each drive still free is imported on its
// own (the first import takes every drive of the configuration that is
// there, so a later one has nothing left). Never an import while a drive of
// it stays out: that would bring the unit back without it, and the drive
// later as a second unit of the same configuration. The drive whose removal
// failed may have gone all the same: it is added again too, and a drive
// still in its port refuses that. attempted tells whether an import was
// sent: one that failed may have gone through before a read after it failed.
template <class Family>
int importExportedAgain(Family& family, const std::vector<ObjectHandle>& drives,
                        const std::vector<ObjectHandle>& takenOut, const ObjectHandle& failed, std::uint8_t& number,
                        bool& attempted)
{
    attempted = false;
    for (const ObjectHandle& drive : takenOut) {
        ObjectHandle added = drive;
        if (family.addDrive(drive, added) != 0) return -1;
    }
    ObjectHandle added = failed;
    family.addDrive(failed, added);
    number = kNoId;
    for (const ObjectHandle& drive : drives) {
        ObjectHandle owner = blankHandle(HandleKind::Unit, kNoId);
        if (family.getDriveUnit(drive, owner) != 0) return -1;
        if (owner.unit() == kNoId) {
            HandleList128 one;
            HandleList128 made;
            clearHandleList(one);
            clearHandleList(made);
            appendHandle(one, drive);
            attempted = true;
            if (family.importUnit(one, 0, made) != 0 || family.getDriveUnit(drive, owner) != 0) return -1;
            if (owner.unit() == kNoId) return failWithApiError(kApiUnitNotFound);
        }
        if (number == kNoId) number = owner.unit();
    }
    return number == kNoId ? failWithApiError(kApiUnitNotFound) : 0;
}

// The drives of an exported unit that could not come back go out of their
// ports, so that a rescan scans them in and imports the unit whole. The
// ports of those still in them, in no unit, are returned; one whose place
// cannot be read is taken to be where the removal left it.
template <class Family>
std::vector<std::uint8_t> takeOutCarriers(Family& family, ObjectHandle controller,
                                          const std::vector<ObjectHandle>& drives,
                                          const std::vector<ObjectHandle>& takenOut)
{
    std::vector<std::uint8_t> left;
    for (const ObjectHandle& drive : drives) {
        bool present = false;
        if (family.readDrivePresent(controller, drive.port(), present) != 0) {
            const bool out = std::any_of(takenOut.begin(), takenOut.end(),
                                         [&drive](const ObjectHandle& d) { return d.port() == drive.port(); });
            if (!out) left.push_back(drive.port());
            continue;
        }
        ObjectHandle owner = blankHandle(HandleKind::Unit, kNoId);
        if (!present) continue;
        if (family.getDriveUnit(drive, owner) == 0 && owner.unit() == kNoId && family.removeDrive(drive) == 0) continue;
        left.push_back(drive.port());
    }
    return left;
}

// Puts the exported unit back as it was: imported again, and the kernel
// given back the devices its export withdrew. When it cannot come back,
// its drives go out of their ports for a rescan to bring it back. What
// cannot be put back is named as a failed undo, with what it leaves and
// the commands that put it right. The last error stays the failed
// removal's.
template <class Family>
void putBackExported(Family& family, ObjectHandle unit, const std::vector<ObjectHandle>& drives,
                     const std::vector<ObjectHandle>& takenOut, const ObjectHandle& failed, LunSet withdrawn)
{
    const LastErrorRecord reason = lastErrorRecord();
    const ObjectHandle controller = asController(unit);
    const unsigned c = controller.controller();
    const std::string noDevice = withdrawn != 0 ? ", and it has no device in the operating system" : "";
    std::uint8_t number = kNoId;
    bool attempted = false;
    if (importExportedAgain(family, drives, takenOut, failed, number, attempted) != 0) {
        // An import that failed may have brought the unit back all the same:
        // where its drives are now tells.
        ObjectHandle owner = blankHandle(HandleKind::Unit, kNoId);
        const bool unknown = attempted && (drives.empty() || family.getDriveUnit(drives.front(), owner) != 0);
        if (unknown) {
            std::string ports;
            for (const ObjectHandle& drive : drives) ports += (ports.empty() ? "" : ", ") + objectPath(c, 'p', drive.port());
            noteFailedUndo(controller, 'u', unit.unit(),
                           "was exported, and whether the import that failed brought it back could not be read: it is "
                           "either back on the controller or exported on " + ports + noDevice);
            lastErrorRecord() = reason;
            return;
        }
        if (owner.unit() == kNoId) {
            // The note carries the import's error, not the take-out's.
            const LastErrorRecord importError = lastErrorRecord();
            const std::vector<std::uint8_t> left = takeOutCarriers(family, controller, drives, takenOut);
            std::vector<std::string> wayBack;
            for (const std::uint8_t port : left) wayBack.push_back(wayBack::removeDrive(c, port));
            wayBack.push_back(wayBack::rescan(c));
            lastErrorRecord() = importError;
            if (left.empty()) {
                std::string ports;
                for (const ObjectHandle& drive : drives) {
                    ports += (ports.empty() ? "" : ", ") + objectPath(c, 'p', drive.port());
                }
                noteFailedUndo(controller, 'u', unit.unit(),
                               "was exported and could not be imported again: " +
                                   (drives.size() == 1 ? "its drive " + ports + " is out of its port"
                                                       : "its drives " + ports + " are out of their ports") +
                                   noDevice,
                               {}, wayBack);
            } else {
                noteFailedUndo(controller, 'u', unit.unit(),
                               "was exported and could not be imported again" + noDevice, left, wayBack);
            }
            lastErrorRecord() = reason;
            return;
        }
        number = owner.unit();
    }
    if (withdrawn != 0) {
        ObjectHandle back = unit;
        back.setUnit(number);
        if (OsInterface::changeUnitLuns(controller, back, 1, withdrawn) != 0) {
            noteFailedUndo(controller, 'u', number,
                           "is back on the controller without a device in the operating system: it could not be told "
                           "of it again",
                           {}, wayBack::unitOutThenRescan(c, number));
        }
    }
    lastErrorRecord() = reason;
}
