// The older controllers' unit maintenance: delete and export, import,
// rebuild with its pause and resume, verify, flush, the media scan, single
// drives and the controller rescan.
#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/ClassicPackets.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/UnitCodes.h"
#include "base/WayBack.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/ExportedUnit.h"
#include "commandsets/ReplacementDrive.h"
#include "commandsets/RescanRecord.h"
#include "commandsets/RescanTakeBack.h"
#include "commandsets/UndoRecord.h"
#include "commandsets/UnitImport.h"
#include "commandsets/UnitWithdrawal.h"
#include "commandsets/classic/ClassicUnitLayout.h"
#include "commandsets/classic/FamilyClassic.h"

namespace {


constexpr std::size_t kFaultMaskAt = 3;

// The lowest set bit of a fault mask below limit, or -1.
int lowestFault(std::uint16_t mask, unsigned limit)
{
    for (unsigned bit = 0; bit < 16 && bit < limit; ++bit) {
        if (mask & (1u << bit)) return static_cast<int>(bit);
    }
    return -1;
}

int sendUnitOpcode(FamilyClassic& classic, ObjectHandle unit, std::uint8_t opcode, std::uint8_t byte7)
{
    ClassicCommandPacket packet = FamilyClassic::makeCommand(opcode, 2);
    packet.bytes[ClassicCommandPacket::kUnit] = unit.unit();
    packet.bytes[7] = byte7;
    return classic.sendCommand(asController(unit), packet);
}

bool announces(int type, std::uint8_t flags) { return type != kTypeDrive && type != kTypeSpare && (flags & 0x01) != 0; }

}  // namespace

int FamilyClassic::deleteUnit(ObjectHandle unit, std::uint8_t notify, std::uint8_t mode, LunSet* withdrawn)
{
    if (requireUnit(asController(unit), unit.unit(), kApiNoSuchUnitToDelete) != 0) return -1;
    std::int32_t type = 0;
    std::uint8_t flags = 0;
    if (getUnitType(unit, type) != 0 || getUnitFlags(unit, flags) != 0) return -1;
    const bool announced = notify != 0 && announces(type, flags);
    return withdrawUnit(unit, announced, [&] { return sendDeleteUnitCommand(unit, mode); }, withdrawn);
}

int FamilyClassic::importUnit(const HandleList128& drives, std::uint8_t notify, HandleList128& units, bool* unseen)
{
    // One import command a drive, right after its checks: an error on a
    // later drive leaves the earlier ones imported; every new unit counts.
    const ObjectHandle controller = asController(drives.handles[0]);
    const auto importPort = [&](std::uint8_t port) {
        if (port >= 32) return failWithApiError(kApiPortEmpty39);
        return sendImportDrivesCommand(controller, 1u << port);
    };
    return importDrives(*this, drives, notify, false, units, importPort, [] { return 0; }, nullptr, unseen);
}

int FamilyClassic::makeReplacementUnit(ObjectHandle drive, std::uint8_t& number, const std::string& rebuild)
{
    const auto create = [this, &rebuild](const HandleList128& one, ObjectHandle& unit) {
        return createUnit(one, 12, 0, 0, unit, rebuild);
    };
    return makeReplacementUnitOf(*this, drive, number, create, rebuild);
}

int FamilyClassic::createDriveUnit(ObjectHandle drive, std::int32_t type, ObjectHandle& unit)
{
    HandleList128 one;
    clearHandleList(one);
    appendHandle(one, drive);
    return createUnit(one, type, 0, 0, unit);
}

int FamilyClassic::rebuildUnit(ObjectHandle unit, const HandleList128& drives, std::uint8_t ignoreEcc,
                               std::uint8_t* spare)
{
    if (spare != nullptr) *spare = kNoId;
    std::uint8_t status = 0;
    if (getUnitStatus(unit, status) != 0) return -1;
    if (status == kStatusOk) return failWithApiError(kApiUnitIsOk);
    ClassicUnitDescriptor d;
    if (getUnitDescriptor(unitHandle(unit.controller(), unit.unit(), kNoId), d.bytes.data()) != 0) return -1;
    const int type = d.bytes[1];
    int failed = -1;
    std::uint8_t subunit = 0;
    ObjectHandle target = unitHandle(unit.controller(), unit.unit(), kNoId);
    if (type == 1 || type == 2 || type == 5) {
        if (status == kStatusRebuilding) return failWithApiError(kApiUnitIsRebuilding);
        failed = lowestFault(getU16(&d.bytes[kFaultMaskAt]), 16);
        if (failed < 0) return failWithApiError(kApiUnitIsOk);
    } else if (type == 6) {
        const unsigned subunits = d.bytes[0];
        int degraded = -1;
        bool rebuilding = false;
        for (unsigned s = 0; s < subunits && kSubunitStatusAt + s < kSubunitsAt; ++s) {
            const std::uint8_t raw = static_cast<std::uint8_t>(d.bytes[kSubunitStatusAt + s] | 0x03);
            if (raw == 0xEF && degraded < 0) degraded = static_cast<int>(s);
            if (raw == 0xDF) rebuilding = true;
        }
        if (degraded < 0) return failWithApiError(rebuilding ? kApiUnitIsRebuilding : kApiUnitIsOk);
        const std::size_t record = kSubunitsAt + kSubunitSize * static_cast<std::size_t>(degraded);
        if (record + kSubunitSize > ClassicUnitDescriptor::kSize) return failWithApiError(kApiUnitIsOk);
        const unsigned members = d.bytes[record];
        const int m = lowestFault(getU16(&d.bytes[record + kFaultMaskAt]), members);
        if (m < 0) return failWithApiError(kApiUnitIsOk);
        failed = m + degraded * static_cast<int>(members);
        subunit = static_cast<std::uint8_t>(degraded);
        target = unitHandle(unit.controller(), unit.unit(), subunit);
    } else {
        return failWithApiError(kApiRebuildInvalidForUnitConfiguration);
    }
    if (usedCount(drives) == 0) return failWithApiError(kApiInvalidArgument);

    // Every check comes before the replacement is touched, so a refused
    // rebuild leaves a free drive free.
    const ObjectHandle replacement = drives.handles[0];
    ObjectHandle owner = blankHandle(HandleKind::Unit, kNoId);
    if (getDriveUnit(replacement, owner) != 0) return -1;
    const bool free = owner.unit() == kNoId;
    std::int32_t ownerType = 0;
    if (!free) {
        if (owner.depth() == 1 && getUnitType(owner, ownerType) != 0) return -1;
        if (owner.depth() != 1 || (ownerType != kTypeDrive && ownerType != kTypeSpare)) {
            return failWithApiError(kApiReplacementDriveConfigurationInvalid);
        }
    }
    std::uint64_t capacity = 0;
    if (getDriveCapacity(replacement, capacity) != 0) return -1;
    HandleList128 members;
    clearHandleList(members);
    if (getUnitDriveList(target, members) != 0) return -1;
    std::uint64_t smallest = std::numeric_limits<std::uint64_t>::max();
    bool anyMember = false;
    for (std::uint32_t i = 0; i < usedCount(members); ++i) {
        if (members.handles[i].port() == kNoId) continue;
        ObjectHandle member;
        std::uint64_t size = 0;
        if (getDriveUnit(members.handles[i], member) != 0 || getUnitCapacity(member, size) != 0) return -1;
        if (size < smallest) smallest = size;
        anyMember = true;
    }
    // Compared without subtracting, so a drive under the reserved sectors
    // cannot wrap round into a pass.
    if (!anyMember || capacity < smallest || capacity - smallest < kReservedSectors) {
        return failWithApiError(kApiReplacementDriveTooSmall);
    }
    std::uint8_t replacementUnit = owner.unit();
    // What takes a replacement left in a unit of its own.
    const std::string rebuild = wayBack::startRebuild(unit.controller(), unit.unit(), replacement.port(), ignoreEcc);
    if (free && makeReplacementUnit(replacement, replacementUnit, rebuild) != 0) return -1;
    const std::uint8_t spareUnit = ownerType == kTypeSpare ? replacementUnit : kNoId;
    if (spare != nullptr) *spare = spareUnit;
    if (sendReplaceDriveCommand(asController(unit), unit.unit(), static_cast<std::uint8_t>(failed), replacementUnit) != 0) {
        // A drive made a unit here goes back to being free; the reason stays
        // the controller's.
        if (free) {
            deleteMadeUnit(*this, unitHandle(unit.controller(), replacementUnit, kNoId), kTypeDrive, replacement,
                           rebuild);
        }
        return -1;
    }
    if (sendBackgroundTaskCommand(asController(unit), unit.unit(), 4, ignoreEcc ? 3 : 2, type == 6 ? subunit : 0) ==
        0) {
        return 0;
    }
    takeBackReplacement(*this, unit, replacement, spareUnit);
    return -1;
}

int FamilyClassic::pauseRebuild(ObjectHandle unit)
{
    std::uint8_t status = 0;
    if (getUnitStatus(unit, status) != 0) return -1;
    if (status != kStatusRebuilding) return failWithApiError(kApiUnitIsNotRebuilding);
    return sendBackgroundTaskCommand(asController(unit), unit.unit(), 2, 0, 0);
}

int FamilyClassic::resumeRebuild(ObjectHandle unit)
{
    std::uint8_t status = 0;
    if (getUnitStatus(unit, status) != 0) return -1;
    if (status != kStatusRebuilding) return failWithApiError(kApiUnitIsNotRebuilding);
    return sendBackgroundTaskCommand(asController(unit), unit.unit(), 4, 0, 0);
}

int FamilyClassic::verifyUnit(ObjectHandle unit, std::uint8_t stop)
{
    std::int32_t type = 0;
    if (getUnitType(unit, type) != 0) return -1;
    if (type != 1 && type != 2 && type != 5 && type != 6) {
        return failWithApiError(kApiVerifyInvalidForUnitConfiguration);
    }
    std::uint8_t status = 0;
    if (getUnitStatus(unit, status) != 0) return -1;
    if (stop ? status != kStatusVerifying : status != kStatusOk) return failWithApiError(kApiInvalidVerifyForUnitMode);
    if (sendUnitOpcode(*this, unit, kVerifyOpcode, stop ? 0x80 : 0x01) != 0) return -1;
    if (stop || sendBackgroundTaskCommand(asController(unit), unit.unit(), 4, 0, 0) == 0) return 0;
    // The verify runs already: stop it, so that a start reported as failed
    // leaves the unit as it was.
    const LastErrorRecord reason = lastErrorRecord();
    if (sendUnitOpcode(*this, unit, kVerifyOpcode, 0x80) != 0) {
        noteFailedUndo(asController(unit), 'u', unit.unit(), "is left verifying: the verify could not be stopped again",
                       {}, {wayBack::stopVerify(unit.controller(), unit.unit())});
    }
    lastErrorRecord() = reason;
    return -1;
}

int FamilyClassic::flushWriteCache(ObjectHandle unit)
{
    std::int32_t type = 0;
    if (getUnitType(unit, type) != 0) return -1;
    if (type == kTypeDrive || type == kTypeSpare) return failWithApiError(kApiWriteCacheNotSupported);
    return sendUnitOpcode(*this, unit, kFlushOpcode, 0);
}

namespace {

int sendMediaScan(FamilyClassic& classic, ObjectHandle controller, std::uint8_t on)
{
    ClassicCommandPacket packet = FamilyClassic::makeCommand(kClassicMediaScan, 2);
    packet.bytes[5] = 4;
    packet.bytes[6] = on;
    return classic.sendCommand(asController(controller), packet);
}

}  // namespace

int FamilyClassic::startMediaScan(ObjectHandle controller) { return sendMediaScan(*this, controller, 1); }
int FamilyClassic::stopMediaScan(ObjectHandle controller) { return sendMediaScan(*this, controller, 0); }

int FamilyClassic::addDrive(ObjectHandle drive, ObjectHandle& added)
{
    const std::uint8_t port = drive.port();
    bool present = false;
    if (readDrivePresent(asController(drive), port, present) != 0) return -1;
    if (present) return failWithApiError(kApiPortInUse);
    if (sendScanPortCommand(drive) != 0) return -1;
    return makeDriveHandle(drive.controller(), port, added);
}

int FamilyClassic::removeDrive(ObjectHandle drive)
{
    const std::uint8_t port = drive.port();
    const ObjectHandle controller = asController(drive);
    if (requireDrive(controller, port, kApiPortEmpty46) != 0) return -1;
    ObjectHandle position = blankHandle(HandleKind::Unit, kNoId);
    if (getDriveUnit(drive, position) != 0) return -1;
    if (position.unit() != kNoId) {
        std::int32_t type = 0;
        if (getUnitType(position, type) != 0) return -1;
        if (position.depth() == 1) {
            if (type != kTypeDrive && type != kTypeSpare && type != 14) return failWithApiError(kApiPortBusy);
            if (deleteUnit(position, 0, 0) != 0) return -1;
            // The export keeps the unit on the drive: a drive that stays
            // would look free while it carries it.
            if (sendRemoveDriveCommand(controller, 0, port, 0) == 0) return 0;
            putBackExported(*this, position, {drive}, {}, drive, 0);
            return -1;
        } else {
            if (type != kTypeDrive && type != 14) return failWithApiError(kApiPortBusy);
            ObjectHandle parent = position;
            // The parent's path ends a level above the drive's.
            const std::size_t last = position.depth() == 0 ? 0 : position.depth() - 1u;
            for (std::size_t level = last; level < 4; ++level) parent.setLevel(level, kNoId);
            parent.setDepth(static_cast<std::uint8_t>(position.depth() - 1));
            std::int32_t parentType = 0;
            if (getUnitType(parent, parentType) != 0) return -1;
            if (parentType != 1 && parentType != 2 && parentType != 5) {
                return failWithApiError(kApiRemoveOperationInvalidForUnit);
            }
            std::uint8_t parentStatus = 0;
            std::uint8_t own = 0;
            if (getUnitStatus(parent, parentStatus) != 0 || getUnitStatus(position, own) != 0) return -1;
            const bool busy =
                parentStatus != kStatusOk && parentStatus != kStatusVerifying && parentStatus != kStatusInitializing;
            if (busy && own == kStatusOk) return failWithApiError(kApiRemoveOperationInvalidForUnit);
        }
    }
    return sendRemoveDriveCommand(controller, 0, port, 0);
}

int FamilyClassic::rescanController(ObjectHandle controller, std::uint8_t notify, HandleList128& units,
                                    HandleList128& drives)
{
    // A port that cannot be scanned is passed over, so that one drive never
    // keeps the others from their units, unless every port is. What makes
    // the lists untrue ends the rescan instead (the port list, the unit
    // list before the import, an import, an imported unit's drives, a
    // notice) and undoes what it did (exported units keep their
    // configuration), so that it run again finds the same; the operating
    // system hears of the units last. What it passes over goes into the
    // rescan record with the failing step's error; a unit that then comes
    // without a drive is taken back. Only the drives it scanned in are
    // imported: one attached before stays as it is.
    startRescanRecord(controller);
    units.count = 0;
    drives.count = 0;
    HandleList128 ports;
    clearHandleList(ports);
    if (getPortList(controller, ports) != 0) return -1;
    std::vector<ObjectHandle> found;
    std::vector<ObjectHandle> added;
    HandleList128 before;
    clearHandleList(before);
    RescanImports imports;
    HandleList128& imported = imports.known;
    bool importing = false;
    std::vector<std::pair<ObjectHandle, LastErrorRecord>> unread;
    bool unreadNoted = false;
    DrivesLeftIn left;
    left.attachedStay = true;
    bool failing = false;
    // A drive taken back is no longer the undo's to take back.
    const auto takeBack = [&](const ObjectHandle& drive, bool seen = true) {
        takeBackScannedDrive(*this, controller, drive, left, seen, failing);
        added.erase(std::remove_if(added.begin(), added.end(),
                                   [&drive](const ObjectHandle& d) { return d.port() == drive.port(); }),
                    added.end());
    };
    const auto undo = [&] {
        const LastErrorRecord reason = lastErrorRecord();
        // A drive whose unit could not be read goes back out with the rest
        // unimported: it was passed over.
        if (!unreadNoted) {
            for (const auto& [drive, error] : unread) notePassedOver(PassedOverStep::ReadPort, drive.port(), error);
        }
        failing = true;
        // This rescan imports only what it scans in: no rescan brings in a
        // drive left attached beside a unit named, so each is named with the
        // listing that tells whether it is in a unit.
        if (importing && deleteUnitsImportedSince(*this, controller, before, imports, 0, true) != UnitsLeft::None) {
            left.unitsLeft = UnitsLeft::Unknown;
        }
        const std::vector<ObjectHandle> scanned = added;
        for (const ObjectHandle& drive : scanned) takeBack(drive);
        noteDrivesLeftIn(controller, left);
        lastErrorRecord() = reason;
        return -1;
    };
    std::uint32_t passedOver = 0;
    for (std::uint32_t i = 0; i < usedCount(ports) && i < kPorts; ++i) {
        ObjectHandle drive;
        std::uint8_t status = 0;
        const std::uint8_t port = ports.handles[i].port();
        if (makeDriveHandle(controller.controller(), port, drive) != 0 || getDriveStatus(drive, status) != 0) {
            notePassedOver(PassedOverStep::ReadPort, port, lastErrorRecord());
            ++passedOver;
            continue;
        }
        if (status != 0) continue;
        ObjectHandle made;
        if (addDrive(drive, made) != 0) {
            notePassedOver(PassedOverStep::ScanPort, port, lastErrorRecord());
            ++passedOver;
            continue;
        }
        added.push_back(drive);
        if (getDriveStatus(drive, status) != 0) {
            // A drive whose status is unknown is not listed: it goes
            // back out, for the next rescan to find.
            notePassedOver(PassedOverStep::ReadPort, port, lastErrorRecord());
            ++passedOver;
            takeBack(drive, false);
            continue;
        }
        if (status == 0xFF) found.push_back(drive);
        // A scan that found no drive left nothing to take back.
        if (status == 0 || status == 1) added.pop_back();
    }
    if (found.empty()) {
        noteDrivesLeftIn(controller, left);
        // Lists of nothing found would be untrue when no port was looked at.
        const std::uint32_t tried = std::min<std::uint32_t>(usedCount(ports), kPorts);
        return tried != 0 && passedOver == tried ? failRescanOfNoPort(controller) : 0;
    }
    if (getUnitList(controller, before) != 0) return undo();
    importing = true;
    for (const ObjectHandle& drive : found) {
        // A drive the import of an earlier one took into its unit has
        // nothing left to import.
        ObjectHandle owner = blankHandle(HandleKind::Unit, kNoId);
        if (getDriveUnit(drive, owner) != 0) {
            unread.emplace_back(drive, lastErrorRecord());
            continue;
        }
        if (owner.unit() != kNoId) continue;
        HandleList128 one;
        HandleList128 made;
        clearHandleList(one);
        clearHandleList(made);
        appendHandle(one, drive);
        bool unseen = false;
        if (importUnit(one, 0, made, &unseen) != 0) {
            // What the failed import made is the undo's too.
            for (std::uint32_t m = 0; m < usedCount(made) && imported.count < HandleList128::kCapacity; ++m) {
                appendHandle(imported, made.handles[m]);
            }
            if (unseen) imports.unsure.push_back(drive.port());
            return undo();
        }
        if (made.count > 0 && imported.count < HandleList128::kCapacity) appendHandle(imported, made.handles[0]);
    }
    std::vector<std::uint8_t> used;
    std::vector<HandleList128> membersOf;
    // The read of a unit's drives tells its type: the single-drive units of
    // types 12 and 13 are told to no kernel.
    HandleList128 untold;
    clearHandleList(untold);
    for (std::uint32_t i = 0; i < usedCount(imported); ++i) {
        HandleList128 members;
        clearHandleList(members);
        std::int32_t type = 0;
        if (getUnitDriveList(imported.handles[i], members, &type) != 0) return undo();
        if (type == kTypeDrive || type == kTypeSpare) appendHandle(untold, imported.handles[i]);
        for (std::uint32_t m = 0; m < usedCount(members); ++m) used.push_back(members.handles[m].port());
        membersOf.push_back(members);
    }
    if (!rescanRecord(controller).empty() || !unread.empty()) {
        takeBackIncompleteUnits(*this, controller, imported, membersOf, 0, [&](std::uint8_t port) {
            const auto scanned = std::find_if(added.begin(), added.end(),
                                              [port](const ObjectHandle& d) { return d.port() == port; });
            if (scanned != added.end()) takeBack(*scanned);
        });
    }
    const auto inUnit = [&used](std::uint8_t port) { return std::find(used.begin(), used.end(), port) != used.end(); };
    // A drive whose unit could not be read, and that no import took into
    // its unit, may carry a unit of its own: it goes back out, for the next
    // rescan to find and import, and is never a found drive.
    for (const auto& [drive, error] : unread) {
        if (inUnit(drive.port())) continue;
        notePassedOver(PassedOverStep::ReadPort, drive.port(), error);
        takeBack(drive);
    }
    unreadNoted = true;
    if (notify && announceEveryUnit(*this, controller, withoutUnits(imported, untold), imports.kept) != 0) {
        return undo();
    }
    HandleList128 list;
    clearHandleList(list);
    for (const ObjectHandle& drive : found) {
        const bool unknown = std::any_of(unread.begin(), unread.end(),
                                         [&drive](const auto& u) { return u.first.port() == drive.port(); });
        if (!inUnit(drive.port()) && !unknown) appendHandle(list, drive);
    }
    for (std::uint32_t i = 0; i < usedCount(imported); ++i) units.handles[units.count++] = imported.handles[i];
    drives = list;
    noteDrivesLeftIn(controller, left);
    return 0;
}
