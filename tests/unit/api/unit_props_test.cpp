// Unit properties through the access interface on simulated controllers:
// the Holdfast modes made of three components, the capability gate of
// Fastmend and write DPO, the name record, and the management log lines of
// the logged unit settings.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "shell/Shell.h"
#include "sim/TestSupport.h"

namespace {

// c0: family 6 at capability level 36, c1: family 8 at level 35, c2: family 3.
const char* kPropsMachine = R"({"controllers": [
  {"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 7, "capabilityLevel": 36},
   "drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}],
   "units": [{"unit": 0, "type": "raid5", "drives": [0, 1, 2]}, {"unit": 1, "type": "single", "drives": [3]}]}},
  {"driver": "qv-nv", "host": 1, "firmware": {"params": {"architectureId": 8, "capabilityLevel": 35},
   "drives": [{"port": 0}, {"port": 1}], "units": [{"unit": 0, "type": "raid1", "drives": [0, 1]}]}},
  {"driver": "qv-classic", "host": 2, "firmware": {
   "drives": [{"port": 0}, {"port": 1}], "units": [{"unit": 0, "type": "raid1", "drives": [0, 1]}]}}]%s})";

// Fixture for the unit tests. Each test starts with a fresh simulated machine of three controllers
// and a shell. TearDown expects the simulated platform to report no handles still open, so every
// test must release whatever it opens.
class UnitProps : public ::testing::Test {
protected:
    void SetUp() override { start(""); }
    // Splices the fault text into the machine description at the %s just after the controllers
    // array. An empty string gives the plain machine, and text starting with a comma adds a
    // "faults" key. Calling start inside a test replaces the machine that SetUp installed.
    void start(const std::string& faults)
    {
        // snprintf cuts the result to 4095 characters, so the description plus any fault text has
        // to stay under that size.
        char text[4096];
        std::snprintf(text, sizeof text, kPropsMachine, faults.c_str());
        sim::installMachine(text);
        installShell(std::make_unique<Shell>());
        ControllerList list;
        // A failing ASSERT here returns only from start, not from the calling test.
        ASSERT_EQ(qv_get_controller_list(list), 0);
        ASSERT_EQ(list.count, 3u);
    }
    void TearDown() override { EXPECT_EQ(sim::simPlatform().openCount(), 0u); }

    // Builds a unit handle from only the controller index and unit number, passing 0xFF for the
    // three other fields.
    static ObjectHandle unit(std::uint8_t controller, std::uint8_t number)
    {
        ObjectHandle h;
        qv_make_unit_handle(controller, 0xFF, number, 0xFF, 0xFF, h);
        return h;
    }
    static ObjectHandle controller(std::uint8_t index)
    {
        ObjectHandle h;
        qv_make_controller_handle(index, h);
        return h;
    }
    // The record is zeroed first, so if qv_get_last_error writes nothing the result is an empty
    // string. The last byte of text is forced to NUL so the string conversion stops inside the
    // buffer.
    static std::string lastError()
    {
        LastErrorRecord record;
        std::memset(&record, 0, sizeof record);
        qv_get_last_error(record);
        record.text[sizeof record.text - 1] = '\0';
        return record.text;
    }
    // Reads at most 65536 bytes (1 << 16) of the management log file through the simulated
    // platform.
    static std::string log()
    {
        std::string text;
        sim::simPlatform().readFile("/var/log/qv_mgmt.log", 1 << 16, text);
        return text;
    }
    // m starts at 77 so that an output the call never wrote shows up in a comparison. EXPECT
    // rather than ASSERT lets the helper still return a value when the call fails.
    static std::uint8_t mode(ObjectHandle u)
    {
        std::uint8_t m = 77;
        EXPECT_EQ(qv_get_holdfast_mode(u, m), 0);
        return m;
    }
};

TEST_F(UnitProps, HoldfastModesAndTheirComponents)
{
    const ObjectHandle u = unit(0, 0);
    EXPECT_EQ(mode(u), 1);  // the components' defaults (0, 2, 2)
    struct Case {
        std::uint8_t mode, first, second, third;
    } cases[] = {{0, 1, 2, 1}, {2, 0, 1, 0}, {1, 0, 2, 2}};
    for (const Case& k : cases) {
        ASSERT_EQ(qv_set_holdfast_mode(u, k.mode), 0);
        std::uint8_t a = 9, b = 9, c = 9;
        ASSERT_EQ(qv_get_holdfast_component1(u, a), 0);
        ASSERT_EQ(qv_get_holdfast_component2(u, b), 0);
        ASSERT_EQ(qv_get_holdfast_component3(u, c), 0);
        // Comparing as vectors of int prints all three components as numbers when they differ.
        EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{k.first, k.second, k.third}));
        EXPECT_EQ(mode(u), k.mode);
    }
    // A triple of no mode, and a mode outside the three that writes nothing.
    ASSERT_EQ(qv_enable_holdfast_component1(u), 0);
    // Enabling component 1 moves the triple away from mode 1's (0, 2, 2) to a combination no mode
    // has, so the mode reads back as 255.
    EXPECT_EQ(mode(u), 255);
    // Mode 3 is outside the table: the call still returns 0 but changes no component, so the mode
    // stays 255.
    ASSERT_EQ(qv_set_holdfast_mode(u, 3), 0);
    EXPECT_EQ(mode(u), 255);
    ASSERT_EQ(qv_default_holdfast_component3(u), 0);
    ASSERT_EQ(qv_disable_holdfast_component2(u), 0);
    std::uint8_t third = 0, second = 9;
    ASSERT_EQ(qv_get_holdfast_component3(u, third), 0);
    ASSERT_EQ(qv_get_holdfast_component2(u, second), 0);
    EXPECT_EQ(third, 2);
    EXPECT_EQ(second, 0);

    // Family 3 has none of it.
    std::uint8_t m = 0;
    // Controller 2 is the family-3 controller; the read fails with -1 and the error text names the
    // missing feature.
    EXPECT_EQ(qv_get_holdfast_mode(unit(2, 0), m), -1);
    EXPECT_NE(lastError().find("Feature not supported"), std::string::npos);
}

// Table 768 is 0x300, and error 564 is 0x0234, which is the text lastError must contain. "nth": 2
// on parameter 22 lets the first call, the read, through and refuses the second, the write.
TEST_F(UnitProps, AModeWriteThatStopsHalfWayPutsBackWhatItWrote)
{
    // Component 2 (unit table 0x300, parameter 22) is read, then its write
    // is refused, after component 1 took protect's value.
    start(R"(, "faults": [{"call": "controller", "table": 768, "param": 22, "error": 564, "nth": 2},
                          {"call": "controller", "table": 768, "param": 23, "error": 564, "nth": 4}])");
    const ObjectHandle u = unit(0, 0);
    // Protect fails once component 2's write is refused; mode 1 afterwards shows that component
    // 1's write was undone.
    EXPECT_EQ(qv_set_holdfast_protect(u), -1);
    EXPECT_NE(lastError().find("0x0234"), std::string::npos) << lastError();
    // Still balance, not a mix of two modes.
    EXPECT_EQ(mode(u), 1);
    // Component 3's write refused: components 1 and 2 go back.
    EXPECT_EQ(qv_set_holdfast_perform(u), -1);
    // The refusal on parameter 23 ends perform; reading mode 1 again shows that both earlier
    // component writes were undone.
    EXPECT_EQ(mode(u), 1);
}

TEST_F(UnitProps, FastmendAndWriteDpoNeedALevelAbove35)
{
    // Starts at 7 so that a call leaving its output untouched can be told apart from one writing 0
    // or 1.
    std::int32_t supported = 7;
    ASSERT_EQ(qv_is_fastmend_supported(controller(0), supported), 0);
    EXPECT_EQ(supported, 1);
    // Controller 1 sits at level 35: the query succeeds but reports 0, unlike controller 0 at
    // level 36.
    ASSERT_EQ(qv_is_write_dpo_supported(controller(1), supported), 0);
    EXPECT_EQ(supported, 0);
    // Reset to 7 so the next check proves that the failing call on family 3 leaves the output as
    // it was.
    supported = 7;
    EXPECT_EQ(qv_is_fastmend_supported(controller(2), supported), -1);
    EXPECT_EQ(supported, 7);
    EXPECT_NE(lastError().find("Feature not supported"), std::string::npos);

    std::uint8_t value = 9;
    ASSERT_EQ(qv_set_fastmend_setting(unit(0, 0), 1), 0);
    ASSERT_EQ(qv_get_fastmend_setting(unit(0, 0), value), 0);
    EXPECT_EQ(value, 1);
    ASSERT_EQ(qv_set_write_dpo_policy(unit(0, 0), 2), 0);
    ASSERT_EQ(qv_get_write_dpo_policy(unit(0, 0), value), 0);
    EXPECT_EQ(value, 2);
    // Level 35 and family 3: refused.
    EXPECT_EQ(qv_set_fastmend_setting(unit(1, 0), 1), -1);
    EXPECT_NE(lastError().find("Feature not supported"), std::string::npos);
    EXPECT_EQ(qv_get_write_dpo_policy(unit(2, 0), value), -1);
    EXPECT_NE(lastError().find("Feature not supported"), std::string::npos);
}

TEST_F(UnitProps, NameSerialAndIgnoreEcc)
{
    const ObjectHandle u = unit(0, 0);
    // Twenty characters plus the NUL fill all 21 bytes.
    char name[21] = "twenty-characters-xy";
    ASSERT_EQ(qv_set_unit_name(u, name), 0);
    char back[21];
    // Filling with 'x' and comparing all 21 bytes also checks that the terminator was copied.
    std::memset(back, 'x', sizeof back);
    ASSERT_EQ(qv_get_unit_name(u, back), 0);
    EXPECT_EQ(std::string(back, 21), std::string(name, 21));
    char serial[21];
    std::memset(serial, 'x', sizeof serial);
    ASSERT_EQ(qv_get_unit_serial_number(u, serial), 0);
    // The serial number must be terminated at index 20 even though the buffer started full of 'x'.
    EXPECT_EQ(serial[20], '\0');

    ASSERT_EQ(qv_continue_on_ecc_errors_on_rebuild(u), 0);
    std::uint8_t policy = 0;
    ASSERT_EQ(qv_get_ignore_ecc_policy(u, policy), 0);
    EXPECT_EQ(policy, 1);
    // A single disk has no redundant data to keep rebuilding past.
    EXPECT_EQ(qv_halt_on_ecc_errors_on_rebuild(unit(0, 1)), -1);
    EXPECT_NE(lastError().find("Invalid unit configuration for ECC policy"), std::string::npos);
    EXPECT_EQ(qv_get_unit_name(unit(2, 0), back), -1);
    EXPECT_NE(lastError().find("Feature not supported"), std::string::npos);

    // found starts as u, so the memcmp afterwards proves that the failed lookup leaves the handle
    // untouched.
    ObjectHandle found = u;
    EXPECT_EQ(qv_get_device_unit_handle("/dev/sda", found), -1);
    EXPECT_NE(lastError().find("Feature not supported"), std::string::npos);
    EXPECT_EQ(std::memcmp(&found, &u, sizeof u), 0);
}

TEST_F(UnitProps, UnitSettingsAreLogged)
{
    ManagementLog& l = *theManagementLog;
    const ObjectHandle u = unit(0, 0);
    char name[21] = "db01";
    l.setUnitName(u, name);
    l.setHoldfastMode(u, 2);
    // Mode 5 has no name and is logged as "illegal", yet the line still reads Success.
    l.setHoldfastMode(u, 5);
    l.enableUnitQueuing(u);
    l.disableUnitQueuing(u);
    l.continueOnEccErrorsOnRebuild(u);
    // The single-drive unit refuses the ECC policy, so its line reads Failed.
    l.haltOnEccErrorsOnRebuild(unit(0, 1));
    l.enableAutoVerify(u);
    l.disableAutoVerify(u);
    l.enableWriteCache(u);
    // Write cache on the family-3 controller returns 0, and its line reads Success.
    EXPECT_EQ(l.disableWriteCache(unit(2, 0)), 0);
    const char* lines[] = {
        "CLI [Set Unit Name(controller=0, unit=0, name=db01): Success]\n",
        "CLI [Set Holdfast Mode(controller=0, unit=0, mode=perform): Success]\n",
        "CLI [Set Holdfast Mode(controller=0, unit=0, mode=illegal): Success]\n",
        "CLI [Enabled Unit Queuing(controller=0, unit=0): Success]\n",
        "CLI [Disabled Unit Queuing(controller=0, unit=0): Success]\n",
        "CLI [Continue on ECC errors on rebuild(controller=0, unit=0): Success]\n",
        "CLI [Halt on ECC errors on rebuild(controller=0, unit=1): Failed]\n",
        "CLI [Enable Auto Verify(controller=0, unit=0): Success]\n",
        "CLI [Disable Auto Verify(controller=0, unit=0): Success]\n",
        "CLI [Enable Write Cache(controller=0, unit=0): Success]\n",
        "CLI [Disable Write Cache(controller=2, unit=0): Success]\n",
    };
    const std::string text = log();
    std::size_t at = 0;
    // The lines must appear in this order. Each search starts one byte past the previous match, so
    // one line cannot satisfy two expectations.
    for (const char* line : lines) {
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << text;
        at = found + 1;
    }
}

}  // namespace
