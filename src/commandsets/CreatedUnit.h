#pragma once
// The last steps of a create both command sets share, once the controller
// has made the unit.
#include <cstdint>

#include "api/os/OsInterface.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/UnitCodes.h"

// The caller's handle names the new unit from here on, so it learns which
// one exists even when a later step fails. Its flags are read, and the
// operating system is told of a unit it should see. When the flags cannot
// be read or the notice fails, the kernel lets go of the devices it did
// add, the unit is deleted again and the caller gets its own handle back,
// with the failing step's error: a create that fails leaves no unit. 0 or -1.
template <class Family>
int finishCreatedUnit(Family& family, ObjectHandle controller, ObjectHandle made, ObjectHandle& unit,
                      std::int32_t type, std::uint8_t notify)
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
    OsInterface::changeUnitLuns(controller, made, 0, added);
    family.deleteUnit(made, 0, 128);
    unit = given;
    lastErrorRecord() = reason;
    return -1;
}
