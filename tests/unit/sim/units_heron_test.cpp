// The newer firmware's unit and drive tables, rendered from the unit model.
#include <gtest/gtest.h>

#include "drv_support.h"

using namespace drvtest;

namespace {
// Its own scope: the batch that compiles it with the classic units test
// would otherwise see two kUnits and two get.
namespace heron_units {

const std::string kHeron = "/dev/qva0";

// Four 1000-sector drives and a free one; unit 2 a RAID-10 whose second
// mirror has lost its drive, unit 3 a RAID-6 with two extra records.
const char* kHeronUnits = R"({
  "drives": [{"port": 0, "capacity": 1000}, {"port": 1, "capacity": 1000}, {"port": 2, "capacity": 1000},
             {"port": 5, "capacity": 1000, "status": 128}, {"port": 6, "capacity": 1000, "temperature": 41,
              "reallocated": 7, "model": "QV-TEST DISK"},
             {"port": 7}, {"port": 8}, {"port": 9}, {"port": 10}, {"port": 11}],
  "units": [
    {"unit": 2, "type": "raid10", "status": "degraded", "volumes": [4294967301, 7], "subunits": [
       {"type": "raid1", "drives": [0, 1]},
       {"type": "raid1", "status": "degraded", "drives": [2, null]}]},
    {"unit": 3, "type": "raid6", "status": "rebuilding", "percent": 50, "affected": 4, "running": false,
     "drives": [7, 8, 9, 10, {"port": 11, "status": "rebuilding"}],
     "raid6": [{"status": "ok"}, {"status": "degraded", "affected": 2}]}]})";

Bytes record(unsigned children, unsigned type, unsigned stripe, unsigned b3, unsigned status, unsigned task,
             unsigned capacity, unsigned b18 = 0, unsigned b19 = 0x80)
{
    Bytes r(20, 0);
    r[0] = children;
    r[1] = type;
    r[2] = stripe;
    r[3] = b3;
    r[5] = status;
    put16(r, 6, task);
    put32(r, 12, capacity);
    r[18] = b18;
    r[19] = b19;
    return r;
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The value a get returns; an empty result when the firmware refused.
Bytes readHeronParam(unsigned table, unsigned param, unsigned size)
{
    Bytes b = heronGet(table, param, size);
    EXPECT_EQ(send(kHeron, 0x108, b), 0);
    if (b[512 + 132] != 0) return {};
    return slice(b, 1544, size);
}

Bytes ata(unsigned opcode, unsigned port, unsigned features, unsigned count, unsigned mid, unsigned high,
          unsigned command, std::size_t dataLen, Bytes* packet = nullptr)
{
    Bytes cmd(20, 0);
    cmd[0] = opcode;
    cmd[1] = opcode == 0xB1 ? 8 : 5;
    cmd[2] = 0xFF;
    cmd[3] = port;
    cmd[5] = 1;
    put16(cmd, 6, opcode == 0xB1 ? 13 : 8);
    put16(cmd, 8, features);
    put16(cmd, 10, count);
    put16(cmd, 14, mid);
    put16(cmd, 16, high);
    cmd[19] = command;
    Bytes b = heronBuffer(0x108, cmd, Bytes(dataLen, 0xEE));
    EXPECT_EQ(send(kHeron, 0x108, b), 0);
    if (packet) *packet = slice(b, 512, 1024);
    return slice(b, 1536, dataLen);
}

TEST(HeronUnits, Raid10DescriptorArrayIsInPreOrder)
{
    sim::installMachine(machine(std::string(R"({"params": {"architectureId": 7}, )") + (kHeronUnits + 1)));
    Bytes expected = concat({
        record(2, 0, 7, 0, 0xEF, 0x8000, 2000),
        record(2, 2, 0, 0, 0xFF, 0x8000, 1000),
        record(0, 12, 0, 0, 0xFF, 0, 1000),
        record(0, 12, 0, 1, 0xFF, 0, 1000),
        record(2, 2, 0, 1, 0xEF, 0x8000, 1000),  // byte 3: the missing member
        record(0, 12, 0, 2, 0xFF, 0, 1000),
        record(0, 12, 0, 0xFF, 0xFF, 0, 0),
    });
    EXPECT_EQ(readHeronParam(0x302, 9, 2), (Bytes{7, 0}));
    EXPECT_EQ(readHeronParam(0x302, 10, 1), (Bytes{20}));
    EXPECT_EQ(readHeronParam(0x302, 11, 140), expected);
    EXPECT_EQ(readHeronParam(0x302, 12, 8), (Bytes{0xD0, 7, 0, 0, 0, 0, 0, 0}));
}

TEST(HeronUnits, Raid6TopRecordCountsItsExtraRecords)
{
    sim::installMachine(machine(std::string("{") + (kHeronUnits + 1)));
    Bytes array = readHeronParam(0x303, 11, 8 * 20);
    ASSERT_EQ(array.size(), 160u);
    // Top: 5 drives, stripe 7, rebuilding member 4 at 512/1024 with its task paused, 2 extras.
    EXPECT_EQ(slice(array, 0, 20), record(5, 7, 7, 4, 0xDF, 512, 3 * 976773168u, 2));
    EXPECT_EQ(slice(array, 20, 20), record(0, 0x30, 0, 0, 0xFF, 0x8000, 0, 1));
    EXPECT_EQ(slice(array, 40, 20), record(0, 0x30, 0, 2, 0xEF, 0x8000, 0, 0));
    EXPECT_EQ(slice(array, 60, 20), record(0, 12, 0, 7, 0xFF, 0, 976773168));
    EXPECT_EQ(slice(array, 140, 20), record(0, 12, 0, 11, 0xDF, 0, 976773168));
}

TEST(HeronUnits, StatusArraysCountsAndDriveUnitsAgree)
{
    sim::installMachine(machine(std::string("{") + (kHeronUnits + 1)));
    Bytes ports(128, 0);
    for (unsigned p : {0, 1, 2, 6, 7, 8, 9, 10, 11}) ports[p] = 0xFF;
    ports[5] = 0x80;  // present, not usable
    EXPECT_EQ(readHeronParam(0x0002, 3, 128), ports);
    EXPECT_EQ(readHeronParam(0x0002, 2, 2), (Bytes{10, 0}));
    Bytes units(32, 0);
    units[2] = 0xEF;
    units[3] = 0xDF;
    EXPECT_EQ(readHeronParam(0x0003, 3, 32), units);
    EXPECT_EQ(readHeronParam(0x0003, 2, 2), (Bytes{2, 0}));
    EXPECT_EQ(readHeronParam(0x0202, 11, 1), (Bytes{2}));
    EXPECT_EQ(readHeronParam(0x020B, 11, 1), (Bytes{3}));
    EXPECT_EQ(readHeronParam(0x0206, 11, 1), (Bytes{0xFF}));
    EXPECT_EQ(readHeronParam(0x0206, 3, 40), text("QV-TEST DISK" + std::string(28, ' '), 40));
    EXPECT_EQ(readHeronParam(0x0206, 22, 2), (Bytes{41, 0}));
    // No drive on port 3, no unit 4: those tables do not exist.
    EXPECT_EQ(readHeronParam(0x0203, 2, 4), Bytes{});
    EXPECT_EQ(readHeronParam(0x0304, 3, 1), Bytes{});
}

TEST(HeronUnits, VolumeRecordsCarryStartAndSize)
{
    sim::installMachine(machine(std::string("{") + (kHeronUnits + 1)));
    EXPECT_EQ(readHeronParam(0x302, 16, 1), (Bytes{2}));
    Bytes first(20, 0), second(20, 0);
    first[1] = 0x80;
    put32(first, 12, 5);
    put32(first, 16, 1);  // 0x100000005 sectors
    second[1] = 0x80;
    second[2] = 1;
    put32(second, 4, 5);
    put32(second, 8, 1);
    second[12] = 7;
    EXPECT_EQ(readHeronParam(0x302, 25, 40), concat({first, second}));
}

TEST(HeronUnits, SmartAndIdentifyReadsAreBoundedByTheDataLength)
{
    sim::installMachine(machine(std::string("{") + (kHeronUnits + 1)));
    Bytes smart = ata(0xB1, 6, 0xD0, 1, 0x4F, 0xC2, 0xB0, 512);
    EXPECT_EQ(get16(smart, 0), 0x10u);
    EXPECT_EQ(smart[2 + 2 * 12], 5);            // third attribute: reallocated sectors
    EXPECT_EQ(smart[2 + 2 * 12 + 5], 7);
    EXPECT_EQ(smart[2 + 5 * 12], 194);          // temperature
    EXPECT_EQ(smart[2 + 5 * 12 + 5], 41);
    unsigned sum = 0;
    for (std::uint8_t b : smart) sum += b;
    EXPECT_EQ(sum % 256, 0u);

    Bytes identify = ata(0xB1, 6, 0, 1, 0, 0, 0xEC, 512);
    EXPECT_EQ(slice(identify, 54, 12), text("VQT-SE TIDKS", 12));  // "QV-TEST DISK", byte-swapped words
    EXPECT_EQ(get32(identify, 200), 1000u);

    // Less data than a sector: refused, the data area untouched.
    Bytes packet;
    EXPECT_EQ(ata(0xB1, 6, 0xD0, 1, 0x4F, 0xC2, 0xB0, 100, &packet), Bytes(100, 0xEE));
    EXPECT_EQ(get16(packet, 22), 0x0103u);
    // An empty port and a command the drive does not know.
    ata(0xB1, 3, 0, 1, 0, 0, 0xEC, 512, &packet);
    EXPECT_EQ(get16(packet, 22), 0x010Eu);
    ata(0x11, 6, 0, 0, 0, 0, 0x99, 0, &packet);
    EXPECT_EQ(get16(packet, 22), 0x020Au);
    // SMART without its key in LBA mid and high is aborted like on a drive.
    ata(0xB1, 6, 0xD0, 1, 0, 0, 0xB0, 512, &packet);
    EXPECT_EQ(get16(packet, 22), 0x020Au);
    ata(0xB1, 6, 0xD0, 1, 0x4F, 0, 0xB0, 512, &packet);
    EXPECT_EQ(get16(packet, 22), 0x020Au);
    // SMART RETURN STATUS answers in the LBA registers.
    ata(0x11, 6, 0xDA, 0, 0x4F, 0xC2, 0xB0, 0, &packet);
    EXPECT_EQ(packet[128 + 4], 0);
    EXPECT_EQ(get16(packet, 128 + 14), 0x4Fu);
    EXPECT_EQ(get16(packet, 128 + 16), 0xC2u);
}

TEST(HeronUnits, SettingsChangeTheTablesAndPersistThroughSaveAndReload)
{
    sim::SimPlatform& p = sim::installMachine(machine(std::string("{") + (kHeronUnits + 1)));
    EXPECT_EQ(readHeronParam(0x302, 13, 1), (Bytes{0x04}));
    Bytes b = heronSet(0x302, 13, {0x05});
    ASSERT_EQ(send(kHeron, 0x108, b), 0);
    EXPECT_EQ(b[512 + 132], 0);
    b = heronSet(0x302, 17, text("scratch", 21));
    ASSERT_EQ(send(kHeron, 0x108, b), 0);
    EXPECT_EQ(readHeronParam(0x302, 13, 1), (Bytes{0x05}));
    // The shape is the firmware's own: a set of the record count is refused.
    b = heronSet(0x302, 9, {9, 0});
    ASSERT_EQ(send(kHeron, 0x108, b), 0);
    EXPECT_EQ(get16(b, 512 + 22), 0x010Cu);

    nlohmann::json saved = sim::machineToJson(p.machine());
    const nlohmann::json& unit = saved["controllers"][1]["firmware"]["units"][0];
    EXPECT_EQ(unit["cache"], 5);
    EXPECT_EQ(unit["name"], "scratch");
    sim::installMachine(sim::machineFromJson(saved));
    EXPECT_EQ(readHeronParam(0x302, 13, 1), (Bytes{0x05}));
    EXPECT_EQ(readHeronParam(0x302, 17, 21), text("scratch", 21));
    EXPECT_EQ(readHeronParam(0x302, 11, 140).size(), 140u);
    EXPECT_EQ(sim::machineToJson(sim::simMachine()), saved);
}

}  // namespace heron_units
}  // namespace
