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

}  // namespace
