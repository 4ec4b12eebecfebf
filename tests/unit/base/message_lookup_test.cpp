/*
 * Tests the built-in message tables and the ring of texts kept by MessageLookup. lookup(source,
 * code) renders "(0xSS:0xCCCC): text", with a severity digit in front for rows that start with
 * one. It stores the result in the slot at next and returns a pointer into that slot. A text stays
 * valid while nine more are returned, and the next in-range lookup, found or not, frees it.
 * lookupBuiltin returns the bare table text, and findTableText searches one table by code.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "base/MessageLookup.h"
#include "base/MessageSource.h"
#include "base/ProcessState.h"
#include "base/messages/MessageTables.h"

namespace {

class ApiMessageLookup : public ::testing::Test {
protected:
    void SetUp() override { resetProcessState(); }
};

// Codes are written with at least four hex digits, and more when needed: 0x12345 is 74565, the
// number the errno text reports. Empty results come from sources without a table, gaps in a table,
// empty rows, and sources outside 1 to 0x13.
TEST_F(ApiMessageLookup, RendersTheIdentifierInFront)
{
    struct {
        std::uint32_t source, code;
        const char* expected;
    } cases[] = {
        {0x0B, 131, "(0x0B:0x0083): AEN source not known or not supported"},
        {0x01, 9, "(0x01:0x0009): Linux"},
        {0x02, 2, "(0x02:0x0002): WARNING"},
        {0x0D, 1, "(0x0D:0x0001): Only root/administrator can run this program."},
        {0x09, 2, "(0x09:0x0002): No such file or directory"},
        // More than four digits when the code needs them.
        {0x09, 0x12345, "(0x09:0x12345): Unknown error 74565"},
        // The severity digit goes in front of the identifier.
        {0x0F, 2, "1(0x0F:0x0002): Unit degraded: Unit #"},
        {0x0F, 9, "2(0x0F:0x0009): ATA port timeout: Port #"},
        {0x04, 0x0070, "(0x04:0x0070): Drive Write Fault"},
        // No text: sources without a table, gaps, empty rows.
        {0x02, 0, ""},
        {0x02, 5, ""},
        {0x05, 1, ""},
        {0x11, 0, ""},
        {0x0B, 4, ""},
        {0x0F, 0x0E, ""},
        {0x13, 0, ""},
        {0x00, 1, ""},
        {0x14, 1, ""},
    };
    // One ring serves every case, and each result is checked before a later lookup can free its
    // slot.
    MessageLookup ring;
    for (const auto& c : cases) {
        EXPECT_STREQ(ring.lookup(c.source, c.code), c.expected) << c.source << ":" << c.code;
    }
}

TEST_F(ApiMessageLookup, ATextStaysValidWhileNineMoreAreReturned)
{
    MessageLookup ring;
    // Fills slot 0, and next becomes 1.
    const char* first = ring.lookup(0x0B, 8);
    for (int i = 0; i < 9; ++i) {
        // The failed lookup frees the slot at next, which is still empty here, and does not
        // advance. The successful lookup after it fills that slot, so after nine rounds next has
        // wrapped from 10 to 0.
        ring.lookup(0x0B, 4);  // failed lookups in between
        ASSERT_STRNE(ring.lookup(0x0B, 16 + i), "");
    }
    // Read after nine more; the sanitizer build catches a freed text.
    EXPECT_STREQ(first, "(0x0B:0x0008): Invalid controller ID");
    EXPECT_EQ(ring.next, 0);

    // The next lookup, found or not, frees it; the eleventh takes its slot.
    const char* eleventh = ring.lookup(0x0B, 1);
    EXPECT_EQ(ring.next, 1);
    EXPECT_EQ(ring.texts[0].get(), eleventh);
    EXPECT_STREQ(ring.texts[1].get(), "(0x0B:0x0010): Failed to get unit status");
}

TEST_F(ApiMessageLookup, AFailedLookupFreesTheOldestWithoutMoving)
{
    MessageLookup ring;
    // Twelve lookups leave next at 12 mod 10, which is 2.
    for (int i = 0; i < 12; ++i) ring.lookup(0x0B, 8);
    ASSERT_EQ(ring.next, 2);
    ASSERT_NE(ring.texts[2], nullptr);
    // Code 14 has an empty row, so the oldest slot, 2, is freed while next stays where it is. Slot
    // 3 is untouched.
    EXPECT_STREQ(ring.lookup(0x0B, 14), "");
    EXPECT_EQ(ring.next, 2);
    EXPECT_EQ(ring.texts[2], nullptr);
    EXPECT_NE(ring.texts[3], nullptr);

    // Sources outside 1 to 0x13 do not touch the ring.
    EXPECT_STREQ(ring.lookup(0x14, 1), "");
    EXPECT_STREQ(ring.lookup(0, 1), "");
    EXPECT_NE(ring.texts[3], nullptr);
    EXPECT_EQ(ring.next, 2);
}

TEST_F(ApiMessageLookup, ProcessRingIsBuiltOnFirstUseAndReset)
{
    // messageLookup() is the process-wide ring. The first call builds it, and resetProcessState
    // drops it, so the next call starts again at slot 0.
    messageLookup().lookup(0x0B, 8);
    EXPECT_EQ(messageLookup().next, 1);
    resetProcessState();
    EXPECT_EQ(messageLookup().next, 0);
}

// Each table's codes must rise strictly, so no code appears twice. The older driver table has no
// rows, which is why its source renders empty texts.
TEST(ApiMessageTables, RowCounts)
{
    struct {
        const char* name;
        const MessageTableRow* table;
        std::size_t rows;
    } cases[] = {
        {"source names", kSourceNameRows, 22},
        {"newer driver", kHeronDriverStatusRows, 4},
        {"API", kApiErrorRows, 132},
        {"sibling errors", kSiblingErrorRows, 30},
        {"older command line", kClassicCliMessageRows, 36},
        {"older driver", kClassicDriverStatusRows, 0},
        {"sibling texts", kSiblingTextRows, 536},
        {"older controller errors", kClassicControllerErrorRows, 77},
        {"older controller events", kClassicControllerEventRows, 31},
        {"newer controller errors", kHeronControllerErrorRows, 266},
        {"newer controller events", kHeronControllerEventRows, 147},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(messageTableRowCount(c.table), c.rows);
        // Ascending, so no code is there twice.
        for (std::size_t i = 1; i < c.rows; ++i) ASSERT_LT(c.table[i - 1].code, c.table[i].code) << i;
    }
    EXPECT_EQ(kSeverityNameCount, 4u);
    EXPECT_STREQ(kSeverityNames[3], "DEBUG");
}

// lookupBuiltin returns the raw table text: no identifier, and a severity digit stays at the
// front, as in "3AEN queue empty". Rows that share a text keep one row per code, and empty rows
// give "". 0xFFFFFFFF does not match the end row's code of -1.
TEST(ApiMessageTables, QuirkyRowsAreKept)
{
    struct {
        std::uint32_t source, code;
        const char* text;
    } cases[] = {
        {0x01, 0, "None"},
        {0x01, 7, "QuvexDrv"},
        {0x01, 12, "Webmonplus"},
        {0x01, 15, "Controller"},
        {0x01, 18, "qvDrv100"},
        {0x01, 19, ""},
        {0x01, 20, ""},
        {0x01, 22, "qv-heron"},
        {0x01, 23, "qv-classic"},
        {0x06, 0x1004, "AEN clobber occurred"},
        {0x0B, 0, "No error"},
        {0x0B, 14, ""},
        {0x0B, 15, ""},
        {0x0B, 28, "Drives not from same controller"},
        {0x0B, 38, "Drives not from same controller"},
        {0x0B, 62, "Port empty"},
        {0x0B, 68, "Unit busy"},
        {0x0B, 69, "Failed to remove device node; Are all filesystems unmounted?"},
        {0x0B, 85, "Can't remove drive from unit during recovery operation"},
        {0x0B, 106, "Invalid API binary arch, mismatch build and runtime arch."},
        {0x0B, 107, "Unit has no luns"},
        {0x0B, 111, "temperature sensor does not exist"},
        {0x0B, 116, "User buffer is too small."},
        {0x0B, 118, "power supply does not exist"},
        {0x0B, 132, ""},
        {0x0B, 0xFFFFFFFF, ""},  // the end row's code as unsigned
        // Shared texts keep a row per code.
        {0x0B, 30, "Port empty"},
        {0x0B, 39, "Port empty"},
        {0x0B, 46, "Port empty"},
        {0x0B, 43, "No unit"},
        {0x0B, 63, "No unit"},
        {0x0B, 51, "Unit busy"},
        {0x0B, 32, "Drive error"},
        {0x0B, 40, "Drive error"},
        {0x0C, 0, "NO ERROR"},
        {0x0D, 4, "Firmware not compatible, please make sure you are running corresponding firmware & software."},
        {0x0D, 20, "No controller detected.\nMake sure respective device drivers are loaded."},
        {0x0D, 26, "Invalid opertion on the specified controller architecture and unit type."},
        {0x0D, 36, ""},
        {0x0E, 0x00C6, ""},
        {0x0E, 0x08C8, "PCI parity / abort error"},
        {0x0E, 0x05C7, "SATA CRC error"},
        {0x0E, 0x0CC7, "SATA CRC error"},
        {0x0E, 0x14C7, "SATA CRC error"},
        {0x0E, 0x14CB, "Invalid param in remove print"},
        {0x0E, 0x47C7, "Can't fill Sbuf with zeros"},
        {0x0E, 0xD1C7, "Device busy"},
        {0x0F, 0x0000, "3AEN queue empty"},
        {0x0F, 0x0010, ""},
        {0x0F, 0x0020, ""},
        {0x0F, 0x0024, "1SBUF integrity check failure"},
        {0x0F, 0x002F, "2Verify error: Unit not previously initialized: Unit #"},
        {0x03, 0x0100, "SGL entry contains zero data"},
        {0x03, 0x01C9, ""},
        {0x03, 0x0231, "Next image buffer expected"},
        {0x03, 0x0234, "Binary image checksum error detected"},
        {0x03, 0x0247, "I2C buffer in-sufficient"},
        {0x03, 0x02C7, ".ROM size is not a multiple of 128k"},
        {0x03, 0x0318, "BBU flash Vpp voltage out of progamming range"},
        {0x03, 0x101D, "Drive removed no wait"},
        {0x03, 0x3105, ""},
        {0x03, 0x310E, "Error manufacturing diagnostic test-Coordinated Reset failed"},
        {0x03, 0x3110, "Error manufacturing diagnostic test-Invalid Request failed"},
        {0x04, 0x0100, "Error occurred during device discovery"},
        {0x04, 0x8008, ""},
        {0x04, 0x8035, ""},
        {0x04, 0x8046, "Enclosure power supply current status unknown"},
        {0x11, 0, ""},
        {0x11, 1, ""},
        {0x11, 0x1001, ""},
        {0x13, 364, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageLookup::lookupBuiltin(c.source, c.code), c.text) << c.source << ":" << c.code;
    }
}

// The sibling product's two sources, every code: their rows may be written
// another way, never looked up another way.
TEST(SiblingMessageRows, OnlyCodeZeroOfTheErrorsHasAText)
{
    // The loop tries every code from -2 to 0x10000 in both tables. Only code 0 of the error table
    // has text, and the text table gives "" everywhere, including -1, the end row's code. The text
    // table skips codes 364 and 478, so its 536 rows end at code 537.
    const MessageTableRow* errors = messageTableFor(kSourceSibling);
    const MessageTableRow* texts = messageTableFor(kSourceSiblingText);
    ASSERT_NE(errors, nullptr);
    ASSERT_NE(texts, nullptr);
    EXPECT_STREQ(findTableText(errors, 0), "NO ERROR");
    for (std::int64_t code = -2; code <= 0x10000; ++code) {
        if (code != 0) {
            ASSERT_STREQ(findTableText(errors, code), "") << code;
        }
        ASSERT_STREQ(findTableText(texts, code), "") << code;
    }
    // The codes the rows list, with the two the texts skip.
    EXPECT_EQ(errors[29].code, 29);
    EXPECT_EQ(texts[0].code, 0);
    EXPECT_EQ(texts[363].code, 363);
    EXPECT_EQ(texts[364].code, 365);
    EXPECT_EQ(texts[476].code, 477);
    EXPECT_EQ(texts[477].code, 479);
    EXPECT_EQ(texts[535].code, 537);
    EXPECT_EQ(texts[536].code, -1);
}

}  // namespace
