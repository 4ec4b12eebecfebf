// The older families' unit creation: the checks of type, drive count, stripe
// and drive list, the capacity arithmetic and the descriptor sent with 0x54.
#include <vector>

#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/LastError.h"
#include "base/LittleEndian.h"
#include "base/ObjectHandle.h"
#include "base/UnitCodes.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/CreatedUnit.h"
#include "commandsets/classic/ClassicUnitLayout.h"
#include "commandsets/classic/FamilyClassic.h"

namespace {

constexpr std::uint32_t kAcceptedTypes = 0xB065;
// The status array has 16 entries; no unit can hold more drives than that.
constexpr std::uint32_t kMaxMembers = 16;
constexpr std::uint64_t kMax32 = 0xFFFFFFFFu;

constexpr std::size_t kStripedBuffer = 204;
constexpr std::size_t kRaid10Buffer = 312;
constexpr std::size_t kPairsAt = 24;
constexpr std::size_t kPairSize = 36;

std::uint32_t cut32(std::uint64_t v) { return v > kMax32 ? static_cast<std::uint32_t>(kMax32) : static_cast<std::uint32_t>(v); }

// n data-carrying drives of usable sectors each, cut to 32 bits and rounded
// down to whole stripes across them. n is at most 16 and usable is taken at
// most 2^32, so the product cannot overflow; the granule is never 0.
std::uint32_t stripedCapacity(std::uint32_t n, std::uint64_t usable, std::int32_t stripe)
{
    const std::uint32_t capacity = cut32(static_cast<std::uint64_t>(n) * cut32(usable));
    const std::uint32_t granule = n << stripe;
    return granule == 0 ? capacity : capacity - capacity % granule;
}

struct Descriptor {
    std::vector<std::uint8_t> bytes;
    std::uint16_t used = 0;
};

void putMember(std::uint8_t* r, std::uint8_t port, std::uint8_t index, std::uint32_t capacity)
{
    r[1] = 12;
    r[2] = port;
    r[3] = index;
    putU32(&r[8], capacity);
}

}  // namespace

int FamilyClassic::checkUnitType(std::int32_t type)
{
    if (type >= 0 && type < 16 && (kAcceptedTypes & (1u << type)) != 0) return 1;
    failWithApiError(kApiConfigurationNotSupported);
    return 0;
}

int FamilyClassic::checkDriveCount(std::int32_t type, std::uint32_t count)
{
    bool fits = false;
    switch (type) {
    case 0: fits = count >= 2; break;
    case 2: fits = count == 2; break;
    case 5: fits = count >= 3; break;
    case 6: fits = count >= 4 && count % 2 == 0; break;
    default: fits = count == 1; break;  // 12, 13, 15
    }
    // More than the ports there are cannot name distinct drives.
    if (fits && count <= kMaxMembers) return 1;
    failWithApiError(kApiInvalidNumberOfDrives);
    return 0;
}

int FamilyClassic::checkStripeSize(std::int32_t type, std::int32_t stripe)
{
    bool fits = true;
    if (type == 0 || type == 6) fits = stripe >= 4 && stripe <= 11;
    if (type == 5) fits = stripe == 7;
    if (fits) return 1;
    failWithApiError(kApiInvalidStripeSize);
    return 0;
}

// The smallest capacity of the listed drives less the reserved sectors; a
// drive too small to keep them is refused rather than wrapped round.
int FamilyClassic::usableCapacity(const HandleList128& drives, std::uint64_t& usable)
{
    std::uint64_t smallest = kMax32;
    for (std::uint32_t i = 0; i < drives.count && i < kMaxMembers; ++i) {
        std::uint64_t capacity = 0;
        if (getDriveCapacity(drives.handles[i], capacity) != 0) return -1;
        if (capacity < smallest) smallest = capacity;
    }
    if (smallest <= kReservedSectors) return failWithApiError(kApiInvalidConfiguration);
    usable = smallest - kReservedSectors;
    return 0;
}

int FamilyClassic::createSingleDriveUnit(ObjectHandle drive, std::int32_t type, std::uint64_t capacity,
                                         ObjectHandle& unit)
{
    std::vector<std::uint8_t> d(ClassicUnitDescriptor::kSize, 0);
    d[1] = static_cast<std::uint8_t>(type);
    d[2] = drive.port();
    putU32(&d[8], cut32(capacity));
    return sendCreateUnitCommand(asController(drive), static_cast<int>(d.size()), d.data(), 12, unit);
}

// RAID-0, RAID-1 and RAID-5 share one layout: the header, then one member
// record per drive in list order.
int FamilyClassic::createFlatUnit(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                                  std::uint64_t usable, ObjectHandle& unit)
{
    const std::uint32_t n = drives.count;
    if (n < 2 || n > kMaxMembers) return failWithApiError(kApiInvalidNumberOfDrives);
    if (type != 2 && !checkStripeSize(type, stripe)) return -1;
    std::uint32_t capacity = 0;
    std::uint32_t member = 0;
    if (type == 2) {
        capacity = cut32(usable);
        member = capacity;
    } else {
        const std::uint32_t data = type == 5 ? n - 1 : n;
        capacity = stripedCapacity(data, usable, stripe);
        member = capacity / data;
    }
    std::vector<std::uint8_t> d(kStripedBuffer, 0);
    d[0] = static_cast<std::uint8_t>(n);
    d[1] = static_cast<std::uint8_t>(type);
    d[2] = type == 2 ? 0 : static_cast<std::uint8_t>(stripe);
    putU32(&d[8], capacity);
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint8_t controller = 0, port = 0;
        if (parseDriveHandle(drives.handles[i], controller, port) != 0) return -1;
        putMember(&d[kMembersAt + kMemberSize * i], port, static_cast<std::uint8_t>(i), member);
    }
    const auto used = static_cast<std::uint16_t>(kMembersAt + kMemberSize * n);
    return sendCreateUnitCommand(asController(drives.handles[0]), static_cast<int>(d.size()), d.data(), used, unit);
}

int FamilyClassic::createRaid0Unit(const HandleList128& drives, std::int32_t stripe, std::uint64_t usable,
                                   ObjectHandle& unit)
{
    return createFlatUnit(drives, 0, stripe, usable, unit);
}

int FamilyClassic::createRaid1Unit(const HandleList128& drives, std::uint64_t usable, ObjectHandle& unit)
{
    return createFlatUnit(drives, 2, 0, usable, unit);
}

int FamilyClassic::createRaid5Unit(const HandleList128& drives, std::int32_t stripe, std::uint64_t usable,
                                   ObjectHandle& unit)
{
    return createFlatUnit(drives, 5, stripe, usable, unit);
}

// Consecutive drives of the list pair up into mirrors striped together.
int FamilyClassic::createRaid10Unit(const HandleList128& drives, std::int32_t stripe, std::uint64_t usable,
                                    ObjectHandle& unit)
{
    const std::uint32_t n = drives.count;
    if (n < 4 || n % 2 != 0 || n > kMaxMembers) return failWithApiError(kApiInvalidNumberOfDrives);
    if (!checkStripeSize(6, stripe)) return -1;
    const std::uint32_t pairs = n / 2;
    const std::uint32_t capacity = stripedCapacity(pairs, usable, stripe);
    std::vector<std::uint8_t> d(kRaid10Buffer, 0);
    d[0] = static_cast<std::uint8_t>(pairs);
    d[1] = 6;
    d[2] = static_cast<std::uint8_t>(stripe);
    putU32(&d[8], capacity);
    d[12] = 0xFF;
    for (std::size_t i = 14; i < kPairsAt; ++i) d[i] = 0xFF;
    for (std::uint32_t p = 0; p < pairs; ++p) {
        std::uint8_t* pair = &d[kPairsAt + kPairSize * p];
        pair[0] = 2;
        pair[1] = 2;
        putU32(&pair[8], cut32(usable));
        for (std::uint32_t m = 0; m < 2; ++m) {
            std::uint8_t controller = 0, port = 0;
            if (parseDriveHandle(drives.handles[2 * p + m], controller, port) != 0) return -1;
            putMember(&pair[kMemberSize * (m + 1)], port, static_cast<std::uint8_t>(m), capacity / pairs);
        }
    }
    const auto used = static_cast<std::uint16_t>(kPairsAt + 18 * n);
    return sendCreateUnitCommand(asController(drives.handles[0]), static_cast<int>(d.size()), d.data(), used, unit);
}

int FamilyClassic::createUnit(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                              std::uint8_t notify, ObjectHandle& unit, const std::string& rebuild)
{
    if (!checkUnitType(type)) return -1;
    if (!checkDriveCount(type, drives.count)) return -1;
    if (!checkStripeSize(type, stripe)) return -1;
    const std::uint32_t n = drives.count;
    const ObjectHandle controller = asController(drives.handles[0]);

    // Every drive is checked before anything changes; the CBOD units among
    // them are deleted only once the whole list stands.
    std::vector<ObjectHandle> cbods;
    for (std::uint32_t i = 0; i < n; ++i) {
        const ObjectHandle& drive = drives.handles[i];
        if (checkListedDrive(drives, n, i, controller, kApiDrivesNotFromSameController28, kApiDuplicateDrive) != 0) {
            return -1;
        }
        // A port beyond the status array has no drive.
        if (drive.port() >= kMaxMembers) return failWithApiError(kApiPortEmpty30);
        std::uint8_t status = 0;
        if (getDriveStatus(drive, status) != 0) return -1;
        if (status != 0xFF) return failWithApiError(kApiPortEmpty30);
        ObjectHandle owner = blankHandle(HandleKind::Unit, kNoId);
        if (getDriveUnit(drive, owner) != 0) return -1;
        if (owner.unit() == kNoId) continue;
        std::int32_t ownerType = 0;
        if (getUnitType(owner, ownerType) != 0) return -1;
        if (owner.depth() == 1 && ownerType == kTypeDrive) {
            cbods.push_back(owner);
            continue;
        }
        return failWithApiError(kApiDrivesBelongToAnotherUnit);
    }
    // The capacities too are read while nothing has changed yet.
    const bool single = type == kTypeDrive || type == kTypeSpare || type == kTypeJbod;
    std::uint64_t capacity = 0;
    if (single ? getDriveCapacity(drives.handles[0], capacity) != 0 : usableCapacity(drives, capacity) != 0) {
        return -1;
    }
    // A delete the controller refuses is passed over: the create itself
    // tells whether the drive is free. One that never reached the
    // controller ends the create with its own error, which the create's
    // refusal would otherwise hide.
    for (const ObjectHandle& cbod : cbods) {
        if (deleteUnit(cbod, 0, 128) != 0 && lastErrorFailedOnTheWay()) return -1;
    }

    ObjectHandle made;
    int sent = -1;
    switch (type) {
    case 0: sent = createRaid0Unit(drives, stripe, capacity, made); break;
    case 2: sent = createRaid1Unit(drives, capacity, made); break;
    case 5: sent = createRaid5Unit(drives, stripe, capacity, made); break;
    case 6: sent = createRaid10Unit(drives, stripe, capacity, made); break;
    case 12:
    case 13:
    case 15: sent = createSingleDriveUnit(drives.handles[0], type, capacity, made); break;
    default: return failWithApiError(kApiInvalidConfiguration);
    }
    if (sent != 0) return -1;
    enableWriteCache(made);
    return finishCreatedUnit(*this, controller, made, unit, type, notify, drives.handles[0], rebuild);
}
