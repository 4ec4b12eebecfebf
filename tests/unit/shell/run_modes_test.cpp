// The entry point and its three run modes, run in-process.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include "errors/MessageCatalog.h"
#include "model/ControllerMgr.h"
#include "shell/Shell.h"
#include "support/ShellTestSupport.h"

namespace {

// Errors that end the program carry three line breaks; errors the interactive loop reports and
// survives carry two.
std::string mainError(int code)
{
    return MessageCatalog::instance().format(code) + "\n\n\n";
}

std::string loopError(int code)
{
    return MessageCatalog::instance().format(code) + "\n\n";
}

// Counts overlapping matches, because the next search starts one past the last hit: "aaa" holds
// "aa" twice.
int count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Host "node7" gives the prompt "//node7> ". The discovery hook only counts calls, so a test can
// tell whether a command got as far as building a controller manager.
class RunModes : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        fake->host = "node7";
        ControllerMgr::setDiscovery([this](ControllerMgr&) { ++discoveries; });
    }
    int discoveries = 0;
};

// A non-root user gets code 1 with message 1 in all three modes (interactive, one-shot and file),
// before any discovery; tellg still at 0 proves standard input was not read.
TEST_F(RunModes, NonRootStopsEveryModeBeforeAnyInput)
{
    fake->uid = 1000;
    fake->files["cmds"] = "show\n";
    const std::vector<std::vector<std::string>> modes = {{}, {"show"}, {"-f", "cmds"}};
    for (const auto& args : modes) {
        clearOutput();
        typeInput("show\n");
        EXPECT_EQ(run(args), 1);
        EXPECT_EQ(err(), mainError(1));
        EXPECT_EQ(out(), "");
    }
    EXPECT_EQ(discoveries, 0);
    EXPECT_EQ(std::cin.tellg(), 0) << "standard input was read";
}

TEST_F(RunModes, TypedLinesAreLowerCasedWordByWord)
{
    struct Case {
        const char* typed;
        const char* prepared;
    };
    // Typed lines are lower-cased word by word, yet the name= value keeps its case ("Data01"), and
    // "hostname=Box" comes out as "name=Box".
    const Case cases[] = {
        {"/c0/u1 SET NAME=Data01", "/c0/u1 set name=Data01"},
        {"SHOW", "show"},
        {"  Show   Ver ", "show ver"},
        {"hostname=Box", "name=Box"},
        // A keyword argument is followed by two blanks.
        {"/c0 update FW=/Tmp/Image.BIN Force", "/c0 update fw=/Tmp/Image.BIN  force"},
        {"/c0 ADD Type = RAID5", "/c0 add type=raid5"},
        {"\t", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Shell::prepareTypedLine(c.typed), c.prepared) << c.typed;
}

TEST_F(RunModes, OneShotRunsTheJoinedArgumentsOnce)
{
    // Help needs no controller manager, so discovery is never called; one-shot help leaves out the
    // focus command.
    EXPECT_EQ(run({"HELP", "QUIT"}), 0);
    EXPECT_NE(out().find("    Synonyms: q exit\n"), std::string::npos);
    EXPECT_EQ(out().find("focus     Changes"), std::string::npos) << "one-shot help leaves out the focus line";
    EXPECT_EQ(discoveries, 0);

    clearOutput();
    // A bare quit succeeds and prints nothing at all.
    EXPECT_EQ(run({"quit"}), 0);
    EXPECT_EQ(out() + err(), "");

    // Lower-cased first, so the path is /c0: a missing controller, not a syntax error.
    clearOutput();
    EXPECT_EQ(run({"/C0", "show"}), 1);
    EXPECT_EQ(err(), mainError(3));
    EXPECT_EQ(out(), "");
}

TEST_F(RunModes, ArgumentCountChoosesTheMode)
{
    fake->files["cmds"] = "help quit";
    fake->files["x"] = "help quit";
    // -f and exactly one file name: the file; "-file" counts as "-f".
    EXPECT_EQ(run({"-f", "cmds"}), 0);
    EXPECT_NE(out().find("//node7> help quit\n"), std::string::npos);
    clearOutput();
    EXPECT_EQ(run({"-file", "x"}), 0);
    EXPECT_NE(out().find("//node7> help quit\n"), std::string::npos);
    // Otherwise the words are one command: -f alone is a host verb nobody knows.
    clearOutput();
    EXPECT_EQ(run({"-f"}), 1);
    EXPECT_EQ(err(), mainError(41));
    clearOutput();
    EXPECT_EQ(run({"-f", "cmds", "more"}), 1);
    EXPECT_EQ(err(), mainError(41));
}

TEST_F(RunModes, EmptyArgumentVectorIsASyntaxError)
{
    // With no arguments at all, not even a program name, qvMain reports message 2 instead of
    // entering a mode.
    EXPECT_EQ(qvMain(0, nullptr), 1);
    EXPECT_EQ(err(), mainError(2));
}

TEST_F(RunModes, CommandFileEchoesKeepsCaseAndStopsAtFirstError)
{
    // File lines are echoed after the prompt with spacing normalised but case kept. SHOW therefore
    // fails with 41 and stops the file, so the last line never runs; the blank line is echoed and
    // skipped.
    fake->files["cmds"] = "help quit\n#  a   comment\n\nSHOW\nhelp quit\n";
    EXPECT_EQ(run({"-f", "cmds"}), 1);
    const std::string expectedEcho =
        "//node7> help quit\n"
        "//node7> # a comment\n"
        "//node7> \n"
        "//node7> SHOW\n";
    std::string echoes;
    std::istringstream lines(out());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("//node7> ", 0) == 0) echoes += line + "\n";
    EXPECT_EQ(echoes, expectedEcho);
    EXPECT_EQ(count(out(), "Synonyms"), 1) << "nothing after the failing line runs";
    EXPECT_EQ(err(), mainError(41));
    // Only SHOW got as far as building a manager.
    EXPECT_EQ(discoveries, 1);
}

TEST_F(RunModes, CommandFileQuitWordsAndFinalLineBreak)
{
    // Upper-case QUIT is not a quit word in a file and fails with 41. Lower-case quit ends the
    // file with 0 before its third line.
    fake->files["upper"] = "QUIT\nhelp quit\n";
    EXPECT_EQ(run({"-f", "upper"}), 1);
    EXPECT_EQ(err(), mainError(41));

    clearOutput();
    fake->files["quits"] = "help quit\nquit\nhelp quit\n";
    EXPECT_EQ(run({"-f", "quits"}), 0);
    EXPECT_EQ(count(out(), "Synonyms"), 1);

    // A final line break yields one more, empty line: the prompt echoed alone.
    clearOutput();
    fake->files["final"] = "help quit\n";
    EXPECT_EQ(run({"-f", "final"}), 0);
    // Ten characters: the nine of "//node7> " and its line break.
    EXPECT_EQ(out().substr(out().size() - 10), "//node7> \n");
}

TEST_F(RunModes, CommandFileWithAnyBytesIsReadWhole)
{
    // CR LF line ends, a NUL byte, a very long line and no final line break.
    const std::string longWord(100000, 'x');
    // The CR before the LF is whitespace to the normaliser, so help quit still runs once. The
    // comment line keeps its NUL and is echoed whole.
    fake->files["odd"] = "help quit\r\n# " + longWord + std::string("\0", 1) + "tail";
    EXPECT_EQ(run({"-f", "odd"}), 0);
    EXPECT_EQ(count(out(), "Synonyms"), 1);
    EXPECT_NE(out().find(longWord + std::string("\0", 1) + "tail\n"), std::string::npos);
    EXPECT_EQ(err(), "");

    clearOutput();
    // A NUL inside "quit" makes the first line fail with 13 and stop the file, so neither help
    // runs.
    fake->files["nul"] = std::string("help qu\0it\nhelp quit\n", 22);
    EXPECT_EQ(run({"-f", "nul"}), 1);
    EXPECT_EQ(err(), mainError(13));
    EXPECT_EQ(count(out(), "Synonyms"), 0);

    clearOutput();
    fake->files["long"] = "show " + longWord;
    EXPECT_EQ(run({"-f", "long"}), 1);
    EXPECT_NE(out().find("//node7> show " + longWord + "\n"), std::string::npos);
    EXPECT_EQ(err(), mainError(41));
}

TEST_F(RunModes, MissingCommandFile)
{
    EXPECT_EQ(run({"-f", "nowhere"}), 1);
    // This message is plain text rather than a catalog entry, with the same three line breaks.
    EXPECT_EQ(err(), "Failed to open input command file\n\n\n");
    EXPECT_EQ(out(), "");
}

// Six prompts, one each for help, the empty line, /C9, #, SHOW help and QUIT. /C9 is lowered to
// /c9 and reports 3, the only error, and the loop goes on after it.
TEST_F(RunModes, InteractiveLoopGoesOnAfterErrorsAndEndsAtQuit)
{
    typeInput("help\n\n/C9\n#\nSHOW help\nQUIT\nhelp quit\n");
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(count(out(), "//node7> "), 6);
    EXPECT_NE(out().find("focus     Changes"), std::string::npos) << "interactive help names the focus command";
    EXPECT_NE(out().find("  show          \n"), std::string::npos) << "SHOW help ran lower-cased";
    EXPECT_EQ(count(out(), "Synonyms"), 0) << "nothing runs after QUIT";
    EXPECT_EQ(err(), loopError(3));
}

// Words after quit keep the line from matching the loop's own quit check; the executor ends the
// run instead, still before the next line is read.
TEST_F(RunModes, InteractiveQuitWithWordsEndsThroughTheExecutor)
{
    typeInput("quit now\nhelp quit\n");
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(out(), "//node7> ");
}

TEST_F(RunModes, InteractiveEndOfInputLeavesThePrompt)
{
    typeInput("help quit\n");
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(count(out(), "Synonyms"), 1);
    // Nine characters: the prompt printed for input that never came, with no line break after it.
    EXPECT_EQ(out().substr(out().size() - 9), "//node7> ");

    // A last line without its line end still runs, and the loop ends with it.
    clearOutput();
    typeInput("help quit");
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(out().substr(out().size() - 9), " q exit\n\n");

    clearOutput();
    typeInput("");
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(out(), "//node7> ");
}

// A line longer than 254 characters runs whole and the loop goes on; cut at
// 254 characters it would have asked for the general help and ended.
TEST_F(RunModes, InteractiveLongLineRunsWhole)
{
    // 4 + 260 + 11 = 275 characters, past the 254 of the comment above.
    const std::string longLine = "help" + std::string(260, ' ') + "nosuchtopic";
    typeInput(longLine + "\nhelp quit\n");
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(err(), loopError(13));
    EXPECT_EQ(count(out(), "Synonyms"), 1);
    EXPECT_EQ(out().find("focus     Changes"), std::string::npos);
}

TEST_F(RunModes, HostNameFailureEndsStart)
{
    // The failed host lookup surfaces at start as the system's error text, before the command
    // runs.
    fake->hostError = EACCES;
    EXPECT_EQ(run({"help"}), 1);
    EXPECT_EQ(err(), std::string(std::strerror(EACCES)) + "\n\n\n");
}

}  // namespace

namespace {

// Errors of other types end every mode, the interactive one included.
TEST_F(RunModes, OtherErrorsEndEveryMode)
{
    struct Case {
        std::function<void()> thrower;
        std::string message;
    };
    // A std::exception shows its what() text behind "std::exception: ", and anything else gets a
    // fixed message. Either one ends even the interactive loop with 1 and removes the installed
    // shell.
    const Case cases[] = {
        {[] { throw std::runtime_error("boom"); }, "std::exception: boom\n"},
        {[] { throw 7; }, "Error: Unexpected exception was caught!\n"},
    };
    for (const Case& c : cases) {
        // The hook holds c by reference; it is called only inside run, while the case is still
        // alive.
        ControllerMgr::setDiscovery([&c](ControllerMgr&) { c.thrower(); });
        clearOutput();
        EXPECT_EQ(run({"show"}), 1);
        EXPECT_EQ(err(), c.message);

        clearOutput();
        typeInput("show\nhelp quit\n");
        EXPECT_EQ(run({}), 1);
        EXPECT_EQ(err(), c.message);
        EXPECT_EQ(out(), "//node7> ");
        EXPECT_EQ(theShell, nullptr);
    }
}

}  // namespace
