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
        // A backslash and valid UTF-8 are text on screen, escapes in the log.
        {"C:\\x", "C:\\x", "C:\\\\x"},
        {"caf\xc3\xa9", "caf\xc3\xa9", "caf\\xC3\\xA9"},
        {"\x80\xff", "\\x80\\xFF", "\\x80\\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeControlBytes(c.text), c.screen) << c.log;
        EXPECT_EQ(escapeForLog(c.text), c.log) << c.log;
    }
}

TEST(EscapedText, OnScreenValidUtf8StaysC1ControlsAndInvalidBytesAreEscaped)
{
    struct Case {
        std::string text, screen;
    } cases[] = {
        // C1 controls in UTF-8, U+0080 to U+009F: both bytes escaped.
        {"\xc2\x9b" "2J", "\\xC2\\x9B2J"},
        {"a\xc2\x80z\xc2\x9f", "a\\xC2\\x80z\\xC2\\x9F"},
        {"\xc2\x85\xc2\x90", "\\xC2\\x85\\xC2\\x90"},
        // Lone bytes 0x80 to 0xBF: continuation bytes with no lead.
        {"\x9b[2J", "\\x9B[2J"},
        {"\x80\x85\x9f", "\\x80\\x85\\x9F"},
        {"a\xa9" "b\xbf", "a\\xA9b\\xBF"},
        // Valid UTF-8 from U+00A0 on prints as it is.
        {"\xc2\xa0\xc2\xbf", "\xc2\xa0\xc2\xbf"},
        {"Geh\xc3\xa4use \xe2\x82\xac \xe2\x80\x93", "Geh\xc3\xa4use \xe2\x82\xac \xe2\x80\x93"},
        {"\xe6\x97\xa5\xe6\x9c\xac\xf0\x9f\x98\x80\xef\xbf\xbd", "\xe6\x97\xa5\xe6\x9c\xac\xf0\x9f\x98\x80\xef\xbf\xbd"},
        {"\xed\x9f\xbf\xf4\x8f\xbf\xbf", "\xed\x9f\xbf\xf4\x8f\xbf\xbf"},
        // Sequences cut short: at the end, or by a byte that cannot continue them.
        {"ab\xc3", "ab\\xC3"},
        {"\xe2\x82", "\\xE2\\x82"},
        {"\xf0\x9f\x98", "\\xF0\\x9F\\x98"},
        {"\xe2\x82z", "\\xE2\\x82z"},
        {"\xc2\x1b[", "\\xC2\\x1B["},
        {"\xe2\xc3\xa9", "\\xE2\xc3\xa9"},
        // Overlong forms, surrogates, code points above U+10FFFF, bytes no
        // sequence starts with.
        {"\xc0\xaf\xc1\x9b", "\\xC0\\xAF\\xC1\\x9B"},
        {"\xe0\x80\xaf", "\\xE0\\x80\\xAF"},
        {"\xf0\x80\x80\xaf", "\\xF0\\x80\\x80\\xAF"},
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"\xf5\xfe\xff", "\\xF5\\xFE\\xFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeControlBytes(c.text), c.screen) << escapeForLog(c.text);
        EXPECT_EQ(escapeControlBytesKeepingLines(c.text + "\n"), c.screen + "\n") << escapeForLog(c.text);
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
        // A character of several bytes is kept whole or left out.
        {"caf\xc3\xa9", 4, 3}, {"caf\xc3\xa9", 5, 5}, {"QV-OS8008iA\xe2\x82\xac", 12, 11},
        {"\xe2\x82\xac", 2, 0}, {"\xe2\x82\xac", 3, 3}, {"a\xf0\x9f\x98\x80" "b", 4, 1},
        {"a\xf0\x9f\x98\x80" "b", 5, 5}, {"\\xC2\\x9B", 6, 4}, {"\\xC2\\x9Bx", 8, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(escapedPrefixLength(c.text, c.limit), c.kept) << c.text << "/" << c.limit;
}

}  // namespace
