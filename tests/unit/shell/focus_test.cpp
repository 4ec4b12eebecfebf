// The focus: applying it to a line, the focus command and the prompt.
#include <gtest/gtest.h>

#include <string>

#include "errors/QV_Exception.h"
#include "shell/Shell.h"
#include "support/ShellTestSupport.h"
#include "support/TestTree.h"

namespace {

// Same set-up as the executor tests, except the default host name has a domain part; the initial
// focus and prompt still show only "//node7".
class Focus : public ShellTest {
protected:
    void start(const std::string& host = "node7.example.org", bool oldInput = false)
    {
        fake->host = host;
        if (oldInput) fake->env["QV_CLI_INPUT_STYLE"] = "OLD";
        installShell(std::make_unique<Shell>());
        ControllerMgr::setDiscovery([this](ControllerMgr& mgr) { fillMachine(mgr, events); });
    }

    // Runs "focus <target>" through the executor; the catalog code or 0.
    int focus(const std::string& target)
    {
        // The target is prefixed with "focus " so it is parsed the way a typed line is; an empty
        // target becomes the line "focus ", which is refused with 42.
        std::stringstream line("focus " + target);
        try {
            theShell->execute(line);
        } catch (const QV_Exception& e) {
            return e.getCode();
        }
        return 0;
    }

    TreeEvents events;
};

// Each step starts from the focus that the previous step left. A refused step (codes 2, 3, 6, 42,
// 44, 54) leaves the focus unchanged. ".." at the host stays at the host. A full host name is kept
// exactly as typed, trailing slash included, and ".." then strips one part at a time. "//NODE7" is
// refused because host names are compared exactly.
TEST_F(Focus, CommandMovesTheFocusAndThePrompt)
{
    start();
    EXPECT_EQ(theShell->getPrompt(), "//node7> ");
    const struct {
        const char* target;
        int code;
        const char* focus;
    } steps[] = {
        {"..", 0, "//node7"},
        {"/", 0, "//node7"},
        {"c0", 0, "//node7/c0"},
        {"u1", 0, "//node7/c0/u1"},
        {"..", 0, "//node7/c0"},
        {"u9", 6, "//node7/c0"},
        {"/c1", 0, "//node7/c1"},
        {"/c9", 3, "//node7/c1"},
        {"/e0", 0, "//node7/e0"},
        {"fan0", 0, "//node7/e0/fan0"},
        {"/", 0, "//node7"},
        {"./c0", 2, "//node7"},
        {"//node7.example.org/c0/", 0, "//node7.example.org/c0/"},
        {"..", 0, "//node7.example.org/c0"},
        {"..", 0, "//node7.example.org"},
        {"..", 0, "//node7.example.org"},
        {"//node7", 0, "//node7"},
        {"", 42, "//node7"},
        {"c0 u1", 42, "//node7"},
        {"//", 44, "//node7"},
        {"/x", 44, "//node7"},
        {"//otherhost", 54, "//node7"},
        {"//NODE7", 54, "//node7"},
        {"//node7/c9", 3, "//node7"},
    };
    // The prompt is checked at every step and is always the current focus followed by "> ".
    for (const auto& s : steps) {
        EXPECT_EQ(focus(s.target), s.code) << s.target;
        EXPECT_EQ(theShell->getFocus(), s.focus) << s.target;
        EXPECT_EQ(theShell->getPrompt(), std::string(s.focus) + "> ") << s.target;
    }
}

// A single focus command counts two discoveries and six deleted controllers: one manager for the
// executor's line and one the focus command makes itself. The refused "c9" still frees both. For
// the empty target, the single new discovery is the executor's own.
TEST_F(Focus, CommandBuildsAManagerOfItsOwn)
{
    start();
    focus("..");
    EXPECT_EQ(events.discoveries, 2);
    EXPECT_EQ(events.controllersDeleted, 6);
    focus("c9");
    EXPECT_EQ(events.discoveries, 4);
    EXPECT_EQ(events.controllersDeleted, 12);
    // Refused before any manager is built.
    focus("");
    EXPECT_EQ(events.discoveries, 5);
}

// With old-style input the focus command is refused with 55, the focus stays at the host, and
// applyFocus leaves lines unchanged.
TEST_F(Focus, OldInputStyleHasNoFocus)
{
    start("node7", true);
    EXPECT_EQ(focus("c0"), 55);
    EXPECT_EQ(theShell->getFocus(), "//node7");
    std::string line = "show";
    theShell->applyFocus(line);
    EXPECT_EQ(line, "show");
}

// applyFocus puts the focus in front of a line that has no path, joins a "./" path onto the focus,
// and leaves absolute paths ("/..." or "//...") as typed.
TEST_F(Focus, AppliedToLines)
{
    start("node7");
    focus("c0");
    const struct {
        const char* line;
        const char* applied;
    } cases[] = {
        {"show", "//node7/c0 show"},
        {"u1 show", "//node7/c0 u1 show"},
        {"./u1 show", "//node7/c0/u1 show"},
        {"/c1 show", "/c1 show"},
        {"//node7 show", "//node7 show"},
    };
    for (const auto& c : cases) {
        std::string line = c.line;
        theShell->applyFocus(line);
        EXPECT_EQ(line, c.applied);
    }
}

// The focus command compares host names exactly; paths ignore letter case.
TEST_F(Focus, HostNameWithCapitals)
{
    // The focus keeps the capital letter of the host name. The focus command refuses the lowercase
    // host (54), yet executing a lowercase path is accepted: "bogus" reaches an object and raises,
    // while "help" returns 1.
    start("Node7");
    EXPECT_EQ(theShell->getFocus(), "//Node7");
    EXPECT_EQ(focus("//node7"), 54);
    EXPECT_EQ(focus("//node7/c0"), 54);
    EXPECT_EQ(focus("//Node7/c0"), 0);
    std::stringstream line("//node7/c0 bogus");
    EXPECT_THROW(theShell->execute(line), QV_Exception);
    std::stringstream help("//node7/c0 help");
    EXPECT_EQ(theShell->execute(help), 1);
}

}  // namespace
