// Control bytes of a text never go out raw; the log's form escapes more.
#include <gtest/gtest.h>

#include <string>

#include "base/EscapedText.h"

namespace {

TEST(EscapedText, ControlBytesOnScreenEveryByteOutsidePrintableAsciiInTheLog)
{
    struct Case {
        std::string text, screen, log;
    } cases[] = {
        {"Data 01", "Data 01", "Data 01"},
        {"", "", ""},
        {"a\nb\rc\td", "a\\nb\\rc\\td", "a\\nb\\rc\\td"},
        {"\x1b[2J", "\\x1B[2J", "\\x1B[2J"},
        {std::string("\x00\x01\x1f\x7f", 4), "\\x00\\x01\\x1F\\x7F", "\\x00\\x01\\x1F\\x7F"},
        {" ~", " ~", " ~"},
        // A backslash and bytes above 0x7F are text on screen, escapes in the log.
        {"C:\\x", "C:\\x", "C:\\\\x"},
        {"caf\xc3\xa9", "caf\xc3\xa9", "caf\\xC3\\xA9"},
        {"\x80\xff", "\x80\xff", "\\x80\\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeControlBytes(c.text), c.screen) << c.log;
        EXPECT_EQ(escapeForLog(c.text), c.log) << c.log;
    }
}

TEST(EscapedText, HelpTextsKeepTheirLinesAndCutsFallBetweenEscapes)
{
    EXPECT_EQ(escapeControlBytesKeepingLines("Line\tone\x1b[2J\r\nTwo\n"), "Line\tone\\x1B[2J\\r\nTwo\n");
    struct Case {
        std::string text;
        std::size_t limit, kept;
    } cases[] = {
        {"A\\x01", 1, 1}, {"A\\x01", 4, 1}, {"A\\x01", 5, 5}, {"A\\x01", 9, 5},
        {"\\n\\t", 1, 0}, {"\\n\\t", 3, 2}, {"a\\\\b", 2, 1}, {"a\\\\b", 3, 3},
        // Not an escape: a backslash before anything else, or \x without two digits.
        {"\\q", 1, 1}, {"\\xZ1", 2, 2}, {"ab\\x0", 4, 4}, {"", 3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(escapedPrefixLength(c.text, c.limit), c.kept) << c.text << "/" << c.limit;
}

}  // namespace
