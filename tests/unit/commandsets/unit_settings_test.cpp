// Task rates and unit settings on the wire: the bytes each family stores,
// the locked read-modify-write of the cache bits, and the refusals.
#include <gtest/gtest.h>

#include "commandsets/UndoRecord.h"
#include "unit/commandsets/UnitScript.h"

namespace {

using namespace unit_test;
using Rates = UnitScript;
using UnitSettings = UnitScript;

Bytes stored(os_test::Script& script, unsigned host, unsigned table, unsigned parameter)
{
    return script.parameters[host][std::make_pair(table, parameter)];
}

TEST_F(Rates, NewerFamilyStoresOneByteARate)
{
    const ObjectHandle c = controller(0);
    std::uint32_t level = 3;
    ASSERT_EQ(qv_set_rebuild_rate(c, &level), 0);
    EXPECT_EQ(stored(script, 0, 0x840C, 5), Bytes{120});
    level = 1;
    ASSERT_EQ(qv_set_verify_rate(c, &level), 0);
    EXPECT_EQ(stored(script, 0, 0x840C, 6), Bytes{220});
    std::int32_t got = 0;
    ASSERT_EQ(qv_get_rebuild_rate(c, got), 0);
    EXPECT_EQ(got, 3);

    // Stored bytes the levels did not write: no range check after the division.
    struct Case {
        std::uint8_t stored;
        std::int32_t level;
    } cases[] = {{230, 0}, {221, 0}, {220, 1}, {171, 1}, {170, 2}, {100, 3}, {21, 4}, {20, 5}, {0, 5}};
    for (const Case& k : cases) {
        script.set(0, 0x840C, 6, Bytes{k.stored});
        ASSERT_EQ(qv_get_verify_rate(c, got), 0);
        EXPECT_EQ(got, k.level) << int(k.stored);
    }

    // Levels outside 1 to 5, or none at all, send nothing.
    sim::simPlatform().clearRequests();
    for (std::uint32_t bad : {0u, 6u, 0xFFFFFFFFu}) {
        EXPECT_EQ(qv_set_rebuild_rate(c, &bad), -1);
        EXPECT_EQ(apiCode(), 45u);
    }
    EXPECT_EQ(qv_set_verify_rate(c, nullptr), -1);
    EXPECT_EQ(apiCode(), 45u);
    EXPECT_TRUE(sim::ioctlRequests().empty());
}

TEST_F(Rates, OlderFamilyHasOneRateForBothTasks)
{
    const ObjectHandle c = controller(1);
    script.set(1, 0x405, 3, Bytes{16});
    script.set(1, 0x405, 4, Bytes{25});
    std::uint32_t level = 4;
    // The write of parameter 4 fails: parameter 3 goes back, so the two
    // still name one level.
    script.errnos = {0, 0, 5};
    EXPECT_EQ(qv_set_rebuild_rate(c, &level), -1);
    EXPECT_EQ(stored(script, 1, 0x405, 3), Bytes{16});
    EXPECT_EQ(stored(script, 1, 0x405, 4), Bytes{25});
    ASSERT_EQ(qv_set_verify_rate(c, &level), 0);
    EXPECT_EQ(stored(script, 1, 0x405, 3), Bytes{25});
    EXPECT_EQ(stored(script, 1, 0x405, 4), Bytes{35});
    std::int32_t got = 0;
    ASSERT_EQ(qv_get_rebuild_rate(c, got), 0);
    EXPECT_EQ(got, 4);
    script.set(1, 0x405, 4, Bytes{20});
    ASSERT_EQ(qv_get_verify_rate(c, got), 0);
    EXPECT_EQ(got, -1);
    level = 6;
    EXPECT_EQ(qv_set_rebuild_rate(c, &level), -1);
    EXPECT_EQ(apiCode(), 45u);
    EXPECT_EQ(qv_set_rebuild_rate(c, nullptr), -1);
    EXPECT_EQ(apiCode(), 45u);
}

// The write of parameter 4 fails and so does parameter 3's way back: the
// controller is named as left at a rate of two levels, with the second
// write's error.
TEST_F(Rates, OlderFamilyRateThatCannotGoBackIsNamed)
{
    const ObjectHandle c = controller(1);
    script.set(1, 0x405, 3, Bytes{16});
    script.set(1, 0x405, 4, Bytes{25});
    std::uint32_t level = 4;
    script.errnos = {0, 0, 5, 5};
    EXPECT_EQ(qv_set_rebuild_rate(c, &level), -1);
    EXPECT_EQ(stored(script, 1, 0x405, 3), Bytes{25});
    const std::vector<CommandNote> notes = takeCommandRecord();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].sentence, "/c" + std::to_string(c.controller()) +
                                     " is left at a task rate of two levels: it could not be set back");
    // The rate it had before, as the user sets it.
    EXPECT_EQ(notes[0].wayBack, std::vector<std::string>{"set rebuild c" + std::to_string(c.controller()) + " 3"});
}

TEST_F(UnitSettings, CacheBitsChangeUnderTheLock)
{
    const ObjectHandle u = heronUnitHandle(3);
    script.set(0, 0x8303, 13, Bytes{0x01});  // read cache off, write cache off
    std::uint8_t on = 9;
    ASSERT_EQ(qv_get_read_cache(u, on), 0);
    EXPECT_EQ(on, 0);
    ASSERT_EQ(qv_get_write_cache(u, on), 0);
    EXPECT_EQ(on, 0);

    sim::simPlatform().clearRequests();
    ASSERT_EQ(qv_enable_write_cache(u), 0);
    // Lock, read, write, unlock.
    EXPECT_EQ(sim::ioctlRequests(), (std::vector<unsigned long>{0x106, 0x108, 0x108, 0x107}));
    EXPECT_EQ(stored(script, 0, 0x8303, 13), Bytes{0x05});
    ASSERT_EQ(qv_enable_read_cache(u), 0);
    EXPECT_EQ(stored(script, 0, 0x8303, 13), Bytes{0x04});
    ASSERT_EQ(qv_get_read_cache(u, on), 0);
    EXPECT_EQ(on, 1);
    ASSERT_EQ(qv_get_write_cache(u, on), 0);
    EXPECT_EQ(on, 1);
    ASSERT_EQ(qv_disable_write_cache(u), 0);
    ASSERT_EQ(qv_disable_read_cache(u), 0);
    EXPECT_EQ(stored(script, 0, 0x8303, 13), Bytes{0x01});

    // A sub-unit handle reaches its unit's table.
    ASSERT_EQ(qv_enable_write_cache(heronUnitHandle(3, 1)), 0);
    EXPECT_EQ(stored(script, 0, 0x8303, 13), Bytes{0x05});
}

TEST_F(UnitSettings, CacheChangeFailures)
{
    const ObjectHandle u = heronUnitHandle(3);
    // The lock is never granted: nothing is read, written or unlocked.
    script.lockRefusals = 10;
    sim::simPlatform().clearRequests();
    EXPECT_EQ(qv_enable_write_cache(u), -1);
    EXPECT_EQ(sim::ioctlRequests(), std::vector<unsigned long>(10, 0x106));

    // An unreadable parameter still releases the lock.
    sim::simPlatform().clearRequests();
    EXPECT_EQ(qv_disable_read_cache(u), -1);
    EXPECT_EQ(sim::ioctlRequests(), (std::vector<unsigned long>{0x106, 0x108, 0x107}));
    EXPECT_EQ(script.parameters[0].count(std::make_pair(0x8303u, 13u)), 0u);

    // The older family has no read cache.
    std::uint8_t on = 0;
    const ObjectHandle older = classicUnitHandle(0);
    EXPECT_EQ(qv_get_read_cache(older, on), -1);
    EXPECT_EQ(apiCode(), 2u);
    EXPECT_EQ(qv_enable_read_cache(older), -1);
    EXPECT_EQ(apiCode(), 2u);
}

TEST_F(UnitSettings, AutoVerifyAndQueuingSwitches)
{
    const ObjectHandle u = heronUnitHandle(2);
    struct Switch {
        int (*on)(ObjectHandle);
        int (*off)(ObjectHandle);
        int (*get)(ObjectHandle, std::uint8_t&);
        unsigned parameter;
    } switches[] = {
        {qv_enable_auto_verify, qv_disable_auto_verify, qv_get_auto_verify_policy, 14},
        {qv_enable_unit_queuing, qv_disable_unit_queuing, qv_get_unit_queuing, 20},
    };
    for (const Switch& s : switches) {
        std::uint8_t v = 9;
        ASSERT_EQ(s.on(u), 0);
        EXPECT_EQ(stored(script, 0, 0x8302, s.parameter), Bytes{1});
        ASSERT_EQ(s.get(u, v), 0);
        EXPECT_EQ(v, 1);
        ASSERT_EQ(s.off(u), 0);
        ASSERT_EQ(s.get(u, v), 0);
        EXPECT_EQ(v, 0);
        // Not on the older family.
        EXPECT_EQ(s.on(classicUnitHandle(0)), -1);
        EXPECT_EQ(apiCode(), 2u);
        EXPECT_EQ(s.get(classicUnitHandle(0), v), -1);
        EXPECT_EQ(apiCode(), 2u);
    }
}

}  // namespace
