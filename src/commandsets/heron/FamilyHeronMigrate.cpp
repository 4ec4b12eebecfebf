// The newer families' reshaping of a unit: migration to another type, drive
// set or stripe (0x6F with the new records), a single drive made a mirror,
// and a mirror split into two single units.
#include <vector>

#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/HeronPackets.h"
#include "base/LastError.h"
#include "base/UnitCodes.h"
#include "base/WayBack.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/CreatedUnit.h"
#include "commandsets/UndoRecord.h"
#include "commandsets/UnitImport.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/UnitDescriptors.h"

namespace {

constexpr std::uint8_t kMakeMirror = 8;
constexpr std::uint8_t kSplit = 2;

bool hasStripe(std::int32_t type)
{
    return type == 0 || type == 5 || type == kTypeRaid10 || type == kTypeRaid6 || type == kTypeRaid50;
}

// 0x6F on a unit with its 1980 zero bytes: the split and the mirror join
// carry their request in the command itself.
int sendReconfigure(FamilyHeron& heron, ObjectHandle unit, std::uint8_t action, std::uint8_t joining)
{
    HeronCommandPacket packet = FamilyHeron::makeCommand(kHeronReconfigure, heron.commandSize(3));
    packet.command()[3] = unit.unit();
    packet.command()[8] = 1;
    packet.command()[10] = action;
    packet.command()[11] = joining;
    std::vector<std::uint8_t> data(kUnitArrayBytes, 0);
    return heron.sendRequest(asController(unit), kHeronFirmwareCommand, packet, data.data(),
                             static_cast<std::uint32_t>(data.size()));
}

// The units a split made (not bare drives), each told to the operating
// system when notify is set and its flags ask for it. A split cannot be
// taken back, so a failed read keeps no unit from the kernel: the unit list
// is read a second time, and a unit whose type or flags cannot be read
// counts as a unit to tell of. What the kernel was left without goes into
// the command's record with the commands that tell it of the unit. The
// caller learns every unit found, and on failure the last failure's error.
int announceSplitUnits(FamilyHeron& heron, ObjectHandle unit, const HandleList128& before, std::uint8_t notify,
                       HandleList128& units)
{
    const ObjectHandle controller = asController(unit);
    HandleList128 fresh;
    if (unitsNotIn(heron, controller, before, fresh) != 0 && unitsNotIn(heron, controller, before, fresh) != 0) {
        if (notify) {
            std::vector<unsigned> listed;
            for (std::uint32_t i = 0; i < usedCount(before); ++i) listed.push_back(before.handles[i].unit());
            noteFailedUndo(controller, 'u', unit.unit(),
                           "was split, but the unit list could not be read: the operating system was not told of "
                           "the unit split off",
                           {}, {wayBack::unitBesides(controller.controller(), listed)});
        }
        return -1;
    }
    HandleList128 found;
    clearHandleList(found);
    bool failed = false;
    LastErrorRecord reason = lastErrorRecord();
    const auto keep = [&] {
        failed = true;
        reason = lastErrorRecord();
    };
    for (std::uint32_t i = 0; i < usedCount(fresh); ++i) {
        const ObjectHandle& made = fresh.handles[i];
        std::int32_t type = 0;
        if (heron.getUnitType(made, type) != 0) {
            keep();
        } else if (type == kTypeDrive) {
            continue;
        }
        appendHandle(found, made);
        if (!notify) continue;
        std::uint8_t flags = 0;
        if (heron.getUnitFlags(made, flags) != 0) {
            keep();
        } else if ((flags & 0x01) == 0) {
            continue;
        }
        LunSet added = 0;
        if (OsInterface::notifyUnitChange(controller, made, 1, &added) == 0) continue;
        keep();
        // A notice that added a device before it failed (its close, a later
        // LUN) leaves the unit known to the kernel.
        const std::string path = objectPath(controller.controller(), 'u', made.unit());
        if (added != 0) {
            CommandNote note;
            note.sentence = path + " has its device in the operating system: the notice failed after it was added";
            noteInCommandRecord(std::move(note));
        } else {
            noteFailedUndo(controller, 'u', made.unit(),
                           "was split off and has no device in the operating system: it could not be told of it",
                           {}, wayBack::unitOutThenRescan(controller.controller(), made.unit()));
        }
    }
    units = found;
    if (!failed) return 0;
    lastErrorRecord() = reason;
    return -1;
}

}  // namespace

int FamilyHeron::sendMigrateRecords(ObjectHandle unit, std::uint8_t* records, std::uint32_t length)
{
    HeronCommandPacket packet = makeCommand(kHeronReconfigure, commandSize(3));
    packet.command()[3] = unit.unit();
    putU16(&packet.command()[6], static_cast<std::uint16_t>(length));
    packet.command()[8] = 1;
    return sendRequest(asController(unit), kHeronFirmwareCommand, packet, records, length);
}

int FamilyHeron::makeMirror(const HandleList128& drives, std::uint32_t count, ObjectHandle single)
{
    const ObjectHandle* joining = nullptr;
    for (std::uint32_t i = 0; i < count && !joining; ++i) {
        ObjectHandle owner;
        if (getDriveUnit(drives.handles[i], owner) != 0) return -1;
        if (owner.unit() == kNoId) joining = &drives.handles[i];
    }
    if (!joining) return failWithApiError(kApiDrivesBelongToAnotherUnit);
    HandleList128 one;
    clearHandleList(one);
    appendHandle(one, *joining);
    ObjectHandle cbod;
    if (createUnit(one, kTypeDrive, 0, 0, cbod, 0, nullptr, 0) != 0) return -1;
    if (sendReconfigure(*this, single, kMakeMirror, cbod.unit()) == 0) return 0;
    // The drive goes back to being free, with the controller's reason kept.
    deleteMadeUnit(*this, cbod, kTypeDrive, *joining);
    return -1;
}

int FamilyHeron::startMigrateUnit(ObjectHandle unit, const HandleList128& drives, std::int32_t type,
                                  std::int32_t stripe, std::uint8_t notify, std::int32_t group)
{
    if (type == kTypeRaid6 && requireRaid6(unit) != 0) return -1;
    std::int32_t current = 0;
    if (getUnitType(unit, current) != 0) return -1;
    bool change = current != type;
    if (hasStripe(current)) {
        std::int32_t size = 0;
        if (getUnitStripeSize(unit, size) != 0) return -1;
        // A code that cannot be shifted names no stripe the unit can have.
        const bool same = stripe >= 1 && stripe <= 31 && static_cast<std::int64_t>(1u << (stripe - 1)) == size;
        change = change || !same;
    }
    HandleList128 now;
    clearHandleList(now);
    if (getUnitDriveList(unit, now) != 0) return -1;
    const std::uint32_t wanted = usedCount(drives), have = usedCount(now);
    if (wanted < have) return failWithApiError(kApiAllSourceDrivesInDestination);
    // Every drive of the unit stays in it; a list that swaps one out is no
    // migration the controller can make.
    for (std::uint32_t k = 0; k < have; ++k) {
        const std::uint8_t port = now.handles[k].port();
        if (port == kNoId) continue;
        bool kept = false;
        for (std::uint32_t i = 0; i < wanted && !kept; ++i) kept = drives.handles[i].port() == port;
        if (!kept) return failWithApiError(kApiAllSourceDrivesInDestination);
    }
    if (wanted > have) change = true;
    for (std::uint32_t i = 0; i < wanted && !change; ++i) {
        bool listed = false;
        for (std::uint32_t k = 0; k < have && !listed; ++k) listed = now.handles[k].port() == drives.handles[i].port();
        change = !listed;
    }
    if (!change) return failWithApiError(kApiSourceAndDestinationUnitsSame);
    ObjectHandle same = unit;
    return createUnit(drives, type, stripe, notify, same, group, 1, nullptr, 0);
}

int FamilyHeron::splitMirror(ObjectHandle unit, std::uint8_t notify, HandleList128& units)
{
    std::int32_t type = 0;
    if (getUnitType(unit, type) != 0) return -1;
    if (type != 1 && type != 2) return failWithApiError(kApiUnitConfigurationNotAMirror);
    const ObjectHandle controller = asController(unit);
    HandleList128 before;
    clearHandleList(before);
    if (getUnitList(controller, before) != 0) return -1;
    if (sendReconfigure(*this, unit, kSplit, 0) != 0) return -1;
    return announceSplitUnits(*this, unit, before, notify, units);
}
