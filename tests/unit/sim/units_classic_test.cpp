// The older firmware's unit descriptors, status arrays, progress table and
// ATA pass-through, rendered from the unit model.
#include <gtest/gtest.h>

#include "drv_support.h"

using namespace drvtest;

namespace {

const std::string kClassic = "/dev/qve0";

const char* kClassicUnits = R"({
  "drives": [{"port": 0, "capacity": 1000}, {"port": 1, "capacity": 1000}, {"port": 2, "capacity": 1000},
             {"port": 3, "capacity": 900, "model": "QV-OLD DISK"}, {"port": 4, "capacity": 1000},
             {"port": 6, "status": 1}],
  "units": [
    {"unit": 1, "type": "raid10", "status": "rebuilding", "stripe": 6, "subunits": [
       {"type": "raid1", "drives": [0, 1]},
       {"type": "raid1", "status": "rebuilding", "percent": 50, "drives": [2, {"port": 3, "status": "rebuilding"}]}]},
    {"unit": 4, "type": "spare", "drives": [4]}]})";

Bytes classicValue(unsigned table, unsigned param, unsigned size, unsigned unitByte = 0)
{
    Bytes b = classicGet(table, param, size);
    b[512 + 3] = unitByte;
    EXPECT_EQ(send(kClassic, 31, b), 0);
    if (b[512 + 4] != 0) return {};
    return slice(b, 1028, size);
}

TEST(ClassicUnits, Raid10DescriptorHasSubunitRecordsAndFaultMask)
{
    sim::installMachine(machine("{}", kClassicUnits));
    EXPECT_EQ(classicValue(0x301, 5, 2), (Bytes{24 + 72 + 3, 0}));
    Bytes d = classicValue(0x301, 6, 96);
    // Two sub-units, RAID-10, stripe code 6; sub-unit 1's member 1 failed: bit 3.
    EXPECT_EQ(slice(d, 0, 8), (Bytes{2, 6, 6, 0x08, 0, 0, 0, 0}));
    EXPECT_EQ(get32(d, 8), 1900u);                     // 1000 + min(1000, 900)
    EXPECT_EQ(slice(d, 12, 12), (Bytes{0xFF, 0, 0xFF, 0xDF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Second sub-unit record: two members, RAID-1, its own mask, capacity.
    EXPECT_EQ(slice(d, 60, 8), (Bytes{2, 2, 0, 0x02, 0, 0, 0, 0}));
    EXPECT_EQ(get32(d, 68), 900u);
    // Drives smaller than the 2048 sectors the controller keeps leave a member nothing.
    EXPECT_EQ(slice(d, 72, 12), (Bytes{0, 12, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(slice(d, 84, 12), (Bytes{0, 12, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0}));

    Bytes spare = classicValue(0x304, 6, 12);
    EXPECT_EQ(slice(spare, 0, 4), (Bytes{0, 13, 4, 0}));
}

// Member records carry the unit's share of each drive as a create writes it:
// the smallest drive less 2048 sectors, striped units rounded down to whole
// stripes across the data drives; a unit with a capacity of its own shares it.
TEST(ClassicUnits, MemberRecordsCarryTheCreatesShareOfTheDrives)
{
    sim::installMachine(machine("{}", R"({
      "drives": [{"port": 0, "capacity": 1000000}, {"port": 1, "capacity": 1200000},
                 {"port": 2, "capacity": 1000000}, {"port": 3, "capacity": 1200000},
                 {"port": 4, "capacity": 1000000}, {"port": 5, "capacity": 1000000},
                 {"port": 7, "capacity": 1000000}, {"port": 8, "capacity": 1000000},
                 {"port": 9, "capacity": 1200000}, {"port": 10, "capacity": 1200000},
                 {"port": 11, "capacity": 1000000}, {"port": 12, "capacity": 1000000}],
      "units": [
        {"unit": 0, "type": "raid0", "stripe": 7, "drives": [0, 1]},
        {"unit": 1, "type": "raid1", "drives": [2, 3]},
        {"unit": 2, "type": "raid5", "status": "degraded", "stripe": 7, "drives": [4, 5, null]},
        {"unit": 3, "type": "raid10", "stripe": 7, "subunits": [
           {"type": "raid1", "drives": [7, 8]}, {"type": "raid1", "drives": [9, 10]}]},
        {"unit": 4, "type": "raid0", "stripe": 4, "capacity": 1000000, "drives": [11, 12]}]})"));
    struct Case {
        unsigned unit;
        std::size_t record;  // offset of the member record in the descriptor
        unsigned capacity;
    } cases[] = {
        {0, 12, 997888}, {0, 24, 997888},  // 2 x 997,952 = 1,995,904, down to 1,995,776 (256s)
        {1, 12, 997952}, {1, 24, 997952},  // a mirror: the usable capacity itself
        {2, 12, 997888}, {2, 24, 997888},  // two data drives, as RAID-0
        {2, 36, 0},                        // a missing position
        {3, 36, 997888}, {3, 84, 997888},  // the pairs as data drives: 1,995,776 / 2
        {4, 12, 500000}, {4, 24, 500000},
    };
    for (const Case& c : cases) {
        const Bytes d = classicValue(0x300 + c.unit, 6, 96);
        ASSERT_EQ(d.size(), 96u) << c.unit;
        EXPECT_EQ(d[c.record + 1], 12) << c.unit << " @" << c.record;
        EXPECT_EQ(get32(d, c.record + 8), c.capacity) << c.unit << " @" << c.record;
    }
}

TEST(ClassicUnits, StatusArraysProgressAndDriveTables)
{
    sim::installMachine(machine("{}", kClassicUnits));
    Bytes units(16, 0);
    units[1] = 0xDD;  // rebuilding, flags bit 0: the OS knows the unit
    units[4] = 0xFD;
    EXPECT_EQ(classicValue(0x0003, 3, 16), units);
    Bytes ports(16, 0);
    for (unsigned p : {0, 1, 2, 3, 4}) ports[p] = 0xFF;
    ports[6] = 1;
    EXPECT_EQ(classicValue(0x0002, 3, 16), ports);
    EXPECT_EQ(classicValue(0x0002, 2, 2), (Bytes{6, 0}));
    // Table 0x406 is addressed by the packet's unit byte.
    EXPECT_EQ(classicValue(0x406, 2, 16, 1), (Bytes{0, 0, 0xF4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(classicValue(0x406, 2, 16, 4), Bytes(16, 0));
    EXPECT_EQ(classicValue(0x203, 11, 1), (Bytes{1}));
    EXPECT_EQ(classicValue(0x206, 11, 1), (Bytes{0xFF}));
    EXPECT_EQ(classicValue(0x203, 3, 40), text("QV-OLD DISK" + std::string(29, ' '), 40));
    EXPECT_EQ(classicValue(0x203, 19, 2), Bytes{});  // the older drive table has no such value
}

TEST(ClassicUnits, WriteCacheSetIsSavedAndSmartIsRead)
{
    sim::SimPlatform& p = sim::installMachine(machine("{}", kClassicUnits));
    EXPECT_EQ(classicValue(0x301, 7, 1), (Bytes{1}));
    Bytes b = classicBuffer({0x53, 4, 0, 0, 0, 0, 1, 0}, classicRecord(0x301, 7, 1, {0}));
    ASSERT_EQ(send(kClassic, 31, b), 0);
    EXPECT_EQ(b[512 + 4], 0);
    nlohmann::json saved = sim::machineToJson(p.machine());
    EXPECT_EQ(saved["controllers"][0]["firmware"]["units"][0]["cache"], 0);
    sim::installMachine(sim::machineFromJson(saved));
    EXPECT_EQ(classicValue(0x301, 7, 1), (Bytes{0}));

    Bytes packet(20, 0);
    packet[0] = 0xB1;
    packet[1] = 7;
    packet[2] = 0xFF;
    packet[3] = 3;
    packet[5] = 1;
    put16(packet, 6, 13);
    put16(packet, 8, 0xD0);
    put16(packet, 10, 1);
    put16(packet, 14, 0x4F);
    put16(packet, 16, 0xC2);
    packet[19] = 0xB0;
    b = classicBuffer(packet, Bytes(512, 0));
    ASSERT_EQ(send(kClassic, 31, b), 0);
    EXPECT_EQ(b[512 + 4], 0);
    EXPECT_EQ(get16(b, 1024), 0x10u);
    packet[3] = 5;  // no drive
    b = classicBuffer(packet, Bytes(512, 0));
    ASSERT_EQ(send(kClassic, 31, b), 0);
    EXPECT_EQ(b[512 + 4], 0xC4);
}

}  // namespace
