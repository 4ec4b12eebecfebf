// The bbu object on the demo machine: its table, attribute lines, command
// gate and the questions of disable and test.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "api/ManagementLog.h"
#include "errors/QV_Exception.h"
#include "model/BBU.h"
#include "model/Controller.h"
#include "shell/Shell.h"
#include "sim/TestSupport.h"

namespace {

// Builds a controller named "c" plus its number, with the given family code, outside any manager,
// so that a BBU can be built on it directly.
class FamilyController : public Controller {
public:
    FamilyController(int number, int family) : Controller("c" + std::to_string(number), number)
    {
        familyCode = family;
    }
};

// Demo machine: c0 older, c1 healthy, c2 weak battery, c3 a pack charging;
// c4, added here, no unit.
class BbuObject : public ::testing::Test {
protected:
    // Every test starts on the demo machine with an empty fault list.
    void SetUp() override { start(""); }
    void start(const std::string& faults)
    {
        // Splices the faults and an extra controller into the demo machine's JSON text before
        // installing it; with start("") the text gains "faults": [] ahead of its "files" key.
        std::string text = sim::demoMachineText();
        text.replace(text.find("\"files\""), 0, "\"faults\": [" + faults + "],\n  ");
        // This finds the end of the controllers array by the "faults" key that the step above has
        // just inserted, so the two replacements must keep this order.
        text.replace(text.find("\n  ],\n  \"faults\""), 0,
                     ",\n    {\"driver\": \"qv-heron\", \"host\": 4, \"firmware\": {\"params\": {\"architectureId\": 7}}}");
        // Attaching comes after installing, so the new Shell works against the machine just
        // installed.
        sim::installMachine(text);
        attach();
    }
    // The battery machine of the transcripts instead of the demo: its c3 is
    // a unit without its pack.
    void startOnBatteries()
    {
        // The streams are put back before attach saves them again; otherwise the saved pointers
        // would be the test's own buffers and the real streams would never be restored. This also
        // checks that no device is left open by the first machine.
        TearDown();
        // The path is relative to the working directory the tests run in.
        sim::installMachineFile("../cli/bbu/batteries.json");
        attach();
    }
    void attach()
    {
        installShell(std::make_unique<Shell>());
        // std::cin and std::cout are redirected only after the shell is installed; TearDown
        // restores both from these saved buffers.
        savedIn_ = std::cin.rdbuf(in_.rdbuf());
        savedOut_ = std::cout.rdbuf(out_.rdbuf());
    }
    void TearDown() override
    {
        std::cin.rdbuf(savedIn_);
        std::cout.rdbuf(savedOut_);
        // A declined or overlong answer can leave std::cin at end of file or failed, and that
        // state would carry into the next test.
        std::cin.clear();
        // Every device the simulated platform opened during the test must have been closed.
        EXPECT_EQ(sim::simPlatform().openCount(), 0u);
    }

    BBU& bbu(int number)
    {
        // c0 gets family 3, c1 family 4 and every other number family 6. Each call destroys the
        // previous controller and BBU, so a reference from an earlier call must not be used after
        // the next; state such as disable lives in the simulated machine and is seen again by the
        // new object.
        controller_ = std::make_unique<FamilyController>(number, number == 0 ? 3 : number == 1 ? 4 : 6);
        bbu_ = std::make_unique<BBU>(controller_.get());
        return *bbu_;
    }
    int run(BBU& b, const std::string& words, const std::string& typed = "")
    {
        // The typed answers are loaded and all stream flags cleared, so an end of file left by the
        // previous command does not end this one's question at once.
        in_.str(typed);
        in_.clear();
        std::cin.clear();
        // Only this command's output is kept; tests compare out() with exactly what it printed.
        out_.str("");
        std::stringstream s(words);
        // The words go to the command as a stream, just as the shell would split them.
        return b.command(s);
    }
    // The catalog code or text of what the command threw; "" when it did not.
    std::string failure(BBU& b, const std::string& words, const std::string& typed = "")
    {
        try {
            // Whatever the command printed before it threw stays in out_, and tests check it along
            // with the message.
            run(b, words, typed);
        } catch (const QV_Exception& e) {
            QV_Exception copy(e);
            return copy.getMessage();
        }
        return "";
    }
    std::string out() const { return out_.str(); }

    std::unique_ptr<FamilyController> controller_;
    std::unique_ptr<BBU> bbu_;
    std::istringstream in_;
    std::ostringstream out_;
    std::streambuf* savedIn_ = nullptr;
    std::streambuf* savedOut_ = nullptr;
};

// Every table starts with a blank line, the column names and a rule of 75 dashes.
const std::string kHeader =
    "\nName  OnlineState  BBUReady  Status    Volt     Temp     Hours  LastCapTest\n" + std::string(75, '-') + "\n";

TEST_F(BbuObject, TableRows)
{
    run(bbu(1), "show");
    // Each row is padded to fixed column widths, including its last column.
    EXPECT_EQ(out(), kHeader + "bbu   On           Yes       OK        OK       OK       72     2026/11/02   \n");
    run(bbu(2), "show");
    EXPECT_EQ(out(), kHeader + "bbu   On           Yes       WeakBat   Low      OK       9      2026/10/15   \n");
    run(bbu(3), "show");
    EXPECT_EQ(out(), kHeader + "bbu   On           No        Charging  OK       OK       36     2026/12/12   \n");
}

TEST_F(BbuObject, SummaryTexts)
{
    // c0, with family 3, and c4, which has no unit, both give "-".
    EXPECT_EQ(bbu(0).getSummaryText(), "-");
    EXPECT_EQ(bbu(1).getSummaryText(), "OK");
    EXPECT_EQ(bbu(2).getSummaryText(), "WeakBat");
    EXPECT_EQ(bbu(3).getSummaryText(), "Charging");
    EXPECT_EQ(bbu(4).getSummaryText(), "-");
    BBU& b = bbu(1);
    // "quiet" skips the question, so this disables at once.
    run(b, "disable quiet");
    EXPECT_EQ(b.getSummaryText(), "Off");
    // The table is not printed for a unit switched off or missing.
    out_.str("");
    b.showSummary();
    bbu(4).showSummary();
    bbu(0).showSummary();
    EXPECT_EQ(out(), "");
}

TEST_F(BbuObject, AttributeLines)
{
    run(bbu(2), "show status battery cap module");
    EXPECT_EQ(out(), "/c2/bbu BBU Status                = Weak Battery\n"
                     "/c2/bbu Battery Pack              = Present\n"
                     "/c2/bbu Estimated Backup Capacity = 9 Hours\n"
                     "/c2/bbu Online State              = On\n");
    run(bbu(1), "show all");
    EXPECT_EQ(out(), "/c1/bbu Firmware Version          = BBU 1.04.00.012\n"
                     "/c1/bbu Serial Number             = BB0823A01145\n"
                     "/c1/bbu Online State              = On\n"
                     "/c1/bbu BBU Ready                 = Yes\n"
                     "/c1/bbu BBU Status                = OK\n"
                     "/c1/bbu Battery Voltage           = OK\n"
                     "/c1/bbu Battery Temperature       = OK\n"
                     "/c1/bbu Estimated Backup Capacity = 72 Hours\n"
                     "/c1/bbu Last Capacity Test        = 2026/11/02\n"
                     "/c1/bbu Battery Installation Date = 2025/03/11\n"
                     "/c1/bbu Bootloader Version        = BL 0.02.00.003\n"
                     "/c1/bbu PCB Revision              = 65\n");
    // The valid "fw" word is answered before the bad word throws, which is why its line is still
    // in the output.
    EXPECT_EQ(failure(bbu(3), "show fw bogus"), "Error: (CLI:053) Invalid BBU command value.\n");
    EXPECT_EQ(out(), "/c3/bbu Firmware Version          = BBU 2.00.00.004\n");
}

TEST_F(BbuObject, UnitWithoutItsPack)
{
    startOnBatteries();
    run(bbu(3), "show");
    // Without a pack every measured column shows "-" and the status reads NoBattery.
    EXPECT_EQ(out(), kHeader + "bbu   On           No        NoBattery -        -        -      -            \n");
    EXPECT_EQ(bbu(3).getSummaryText(), "-");
    // The dates give "-" and the voltage ends the listing.
    EXPECT_NE(failure(bbu(3), "show battery lasttest volt pcb").find("Battery backup unit has no battery"),
              std::string::npos);
    EXPECT_EQ(out(), "/c3/bbu Battery Pack              = Not Present\n"
                     "/c3/bbu Last Capacity Test        = -\n");
}

TEST_F(BbuObject, CommandGate)
{
    // An empty command is a syntax error, while an unknown verb is an invalid command.
    EXPECT_EQ(failure(bbu(1), ""), "Error: (CLI:052) Invalid BBU command syntax.\n");
    EXPECT_EQ(failure(bbu(1), "start"), "Error: (CLI:051) Invalid BBU command.\n");
    EXPECT_EQ(failure(bbu(0), "show"), "Error: (CLI:059) Battery Backup Unit is not present.\n");
    EXPECT_EQ(failure(bbu(4), "show"), "Error: (CLI:059) Battery Backup Unit is not present.\n");
    // A missing unit is refused before "test" asks anything.
    EXPECT_EQ(failure(bbu(4), "test quiet"), "Error: (CLI:059) Battery Backup Unit is not present.\n");
    run(bbu(1), "disable quiet");
    // Once disabled, show reports detection off rather than a missing unit.
    EXPECT_EQ(failure(bbu(1), "show"),
              "Error: (CLI:058) Either BBU detection on the controller is disabled or BBU is not present.\n");
    // Enable works on a unit switched off, without looking at its state.
    run(bbu(1), "enable");
    EXPECT_EQ(out(), "Sending enable BBU message to /c1/bbu ... done.\n");
    run(bbu(1), "show status");
    EXPECT_EQ(out(), "/c1/bbu BBU Status                = OK\n");
}

TEST_F(BbuObject, DisableQuestion)
{
    const std::string warning = "Disabling BBU will leave write cache on the controller /c1 unprotected\n"
                                "against power failure.  \nDo you want to continue ? Y|N [N]: ";
    // "q" is not taken for "quiet": the words are refused before any question is printed.
    EXPECT_EQ(failure(bbu(1), "disable q"), "Error: (CLI:052) Invalid BBU command syntax.\n");
    EXPECT_EQ(out(), "");
    // "maybe" asks again, and the empty line that follows takes the default N.
    run(bbu(1), "disable", "maybe\n\n");
    EXPECT_EQ(out(), warning + warning + "The BBU is not disabled on controller /c1.\n");
    // With no input at all the question is asked once and the end of file declines.
    run(bbu(1), "disable", "");
    EXPECT_EQ(out(), warning + "The BBU is not disabled on controller /c1.\n");
    // An answer longer than 254 characters is not taken, and the failed
    // read that follows declines: the "y" on the next line is never read.
    run(bbu(1), "disable", std::string(300, 'y') + "\ny\n");
    EXPECT_EQ(out(), warning + warning + "The BBU is not disabled on controller /c1.\n");
    // 254 characters are still one answer.
    run(bbu(1), "disable", std::string(254, 'x') + "\nn\n");
    EXPECT_EQ(out(), warning + warning + "The BBU is not disabled on controller /c1.\n");
    // None of the declined runs changed the unit's state.
    EXPECT_EQ(bbu(1).getOnlineState(), "On");
    // "YES" in capitals is taken as yes.
    run(bbu(1), "disable", "YES\n");
    EXPECT_EQ(out(), warning + "Sending disable BBU message to /c1/bbu ... done.\n"
                               "It is recommended to disable all unit write cache on controller /c1.\n");
    EXPECT_EQ(bbu(1).getOnlineState(), "Off");
}

TEST_F(BbuObject, TestQuestionAndFailure)
{
    const std::string warning = "Depending on the Holdfast setting, performing the battery capacity test may\n"
                                "disable the write cache on the controller /c1 for up to 24 hours.  \n"
                                "Do you want to continue ? Y|N [N]: ";
    run(bbu(1), "test", "n\n");
    EXPECT_EQ(out(), warning + "The battery capacity test command on the controller /c1 is not issued.\n");
    // A help word prints its topic and the question still follows.
    run(bbu(1), "test help", "no\n");
    EXPECT_NE(out().find("test"), 0u);
    EXPECT_NE(out().find(warning), std::string::npos);
    run(bbu(1), "test", "y\n");
    EXPECT_EQ(out(), warning + "Sending battery capacity test message to /c1/bbu ... Done.\n"
                               "The write cache will be resumed when the test is completed\nwith no error.\n");
    run(bbu(1), "show status ready");
    // A running test shows up in the status, and the unit is not ready while it lasts.
    EXPECT_EQ(out(), "/c1/bbu BBU Status                = Testing\n/c1/bbu BBU Ready                 = No\n");
    // Testing again: the controller refuses.
    const std::string text = failure(bbu(1), "test q");
    EXPECT_EQ(out(), "Sending battery capacity test message to /c1/bbu ... Failed.\n");
    EXPECT_NE(text.find("The BBU resource needed is in use"), std::string::npos);
}

TEST_F(BbuObject, UnreadableValues)
{
    // Puts the streams back before start attaches again on the faulted machine.
    TearDown();
    // c1's firmware version and voltage word cannot be read after the gate.
    start(R"({"call": "controller", "table": 32774, "param": 4, "error": 800, "count": -1},
             {"call": "controller", "table": 32774, "param": 2, "nth": 4, "error": 800, "count": -1})");
    // The same object runs both commands, so the second one uses the value read when it was built.
    BBU& b = bbu(1);  // reads the word once
    run(b, "show fw serial");
    EXPECT_EQ(out(), "/c1/bbu Firmware Version          = -\n"
                     "/c1/bbu Serial Number             = BB0823A01145\n");
    // From here the word cannot be read: the listing ends with that
    // failure, not with a missing unit.
    const std::string text = failure(b, "show volt");
    EXPECT_NE(text, "");
    EXPECT_EQ(text.find("no battery backup unit"), std::string::npos);
    // Nothing is printed before the failure.
    EXPECT_EQ(out(), "");
}

TEST_F(BbuObject, ActionsAreLogged)
{
    run(bbu(1), "disable quiet");
    run(bbu(1), "enable");
    std::string log;
    // readFile returns 0 on success and reads at most 65536 bytes of the log.
    ASSERT_EQ(sim::simPlatform().readFile("/var/log/qv_mgmt.log", 1 << 16, log), 0);
    EXPECT_NE(log.find("CLI [Disable BBU(controller=1): Success]"), std::string::npos);
    EXPECT_NE(log.find("CLI [Enable BBU(controller=1): Success]"), std::string::npos);
}

TEST_F(BbuObject, FailedTestIsLoggedAndNothingWhenLoggingIsOff)
{
    // The first test starts and the second is refused, since a test is already running.
    run(bbu(1), "test quiet");
    failure(bbu(1), "test quiet");
    std::string log;
    ASSERT_EQ(sim::simPlatform().readFile("/var/log/qv_mgmt.log", 1 << 16, log), 0);
    const std::string started = "CLI [Start BBU Battery Test(controller=1): Success]\n";
    const std::string refused = "CLI [Start BBU Battery Test(controller=1): Failed]\n";
    ASSERT_NE(log.find(started), std::string::npos);
    // Searching from the success entry proves that the refusal was logged after it.
    EXPECT_NE(log.find(refused, log.find(started)), std::string::npos);

    // Replaces the log with one built with false; the disable and enable that follow still take
    // effect, as the final check shows, yet they add nothing to the file.
    installManagementLog(std::make_unique<ManagementLog>("CLI", "/var/log/qv_mgmt.log", false));
    run(bbu(1), "disable quiet");
    run(bbu(1), "enable");
    std::string after;
    ASSERT_EQ(sim::simPlatform().readFile("/var/log/qv_mgmt.log", 1 << 16, after), 0);
    EXPECT_EQ(after, log);
    EXPECT_EQ(bbu(1).getOnlineState(), "On");
}

}  // namespace
