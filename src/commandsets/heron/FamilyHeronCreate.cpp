// The newer families' unit creation: the checks of the drive list, the
// RAID-10 and RAID-50 grouping, and the descriptor records sent with 0x74.
#include <vector>

#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/HeronPackets.h"
#include "base/LittleEndian.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/UnitCodes.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/CreatedUnit.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/UnitDescriptors.h"

namespace {

// Checks and builds a new unit on a newer controller from a list of drives, then hands it to the
// firmware. createUnit validates the type, drive count, stripe code and type-8 grouping with the
// small helpers, then checks every drive. Only after that does it delete the drives' CBOD units. A
// Records buffer collects 20-byte descriptor records: a top record, child records per subunit and
// drive, and one record per volume. They go out in a create command, or to sendMigrateRecords when
// migrating; alternatively the request becomes a mirror through makeMirror.
constexpr std::size_t kRecordBytes = 20;
constexpr std::size_t kRecordBuffer = 2140;
// 2140 / 20 = 107 records at most, counting the unit's own records and the volume records
// together.
constexpr std::size_t kMaxRecords = kRecordBuffer / kRecordBytes;
// Each volume's doubled size, and the running sum of those sizes, must stay at or below 2^62.
constexpr std::uint64_t kMaxVolumeSize = 1ull << 62;

bool driveCountFits(std::int32_t type, std::uint32_t n)
{
    switch (type) {
    // For example, type 6 takes 4, 6 or 8 drives but not 5, and type 8 needs at least 6 before
    // raid50Group narrows it further.
    case 0: return n > 1;
    case 2: return n == 2;
    case 5: return n > 2;
    case 6: return n > 3 && n % 2 == 0;
    case 7: return n > 4;
    case 8: return n > 5;
    default: return n == 1;  // 11, 12, 13, 15
    }
}

bool knownType(std::int32_t type)
{
    // createUnit rejects any other type before the count and stripe checks, so the default in
    // driveCountFits only sees types listed here.
    return type == 0 || type == 2 || type == 5 || type == 6 || type == 7 || type == 8 || type == kTypeSingle || type == kTypeDrive ||
           type == 13 || type == 15;
}

bool stripeFits(std::int32_t type, std::int32_t stripe)
{
    // Types not named here, such as 2 and the single-drive types, accept any stripe value; none of
    // them writes it into a record.
    if (type == 7) return stripe == 7;
    if (type == 0 || type == 5 || type == 6 || type == 8) return stripe == 5 || stripe == 7 || stripe == 9;
    return true;
}

// The drives per RAID-50 subunit for n drives and the asked group; 0 when
// the pair is not allowed. The count is looked up, never divided by.
std::uint32_t raid50Group(std::uint32_t n, std::int32_t asked)
{
    struct Row {
        std::uint32_t drives;
        std::uint32_t groups[3];
    };
    static const Row rows[] = {{6, {3}},        {9, {3}},     {8, {4}},      {10, {5}},    {12, {3, 4, 6}},
                               {14, {7}},       {15, {5}},    {16, {4, 8}},  {18, {6, 9}}, {20, {5, 10}},
                               {21, {7}},       {22, {11}},   {24, {6, 8, 12}}, {26, {13}}, {27, {9}},
                               {28, {7, 14}},   {30, {10, 15}}, {32, {8, 16}}};
    // For example, 12 drives asking for groups of 4 get 4, 12 drives asking for 5 get 0, and 6
    // drives get 3 whatever is asked.
    for (const Row& row : rows) {
        if (row.drives != n) continue;
        if (row.groups[1] == 0) return row.groups[0];  // the only grouping; the request is ignored
        for (std::uint32_t g : row.groups) {
            // The zero entries that pad a row never match, even when asked is 0.
            if (g != 0 && static_cast<std::int32_t>(g) == asked) return g;
        }
        return 0;
    }
    return 0;
}

// Records grows in 20-byte steps. add zero-fills the new record, sets its first four bytes and
// returns a pointer that stays valid only until the next add, which may reallocate the vector.
struct Records {
    std::vector<std::uint8_t> bytes;
    std::uint8_t* add(std::uint8_t children, std::uint8_t type, std::uint8_t byte2, std::uint8_t byte3)
    {
        bytes.resize(bytes.size() + kRecordBytes, 0);
        std::uint8_t* r = &bytes[bytes.size() - kRecordBytes];
        r[0] = children;
        r[1] = type;
        r[2] = byte2;
        r[3] = byte3;
        return r;
    }
    std::size_t count() const { return bytes.size() / kRecordBytes; }
};

}  // namespace

int FamilyHeron::createUnit(const HandleList128& drives, std::int32_t type, std::int32_t stripe, std::uint8_t notify,
                            ObjectHandle& unit, std::int32_t group, const std::uint64_t* volumes,
                            std::int32_t volumeCount)
{
    // The shorter overload creates a unit and never migrates.
    return createUnit(drives, type, stripe, notify, unit, group, 0, volumes, volumeCount);
}

int FamilyHeron::createUnit(const HandleList128& drives, std::int32_t type, std::int32_t stripe, std::uint8_t notify,
                            ObjectHandle& unit, std::int32_t group, std::int32_t migrate,
                            const std::uint64_t* volumes, std::int32_t volumeCount)
{
    // A migration carries no volume records, whatever the caller passed.
    if (migrate) volumeCount = 0;
    // A count beyond the list's capacity names drives that are not there.
    if (drives.count > HandleList128::kCapacity) return failWithApiError(kApiInvalidNumberOfDrives);
    const std::uint32_t n = drives.count;
    if (n == 0) return failWithApiError(kApiInvalidNumberOfDrives);
    // The controller comes from the first drive; checkListedDrive later rejects drives that belong
    // to another controller.
    const ObjectHandle controller = asController(drives.handles[0]);
    if (type == 7 && requireRaid6(controller) != 0) return -1;
    // Type 15 is refused on controllers whose family number is above 7.
    if (type == 15 && OsInterface::getControllerFamily(controller) > 7) {
        return failWithApiError(kApiFeatureNotSupported);
    }
    if (!knownType(type)) return failWithApiError(kApiInvalidConfiguration);
    if (!driveCountFits(type, n)) return failWithApiError(kApiInvalidNumberOfDrives);
    if (!stripeFits(type, stripe)) return failWithApiError(kApiInvalidStripeSize);
    // perSubunit stays 0 except for types 6 and 8. Only those branches divide by it, and a 0 from
    // raid50Group has already failed the request here.
    std::uint32_t perSubunit = 0;
    if (type == 6) perSubunit = 2;
    if (type == 8 && (perSubunit = raid50Group(n, group)) == 0) return failWithApiError(kApiInvalidGrouping);
    if (volumeCount < 0 || (volumeCount > 0 && !volumes)) return failWithApiError(kApiInvalidArgument);

    // Every drive is checked before anything changes; the CBOD units among
    // them are deleted only once the whole request stands.
    std::vector<ObjectHandle> cbods;
    // Nothing is deleted or sent inside this loop, so any failure in it leaves the controller
    // unchanged.
    for (std::uint32_t i = 0; i < n; ++i) {
        const ObjectHandle& drive = drives.handles[i];
        if (checkListedDrive(drives, n, i, controller, kApiDrivesNotFromSameController28, kApiDuplicateDrive) != 0) {
            return -1;
        }
        std::uint8_t status = 0;
        if (getDriveStatus(drive, status) != 0) return -1;
        // A clear 0x80 bit in the drive's status fails with the port-empty error, and a clear 0x01
        // bit with the drive error.
        if ((status & 0x80) == 0) return failWithApiError(kApiPortEmpty30);
        if ((status & 0x01) == 0) return failWithApiError(kApiDriveError32);
        ObjectHandle owner;
        if (getDriveUnit(drive, owner) != 0) return -1;
        // A drive owned by no unit needs no further check. When migrating, a drive already in the
        // unit being changed is accepted as well.
        if (owner.unit() == kNoId) continue;
        if (migrate && owner.unit() == unit.unit()) continue;
        std::int32_t ownerType = 0;
        // Only top-level owners (depth 1) of the drive type are queued for deletion; any other
        // owner, including a deeper unit, fails the request.
        if (unitDepth(owner) == 1 && getUnitType(owner, ownerType) != 0) return -1;
        if (unitDepth(owner) == 1 && ownerType == kTypeDrive) {
            cbods.push_back(owner);
            continue;
        }
        return failWithApiError(kApiDrivesBelongToAnotherUnit);
    }

    Records records;
    const auto port = [&](std::uint32_t i) { return drives.handles[i].port(); };
    const std::uint8_t code = static_cast<std::uint8_t>(stripe);
    switch (type) {
    case 0:
    case 2:
    case 5:
    case 7: {
        // Flat types get one top record, with the drive count as its children and, except for type
        // 2, the stripe code. One type-12 record per drive follows, carrying its port in byte 3;
        // for example, type 5 over 3 drives gives 4 records, 80 bytes.
        std::uint8_t* top = records.add(static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(type), type == 2 ? 0 : code, 0);
        if (type == 7) {
            // Type 7 also sets byte 18 of the top record and adds a 0x30 record ahead of the drive
            // records.
            top[18] = 1;
            records.add(0, 0x30, 0, 0);
        }
        for (std::uint32_t i = 0; i < n; ++i) records.add(0, 12, 0, port(i));
        break;
    }
    case 6:
    case 8: {
        // For example, type 8 with 12 drives in groups of 4 gives a top record with 3 children.
        // Each subunit then gets a type-5 record with the stripe code followed by its 4
        // consecutive drives: 1 + 3 × 5 = 16 records. Type 6 puts the stripe code on the top
        // record instead.
        const std::uint32_t subunits = n / perSubunit;
        records.add(static_cast<std::uint8_t>(subunits), 0, type == 6 ? code : 0, 0);
        for (std::uint32_t s = 0; s < subunits; ++s) {
            records.add(static_cast<std::uint8_t>(perSubunit), type == 6 ? 2 : 5, type == 6 ? 0 : code, 0);
            for (std::uint32_t i = s * perSubunit; i < (s + 1) * perSubunit; ++i) records.add(0, 12, 0, port(i));
        }
        break;
    }
    case 11:
    case 12:
    case 13:
    // Single-drive types get one record naming the first drive's port, and no top record.
    case 15: records.add(0, static_cast<std::uint8_t>(type), 0, port(0)); break;
    default: return failWithApiError(kApiConfigurationNotSupported);
    }
    // Volume records must fit beside the unit's records in the 107-record buffer. For example,
    // after 16 records at most 91 volumes fit.
    if (volumeCount > 0 && static_cast<std::size_t>(volumeCount) > kMaxRecords - records.count()) {
        return failWithApiError(kApiInvalidArgument);
    }
    std::uint64_t start = 0;
    for (std::int32_t i = 0; i < volumeCount; ++i) {
        const std::uint64_t size = volumes[i];
        // Both tests keep start + 2 × size at or below 2^62 without overflowing on the way.
        if (size > kMaxVolumeSize / 2 || start > kMaxVolumeSize - 2 * size) {
            return failWithApiError(kApiInvalidArgument);
        }
        std::uint8_t* r = records.add(0, 0x80, static_cast<std::uint8_t>(i), 0);
        // The first volume keeps a zero start; each later one records the sum of the doubled sizes
        // before it. For example, sizes 100 and 50 give (start 0, length 200) and (start 200,
        // length 100).
        if (i > 0) {
            putU32(&r[4], static_cast<std::uint32_t>(start));
            putU32(&r[8], static_cast<std::uint32_t>(start >> 32));
        }
        putU32(&r[12], static_cast<std::uint32_t>(2 * size));
        putU32(&r[16], static_cast<std::uint32_t>((2 * size) >> 32));
        start += 2 * size;
    }

    // A single drive joined by a second one becomes a mirror by its own command.
    bool mirror = false;
    // Only a migration of two drives into type 2 is checked, and only a current type of 11 takes
    // the mirror path.
    if (migrate && type == 2 && n == 2) {
        std::int32_t current = 0;
        if (getUnitType(unit, current) != 0) return -1;
        mirror = current == 11;
    }
    // A delete the controller refuses is passed over: the request itself
    // tells whether the drive is free. One that never reached the
    // controller ends it with its own error, which the request's refusal
    // would otherwise hide.
    for (const ObjectHandle& cbod : cbods) {
        if (deleteUnit(cbod, 0, 128) != 0 && lastErrorFailedOnTheWay()) return -1;
    }
    // The mirror path sends none of the records built above.
    if (mirror) return makeMirror(drives, n, unit);
    if (migrate) {
        return sendMigrateRecords(unit, records.bytes.data(), static_cast<std::uint32_t>(records.bytes.size()));
    }
    HeronCommandPacket packet = makeCommand(kHeronCreate, commandSize(3));
    // Bytes 6 and 7 of the command carry the length of the record bytes, and byte 8 is set to 1.
    putU16(&packet.command()[6], static_cast<std::uint16_t>(records.bytes.size()));
    packet.command()[8] = 1;
    if (sendRequest(controller, kHeronFirmwareCommand, packet, records.bytes.data(),
                    static_cast<std::uint32_t>(records.bytes.size())) != 0) {
        return -1;
    }
    // The caller's handle names no unit unless one exists when this returns.
    ObjectHandle made;
    // The new unit's number is read from byte 3 of the packet after the request returns, and the
    // caller's handle is passed on to finishCreatedUnit.
    if (makeUnitHandle(controller.controller(), kNoId, packet.command()[3], kNoId, kNoId, made) != 0) {
        return failWithApiError(kApiFailedToGetUnitId);
    }
    return finishCreatedUnit(*this, controller, made, unit, type, notify, drives.handles[0]);
}
