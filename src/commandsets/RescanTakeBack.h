#pragma once
// What a controller rescan of either command set does with the drives it
// scanned in and did not import: it takes them back out of their ports, so
// that no drive is listed as free while it carries a unit, and the next
// rescan finds them again. A rescan that fails deletes again the units it
// imported. What cannot be taken back is recorded, never silent.
#include <cstdint>
#include <string>
#include <vector>

#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/WayBack.h"
#include "commandsets/RescanRecord.h"
#include "commandsets/UndoRecord.h"
#include "commandsets/UnitImport.h"

// What a rescan's own imports may have left on the controller: none; only
// units it named, each whole with its device or with its way back; or units
// it could not read.
enum class UnitsLeft { None, Named, Unknown };

// What a rescan's take-backs left, said once at its end, so that one way
// back names every drive: the removals of all first, then the one rescan
// that brings their units in whole (a rescan between two removals would
// import a unit the second removal then takes a drive from).
struct DrivesLeftIn {
    std::vector<std::uint8_t> attached;  // there in no unit: its removal failed
    std::vector<std::uint8_t> unread;    // seen there after its scan; whether it is in a unit could not be read
    std::vector<std::uint8_t> unseen;    // whether a drive is there at all could not be read
    std::vector<std::uint8_t> takenOut;  // taken back out by a rescan that failed, to be scanned in again
    // A unit this rescan imported may still be on the controller, so a
    // drive whose unit could not be read may be in it.
    UnitsLeft unitsLeft = UnitsLeft::None;
    // The older command set's rescan imports only what it scans in: a drive
    // left attached in no unit must go out before it.
    bool attachedStay = false;
};

// Takes the drive back out of its port when it is there in no unit; a
// drive a unit holds stays with it. A drive it cannot take out, or whose
// reads fail, goes into left; seen: the drive's status after its scan was
// read. failing: a rescan that failed takes it out, to be named with the way back.
template <class Family>
void takeBackScannedDrive(Family& family, ObjectHandle controller, ObjectHandle drive, DrivesLeftIn& left,
                          bool seen = true, bool failing = false)
{
    bool present = false;
    ObjectHandle owner = blankHandle(HandleKind::Unit, kNoId);
    if (family.readDrivePresent(controller, drive.port(), present) != 0 || (present && family.getDriveUnit(drive, owner) != 0)) {
        (seen ? left.unread : left.unseen).push_back(drive.port());
        return;
    }
    if (!present || owner.unit() != kNoId) return;
    if (family.removeDrive(drive) != 0) {
        left.attached.push_back(drive.port());
    } else if (failing) {
        left.takenOut.push_back(drive.port());
    }
}

namespace rescan_take_back {

// "/c0/p1 was ...", "/c0/p1 and /c0/p2 were ...", "/c0/p1, /c0/p2 and /c0/p3 were ...", with the
// failed undo's error (withError); a take-back that worked has none of its own.
inline void noteDrives(unsigned c, const std::vector<std::uint8_t>& ports, const std::string& one,
                       const std::string& several, std::vector<std::string> wayBack, bool withError = true)
{
    CommandNote note;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        note.sentence += (i == 0 ? "" : i + 1 == ports.size() ? " and " : ", ") + objectPath(c, 'p', ports[i]);
    }
    note.sentence += " " + (ports.size() == 1 ? one : several);
    note.wayBack = std::move(wayBack);
    if (withError) note.error = lastErrorRecord();
    noteInCommandRecord(std::move(note));
}

}  // namespace rescan_take_back

// Says what the take-backs left, with the way back, and forgets it.
inline void noteDrivesLeftIn(ObjectHandle controller, DrivesLeftIn& left)
{
    using rescan_take_back::noteDrives;
    const unsigned c = controller.controller();
    const bool attachedStay = left.attachedStay;
    // Known to be in no unit: this rescan's imports are gone again, and the
    // drive was in no unit before it was scanned in.
    std::vector<std::uint8_t> inNoUnit = left.attached;
    if (left.unitsLeft == UnitsLeft::None) inNoUnit.insert(inNoUnit.end(), left.unread.begin(), left.unread.end());
    if (!inNoUnit.empty()) {
        std::vector<std::string> wayBack;
        for (const std::uint8_t port : inNoUnit) wayBack.push_back(wayBack::removeDrive(c, port));
        wayBack.push_back(wayBack::rescan(c));
        noteDrives(c, inNoUnit,
                   "was scanned in and could not be taken back out: it is attached in no unit, and any unit it "
                   "carries is not imported",
                   "were scanned in and could not be taken back out: they are attached in no unit, and any unit "
                   "they carry is not imported",
                   wayBack);
    }
    if (left.unitsLeft == UnitsLeft::Named && !left.unread.empty()) {
        // In a unit said above, which its own way back brings in whole, or
        // attached in no unit, which a rescan imports.
        noteDrives(c, left.unread,
                   "was scanned in and could not be taken back out: whether it is in a unit named above could not be "
                   "read",
                   "were scanned in and could not be taken back out: whether they are in a unit named above could not "
                   "be read",
                   {wayBack::rescan(c)});
    }
    if (left.unitsLeft == UnitsLeft::Unknown) {
        for (const std::uint8_t port : left.unread) {
            noteFailedUndo(controller, 'p', port,
                           "was scanned in and could not be taken back out: whether it is in a unit could not be read",
                           {}, {wayBack::driveOfUnknownUnit(c, port, attachedStay, false)});
        }
    }
    // The newer families' rescan finds such a drive in any state; the older
    // one's leaves it attached.
    for (const std::uint8_t port : left.unseen) {
        noteFailedUndo(controller, 'p', port, "was scanned, and whether a drive is there could not be read", {},
                       {attachedStay ? wayBack::driveOfUnknownUnit(c, port, true, true) : wayBack::rescan(c)});
    }
    if (!left.takenOut.empty()) {
        noteDrives(c, left.takenOut, "was scanned in and taken back out: any unit it carries is not imported",
                   "were scanned in and taken back out: any units they carry are not imported", {wayBack::rescan(c)},
                   false);
    }
    left = DrivesLeftIn{};
    left.attachedStay = attachedStay;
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
// stays on the controller is named. Says what the rescan's imports may have
// left there. attachedStay: as in DrivesLeftIn.
template <class Family>
UnitsLeft deleteUnitsImportedSince(Family& family, ObjectHandle controller, const HandleList128& before,
                                   const RescanImports& imports, std::uint8_t mode, bool attachedStay)
{
    HandleList128 imported;
    UnitsLeft left = UnitsLeft::None;
    if (unitsNotIn(family, controller, before, imported) != 0) {
        imported = imports.known;
        if (!imports.unsure.empty()) left = UnitsLeft::Unknown;
        for (const std::uint8_t port : imports.unsure) {
            noteFailedUndo(controller, 'p', port,
                           "may be in a unit the operating system was not told of: the units could not be read", {},
                           {wayBack::driveOfUnknownUnit(controller.controller(), port, attachedStay, false)});
        }
    }
    for (std::uint32_t i = 0; i < usedCount(imported); ++i) {
        const ObjectHandle unit = imported.handles[i];
        bool stays = false;
        for (std::uint32_t k = 0; k < usedCount(imports.kept); ++k) {
            stays = stays || imports.kept.handles[k].unit() == unit.unit();
        }
        if (!stays && family.deleteUnit(unit, 0, mode) == 0) continue;
        if (left == UnitsLeft::None) left = UnitsLeft::Named;
        if (stays) continue;
        // Its devices come last, so it has none: its remove and a rescan
        // bring it back with them.
        const unsigned c = controller.controller();
        noteFailedUndo(controller, 'u', unit.unit(),
                       "is left on the controller without a device in the operating system: it could not be "
                       "exported again",
                       {}, wayBack::unitOutThenRescan(c, unit.unit()));
    }
    return left;
}
