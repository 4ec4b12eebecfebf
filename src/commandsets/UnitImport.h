#pragma once
// Importing the units whose configuration a list of drives carries, the
// same steps in both command sets; how the drives reach the controller is
// the family's own.
#include <cstdint>

#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "base/UnitCodes.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/UndoRecord.h"

// The units of the list whose flags ask for the operating system to be told
// of them (bit 0), but for the single-drive units of types 12 and 13: as
// their create and delete do, an import tells the kernel of none, so that
// no device outlives them. The type is read only where the flags ask, and
// not at all where the caller has left those types out already (typed).
// Every read comes before the first notice, so a failed read tells none.
template <class Family>
int unitsToAnnounce(Family& family, const HandleList128& units, HandleList128& told, bool typed = false)
{
    clearHandleList(told);
    for (std::uint32_t i = 0; i < usedCount(units); ++i) {
        std::uint8_t flags = 0;
        if (family.getUnitFlags(units.handles[i], flags) != 0) return -1;
        if ((flags & 0x01) == 0) continue;
        std::int32_t type = 0;
        if (!typed && family.getUnitType(units.handles[i], type) != 0) return -1;
        if (type != kTypeDrive && type != kTypeSpare) appendHandle(told, units.handles[i]);
    }
    return 0;
}

// Tells the operating system of the units whose flags ask for it; the
// notices' outcomes are ignored.
template <class Family>
int announceUnits(Family& family, ObjectHandle controller, const HandleList128& units, bool typed = false)
{
    HandleList128 told;
    if (unitsToAnnounce(family, units, told, typed) != 0) return -1;
    for (std::uint32_t i = 0; i < usedCount(told); ++i) OsInterface::notifyUnitChange(controller, told.handles[i], 1);
    return 0;
}

// The units of the list that are not in left.
inline HandleList128 withoutUnits(const HandleList128& units, const HandleList128& left)
{
    HandleList128 kept;
    clearHandleList(kept);
    for (std::uint32_t i = 0; i < usedCount(units); ++i) {
        bool out = false;
        for (std::uint32_t j = 0; j < usedCount(left); ++j) out = out || left.handles[j].unit() == units.handles[i].unit();
        if (!out) appendHandle(kept, units.handles[i]);
    }
    return kept;
}

// Tells the operating system of every such unit or of none: a refused
// notice takes back exactly the devices the notices added (a device the
// kernel had before stays) and fails with its own error. A unit whose
// devices the kernel would not give back goes into kept and is named: it
// must stay, or its device would outlive it. The caller has left out the
// units of types 12 and 13 from what it read already, so no type is read.
template <class Family>
int announceEveryUnit(Family& family, ObjectHandle controller, const HandleList128& units, HandleList128& kept)
{
    clearHandleList(kept);
    HandleList128 told;
    if (unitsToAnnounce(family, units, told, true) != 0) return -1;
    LunSet added[HandleList128::kCapacity] = {};
    for (std::uint32_t i = 0; i < usedCount(told); ++i) {
        if (OsInterface::notifyUnitChange(controller, told.handles[i], 1, &added[i]) == 0) continue;
        const LastErrorRecord reason = lastErrorRecord();
        for (std::uint32_t j = 0; j <= i; ++j) {
            if (OsInterface::changeUnitLuns(controller, told.handles[j], 0, added[j]) == 0) continue;
            appendHandle(kept, told.handles[j]);
            noteFailedUndo(controller, 'u', told.handles[j].unit(),
                           "is left on the controller with its device: the operating system could not be told to "
                           "let go of it");
        }
        lastErrorRecord() = reason;
        return -1;
    }
    return 0;
}

// The units of the controller's list now that are not in before.
template <class Family>
int unitsNotIn(Family& family, ObjectHandle controller, const HandleList128& before, HandleList128& units)
{
    HandleList128 after;
    clearHandleList(after);
    if (family.getUnitList(controller, after) != 0) return -1;
    HandleList128 found;
    clearHandleList(found);
    for (std::uint32_t i = 0; i < usedCount(after); ++i) {
        bool old = false;
        for (std::uint32_t j = 0; j < usedCount(before); ++j) old = old || before.handles[j].unit() == after.handles[i].unit();
        if (!old) appendHandle(found, after.handles[i]);
    }
    units = found;
    return 0;
}

// The units of the controller's list now that are not in before, without
// the single-drive units of type 12 where skipReplacementUnits; announced
// to the operating system when notify. A failed read fails: a unit is
// never reported, nor left out, on a guess. A failure after the list was
// read leaves in units every unit that appeared, for the caller's undo.
// Where the types are read, the spares among the units go into spares too.
template <class Family>
int collectNewUnits(Family& family, ObjectHandle controller, const HandleList128& before, std::uint8_t notify,
                    bool skipReplacementUnits, HandleList128& units, HandleList128* spares = nullptr)
{
    HandleList128 fresh;
    if (unitsNotIn(family, controller, before, fresh) != 0) return -1;
    units = fresh;
    HandleList128 found;
    HandleList128 seen;
    clearHandleList(found);
    clearHandleList(seen);
    for (std::uint32_t i = 0; i < usedCount(fresh); ++i) {
        std::int32_t type = 0;
        if (skipReplacementUnits) {
            if (family.getUnitType(fresh.handles[i], type) != 0) return -1;
            if (type == kTypeDrive) continue;
        }
        appendHandle(found, fresh.handles[i]);
        if (type != kTypeSpare) appendHandle(seen, fresh.handles[i]);
        if (type == kTypeSpare && spares != nullptr) appendHandle(*spares, fresh.handles[i]);
    }
    // Where the types were read, the spares are left out here.
    if (notify && announceUnits(family, controller, skipReplacementUnits ? seen : found, skipReplacementUnits) != 0) {
        return -1;
    }
    units = found;
    return 0;
}

// Checks each drive in list order and hands its port to importPort (which
// imports it at once or collects it; non-zero ends the import), then calls
// finish() and reports the units that appeared. A failure that may have
// left units the caller is not told of sets unseen: an import command that
// failed on the way (the controller may have carried it out), or the units
// that could not be read after it. A refusal, or a failure before any
// import command, leaves it as it was: nothing was imported then.
template <class Family, class ImportPort, class Finish>
int importDrives(Family& family, const HandleList128& drives, std::uint8_t notify, bool skipReplacementUnits,
                 HandleList128& units, ImportPort importPort, Finish finish, HandleList128* spares = nullptr,
                 bool* unseen = nullptr)
{
    const auto mayHaveImported = [unseen] {
        if (unseen != nullptr && lastErrorFailedOnTheWay()) *unseen = true;
        return -1;
    };
    const std::uint32_t count = usedCount(drives);
    if (count == 0) return failWithApiError(kApiNoDrivesSpecified);
    const ObjectHandle controller = asController(drives.handles[0]);
    HandleList128 before;
    clearHandleList(before);
    if (family.getUnitList(controller, before) != 0) return -1;
    for (std::uint32_t i = 0; i < count; ++i) {
        const ObjectHandle& drive = drives.handles[i];
        const std::uint8_t port = drive.port();
        if (checkListedDrive(drives, count, i, controller, kApiDrivesNotFromSameController38,
                             kApiDuplicateDrivesInImportList) != 0) {
            return -1;
        }
        std::uint8_t status = 0;
        if (family.getDriveStatus(drive, status) != 0) return -1;
        if ((status & 0x80) == 0) return failWithApiError(kApiPortEmpty39);
        if ((status & 0x01) == 0) return failWithApiError(kApiDriveError40);
        ObjectHandle owner = blankHandle(HandleKind::Unit, kNoId);
        if (family.getDriveUnit(drive, owner) != 0) return -1;
        if (owner.unit() != kNoId) return failWithApiError(kApiDriveInUse);
        if (importPort(port) != 0) return mayHaveImported();
    }
    if (finish() != 0) return mayHaveImported();
    if (collectNewUnits(family, controller, before, notify, skipReplacementUnits, units, spares) == 0) return 0;
    if (unseen != nullptr && usedCount(units) == 0) *unseen = true;
    return -1;
}
