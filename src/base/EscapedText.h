#pragma once
// Texts from a controller or a user as they reach a terminal or a log line:
// a control byte (0x00-0x1F, 0x7F), a C1 control in UTF-8 (U+0080-U+009F)
// and a byte of no valid UTF-8 sequence never go out raw, so a unit name
// cannot drive the terminal or split a line. Each such byte is written as
// \n, \r or \t, or as \x and two upper-case hexadecimal digits.
#include <cstddef>
#include <string>

// Every other byte unchanged: valid UTF-8 prints as it is.
std::string escapeControlBytes(const std::string& text);
// For a line that must read back unambiguously: also the backslash (as two)
// and every byte above 0x7E (as \x and its digits).
std::string escapeForLog(const std::string& text);
// Texts whose control bytes must reach a terminal as lines: line ends and
// tabs stay, every other control byte is escaped as above.
std::string escapeControlBytesKeepingLines(const std::string& text);
// The longest prefix of an escaped text, at most limit bytes, that ends
// between whole escapes (\n, \r, \t, \\, \xHH) and whole UTF-8
// characters, so a cut text never shows half of one.
std::size_t escapedPrefixLength(const std::string& text, std::size_t limit);
