// The newer firmware's background-task settings: the schedule switches,
// self-test flags and basic-verify start in table 0x840C, and the seven
// schedule-slot tables 0x8410 to 0x8416.
#include "sim/FirmwareTables.h"

#include <string>

namespace sim {

namespace {

const std::uint16_t kSlotTableBase = 0x8410;
const int kSlots = 7;
const std::uint16_t kEmpty = 0xFFFF;

// "slot0SelftestStart", "slot0RebuildTask", "slot0VerifyTask", ... kept for
// the life of the schema.
const std::vector<std::string>& slotNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 0; i < kSlots; ++i)
            for (const char* part : {"SelftestStart", "RebuildTask", "VerifyTask"})
                n.push_back("slot" + std::to_string(i) + part);
        return n;
    }();
    return names;
}

// A task parameter: the u16 start, then the u16 duration.
std::uint64_t window(std::uint16_t start, std::uint16_t duration) { return start | std::uint64_t(duration) << 16; }

}  // namespace

std::vector<ParamSpec> withSchedules(std::vector<ParamSpec> schema)
{
    const ParamKind N = ParamKind::Number;
    const std::vector<ParamSpec> task = {
        {kBackgroundTaskTable, 3, 1, N, "rebuildScheduleState"},
        {kBackgroundTaskTable, 4, 1, N, "verifyScheduleState"},
        {kBackgroundTaskTable, 8, 2, N, "backgroundTaskParam8"},
        {kBackgroundTaskTable, 9, 2, N, "selftestFlags"},
        {kBackgroundTaskTable, 11, 2, N, "basicVerifyPreferredStart"},
    };
    schema.insert(schema.end(), task.begin(), task.end());
    const std::vector<std::string>& names = slotNames();
    for (int i = 0; i < kSlots; ++i) {
        const auto table = static_cast<std::uint16_t>(kSlotTableBase + i);
        schema.push_back({table, 2, 2, N, names[3 * i].c_str()});
        schema.push_back({table, 3, 4, N, names[3 * i + 1].c_str()});
        schema.push_back({table, 4, 4, N, names[3 * i + 2].c_str()});
    }
    return schema;
}

void putDefaultSchedules(ParamStore& s, unsigned architectureId)
{
    s.putNumber(kBackgroundTaskTable, 3, 1);
    // Generations that know basic verify leave the factory in it.
    s.putNumber(kBackgroundTaskTable, 4, architectureId >= 6 ? 2 : 1);
    s.putNumber(kBackgroundTaskTable, 8, 0);
    s.putNumber(kBackgroundTaskTable, 9, 3);
    s.putNumber(kBackgroundTaskTable, 11, 7200);  // Friday 00:00
    for (int i = 0; i < kSlots; ++i) {
        const auto table = static_cast<std::uint16_t>(kSlotTableBase + i);
        s.putNumber(table, 2, i == 0 ? 0 : kEmpty);                          // Sunday 00:00
        s.putNumber(table, 3, i == 0 ? window(60, 240) : window(kEmpty, 0));  // Sunday 01:00, 4 hours
        s.putNumber(table, 4, i == 0 ? window(300, 240) : window(kEmpty, 0)); // Sunday 05:00, 4 hours
    }
}

}  // namespace sim
