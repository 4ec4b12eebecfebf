/*
 * Tests the process-wide last-error record that qv_get_last_error copies out. It checks the
 * record's fixed layout and how setLastError turns a mask of parts and their codes into one
 * "(source:code): message" line per part. Lines pile up until clearLastError, the text is capped
 * at 1023 characters, and the record shorthands clear the record first. Message ids pack a source
 * in the upper 32 bits and a code in the lower 32, and their text can be copied into a caller's
 * buffer. SetUp resets the process state, so each test starts from an all-zero record.
 */
#include <cstddef>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "api/qv_api.h"
#include "base/ProcessState.h"

namespace {

class ApiLastError : public ::testing::Test {
protected:
    void SetUp() override { resetProcessState(); }

    // Fills the record with 0x5A before the call, so any byte qv_get_last_error does not write
    // stays visibly nonzero.
    static LastErrorRecord copy()
    {
        LastErrorRecord rec;
        std::memset(&rec, 0x5A, sizeof rec);
        EXPECT_EQ(qv_get_last_error(rec), 0);
        return rec;
    }
    static std::string text() { return copy().text; }
};

// The layout is fixed at five 32-bit fields, then 128 bytes of extraText (148 - 20), then the
// length, then the text at offset 152.
TEST_F(ApiLastError, RecordLayout)
{
    EXPECT_EQ(offsetof(LastErrorRecord, flags), 0u);
    EXPECT_EQ(offsetof(LastErrorRecord, apiCode), 4u);
    EXPECT_EQ(offsetof(LastErrorRecord, osCode), 8u);
    EXPECT_EQ(offsetof(LastErrorRecord, driverCode), 12u);
    EXPECT_EQ(offsetof(LastErrorRecord, controllerCode), 16u);
    EXPECT_EQ(offsetof(LastErrorRecord, extraText), 20u);
    EXPECT_EQ(offsetof(LastErrorRecord, textLength), 148u);
    EXPECT_EQ(offsetof(LastErrorRecord, text), 152u);

    // All zero before any failure.
    const LastErrorRecord rec = copy();
    const unsigned char* raw = reinterpret_cast<const unsigned char*>(&rec);
    // Every byte must be zero, padding and the unused text tail included, so the copy must
    // overwrite the whole 0x5A fill.
    for (std::size_t i = 0; i < sizeof rec; ++i) ASSERT_EQ(raw[i], 0) << i;
}

TEST_F(ApiLastError, ApiError)
{
    clearLastError();
    setLastError(kErrorPartApi, 8, 0, 0, 0, nullptr, nullptr);
    const LastErrorRecord rec = copy();
    EXPECT_STREQ(rec.text, "(0x0B:0x0008): Invalid controller ID");
    // 36 is strlen of the line: 13 for "(0x0B:0x0008)", 2 for ": " and 21 for the message.
    EXPECT_EQ(rec.textLength, 36u);
    EXPECT_EQ(rec.flags, 0x1u);
    EXPECT_EQ(rec.apiCode, 8u);
}

// mask picks the parts; extra is appended after the controller message, and own replaces that
// message's table text.
struct LineCase {
    const char* name;
    std::uint32_t mask;
    std::uint32_t api, os, driver, controller;
    const char* extra;
    const char* own;
    const char* expected;
};

TEST_F(ApiLastError, OneLinePerPart)
{
    // In these cases bits 0x1, 0x2, 0x4 and 0x8 select the API, OS, driver and controller parts,
    // and 0x10000 or 0x20000 picks the family whose tables give the driver and controller lines. A
    // controller line always ends with a space and the extra text, even when the extra text is
    // null or empty.
    const LineCase cases[] = {
        {"API empty text", 0x1, 4, 0, 0, 0, nullptr, nullptr, "(0x0B:0x0004): API message not found"},
        {"API beyond the table", 0x1, 132, 0, 0, 0, nullptr, nullptr, "(0x0B:0x0084): API message not found"},
        {"OS", 0x2, 0, 2, 0, 0, nullptr, nullptr, "(0x09:0x0002): No such file or directory"},
        {"newer driver", 0x20004, 0, 0, 0x1001, 0, nullptr, nullptr, "(0x06:0x1001): Not locked"},
        {"newer driver unknown", 0x20004, 0, 0, 0x1005, 0, nullptr, nullptr,
         "(0x06:0x1005): Heron-family driver message not found"},
        {"older driver", 0x10004, 0, 0, 7, 0, nullptr, nullptr, "(0x11:0x0007): Lark driver message not found"},
        {"older controller", 0x10008, 0, 0, 0, 0x00C4, nullptr, nullptr, "(0x0E:0x00C4): Invalid port map"},
        {"older controller flags byte", 0x10008, 0, 0, 0, 0x02C6, nullptr, nullptr,
         "(0x0E:0x02C6): Firmware command queue full"},
        {"older controller unknown", 0x10008, 0, 0, 0, 0x00C6, nullptr, nullptr,
         "(0x0E:0x00C6): Lark controller message not found"},
        // The newer controller in its own words: no identifier.
        {"own words", 0x20008, 0, 0, 0, 0x0231, "Port 3", "Drive not ready", "Drive not ready Port 3"},
        {"table text", 0x20008, 0, 0, 0, 0x0231, "Port 3", nullptr, "(0x03:0x0231): Next image buffer expected Port 3"},
        {"empty own text is none", 0x20008, 0, 0, 0, 0x0234, "", "",
         "(0x03:0x0234): Binary image checksum error detected "},
        {"newer controller unknown", 0x20008, 0, 0, 0, 0x3105, "Port 3", nullptr,
         "(0x03:0x3105): Heron-family controller message not found Port 3"},
        {"unknown, no extra text", 0x20008, 0, 0, 0, 0x3105, nullptr, nullptr,
         "(0x03:0x3105): Heron-family controller message not found "},
        // Outside texts are printed as they are, never used as a format.
        {"format characters", 0x20008, 0, 0, 0, 0x0100, "%d%x", "%s%n", "%s%n %d%x"},
        // Whatever the bit order, the order is API, OS, driver, controller.
        {"all parts, newer", 0x2000F, 8, 13, 0x1002, 0x0231, "x", nullptr,
         "(0x0B:0x0008): Invalid controller ID\n"
         "(0x09:0x000D): Permission denied\n"
         "(0x06:0x1002): Already locked\n"
         "(0x03:0x0231): Next image buffer expected x"},
        {"all parts, older", 0x1000F, 9, 19, 1, 0x0BC1, nullptr, nullptr,
         "(0x0B:0x0009): Invalid unit ID\n"
         "(0x09:0x0013): No such device\n"
         "(0x11:0x0001): Lark driver message not found\n"
         "(0x0E:0x0BC1): SGL read error in slow command"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, because without a clear the lines of earlier cases would
        // accumulate.
        clearLastError();
        setLastError(c.mask, c.api, c.os, c.driver, c.controller, c.extra, c.own);
        const LastErrorRecord rec = copy();
        EXPECT_STREQ(rec.text, c.expected);
        EXPECT_EQ(rec.textLength, std::strlen(c.expected));
        EXPECT_EQ(rec.flags, c.mask);
        EXPECT_STREQ(rec.extraText, c.extra ? c.extra : "");
    }
}

TEST_F(ApiLastError, CallsWithoutAClearAccumulate)
{
    clearLastError();
    setLastError(kErrorPartOs, 0, 2, 0, 0, nullptr, nullptr);
    setLastError(kErrorPartApi, 4, 0, 0, 0, nullptr, nullptr);
    setLastError(kErrorPartOs, 0, 13, 0, 0, nullptr, nullptr);
    const LastErrorRecord rec = copy();
    EXPECT_STREQ(rec.text,
                 "(0x09:0x0002): No such file or directory\n"
                 "(0x0B:0x0004): API message not found\n"
                 "(0x09:0x000D): Permission denied");
    // Each call appends lines and ORs its mask in, giving 0x2 | 0x1 = 0x3, while each code field
    // keeps only its latest value: osCode is 13, not 2.
    EXPECT_EQ(rec.flags, 0x3u);
    EXPECT_EQ(rec.osCode, 13u);
    EXPECT_EQ(rec.apiCode, 4u);
}

TEST_F(ApiLastError, TextIsCutAtTheRecordsSize)
{
    // A line of exactly 300 characters, then one more after it.
    const std::string own(299, 'a');
    // 299 'a' characters plus the space before the empty extra text make the 300-character line.
    recordHeronControllerError(0x0100, nullptr, own.c_str());
    EXPECT_EQ(copy().textLength, 300u);
    setLastError(kErrorPartApi, 8, 0, 0, 0, nullptr, nullptr);
    EXPECT_EQ(text(), own + " \n(0x0B:0x0008): Invalid controller ID");

    // Filled to 1021: the separator and one character still fit.
    recordHeronControllerError(0x0100, nullptr, std::string(1020, 'b').c_str());
    setLastError(kErrorPartApi, 8, 0, 0, 0, nullptr, nullptr);
    LastErrorRecord rec = copy();
    EXPECT_EQ(rec.textLength, 1023u);
    EXPECT_EQ(std::string(rec.text).substr(1020), " \n(");
    EXPECT_EQ(rec.text[1023], '\0');

    // Filled to 1022: nothing of the line fits, so no separator either.
    recordHeronControllerError(0x0100, nullptr, std::string(1021, 'c').c_str());
    setLastError(kErrorPartApi, 8, 0, 0, 0, nullptr, nullptr);
    rec = copy();
    EXPECT_EQ(rec.textLength, 1022u);
    EXPECT_NE(rec.text[1021], '\n');
    EXPECT_EQ(std::strlen(rec.text), 1022u);

    // A long first line is cut at 1023; later ones are dropped.
    recordHeronControllerError(0x0100, "x", std::string(1021, 'd').c_str());
    setLastError(kErrorPartApi, 8, 0, 0, 0, nullptr, nullptr);
    rec = copy();
    EXPECT_EQ(rec.textLength, 1023u);
    EXPECT_EQ(std::strlen(rec.text), 1023u);
}

TEST_F(ApiLastError, LineTooLongForTheRecordBecomesTheNotFoundLine)
{
    const std::string own(1100, 'e');
    recordHeronControllerError(0x0231, "tail", own.c_str());
    // The result is the not-found line with the extra text, not the table text that 0x0231 gets
    // elsewhere.
    EXPECT_EQ(text(), "(0x03:0x0231): Heron-family controller message not found tail");
}

TEST_F(ApiLastError, ExtraTextIsKeptUpTo127Characters)
{
    const std::string extra(200, 'x');
    recordHeronControllerError(0x0231, extra.c_str(), nullptr);
    const LastErrorRecord rec = copy();
    // 127 characters plus the NUL fill the 128-byte field.
    EXPECT_EQ(std::string(rec.extraText), extra.substr(0, 127));
    // The line carries the whole text.
    EXPECT_EQ(std::string(rec.text), "(0x03:0x0231): Next image buffer expected " + extra);
}

TEST_F(ApiLastError, ShorthandsClearFirst)
{
    // Each shorthand clears first, so only the second OS line and its flag remain.
    recordOsError(19);
    recordOsError(16);
    LastErrorRecord rec = copy();
    EXPECT_STREQ(rec.text, "(0x09:0x0010): Device or resource busy");
    EXPECT_EQ(rec.flags, 0x2u);

    recordHeronDriverError(0x1002);
    rec = copy();
    EXPECT_EQ(rec.flags, 0x20004u);
    EXPECT_EQ(rec.driverCode, 0x1002u);
    // The earlier OS code is gone because the driver shorthand also clears.
    EXPECT_EQ(rec.osCode, 0u);

    recordClassicControllerError(0x02C6);
    EXPECT_EQ(copy().flags, 0x10008u);

    recordHeronControllerError(0x0231, "a", "b");
    EXPECT_EQ(copy().flags, 0x20008u);

    EXPECT_EQ(failWithApiError(92), -1);
    rec = copy();
    EXPECT_STREQ(rec.text, "(0x0B:0x005C): Invalid enclosure ID");
    EXPECT_STREQ(rec.extraText, "");
}

// The id comes from the most specific part present: controller, then driver, then OS, then API.
// Controller and driver parts need a family bit, and 0x20006 shows the driver winning over OS.
TEST_F(ApiLastError, MessageIdOfTheMostSpecificPart)
{
    struct {
        std::uint32_t flags;
        std::uint64_t expected;
    } cases[] = {
        {0x10008, (0x0Eull << 32) | 0x231},
        {0x20008, (0x03ull << 32) | 0x231},
        {0x20004, (0x06ull << 32) | 0x1001},
        {0x10004, (0x11ull << 32) | 0x1001},
        {0x20006, (0x06ull << 32) | 0x1001},
        {0x3, (0x09ull << 32) | 13},
        {0x1, (0x0Bull << 32) | 8},
        {0x8, 0},  // a controller part without a family names no source
        {0x0, 0},
    };
    for (const auto& c : cases) {
        // All four codes are filled, so only the flags decide which part's code and source come
        // back.
        LastErrorRecord rec = {};
        rec.flags = c.flags;
        rec.apiCode = 8;
        rec.osCode = 13;
        rec.driverCode = 0x1001;
        rec.controllerCode = 0x231;
        EXPECT_EQ(qv_get_error_message_id(rec), c.expected) << std::hex << c.flags;
    }

    std::uint32_t source = 0, code = 0;
    // Splitting reverses the packing: the high word is the source and the low word is the code.
    qv_split_message_id((0x0Eull << 32) | 0x231, source, code);
    EXPECT_EQ(source, 0x0Eu);
    EXPECT_EQ(code, 0x231u);
}

TEST_F(ApiLastError, MessageTextIntoTheCallersBuffer)
{
    char buffer[64];
    qv_get_message_text((0x0Bull << 32) | 8, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "(0x0B:0x0008): Invalid controller ID");

    char small[10];
    // A size of 10 keeps 9 characters and the NUL.
    qv_get_message_text((0x0Bull << 32) | 8, small, sizeof small);
    EXPECT_STREQ(small, "(0x0B:0x0");

    std::strcpy(buffer, "untouched");
    // A size of zero writes nothing, not even a terminator.
    qv_get_message_text((0x0Bull << 32) | 8, buffer, 0);
    EXPECT_STREQ(buffer, "untouched");

    // Source 0x14 has no table, so the buffer receives an empty string.
    qv_get_message_text((0x14ull << 32) | 1, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
}

TEST_F(ApiLastError, Version)
{
    EXPECT_STREQ(qv_get_api_version(), "2.05.00.009");
}

}  // namespace
