#pragma once
// The step both command sets share when a rebuild does not start after the
// controller took the replacement drive into the unit.
#include "base/LastError.h"
#include "base/ObjectHandle.h"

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
