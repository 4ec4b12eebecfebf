// The controller registry and the commands over every controller.
#include <gtest/gtest.h>

#include <string>

#include "base/ProcessState.h"
#include "errors/MessageCatalog.h"
#include "errors/QV_Exception.h"
#include "model/ControllerMgr.h"
#include "shell/Shell.h"
#include "support/ShellTestSupport.h"
#include "support/TestTree.h"

namespace {

// Each test resets process state before the base set-up runs, names the fake host "node7" and
// installs a new Shell, whose printed text the tests read through out() and clearOutput().
class Registry : public ShellTest {
protected:
    void SetUp() override
    {
        // Discovery runs on the fake platform: no controller directory an
        // earlier test left behind may take part.
        resetProcessState();
        ShellTest::SetUp();
        fake->host = "node7";
        installShell(std::make_unique<Shell>());
    }

    // Runs the callable and returns the code of a QV_Exception it throws, or 0 when it returns;
    // exceptions of other types are not caught here.
    static int code(const std::function<void()>& run)
    {
        try {
            run();
        } catch (const QV_Exception& e) {
            return e.getCode();
        }
        return 0;
    }

    // Event log shared by the recording controllers and fillMachine; tests read its calls list and
    // its controllersDeleted count.
    TreeEvents events;
};

TEST_F(Registry, NamesSortAsTextAndLookupsAreExact)
{
    ControllerMgr mgr;
    // Numbers are added out of order; getControllers iterates by name compared as text, so "c10"
    // and "c11" come before "c2" because '1' sorts before '2'.
    for (int n : {2, 10, 0, 11, 1})
        mgr.addController(std::make_unique<RecordingController>("c" + std::to_string(n), n, 4, events));
    std::string order;
    for (auto& entry : mgr.getControllers()) order += entry.first + " ";
    EXPECT_EQ(order, "c0 c1 c10 c11 c2 ");
    EXPECT_EQ(mgr.getControllerCount(), 5u);

    EXPECT_EQ(mgr.getController("c10")->getNumber(), 10);
    // Lookup is exact and case-sensitive: upper case, a leading zero, an empty name, an absent
    // number and a path form each throw code 3.
    for (const char* name : {"C0", "c00", "", "c3", "/c0/e0"}) EXPECT_EQ(code([&] { mgr.getController(name); }), 3) << name;
    EXPECT_EQ(code([&] { mgr.getEnclosure("e5"); }), 112);

    mgr.commitAll();
    EXPECT_EQ(events.calls, (std::vector<std::string>{"c0 commit", "c1 commit", "c10 commit", "c11 commit", "c2 commit"}));
}

TEST_F(Registry, AttachedEnclosuresAreNotFoundByNameAndStandAloneOnesReplace)
{
    ControllerMgr mgr;
    mgr.addAttachedEnclosure(std::make_unique<Enclosure>("/c0/e0", 0));
    // The attached enclosure is held, but getEnclosure does not find it under its path and throws
    // 112, just as for an absent name.
    EXPECT_EQ(code([&] { mgr.getEnclosure("/c0/e0"); }), 112);
    mgr.addStandaloneEnclosure(std::make_unique<Enclosure>("e0", 0));
    auto later = std::make_unique<Enclosure>("e0", 0);
    Enclosure* expected = later.get();
    // A second stand-alone enclosure named "e0" takes the place of the first: the lookup returns
    // the later pointer and the count stays at one.
    mgr.addStandaloneEnclosure(std::move(later));
    EXPECT_EQ(mgr.getEnclosure("e0"), expected);
    EXPECT_EQ(mgr.getStandaloneEnclosures().size(), 1u);
}

TEST_F(Registry, DestructorDeletesTheWholeTree)
{
    {
        ControllerMgr mgr;
        fillMachine(mgr, events);
    }
    // The block above has ended, so the manager's destructor has run; three controller deletions
    // must be recorded.
    EXPECT_EQ(events.controllersDeleted, 3);
}

TEST_F(Registry, EmptyMachine)
{
    ControllerMgr mgr;
    mgr.showControllers();
    EXPECT_EQ(out(), "\nNo controller found.\nMake sure appropriate Velq/Quvex device driver(s) are loaded.\n");

    // A title row, then 78 dashes; with no controllers both alarm commands, even when given an
    // unknown word, print only this header.
    const std::string alarmHeader =
        "\nCtl  Date                        Severity  Alarm Message\n" + std::string(78, '-') + "\n";
    clearOutput();
    mgr.showAlarms();
    mgr.showAlarmsCommand("bogus");
    EXPECT_EQ(out(), alarmHeader + alarmHeader);

    clearOutput();
    mgr.flushAll();
    mgr.commitAll();
    mgr.rescanAll(true);
    mgr.showDiag();
    mgr.showRebuildSchedules();
    mgr.showEnclosures();
    EXPECT_EQ(out(), "");

    std::stringstream update("update fw=/tmp/image.bin");
    // Unlike the other whole-machine commands, a firmware update with no controller throws, with
    // code 23.
    EXPECT_EQ(code([&] { mgr.updateFirmwareAll(update); }), 23);
}

TEST_F(Registry, OldStyleWordChecks)
{
    ControllerMgr mgr;
    fillMachine(mgr, events);
    const struct {
        const char* verb;
        const char* words;
        int code;
    } cases[] = {
        {"alarms", "c0 c1", 15},      {"alarms", "c9", 3},         {"sched", "weekly c0", 17},
        {"sched", "rebuild c9", 3},   {"rescan", "c1 foo", 16},    {"rescan", "C1 c9", 3},
        {"set", "help c0 u0 on", 14}, {"set", "rebuild c0", 14},   {"set", "cache c0 u0 maybe", 14},
        {"set", "cache c0 u0 on x", 14}, {"set", "autoverify c1 u0 on", 24}, {"set", "bogus c0 x", 14},
    };
    for (const auto& c : cases) {
        events.calls.clear();
        std::stringstream words(c.words);
        const std::string verb = c.verb;
        // Exactly one branch matches each case's verb; the table gives the code each old-style
        // command throws for its words.
        int got = code([&] {
            if (verb == "alarms") mgr.alarmsCommand(words);
            if (verb == "sched") mgr.schedCommand(words);
            if (verb == "rescan") mgr.rescanCommand(words);
            if (verb == "set") mgr.setCommand(words);
        });
        EXPECT_EQ(got, c.code) << c.verb << " " << c.words;
    }
    // Names given in order, lower-cased; the one missing is reached at its turn.
    events.calls.clear();
    std::stringstream words("C1 c9 noscan");
    EXPECT_EQ(code([&] { mgr.rescanCommand(words); }), 3);
    // The option after the missing name still reached c1, so all the words are read before the
    // first controller is rescanned.
    EXPECT_EQ(events.calls, std::vector<std::string>{"c1 rescan noscan"});
}

TEST_F(Registry, OldStyleSetPrintsBeforeTheUnitLookup)
{
    ControllerMgr mgr;
    fillMachine(mgr, events);
    std::stringstream words("autoverify c0 u9 on");
    try {
        // The progress text for /c0/u9 is printed before the unit is looked up; the lookup then
        // throws 6 and the line is left without a result.
        mgr.setCommand(words);
        FAIL();
    } catch (const QV_Exception& e) {
        EXPECT_EQ(e.getCode(), 6);
    }
    EXPECT_EQ(out(), "Setting AutoVerify Policy on /c0/u9 to on ... ");
}

// The update words reach every newer controller from the verb on, also when
// the host name holds the letters "update".
TEST_F(Registry, UpdateOfAllControllersFindsTheVerbAsAWord)
{
    ControllerMgr mgr;
    fillMachine(mgr, events);
    std::stringstream line("//update01 update fw=/tmp/image.bin force");
    std::string skipped;
    // Three words are read off the stream before the call, yet both controllers still receive
    // "fw=/tmp/image.bin force", so the call does not start from the stream's read position.
    line >> skipped >> skipped >> skipped;
    EXPECT_EQ(mgr.updateFirmwareAll(line), 0);
    EXPECT_EQ(events.calls, (std::vector<std::string>{"c0 update first: fw=/tmp/image.bin force",
                                                      "c12 update: fw=/tmp/image.bin force"}));

    // A text without the verb: its first word stands for the verb.
    events.calls.clear();
    std::stringstream bare("upgrade fw=/tmp/image.bin");
    // "upgrade" is not the verb, so everything after it is passed on.
    mgr.updateFirmwareAll(bare);
    EXPECT_EQ(events.calls,
              (std::vector<std::string>{"c0 update first: fw=/tmp/image.bin", "c12 update: fw=/tmp/image.bin"}));
}

}  // namespace
