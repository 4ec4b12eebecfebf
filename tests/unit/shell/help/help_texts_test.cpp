/*
 * Pins the exact text Help prints: the general topic, maint, lines padded with trailing blanks,
 * and the single-verb printers called directly. Each check builds a Help, captures what it writes
 * to standard output with CoutCapture, and compares the result either whole or line by line
 * through splitLines. SetUp installs an empty environment, which gives the new output style unless
 * a test installs QV_CLI_STYLE itself. The single-verb printers either print their text or raise
 * catalog code 13 and print nothing.
 */
#include <gtest/gtest.h>

#include "errors/QV_Exception.h"

#include <functional>
#include <sstream>

#include "shell/Help.h"
#include "unit/shell/HelpTestSupport.h"

namespace {

class HelpTexts : public ::testing::Test {
protected:
    // An empty environment leaves QV_CLI_STYLE unset, which selects the new output style.
    void SetUp() override { installEnv({}); }

    // The Help is built after the environment has been installed, and the capture lives only for
    // the duration of print, so the text it returns is exactly what that one call wrote.
    std::string capture(const std::function<void(Help&)>& print)
    {
        Help help;
        CoutCapture out;
        print(help);
        return out.text();
    }

    // The words after "help" are passed as a stream, as the shell hands them over. The default
    // mode is "all"; "focus" mode adds the focus line to the general topic.
    std::string helpLine(const std::string& line, const std::string& mode = "all")
    {
        return capture([&](Help& h) {
            std::stringstream in(line);
            h.help(in, mode);
        });
    }
};

TEST_F(HelpTexts, GeneralTopicBannerAndQuirks)
{
    std::vector<std::string> lines = splitLines(helpLine("", "focus"));
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Velq/Quvex CLI (version 2.00.08.008)");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "Commands  Description");
    EXPECT_EQ(lines[5], std::string(67, '-'));
    EXPECT_EQ(lines[16], "/cx/bbu   BBU specific commands.                               (Heron only)");
    EXPECT_EQ(lines[16].size(), 75u);
    EXPECT_EQ(lines[17].size(), 75u);
    EXPECT_EQ(lines[18], "/ex       Enclosure specific commands.                      (Heron-B/C only)");
    EXPECT_EQ(lines[25], "For more detail information see qv_cli's documentation. ");
    EXPECT_EQ(lines[26], "");
}

// The new-style maint topic is a heading followed by one line per verb, framed by empty lines.
// Trailing blanks inside the strings are part of the expected text.
TEST_F(HelpTexts, MaintInTheNewStyleHasNoNotes)
{
    std::string expected =
        "\n"
        "maint             \n"
        "  rescan [c<c> ...] [noscan] NOTE: Does not import non-JBOD on Lark/Wren models.\n"
        "  remove c<c> u<u> [noscan] \n"
        "  remove c<c> p<p>  \n"
        "  deleteunit c<c> u<u> [noscan] \n"
        "  createunit c<c> r<RaidType> p<p:-p..> [k<stripe>] [noscan] [nocache] "
        "[g<3|4|5|6|7|8|9|10|11|12>] [autoverify] [ignoreECC]\n"
        "        RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } \n"
        "  rebuild c<c> u<u> p<p:-p...> [ignoreECC] \n"
        "  rebuild c<c> u<u> pause  (Lark/Wren only)\n"
        "  rebuild c<c> u<u> resume  (Lark/Wren only)\n"
        "  flush c<c> [u<u>] \n"
        "  verify c<c> u<u> [stop]\n"
        "  mediascan c<c> start|stop (Lark/Wren only)\n"
        "  commit c<c>             (Windows only) (Also known as shutdown)\n"
        "\n";
    EXPECT_EQ(helpLine("maint"), expected);
}

// printCreateUnitHelp prints two lines that appear verbatim inside the maint topic, so the find
// checks that both sources print the same text.
TEST_F(HelpTexts, CreateUnitAloneIsTheTwoMaintLines)
{
    std::string createUnit = capture([](Help& h) { h.printCreateUnitHelp(); });
    std::vector<std::string> lines = splitLines(createUnit);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(helpLine("maint").find(createUnit), std::string::npos);
    EXPECT_EQ(lines[1], "        RaidType = { raid0, raid1, raid5, raid10, raid50, single, spare } ");
}

// Switching QV_CLI_STYLE to OLD before the topics are printed changes their size: sched grows to
// 28 lines, ending in two empty lines, and maint grows to 41 lines.
TEST_F(HelpTexts, OldStyleQuirksAreKept)
{
    installEnv({{"QV_CLI_STYLE", "OLD"}});
    std::vector<std::string> sched = splitLines(helpLine("sched"));
    ASSERT_EQ(sched.size(), 28u);
    EXPECT_EQ(sched[1], "  This command will set the schedule on the controllers");
    EXPECT_EQ(sched[4], "  sched rebuild c<c> ");
    EXPECT_EQ(sched[12], "  sched selftest c<c>");
    EXPECT_EQ(sched[23], "      1 - Check S.M.A.R.T. threshholds");
    EXPECT_EQ(sched[26], "");
    EXPECT_EQ(sched[27], "");

    std::vector<std::string> maint = splitLines(helpLine("maint"));
    ASSERT_EQ(maint.size(), 41u);
    EXPECT_EQ(maint[35], "  - The \"noscan\" option for createunit, deleteunit and remove prevents CLI from");
    EXPECT_EQ(maint[27], "    64, 128, 256, 512, 1024. *NOTE* RAID5 on Lark/Wren series models, can only be 64.");
    EXPECT_EQ(maint[29], "    64, 128, 256, 512, 1024.  *NOTE* RAID5 can only be 64.");
}

// Padded lines keep their trailing blanks. For example, "  /cx/px show" is 13 characters and 54
// blanks bring it to 67, the same width as port[2]; "  /cx/px show all" is 17 characters plus 50
// blanks.
TEST_F(HelpTexts, PaddedLinesKeepTheirTrailingBlanks)
{
    std::vector<std::string> port = splitLines(helpLine("/cx/px show"));
    ASSERT_EQ(port.size(), 13u);
    EXPECT_EQ(port[1], "  /cx/px show" + std::string(54, ' '));
    EXPECT_EQ(port[2].size(), 67u);
    EXPECT_EQ(port[7], "  /cx/px show all" + std::string(50, ' '));
    EXPECT_EQ(port[11], "");
    EXPECT_EQ(port[12], "");

    EXPECT_EQ(helpLine("/ex/slotx show"),
              "\n  /ex/slotx show" + std::string(43, ' ') +
                  "\n  /ex/slotx show identify                         (Heron-B/C only)\n\n");
    EXPECT_EQ(helpLine("/cx/phyx"),
              "\n"
              "  /cx/phyx show                        (Heron-D only)  \n"
              "\n"
              "  /cx/phyx set link=[auto|1.5|3.0]     (Heron-D only) \n"
              "\n");
    EXPECT_EQ(helpLine("focus"), "\n  focus URI    \n\n");
    // The keyword is typed as "installbat" but the printed line reads "installBat"; in the
    // dispatch tests the camel-case spelling is refused as a keyword.
    EXPECT_EQ(helpLine("/cx/bbu installbat"),
              "  /cx/bbu installBat                                       (Heron series)\n\n");
}

// Calls each printer directly with one verb. "stop rebuild" prints only a newline, and unknown
// port words print nothing and raise nothing, unlike the printers that refuse a word.
TEST_F(HelpTexts, DirectPrintersOfSingleVerbs)
{
    struct Case {
        const char* name;
        std::function<void(Help&)> print;
        const char* expected;
    };
    const Case cases[] = {
        {"start rebuild", [](Help& h) { h.printUnitStartHelp("rebuild"); },
         "  /cx/ux start rebuild disk=<p:-p...> [ignoreECC] \n\n"},
        {"start verify", [](Help& h) { h.printUnitStartHelp("verify"); }, "  /cx/ux start verify\n\n"},
        {"stop rebuild", [](Help& h) { h.printUnitStopHelp("rebuild"); }, "\n"},
        {"stop verify", [](Help& h) { h.printUnitStopHelp("verify"); }, "  /cx/ux stop verify\n\n"},
        {"pause rebuild", [](Help& h) { h.printUnitPauseHelp("rebuild"); },
         "  /cx/ux pause rebuild                                 (Lark/Wren only)\n"},
        {"resume rebuild", [](Help& h) { h.printUnitResumeHelp("rebuild"); },
         "  /cx/ux resume rebuild                                (Lark/Wren only)\n"},
        {"port show bogus", [](Help& h) { h.printPortShowHelp("bogus"); }, ""},
        {"port set bogus", [](Help& h) { h.printPortSetHelp("bogus"); }, ""},
        {"port set dpmstat", [](Help& h) { h.printPortSetHelp("dpmstat"); },
         "  /cx/px set dpmstat=clear [type=<ra|lct|ext>]\n"
         "         (Heron-B/C/D, except for type=ext which is Heron-C/D only)\n"
         "         (default: same as type=ra)\n"},
        {"slot set", [](Help& h) { h.printControllerSlotSetHelp(); },
         "\n  /cx/ex/slotx set identify=on|off            (Heron-B/C/B only)\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(capture(c.print), c.expected);
    }
}

// Each printer here refuses its word with catalog code 13 and prints nothing. "all " with a
// trailing blank is refused, so the word must match exactly.
TEST_F(HelpTexts, SingleVerbPrintersRefuseOtherWords)
{
    const std::function<void(Help&)> refusing[] = {
        [](Help& h) { h.printUnitStartHelp("bogus"); },
        [](Help& h) { h.printUnitPauseHelp("verify"); },
        [](Help& h) { h.printUnitResumeHelp("verify"); },
        [](Help& h) { h.printUnitStopHelp("all "); },
        [](Help& h) { h.printShellCommandHelp("alarms"); },
    };
    for (const auto& print : refusing) {
        std::string out;
        bool threw = false;
        {
            Help help;
            CoutCapture capture;
            try {
                print(help);
            } catch (const QV_Exception& e) {
                EXPECT_EQ(e.getCode(), 13);
                threw = true;
            }
            // The captured text is read inside the block, while the capture still exists.
            out = capture.text();
        }
        EXPECT_TRUE(threw);
        EXPECT_EQ(out, "");
    }
}

}  // namespace
