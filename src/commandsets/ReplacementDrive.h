#pragma once
// The steps both command sets share around the replacement drive of a
// rebuild: a free drive made a single-drive unit for it, and what undoes
// that when the rebuild does not start; and a drive's own unit made again.
#include <cstdint>
#include <string>
#include <vector>

#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/UnitCodes.h"
#include "base/WayBack.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/CreatedUnit.h"
#include "commandsets/UndoRecord.h"

// A free drive made a single-drive unit of type 12 by the family's create,
// create(drives, unit), without an OS notice; number is the new unit's. A
// create that made the unit and then failed on a later read leaves the
// handle naming it: no listing shows such a unit, yet it would keep the
// drive and its unit number, so it is deleted again. rebuild: the rebuild
// the unit is made for, as typed, for a note of a unit left (noteUnitLeft).
template <class Family, class Create>
int makeReplacementUnitOf(Family& family, ObjectHandle drive, std::uint8_t& number, Create create,
                          const std::string& rebuild = {})
{
    HandleList128 one;
    clearHandleList(one);
    appendHandle(one, drive);
    ObjectHandle unit;
    unit.clear();
    if (create(one, unit) == 0) {
        number = unit.unit();
        return 0;
    }
    if (unit.unit() != kNoId) deleteMadeUnit(family, unit, kTypeDrive, drive, rebuild);
    return -1;
}

// A drive whose unit of its own (a spare, type 13, or a single-drive unit of
// type 12) a step gave up before it failed is made that unit again, so that
// the failed command changes nothing; what cannot be made again, or comes
// back under another number, is named with the command that makes it. A
// type-12 unit shows in no listing: its number is no one's to see. The
// last error stays the failure's that got here.
template <class Family>
void remakeOwnUnit(Family& family, std::uint8_t number, std::int32_t type, ObjectHandle drive)
{
    const LastErrorRecord reason = lastErrorRecord();
    const ObjectHandle controller = asController(drive);
    const unsigned c = controller.controller();
    const std::string port = objectPath(c, 'p', drive.port());
    ObjectHandle made;
    made.clear();
    if ((type == kTypeDrive || type == kTypeSpare) && family.createDriveUnit(drive, type, made) == 0) {
        if (type == kTypeSpare && made.unit() != number) {
            noteFailedUndo(controller, 'u', number,
                           "(spare) was deleted and made again as " + objectPath(c, 'u', made.unit()) +
                               ": it could not get its number back");
        }
        lastErrorRecord() = reason;
        return;
    }
    // A create that failed after the controller made the unit keeps it
    // when it cannot delete it again, and says so: only a drive seen free
    // is named here, with the way back.
    ObjectHandle owner = blankHandle(HandleKind::Unit, kNoId);
    const bool unread = family.getDriveUnit(drive, owner) != 0;
    if (type != kTypeSpare) {
        if (unread || owner.unit() == kNoId) {
            noteFailedUndo(controller, 'p', drive.port(),
                           "is a free drive: its single-drive unit was deleted and could not be made again");
        }
    } else if (unread) {
        noteFailedUndo(controller, 'u', number,
                       "(spare) was deleted, and whether it could be made again on " + port + " could not be read",
                       {}, {wayBack::addSpare(c, drive.port())});
    } else if (owner.unit() == kNoId) {
        noteFailedUndo(controller, 'u', number,
                       "(spare) was deleted and could not be made again: " + port + " is a free drive", {},
                       {wayBack::addSpare(c, drive.port())});
    }
    lastErrorRecord() = reason;
}

// The unit reads the same degraded way with the replacement in it as without
// it, and a drive already in the unit is no valid replacement, so the same
// rebuild could never be asked again: the drive is taken out of the unit
// again (removed, and found again as a free drive) and, when it was the spare
// of number spare, made that spare again; where that fails, the drive is
// named with the commands that do it. No device of the operating system
// changes on the way. The reason stays the failure's that got here.
template <class Family>
void takeBackReplacement(Family& family, ObjectHandle unit, ObjectHandle drive, std::uint8_t spare = kNoId)
{
    const LastErrorRecord reason = lastErrorRecord();
    const ObjectHandle controller = asController(drive);
    const unsigned c = unit.controller();
    const std::string path = objectPath(c, 'u', unit.unit());
    const std::string was = spare == kNoId ? "" : "; it was the spare " + objectPath(c, 'u', spare);
    std::vector<std::string> wayBack = {wayBack::rescan(c)};
    if (spare != kNoId) wayBack.push_back(wayBack::addSpare(c, drive.port()));
    ObjectHandle added;
    if (family.removeDrive(drive) != 0) {
        wayBack.insert(wayBack.begin(), wayBack::removeDrive(c, drive.port()));
        noteFailedUndo(controller, 'p', drive.port(),
                       "is left in " + path +
                           " with the operating system's devices unchanged: it could not be taken out again" + was,
                       {}, wayBack);
    } else if (family.addDrive(drive, added) != 0) {
        noteFailedUndo(controller, 'p', drive.port(),
                       "was taken out of " + path + " and could not be found again" + was, {}, wayBack);
    } else if (spare != kNoId) {
        remakeOwnUnit(family, spare, kTypeSpare, drive);
    }
    lastErrorRecord() = reason;
}
