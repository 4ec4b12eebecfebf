#pragma once
// What the older command set's files share about ports and the unit
// descriptor's records.
#include <cstddef>
#include <cstdint>

#include "base/ObjectHandle.h"

constexpr std::uint8_t kPorts = 16;
// A member record, and where the members start in a unit of type 0, 1, 2, 5
// and in a sub-unit record.
constexpr std::size_t kMemberSize = 12;
constexpr std::size_t kMembersAt = 12;
// The sub-unit records of a RAID-10 unit, and the sub-units' status bytes.
constexpr std::size_t kSubunitSize = 36;
constexpr std::size_t kSubunitsAt = 24;
constexpr std::size_t kSubunitStatusAt = 14;
// Sectors a drive keeps for the controller's own use.
constexpr std::uint64_t kReservedSectors = 2048;

// The handle of a unit, of its sub-unit first, or of that sub-unit's
// member second; kNoId ends the path.
inline ObjectHandle unitHandle(std::uint8_t controller, std::uint8_t unit, std::uint8_t first,
                               std::uint8_t second = kNoId)
{
    ObjectHandle h = blankHandle(HandleKind::Unit, controller);
    h.setUnit(unit);
    h.setDepth(1);
    if (first != kNoId) {
        h.setLevel(1, first);
        h.setDepth(2);
        if (second != kNoId) {
            h.setLevel(2, second);
            h.setDepth(3);
        }
    }
    return h;
}
