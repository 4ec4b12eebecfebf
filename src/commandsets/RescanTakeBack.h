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
#include "base/WayBack.h"
#include "commandsets/RescanRecord.h"
#include "commandsets/UndoRecord.h"
#include "commandsets/UnitImport.h"

// Takes the drive back out of its port when it is there in no unit; a
// drive a unit holds stays with it. A take-back that fails, its reads
// included, goes into the failed-undo record; a drive known to be there in
// no unit with the commands that take it out and scan it in again.
template <class Family>
void takeBackScannedDrive(Family& family, ObjectHandle controller, ObjectHandle drive)
{
    bool present = false;
    ObjectHandle owner = blankHandle(HandleKind::Unit, kNoId);
    if (family.readDrivePresent(controller, drive.port(), present) != 0 || (present && family.getDriveUnit(drive, owner) != 0)) {
        noteFailedUndo(controller, 'p', drive.port(),
                       "was scanned in and could not be taken back out: whether it is in a unit could not be read");
        return;
    }
    if (!present || owner.unit() != kNoId || family.removeDrive(drive) == 0) return;
    const unsigned c = controller.controller();
    noteFailedUndo(controller, 'p', drive.port(),
                   "was scanned in and could not be taken back out: it is attached in no unit, and any unit it "
                   "carries is not imported",
                   {}, wayBack::driveOutThenRescan(c, drive.port()));
}

// Whether a unit's drive list lacks a member (a port of 0xFF).
inline bool lacksMember(const HandleList128& members)
{
    for (std::uint32_t m = 0; m < usedCount(members); ++m) {
        if (members.handles[m].port() == kNoId) return true;
    }
    return false;
}

// Once a rescan passed over a port or a unit, a unit it imported that lacks
// a member may lack a drive there, which would come back later as a second
// unit of the same configuration. Such a unit is exported again (mode) and
// its drives go to takeBack (which takes out those the rescan scanned in),
// for a rescan that reads every port to import it whole; it is named. The
// units that came whole stay in imported, as does one that cannot be
// exported again, named with the way back. members: each unit's drives.
template <class Family, class TakeBack>
void takeBackIncompleteUnits(Family& family, ObjectHandle controller, HandleList128& imported,
                             const std::vector<HandleList128>& members, std::uint8_t mode, TakeBack takeBack)
{
    HandleList128 kept;
    clearHandleList(kept);
    const unsigned c = controller.controller();
    for (std::uint32_t i = 0; i < usedCount(imported) && i < members.size(); ++i) {
        const ObjectHandle unit = imported.handles[i];
        if (!lacksMember(members[i])) {
            appendHandle(kept, unit);
            continue;
        }
        if (family.deleteUnit(unit, 0, mode) != 0) {
            noteFailedUndo(controller, 'u', unit.unit(),
                           "was imported without a drive, which may be one passed over, and could not be exported "
                           "again: the operating system is told of it",
                           {}, wayBack::unitOutThenRescan(c, unit.unit()));
            appendHandle(kept, unit);
            continue;
        }
        std::vector<std::uint8_t> ports;
        for (std::uint32_t m = 0; m < usedCount(members[i]); ++m) {
            if (members[i].handles[m].port() != kNoId) ports.push_back(members[i].handles[m].port());
        }
        noteIncompleteUnit(ports);
        for (const std::uint8_t port : ports) takeBack(port);
    }
    imported = kept;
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
        // Its devices come last, so it has none: its remove and a rescan
        // bring it back with them.
        const unsigned c = controller.controller();
        noteFailedUndo(controller, 'u', unit.unit(),
                       "is left on the controller without a device in the operating system: it could not be "
                       "exported again",
                       {}, wayBack::unitOutThenRescan(c, unit.unit()));
    }
}
