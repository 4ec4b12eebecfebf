#pragma once
// What a controller rescan of either command set does with the drives it
// scanned in and did not import: it takes them back out of their ports, so
// that no drive is listed as free while it carries a unit, and the next
// rescan finds them again. A rescan that fails deletes again the units it
// imported. What cannot be taken back is recorded, never silent.
#include <cstdint>
#include <vector>

#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "commandsets/RescanRecord.h"
#include "commandsets/UndoRecord.h"
#include "commandsets/UnitImport.h"

// Takes the drive back out of its port when it is there in no unit; a
// drive a unit holds stays with it. A take-back that fails, its reads
// included, goes into the failed-undo record.
template <class Family>
void takeBackScannedDrive(Family& family, ObjectHandle controller, ObjectHandle drive)
{
    bool present = false;
    ObjectHandle owner = blankHandle(HandleKind::Unit, kNoId);
    if (family.readDrivePresent(controller, drive.port(), present) == 0) {
        if (!present) return;
        if (family.getDriveUnit(drive, owner) == 0 && (owner.unit() != kNoId || family.removeDrive(drive) == 0)) return;
    }
    noteFailedUndo(controller, 'p', drive.port(), "was scanned in and could not be taken back out");
}

// A unit imported while a port or unit was passed over may lack a drive
// there, and that drive would come back later as a second unit of the same
// configuration. So once anything was passed over, the rescan imports
// nothing: it takes back out the drives it scanned in and leaves the import
// for a rescan that passes over nothing. True when it did so.
template <class Family>
bool leaveImportAfterPassingOver(Family& family, ObjectHandle controller, const std::vector<ObjectHandle>& scannedIn)
{
    if (rescanRecord(controller).empty()) return false;
    for (const ObjectHandle& drive : scannedIn) takeBackScannedDrive(family, controller, drive);
    notePassedOver(PassedOverStep::ImportUnits, 0, LastErrorRecord{});
    return true;
}

// What a rescan imported, for its undo: the units it knows it made, those
// of them whose devices the kernel would not give back, and the ports of an
// import that failed before it could tell what it made.
struct RescanImports {
    HandleList128 known;
    HandleList128 kept;
    std::vector<std::uint8_t> unsure;

    RescanImports()
    {
        clearHandleList(known);
        clearHandleList(kept);
    }
};

// Deletes again, in the given mode, the units of the controller's list that
// are not in before, but those the kernel kept devices of. When the list
// cannot be read, the units the rescan knows it made go instead, and the
// drives of an import that made it know nothing are named. A unit that
// stays on the controller is named.
template <class Family>
void deleteUnitsImportedSince(Family& family, ObjectHandle controller, const HandleList128& before,
                              const RescanImports& imports, std::uint8_t mode)
{
    HandleList128 imported;
    if (unitsNotIn(family, controller, before, imported) != 0) {
        imported = imports.known;
        for (const std::uint8_t port : imports.unsure) {
            noteFailedUndo(controller, 'p', port,
                           "may be in a unit the operating system was not told of: the units could not be read");
        }
    }
    for (std::uint32_t i = 0; i < usedCount(imported); ++i) {
        const ObjectHandle unit = imported.handles[i];
        bool stays = false;
        for (std::uint32_t k = 0; k < usedCount(imports.kept); ++k) {
            stays = stays || imports.kept.handles[k].unit() == unit.unit();
        }
        if (stays || family.deleteUnit(unit, 0, mode) == 0) continue;
        noteFailedUndo(controller, 'u', unit.unit(), "is left on the controller: it could not be deleted again");
    }
}
