#pragma once
// The last steps of a create both command sets share, once the controller
// has made the unit, and what deletes such a unit again.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "api/os/OsInterface.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/UnitCodes.h"
#include "base/WayBack.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/UndoRecord.h"

class FamilyClassic;

// A unit this command made and could not delete again is named, with what
// the kernel holds of it and the commands that delete it. A single-drive
// unit of type 12 shows in no listing and never has a device, so its drive
// is named; on the newer families the drive's removal deletes such a unit
// and a rescan brings the drive back free. On the older family a rescan
// brings the unit back with the drive, so no command of the tool frees it;
// but the same rebuild takes the drive in that unit (as a spare add or a
// create would), and that is its way back: rebuild, the rebuild the unit
// was made for, as typed ("/c0/u1 start rebuild disk=7"); only a rebuild
// makes such a unit there, and outside one it is empty.
template <class Family>
void noteUnitLeft(ObjectHandle unit, std::int32_t type, ObjectHandle drive, bool withDevice = false,
                  const std::string& rebuild = {})
{
    const ObjectHandle controller = asController(unit);
    if (type == kTypeDrive) {
        std::vector<std::string> wayBack;
        if (!std::is_same<Family, FamilyClassic>::value) {
            wayBack = wayBack::driveOutThenRescan(controller.controller(), drive.port());
        } else if (!rebuild.empty()) {
            wayBack = {rebuild};
        }
        noteFailedUndo(controller, 'p', drive.port(),
                       "is left in a single-drive unit of its own: it could not be made free again", {}, wayBack);
        return;
    }
    const std::vector<std::string> wayBack = {wayBack::deleteUnit(controller.controller(), unit.unit())};
    if (withDevice) {
        noteFailedUndo(controller, 'u', unit.unit(),
                       "is left on the controller with its device in the operating system: the operating system "
                       "could not be told to let go of it",
                       {}, wayBack);
    } else {
        noteFailedUndo(controller, 'u', unit.unit(),
                       "is left on the controller, with no device in the operating system: it could not be "
                       "deleted again",
                       {}, wayBack);
    }
}

// A unit of the given type this command made of drives, the first of them
// drive, is deleted again; when that fails it is named (rebuild: as for
// noteUnitLeft). The kernel holds no device of it. The reason stays the
// failure's that got here.
template <class Family>
void deleteMadeUnit(Family& family, ObjectHandle unit, std::int32_t type, ObjectHandle drive,
                    const std::string& rebuild = {})
{
    const LastErrorRecord reason = lastErrorRecord();
    if (family.deleteUnit(unit, 0, 128) != 0) noteUnitLeft<Family>(unit, type, drive, false, rebuild);
    lastErrorRecord() = reason;
}

// The caller's handle names the new unit from here on, so it learns which
// one exists even when a later step fails. Its flags are read, and the
// operating system is told of a unit it should see. When the flags cannot
// be read or the notice fails, the kernel lets go of the devices it did
// add, the unit is deleted again and the caller gets its own handle back,
// with the failing step's error: a create that fails leaves no unit, or
// names the unit it leaves. drive is the first of the unit's drives;
// rebuild as for noteUnitLeft. 0 or -1.
template <class Family>
int finishCreatedUnit(Family& family, ObjectHandle controller, ObjectHandle made, ObjectHandle& unit,
                      std::int32_t type, std::uint8_t notify, ObjectHandle drive, const std::string& rebuild = {})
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
        noteUnitLeft<Family>(made, type, drive, true, rebuild);
    } else {
        deleteMadeUnit(family, made, type, drive, rebuild);
    }
    unit = given;
    lastErrorRecord() = reason;
    return -1;
}
