#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "errors/MessageCatalog.h"

namespace {

// "%.3d" pads the number to at least three digits, so 7 becomes "007" and 147 stays "147"; 16
// bytes hold any int.
std::string digits(int code)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.3d", code);
    return buf;
}

std::vector<std::string> printAllLines()
{
    std::ostringstream captured;
    // `rdbuf` returns the old buffer, so cout can be pointed back at it once printing is done.
    std::streambuf* saved = std::cout.rdbuf(captured.rdbuf());
    MessageCatalog::instance().printAll();
    std::cout.rdbuf(saved);

    std::vector<std::string> lines;
    std::istringstream in(captured.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // getline hides whether the last line ended in a newline, so the raw text is checked for one.
    EXPECT_EQ(captured.str().back(), '\n');
    return lines;
}

}  // namespace

TEST(MessageCatalog, RendersQuirkyCodesAndBounds)
{
    struct Case {
        int code;
        const char* line;
    };
    const Case cases[] = {
        {1, "Error: (CLI:001) Only root/administrator can run this program."},
        {8, "Error: (CLI:008) Invalid ID specified.  Found a specified ID already in use."},
        {23, "Error: (CLI:023) No controller detected.\nMake sure respective device drivers are loaded."},
        {41, "Error: (CLI:041) Invalid shell command."},
        {55, "Error: (CLI:055) Invalid feature, only available with QV_CLI_INPUT_STYLE=new"},
        {67, "Error: (CLI:067) Invalid flush command."},
        {91, "Error: (CLI:091) Invalid flush command."},
        {110, "Error: (CLI:110) Invalid unit set holdfast operation.  Use this command when write cache is on."},
        {137, "Error: (CLI:137) A configuration of mixed SATA and SAS drives is not supported\n"
              "by the current controller."},
        {143, "Error: (CLI:143) Invalid input- LUN size must be between 1TB and 32TB."},
        {147, "Error: (CLI:147) Unit cannot be created - maximum num of active drive limit reached."},
        {0, "Error: (CLI:\?\?\?)"},
        {148, "Error: (CLI:\?\?\?)"},
        {-1, "Error: (CLI:\?\?\?)"},
        {INT_MIN, "Error: (CLI:\?\?\?)"},
        {INT_MAX, "Error: (CLI:\?\?\?)"},
    };
    for (const Case& c : cases) EXPECT_EQ(MessageCatalog::instance().format(c.code), c.line) << c.code;
}

TEST(MessageCatalog, EveryCodeHasItsLine)
{
    const MessageCatalog& catalog = MessageCatalog::instance();
    // Every known code must start with its zero-padded prefix and have a non-empty text with no
    // trailing space.
    for (int code = 1; code <= 147; ++code) {
        std::string prefix = "Error: (CLI:" + digits(code) + ") ";
        std::string line = catalog.format(code);
        ASSERT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
        std::string text = line.substr(prefix.size());
        EXPECT_FALSE(text.empty()) << code;
        EXPECT_NE(text.back(), ' ') << code;
    }
}

TEST(MessageCatalog, PrintAllListsEveryCodeInOrderAfterUnknownLookups)
{
    // Lookups of unknown codes must not add entries that printing would trip over.
    MessageCatalog::instance().format(0);
    MessageCatalog::instance().format(148);
    MessageCatalog::instance().format(-1);

    std::vector<std::string> lines = printAllLines();
    // The 147 codes give 147 lines, plus the continuation lines of codes 23 and 137, for 149 in
    // all.
    ASSERT_EQ(lines.size(), 149u);
    EXPECT_EQ(lines.front(), "Error: (CLI:001) Only root/administrator can run this program.");
    EXPECT_EQ(lines.back(), "Error: (CLI:147) Unit cannot be created - maximum num of active drive limit reached.");

    int expected = 1;
    for (const std::string& line : lines) {
        // Only prefixed lines advance `expected`, so after code 147 it stands at 148.
        if (line.compare(0, 12, "Error: (CLI:") != 0) continue;  // second line of 23 and 137
        EXPECT_EQ(line.substr(12, 3), digits(expected));
        ++expected;
    }
    EXPECT_EQ(expected, 148);
    // Codes 1 to 22 fill indices 0 to 21, so code 23 is at index 22 and its continuation at 23.
    // Each later code n up to 137 then sits at index n, which puts the continuation of 137 at
    // index 138.
    EXPECT_EQ(lines[23], "Make sure respective device drivers are loaded.");
    EXPECT_EQ(lines[138], "by the current controller.");
}

TEST(MessageCatalog, OneInstanceUntilProcessReset)
{
    MessageCatalog* first = &MessageCatalog::instance();
    EXPECT_EQ(&MessageCatalog::instance(), first);
    // After the reset the catalog is asked for again; it must still format code 2 and return the
    // same object on repeated calls.
    resetProcessState();
    EXPECT_EQ(MessageCatalog::instance().format(2), "Error: (CLI:002) Syntax Error.");
    EXPECT_EQ(&MessageCatalog::instance(), &MessageCatalog::instance());
}
