#pragma once
// The last steps of a create both command sets share, once the controller
// has made the unit, and what deletes such a unit again.
#include <cstdint>

#include "api/os/OsInterface.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/UnitCodes.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/UndoRecord.h"

// A unit this command made and could not delete again is named. A
// single-drive unit of type 12 shows in no listing, so its drive is named.
inline void noteUnitLeft(ObjectHandle unit, std::int32_t type, ObjectHandle drive)
{
    if (type == kTypeDrive) {
        noteFailedUndo(asController(unit), 'p', drive.port(),
                       "is left in a single-drive unit of its own: it could not be made free again");
    } else {
        noteFailedUndo(asController(unit), 'u', unit.unit(), "is left on the controller: it could not be deleted again");
    }
}

// A unit of the given type this command made of drives, the first of them
// drive, is deleted again; when that fails it is named. The reason stays
// the failure's that got here.
template <class Family>
void deleteMadeUnit(Family& family, ObjectHandle unit, std::int32_t type, ObjectHandle drive)
{
    const LastErrorRecord reason = lastErrorRecord();
    if (family.deleteUnit(unit, 0, 128) != 0) noteUnitLeft(unit, type, drive);
    lastErrorRecord() = reason;
}

// The caller's handle names the new unit from here on, so it learns which
// one exists even when a later step fails. Its flags are read, and the
// operating system is told of a unit it should see. When the flags cannot
// be read or the notice fails, the kernel lets go of the devices it did
// add, the unit is deleted again and the caller gets its own handle back,
// with the failing step's error: a create that fails leaves no unit, or
// names the unit it leaves. drive is the first of the unit's drives. 0 or -1.
template <class Family>
int finishCreatedUnit(Family& family, ObjectHandle controller, ObjectHandle made, ObjectHandle& unit,
                      std::int32_t type, std::uint8_t notify, ObjectHandle drive)
{
    const ObjectHandle given = unit;
    unit = made;
    const bool announce = notify && type != kTypeDrive && type != kTypeSpare;
    std::uint8_t flags = 0;
    LunSet added = 0;
    if (family.getUnitFlags(made, flags) == 0 &&
        (!announce || (flags & 0x01) == 0 || OsInterface::notifyUnitChange(controller, made, 1, &added) == 0)) {
        return 0;
    }
    const LastErrorRecord reason = lastErrorRecord();
    // A unit whose devices the kernel keeps stays, so that no device
    // outlives its unit.
    if (OsInterface::changeUnitLuns(controller, made, 0, added) != 0) {
        noteUnitLeft(made, type, drive);
    } else {
        deleteMadeUnit(family, made, type, drive);
    }
    unit = given;
    lastErrorRecord() = reason;
    return -1;
}
