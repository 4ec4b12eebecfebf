// The unit model as the machine file gives it: what is refused, the demo
// machine's units, and absurd values served as written.
#include <gtest/gtest.h>

#include "drv_support.h"

#include "sim/ClassicFirmware.h"
#include "sim/HeronFirmware.h"

using namespace drvtest;

namespace {

// Checks the unit model as installed from machine descriptions in three ways. A table of bad
// classic and heron firmware descriptions must each fail with a MachineError whose text names the
// JSON path and the rule broken. The demo machine's controllers are wrapped directly in
// ClassicFirmware or HeronFirmware to read their unit status arrays and descriptor records. A file
// of out-of-range values is read back through both families' get commands, each of which must
// succeed and return what the file says.
TEST(UnitMachine, InconsistentModelsAreRefusedNamingWhere)
{
    // machine() takes the heron description first and the classic one second, and the expected
    // paths show the classic firmware lands at controllers[0] and the heron at controllers[1].
    struct Case {
        const char* classic;
        const char* heron;
        const char* error;
    } cases[] = {
        {"{}", R"({"drives": [{"port": 128}]})", "controllers[1].firmware.drives[0].port: expected a number from 0 to 127"},
        {R"({"drives": [{"port": 16}]})", "{}", "controllers[0].firmware.drives[0].port: expected a number from 0 to 15"},
        {"{}", R"({"drives": [{"port": 1}, {"port": 1}]})", "controllers[1].firmware.drives[1].port: a second drive on port 1"},
        {"{}", R"({"units": [{"unit": 0, "type": "raid1", "drives": [0, 1]}]})", "controllers[1].firmware.units[0]: no drive on port 0"},
        {"{}", R"({"drives": [{"port": 0}], "units": [{"unit": 0, "type": "spare", "drives": [0]},
                  {"unit": 1, "type": "jbod", "drives": [0]}]})",
         "controllers[1].firmware.units[1]: the drive on port 0 is in two units"},
        {R"({"units": [{"unit": 0, "type": "raid6"}]})", "{}", "controllers[0].firmware.units[0].type: not a unit type of the older family"},
        {"{}", R"({"units": [{"unit": 0, "type": "raid7"}]})", "controllers[1].firmware.units[0].type: unknown unit type \"raid7\""},
        {"{}", R"({"units": [{"unit": 32, "type": "raid0"}]})", "controllers[1].firmware.units[0].unit: expected a number from 0 to 31"},
        {"{}", R"({"units": [{"unit": 0, "type": "raid0", "status": "sleepy"}]})",
         "controllers[1].firmware.units[0].status: expected a status name or a number from 0 to 255"},
        {"{}", R"({"units": [{"unit": 0, "type": "raid0", "percent": 5, "progress": 5}]})",
         "controllers[1].firmware.units[0].percent: give percent or progress, not both"},
    };
    for (const Case& c : cases) {
        // error stays empty when installation succeeds, so a description that is wrongly accepted
        // fails the comparison instead of passing unnoticed.
        std::string error;
        try {
            sim::installMachine(machine(c.heron, c.classic));
        } catch (const sim::MachineError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
    }
}

// The demo machine's unit numbers and port status bytes per controller.
TEST(UnitMachine, DemoControllersHaveTheirUnits)
{
    sim::installStillDemoMachine();
    auto& cs = sim::simMachine().controllers;
    ASSERT_EQ(cs.size(), 4u);
    // The older family's status array has 16 slots; slots past the four configured units read 0.
    sim::ClassicFirmware older(cs[0], "c0");
    EXPECT_EQ(older.units().unitStatus(),
              (Bytes{0xDD, 0xED, 0xFD, 0xFD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The trailing 0 in each expected prefix checks the first unused unit slot; drives is the
    // number of drives the model holds for that controller.
    struct Expect {
        std::size_t controller;
        Bytes units;  // status array, first bytes
        std::size_t drives;
    } expect[] = {
        {1, {0xFB, 0xFF, 0xFF, 0}, 8},
        {2, {0xFF, 0xDF, 0xF7, 0xEF, 0xFF, 0xFF, 0xFF, 1, 0}, 24},
        {3, {0xAF, 0xDF, 0}, 8},
    };
    for (const Expect& e : expect) {
        // Only the model is read here; nothing is sent to a device.
        sim::HeronFirmware fw(cs[e.controller], "c");
        EXPECT_EQ(slice(fw.units().unitStatus(), 0, e.units.size()), e.units) << e.controller;
        EXPECT_EQ(fw.units().drives().size(), e.drives) << e.controller;
    }
    // The RAID-50 of the id-7 controller: subunits of RAID-5, the second rebuilding.
    sim::HeronFirmware h7(cs[2], "c");
    // Unit 1 of controller 2 gives 9 records of 20 bytes: the top one has 2 children, the next is
    // of type 5, and the sixth, at offset 100, has status 0xDF with task word 0x8000 plus 410.
    Bytes array = h7.units().heronDescriptors(*h7.units().unit(1));
    ASSERT_EQ(array.size(), 9u * 20);
    EXPECT_EQ(array[0], 2);
    EXPECT_EQ(array[20 + 1], 5);
    EXPECT_EQ(array[100 + 5], 0xDF);
    EXPECT_EQ(get16(array, 100 + 6), 0x8000u | 410);
}

TEST(UnitMachine, AbsurdValuesAreServedAsWritten)
{
    sim::installMachineFile("absurd-units.json");
    // Sends a heron get on /dev/qva0, requires the status byte at offset 512 + 132 to be zero and
    // returns the value found at offset 1544.
    auto heron = [](unsigned table, unsigned param, unsigned size) {
        Bytes b = heronGet(table, param, size);
        EXPECT_EQ(send("/dev/qva0", 0x108, b), 0);
        EXPECT_EQ(b[512 + 132], 0) << std::hex << table << ":" << std::dec << param;
        return slice(b, 1544, size);
    };
    // The record count reads back as 200, though only four records are filled below.
    EXPECT_EQ(heron(0x300, 9, 2), (Bytes{200, 0}));
    Bytes array = heron(0x300, 11, 4000);  // as long as the count says, zero past the records
    EXPECT_EQ(array[1], 5);
    // The record at offset 80 is already empty, so only the first four carry data.
    EXPECT_EQ(array[20 * 4 + 1], 0);
    EXPECT_EQ(Bytes(array.begin() + 80, array.end()), Bytes(4000 - 80, 0));
    EXPECT_EQ(heron(0x300, 16, 1), (Bytes{90}));
    EXPECT_EQ(heron(0x300, 25, 1800).size(), 1800u);
    EXPECT_EQ(heron(0x301, 11, 20)[0], 0);  // a RAID-10 without sub-units
    EXPECT_EQ(heron(0x303, 9, 2), (Bytes{7, 0}));  // five levels deep
    Bytes deep = heron(0x303, 11, 140);
    // The first four records have one child each, the fifth has 2 children and type byte 2, and
    // the sixth is a leaf with no children.
    EXPECT_EQ((Bytes{deep[0], deep[20], deep[40], deep[60], deep[80], deep[81], deep[100]}),
              (Bytes{1, 1, 1, 1, 2, 2, 0}));
    EXPECT_EQ(heron(0x304, 10, 1), (Bytes{30}));
    // A task word of 0x8000 plus 1025, one past the full 1024, comes back unchanged.
    EXPECT_EQ(get16(heron(0x304, 11, 20), 6), 0x8000u | 1025);
    EXPECT_EQ(heron(0x305, 16, 1), (Bytes{70}));
    EXPECT_EQ(heron(0x207, 11, 1), (Bytes{40}));
    // 0xE8, 3 is 1000 read little-endian.
    EXPECT_EQ(heron(0x0002, 2, 2), (Bytes{0xE8, 3}));
    EXPECT_EQ(heron(0x403, 15, 2), (Bytes{0xFF, 0xFF}));

    // The classic path uses /dev/qve0 with code 31, its status byte at offset 512 + 4 and its
    // value at offset 1028.
    auto classic = [](unsigned table, unsigned param, unsigned size) {
        Bytes b = classicGet(table, param, size);
        EXPECT_EQ(send("/dev/qve0", 31, b), 0);
        EXPECT_EQ(b[512 + 4], 0) << std::hex << table << ":" << std::dec << param;
        return slice(b, 1028, size);
    };
    // 0x58, 2 is 600 little-endian, and the array read next is as long as asked for.
    EXPECT_EQ(classic(0x300, 5, 2), (Bytes{0x58, 2}));
    EXPECT_EQ(classic(0x300, 6, 597).size(), 597u);
    EXPECT_EQ(classic(0x301, 5, 2), (Bytes{2, 0}));
    EXPECT_EQ(classic(0x302, 6, 24)[0], 0);
    EXPECT_EQ(classic(0x303, 5, 2), (Bytes{3, 2}));
}

}  // namespace
