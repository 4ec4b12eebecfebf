// The newer families' schedule operations on a simulated controller: the
// slot addressing, the whole-table read and the locked whole-table write,
// the switches and the basic-verify capability.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "api/qv_api.h"
#include "sim/TestSupport.h"

namespace {

// c0 family 4, c1 family 6 (architecture 7), c2 family 3, c3 family 8.
const char* kSchedulesMachine = R"({"controllers": [
    {"driver": "qv-heron", "host": 0},
    {"driver": "qv-heron", "host": 1, "firmware": {"params": {"architectureId": 7}}},
    {"driver": "qv-classic", "host": 2},
    {"driver": "qv-nv", "host": 3, "firmware": {"params": {"capabilityLevel": 35}}}]%s})";

// Turns a list position into a controller handle. EXPECT rather than ASSERT is used because the
// helper returns a value; on failure h comes back as it was declared.
ObjectHandle scheduleController(std::uint8_t index)
{
    ObjectHandle h;
    EXPECT_EQ(qv_make_controller_handle(index, h), 0);
    return h;
}

// Puts the fault fragment into the %s just before the machine's closing brace, so a fragment must
// start with a comma. The text is capped at 2048 bytes by snprintf. After listing the controllers
// it clears the request log, so tests see only their own ioctls.
void install(const std::string& faults = "")
{
    char text[2048];
    std::snprintf(text, sizeof text, kSchedulesMachine, faults.c_str());
    sim::installMachine(text);
    ControllerList list;
    ASSERT_EQ(qv_get_controller_list(list), 0);
    sim::simPlatform().clearRequests();
}

std::uint32_t apiCode()
{
    LastErrorRecord r;
    qv_get_last_error(r);
    return r.apiCode;
}

// Fills all seven slots with values that differ between slots and between tables. Members get
// values in declaration order; for base 1000, slot 2 holds 1002, 1012, 180, 1022 and 122.
ScheduleTable tableOf(std::uint16_t base)
{
    ScheduleTable t;
    for (std::uint16_t i = 0; i < 7; ++i)
        t.slots[i] = {static_cast<std::uint16_t>(base + i), static_cast<std::uint16_t>(base + 10 + i),
                      static_cast<std::uint16_t>(60 * (i + 1)), static_cast<std::uint16_t>(base + 20 + i),
                      static_cast<std::uint16_t>(120 + i)};
    return t;
}

// Compares the raw bytes of the two tables, padding included.
bool same(const ScheduleTable& a, const ScheduleTable& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(Schedules, SlotTasksAndTableReadBack)
{
    install();
    const ObjectHandle c = scheduleController(1);
    ASSERT_EQ(qv_set_rebuild_task(c, 3, 1560, 180), 0);
    ASSERT_EQ(qv_set_verify_task(c, 6, 10020, 1440), 0);
    // Self-test slot 2 is given a start of 0xFFFF.
    ASSERT_EQ(qv_set_selftest_task(c, 2, 0xFFFF), 0);
    std::uint16_t start = 0, duration = 0;
    ASSERT_EQ(qv_get_rebuild_task(c, 3, start, duration), 0);
    EXPECT_EQ(start, 1560);
    EXPECT_EQ(duration, 180);
    ScheduleTable t;
    ASSERT_EQ(qv_get_schedule_table(c, t), 0);
    EXPECT_EQ(t.slots[3].rebuildStart, 1560);
    EXPECT_EQ(t.slots[6].verifyStart, 10020);
    EXPECT_EQ(t.slots[6].verifyDuration, 1440);
    EXPECT_EQ(t.slots[2].selftestStart, 0xFFFF);
    // Written once, read once per task: the other tasks of the slot stay.
    EXPECT_EQ(t.slots[3].verifyStart, 0xFFFF);
}

TEST(Schedules, SlotBeyondTheWeekSendsNothing)
{
    install();
    const ObjectHandle c = scheduleController(1);
    // The sentinels 7 and 9 show that a refused getter writes neither output.
    std::uint16_t start = 7, duration = 9;
    // Slots run from 0 to 6, so 7, 8, 0xF0 and 0xFFFF are all refused, here with code 122.
    EXPECT_EQ(qv_set_rebuild_task(c, 7, 60, 60), -1);
    EXPECT_EQ(apiCode(), 122u);
    EXPECT_EQ(qv_get_verify_task(c, 0xFFFF, start, duration), -1);
    EXPECT_EQ(qv_set_selftest_task(c, 0xF0, 60), -1);
    EXPECT_EQ(qv_get_selftest_task(c, 8, start), -1);
    EXPECT_EQ(start, 7);
    EXPECT_EQ(duration, 9);
    // Every slot check happens before any ioctl is sent.
    EXPECT_TRUE(sim::ioctlRequests().empty());
}

TEST(Schedules, FailedReadLeavesTheCallersTable)
{
    // Slot 4's verify task cannot be read.
    install(R"(, "faults": [{"call": "controller", "host": 1, "opcode": 82, "table": 33812, "param": 4,
                             "error": 268, "count": -1}])");
    ScheduleTable t = tableOf(100);
    const ScheduleTable before = t;
    // The read fails part way, yet the caller's table keeps every byte it had.
    EXPECT_EQ(qv_get_schedule_table(scheduleController(1), t), -1);
    EXPECT_TRUE(same(t, before));
}

TEST(Schedules, WholeTableWriteHoldsTheLock)
{
    install();
    const ObjectHandle c = scheduleController(1);
    const ScheduleTable wanted = tableOf(1000);
    ASSERT_EQ(qv_set_schedule_table(c, wanted), 0);
    // The expected log is one 0x106 (lock), then 21 writes (7 slots times 3 tasks), then one 0x107
    // (unlock).
    std::vector<unsigned long> expected{0x106};
    expected.insert(expected.end(), 21, 0x108);
    expected.push_back(0x107);
    EXPECT_EQ(sim::ioctlRequests(), expected);
    ScheduleTable t;
    ASSERT_EQ(qv_get_schedule_table(c, t), 0);
    EXPECT_TRUE(same(t, wanted));
}

TEST(Schedules, WholeTableWriteStopsAtTheFirstFailure)
{
    // Slot 2's rebuild task cannot be written.
    install(R"(, "faults": [{"call": "controller", "host": 1, "opcode": 83, "table": 33810, "param": 3,
                             "error": 268, "count": -1}])");
    const ObjectHandle c = scheduleController(1);
    ScheduleTable t;
    ASSERT_EQ(qv_get_schedule_table(c, t), 0);
    const ScheduleTable before = t;
    sim::simPlatform().clearRequests();
    // The rebuild write of slot 2 is refused, so the run stops there.
    EXPECT_EQ(qv_set_schedule_table(c, tableOf(2000)), -1);
    // The write's own error is reported, not the unlock's outcome.
    LastErrorRecord r;
    qv_get_last_error(r);
    EXPECT_NE(std::string(r.text).find("0x010C"), std::string::npos) << r.text;
    std::vector<unsigned long> expected{0x106};
    expected.insert(expected.end(), 8, 0x108);  // slots 0 and 1, slot 2's self-test, the refused write
    expected.push_back(0x107);
    EXPECT_EQ(sim::ioctlRequests(), expected);

    ASSERT_EQ(qv_get_schedule_table(c, t), 0);
    const ScheduleTable wanted = tableOf(2000);
    // Slots 0 and 1 are fully written and slot 2 has only its self-test. Slot 2's rebuild and
    // slots 3 to 6 keep their earlier values.
    EXPECT_EQ(std::memcmp(&t.slots[0], &wanted.slots[0], 2 * sizeof(ScheduleSlot)), 0);
    EXPECT_EQ(t.slots[2].selftestStart, wanted.slots[2].selftestStart);
    EXPECT_EQ(t.slots[2].rebuildStart, before.slots[2].rebuildStart);
    EXPECT_EQ(std::memcmp(&t.slots[3], &before.slots[3], 4 * sizeof(ScheduleSlot)), 0);
    // The lock was given back: it can be taken again.
    EXPECT_EQ(qv_set_rebuild_task(c, 0, 60, 60), 0);
    sim::simPlatform().clearRequests();
    // The fault persists, so this write fails too, but the log shows it began by taking the lock
    // again.
    EXPECT_EQ(qv_set_schedule_table(c, tableOf(3000)), -1);
    EXPECT_EQ(sim::ioctlRequests().front(), 0x106u);
}

TEST(Schedules, FailedUnlockDoesNotHideTheWriteError)
{
    // Error 268 is 0x010C and driver status 4097 is 0x1001: the text must hold the first and must
    // not hold the second.
    install(R"(, "faults": [{"call": "controller", "host": 1, "opcode": 83, "table": 33808, "param": 2,
                             "error": 268, "count": -1},
                            {"call": "driver", "host": 1, "code": 263, "status": 4097, "count": -1}])");
    EXPECT_EQ(qv_set_schedule_table(scheduleController(1), tableOf(10)), -1);
    LastErrorRecord r;
    qv_get_last_error(r);
    EXPECT_NE(std::string(r.text).find("0x010C"), std::string::npos) << r.text;
    EXPECT_EQ(std::string(r.text).find("0x1001"), std::string::npos) << r.text;
}

TEST(Schedules, NoLockNoWrite)
{
    // Another holder keeps the lock.
    sim::installMachine(R"({"controllers": [{"driver": "qv-heron", "host": 0,
        "firmware": {"params": {"architectureId": 7}, "driver": {"locked": true}}}]})");
    ControllerList list;
    ASSERT_EQ(qv_get_controller_list(list), 0);
    const ObjectHandle c = scheduleController(0);
    ScheduleTable before;
    ASSERT_EQ(qv_get_schedule_table(c, before), 0);
    sim::simPlatform().clearRequests();
    EXPECT_EQ(qv_set_schedule_table(c, tableOf(500)), -1);
    // The lock is asked for ten times, then given up, and no write is sent.
    EXPECT_EQ(sim::ioctlRequests(), std::vector<unsigned long>(10, 0x106));
    ScheduleTable t;
    ASSERT_EQ(qv_get_schedule_table(c, t), 0);
    EXPECT_TRUE(same(t, before));
}

TEST(Schedules, SwitchesFlagsAndPreferredStart)
{
    install();
    const ObjectHandle c = scheduleController(3);
    std::uint8_t state = 0;
    ASSERT_EQ(qv_disable_verify_schedule(c), 0);
    ASSERT_EQ(qv_get_verify_schedule_state(c, state), 0);
    EXPECT_EQ(state, 2) << "disabled is 2, not 0";
    ASSERT_EQ(qv_enable_verify_schedule(c), 0);
    ASSERT_EQ(qv_get_verify_schedule_state(c, state), 0);
    EXPECT_EQ(state, 1);
    ASSERT_EQ(qv_disable_rebuild_schedule(c), 0);
    ASSERT_EQ(qv_get_rebuild_schedule_state(c, state), 0);
    EXPECT_EQ(state, 2);
    const std::uint16_t flags = 2;
    // The flags are passed by pointer, unlike the other setters.
    ASSERT_EQ(qv_set_selftest_flags(c, &flags), 0);
    std::uint16_t got = 0;
    ASSERT_EQ(qv_get_selftest_flags(c, got), 0);
    EXPECT_EQ(got, 2);
    ASSERT_EQ(qv_set_basic_verify_preferred_start(c, 1500), 0);
    ASSERT_EQ(qv_get_basic_verify_preferred_start(c, got), 0);
    EXPECT_EQ(got, 1500);
    // Only checks that the getter answers on this controller.
    ASSERT_EQ(qv_get_background_task_param8(c, got), 0);

    // Family 4 has no preferred start; family 3 no schedules at all.
    EXPECT_EQ(qv_get_basic_verify_preferred_start(scheduleController(0), got), -1);
    EXPECT_EQ(apiCode(), 2u);
    EXPECT_EQ(qv_enable_rebuild_schedule(scheduleController(2)), -1);
    EXPECT_EQ(apiCode(), 2u);
    ScheduleTable t;
    EXPECT_EQ(qv_get_schedule_table(scheduleController(2), t), -1);
    EXPECT_EQ(apiCode(), 2u);
}

TEST(Schedules, BasicVerifySupport)
{
    install();
    // Level 38 on family 6; exactly 35 on family 8 is not above the line;
    // families 3 and 4 are not asked.
    const struct {
        std::uint8_t index;
        std::int32_t supported;
        bool asks;
    } cases[] = {{1, 1, true}, {3, 0, true}, {0, 0, false}, {2, 0, false}};
    for (const auto& k : cases) {
        sim::simPlatform().clearRequests();
        // Starts at 7 so the test shows 0 is written even when no ioctl is sent.
        std::int32_t supported = 7;
        ASSERT_EQ(qv_get_basic_verify_support(scheduleController(k.index), supported), 0);
        EXPECT_EQ(supported, k.supported) << int(k.index);
        EXPECT_EQ(!sim::ioctlRequests().empty(), k.asks) << int(k.index);
    }
}

}  // namespace
