// Unit creation on a simulated newer controller: the records the firmware
// turns into units, the kernel told of the new unit, and refusals that leave
// every drive as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/LastError.h"
#include "sim/SimMachine.h"
#include "sim/SimPlatform.h"
#include "sim/TestSupport.h"
#include "support/ApiHandles.h"

namespace {

// Twelve free drives, a CBOD unit on port 12 and a RAID-1 on 13 and 14.
const char* kCreateMachine = R"({
  "kernel": {"form": "procfs"},
  "controllers": [
    {"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 7},
      "drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}, {"port": 4}, {"port": 5}, {"port": 6},
                 {"port": 7}, {"port": 8}, {"port": 9}, {"port": 10}, {"port": 11, "capacity": 1000},
                 {"port": 12}, {"port": 13}, {"port": 14}, {"port": 15, "status": 128}],
      "units": [{"unit": 0, "type": "cbod", "drives": [12]}, {"unit": 1, "type": "raid1", "drives": [13, 14]}]}}
  ],
  "scsiDevices": [{"host": 0, "id": 1, "lun": 0}]
})";

class UnitCreate : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::installMachine(kCreateMachine);
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        // Reading the controller list must succeed first; the last error is cleared so codes come
        // from the call under test.
        clearLastError();
    }
    // The API must leave no file open, refused calls included.
    void TearDown() override { EXPECT_EQ(sim::simPlatform().openCount(), 0u); }

    static HandleList128 drives(std::initializer_list<std::uint8_t> ports) { return apitest::driveList(ports); }
    static ObjectHandle unit(std::uint8_t number, std::uint8_t first = 0xFF) { return apitest::unitHandle(number, first); }
    static std::vector<int> portsOf(ObjectHandle u) { return apitest::unitPorts(u); }
    static unsigned unitCount()
    {
        HandleList128 units;
        clearHandleList(units);
        ObjectHandle c;
        qv_make_controller_handle(0, c);
        // 1000 stands for a failed list, so it never matches an expected count.
        return qv_get_unit_list(c, units) == 0 ? units.count : 1000;
    }
};

TEST_F(UnitCreate, Raid10TakesConsecutivePairsAndTheKernelSeesIt)
{
    ObjectHandle made;
    // Six drives, type 6, stripe code 7, and the kernel notice asked for.
    ASSERT_EQ(qv_create_unit(drives({0, 1, 2, 3, 4, 5}), 6, 7, 1, made), 0) << lastErrorRecord().text;
    EXPECT_EQ(made, unit(2));
    std::int32_t type = -1, subunits = 0, stripe = 0;
    ASSERT_EQ(qv_get_unit_type(made, type), 0);
    EXPECT_EQ(type, 6);
    ASSERT_EQ(qv_get_subunit_count(made, subunits), 0);
    // Three subunits: the six drives taken two at a time in list order, so subunit 1 holds ports 2
    // and 3.
    EXPECT_EQ(subunits, 3);
    ASSERT_EQ(qv_get_unit_stripe_size(made, stripe), 0);
    EXPECT_EQ(stripe, 64);
    EXPECT_EQ(portsOf(unit(2, 1)), (std::vector<int>{2, 3}));
    // Unit 2 appears as SCSI target 2 on host 0, beside the device already listed for unit 1.
    EXPECT_TRUE(sim::simMachine().scsiPresent(0, 0, 2, 0));
}

TEST_F(UnitCreate, Raid50GroupingAndTheCbodDrive)
{
    ObjectHandle made;
    // Twelve drives in groups of four; the CBOD unit on port 12 gives way.
    ASSERT_EQ(qv_create_unit_with_group(drives({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}), 8, 7, 0, made, 4), 0)
        << lastErrorRecord().text;
    std::int32_t subunits = 0;
    ASSERT_EQ(qv_get_subunit_count(made, subunits), 0);
    // A group of four makes three subunits of the twelve drives; the last holds the final four
    // listed, port 12 included.
    EXPECT_EQ(subunits, 3);
    EXPECT_EQ(portsOf(unit(made.bytes[4], 2)), (std::vector<int>{8, 9, 10, 12}));
    // The new unit and the RAID-1: CBOD unit 0 is gone once its drive joined.
    EXPECT_EQ(unitCount(), 2u);
}

// Every case lists port 12, so finding unit 0 still on it shows the CBOD was not released before
// the refusal.
TEST_F(UnitCreate, RefusalsChangeNothing)
{
    struct Case {
        std::initializer_list<std::uint8_t> ports;
        std::int32_t type, stripe, group;
        std::uint32_t apiError;
    };
    // Twelve drives do not split into groups of five, hence 35; an apiError of 0 only skips the
    // code check, and the call must still fail and change nothing.
    const Case cases[] = {
        {{0, 1, 2, 3, 12}, 6, 7, 0, 26},     // RAID-10 with an odd count
        {{0, 1, 12}, 5, 6, 0, 27},           // no such stripe
        {{0, 1, 2, 3, 4, 12}, 7, 5, 0, 0},   // RAID-6 wants stripe 7 (or the feature)
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, 8, 7, 5, 35},
        {{0, 1, 2, 3, 4, 12, 5}, 8, 7, 0, 35},  // seven drives cannot be grouped
        {{0, 12, 13}, 5, 7, 0, 31},          // port 13 is in the RAID-1
        {{0, 12, 0}, 5, 7, 0, 29},
        {{0, 12, 15}, 5, 7, 0, 32},          // port status without its good bit
        {{12}, 1, 0, 0, 33},
    };
    for (const Case& c : cases) {
        clearLastError();
        ObjectHandle made;
        // The group is the last argument, 0 where no grouping is asked for.
        EXPECT_EQ(qv_create_unit_with_group(drives(c.ports), c.type, c.stripe, 0, made, c.group), -1);
        if (c.apiError) {
            EXPECT_EQ(lastErrorRecord().apiCode, c.apiError) << c.type;
        }
        EXPECT_EQ(unitCount(), 2u);
        EXPECT_EQ(portsOf(unit(0)), (std::vector<int>{12}));
    }
}

TEST_F(UnitCreate, ACountBeyondTheListIsRefused)
{
    HandleList128 list = drives({0, 1});
    // Both counts exceed the two appended handles and are refused with the count code 26.
    for (std::uint32_t count : {129u, 4294967295u}) {
        list.count = count;
        ObjectHandle made;
        EXPECT_EQ(qv_create_unit(list, 0, 7, 0, made), -1);
        EXPECT_EQ(lastErrorRecord().apiCode, 26u) << count;
    }
    EXPECT_EQ(unitCount(), 2u);
}

TEST_F(UnitCreate, VolumesAreBoundedBeforeAnythingIsSent)
{
    ObjectHandle made;
    std::vector<std::uint64_t> many(200, 1);
    // 200 volumes of 1 each are refused with code 122.
    EXPECT_EQ(qv_create_unit_with_volumes(drives({0, 1}), 2, 0, 0, made, many.data(), 200), -1);
    EXPECT_EQ(lastErrorRecord().apiCode, 122u);
    const std::uint64_t huge[] = {1ull << 62, 1};
    // 2^62 plus 1 is refused with the same code; unitCount then shows neither call made a unit.
    EXPECT_EQ(qv_create_unit_with_volumes(drives({0, 1}), 2, 0, 0, made, huge, 2), -1);
    EXPECT_EQ(lastErrorRecord().apiCode, 122u);
    EXPECT_EQ(unitCount(), 2u);
    // Two LUNs of 1000 and 2000 KiB; the firmware makes the rest a third.
    const std::uint64_t two[] = {1000, 2000};
    ASSERT_EQ(qv_create_unit_with_volumes(drives({0, 1}), 2, 0, 0, made, two, 2), 0) << lastErrorRecord().text;
    // Three units, not four: the volumes belong to the one new unit.
    EXPECT_EQ(unitCount(), 3u);
}

}  // namespace

namespace {

TEST(ManagementLogUnitCreate, CreateLinesNameDrivesTypeStripeAndTheNewUnit)
{
    // Four free drives and an empty log file for the management log to write to.
    sim::installMachine(R"({"controllers": [{"driver": "qv-heron", "host": 0, "firmware": {
        "params": {"architectureId": 7},
        "drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}]}}],
        "files": {"/var/log/qv_mgmt.log": ""}})");
    ControllerList list;
    ASSERT_EQ(qv_get_controller_list(list), 0);
    installManagementLog(std::make_unique<ManagementLog>("CLI", "/var/log/qv_mgmt.log", true));
    HandleList128 drives;
    clearHandleList(drives);
    for (std::uint8_t p : {0, 1, 2}) {
        ObjectHandle h;
        qv_make_drive_handle(0, p, h);
        appendHandle(drives, h);
    }
    ObjectHandle made;
    // No unit exists yet, so the new one is numbered 0, as its log line records.
    EXPECT_EQ(theManagementLog->createUnit(drives, 5, 7, 0, made), 0);
    // Drives 0 to 2 now belong to unit 0, so the same request fails and its line, carrying
    // drives/subunit=0, ends in FAILED.
    EXPECT_EQ(theManagementLog->createUnitWithGroup(drives, 5, 7, 0, made, 0), -1);  // in use now

    std::string log;
    // Reads at most 65,536 bytes of the log.
    ASSERT_EQ(sim::simPlatform().readFile("/var/log/qv_mgmt.log", 1 << 16, log), 0);
    for (const char* line :
         {"CLI [Create Unit(controller=0 drives=0 1 2, type=RAID 5, stripe=64, make os aware=no, unit created=0): "
          "Success]",
          "CLI [Create Unit(controller=0 drives=0 1 2, type=RAID 5, stripe=64, drives/subunit=0, make os aware=no): "
          "FAILED]"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;

    struct Case {
        std::int32_t type, stripe;
        const char* text;
    };
    // For the valid pairs here the text is 2 to the power of the code minus one: code 5 gives 16,
    // code 24 gives 8,388,608 (code 7 gives 64 in the lines above); code 25 and the other pairs
    // give n/a.
    for (const Case& c : {Case{5, 5, "16"}, Case{15, 0, "n/a"}, Case{7, 7, "n/a"}, Case{0, 24, "8388608"},
                          Case{0, 25, "n/a"}, Case{6, 0, "n/a"}, Case{8, 64, "n/a"}}) {
        // Eight bytes hold the longest text, "8388608", and its terminating zero.
        char out[8];
        ManagementLog::stripeText(c.type, c.stripe, out);
        EXPECT_STREQ(out, c.text) << c.type << " " << c.stripe;
    }
}

}  // namespace
