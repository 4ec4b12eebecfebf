// The simulated firmware's reshaping of units, on the model itself: what it
// refuses, and a migration that runs its course to the target.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sim/UnitModel.h"

namespace {

using nlohmann::json;

// Builds a heron UnitModel of six drives and four units: a healthy mirror on ports 0 and 1, a
// degraded mirror missing its second drive, a single on port 3 and a cbod on port 4. The tests
// reshape it with splitMirror, joinMirror and migrateUnit. A refusal comes back as a short reason
// such as "config", "unit", "drives" or "busy" and must leave saveUnits unchanged, while an empty
// string means accepted. advanceMigrations moves running work on by the given amount.
sim::UnitModel model()
{
    sim::UnitModel m(sim::UnitFamily::Heron, 0);
    m.load(json::parse(R"([{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}, {"port": 4}, {"port": 5}])"),
           json::parse(R"([{"unit": 0, "type": "raid1", "drives": [0, 1]},
                           {"unit": 1, "type": "raid1", "status": "degraded", "drives": [2, null]},
                           {"unit": 2, "type": "single", "drives": [3]},
                           {"unit": 3, "type": "cbod", "drives": [4]}])"),
           "test");
    return m;
}

TEST(UnitMigration, RefusalsLeaveTheModelAsItWas)
{
    sim::UnitModel m = model();
    const json before = m.saveUnits();
    unsigned made = 0;
    EXPECT_EQ(m.splitMirror(1, made), "config");  // degraded
    EXPECT_EQ(m.splitMirror(2, made), "config");  // not a mirror
    EXPECT_EQ(m.splitMirror(9, made), "unit");
    EXPECT_EQ(m.joinMirror(2, 0), "config");      // the joining unit is no CBOD
    EXPECT_EQ(m.joinMirror(0, 3), "config");      // a mirror already
    // The target must keep both of unit 0's drives and may only add free ones; port 2 belongs to
    // unit 1.
    EXPECT_EQ(m.migrateUnit(0, json::parse(R"({"type": "raid5", "drives": [0, 5, 2]})")), "drives");  // 1 left out, 2 in use
    EXPECT_EQ(m.migrateUnit(0, json::parse(R"({"type": "raid5", "drives": [0, 1, 4]})")), "drives");
    // The degraded mirror is refused as busy even with free drives named.
    EXPECT_EQ(m.migrateUnit(1, json::parse(R"({"type": "raid5", "drives": [2, 5]})")), "busy");
    EXPECT_EQ(m.saveUnits(), before);
}

TEST(UnitMigration, AMigrationEndsAsItsTarget)
{
    sim::UnitModel m = model();
    ASSERT_EQ(m.migrateUnit(0, json::parse(R"({"type": "raid5", "stripe": 5, "drives": [1, 0, 5]})")), "");
    EXPECT_EQ(m.unit(0)->kind, "migrating");
    EXPECT_EQ(m.unitOfPort(5), m.unit(0));
    // 1000 of 1024 leaves the unit migrating; the next 24 make exactly 1024 and it takes its
    // target shape.
    m.advanceMigrations(1000);
    EXPECT_EQ(m.unit(0)->kind, "migrating");
    m.advanceMigrations(24);
    EXPECT_EQ(m.unit(0)->kind, "raid5");
    EXPECT_EQ(m.unit(0)->stripe, 5u);
    EXPECT_EQ(m.unit(0)->status, sim::kStatusOk);
    EXPECT_EQ(m.unit(0)->drives.size(), 3u);
}

TEST(UnitMigration, JoinAndSplit)
{
    sim::UnitModel m = model();
    // Joining takes unit 3's cbod drive into unit 2, so unit 3 is gone at once; a full 1024 then
    // turns the single into a raid1.
    ASSERT_EQ(m.joinMirror(2, 3), "");
    EXPECT_EQ(m.unit(3), nullptr);
    m.advanceMigrations(1024);
    EXPECT_EQ(m.unit(2)->kind, "raid1");
    unsigned made = 0;
    ASSERT_EQ(m.splitMirror(2, made), "");
    // Splitting gives the second drive back as a new unit, reports its number 3 in made, and the
    // drive on port 4 goes with it.
    EXPECT_EQ(made, 3u);
    EXPECT_EQ(m.unit(2)->kind, "single");
    EXPECT_EQ(m.unit(3)->drives[0].port, 4);
}

}  // namespace
