// The stateless text services: names, sizes and column padding.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "text/ShellServices.h"

TEST(NameServices, EveryRaidTypeAndUnknownOnesInBoundedCopy)
{
    struct Case {
        unsigned type;
        const char* name;
    };
    const Case cases[] = {
        {0, "RAID 0"},   {1, "RAID 1"},       {2, "RAID 1"},       {5, "RAID 5"},       {6, "RAID 10"},
        {7, "RAID 6"},   {8, "RAID 50"},      {11, "Single Disk"}, {12, "CBOD"},        {13, "SPARE"},
        {14, "RAID SUBUNIT"}, {15, "JBOD"},   {3, "UNKNOWN"},      {4, "UNKNOWN"},      {9, "UNKNOWN"},
        {10, "UNKNOWN"}, {16, "UNKNOWN"},     {32, "UNKNOWN"},     {64, "UNKNOWN"},     {UINT_MAX, "UNKNOWN"},
    };
    for (const Case& c : cases) {
        char buf[64];
        // The 'X' fill makes visible both the zero padding written after the name and any write
        // past the bound that the last check looks for.
        std::memset(buf, 'X', sizeof buf);
        ASSERT_EQ(ShellServices::getRaidTypeName(c.type, buf), 0);
        EXPECT_STREQ(buf, c.name) << c.type;
        // Every byte from the name's end through byte 62 must be zero, so the name is written into
        // a fixed 63-byte field.
        for (std::size_t i = std::strlen(c.name); i < 63; ++i) EXPECT_EQ(buf[i], '\0') << c.type;
        EXPECT_EQ(buf[63], 'X') << "wrote beyond 63 bytes";
    }
    EXPECT_EQ(ShellServices::getRaidTypeName(0, nullptr), -1);
}

TEST(NameServices, EveryUnitStatusAndUnknownOnesInBoundedCopy)
{
    struct Case {
        std::uint8_t status;
        const char* name;
    };
    // Only the seven listed codes have names; any other byte, including near misses of a known
    // code, gets UNKNOWN MODE in a 31-byte field.
    const Case cases[] = {
        {0x00, "INOPERABLE"}, {0xAF, "MIGRATING"},    {0xDF, "REBUILDING"}, {0xEF, "DEGRADED"},
        {0xF7, "INITIALIZING"}, {0xFB, "VERIFYING"},  {0xFF, "OK"},         {0xBF, "UNKNOWN MODE"},
        {0x01, "UNKNOWN MODE"}, {0xFE, "UNKNOWN MODE"},
    };
    for (const Case& c : cases) {
        char buf[32];
        std::memset(buf, 'X', sizeof buf);
        ASSERT_EQ(ShellServices::getUnitStatusName(c.status, buf), 0);
        EXPECT_STREQ(buf, c.name) << int(c.status);
        for (std::size_t i = std::strlen(c.name); i < 31; ++i) EXPECT_EQ(buf[i], '\0');
        EXPECT_EQ(buf[31], 'X') << "wrote beyond 31 bytes";
    }
    EXPECT_EQ(ShellServices::getUnitStatusName(0xFF, nullptr), -1);
}

TEST(FormatCapacity, UnitBoundariesAndRounding)
{
    // 2^21 sectors make 1 GB, so a sector is 512 bytes and 1 MB is 2048 sectors; the unit steps up
    // at each exact power of 1024.
    const std::uint64_t GB = std::uint64_t(1) << 21;  // sectors per GB
    struct Case {
        std::uint64_t sectors;
        const char* text;
    };
    // Two decimals, rounded half up: GB + 260047 sectors is just over 1.124 GB and prints 1.12, GB
    // + 2086667 is just over 1.995 GB and carries to 2.00, and 2047 sectors, 0.9995 MB, prints
    // 1.00 MB.
    const Case cases[] = {
        {0, "0.00 MB"},
        {1, "0.00 MB"},
        {1024, "0.50 MB"},
        {2047, "1.00 MB"},
        {2048, "1.00 MB"},
        {GB - 1, "1024.00 MB"},
        {GB, "1.00 GB"},
        {GB + GB / 8, "1.13 GB"},        // .125 rounds up
        {GB + 260047, "1.12 GB"},        // .124 rounds down
        {GB + 2084570, "1.99 GB"},       // .994
        {GB + 2086667, "2.00 GB"},       // .995 carries into the whole
        {(std::uint64_t(1) << 31) - 1, "1024.00 GB"},
        {std::uint64_t(1) << 31, "1.00 TB"},
        {(std::uint64_t(1) << 55) - 1, "16777216.00 TB"},
        // Byte counts beyond 64 bits must not wrap round to a small size.
        {std::uint64_t(1) << 55, "16777216.00 TB"},
        {UINT64_MAX, "16777216.00 TB"},
    };
    for (const Case& c : cases) {
        char buf[32];
        std::memset(buf, 'X', sizeof buf);
        ASSERT_EQ(ShellServices::formatCapacity(c.sectors, buf), 0);
        EXPECT_STREQ(buf, c.text) << c.sectors;
        // The longest text, "16777216.00 TB", is 14 characters plus its terminator, so byte 15
        // must stay untouched; 2^55 sectors are 2^64 bytes, past a 64-bit byte count, and still
        // print that cap.
        EXPECT_EQ(buf[15], 'X') << "wrote beyond 15 bytes";
    }
    EXPECT_EQ(ShellServices::formatCapacity(1, nullptr), -1);
}

TEST(PadColumn, TextsAreCutOrPadded)
{
    struct Case {
        std::string text;
        unsigned width;
        std::string out;
    };
    // A text longer than the width keeps width - 1 characters and adds a space, so columns stay
    // apart; a shorter text is padded with spaces to the width, and at width 0 a non-empty text
    // still gives one space.
    const Case cases[] = {
        {"Controller", 6, "Contr "},
        {"c0", 6, "c0    "},
        {"abcdef", 6, "abcdef"},
        {"abcdefg", 6, "abcde "},
        {"", 3, "   "},
        {"", 0, ""},
        {"x", 0, " "},
        {"abc", 1, " "},
        {std::string("a\0b", 3), 5, std::string("a\0b  ", 5)},
        // An escaped control byte is cut whole or kept whole.
        {"A\\x01B", 4, "A   "},
        {"A\\x01BC", 6, "A\\x01 "},
        {"AB\\x1B[2J", 5, "AB   "},
        {"AB\\x1B[2J", 7, "AB\\x1B "},
        {"Db\\n01", 4, "Db  "},
        {"Db\\n01", 5, "Db\\n "},
        {"\\x7F\\x7F", 6, "\\x7F  "},
    };
    // The backslash sequences are literal characters: at width 4, "A\x01B" keeps only A, because
    // three characters would split \x01, while "A\x01BC" at width 6 has room for the whole escape.
    for (const Case& c : cases) {
        EXPECT_EQ(ShellServices::padColumn(c.text, c.width), c.out) << c.text << "/" << c.width;
        // The const char* form stops at the first NUL, so it is checked only for texts without
        // one.
        if (c.text.find('\0') == std::string::npos) {
            EXPECT_EQ(ShellServices::padColumn(c.text.c_str(), c.width), c.out);
        }
    }
    // A null pointer pads like an empty text, and a 1 MB text is cut like any other.
    EXPECT_EQ(ShellServices::padColumn(static_cast<const char*>(nullptr), 4), "    ");
    EXPECT_EQ(ShellServices::padColumn(std::string(1 << 20, 'a'), 8), "aaaaaaa ");
}

TEST(PadColumn, NumbersArePaddedNeverCut)
{
    // Numbers are padded to the width but printed whole when wider; a width of zero or below
    // leaves the bare number, and the extreme values of each integer form print in full.
    EXPECT_EQ(ShellServices::padColumn(123456, 3), "123456");
    EXPECT_EQ(ShellServices::padColumn(12, 5), "12   ");
    EXPECT_EQ(ShellServices::padColumn(-5, 4), "-5  ");
    EXPECT_EQ(ShellServices::padColumn(7, 0), "7");
    EXPECT_EQ(ShellServices::padColumn(7, -3), "7");
    EXPECT_EQ(ShellServices::padColumn(INT_MIN, 2), "-2147483648");
    EXPECT_EQ(ShellServices::padColumn(4294967295u, 12), "4294967295  ");
    EXPECT_EQ(ShellServices::padColumn(18446744073709551615ul, 21), "18446744073709551615 ");
}
