// The later generations' drive, phy and limit operations and the
// pass-through allow-lists, on a simulated family-8 controller (index 0)
// and a family-6 one (index 1); the raw SCSI command on every family.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "api/qv_api.h"
#include "sim/TestSupport.h"
#include "support/ApiHandles.h"

namespace {

constexpr std::size_t kPacketAt = 512;
constexpr std::size_t kCommandAt = kPacketAt + 128;

class Extensions : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::installMachine(R"({"controllers": [
            {"driver": "qv-nv", "host": 0, "firmware": {"params": {"architectureId": 8, "portCount": 4},
             "drives": [{"port": 0, "interface": 3}, {"port": 1},
                        {"port": 2, "interface": 7, "param30": 1, "param31": 5, "phy": 3}]}},
            {"driver": "qv-heron", "host": 1, "firmware": {"params": {"architectureId": 7, "portCount": 4},
             "drives": [{"port": 0}]}}]})");
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        ASSERT_EQ(list.count, 2u);
        sim::simPlatform().clearRequests();
    }

    static ObjectHandle controller(std::uint8_t c) { return apitest::controller(c); }
    static ObjectHandle drive(std::uint8_t c, std::uint8_t port) { return apitest::drive(c, port); }
    static std::uint32_t apiCode() { return apitest::apiCode(); }
    static std::size_t ioctls() { return sim::simPlatform().requests("ioctl").size(); }
    // The command bytes of the last request sent.
    static std::vector<std::uint8_t> lastCommand()
    {
        const auto requests = sim::simPlatform().requests("ioctl");
        if (requests.empty() || requests.back().in.size() < kCommandAt + 268) return {};
        const auto& in = requests.back().in;
        return std::vector<std::uint8_t>(in.begin() + kCommandAt, in.begin() + kCommandAt + 268);
    }
};

struct AtaTaskFile {
    std::uint16_t features = 0, count = 1, low = 0, mid = 0x4F, high = 0xC2;
    std::uint8_t device = 0, command = 0;
};

TEST_F(Extensions, AtaAllowListChoosesTheProtocolAndRefusesTheRest)
{
    std::uint8_t data[512];
    struct Case {
        std::uint8_t command, features;
        int result;
        std::uint32_t code;      // API error of a refusal
        std::uint16_t protocol;  // of a command sent with data
    } cases[] = {
        {0xEC, 0, 0, 0, 13},     {0xB0, 0xD0, 0, 0, 13}, {0xE8, 0, -1, 0, 15},
        {0xC8, 0, -1, 0, 9},     {0xB0, 0xD6, -1, 0, 15}, {0xB0, 0xD9, -1, 84, 0},
        {0xCA, 0, -1, 83, 0},    {0x30, 0, -1, 83, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        sim::simPlatform().clearRequests();
        AtaTaskFile r{c.features};
        r.command = c.command;
        const int result = qv_send_ata_command(drive(0, 1), 0, &r.features, &r.count, &r.low, &r.mid, &r.high,
                                               &r.device, &r.command, data);
        EXPECT_EQ(result, c.result);
        if (c.code) {
            EXPECT_EQ(apiCode(), c.code);
            EXPECT_EQ(ioctls(), 0u);  // refused before anything is sent
        } else {
            const auto cmd = lastCommand();
            ASSERT_FALSE(cmd.empty());
            EXPECT_EQ(cmd[6] | cmd[7] << 8, c.protocol);
        }
    }
    // A register without storage is refused before anything is sent.
    AtaTaskFile r{0};
    r.command = 0xEC;
    EXPECT_EQ(qv_send_ata_command(drive(0, 1), 0, &r.features, nullptr, &r.low, &r.mid, &r.high, &r.device,
                                  &r.command, data),
              -1);
    EXPECT_EQ(apiCode(), 122u);
    EXPECT_EQ(ioctls(), 0u);
}

TEST_F(Extensions, ScsiAllowListAndArgumentChecksSendNothing)
{
    std::uint8_t status = 0, sense[32] = {}, data[64] = {};
    std::uint8_t cdb[257] = {};
    struct Case {
        std::uint8_t opcode, action, direction;
        int length;
        bool withData;
        std::uint32_t code;
    } cases[] = {
        {0x12, 0, 0x81, 0, true, 122},    {0x12, 0, 0x81, 257, true, 122}, {0x12, 0, 0x84, 6, true, 122},
        {0x12, 0, 0x81, 6, false, 122},   {0x2A, 0, 0x82, 10, true, 123},  {0xA3, 0x06, 0x81, 12, true, 123},
        {0x9E, 0x11, 0x81, 16, true, 123}, {0xAB, 0x02, 0x81, 12, true, 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.opcode));
        cdb[0] = c.opcode;
        cdb[1] = c.action;
        EXPECT_EQ(qv_send_drive_scsi_command(drive(0, 0), 0, c.direction, cdb, c.length, status, sense, 32,
                                             c.withData ? data : nullptr, c.withData ? 64 : 0, 0),
                  -1);
        EXPECT_EQ(apiCode(), c.code);
    }
    EXPECT_EQ(ioctls(), 0u);

    // MAINTENANCE IN with an allowed service action goes out (this drive
    // refuses it itself).
    cdb[0] = 0xA3;
    cdb[1] = 0x0C;
    EXPECT_EQ(qv_send_drive_scsi_command(drive(0, 0), 0, 0x81, cdb, 12, status, sense, 32, data, 64, 0), -1);
    EXPECT_NE(apiCode(), 123u);
    EXPECT_EQ(ioctls(), 1u);

    // TEST UNIT READY needs no data buffer and goes as opcode 0x11 of size 67.
    cdb[0] = 0x00;
    cdb[1] = 0;
    ASSERT_EQ(qv_send_drive_scsi_command(drive(0, 0), 0, 0x80, cdb, 6, status, sense, 32, nullptr, 0, 5), 0);
    auto cmd = lastCommand();
    EXPECT_EQ(cmd[0], 0x11);
    EXPECT_EQ(cmd[1], 67);
    EXPECT_EQ(cmd[5], 0x00);
    EXPECT_EQ(cmd[6], 0x80);
    EXPECT_EQ(cmd[10], 0x40);
}

TEST_F(Extensions, ScsiCommandDeliversDataStatusAndAtMostEighteenSenseBytes)
{
    std::uint8_t status = 0xEE, sense[32], data[64] = {};
    std::memset(sense, 0xAA, sizeof sense);
    std::uint8_t inquiry[6] = {0x12, 0, 0, 0, 36, 0};
    ASSERT_EQ(qv_send_drive_scsi_command(drive(0, 0), 0, 0x81, inquiry, 6, status, sense, 32, data, 64, 95), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data + 16), 12), "QV-SATA2 500");
    auto cmd = lastCommand();
    EXPECT_EQ(cmd[0], 0xF1);
    EXPECT_EQ(cmd[1], 70);  // 67 + three address words on x86_64
    EXPECT_EQ(cmd[5], 0x90);

    // REPORT LUNS is allowed but this drive does not know it.
    std::uint8_t luns[12] = {0xA0};
    EXPECT_EQ(qv_send_drive_scsi_command(drive(0, 0), 0, 0x81, luns, 12, status, sense, 32, data, 64, 200), -1);
    EXPECT_EQ(lastCommand()[5], 0xF0);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(sense[0], 0x70);
    EXPECT_EQ(sense[2], 0x05);
    EXPECT_EQ(sense[12], 0x20);
    EXPECT_EQ(sense[18], 0xAA);  // nothing past 18 bytes
    // A negative sense length copies nothing.
    std::memset(sense, 0xAA, sizeof sense);
    EXPECT_EQ(qv_send_drive_scsi_command(drive(0, 0), 0, 0x81, luns, 12, status, sense, -4, data, 64, 10), -1);
    EXPECT_EQ(sense[0], 0xAA);
    EXPECT_EQ(lastCommand()[5], 0x10);

    // Family 6 has no drive SCSI command; a handle of another kind is not a drive.
    EXPECT_EQ(qv_send_drive_scsi_command_raw(drive(1, 0), 0, 0x81, inquiry, 6, status, sense, 32, data, 64, 0), -1);
    EXPECT_EQ(apiCode(), 2u);
    EXPECT_EQ(qv_send_drive_scsi_command_raw(controller(0), 0, 0x81, inquiry, 6, status, sense, 32, data, 64, 0), -1);
    EXPECT_EQ(apiCode(), 10u);
}

TEST_F(Extensions, PhysAndTheirDrives)
{
    HandleList128 phys;
    ASSERT_EQ(qv_get_phy_list(controller(0), phys), 0);
    EXPECT_EQ(phys.count, 8u);
    EXPECT_EQ(phys.handles[7].bytes[2], 7);
    EXPECT_EQ(qv_get_phy_list(controller(1), phys), -1);
    EXPECT_EQ(apiCode(), 2u);

    ObjectHandle phy, port;
    ASSERT_EQ(qv_get_drive_phy(drive(0, 2), phy), 0);
    EXPECT_EQ(phy.bytes[2], 3);
    EXPECT_EQ(qv_get_drive_phy(drive(0, 3), phy), -1);  // no drive on the port
    EXPECT_EQ(apiCode(), 101u);
    EXPECT_EQ(qv_get_drive_phy(drive(0, 4), phy), -1);  // beyond the port count
    EXPECT_EQ(apiCode(), 11u);

    qv_make_phy_handle(0, 1, phy);
    ASSERT_EQ(qv_get_phy_port(phy, port), 0);
    EXPECT_EQ(port.bytes[2], 1);
    qv_make_phy_handle(0, 3, phy);  // an enclosure: no drive hangs on it directly
    EXPECT_EQ(qv_get_phy_port(phy, port), -1);
    EXPECT_EQ(apiCode(), 101u);
    qv_make_phy_handle(0, 8, phy);
    EXPECT_EQ(qv_get_phy_port(phy, port), -1);
    EXPECT_EQ(apiCode(), 120u);
    EXPECT_EQ(qv_get_phy_port(drive(0, 1), port), -1);
    EXPECT_EQ(apiCode(), 120u);

    std::uint8_t type = 0, control = 9;
    qv_make_phy_handle(0, 3, phy);
    ASSERT_EQ(qv_get_phy_device_type(phy, type), 0);
    EXPECT_EQ(type, 3);
    ASSERT_EQ(qv_set_phy_link_speed_control(phy, 2), 0);
    ASSERT_EQ(qv_get_phy_link_speed_control(phy, control), 0);
    EXPECT_EQ(control, 2);
}

TEST_F(Extensions, LimitsPairsAndLinkSpeeds)
{
    std::int32_t n = 0;
    ASSERT_EQ(qv_get_max_units(controller(0), n), 0);
    EXPECT_EQ(n, 32);
    ASSERT_EQ(qv_get_max_drives_per_unit(controller(0), n), 0);
    EXPECT_EQ(n, 16);
    // Before the SAS generation every limit is the port count.
    for (auto read : {qv_get_max_units, qv_get_max_active_units, qv_get_max_drives_per_unit}) {
        n = 0;
        ASSERT_EQ(read(controller(1), n), 0);
        EXPECT_EQ(n, 4);
    }

    std::uint32_t value = 0;
    ASSERT_EQ(qv_set_controller_param47_pair(controller(0), 1, 7), 0);
    ASSERT_EQ(qv_set_controller_param47_pair(controller(0), 5, 8), 0);  // any other selector: the second
    ASSERT_EQ(qv_set_controller_param49_pair(controller(0), 1, 9), 0);
    ASSERT_EQ(qv_get_controller_param47_pair(controller(0), 1, value), 0);
    EXPECT_EQ(value, 7u);
    ASSERT_EQ(qv_get_controller_param47_pair(controller(0), 2, value), 0);
    EXPECT_EQ(value, 8u);
    ASSERT_EQ(qv_get_controller_param49_pair(controller(0), 1, value), 0);
    EXPECT_EQ(value, 9u);
    // Selector 3 of the first pair fails and leaves the record as it was.
    HandleList128 phys;
    EXPECT_EQ(qv_get_phy_list(controller(1), phys), -1);
    EXPECT_EQ(qv_get_controller_param47_pair(controller(0), 3, value), -1);
    EXPECT_EQ(apiCode(), 2u);
    EXPECT_EQ(qv_get_controller_param47_pair(controller(1), 1, value), -1);
    EXPECT_EQ(apiCode(), 2u);

    // A failed link-speed read still answers 0 and leaves the byte alone.
    std::uint8_t speeds[2] = {7, 7};
    ASSERT_EQ(qv_get_drive_link_speeds(drive(0, 1), speeds), 0);
    EXPECT_EQ(speeds[0], 3);
    EXPECT_EQ(speeds[1], 2);
    speeds[0] = 7;
    EXPECT_EQ(qv_get_drive_link_speed_supported(drive(0, 3), speeds[0]), 0);
    EXPECT_EQ(speeds[0], 7);

    std::uint16_t table[256] = {};
    ASSERT_EQ(qv_get_iostat_table(controller(1), table), 0);
    EXPECT_EQ(qv_get_iostat_table(drive(0, 0), table), 0);
}

// The raw SCSI command to a target behind a newer controller: what reaches
// the controller on each family, and what is refused before anything does.
// On this machine c0 is family 3, c1 family 4, c2 family 6, c3 family 8; each newer one with an
// SES enclosure on target 2.
const char* kScsiMachine = R"({
  "kernel": {"form": "procfs"},
  "controllers": [
    {"driver": "qv-classic", "host": 0, "firmware": {"params": {"portCount": 4}}},
    {"driver": "qv-heron", "host": 1, "firmware": {"params": {"architectureId": 4, "portCount": 4}},
     "enclosures": [{"target": 2, "protocol": "ses", "kind": 2, "product": "QV-S4",
                     "subenclosures": [{"elements": []}]}]},
    {"driver": "qv-heron", "host": 2, "firmware": {"params": {"architectureId": 7, "portCount": 4}},
     "enclosures": [{"target": 2, "protocol": "ses", "kind": 2, "product": "QV-S6",
                     "subenclosures": [{"elements": []}]}]},
    {"driver": "qv-nv", "host": 3, "firmware": {"params": {"architectureId": 8, "portCount": 4}},
     "enclosures": [{"target": 2, "protocol": "ses", "kind": 2, "product": "QV-S8",
                     "subenclosures": [{"elements": []}]}]}
  ]
})";

constexpr std::size_t kDataAt = kPacketAt + 1024;

class ScsiCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::installMachine(kScsiMachine);
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        ASSERT_EQ(list.count, 4u);
        sim::simPlatform().clearRequests();
    }
    // The SES enclosure on target 2 of controller c.
    static ObjectHandle target(std::uint8_t c)
    {
        ObjectHandle h;
        h.bytes.fill(0xFF);
        h.bytes[0] = 4;
        h.bytes[1] = c;
        h.bytes[4] = 64 + 2;
        h.bytes[7] = 1;
        return h;
    }
    static std::vector<sim::Request> ioctls() { return sim::simPlatform().requests("ioctl"); }
};

TEST_F(ScsiCommand, NewerFamiliesSendTheBlockToTheTargetOnLunZero)
{
    const struct {
        std::uint8_t c;
        const char* product;
    } families[] = {{1, "QV-S4"}, {2, "QV-S6"}, {3, "QV-S8"}};
    for (const auto& [c, product] : families) {
        SCOPED_TRACE(product);
        sim::simPlatform().clearRequests();
        std::uint8_t cdb[16] = {0x12, 0, 0, 0, 96, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xA5};
        std::uint8_t data[96] = {};
        ASSERT_EQ(qv_send_scsi_command(target(c), cdb, data, sizeof data), 0);

        const auto sent = ioctls();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].request, 0x108u);
        ASSERT_GE(sent[0].in.size(), kDataAt + sizeof data);
        const std::uint8_t* cmd = &sent[0].in[kCommandAt];
        EXPECT_EQ(cmd[0], 0x10);
        EXPECT_EQ(cmd[1], 66);                   // 64 + target
        EXPECT_EQ(cmd[2] | cmd[3] << 8, 0);      // LUN 0: no selector
        EXPECT_EQ(cmd[5], 16);
        EXPECT_EQ(cmd[6] | cmd[7] << 8, 0);
        EXPECT_EQ(std::vector<std::uint8_t>(cmd + 8, cmd + 24),
                  std::vector<std::uint8_t>({0x12, 0, 0, 0, 96, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xA5}));
        EXPECT_EQ(sent[0].in[kPacketAt + 124], 0x80);

        // The enclosure's answer and the controller's block come back.
        EXPECT_EQ(data[0], 0x0D);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(data + 16), 5), product);
        EXPECT_EQ(cdb[0], 0x12);
        EXPECT_EQ(cdb[15], 0xA5);
    }
}

TEST_F(ScsiCommand, RefusedBeforeAnythingIsSent)
{
    std::uint8_t cdb[16] = {0x12, 0, 0, 0, 96};
    std::uint8_t data[96] = {};
    struct Case {
        std::uint8_t controller;
        bool withCdb;
        bool withData;
        std::int32_t length;
        std::uint32_t code;
    } cases[] = {
        {0, true, true, 96, 2},       // the older family has no such command
        {3, false, true, 96, 122},    // no command block
        {3, true, true, -1, 122},     // a negative length
        {3, true, false, 96, 122},    // data announced, no buffer
        {0, false, true, 96, 122},    // the arguments come before the family
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        EXPECT_EQ(qv_send_scsi_command(target(c.controller), c.withCdb ? cdb : nullptr, c.withData ? data : nullptr,
                                       c.length),
                  -1);
        EXPECT_EQ(apitest::apiCode(), c.code);
    }
    EXPECT_TRUE(ioctls().empty());
}

TEST_F(ScsiCommand, ACommandWithoutDataNeedsNoBuffer)
{
    // TEST UNIT READY goes out without data; this enclosure refuses it itself.
    std::uint8_t cdb[16] = {};
    EXPECT_EQ(qv_send_scsi_command(target(3), cdb, nullptr, 0), -1);
    EXPECT_NE(apitest::apiCode(), 122u);
    EXPECT_EQ(ioctls().size(), 1u);
}

}  // namespace
