// Migration, mirror join and split on a simulated newer controller: what
// reaches the controller, the refusals that leave every unit as it was, the
// kernel told of the unit a split makes, and the log lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/LastError.h"
#include "sim/SimMachine.h"
#include "sim/SimPlatform.h"
#include "sim/TestSupport.h"
#include "support/ApiHandles.h"

namespace {

// u0 RAID-5 on 0-2, u1 single on 3, u2 RAID-1 on 4 and 5, u3 CBOD on 6;
// drives 7 to 17 free.
const char* kMigrateMachine = R"({
  "kernel": {"form": "procfs"},
  "controllers": [
    {"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 6, "portCount": 24},
      "drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}, {"port": 4}, {"port": 5}, {"port": 6},
                 {"port": 7}, {"port": 8}, {"port": 9}, {"port": 10}, {"port": 11}, {"port": 12}, {"port": 13},
                 {"port": 14}, {"port": 15}, {"port": 16}, {"port": 17}],
      "units": [{"unit": 0, "type": "raid5", "drives": [0, 1, 2]}, {"unit": 1, "type": "single", "drives": [3]},
                {"unit": 2, "type": "raid1", "drives": [4, 5]}, {"unit": 3, "type": "cbod", "drives": [6]}]}}
  ],
  "scsiDevices": [{"host": 0, "id": 0, "lun": 0}, {"host": 0, "id": 1, "lun": 0}, {"host": 0, "id": 2, "lun": 0}],
  "files": {"/var/log/qv_mgmt.log": ""}
})";

class UnitMigrate : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::installMachine(kMigrateMachine);
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        clearLastError();
    }
    void TearDown() override { EXPECT_EQ(sim::simPlatform().openCount(), 0u); }

    static HandleList128 drives(std::initializer_list<std::uint8_t> ports) { return apitest::driveList(ports); }
    static ObjectHandle unit(std::uint8_t number) { return apitest::unitHandle(number); }
    static std::int32_t typeOf(std::uint8_t number)
    {
        std::int32_t type = -1;
        return qv_get_unit_type(unit(number), type) == 0 ? type : -1;
    }
    static std::vector<int> unitNumbers() { return apitest::unitNumbers(); }
};

TEST_F(UnitMigrate, RefusalsComeBeforeAnythingChanges)
{
    struct Case {
        std::uint8_t unit;
        std::initializer_list<std::uint8_t> ports;
        std::int32_t type, stripe;
        std::uint32_t apiError;
    };
    const Case cases[] = {
        {0, {2, 1, 0}, 5, 7, 91},        // nothing would change
        {0, {0, 1}, 0, 7, 105},          // a drive of the unit left out
        {0, {0, 1, 7}, 5, 7, 105},       // as many drives, but drive 2 swapped out
        {0, {7, 8, 9, 10}, 0, 7, 105},   // more drives, none of the unit's
        {0, {2, 1, 0, 4}, 5, 7, 31},     // drive 4 serves the mirror
        {0, {2, 1, 0, 7}, 5, 40, 27},    // a code that cannot be a stripe is not shifted
        {0, {2, 1, 0, 7}, 5, -3, 27},
        {0, {2, 1, 0, 7, 7}, 5, 7, 29},  // a drive named twice
        {1, {3, 4}, 2, 0, 31},           // no free drive to join the single one
    };
    for (const Case& c : cases) {
        clearLastError();
        EXPECT_EQ(qv_start_migrate_unit(unit(c.unit), drives(c.ports), c.type, c.stripe, 0, 0), -1);
        EXPECT_EQ(lastErrorRecord().apiCode, c.apiError) << int(c.unit) << " " << c.type << " " << c.stripe;
        EXPECT_EQ(unitNumbers(), (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(typeOf(0), 5);
        EXPECT_EQ(typeOf(1), 11);
    }
    HandleList128 made;
    clearHandleList(made);
    EXPECT_EQ(qv_split_mirror(unit(0), 1, made), -1);
    EXPECT_EQ(lastErrorRecord().apiCode, 80u);
}

TEST_F(UnitMigrate, MigrationLeavesAMigratorOfSourceAndTarget)
{
    ASSERT_EQ(qv_start_migrate_unit(unit(0), drives({2, 1, 0, 7, 8, 9}), 6, 5, 0, 0), 0) << lastErrorRecord().text;
    EXPECT_EQ(typeOf(0), 32);
    HandleList128 sides;
    clearHandleList(sides);
    ASSERT_EQ(qv_get_subunit_list(unit(0), sides), 0);
    ASSERT_EQ(sides.count, 2u);
    std::int32_t source = -1, target = -1;
    ASSERT_EQ(qv_get_unit_type(sides.handles[0], source), 0);
    ASSERT_EQ(qv_get_unit_type(sides.handles[1], target), 0);
    EXPECT_EQ(source, 5);
    EXPECT_EQ(target, 6);
    // The migrating unit is not migrated again.
    EXPECT_EQ(qv_start_migrate_unit(unit(0), drives({2, 1, 0, 7, 8, 9, 10}), 0, 7, 0, 0), -1);
}

TEST_F(UnitMigrate, ASingleDriveJoinedByACbodDriveBecomesAMirror)
{
    // Drive 6 is a CBOD unit: it gives way and joins unit 1.
    ASSERT_EQ(qv_start_migrate_unit(unit(1), drives({3, 6}), 2, 0, 0, 0), 0) << lastErrorRecord().text;
    EXPECT_EQ(unitNumbers(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(typeOf(1), 32);
}

TEST_F(UnitMigrate, SplitMakesASecondSingleUnitTheKernelSees)
{
    HandleList128 made;
    clearHandleList(made);
    ASSERT_EQ(qv_split_mirror(unit(2), 1, made), 0) << lastErrorRecord().text;
    ASSERT_EQ(made.count, 1u);
    EXPECT_EQ(made.handles[0].bytes[4], 4);
    EXPECT_EQ(typeOf(2), 11);
    EXPECT_EQ(typeOf(4), 11);
    EXPECT_TRUE(sim::simMachine().scsiPresent(0, 0, 4, 0));
}

TEST_F(UnitMigrate, LogLinesShowTheGroupOnlyForGroupedRaid50Sizes)
{
    installManagementLog(std::make_unique<ManagementLog>("CLI", "/var/log/qv_mgmt.log", true));
    HandleList128 made;
    clearHandleList(made);
    EXPECT_EQ(theManagementLog->startMigrateUnit(unit(0), drives({2, 1, 0, 7, 8, 9, 10, 11, 12, 13, 14, 15}), 8, 7,
                                                 1, 4),
              0)
        << lastErrorRecord().text;
    EXPECT_EQ(theManagementLog->startMigrateUnit(unit(1), drives({3, 7}), 8, 7, 0, 3), -1);
    EXPECT_EQ(theManagementLog->splitMirror(unit(2), 0, made), 0);

    std::string log;
    ASSERT_EQ(sim::simPlatform().readFile("/var/log/qv_mgmt.log", 1 << 16, log), 0);
    for (const char* line :
         {"CLI [Start Migrate Unit(controller=0 unit=0, drives=2 1 0 7 8 9 10 11 12 13 14 15, type=RAID 50, "
          "stripe=64, drives/subunit=4, make os aware=yes): Success]",
          "CLI [Start Migrate Unit(controller=0, unit=1, drives=3 7, type=RAID 50, stripe=64, make os aware=no): "
          "Failed]",
          "CLI [Split Mirror(controller=0, unit=2, make os aware=no): Success]"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

}  // namespace
