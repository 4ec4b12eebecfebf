// The newer families' unit maintenance: delete and export, import, verify,
// rebuild, flush, single drives, the ignore-ECC policy and the controller
// rescan.
#include <algorithm>
#include <vector>

#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/HeronPackets.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/UnitCodes.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/ReplacementDrive.h"
#include "commandsets/RescanRecord.h"
#include "commandsets/RescanTakeBack.h"
#include "commandsets/UnitImport.h"
#include "commandsets/UnitWithdrawal.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/HeronTables.h"

namespace {


// Zero bytes sent as data after the two-word unit commands unless the caller asks for another
// count.
constexpr std::size_t kZeroData = 512;

// A two-word command with its 512 zero bytes of data, or none (the drive
// removal carries none).
int sendUnitCommand(FamilyHeron& heron, ObjectHandle handle, std::uint8_t opcode, std::uint8_t byte3,
                    std::uint8_t byte6, std::uint8_t byte7, std::size_t zeroBytes = kZeroData)
{
    // Command size 2, with arguments in bytes 3, 6 and 7; the request goes to the handle's
    // controller with zeroBytes of zero data, or a null pointer and length 0 when zeroBytes is 0.
    HeronCommandPacket packet = FamilyHeron::makeCommand(opcode, 2);
    packet.command()[3] = byte3;
    packet.command()[6] = byte6;
    packet.command()[7] = byte7;
    std::vector<std::uint8_t> data(zeroBytes, 0);
    return heron.sendRequest(asController(handle), kHeronFirmwareCommand, packet, zeroBytes ? data.data() : nullptr,
                             static_cast<std::uint32_t>(data.size()));
}

// Command 0x06 or 0x07 with a 32-byte port bit mask from byte 8.
int sendPortMaskCommand(FamilyHeron& heron, ObjectHandle controller, std::uint8_t opcode, std::uint8_t byte6,
                        const std::uint8_t (&mask)[32])
{
    // Size 3 leaves room for the mask copied into bytes 8 to 39; no data follows.
    HeronCommandPacket packet = FamilyHeron::makeCommand(opcode, 3);
    packet.command()[6] = byte6;
    for (std::size_t i = 0; i < sizeof mask; ++i) packet.command()[8 + i] = mask[i];
    return heron.sendRequest(asController(controller), kHeronFirmwareCommand, packet, nullptr, 0);
}

bool isBusyForRemoval(std::uint8_t status)
{
    // Any status other than ok, initializing or verifying counts as busy.
    return status != kStatusOk && status != kStatusInitializing && status != kStatusVerifying;
}

bool listed(const std::vector<std::uint8_t>& values, std::uint8_t value)
{
    for (std::uint8_t v : values) {
        if (v == value) return true;
    }
    return false;
}

}  // namespace

int FamilyHeron::deleteUnit(ObjectHandle unit, std::uint8_t notify, std::uint8_t mode, LunSet* withdrawn)
{
    const std::uint8_t number = unit.unit();
    if (requireUnit(unit, kApiNoSuchUnitToDelete) != 0) return -1;
    std::int32_t type = 0;
    std::uint8_t flags = 0;
    if (getUnitType(unit, type) != 0 || getUnitFlags(unit, flags) != 0) return -1;
    // announced is true only when notify is set, the unit is neither a drive nor a spare unit, and
    // bit 0 of its flags is set: flags 0x03 on another type announce, flags 0x02 do not.
    const bool announced = notify != 0 && type != kTypeDrive && type != kTypeSpare && (flags & 0x01) != 0;
    // withdrawUnit is handed the delete as a callback: kHeronDelete with the unit number in byte 3
    // and mode in byte 7.
    return withdrawUnit(
        unit, announced, [&] { return sendUnitCommand(*this, unit, kHeronDelete, number, 0, mode); }, withdrawn);
}

int FamilyHeron::importUnit(const HandleList128& drives, std::uint8_t notify, HandleList128& units,
                            HandleList128* spares, bool* unseen)
{
    // All checks first, then one import command with the ports' mask; the
    // single-drive units of type 12 are no import result.
    std::uint8_t mask[32] = {};
    const auto collectPort = [&](std::uint8_t port) {
        // Each port must be below kMaxPorts; its bit is or-ed in, so a duplicate port sets the
        // same bit.
        if (port >= kMaxPorts) return failWithApiError(kApiScanInvalidPort);
        mask[port / 8] = static_cast<std::uint8_t>(mask[port / 8] | (1u << (port % 8)));
        return 0;
    };
    // The controller comes from the first drive handle; sendMask sends the import with whatever
    // mask collectPort has built by the time importDrives calls it.
    const ObjectHandle controller = asController(drives.handles[0]);
    const auto sendMask = [&] { return sendPortMaskCommand(*this, controller, kHeronImport, 0, mask); };
    return importDrives(*this, drives, notify, true, units, collectPort, sendMask, spares, unseen);
}

int FamilyHeron::verifyUnit(ObjectHandle unit, std::uint8_t stop)
{
    std::int32_t type = 0;
    if (getUnitType(unit, type) != 0) return -1;
    bool allowed = false;
    // A type-7 unit has two statuses (Raid6State); the verify is allowed when either matches: ok
    // to start, verifying to stop.
    if (type == 7) {
        if (requireRaid6(unit) != 0) return -1;
        Raid6State state;
        if (getRaid6State(unit, state) != 0) return -1;
        const std::uint8_t wanted = stop ? kStatusVerifying : kStatusOk;
        allowed = state.firstStatus == wanted || state.secondStatus == wanted;
    } else {
        std::uint8_t status = 0;
        if (getUnitStatus(unit, status) != 0) return -1;
        allowed = stop ? status == kStatusVerifying : status == kStatusOk;
    }
    if (!allowed) return failWithApiError(kApiInvalidVerifyForUnitMode);
    // Byte 7 is 0x01 to start the verify and 0x80 to stop it.
    return sendUnitCommand(*this, unit, kVerifyOpcode, unit.unit(), 0, stop ? 0x80 : 0x01);
}

int FamilyHeron::makeReplacementUnit(ObjectHandle drive, std::uint8_t& number)
{
    return makeReplacementUnitOf(*this, drive, number, [this](const HandleList128& one, ObjectHandle& unit) {
        // A single-drive unit of type 12 around the drive; makeReplacementUnitOf passes back its
        // number.
        return createUnit(one, 12, 0, 0, unit, 0, nullptr, 0);
    });
}

int FamilyHeron::createDriveUnit(ObjectHandle drive, std::int32_t type, ObjectHandle& unit)
{
    HandleList128 one;
    clearHandleList(one);
    appendHandle(one, drive);
    return createUnit(one, type, 0, 0, unit, 0, nullptr, 0);
}

int FamilyHeron::rebuildUnit(ObjectHandle unit, const ObjectHandle* replacement, std::uint8_t* spare)
{
    // spare reads kNoId unless every check before the attach passes.
    if (spare != nullptr) *spare = kNoId;
    if (!replacement) return failWithApiError(kApiInvalidArgument);
    std::int32_t type = 0;
    if (getUnitType(unit, type) != 0) return -1;
    // A type-7 unit counts as ok or rebuilding only when both statuses are, and needs at least one
    // degraded status to go on: ok plus degraded goes on, ok plus rebuilding fails as busy.
    if (type == 7) {
        if (requireRaid6(unit) != 0) return -1;
        Raid6State state;
        if (getRaid6State(unit, state) != 0) return -1;
        if (state.firstStatus == kStatusOk && state.secondStatus == kStatusOk) return failWithApiError(kApiUnitIsOk);
        if (state.firstStatus == kStatusRebuilding && state.secondStatus == kStatusRebuilding) {
            return failWithApiError(kApiUnitIsRebuilding);
        }
        if (state.firstStatus != kStatusDegraded && state.secondStatus != kStatusDegraded)
            return failWithApiError(kApiUnitBusy51);
    } else {
        std::uint8_t status = 0;
        if (getUnitStatus(unit, status) != 0) return -1;
        // Other types need a degraded status; ok, rebuilding and any other status each fail with
        // their own error.
        if (status == kStatusOk) return failWithApiError(kApiUnitIsOk);
        if (status == kStatusRebuilding) return failWithApiError(kApiUnitIsRebuilding);
        if (status != kStatusDegraded) return failWithApiError(kApiUnitBusy51);
    }
    ObjectHandle owner;
    if (getDriveUnit(*replacement, owner) != 0) return -1;
    std::uint8_t number = owner.unit();
    // A drive in no unit first gets a type-12 unit made for it; a drive already in a unit must be
    // in a one-level drive or spare unit.
    const bool made = number == kNoId;
    std::int32_t ownerType = 0;
    if (made) {
        if (makeReplacementUnit(*replacement, number) != 0) return -1;
    } else {
        // The owner's type is read only at depth 1; at any other depth the next check fails
        // anyway.
        if (unitDepth(owner) == 1 && getUnitType(owner, ownerType) != 0) return -1;
        if (unitDepth(owner) != 1 || (ownerType != kTypeDrive && ownerType != kTypeSpare)) {
            return failWithApiError(kApiReplacementDriveConfigurationInvalid);
        }
    }
    // Only a drive read from a spare unit is reported through spare; for a made unit ownerType
    // stays 0.
    const std::uint8_t spareUnit = ownerType == kTypeSpare ? number : kNoId;
    if (spare != nullptr) *spare = spareUnit;
    // Attach sends the replacement's unit number in byte 6 of a command addressed to the degraded
    // unit.
    if (sendUnitCommand(*this, unit, kHeronAttach, unit.unit(), number, 0) != 0) {
        // The controller refused the drive (too small, say): it goes back to
        // being a free drive, and the reason stays the controller's.
        if (made) {
            ObjectHandle cbod = unit;
            cbod.setUnit(number);
            deleteMadeUnit(*this, cbod, kTypeDrive, *replacement);
        }
        return -1;
    }
    // The rebuild itself, with 0x80 in byte 6; if it fails, takeBackReplacement gets the drive and
    // its spare unit number.
    if (sendUnitCommand(*this, unit, kHeronRebuild, unit.unit(), 0x80, 0) == 0) return 0;
    takeBackReplacement(*this, unit, *replacement, spareUnit);
    return -1;
}

int FamilyHeron::flushWriteCache(ObjectHandle unit)
{
    return sendUnitCommand(*this, unit, kFlushOpcode, unit.unit(), 0, 0);
}

int FamilyHeron::addDrive(ObjectHandle drive, ObjectHandle& added)
{
    const std::uint8_t port = drive.port();
    if (port >= kMaxPorts) return failWithApiError(kApiScanInvalidPort);
    bool present = false;
    // An occupied port fails with kApiPortInUse before anything is sent.
    if (readDrivePresent(drive, port, present) != 0) return -1;
    if (present) return failWithApiError(kApiPortInUse);
    std::uint8_t mask[32] = {};
    // Port 9 gives mask byte 1 = 0x02 and all other bytes zero.
    mask[port / 8] = static_cast<std::uint8_t>(1u << (port % 8));
    if (sendPortMaskCommand(*this, drive, kHeronAddDrives, 0, mask) != 0) return -1;
    // The returned handle is built from the controller and port once the add command has
    // succeeded.
    return makeDriveHandle(drive.controller(), port, added);
}

// Three cases: a drive in no unit goes out at once; a drive that is its own one-level unit has
// that unit deleted first; a member of a larger unit is checked against its parent's type and
// status.
int FamilyHeron::removeDrive(ObjectHandle drive)
{
    const std::uint8_t port = drive.port();
    if (requireDrive(drive, port, kApiPortEmpty46) != 0) return -1;
    ObjectHandle position;
    if (getDriveUnit(drive, position) != 0) return -1;
    if (position.unit() != kNoId) {
        std::int32_t type = 0;
        if (getUnitType(position, type) != 0) return -1;
        if (unitDepth(position) == 1) {
            // Only drive, spare and type-14 one-level units may go; if the removal then fails,
            // remakeOwnUnit puts back a unit of the same number and type.
            if (type != kTypeDrive && type != kTypeSpare && type != 14) return failWithApiError(kApiFailedToRemoveDrive);
            if (deleteUnit(position, 0, 0) != 0) return -1;
            // Removal is kHeronRemoveDrive with the port in byte 7 and no data.
            if (sendUnitCommand(*this, drive, kHeronRemoveDrive, 0, 0, port, 0) == 0) return 0;
            remakeOwnUnit(*this, position.unit(), type, drive);
            return -1;
        } else {
            // Inside a larger unit the member must be a drive or type 14, and the parent of type
            // 1, 2, 5 or 7.
            if (type != kTypeDrive && type != 14) return failWithApiError(kApiPortBusy);
            const ObjectHandle parent = parentUnitHandle(position);
            std::int32_t parentType = 0;
            if (getUnitType(parent, parentType) != 0) return -1;
            if (parentType != 1 && parentType != 2 && parentType != 5 && parentType != 7) {
                return failWithApiError(kApiRemoveOperationInvalidForUnit);
            }
            std::uint8_t own = 0;
            if (getUnitStatus(position, own) != 0) return -1;
            if (parentType == 7) {
                Raid6State state;
                if (getRaid6State(parent, state) != 0) return -1;
                // A type-7 parent refuses only when both its statuses are busy and the member
                // itself is ok.
                if (isBusyForRemoval(state.firstStatus) && isBusyForRemoval(state.secondStatus) && own == kStatusOk) {
                    return failWithApiError(kApiRemoveOperationInvalidForUnit);
                }
            } else {
                std::uint8_t parentStatus = 0;
                if (getUnitStatus(parent, parentStatus) != 0) return -1;
                // Other parents: recovery always refuses; a busy parent refuses a verifying or ok
                // member and lets any other member go.
                if (parentStatus == kStatusRecovery) return failWithApiError(kApiCantRemoveDriveDuringRecovery);
                if (isBusyForRemoval(parentStatus)) {
                    if (own == kStatusVerifying) return failWithApiError(kApiCantRemoveDriveDuringVerify);
                    if (own == kStatusOk) return failWithApiError(kApiRemoveOperationInvalidForUnit);
                }
            }
        }
    }
    return sendUnitCommand(*this, drive, kHeronRemoveDrive, 0, 0, port, 0);
}

int FamilyHeron::rescanController(ObjectHandle controller, std::uint8_t notify, HandleList128& units,
                                  HandleList128& drives)
{
    // A unit or port that cannot be read or scanned is passed over, so that
    // one drive never keeps the others from their units, unless every port
    // is. What makes the lists untrue ends the rescan instead (the unit and
    // port lists, the unit list before the import, the import, an imported
    // unit's drives, a notice); once drives were added or units imported, a
    // failure undoes them (exported units keep their configuration), so
    // that the rescan run again finds the same; the operating system hears
    // of the units last.
    // What it passes over goes into the rescan record with the failing
    // step's error; a unit that then comes without a drive is taken back.
    startRescanRecord(controller);
    HandleList128 present;
    clearHandleList(present);
    // Every port the drive list holds goes into one add-drives command first; a failed list read
    // or command is passed over.
    if (getDriveList(controller, present) == 0) {
        std::uint8_t mask[32] = {};
        for (std::uint32_t i = 0; i < usedCount(present); ++i) {
            const std::uint8_t port = present.handles[i].port();
            if (port < kMaxPorts) mask[port / 8] = static_cast<std::uint8_t>(mask[port / 8] | (1u << (port % 8)));
        }
        sendPortMaskCommand(*this, controller, kHeronAddDrives, 0, mask);
    }

    HandleList128 unitList;
    HandleList128 portList;
    clearHandleList(unitList);
    clearHandleList(portList);
    // Either read failing ends the rescan with -1 before units and drives are emptied.
    if (getUnitList(controller, unitList) != 0 || getPortList(controller, portList) != 0) return -1;
    units.count = 0;
    drives.count = 0;

    // Units the controller flags as not in use go, and their drives with them.
    for (std::uint32_t i = 0; i < usedCount(unitList); ++i) {
        const ObjectHandle unit = unitList.handles[i];
        std::uint8_t flags = 0;
        HandleList128 members;
        clearHandleList(members);
        if (getUnitFlags(unit, flags) != 0 || getUnitDriveList(unit, members) != 0) {
            notePassedOver(PassedOverStep::ReadUnit, unit.unit(), lastErrorRecord());
            continue;
        }
        // A unit is kept when its flags are 0 or carry any of bits 0x80, 0x02 or 0x01: flags 0x04
        // delete the unit and its drives, flags 0x05 keep it.
        if (flags == 0 || (flags & 0x83) != 0) continue;
        if (deleteUnit(unit, 0, 0) != 0) {
            notePassedOver(PassedOverStep::DeleteUnit, unit.unit(), lastErrorRecord());
            continue;
        }
        for (std::uint32_t m = 0; m < usedCount(members); ++m) {
            // Members without a port are skipped.
            if (members.handles[m].port() != kNoId) removeDrive(members.handles[m]);
        }
    }

    std::vector<std::uint8_t> added;
    const HandleList128* importedSince = nullptr;
    RescanImports imports;
    HandleList128& imported = imports.known;
    DrivesLeftIn left;
    bool failing = false;
    // A drive taken back is no longer the undo's to take back.
    const auto takeBack = [&](std::uint8_t port, bool seen = true) {
        takeBackScannedDrive(*this, controller, driveHandle(controller.controller(), port), left, seen, failing);
        added.erase(std::remove(added.begin(), added.end(), port), added.end());
    };
    const auto undo = [&] {
        // The reason is saved and put back at the end, so the caller sees the failure that started
        // the undo rather than one from the cleanup.
        const LastErrorRecord reason = lastErrorRecord();
        failing = true;
        if (importedSince != nullptr) {
            // Only units absent from the before list are deleted; the count left over is kept with
            // the drives left in.
            left.unitsLeft = deleteUnitsImportedSince(*this, controller, *importedSince, imports, 64, false);
        }
        // A copy, since takeBack erases from added while the loop runs.
        const std::vector<std::uint8_t> scanned = added;
        for (const std::uint8_t port : scanned) takeBack(port);
        noteDrivesLeftIn(controller, left);
        lastErrorRecord() = reason;
        return -1;
    };

    HandleList128 candidates;
    clearHandleList(candidates);
    std::uint32_t passedOver = 0;
    for (std::uint32_t i = 0; i < usedCount(portList); ++i) {
        const std::uint8_t port = portList.handles[i].port();
        const ObjectHandle drive = driveHandle(controller.controller(), port);
        const auto passOver = [port, &passedOver](PassedOverStep step) {
            notePassedOver(step, port, lastErrorRecord());
            ++passedOver;
        };
        std::uint8_t status = 0;
        if (getDriveStatus(drive, status) != 0) {
            passOver(PassedOverStep::ReadPort);
            continue;
        }
        // Bit 0x80 of the status marks a drive in the port; only such a drive with flags bit 0 set
        // and in no unit becomes a candidate.
        if ((status & 0x80) != 0) {
            // A drive that was in its port before is looked at again by the
            // next rescan, whatever this one could not read of it.
            std::uint8_t flags = 0;
            ObjectHandle owner;
            if (getDriveFlags(drive, flags) != 0) {
                passOver(PassedOverStep::ReadPort);
                continue;
            }
            if ((flags & 0x01) == 0) continue;
            if (getDriveUnit(drive, owner) != 0) {
                passOver(PassedOverStep::ReadPort);
                continue;
            }
            if (owner.unit() == kNoId) appendHandle(candidates, drive);
        } else {
            // An empty port is scanned; its port goes into added at once so that undo can take it
            // back.
            ObjectHandle made;
            if (addDrive(drive, made) != 0) {
                passOver(PassedOverStep::ScanPort);
                continue;
            }
            added.push_back(port);
            if (getDriveStatus(drive, status) != 0) {
                // A drive whose status is unknown is not listed: it goes
                // back out, for the next rescan to find.
                passOver(PassedOverStep::ReadPort);
                takeBack(port, false);
                continue;
            }
            if ((status & 0x80) == 0) {
                // A scan that found no drive left nothing to take back.
                added.pop_back();
                continue;
            }
            appendHandle(candidates, drive);
        }
    }
    // With no candidates nothing is imported and 0 is returned, unless ports were listed and every
    // one was passed over, such as 4 ports all unreadable.
    if (candidates.count == 0) {
        noteDrivesLeftIn(controller, left);
        // Lists of nothing found would be untrue when no port was looked at.
        return usedCount(portList) != 0 && passedOver == usedCount(portList) ? failRescanOfNoPort(controller) : 0;
    }

    HandleList128 before;
    clearHandleList(before);
    // This list marks which units undo counts as imported by this rescan.
    if (getUnitList(controller, before) != 0) return undo();
    importedSince = &before;
    // The import reads each new unit's type: its spares are told to no kernel.
    HandleList128 spares;
    clearHandleList(spares);
    bool unseen = false;
    if (importUnit(candidates, 0, imported, &spares, &unseen) != 0) {
        // When the import may have acted unseen, every candidate port is marked unsure for the
        // undo.
        if (unseen) {
            for (std::uint32_t i = 0; i < usedCount(candidates); ++i) {
                imports.unsure.push_back(candidates.handles[i].port());
            }
        }
        return undo();
    }
    std::vector<std::uint8_t> used;
    std::vector<HandleList128> membersOf;
    for (std::uint32_t i = 0; i < usedCount(imported); ++i) {
        HandleList128 members;
        clearHandleList(members);
        // used gathers each port held by an imported unit; a drive list that cannot be read undoes
        // the whole rescan.
        if (getUnitDriveList(imported.handles[i], members) != 0) return undo();
        for (std::uint32_t m = 0; m < usedCount(members); ++m) {
            if (members.handles[m].port() != kNoId) used.push_back(members.handles[m].port());
        }
        membersOf.push_back(members);
    }
    // Runs only when the rescan record holds an entry; of a taken-back unit's drives, only those
    // this rescan added go out again.
    if (!rescanRecord(controller).empty()) {
        takeBackIncompleteUnits(*this, controller, imported, membersOf, 64, [&](std::uint8_t port) {
            if (listed(added, port)) takeBack(port);
        });
    }
    // Spares are left out of the notice; a failed notice undoes the rescan.
    if (notify && announceEveryUnit(*this, controller, withoutUnits(imported, spares), imports.kept) != 0) {
        return undo();
    }
    HandleList128 found;
    clearHandleList(found);
    // drives lists the candidates no imported unit took: candidates at ports 2, 3 and 5 with units
    // using 2 and 3 leave port 5.
    for (std::uint32_t i = 0; i < usedCount(candidates); ++i) {
        if (!listed(used, candidates.handles[i].port())) appendHandle(found, candidates.handles[i]);
    }
    // The outputs get results only here; earlier failures leave them untouched or emptied.
    units = imported;
    drives = found;
    noteDrivesLeftIn(controller, left);
    return 0;
}
