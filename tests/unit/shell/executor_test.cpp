// The executor: the order of its keyword chain, the manager's lifetime and
// the old-style verbs.
#include <gtest/gtest.h>

#include <string>

#include "errors/MessageCatalog.h"
#include "errors/QV_Exception.h"
#include "model/ControllerMgr.h"
#include "shell/Shell.h"
#include "support/ShellTestSupport.h"
#include "support/TestTree.h"

namespace {

// Each test calls start before running lines, and events gathers what the fake controller tree
// records (discoveries, deleted controllers, verb calls), which the tests then assert on.
class Executor : public ShellTest {
protected:
    // Sets the fake host name and, for old-style input, the QV_CLI_INPUT_STYLE variable before the
    // shell is installed, then points discovery at fillMachine so each manager a later command
    // builds is filled and counted in events.
    void start(bool oldInput = false)
    {
        fake->host = "node7";
        if (oldInput) fake->env["QV_CLI_INPUT_STYLE"] = "Old";
        installShell(std::make_unique<Shell>());
        // setDiscovery is static on ControllerMgr, so it governs every manager any later command
        // creates, including the ones the focus command builds.
        ControllerMgr::setDiscovery([this](ControllerMgr& mgr) { fillMachine(mgr, events); });
    }

    // Shell::execute reads its words from a stream, so the line is wrapped in one; in these tests
    // it returns 1 for help, comment and empty lines and 0 for the quit words.
    int execute(const std::string& line)
    {
        std::stringstream words(line);
        return theShell->execute(words);
    }

    // The catalog code of the error a line raises, or 0.
    int failure(const std::string& line)
    {
        // Only QV_Exception is turned into its code; any other exception type leaves this helper
        // and reaches the test.
        try {
            execute(line);
        } catch (const QV_Exception& e) {
            return e.getCode();
        }
        return 0;
    }

    // Returned by reference so a test can clear the recorded calls between cases.
    std::vector<std::string>& calls() { return events.calls; }

    TreeEvents events;
};

// None of the nine lines builds a manager, so discoveries stays 0; the "#c0" line that follows is
// the first to run discovery, which takes the count to 1.
TEST_F(Executor, AnswersHelpCommentsAndQuitWithoutAManager)
{
    start();
    const struct {
        const char* line;
        int result;
    } cases[] = {{"help quit", 1}, {"? quit", 1}, {"#", 1}, {"# c0 flush", 1}, {"", 1},
                 {"quit", 0},      {"exit", 0},   {"q", 0}, {"quit now", 0}};
    // "quit now" still gives 0, so words after a quit word do not change the result.
    for (const auto& c : cases) EXPECT_EQ(execute(c.line), c.result) << c.line;
    EXPECT_EQ(events.discoveries, 0);
    // A word that merely begins with "#" is a command word.
    EXPECT_EQ(failure("#c0"), 41);
    EXPECT_EQ(events.discoveries, 1);
}

// Before setInteractive(true) the general help omits the focus line; afterwards it includes it.
TEST_F(Executor, HelpModeFollowsTheInteractiveFlag)
{
    start();
    execute("help");
    EXPECT_EQ(out().find("focus     Changes"), std::string::npos);
    clearOutput();
    theShell->setInteractive(true);
    execute("help");
    EXPECT_NE(out().find("focus     Changes"), std::string::npos);
}

// fillMachine builds three controllers, so controllersDeleted rises by 3 for each command: 3 after
// the help line and 6 after the refused "/c0 bogus". The manager is freed whether the line
// succeeds or fails.
TEST_F(Executor, FreshManagerPerCommandDeletedAlsoOnFailure)
{
    start();
    EXPECT_EQ(execute("/c0 help"), 1);
    EXPECT_EQ(events.discoveries, 1);
    EXPECT_EQ(events.controllersDeleted, 3);
    // The last text line ends with a newline and is followed by one empty line, which makes the
    // two closing newlines.
    EXPECT_EQ(out().substr(out().size() - 2), "\n\n") << "a command ends with an empty line";

    EXPECT_EQ(failure("/c0 bogus"), 31);
    EXPECT_EQ(events.discoveries, 2);
    EXPECT_EQ(events.controllersDeleted, 6);

    // Any other error type leaves too, and still frees the manager.
    ControllerMgr::setDiscovery([this](ControllerMgr& mgr) {
        fillMachine(mgr, events);
        throw std::runtime_error("boom");
    });
    EXPECT_THROW(execute("show"), std::runtime_error);
    EXPECT_EQ(events.controllersDeleted, 9);
}

TEST_F(Executor, FailedDiscoveryPassesItsError)
{
    start();
    // The message read back as "list failed\n" carries a trailing newline that the thrown text
    // lacks.
    ControllerMgr::setDiscovery([](ControllerMgr&) { throw QV_Exception(std::string("list failed")); });
    try {
        execute("show");
        FAIL();
    } catch (const QV_Exception& e) {
        EXPECT_EQ(e.getMessage(), "list failed\n");
    }
}

// With new-style input the focus starts at the host, so each line runs against the host object.
// Host verbs given a controller word are refused with their own codes (91, 93, 89), and "update"
// is refused even when it has no controller word. After "focus c0", a bare word goes to the
// controller, "./u1" is joined to the focus, and "/e0" ignores the focus.
TEST_F(Executor, NewInputStyleRunsEveryLineAtTheFocus)
{
    start();
    EXPECT_EQ(failure("show c0"), 41) << "a host show word it does not know";
    EXPECT_EQ(failure("c0"), 41) << "the host object has no verb c0";
    EXPECT_EQ(failure("flush c0"), 91);
    EXPECT_EQ(failure("commit c0"), 93);
    EXPECT_EQ(failure("update"), 92);
    EXPECT_EQ(failure("update force"), 92);
    EXPECT_EQ(failure("rescan c0"), 89);
    EXPECT_EQ(failure("shutdown"), 41);
    EXPECT_EQ(failure("//node7"), 43);
    // None of the refused lines reached a controller, so no call was recorded.
    EXPECT_EQ(calls(), std::vector<std::string>{});

    EXPECT_EQ(failure("bogus"), 41) << "the host object's refusal";
    EXPECT_EQ(failure("focus c0"), 0);
    EXPECT_EQ(failure("bogus"), 31) << "the controller's refusal";
    EXPECT_EQ(failure("./u1 bogus"), 38) << "the unit's refusal";
    EXPECT_EQ(failure("/e0 bogus"), 116) << "a full path runs as typed";
}

// flush, commit and rescan visit the controllers in string order, so c12 comes before any later
// name and after c1. The update entries list only c0, with "first" marked, and c12.
TEST_F(Executor, HostVerbsWalkEveryControllerInNameOrder)
{
    start();
    execute("flush");
    execute("commit");
    execute("rescan noscan");
    execute("update fw=/tmp/image.bin force");
    const std::vector<std::string> expected = {
        "c0 flush:",         "c1 flush:",         "c12 flush:",        "c0 commit",
        "c1 commit",         "c12 commit",        "c0 rescan noscan",  "c1 rescan noscan",
        "c12 rescan noscan", "c0 update first: fw=/tmp/image.bin force", "c12 update: fw=/tmp/image.bin force",
    };
    EXPECT_EQ(calls(), expected);

    calls().clear();
    // A help word anywhere after the verb prints help in place of running it, so no controller
    // call is made even with other words present.
    execute("rescan noscan help");
    execute("flush help extra");
    EXPECT_EQ(calls(), std::vector<std::string>{});
}

// With old-style input the controller comes as a word after the verb. shutdown runs commit, export
// runs remove, "set rebuild" runs rebuildrate, and "maint <verb>" behaves like the bare verb.
// focus and cf are refused with 55, an unknown controller gives 3 and a missing unit gives 6.
// Lines that begin with a path are still parsed as paths.
TEST_F(Executor, OldInputStyleVerbs)
{
    start(true);
    struct Case {
        const char* line;
        int code;
        const char* call;
    };
    const Case cases[] = {
        {"flush c0 u0:1", 0, "c0 flush: u0:1"},
        {"commit c12 now", 0, "c12 commit"},
        {"shutdown c1", 0, "c1 commit"},
        {"commit c9", 3, nullptr},
        {"remove c0 u1 noscan", 0, "c0 remove: u1 noscan"},
        {"export c0 p1", 0, "c0 remove: p1"},
        {"deleteunit c0 u0", 0, "c0 deleteunit: u0"},
        {"createunit c1 rraid5 p0:1-3", 0, "c1 createunit: rraid5 p0:1-3"},
        {"rebuild c0 u1 p2", 0, "c0/u1 rebuild: p2"},
        {"rebuild c0", 6, nullptr},
        {"verify c0 u0 start", 0, "c0/u0 verify: start"},
        {"mediascan c0 start", 0, "c0 mediascan: start"},
        {"remove", 3, nullptr},
        {"set rebuild c0 3", 0, "c0 rebuildrate: 3"},
        {"info c0 u1", 0, "c0 info: u1"},
        {"info cx", 3, nullptr},
        {"info u0", 12, nullptr},
        {"maint flush c0", 0, "c0 flush:"},
        {"maint shutdown c0 now", 0, "c0 commit"},
        {"maint rebuild c0", 6, nullptr},
        {"maint verify c0 u1 stop", 0, "c0/u1 verify: stop"},
        {"maint", 16, nullptr},
        {"maint foo", 16, nullptr},
        {"maint flush", 3, nullptr},
        {"focus c0", 55, nullptr},
        {"cf c0", 55, nullptr},
        {"bogus", 41, nullptr},
        {"#c0", 41, nullptr},
        {"/c0 bogus", 31, nullptr},
    };
    // Calls are cleared before each case so that each case's expectation covers only its own line.
    for (const Case& c : cases) {
        calls().clear();
        EXPECT_EQ(failure(c.line), c.code) << c.line;
        if (c.call != nullptr) EXPECT_EQ(calls(), std::vector<std::string>{c.call}) << c.line;
        else EXPECT_EQ(calls(), std::vector<std::string>{}) << c.line;
    }
    // Each discovery builds three controllers, so this equality shows that every case, including
    // the failing ones, freed its manager.
    EXPECT_EQ(events.controllersDeleted, 3 * events.discoveries) << "no manager outlives its command";
}

TEST_F(Executor, OldInputStyleHelpWordsAndTrailingLines)
{
    start(true);
    // flush and commit look for help anywhere in the line.
    execute("flush ?");
    execute("commit help");
    EXPECT_EQ(calls(), std::vector<std::string>{});
    EXPECT_NE(out().find("  flush      "), std::string::npos);
    EXPECT_NE(out().find("  commit"), std::string::npos);
    // The help test is on the whole line, so the controller word goes to the
    // host-level commit, which refuses it.
    EXPECT_EQ(failure("commit c0 help"), 93);

    // These steps check how many empty lines each old-style verb leaves behind: two for set and
    // for "maint rescan", and one for info.
    clearOutput();
    execute("set rebuild c0 3");
    EXPECT_EQ(out(), "\n\n") << "set is followed by two empty lines";
    clearOutput();
    execute("info c0");
    EXPECT_EQ(out(), "\n");
    clearOutput();
    execute("maint rescan");
    EXPECT_EQ(out(), "\n\n");
}

}  // namespace
