/*
 * Pins down two static Shell text services: normaliseLine, which rewrites a command line in place
 * into a canonical spacing of words and "=", and lowerCaseToken, which lower-cases one word. Small
 * wrappers copy their argument, so table cases read as input and expected output. The first table
 * records exact results, quirks included, and demands that each expected output come back
 * unchanged. The long and random tests check only invariants that must hold for any bytes.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "shell/Shell.h"

namespace {

std::string normalised(std::string line)
{
    Shell::normaliseLine(line);
    return line;
}

std::string lowered(std::string word)
{
    Shell::lowerCaseToken(word);
    return word;
}

}  // namespace

TEST(NormaliseLine, CanonicalFormAndItsQuirks)
{
    struct Case {
        std::string in;
        std::string out;
    };
    // The cases record behaviour as it is: a keyword argument such as "cache=on" is followed by
    // two blanks, "a = = b" keeps "==" followed by two blanks, and "name=a=b" gains a blank before
    // its second "=".
    const Case cases[] = {
        {"", ""},
        {"show c0", "show c0"},
        {"set cache = on", "set cache=on"},
        {"set cache=on", "set cache=on"},
        {"show   all", "show all"},
        {"show\tall", "show all"},
        {"a =", "a="},
        {"=", "="},
        {"a = = b", "a==  b"},
        {"cache=on quiet", "cache=on  quiet"},
        {"/c0/u1 set name = MyUnit quiet", "/c0/u1 set name=MyUnit  quiet"},
        {"name=a=b", "name=a =b"},
        {"update fw = /Images/Update.IMG", "update fw=/Images/Update.IMG"},
        {" \t show c0 \t ", "show c0"},
        {"show c0\r", "show c0"},
        {"a\vb\fc\nd", "a b c d"},
        {" \t\r\n\v\f ", ""},
        {"    ", ""},
        {std::string("a\0b = \xff\x80", 8), std::string("a\0b=\xff\x80", 6)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(normalised(c.in), c.out) << "input: " << c.in;
        // Feeding the expected output back in must return it unchanged, so every canonical form is
        // a fixed point.
        EXPECT_EQ(normalised(c.out), c.out) << "not stable: " << c.out;
    }
}

TEST(NormaliseLine, LongAndArbitraryLines)
{
    // 100001 signs make 50000 pairs, each written as "== " (3 characters), plus one lone "=" at
    // the end: 150001 characters in all.
    std::string equals(100001, '=');
    std::string result = normalised(equals);
    // Pairs of "=" become "==" words each followed by a blank; the last one stands alone.
    EXPECT_EQ(result.size(), 50000u * 3 + 1);
    EXPECT_EQ(result.substr(0, 6), "== == ");
    EXPECT_EQ(result.substr(result.size() - 4), "== =");

    const char alphabet[] = {' ', '\t', '\r', '\n', '=', '\0', 'a', 'Z', '\xff', '\x80'};
    // The fixed seed 7 keeps the 50 random lines the same on every run.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        std::string line;
        std::size_t length = random() % 5000;
        for (std::size_t i = 0; i < length; ++i) line += alphabet[random() % sizeof alphabet];
        std::string once = normalised(line);
        EXPECT_EQ(normalised(once), once);
        if (!once.empty()) {
            EXPECT_NE(once.front(), ' ');
            EXPECT_NE(once.back(), ' ');
        }
        EXPECT_EQ(once.find_first_of("\t\r\n"), std::string::npos);
        // At most two blanks ever stand together: the pair that follows a keyword argument.
        EXPECT_EQ(once.find("   "), std::string::npos);
    }
}

// Only ASCII A to Z change. Neighbours such as '@', '[', '`' and '{' stay as they are, and so do
// bytes above 0x7F. A word beginning with "fw" in any case lowers only those two letters, so
// "FWUPDATE" becomes "fwUPDATE".
TEST(LowerCaseToken, AsciiOnlyWithFirmwareWordsKeepingTheirTail)
{
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"F", "f"},
        {"Show", "show"},
        {"/C0/U1", "/c0/u1"},
        {"FW=/Images/Update.IMG", "fw=/Images/Update.IMG"},
        {"FWUPDATE", "fwUPDATE"},
        {"fW", "fw"},
        {"Fx=ABC", "fx=abc"},
        // The "name=" value rule belongs to the run modes, not to this word service.
        {"NAME=MyUnit", "name=myunit"},
        {"@[`{AZaz", "@[`{azaz"},
        {std::string("\xC4\xD6" "Ab\xFF" "\0Z", 7), std::string("\xC4\xD6" "ab\xFF" "\0z", 7)},
    };
    for (const Case& c : cases) EXPECT_EQ(lowered(c.in), c.out) << "input: " << c.in;
}
