// The newer controllers' background-task rates (table 0x840C) and the
// per-unit cache, auto-verify and queuing settings (table 0x300 + unit).
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/HeronTables.h"

namespace {

// Rebuild and verify rates are parameters of the controller-wide task table; the other parameters
// here belong to the unit table.
constexpr int kRebuildRateParam = 5;
constexpr int kVerifyRateParam = 6;
constexpr int kCacheParam = 13;
constexpr int kAutoVerifyParam = 14;
constexpr int kQueuingParam = 20;
// In the cache byte, bit 0x01 set means read caching is off, while bit 0x04 set means write
// caching is on, so the two bits have opposite sense.
constexpr std::uint8_t kReadCacheOff = 0x01;
constexpr std::uint8_t kWriteCacheOn = 0x04;

}  // namespace

int FamilyHeron::getTaskRate(ObjectHandle c, int parameter, std::int32_t& level)
{
    std::uint8_t b = 0;
    // The byte maps back to a level by (270 - b) / 50 with integer division: 220 gives 1, 120
    // gives 3, 20 gives 5, and 100 gives 170 / 50 = 3.
    if (getParameter(c, &b, 1, kTaskTable, parameter, 1) != 0) return -1;
    // Bytes above 220 read as level 0; nothing checks the range.
    level = (270 - b) / 50;
    return 0;
}

int FamilyHeron::setTaskRate(ObjectHandle c, int parameter, const std::uint32_t* level)
{
    // A null pointer or a level outside 1 to 5 fails with kApiInvalidTaskRate before anything is
    // written.
    if (!level || *level < 1 || *level > 5) return failWithApiError(kApiInvalidTaskRate);
    // Level 1 stores 220, and each further level stores 50 less, down to 20 for level 5;
    // getTaskRate maps each of these back to its level.
    const auto b = static_cast<std::uint8_t>(270 - 50 * *level);
    return setParameter(c, &b, 1, kTaskTable, parameter, 1);
}

int FamilyHeron::getRebuildRate(ObjectHandle c, std::int32_t& level) { return getTaskRate(c, kRebuildRateParam, level); }
int FamilyHeron::getVerifyRate(ObjectHandle c, std::int32_t& level) { return getTaskRate(c, kVerifyRateParam, level); }

int FamilyHeron::setRebuildRate(ObjectHandle c, const std::uint32_t* level)
{
    return setTaskRate(c, kRebuildRateParam, level);
}

int FamilyHeron::setVerifyRate(ObjectHandle c, const std::uint32_t* level)
{
    return setTaskRate(c, kVerifyRateParam, level);
}

int FamilyHeron::getReadCache(ObjectHandle unit, std::uint8_t& on)
{
    std::uint8_t bits = 0;
    if (getParameter(unit, &bits, 1, unitTable(unit), kCacheParam, 1) != 0) return -1;
    // Example: bits 0x05 read as read cache off and write cache on.
    on = (bits & kReadCacheOff) == 0 ? 1 : 0;
    return 0;
}

int FamilyHeron::getWriteCache(ObjectHandle unit, std::uint8_t& on)
{
    std::uint8_t bits = 0;
    if (getParameter(unit, &bits, 1, unitTable(unit), kCacheParam, 1) != 0) return -1;
    on = (bits & kWriteCacheOn) != 0 ? 1 : 0;
    return 0;
}

int FamilyHeron::changeCacheBit(ObjectHandle unit, std::uint8_t bit, bool set)
{
    // The cache bits share one parameter: read, change and write it under
    // the lock so no other change to the other bit is lost.
    if (lockController(unit, kLockTimeout) != 0) return -1;
    std::uint8_t bits = 0;
    int result = getParameter(unit, &bits, 1, unitTable(unit), kCacheParam, 1);
    if (result == 0) {
        // Only the requested bit changes; the other bits of the byte are written back as they were
        // read.
        bits = static_cast<std::uint8_t>(set ? bits | bit : bits & ~bit);
        result = setParameter(unit, &bits, 1, unitTable(unit), kCacheParam, 1);
    }
    // Once the lock is taken, it is released whether the read, the write or neither failed; a
    // failed lock returns before any read.
    unlockController(unit);
    return result == 0 ? 0 : -1;
}

// Enabling the read cache clears its off bit, while enabling the write cache sets its on bit.
int FamilyHeron::enableReadCache(ObjectHandle unit) { return changeCacheBit(unit, kReadCacheOff, false); }
int FamilyHeron::disableReadCache(ObjectHandle unit) { return changeCacheBit(unit, kReadCacheOff, true); }
int FamilyHeron::enableWriteCache(ObjectHandle unit) { return changeCacheBit(unit, kWriteCacheOn, true); }
int FamilyHeron::disableWriteCache(ObjectHandle unit) { return changeCacheBit(unit, kWriteCacheOn, false); }

int FamilyHeron::getAutoVerifyPolicy(ObjectHandle unit, std::uint8_t& policy)
{
    // Auto-verify and queuing are plain byte policies of the unit table, with no lock and no type
    // check.
    return getBytePolicy(unit, unitTable(unit), kAutoVerifyParam, policy);
}

int FamilyHeron::setAutoVerifyPolicy(ObjectHandle unit, std::int32_t policy)
{
    return setBytePolicy(unit, unitTable(unit), kAutoVerifyParam, policy);
}

int FamilyHeron::getUnitQueuing(ObjectHandle unit, std::uint8_t& on)
{
    return getBytePolicy(unit, unitTable(unit), kQueuingParam, on);
}

int FamilyHeron::setUnitQueuing(ObjectHandle unit, std::int32_t on)
{
    return setBytePolicy(unit, unitTable(unit), kQueuingParam, on);
}
