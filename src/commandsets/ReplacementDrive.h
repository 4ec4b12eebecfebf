#pragma once
// The steps both command sets share around the replacement drive of a
// rebuild: a free drive made a single-drive unit for it, and what undoes
// that when the rebuild does not start.
#include <cstdint>

#include "base/LastError.h"
#include "base/ObjectHandle.h"

// The unit made of a free drive for this rebuild is deleted again, so that
// the drive is free as before. The reason stays the failure's that got here.
template <class Family>
void deleteReplacementUnit(Family& family, ObjectHandle unit)
{
    const LastErrorRecord reason = lastErrorRecord();
    family.deleteUnit(unit, 0, 128);
    lastErrorRecord() = reason;
}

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
    if (unit.unit() != kNoId) deleteReplacementUnit(family, unit);
    return -1;
}

// The unit reads the same degraded way with the replacement in it as without
// it, and a drive already in the unit is no valid replacement, so the same
// rebuild could never be asked again: the drive is taken out of the unit
// again (removed, and found again as a free drive). The reason stays the
// failure's that got here.
template <class Family>
void takeBackReplacement(Family& family, ObjectHandle drive)
{
    const LastErrorRecord reason = lastErrorRecord();
    ObjectHandle added;
    if (family.removeDrive(drive) == 0) family.addDrive(drive, added);
    lastErrorRecord() = reason;
}
