#pragma once
// The newer controllers' unit descriptor array: 20-byte records of a unit's
// tree in pre-order, as read from the unit's table. Every position the
// controller's own bytes compute is looked up through at(), which answers
// an end record for anything outside the buffer, so no count or index the
// controller reports can reach past it.
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/LittleEndian.h"
#include "base/ObjectHandle.h"
#include "base/UnitCodes.h"

constexpr std::size_t kUnitRecordSize = 20;
constexpr std::size_t kUnitArrayBytes = 1980;
constexpr std::size_t kUnitArrayRecords = kUnitArrayBytes / kUnitRecordSize;
constexpr std::size_t kVolumeListBytes = 1300;
constexpr std::size_t kVolumeListRecords = kVolumeListBytes / kUnitRecordSize;
// Unit handles name at most four levels (bytes 4 to 7).
constexpr std::uint8_t kMaxUnitDepth = 4;

// Record types besides the unit type codes.
constexpr std::uint8_t kRecordRaid6Extra = 0x30;
constexpr std::uint8_t kRecordVolume = 0x80;
constexpr std::uint8_t kRecordEnd = 0xFF;

class UnitRecord {
public:
    explicit UnitRecord(const std::uint8_t* p) : p_(p) {}
    std::uint8_t children() const { return p_[0]; }
    std::uint8_t type() const { return p_[1]; }
    std::uint8_t stripeCode() const { return p_[2]; }
    std::uint8_t port() const { return p_[3]; }  // or the affected member's index
    std::uint8_t status() const { return p_[5]; }
    bool taskRunning() const { return (getU16(p_ + 6) & 0x8000) != 0; }
    std::uint32_t progress() const { return getU16(p_ + 6) & 0x7FFF; }  // 1024ths
    std::uint32_t capacity() const { return getU32(p_ + 12); }
    std::uint64_t volumeSize() const { return getU64(p_ + 12); }
    std::uint8_t raid6Records() const { return p_[18]; }
    bool initialized() const { return (p_[19] & 0x80) != 0; }
    bool isEnd() const { return p_[1] == kRecordEnd; }

private:
    const std::uint8_t* p_;
};

template <std::size_t Bytes>
struct RecordBuffer {
    std::array<std::uint8_t, Bytes> bytes;
    static constexpr std::size_t kRecords = Bytes / kUnitRecordSize;

    UnitRecord at(std::size_t position) const
    {
        static const std::array<std::uint8_t, kUnitRecordSize> end = [] {
            std::array<std::uint8_t, kUnitRecordSize> e{};
            e.fill(kRecordEnd);
            return e;
        }();
        if (position >= kRecords) return UnitRecord(end.data());
        return UnitRecord(&bytes[position * kUnitRecordSize]);
    }
};
using UnitArray = RecordBuffer<kUnitArrayBytes>;
using VolumeList = RecordBuffer<kVolumeListBytes>;

// Unit handle levels: depth in byte 3, level d's index in byte 3 + d.
inline std::uint8_t unitDepth(const ObjectHandle& h) { return h.depth(); }
inline bool validUnitDepth(const ObjectHandle& h) { return h.depth() >= 1 && h.depth() <= kMaxUnitDepth; }
// The index of the handle's last level (valid depth only).
inline std::uint8_t lastLevel(const ObjectHandle& h) { return h.level(h.depth() - 1); }
// The handle one level deeper with index i; false at the deepest level.
bool extendUnitHandle(const ObjectHandle& h, std::uint8_t index, ObjectHandle& out);
// The handle one level up (valid depth above 1 only).
ObjectHandle parentUnitHandle(const ObjectHandle& h);
// The depth-1 handle of the unit the handle names (kind 2).
ObjectHandle topUnitHandle(const ObjectHandle& h);
// A drive handle of the controller; the port may be 0xFF.
ObjectHandle driveHandle(std::uint8_t controller, std::uint8_t port);
