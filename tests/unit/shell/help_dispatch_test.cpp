/*
 * Drives Help::help with whole help lines and checks which topic each word reaches. runHelp
 * installs the environment (optionally with QV_CLI_STYLE), builds a Help, feeds it the line as a
 * stream and captures standard output, noting whether the CLI:013 error was raised. Two tables,
 * one of routes and one of failures, are walked by data-driven tests. Further tests cover how
 * words chain, the error topic, the focus-mode general topic, and how the style variable is read.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "errors/QV_Exception.h"

#include <sstream>

#include "shell/Help.h"
#include "unit/shell/HelpTestSupport.h"

namespace {

// Output captured from the help call, and whether it raised. After a raise, out still holds what
// the earlier words printed.
struct Result {
    std::string out;
    bool threw = false;
};

// Runs one help line ("help" already taken off) the way the shell hands it over.
Result runHelp(const std::string& line, const std::string& mode = "all", const char* style = nullptr)
{
    std::map<std::string, std::string> env;
    if (style != nullptr) env["QV_CLI_STYLE"] = style;
    // The environment is installed before the Help is constructed, so the chosen style applies to
    // it.
    installEnv(env);
    Help help;
    std::stringstream in(line);
    Result r;
    CoutCapture capture;
    try {
        // A raise with any message other than the CLI:013 one fails the expectation here, but it
        // is still recorded as threw.
        help.help(in, mode);
    } catch (const QV_Exception& e) {
        EXPECT_EQ(e.getMessage(), "Error: (CLI:013) Invalid argument to the help command.\n");
        r.threw = true;
    }
    r.out = capture.text();
    return r;
}

bool hasLine(const std::string& out, const std::string& line)
{
    // Wrapping both sides in newlines makes the search match whole lines only. For example,
    // "a\nb\n" becomes "\na\nb\n", which contains "\nb\n" but not "\na\nb" as a partial line. The
    // last line counts only when the output ends with a newline.
    return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

// One row of kRoutes. style is nullptr for the new style, or the QV_CLI_STYLE value to use.
struct Route {
    const char* line;
    const char* style;
    std::size_t lines;
    const char* mustContain;
};

// The help line, the style, the whole line count of its output and one line it must hold.
const Route kRoutes[] = {
    {"info", nullptr, 9, "  info c<c> diag"},
    {"alarms", nullptr, 4, "  alarms c<c> [c<c> ...]"},
    {"set", nullptr, 7, "  set verify  c<c> <1..5>                (Note: Heron series)"},
    {"maint", nullptr, 16, "maint             "},
    {"sched", nullptr, 14, "  sched selftest c<c> enable|disable [s<s>]"},
    {"quit", nullptr, 4, "    Synonyms: q exit"},
    {"q", nullptr, 4, "    Synonyms: q exit"},
    {"exit", nullptr, 4, "    Synonyms: q exit"},
    {"info", "OLD", 22, "    numports, numunits, numdrives, unitstatus, drivestatus"},
    {"alarms", "OLD", 7, "  This command will display alarms for each controller"},
    {"set", "OLD", 16, "  - The rebuild and verify sub-commands apply to Heron controllers only while"},
    {"maint", "OLD", 41, "    port p is specified, \"noscan\" cannot be used."},
    {"sched", "OLD", 28, "      1 - Check S.M.A.R.T. threshholds"},
    {"quit", "OLD", 7, "  This command quits the CLI"},

    {"/cx", nullptr, 57, "  /cx rescan [noscan] NOTE: Does not import non-JBOD on Lark/Wren models."},
    {"/cx all", nullptr, 57, "  /cx show "},
    {"/cx show", nullptr, 19, "  /cx show diag              "},
    {"/cx add", nullptr, 12, "  /cx add selftest=ddd:hh                                   (Heron series)"},
    {"/cx del", nullptr, 4, "  /cx del verify=slot_id                                    (Heron series)"},
    {"/cx set", nullptr, 15, "  /cx set dpmstat=on|off                                    (Heron-B/C/B)"},
    {"/cx update", nullptr, 1, "  /cx update fw=filename_with_path [force]                  (Heron series)"},
    {"/cx flush", nullptr, 1, "  /cx flush "},
    {"/cx commit", nullptr, 1, "  /cx commit                    (Windows only) (Also known as shutdown)"},
    {"/cx shutdown", nullptr, 1, "  /cx commit                    (Windows only) (Also known as shutdown)"},
    {"/cx start", nullptr, 1, "  /cx start mediascan                                  (Lark/Wren only)"},
    {"/cx stop", nullptr, 1, "  /cx stop mediascan                                   (Lark/Wren only)"},
    {"/cx rescan", nullptr, 2, "  /cx rescan [noscan] NOTE: Does not import non-JBOD on Lark/Wren models."},
    {"/cx remove", nullptr, 2, "  /cx remove p<p>  "},
    {"/cx export", nullptr, 2, "  /cx remove u<u> [noscan] "},
    {"/cx deleteunit", nullptr, 1, "  /cx deleteunit u<u> [noscan] "},
    {"/cx createunit", nullptr, 4, "                             [g<3|4|5|6|7|8>] [autoverify] [ignoreECC]"},

    {"/cx/ux", nullptr, 40, "  /cx/ux migrate type=<RaidType> [disk=<p:-p..>]          (Heron series)"},
    {"/cx/ux show", nullptr, 12, "              parity(RAID-6 only)"},
    {"/cx/ux migrate", nullptr, 7, "     [stripe=<stripe>] [noscan] [nocache] [autoverify]"},
    {"/cx/ux start", nullptr, 3, "  /cx/ux start verify"},
    {"/cx/ux pause", nullptr, 1, "  /cx/ux pause rebuild                                 (Lark/Wren only)"},
    {"/cx/ux resume", nullptr, 1, "  /cx/ux resume rebuild                                (Lark/Wren only)"},
    {"/cx/ux stop", nullptr, 2, "  /cx/ux stop verify"},
    {"/cx/ux flush", nullptr, 1, "  /cx/ux flush"},
    {"/cx/ux del", nullptr, 1, "  /cx/ux del [noscan] [quiet]"},
    {"/cx/ux set", nullptr, 11, "  /cx/ux set holdfast=protect|balance|perform [quiet]      "},
    {"/cx/ux remove", nullptr, 1, "  /cx/ux remove [noscan] [quiet]"},

    {"/cx/px", nullptr, 20, "  /cx/px remove [quiet]"},
    {"/cx/px show", nullptr, 13, "          (default: same as type=ra)"},
    {"/cx/px remove", nullptr, 3, "  /cx/px remove [quiet]"},
    {"/cx/px export", nullptr, 3, "  /cx/px remove [quiet]"},
    {"/cx/px set", nullptr, 6, "         (default: same as type=ra)"},

    {"/cx/bbu", nullptr, 11, "  /cx/bbu disable [quiet]                                  (Heron series)"},
    {"/cx/bbu show", nullptr, 8, "          temp|volt"},
    {"/cx/bbu installbat", nullptr, 2, "  /cx/bbu installBat                                       (Heron series)"},
    {"/cx/bbu test", nullptr, 2, "  /cx/bbu test [quiet]                                     (Heron series)"},
    {"/cx/bbu enable", nullptr, 2, "  /cx/bbu enable                                           (Heron series)"},
    {"/cx/bbu disable", nullptr, 2, "  /cx/bbu disable [quiet]                                  (Heron series)"},

    {"/cx/phyx", nullptr, 5, "  /cx/phyx set link=[auto|1.5|3.0]     (Heron-D only) "},
    {"/cx/phyx show", nullptr, 3, "  /cx/phyx show                        (Heron-D only)  "},
    {"/cx/phyx set", nullptr, 3, "  /cx/phyx set link=[auto|1.5|3.0]     (Heron-D only) "},
    {"/ex/phyx", nullptr, 5, "  /cx/phyx show                        (Heron-D only)  "},

    {"show", nullptr, 9, "  show ver      "},
    {"flush", nullptr, 3, "  flush      "},
    {"update", nullptr, 3, "  update fw=filename_with_path [force]                  (Heron series)"},
    {"rescan", nullptr, 3, "  rescan [noscan]"},
    {"commit", nullptr, 3, "  commit                        (Windows only) (Also known as shutdown)"},
    {"focus", nullptr, 3, "  focus URI    "},

    {"/ex", nullptr, 6, "           controllers|protocol|fans|slots|temp"},
    {"/ex show", nullptr, 6, "  /ex show                                      (Heron-B/C only)    "},
    {"/cx/ex", nullptr, 11, "  where element={fan, slot, temp, pwrs...}"},
    {"/cx/ex show", nullptr, 11, "  /cx/ex show                                      (Heron-D only)  "},
    {"/ex/slotx", nullptr, 7, "  /ex/slotx set identify=on|off                (Heron-B/C/B only)"},
    {"/ex/slotx show", nullptr, 4, "  /ex/slotx show identify                         (Heron-B/C only)"},
    {"/ex/slotx set", nullptr, 3, "  /ex/slotx set identify=on|off                (Heron-B/C/B only)"},
    {"/cx/ex/slotx", nullptr, 7, "  /cx/ex/slotx set identify=on|off            (Heron-B/C/B only)"},
    {"/cx/ex/slotx show", nullptr, 4, "  /cx/ex/slotx show identify                       (Heron-D only)"},
    {"/cx/ex/slotx set", nullptr, 3, "  /cx/ex/slotx set identify=on|off            (Heron-B/C/B only)"},
    {"/ex/fanx", nullptr, 3, "  /ex/fanx show"},
    {"/ex/fanx show", nullptr, 3, "  /ex/fanx show"},
    {"/cx/ex/fanx", nullptr, 10, "  Note: Fan speed 0 = off; Fan speed 7 = highest."},
    {"/cx/ex/fanx show", nullptr, 4, "  /cx/ex/fanx show identify"},
    {"/cx/ex/fanx set", nullptr, 6, "  /cx/ex/fanx set speed=<0|1|2|3|4|5|6|7>"},
    {"/ex/tempx", nullptr, 3, "  /ex/tempx show"},
    {"/ex/tempx show", nullptr, 3, "  /ex/tempx show"},
    {"/cx/ex/tempx", nullptr, 4, "  /cx/ex/tempx show identify"},
    {"/cx/ex/tempx show", nullptr, 4, "  /cx/ex/tempx show identify"},
    {"/cx/ex/tempx set", nullptr, 3, "  /cx/ex/tempx set identify"},
    {"/cx/ex/pwrsx", nullptr, 7, "  /cx/ex/pwsx set identify=<on|off>"},
    {"/cx/ex/pwrsx show", nullptr, 4, "  /cx/ex/pwsx show identify"},
    {"/cx/ex/pwrsx set", nullptr, 3, "  /cx/ex/pwsx set identify=<on|off>"},
};

// Each route must print without raising, end with a newline, have the exact line count and hold
// its required line. The table also shows aliases that print another topic: "/cx shutdown" prints
// the commit line, "/cx export" the remove lines, and "/ex/phyx" the "/cx/phyx" lines.
TEST(HelpDispatch, EveryKeywordAndTopicWordReachesItsTopic)
{
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(std::string("help ") + route.line + (route.style ? " (old style)" : ""));
        Result r = runHelp(route.line, "all", route.style);
        EXPECT_FALSE(r.threw);
        // Asserting non-empty first stops the test before out.back(), which must not be called on
        // an empty string.
        ASSERT_FALSE(r.out.empty());
        EXPECT_EQ(r.out.back(), '\n');
        EXPECT_EQ(splitLines(r.out).size(), route.lines);
        EXPECT_TRUE(hasLine(r.out, route.mustContain)) << r.out;
    }
}

// A help line that must raise, together with how many lines its earlier, valid words print before
// the bad word is reached.
struct Failure {
    const char* line;
    std::size_t linesBefore;
};

// linesBefore matches the route counts of the words that come first: "/cx/ux start" prints 3
// lines, "/cx show" 19, "info" 9 and "maint" 16, after which the next word raises.
const Failure kFailures[] = {
    {"bogus", 0},
    {"Info", 0},         // keywords keep their letter case
    {"/CX", 0},
    {"/c0", 0},          // the x is literal
    {"?", 0},
    {"help", 0},
    {"/cx/ex/pwsx", 0},  // the path the power-supply lines write is no keyword
    {"/cx alarms", 0},
    {"/cx/ux export", 0},
    {"/cx/ux start rebuild", 3},
    {"/cx show info", 19},  // no keyword after an object keyword
    {"/cx/px bogus", 0},
    {"/cx/bbu installBat", 0},
    {"/cx/phyx bogus", 0},
    {"/ex set", 0},
    {"/cx/ex set", 0},
    {"/ex/slotx bogus", 0},
    {"/cx/ex/slotx bogus", 0},
    {"/ex/fanx set", 0},
    {"/ex/tempx set", 0},
    {"/cx/ex/pwrsx bogus", 0},
    {"info bogus", 9},
    {"maint createunit", 16},
};

// Each failing line must raise, and its output holds only the topics printed before the bad word.
TEST(HelpDispatch, UnknownWordRaisesAfterEarlierTopics)
{
    for (const Failure& f : kFailures) {
        SCOPED_TRACE(std::string("help ") + f.line);
        Result r = runHelp(f.line);
        EXPECT_TRUE(r.threw);
        EXPECT_EQ(splitLines(r.out).size(), f.linesBefore);
    }
}

// A plain keyword is followed by another keyword whose topic prints next, while an object keyword
// takes each following word as one of its own verbs, so "/cx show add" prints "/cx show" and then
// "/cx add". Extra blanks between or around words change nothing.
TEST(HelpDispatch, PlainKeywordsChainAndObjectKeywordsTakeEveryWord)
{
    EXPECT_EQ(runHelp("info alarms").out, runHelp("info").out + runHelp("alarms").out);
    EXPECT_EQ(runHelp("maint rescan").out, runHelp("maint").out + runHelp("rescan").out);
    EXPECT_EQ(runHelp("show flush").out, runHelp("show").out + runHelp("flush").out);
    EXPECT_EQ(runHelp("/cx show add").out, runHelp("/cx show").out + runHelp("/cx add").out);
    EXPECT_EQ(runHelp("/cx deleteunit createunit").out,
              runHelp("/cx deleteunit").out + runHelp("/cx createunit").out);
    EXPECT_EQ(runHelp("  /cx   show  ").out, runHelp("/cx show").out);
}

// The error topic prints the whole catalog without taking any words, and the following "info"
// topic is printed after it.
TEST(HelpDispatch, ErrorTopicReadsNoWordsAndTheChainGoesOn)
{
    Result r = runHelp("error info");
    EXPECT_FALSE(r.threw);
    std::string info = runHelp("info").out;
    // Guards the substr below: if out were shorter than info, the size_t difference would wrap
    // around.
    ASSERT_GE(r.out.size(), info.size());
    EXPECT_EQ(r.out.substr(r.out.size() - info.size()), info);
    std::string catalog = r.out.substr(0, r.out.size() - info.size());
    // rfind with position 0 returns 0 only when the catalog starts with the CLI:001 line.
    EXPECT_EQ(catalog.rfind("Error: (CLI:001) Only root/administrator can run this program.\n", 0), 0u);
    EXPECT_EQ(std::count(catalog.begin(), catalog.end(), '\n'), 149);
}

// Focus mode adds a single focus line at index 6, giving 27 lines against 26. Removing it yields
// exactly the "all" listing. The mode must be "focus" in lowercase, since "FOCUS" gives the "all"
// listing, and a blank-only line behaves like an empty one.
TEST(HelpDispatch, GeneralTopicListsFocusOnlyInFocusMode)
{
    std::vector<std::string> focus = splitLines(runHelp("", "focus").out);
    std::vector<std::string> all = splitLines(runHelp("   ", "all").out);
    std::vector<std::string> upper = splitLines(runHelp("", "FOCUS").out);
    ASSERT_EQ(focus.size(), 27u);
    ASSERT_EQ(all.size(), 26u);
    EXPECT_EQ(focus[6], "focus     Changes from one object to another.  For Interactive Mode Only!");
    focus.erase(focus.begin() + 6);
    EXPECT_EQ(focus, all);
    EXPECT_EQ(upper, all);
}

// Only "old", in any mix of letter case, selects the old style. Leading blanks, longer or shorter
// words, an empty value and an unset variable all leave the new style.
TEST(HelpStyle, OnlyOldValueInAnyCaseSelectsTheOldStyle)
{
    struct Case {
        const char* value;
        bool newStyle;
    };
    const Case cases[] = {
        {"OLD", false}, {"old", false}, {"oLd", false}, {"new", true},
        {"", true},     {"OLDX", true}, {" OLD", true}, {"OL", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        installEnv({{"QV_CLI_STYLE", c.value}});
        EXPECT_EQ(Help().newOutputStyle, c.newStyle);
    }
    installEnv({});
    EXPECT_TRUE(Help().newOutputStyle);
}

// The topics in the first list print the same text in both styles when compared in focus mode; the
// six verb topics in the second list print differently.
TEST(HelpStyle, OnlyOldStyleVerbTopicsDependOnTheStyle)
{
    for (const char* line : {"", "/cx", "/cx/ux", "/cx/px", "/cx/bbu", "/ex/phyx", "show", "focus",
                             "/cx/ex", "/ex/slotx", "/cx/ex/fanx", "/cx/ex/tempx", "/cx/ex/pwrsx"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(runHelp(line, "focus", "OLD").out, runHelp(line, "focus").out);
    }
    for (const char* line : {"info", "alarms", "set", "maint", "sched", "quit"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(runHelp(line, "all", "old").out, runHelp(line, "all").out);
    }
}

// The old-style info and alarms topics differ in their spacing: info has one empty line after its
// description and two at the end, while alarms has two after its description and one at the end.
TEST(HelpStyle, OldStyleDescriptionAndClosingLines)
{
    // info: one empty line after the description, and two at the end.
    std::vector<std::string> info = splitLines(runHelp("info", "all", "OLD").out);
    ASSERT_EQ(info.size(), 22u);
    EXPECT_EQ(info[0], "");
    EXPECT_EQ(info[2], "");
    EXPECT_EQ(info[3], "  info ");
    EXPECT_EQ(info[20], "");
    EXPECT_EQ(info[21], "");
    // alarms: two empty lines after the description, one at the end.
    std::vector<std::string> alarms = splitLines(runHelp("alarms", "all", "OLD").out);
    ASSERT_EQ(alarms.size(), 7u);
    EXPECT_EQ(alarms[2], "");
    EXPECT_EQ(alarms[3], "");
    EXPECT_EQ(alarms[5], "  alarms c<c> [c<c> ...]");
    EXPECT_EQ(alarms[6], "");
}

}  // namespace
