#pragma once
// The steps both command sets share around the replacement drive of a
// rebuild: a free drive made a single-drive unit for it, and what undoes
// that when the rebuild does not start.
#include <cstdint>
#include <string>

#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/CreatedUnit.h"
#include "commandsets/UndoRecord.h"

// A free drive made a single-drive unit of type 12 by the family's create,
// create(drives, unit), without an OS notice; number is the new unit's. A
// create that made the unit and then failed on a later read leaves the
// handle naming it: no listing shows such a unit, yet it would keep the
// drive and its unit number, so it is deleted again.
template <class Family, class Create>
int makeReplacementUnitOf(Family& family, ObjectHandle drive, std::uint8_t& number, Create create)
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
    if (unit.unit() != kNoId) deleteMadeUnit(family, unit, kTypeDrive, drive);
    return -1;
}

// The unit reads the same degraded way with the replacement in it as without
// it, and a drive already in the unit is no valid replacement, so the same
// rebuild could never be asked again: the drive is taken out of the unit
// again (removed, and found again as a free drive); where that fails, the
// drive is named with the commands that do it. No device of the operating
// system changes on the way. The reason stays the failure's that got here.
template <class Family>
void takeBackReplacement(Family& family, ObjectHandle unit, ObjectHandle drive)
{
    const LastErrorRecord reason = lastErrorRecord();
    const ObjectHandle controller = asController(drive);
    const unsigned c = unit.controller();
    const std::string path = objectPath(c, 'u', unit.unit());
    const std::string rescan = controllerPath(c) + " rescan";
    ObjectHandle added;
    if (family.removeDrive(drive) != 0) {
        noteFailedUndo(controller, 'p', drive.port(),
                       "is left in " + path +
                           " with the operating system's devices unchanged: it could not be taken out again",
                       {}, {objectPath(c, 'p', drive.port()) + " remove", rescan});
    } else if (family.addDrive(drive, added) != 0) {
        noteFailedUndo(controller, 'p', drive.port(), "was taken out of " + path + " and could not be found again",
                       {}, {rescan});
    }
    lastErrorRecord() = reason;
}
