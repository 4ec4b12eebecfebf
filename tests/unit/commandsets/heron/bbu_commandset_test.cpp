// The battery operations of the access interface against the simulated
// newer firmware: the status-word gate, the value codes, the texts and the
// capacity test command.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "api/ApiDispatcher.h"
#include "api/qv_api.h"
#include "base/LastError.h"
#include "sim/TestSupport.h"

namespace {

// Tests the battery calls of the access interface against a simulated machine of three
// controllers, rebuilt by install or installWord at the start of each test. Calls go to controller
// 0 unless a test names another, and each check looks at the 0 or -1 result, the out value and the
// last error record. Out values are preset to sentinels such as -5 or 7 so the tests can show that
// a failing call leaves them unchanged. In the status word, bit 31 (kUnit) alone makes the unit
// present and the pack absent, and bit 30 (kPack) alone reads as no unit.
const std::uint32_t kUnit = 1u << 31;
const std::uint32_t kPack = 1u << 30;

// Controller 0 on the newer driver with these battery parameters, controller
// 1 on the older driver, controller 2 of family 9.
class BatteryOps : public ::testing::Test {
protected:
    // Spliced into controller 0's firmware params, so params must be bare JSON members. Controller
    // 2 keeps a fixed word of 3221225480, which is 0xC0000008, kUnit | kPack | 8. The ASSERTs here
    // return only from this helper, not from the calling test.
    void install(const std::string& params, const std::string& faults = "[]")
    {
        sim::installMachine(R"({"controllers": [
            {"driver": "qv-heron", "host": 0, "firmware": {"params": {)" + params + R"(}}},
            {"driver": "qv-classic", "host": 1},
            {"driver": "qv-nv", "host": 2, "firmware": {"params": {"architectureId": 9, "bbuStatusWord": 3221225480}}}],
            "faults": )" + faults + "}");
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        ASSERT_EQ(list.count, 3u);
    }
    void installWord(std::uint32_t word, const std::string& more = "")
    {
        // std::to_string writes the word as a decimal JSON number; more must start with its own
        // comma, as every caller's does.
        install("\"bbuStatusWord\": " + std::to_string(word) + more);
    }
    // Every device the calls opened must have been closed again by the end of each test.
    void TearDown() override { EXPECT_EQ(sim::simPlatform().openCount(), 0u); }

    static ObjectHandle controller(std::uint8_t index)
    {
        ObjectHandle h;
        qv_make_controller_handle(index, h);
        return h;
    }
    static std::uint32_t apiCode() { return lastErrorRecord().apiCode; }
    static std::string errorText() { return lastErrorRecord().text; }
    // Firmware commands with this opcode sent so far.
    static int sent(std::uint8_t opcode)
    {
        // Command requests put their opcode at byte 128 of the block that starts at offset 512;
        // the size check keeps index 640 inside the buffer.
        int n = 0;
        for (const auto& r : sim::simPlatform().requests("ioctl"))
            if (r.in.size() > 640 && r.in[512 + 128] == opcode) ++n;
        return n;
    }

    ObjectHandle c0 = controller(0);
};

TEST_F(BatteryOps, DisabledUnitRefusesAllButTheOnlineState)
{
    // The unit is switched off although the word reports both unit and pack, so the refusals below
    // come from the online state alone.
    install(R"("bbuOnline": 0, "bbuStatusWord": 3221225480)");
    std::int32_t state = -5;
    ASSERT_EQ(qv_get_bbu_online_state(c0, state), 0);
    EXPECT_EQ(state, 0);
    std::int32_t value = -5;
    EXPECT_EQ(qv_get_bbu_presence(c0, value), -1);
    EXPECT_EQ(apiCode(), 90u);
    EXPECT_NE(errorText().find("Battery backup unit is disabled"), std::string::npos);
    std::uint32_t word = 7;
    EXPECT_EQ(qv_get_bbu_status_word(c0, word), -1);
    EXPECT_EQ(word, 7u);
    EXPECT_EQ(qv_start_bbu_battery_test(c0), -1);
    EXPECT_EQ(apiCode(), 90u);
    EXPECT_EQ(value, -5);
    // Switching it back on needs no status word.
    ASSERT_EQ(qv_enable_bbu(c0), 0);
    ASSERT_EQ(qv_get_bbu_presence(c0, value), 0);
    EXPECT_EQ(value, 1);
    ASSERT_EQ(qv_disable_bbu(c0), 0);
    ASSERT_EQ(qv_get_bbu_online_state(c0, state), 0);
    EXPECT_EQ(state, 0);
}

TEST_F(BatteryOps, UnitWithoutPack)
{
    installWord(kUnit, R"(, "bbuStatus": 2, "bbuSerialNumber": "S1")");
    std::int32_t v = -5;
    ASSERT_EQ(qv_get_bbu_presence(c0, v), 0);
    EXPECT_EQ(v, 1);
    ASSERT_EQ(qv_get_battery_presence(c0, v), 0);
    EXPECT_EQ(v, 0);
    ASSERT_EQ(qv_get_bbu_ready(c0, v), 0);
    EXPECT_EQ(v, 0);
    ASSERT_EQ(qv_get_bbu_status(c0, v), 0);
    EXPECT_EQ(v, 2);
    char serial[32];
    ASSERT_EQ(qv_get_bbu_serial_number(c0, serial), 0);
    EXPECT_STREQ(serial, "S1");
    // Each of these needs the pack, so with kUnit alone each fails with 75 and leaves v at -5.
    for (auto call : {qv_get_battery_voltage_status, qv_get_battery_temperature_status, qv_get_bbu_status_bit11,
                      qv_get_bbu_status_bit14, qv_get_bbu_param11}) {
        v = -5;
        EXPECT_EQ(call(c0, v), -1);
        EXPECT_EQ(apiCode(), 75u);
        EXPECT_EQ(v, -5);
    }
    char date[16];
    EXPECT_EQ(qv_get_last_capacity_test_date(c0, date), -1);
    EXPECT_EQ(apiCode(), 75u);
    // The test is refused before anything is sent.
    EXPECT_EQ(qv_start_bbu_battery_test(c0), -1);
    EXPECT_EQ(apiCode(), 75u);
    EXPECT_EQ(sent(0x1E), 0);
}

TEST_F(BatteryOps, NoUnitIsError74BeforeThePack)
{
    // Pack without unit: presence answers 0 without error, but every other read is refused with 74
    // ("no unit") before the pack is looked at.
    installWord(kPack);
    std::int32_t v = 0;
    ASSERT_EQ(qv_get_bbu_presence(c0, v), 0);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(qv_get_battery_voltage_status(c0, v), -1);
    EXPECT_EQ(apiCode(), 74u);
    EXPECT_NE(errorText().find("Controller has no battery backup unit"), std::string::npos);
    char text[64];
    EXPECT_EQ(qv_get_bbu_param7(c0, text), -1);
    EXPECT_EQ(apiCode(), 74u);
    EXPECT_EQ(qv_get_bbu_status(c0, v), -1);
    EXPECT_EQ(apiCode(), 74u);
}

TEST_F(BatteryOps, StatusWordFields)
{
    struct Case {
        std::uint32_t word;
        int ready, voltage, temperature, bit11, bit14;
    };
    // From these cases: bit 3 (0x8) reads as ready 8; the field at 0x70 reads 4 for 0x40 and -1
    // for 5 or 7; 0x300 gives temperature 3, while 0x600 gives -1; 0x800 and 0x4000 set bit11 and
    // bit14 to 1.
    const Case cases[] = {
        {kUnit | kPack | 0x78, 8, -1, 0, 0, 0},  // voltage field 7
        {kUnit | kPack | 0x50, 0, -1, 0, 0, 0},  // voltage field 5
        {kUnit | kPack | 0x40, 0, 4, 0, 0, 0},
        {kUnit | kPack | 0x300, 0, 0, 3, 0, 0},
        {kUnit | kPack | 0x600 | 0x4800, 0, 0, -1, 1, 1},
    };
    for (const Case& c : cases) {
        installWord(c.word);
        std::int32_t v = -9;
        ASSERT_EQ(qv_get_bbu_ready(c0, v), 0);
        EXPECT_EQ(v, c.ready) << std::hex << c.word;
        ASSERT_EQ(qv_get_battery_voltage_status(c0, v), 0);
        EXPECT_EQ(v, c.voltage) << std::hex << c.word;
        ASSERT_EQ(qv_get_battery_temperature_status(c0, v), 0);
        EXPECT_EQ(v, c.temperature) << std::hex << c.word;
        ASSERT_EQ(qv_get_bbu_status_bit11(c0, v), 0);
        EXPECT_EQ(v, c.bit11);
        ASSERT_EQ(qv_get_bbu_status_bit14(c0, v), 0);
        EXPECT_EQ(v, c.bit14);
    }
}

TEST_F(BatteryOps, StatusCodeOutsideItsRangeIsMinusOne)
{
    // Stored codes 0 to 9 come through as they are; 10 and above, up to 255, are delivered as -1.
    for (auto [stored, delivered] : {std::pair<int, int>{9, 9}, {10, -1}, {12, -1}, {255, -1}, {0, 0}}) {
        installWord(kUnit | kPack, ", \"bbuStatus\": " + std::to_string(stored));
        std::int32_t v = -9;
        ASSERT_EQ(qv_get_bbu_status(c0, v), 0);
        EXPECT_EQ(v, delivered) << stored;
    }
}

TEST_F(BatteryOps, UnreadableStatusWordIsTheReadsFailure)
{
    // The fault fails the status word read (table 32774, param 2) with controller code 800; the
    // checks below show it stays in force for every later read.
    install(R"("bbuStatusWord": 3221225480)",
            R"([{"call": "controller", "table": 32774, "param": 2, "error": 800, "count": -1}])");
    std::uint32_t word = 5;
    EXPECT_EQ(qv_get_bbu_status_word(c0, word), -1);
    EXPECT_EQ(word, 5u);
    EXPECT_EQ(lastErrorRecord().controllerCode, 800u);
    // Every read that looks at the word, and the test command, fail with it
    // rather than with "no unit"; nothing is sent.
    std::int32_t v = -9;
    EXPECT_EQ(qv_get_bbu_presence(c0, v), -1);
    EXPECT_EQ(lastErrorRecord().controllerCode, 800u);
    EXPECT_EQ(qv_get_battery_presence(c0, v), -1);
    EXPECT_EQ(lastErrorRecord().controllerCode, 800u);
    EXPECT_NE(apiCode(), 74u);
    EXPECT_EQ(v, -9);
    EXPECT_EQ(qv_start_bbu_battery_test(c0), -1);
    EXPECT_EQ(lastErrorRecord().controllerCode, 800u);
    EXPECT_EQ(sent(0x1E), 0);
}

TEST_F(BatteryOps, TextsAreTerminatedTrimmedAndBounded)
{
    install(R"("bbuStatusWord": 3221225480, "bbuSerialNumber": "ABCDEFGHIJKLMNOPQRST",
               "bbuFirmwareVersion": "  FW 1.0        ", "bbuBootloaderVersion": "0123456789ABCDEF",
               "bbuParam7": "0123456789abcdef0123456789abcdef", "batteryInstallDate": "2025/03/11  ",
               "lastCapacityTest": "ABCDEFGHIJKL", "bbuPcbRevision": 255, "backupCapacity": 200,
               "bbuParam16": 65535)");
    char serial[32];
    // Prefilling with 'x' makes EXPECT_STREQ prove that a terminator was written after the 20
    // characters.
    std::memset(serial, 'x', sizeof serial);
    ASSERT_EQ(qv_get_bbu_serial_number(c0, serial), 0);
    EXPECT_STREQ(serial, "ABCDEFGHIJKLMNOPQRST");
    char version[32];
    ASSERT_EQ(qv_get_bbu_firmware_version(c0, version), 0);
    // Leading and trailing spaces are both removed; the date below loses only its trailing ones.
    EXPECT_STREQ(version, "FW 1.0");
    ASSERT_EQ(qv_get_bbu_bootloader_version(c0, version), 0);
    EXPECT_STREQ(version, "0123456789ABCDEF");
    char param7[64];
    ASSERT_EQ(qv_get_bbu_param7(c0, param7), 0);
    EXPECT_EQ(std::string(param7), "0123456789abcdef0123456789abcdef");
    char date[16];
    std::memset(date, 'x', sizeof date);
    ASSERT_EQ(qv_get_battery_installation_date(c0, date), 0);
    EXPECT_STREQ(date, "2025/03/11");
    ASSERT_EQ(qv_get_last_capacity_test_date(c0, date), 0);
    EXPECT_STREQ(date, "ABCDEFGHIJKL");
    std::int32_t v = 0;
    // 255 and 65535 come back positive, so these values are not sign-extended into the int32.
    ASSERT_EQ(qv_get_bbu_pcb_revision(c0, v), 0);
    EXPECT_EQ(v, 255);
    ASSERT_EQ(qv_get_bbu_param16(c0, v), 0);
    EXPECT_EQ(v, 65535);
    std::uint32_t hours = 0;
    ASSERT_EQ(qv_get_estimated_backup_capacity(c0, hours), 0);
    EXPECT_EQ(hours, 200u);
}

TEST_F(BatteryOps, CapacityTestCommandAndItsState)
{
    // The 8 sets the ready bit, so starting the test and stopping it again shows ready going from
    // 8 to 0 and back.
    installWord(kUnit | kPack | 8);
    ASSERT_EQ(qv_start_bbu_battery_test(c0), 0);
    // The last request is the command itself: no data, fixed size 2, value 1.
    const auto requests = sim::simPlatform().requests("ioctl");
    const auto& in = requests.back().in;
    ASSERT_EQ(in.size(), 1536u);
    EXPECT_EQ(in[0], 0x08);
    EXPECT_EQ(in[1], 0x01);
    EXPECT_EQ(in[20], 0);
    EXPECT_EQ(in[512 + 128], 0x1E);
    EXPECT_EQ(in[512 + 129], 2);
    EXPECT_EQ(in[512 + 134], 1);
    EXPECT_EQ(in[512 + 140], 0);
    std::int32_t v = 0;
    ASSERT_EQ(qv_get_bbu_status(c0, v), 0);
    EXPECT_EQ(v, 3);
    ASSERT_EQ(qv_get_bbu_ready(c0, v), 0);
    EXPECT_EQ(v, 0);
    // A second start while testing is the controller's refusal.
    EXPECT_EQ(qv_start_bbu_battery_test(c0), -1);
    // Code 0x0302 comes from the simulated controller, which still reports status 3 from the first
    // start.
    EXPECT_EQ(lastErrorRecord().controllerCode, 0x0302u);
    // Stop sends the same command with value 0 at byte 134; status returns to 0 and ready to 8
    // from bit 3 of the word.
    ASSERT_EQ(ApiDispatcher::stopBbuBatteryTest(c0), 0);
    EXPECT_EQ(sim::simPlatform().requests("ioctl").back().in[512 + 134], 0);
    ASSERT_EQ(qv_get_bbu_status(c0, v), 0);
    EXPECT_EQ(v, 0);
    ASSERT_EQ(qv_get_bbu_ready(c0, v), 0);
    EXPECT_EQ(v, 8);
}

TEST_F(BatteryOps, SubcommandTwentyFourNeedsOnlyTheUnit)
{
    installWord(kUnit);
    // The simulated firmware does not know opcode 0x1F; what matters is that
    // it was sent, with its fixed fields.
    EXPECT_EQ(qv_send_firmware_subcommand24(c0), -1);
    const auto in = sim::simPlatform().requests("ioctl").back().in;
    EXPECT_EQ(in[512 + 128], 0x1F);
    EXPECT_EQ(in[512 + 129], 5);
    EXPECT_EQ(in[512 + 134], 24);
    EXPECT_EQ(in[512 + 140], 1);
    // Installing again starts a new request log, so the zero count covers only the refused call,
    // which fails with 74 before anything is sent.
    installWord(0);
    EXPECT_EQ(qv_send_firmware_subcommand24(c0), -1);
    EXPECT_EQ(apiCode(), 74u);
    EXPECT_EQ(sent(0x1F), 0);
}

TEST_F(BatteryOps, OlderFamilyRefusedFamilyNineServed)
{
    installWord(kUnit | kPack);
    const ObjectHandle older = controller(1);
    std::int32_t v = 0;
    std::uint32_t word = 0;
    // The older driver answers every battery call, the stop included, with API code 2; controller
    // 2 of family 9 reads its fixed word.
    EXPECT_EQ(qv_get_bbu_online_state(older, v), -1);
    EXPECT_EQ(apiCode(), 2u);
    EXPECT_EQ(qv_enable_bbu(older), -1);
    EXPECT_EQ(apiCode(), 2u);
    EXPECT_EQ(ApiDispatcher::stopBbuBatteryTest(older), -1);
    EXPECT_EQ(apiCode(), 2u);
    ASSERT_EQ(qv_get_bbu_status_word(controller(2), word), 0);
    EXPECT_EQ(word, 0xC0000008u);
}

}  // namespace
