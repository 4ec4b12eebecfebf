// The schedule operations of the newer families where no command line of
// this tree reaches them (basic verify, the schedule switches of the verify
// policy) and the management-log lines of every schedule write.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "errors/QV_Exception.h"
#include "model/ControllerMgr.h"
#include "model/ControllerSolvane.h"
#include "sim/TestSupport.h"

namespace {

// Each test gets a simulated two-controller machine, a fresh manager, management logging switched
// on and cout redirected into captured.
class ControllerSchedules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // c0 family 4, c1 family 6 with basic verify.
        sim::installMachine(R"({"controllers": [{"driver": "qv-heron", "host": 0},
            {"driver": "qv-heron", "host": 1, "firmware": {"params": {"architectureId": 7}}}]})");
        // The last argument turns logging on, so every schedule write below appends a line to the
        // file that log() reads back.
        installManagementLog(std::make_unique<ManagementLog>("CLI", "/var/log/qv_mgmt.log", true));
        mgr = std::make_unique<ControllerMgr>();
        // The redirect comes after the manager is built, so whatever construction prints is not
        // captured; only the tested calls' output is.
        saved = std::cout.rdbuf(captured.rdbuf());
    }
    // Restores cout's own buffer; without it cout would keep writing into the fixture's destroyed
    // stringstream.
    void TearDown() override { std::cout.rdbuf(saved); }

    // The reference form of dynamic_cast throws std::bad_cast if the named controller is of
    // another class.
    ControllerSolvane& c(const std::string& name) { return dynamic_cast<ControllerSolvane&>(*mgr->getController(name)); }

    // Returns and clears the captured text, so each check sees only what was printed since the
    // previous call.
    std::string out()
    {
        std::string text = captured.str();
        captured.str("");
        return text;
    }

    // The catalog code a call throws, 0 when it does not.
    template <class F>
    int code(F call)
    {
        try {
            call();
        } catch (const QV_Exception& e) {
            return e.getCode();
        }
        return 0;
    }

    std::string log()
    {
        std::string text;
        // Reads at most 65536 bytes of the simulated log file.
        sim::simPlatform().readFile("/var/log/qv_mgmt.log", 1 << 16, text);
        return text;
    }

    std::uint16_t preferredStart(const std::string& name)
    {
        std::uint16_t start = 0;
        // The start is a count of minutes from Sunday 12:00AM, e.g. "mon:14" stores 1440 + 14 * 60
        // = 2280.
        EXPECT_EQ(qv_get_basic_verify_preferred_start(c(name).getHandle(), start), 0);
        return start;
    }

    std::unique_ptr<ControllerMgr> mgr;
    std::stringstream captured;
    std::streambuf* saved = nullptr;
};

TEST_F(ControllerSchedules, BasicVerifyPreferredStart)
{
    // Only c1, whose firmware reports architecture 7, supports basic verify.
    ASSERT_TRUE(c("c1").isBasicVerifySupported());
    EXPECT_FALSE(c("c0").isBasicVerifySupported());
    // No words give the default start 7200, which is 5 * 1440, Friday 12:00AM; the hour runs 0 to
    // 23, and both ":00" and no hour mean midnight.
    const struct {
        const char* words;
        std::uint16_t start;
        const char* shown;
    } accepted[] = {
        {"", 7200, "[Fri, 12:00AM]"},
        {"pref=mon:14", 1440 + 14 * 60, "[Mon, 2:00PM]"},
        {"pref=sun", 0, "[Sun, 12:00AM]"},
        {"pref=sat:23", 6 * 1440 + 23 * 60, "[Sat, 11:00PM]"},
        {"pref=tue:12", 2 * 1440 + 720, "[Tue, 12:00PM]"},
        {"pref=wed:00", 3 * 1440, "[Wed, 12:00AM]"},
    };
    for (const auto& k : accepted) {
        // The verify schedule is switched on before each set, so state 2 afterwards shows that
        // setBasicVerify turned it off.
        ASSERT_EQ(qv_enable_verify_schedule(c("c1").getHandle()), 0);
        std::stringstream words(k.words);
        ASSERT_EQ(c("c1").setBasicVerify(words), 0) << k.words;
        EXPECT_EQ(out(), std::string("Setting /c1 basic verify preferred time to ") + k.shown + " ... Done.\n");
        EXPECT_EQ(preferredStart("c1"), k.start) << k.words;
        std::uint8_t state = 0;
        ASSERT_EQ(qv_get_verify_schedule_state(c("c1").getHandle(), state), 0);
        EXPECT_EQ(state, 2) << "basic verify switches the verify schedule off";
    }
    // The last accepted form, "pref=wed:00", is the one reported, with the full day name.
    c("c1").showVerifySchedule();
    EXPECT_EQ(out(), "/c1 basic verify weekly preferred start: Wednesday, 12:00AM\n");

    // Bad hours give 49, unknown or long day names and an empty value 61, other or extra words 17;
    // none of them prints anything.
    const struct {
        const char* words;
        int code;
    } refused[] = {
        {"pref=fri:24", 49}, {"pref=fri:3pm", 49}, {"pref=fri:-1", 49}, {"pref=fri:99999999999", 49},
        {"pref=fri:3:4", 49}, {"pref=xyz:3", 61},  {"pref=", 61},       {"pref=friday:3", 61},
        {"at=fri:3", 17},     {"now", 17},          {"pref=fri:3 extra", 17},
    };
    ASSERT_EQ(qv_enable_verify_schedule(c("c1").getHandle()), 0);
    for (const auto& k : refused) {
        std::stringstream words(k.words);
        EXPECT_EQ(code([&] { c("c1").setBasicVerify(words); }), k.code) << k.words;
        EXPECT_EQ(out(), "") << k.words;
    }
    std::uint8_t state = 0;
    ASSERT_EQ(qv_get_verify_schedule_state(c("c1").getHandle(), state), 0);
    // State 1 shows that no refused form turned the schedule off, and the start stays at the
    // Wednesday value set above, 3 * 1440 = 4320.
    EXPECT_EQ(state, 1) << "a refused form writes nothing";
    EXPECT_EQ(preferredStart("c1"), 3 * 1440);
}

TEST_F(ControllerSchedules, VerifySwitchesAndDayNames)
{
    std::stringstream none;
    ASSERT_EQ(c("c1").enableVerifySchedule(none), 0);
    EXPECT_EQ(out(), "Enabling scheduled verifies on controller /c1 ... Done.\n");
    std::stringstream more("now");
    // An extra word after the switch command is refused with 17.
    EXPECT_EQ(code([&] { c("c1").disableVerifySchedule(more); }), 17);
    std::stringstream again;
    ASSERT_EQ(c("c0").disableRebuildSchedule(again), 0);
    // The rebuild message has no space before "Done.", unlike the verify one.
    EXPECT_EQ(out(), "Disabling scheduled rebuilds on controller /c0 ...Done.\n");

    std::string wed = "Wed";
    // parseDayName lower-cases its argument in place and returns the day index, counting Sunday as
    // 0; a full day name is refused with 61.
    EXPECT_EQ(c("c0").parseDayName(wed), 3);
    EXPECT_EQ(wed, "wed");
    std::string longName = "wednesday";
    EXPECT_EQ(code([&] { c("c0").parseDayName(longName); }), 61);

    // The old style's self-test word is lower-cased; a command file keeps its case.
    std::stringstream upper("S1");
    ASSERT_EQ(c("c0").disableSelftestCommand(upper), 0);
    EXPECT_EQ(out(), "Sending commands to disable selftest task 1...done.  \n\n");
    std::uint16_t flags = 0;
    ASSERT_EQ(qv_get_selftest_flags(c("c0").getHandle(), flags), 0);
    EXPECT_EQ(flags, 1);
}

TEST_F(ControllerSchedules, EveryWriteIsLogged)
{
    std::stringstream none;
    // Each write below adds a log line that is matched, in order, further down.
    c("c1").addScheduleSlot("mon:1:3", "rebuild", true);
    c("c1").addScheduleSlot("sat:23:24", "verify", true);
    c("c1").addScheduleSlot("tue:9", "selftest", true);
    c("c1").deleteScheduleSlot(2, "rebuild");
    c("c1").deleteScheduleSlot(2, "selftest");
    // The flags lines show that disabling clears the given bits from the current value: 3 with 1
    // cleared leaves 2, then 2 with 2 cleared leaves 0.
    c("c1").enableSelftests(none, 3);
    c("c1").disableSelftests(none, 1);
    c("c1").disableSelftests(none, 2);
    c("c1").enableRebuildSchedule(none);
    c("c1").disableRebuildSchedule(none);
    c("c1").enableVerifySchedule(none);
    c("c1").disableVerifySchedule(none);
    // Starts the tool itself never writes, through the wrappers directly.
    ASSERT_EQ(theManagementLog->setSelftestTask(c("c1").getHandle(), 6, 10065), 0);
    ASSERT_EQ(theManagementLog->setRebuildTask(c("c1").getHandle(), 6, 10066, 60), 0);
    // The verify task for slot 9 is refused and returns -1, yet it is still logged, as Failed.
    EXPECT_EQ(theManagementLog->setVerifyTask(c("c1").getHandle(), 9, 60, 60), -1);
    // Discards the captured console text.
    out();

    const char* lines[] = {
        "CLI [Set Rebuild Task(controller=1, slot=1, start=Mon.01:00, duration=180): Success]\n",
        "CLI [Set Verify Task(controller=1, slot=1, start=Sat.23:00, duration=1440): Success]\n",
        "CLI [Set Selftest Task(controller=1, slot=1, start=Tue.09:00): Success]\n",
        "CLI [Set Rebuild Task(controller=1, slot=1, start=delete: Success]\n",
        "CLI [Set Selftest Task(controller=1, slot=1, start=delete: Success]\n",
        "CLI [Set Selftest Flags(controller=1, flags=3(DMA|SMART)): Success]\n",
        "CLI [Set Selftest Flags(controller=1, flags=2(SMART)): Success]\n",
        "CLI [Set Selftest Flags(controller=1, flags=0(DISABLED)): Success]\n",
        "CLI [Enable Rebuild Schedule(controller=1): Success]\n",
        "CLI [Disable Rebuild Schedule(controller=1): Success]\n",
        "CLI [Enable Verify Schedule(controller=1): Success]\n",
        "CLI [Disable Verify Schedule(controller=1): Success]\n",
        "CLI [Set Selftest Task(controller=1, slot=6, start=Sat.23:00): Success]\n",
        "CLI [Set Rebuild Task(controller=1, slot=6, start=delete: Success]\n",
        "CLI [Set Verify Task(controller=1, slot=9, start=Sun.01:00, duration=60): Failed]\n",
    };
    const std::string text = log();
    std::string::size_type at = 0;
    // Each search starts one past the previous match, so the lines must appear in this order, with
    // other lines allowed between them.
    for (const char* line : lines) {
        const std::string::size_type found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "in\n" << text;
        at = found + 1;
    }

    // With logging off, a further write leaves the file exactly as it was.
    installManagementLog(std::make_unique<ManagementLog>("CLI", "/var/log/qv_mgmt.log", false));
    c("c1").enableRebuildSchedule(none);
    EXPECT_EQ(log(), text);
}

}  // namespace
