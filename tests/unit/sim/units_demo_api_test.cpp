// The demo machine's units as the access interface reads them: the model's
// renderings must agree with the tool's walk of both families' tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/qv_api.h"
#include "sim/TestSupport.h"

namespace {

struct UnitView {
    int type;
    unsigned status;
    int percent;  // -1: the query fails
    std::uint32_t drives;
};

std::vector<UnitView> unitsOf(const ObjectHandle& controller)
{
    HandleList128 units;
    EXPECT_EQ(qv_get_unit_list(controller, units), 0);
    std::vector<UnitView> out;
    for (std::uint32_t i = 0; i < units.count; ++i) {
        UnitView v{};
        std::uint8_t status = 0;
        EXPECT_EQ(qv_get_unit_type(units.handles[i], v.type), 0);
        EXPECT_EQ(qv_get_unit_status(units.handles[i], status), 0);
        v.status = status;
        std::int32_t percent = 0;
        v.percent = qv_get_unit_percent_complete(units.handles[i], percent) == 0 ? percent : -1;
        HandleList128 drives;
        EXPECT_EQ(qv_get_unit_drive_list(units.handles[i], drives), 0);
        v.drives = drives.count;
        out.push_back(v);
    }
    return out;
}

void expectUnits(const ObjectHandle& c, const std::vector<UnitView>& expected)
{
    std::vector<UnitView> got = unitsOf(c);
    ASSERT_EQ(got.size(), expected.size()) << int(c.controller());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, expected[i].type) << int(c.controller()) << " u" << i;
        EXPECT_EQ(got[i].status, expected[i].status) << int(c.controller()) << " u" << i;
        EXPECT_EQ(got[i].percent, expected[i].percent) << int(c.controller()) << " u" << i;
        EXPECT_EQ(got[i].drives, expected[i].drives) << int(c.controller()) << " u" << i;
    }
}

TEST(DemoUnits, EveryFamilyReadsTheUnitsOfItsModel)
{
    sim::installStillDemoMachine();
    ControllerList list;
    ASSERT_EQ(qv_get_controller_list(list), 0);
    ASSERT_EQ(list.count, 4u);
    // Older family: RAID-10 (one sub-unit rebuilding at 50 %), RAID-1, JBOD, spare.
    expectUnits(list.handles[0], {{6, 223, 75, 4}, {2, 239, 0, 2}, {15, 255, -1, 1}, {13, 255, -1, 1}});
    expectUnits(list.handles[1], {{5, 251, 25, 4}, {2, 255, 0, 2}, {15, 255, 0, 1}});
    expectUnits(list.handles[2], {{7, 255, 0, 6}, {8, 223, 70, 6}, {5, 247, 60, 3}, {6, 239, 100, 4},
                                  {11, 255, 0, 1}, {13, 255, 0, 1}, {15, 255, 0, 1}, {0, 0, 0, 2}});
    expectUnits(list.handles[3], {{32, 175, 30, 3}, {7, 223, 20, 5}});

    HandleList128 drives;
    ASSERT_EQ(qv_get_drive_list(list.handles[2], drives), 0);
    EXPECT_EQ(drives.count, 24u);
    ASSERT_EQ(qv_get_drive_list(list.handles[0], drives), 0);
    EXPECT_EQ(drives.count, 8u);
    EXPECT_EQ(sim::simPlatform().openCount(), 0u);
}

TEST(DemoUnits, DrivesKnowTheirUnitsAndAnswerSmart)
{
    sim::installDemoMachine();
    ControllerList list;
    ASSERT_EQ(qv_get_controller_list(list), 0);
    struct Case {
        std::uint8_t controller, port, unit;
    } cases[] = {{0, 3, 0}, {0, 7, 0xFF}, {2, 11, 1}, {2, 22, 0xFF}, {3, 7, 1}};
    for (const Case& c : cases) {
        ObjectHandle drive, unit;
        ASSERT_EQ(qv_make_drive_handle(c.controller, c.port, drive), 0);
        ASSERT_EQ(qv_get_drive_unit(drive, unit), 0) << int(c.controller) << ":" << int(c.port);
        EXPECT_EQ(unit.bytes[4], c.unit) << int(c.controller) << ":" << int(c.port);
        std::vector<std::uint8_t> smart(512);
        ASSERT_EQ(qv_get_drive_smart_data(drive, smart.data()), 0) << int(c.controller) << ":" << int(c.port);
        EXPECT_EQ(smart[0], 0x10);
    }
}

// Each run (a reload of the saved machine) moves the demo machine's tasks on
// 2 %, and a task that reaches its end leaves the unit OK.
TEST(DemoUnits, TasksMoveOnEachRunUntilTheyEnd)
{
    sim::installDemoMachine();
    int runs = 1, last = 0;
    for (;; ++runs) {
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        const UnitView verify = unitsOf(list.handles[1])[0];  // started at 25 %
        if (verify.status == 255) break;
        ASSERT_EQ(verify.status, 251u) << runs;
        // 2 % is 21 1024ths, so now and then a run shows 3 % more.
        if (runs == 1) EXPECT_EQ(verify.percent, 27);
        else EXPECT_TRUE(verify.percent - last == 2 || verify.percent - last == 3) << runs << ": " << verify.percent;
        last = verify.percent;
        ASSERT_LT(runs, 50);
        sim::installMachine(sim::machineFromText(sim::machineToJson(sim::simMachine()).dump()));
    }
    EXPECT_EQ(runs, 37);  // from 256 1024ths to 1024 in steps of 21
}

// The unit queries are not routed to family 9.
TEST(DemoUnitsApi, FamilyNineHasNoUnitList)
{
    sim::installMachineFile("family-nine.json");
    ControllerList list;
    ASSERT_EQ(qv_get_controller_list(list), 0);
    ASSERT_EQ(list.count, 2u);
    HandleList128 none;
    EXPECT_EQ(qv_get_unit_list(list.handles[1], none), -1);
}

}  // namespace
