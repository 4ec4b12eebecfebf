// Unit creation on a simulated older controller: the descriptor with its
// capacity arithmetic, the kernel told of the new unit, and refusals that
// leave every drive and unit as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/qv_api.h"
#include "base/Bytes.h"
#include "base/LastError.h"
#include "base/LittleEndian.h"
#include "sim/SimMachine.h"
#include "sim/SimPlatform.h"
#include "sim/TestSupport.h"
#include "support/ApiHandles.h"

namespace {

// Ports 0 and 1 of 1,000,000 and 1,200,000 sectors, 2 to 5 free, a CBOD unit
// on 6, a spare on 7, port 8 a drive not usable, 9 a drive too small.
const char* kClassicCreateMachine = R"({
  "kernel": {"form": "procfs"},
  "controllers": [
    {"driver": "qv-classic", "host": 0, "firmware": {"params": {"portCount": 12},
      "drives": [{"port": 0, "capacity": 1000000}, {"port": 1, "capacity": 1200000}, {"port": 2}, {"port": 3},
                 {"port": 4}, {"port": 5}, {"port": 6}, {"port": 7}, {"port": 8, "status": 128},
                 {"port": 9, "capacity": 2048}],
      "units": [{"unit": 0, "type": "cbod", "drives": [6]}, {"unit": 1, "type": "spare", "drives": [7]}]}}
  ]
})";

// Byte offsets within each ioctl's input buffer: the command block starts at 512 and the
// descriptor data at 1024.
constexpr std::size_t kCommandAt = 512, kDataAt = 1024;

class ClassicCreate : public ::testing::Test {
protected:
    // The request log is emptied after the controller list is read, so sentDescriptor sees only
    // the test's own commands; the last error is cleared so refusal codes come from the call under
    // test.
    void SetUp() override
    {
        sim::installMachine(kClassicCreateMachine);
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        sim::simPlatform().clearRequests();
        clearLastError();
    }
    // Every file the API opened must be closed again, refused calls included.
    void TearDown() override { EXPECT_EQ(sim::simPlatform().openCount(), 0u); }

    static HandleList128 drives(std::initializer_list<std::uint8_t> ports, std::uint8_t controller = 0)
    {
        return apitest::driveList(ports, controller);
    }
    static ObjectHandle unit(std::uint8_t number, std::uint8_t first = 0xFF) { return apitest::unitHandle(number, first); }
    static std::vector<int> portsOf(ObjectHandle u) { return apitest::unitPorts(u); }
    static std::vector<int> unitNumbers() { return apitest::unitNumbers(); }
    // A failed query yields 0, which no expected capacity here equals.
    static std::uint64_t capacityOf(ObjectHandle u)
    {
        std::uint64_t capacity = 0;
        return qv_get_unit_capacity(u, capacity) == 0 ? capacity : 0;
    }
    // The data of the create command sent (opcode 0x54), and its used length.
    static std::vector<std::uint8_t> sentDescriptor(std::uint16_t& used)
    {
        for (const sim::Request& r : sim::simPlatform().requests("ioctl")) {
            // Only the low five bits of the command's first byte are compared with those of 0x54,
            // and buffers too short to hold data are passed over; the first match is taken.
            if (r.in.size() > kDataAt && (r.in[kCommandAt] & 0x1F) == (0x54 & 0x1F)) {
                // The used length is a little-endian 16-bit value six bytes into the command
                // block.
                used = getU16(&r.in[kCommandAt + 6]);
                return std::vector<std::uint8_t>(r.in.begin() + kDataAt, r.in.end());
            }
        }
        // No create command was sent; callers then fail their size assertion.
        return {};
    }
};

// RAID-0 (type 0) with stripe code 7 on the 1,000,000- and 1,200,000-sector drives; the new unit
// takes number 2, after the CBOD and the spare.
TEST_F(ClassicCreate, Raid0CapacityIsRoundedToWholeStripes)
{
    ObjectHandle made;
    ASSERT_EQ(qv_create_unit(drives({0, 1}), 0, 7, 0, made), 0) << lastErrorRecord().text;
    EXPECT_EQ(made, unit(2));
    // Usable 1,000,000 - 2048 = 997,952 per drive; 2 x 997,952 = 1,995,904,
    // down to a multiple of 2 << 7 = 256: 1,995,776; each member 997,888.
    EXPECT_EQ(capacityOf(made), 1995776u);
    std::uint16_t used = 0;
    const std::vector<std::uint8_t> d = sentDescriptor(used);
    ASSERT_EQ(d.size(), 204u);
    // 36 used bytes: a 12-byte header and one 12-byte member record per drive, the rest of the 204
    // unused.
    EXPECT_EQ(used, 36);
    // Header: byte 0 the new unit's number, byte 1 the type, byte 2 the stripe code, bytes 8 to 11
    // the total capacity.
    EXPECT_EQ(d[0], 2);
    EXPECT_EQ(d[1], 0);
    EXPECT_EQ(d[2], 7);
    EXPECT_EQ(getU32(&d[8]), 1995776u);
    for (int i = 0; i < 2; ++i) {
        const std::uint8_t* m = &d[12 + 12 * i];
        // With drives on ports 0 and 1, bytes 2 and 3 of each record both equal the member index;
        // bytes 8 to 11 hold the member's share, 1,995,776 / 2.
        EXPECT_EQ(m[1], 12);
        EXPECT_EQ(m[2], i);
        EXPECT_EQ(m[3], i);
        EXPECT_EQ(getU32(&m[8]), 997888u);
    }
    std::int32_t type = -1, stripe = 0;
    ASSERT_EQ(qv_get_unit_type(made, type), 0);
    EXPECT_EQ(type, 0);
    ASSERT_EQ(qv_get_unit_stripe_size(made, stripe), 0);
    // Stripe code 7 reads back as 64.
    EXPECT_EQ(stripe, 64);
}

TEST_F(ClassicCreate, Raid1TakesTheUsableCapacity)
{
    ObjectHandle made;
    ASSERT_EQ(qv_create_unit(drives({0, 1}), 2, 0, 0, made), 0) << lastErrorRecord().text;
    // The smaller drive decides: port 1's 1,200,000 sectors are cut to port 0's usable 997,952,
    // and with stripe code 0 nothing is rounded to stripes.
    EXPECT_EQ(capacityOf(made), 997952u);
    std::uint16_t used = 0;
    const std::vector<std::uint8_t> d = sentDescriptor(used);
    ASSERT_EQ(d.size(), 204u);
    EXPECT_EQ(d[1], 2);
    EXPECT_EQ(d[2], 0);
    EXPECT_EQ(getU32(&d[12 + 8]), 997952u);
    EXPECT_EQ(getU32(&d[24 + 8]), 997952u);
}

TEST_F(ClassicCreate, Raid10PairsConsecutiveDrivesAndTheKernelSeesIt)
{
    ObjectHandle made;
    // Type 6 with stripe code 8, and the fourth argument 1 asks that the kernel be told of the
    // unit, checked at the end.
    ASSERT_EQ(qv_create_unit(drives({2, 3, 4, 5}), 6, 8, 1, made), 0) << lastErrorRecord().text;
    EXPECT_EQ(made, unit(2));
    // Usable 488,397,168 - 2048 = 488,395,120; two pairs: 976,790,240,
    // down to a multiple of 2 << 8 = 512: 976,790,016.
    EXPECT_EQ(capacityOf(made), 976790016u);
    // Subunit 0 takes the first two drives of the list and subunit 1 the next two.
    EXPECT_EQ(portsOf(unit(2, 0)), (std::vector<int>{2, 3}));
    EXPECT_EQ(portsOf(unit(2, 1)), (std::vector<int>{4, 5}));
    std::uint16_t used = 0;
    const std::vector<std::uint8_t> d = sentDescriptor(used);
    ASSERT_EQ(d.size(), 312u);
    // 96 used bytes: 24 plus 18 for each of the four drives.
    EXPECT_EQ(used, 24 + 18 * 4);
    EXPECT_EQ(d[0], 2);
    EXPECT_EQ(d[12], 0xFF);
    EXPECT_EQ(d[23], 0xFF);
    EXPECT_EQ(getU32(&d[24 + 8]), 488395120u);
    // The record at 24 carries a drive's usable 488,395,120, while the one at 84 carries
    // 488,395,008, half of the rounded 976,790,016.
    EXPECT_EQ(getU32(&d[24 + 36 + 24 + 8]), 488395008u);
    EXPECT_EQ(d[24 + 36 + 24 + 2], 5);
    // Host 0, channel 0, target 2, LUN 0: the new unit's number appears as the SCSI target.
    EXPECT_TRUE(sim::simMachine().scsiPresent(0, 0, 2, 0));
}

TEST_F(ClassicCreate, TheCbodDriveGivesWayAndSingleDriveUnitsAreNotAnnounced)
{
    ObjectHandle made;
    // Port 6 is listed first though it is CBOD unit 0; the create releases it instead of refusing,
    // and the RAID-5 keeps the listed drive order.
    ASSERT_EQ(qv_create_unit(drives({6, 2, 3}), 5, 7, 1, made), 0) << lastErrorRecord().text;
    EXPECT_EQ(made, unit(0));  // the CBOD's number was freed first
    EXPECT_EQ(portsOf(made), (std::vector<int>{6, 2, 3}));
    ObjectHandle spare;
    ASSERT_EQ(qv_create_unit(drives({4}), 13, 0, 1, spare), 0) << lastErrorRecord().text;
    std::int32_t type = -1;
    ASSERT_EQ(qv_get_unit_type(spare, type), 0);
    EXPECT_EQ(type, 13);
    // Byte 4 of a unit handle holds its number; no device appears for the one-drive type-13 unit,
    // while unit 0 now has one.
    EXPECT_FALSE(sim::simMachine().scsiPresent(0, 0, spare.bytes[4], 0));
    EXPECT_TRUE(sim::simMachine().scsiPresent(0, 0, 0, 0));
}

TEST_F(ClassicCreate, RefusalsChangeNothing)
{
    // Each case must fail with its own code and leave units 0 and 1 in place, with unit 0 still on
    // port 6, so even cases that list port 6 may not free the CBOD before they are refused.
    struct Case {
        std::vector<std::uint8_t> ports;
        std::int32_t type, stripe;
        std::uint32_t apiError;
        // Applies to every drive but the first, which stays on controller 0; case {{6, 1}, ...,
        // 28, 1} puts port 1 on controller 1.
        std::uint8_t controller;
    };
    const std::vector<Case> cases = {
        {{0, 1}, 1, 0, 25, 0},            // mirrors are type 2
        {{0, 1, 2, 3, 4, 5}, 8, 7, 25, 0},  // no RAID-50 here
        {{0}, 11, 0, 25, 0},
        {{0, 1, 2, 3, 4}, 6, 7, 26, 0},   // RAID-10 with an odd count
        {{0, 1, 2}, 2, 0, 26, 0},
        {{0, 1, 2}, 5, 6, 27, 0},         // RAID-5 takes 64K only
        {{0, 1}, 0, 12, 27, 0},
        {{0, 1}, 0, 3, 27, 0},
        {{6, 1}, 0, 7, 28, 1},
        {{6, 1, 6}, 5, 7, 29, 0},
        {{6, 8, 2}, 5, 7, 30, 0},         // port status not good
        {{6, 11, 2}, 5, 7, 30, 0},        // no drive
        {{6, 200, 2}, 5, 7, 30, 0},       // beyond every port
        {{6, 2, 7}, 5, 7, 31, 0},         // the CBOD is checked first and stays
        {{6, 9}, 0, 7, 33, 0},            // too small to keep the reserved sectors
    };
    for (const Case& c : cases) {
        clearLastError();
        HandleList128 list;
        clearHandleList(list);
        for (std::size_t i = 0; i < c.ports.size(); ++i) {
            ObjectHandle h;
            // The handle is made for port 0 and then patched: byte 2 becomes the port and byte 1
            // the controller, so a list can name port 200 or a second controller.
            qv_make_drive_handle(0, 0, h);
            h.bytes[2] = c.ports[i];
            if (i > 0) h.bytes[1] = c.controller;
            appendHandle(list, h);
        }
        ObjectHandle made;
        EXPECT_EQ(qv_create_unit(list, c.type, c.stripe, 0, made), -1);
        // Type and first port identify the failing case.
        EXPECT_EQ(lastErrorRecord().apiCode, c.apiError) << c.type << " " << int(c.ports[0]);
        EXPECT_EQ(unitNumbers(), (std::vector<int>{0, 1}));
        EXPECT_EQ(portsOf(unit(0)), (std::vector<int>{6}));
    }
}

TEST_F(ClassicCreate, ACountBeyondTheListIsRefused)
{
    HandleList128 list = drives({0, 1});
    // The largest 32-bit count, far beyond the two appended handles.
    list.count = 4294967295u;
    ObjectHandle made;
    EXPECT_EQ(qv_create_unit(list, 0, 7, 0, made), -1);
    EXPECT_EQ(lastErrorRecord().apiCode, 26u);
    // 17 also names more drives than were appended and gets the same count code 26.
    list.count = 17;
    EXPECT_EQ(qv_create_unit(list, 0, 7, 0, made), -1);
    EXPECT_EQ(lastErrorRecord().apiCode, 26u);
    EXPECT_EQ(unitNumbers(), (std::vector<int>{0, 1}));
}

// Not a fixture test, so it builds its own machine and checks for open files itself at the end.
TEST(ClassicCreateNotice, AFailedNoticeTakesTheUnitAwayAgain)
{
    std::string machine = kClassicCreateMachine;
    // rfind finds the brace closing the whole JSON object, so "faults" becomes a top-level key:
    // opening /proc/scsi/scsi for writing then fails with errno 13.
    machine.insert(machine.rfind('}'), R"(, "faults": [{"call": "openWrite", "path": "/proc/scsi/scsi", "errno": 13}])");
    sim::installMachine(machine);
    ControllerList list;
    ASSERT_EQ(qv_get_controller_list(list), 0);
    HandleList128 drives;
    clearHandleList(drives);
    for (std::uint8_t p : {2, 3}) {
        ObjectHandle h;
        qv_make_drive_handle(0, p, h);
        appendHandle(drives, h);
    }
    ObjectHandle made;
    // Filling with 0xEE lets the later comparison show that the failed create left made untouched.
    fillBytes(made.bytes.data(), 0xEE, made.bytes.size());
    const ObjectHandle preset = made;
    // The kernel notice is asked for and cannot be sent, so the whole call fails.
    EXPECT_EQ(qv_create_unit(drives, 0, 7, 1, made), -1);
    EXPECT_EQ(lastErrorRecord().apiCode, 21u);  // the control file could not be opened
    EXPECT_EQ(made, preset);
    HandleList128 units;
    clearHandleList(units);
    ObjectHandle c;
    qv_make_controller_handle(0, c);
    ASSERT_EQ(qv_get_unit_list(c, units), 0);
    // Only the CBOD and the spare remain: the unit the controller made was taken away again.
    EXPECT_EQ(units.count, 2u);
    EXPECT_EQ(sim::simPlatform().openCount(), 0u);
}

}  // namespace
