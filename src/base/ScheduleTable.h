#pragma once
// The weekly schedule of a newer controller as the access interface hands it
// out: seven slots, each with a self-test start and a rebuild and a verify
// window. Starts are minutes from Sunday 00:00, durations minutes; a start
// of 0xFFFF marks an empty task.
#include <cstdint>

struct ScheduleSlot {
    std::uint16_t selftestStart;
    std::uint16_t rebuildStart;
    std::uint16_t rebuildDuration;
    std::uint16_t verifyStart;
    std::uint16_t verifyDuration;
};

struct ScheduleTable {
    static constexpr int kSlots = 7;
    ScheduleSlot slots[kSlots];
};

static_assert(sizeof(ScheduleSlot) == 10, "a schedule slot is 10 bytes");
static_assert(sizeof(ScheduleTable) == 70, "the schedule table is 70 bytes");
