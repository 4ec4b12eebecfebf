/*
 * Checks how per-language message files replace built-in texts, both in the last-error record and
 * in single MessageLookup calls. Each test puts file contents into the stub platform's files map,
 * and the stub's readPaths and largestRead show which files were opened and how much was read. A
 * file holds "#0xSS:N" headers, each followed by N entries of the form 0xCCCC:"text". Any
 * malformed part makes the lookup fall back to the built-in text.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "support/StubPlatform.h"
#include "api/qv_api.h"
#include "base/MessageLookup.h"
#include "base/ProcessState.h"

namespace {


class ApiMessageFile : public ::testing::Test {
protected:
    void SetUp() override { resetProcessState(); }

    StubPlatform& fake = installStubPlatform();

    // A new MessageLookup on each call keeps earlier ring slots out of the result. The text is
    // copied into a std::string before the ring is destroyed. Language 1 maps to the file
    // qv_msg_de.
    std::string lookupGerman(std::uint32_t source, std::uint32_t code)
    {
        MessageLookup ring;
        return ring.lookup(source, code, "/msg", 1);
    }
};

TEST_F(ApiMessageFile, LocalizedLastErrorFallsBackPerCode)
{
    // Only source 0x0B, code 8 has an entry. The OS part, source 0x09, is never read from a file.
    fake.files["/msg/qv_msg_de"] = "#0x0B:1\n0x0008:\"Ungueltige Controller-ID\"\n";
    clearLastError();
    // Both the API and OS parts are flagged, so the text has one line per part, API line first,
    // joined by a newline.
    setLastError(kErrorPartApi | kErrorPartOs, 8, 2, 0, 0, nullptr, nullptr);

    LastErrorRecord rec;
    ASSERT_EQ(qv_get_last_error_localized(rec, 1, "/msg"), 0);
    const std::string expected =
        "(0x0B:0x0008): Ungueltige Controller-ID\n"
        "(0x09:0x0002): No such file or directory";
    EXPECT_EQ(rec.text, expected);
    EXPECT_EQ(rec.textLength, expected.size());
    EXPECT_EQ(fake.readPaths.front(), "/msg/qv_msg_de");

    // The new text stays in the record.
    LastErrorRecord again;
    // The localized call stores its text in the process record, so a plain read afterwards returns
    // it.
    qv_get_last_error(again);
    EXPECT_EQ(again.text, expected);
}

TEST_F(ApiMessageFile, RenderingAgainUsesTheStoredCodesOnly)
{
    clearLastError();
    // The second call adds the controller part and keeps the driver part. With this family flag
    // the two parts render as sources 0x06 and 0x03.
    setLastError(kErrorFamilyHeron | kErrorPartDriver, 0, 0, 0x1001, 0, nullptr, nullptr);
    setLastError(kErrorFamilyHeron | kErrorPartController, 0, 0, 0, 0x0231, "Port 2", "Own words");

    // Language 8 names no file: the built-in texts, with the stored extra
    // text after the driver's line and the controller's own words gone.
    LastErrorRecord rec;
    qv_get_last_error_localized(rec, 8, "/msg");
    EXPECT_STREQ(rec.text,
                 "(0x06:0x1001): Not locked Port 2\n"
                 "(0x03:0x0231): Next image buffer expected Port 2");
    EXPECT_TRUE(fake.readPaths.empty());

    clearLastError();
    setLastError(kErrorFamilyHeron | kErrorPartDriver, 0, 0, 0x1005, 0, nullptr, nullptr);
    // Driver code 0x1005 has no built-in row. The not-found line keeps its trailing space even
    // though no extra text is stored.
    qv_get_last_error_localized(rec, 2, "/msg");
    EXPECT_STREQ(rec.text, "(0x06:0x1005): Heron-family driver message not found ");
}

TEST_F(ApiMessageFile, RenderingAgainTakesTheFamilyFromTheFlagsAndSkipsZeroCodes)
{
    fake.files["/msg/qv_msg_fr"] = "#0x0E:1\n0x02C6:\"File de commandes pleine\"\n";
    clearLastError();
    // With the older family's flag, the driver part renders as source 0x11, whose built-in table
    // has no rows, and the controller part as 0x0E. Language 5 reads qv_msg_fr.
    setLastError(kErrorFamilyClassic | kErrorPartDriver, 0, 0, 7, 0, nullptr, nullptr);
    setLastError(kErrorFamilyClassic | kErrorPartController, 0, 0, 0, 0x02C6, nullptr, nullptr);
    LastErrorRecord rec;
    qv_get_last_error_localized(rec, 5, "/msg");
    EXPECT_STREQ(rec.text,
                 "(0x11:0x0007): Lark driver message not found\n"
                 "(0x0E:0x02C6): File de commandes pleine");
    EXPECT_EQ(rec.textLength, std::strlen(rec.text));

    // A part whose code is 0 leaves no line, flagged or not.
    clearLastError();
    // The plain read still shows the stored "No error" line. Localized rendering drops parts whose
    // code is 0, which leaves an empty text while the flags stay as they were.
    setLastError(kErrorPartApi, 0, 0, 0, 0, nullptr, nullptr);
    qv_get_last_error(rec);
    ASSERT_STREQ(rec.text, "(0x0B:0x0000): No error");
    qv_get_last_error_localized(rec, 5, "/msg");
    EXPECT_STREQ(rec.text, "");
    EXPECT_EQ(rec.textLength, 0u);
    EXPECT_EQ(rec.flags, kErrorPartApi);
}

struct FileCase {
    const char* name;
    const char* contents;
    std::uint32_t source, code;
    const char* expected;
};

TEST_F(ApiMessageFile, SectionsAndMalformedFiles)
{
    const char* builtin = "(0x0B:0x0008): Invalid controller ID";
    // Sections of other sources are skipped by their count, even over lines that are not entries.
    // The text runs to the last quote on the line, and percent signs are copied literally. For
    // source 0x0F, a leading digit becomes the severity prefix. A missing header, a bad or
    // overflowing count, a count past the end, a three-digit code, or a line that is not an entry
    // gives the built-in text.
    const FileCase cases[] = {
        {"other source skipped",
         "#0x03:2\n0x0008:\"not this\"\nanything at all\n#0x0B:2\n0x0007:\"no\"\n0x0008:\"Gefunden\"\n", 0x0B, 8,
         "(0x0B:0x0008): Gefunden"},
        {"a later section of the same source",
         "#0x0B:1\n0x0007:\"no\"\n#0x0B:1\n0x0008:\"Zweiter Abschnitt\"\n", 0x0B, 8,
         "(0x0B:0x0008): Zweiter Abschnitt"},
        {"text up to the last quote", "#0x0B:1\n0x0008:\"Ein \"Zitat\" hier\" \n", 0x0B, 8,
         "(0x0B:0x0008): Ein \"Zitat\" hier"},
        {"outside text is no format", "#0x0B:1\n0x0008:\"%s%n%x\"\n", 0x0B, 8, "(0x0B:0x0008): %s%n%x"},
        {"severity digit", "#0x0F:1\n0x0001:\"3Weicher Reset\"\n", 0x0F, 1, "3(0x0F:0x0001): Weicher Reset"},
        {"first line not a header", "0x0008:\"X\"\n", 0x0B, 8, builtin},
        {"empty file", "", 0x0B, 8, builtin},
        {"negative count", "#0x0B:-1\n0x0008:\"X\"\n", 0x0B, 8, builtin},
        {"header without count", "#0x0B:\n0x0008:\"X\"\n", 0x0B, 8, builtin},
        {"huge count", "#0x0C:99999999999999999999\n#0x0B:1\n0x0008:\"X\"\n", 0x0B, 8, builtin},
        {"count runs past the end", "#0x03:5\n0x0001:\"a\"\n", 0x0B, 8, builtin},
        {"no closing quote", "#0x0B:1\n0x0008:\"\n", 0x0B, 8, builtin},
        {"three hex digits", "#0x0B:1\n0x008:\"X\"\n", 0x0B, 8, builtin},
        {"entry without quote", "#0x0B:2\n0x0007:nope\n0x0008:\"X\"\n", 0x0B, 8, builtin},
        {"not an entry ends the search", "#0x0B:2\n# comment\n0x0008:\"X\"\n", 0x0B, 8, builtin},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake.files["/msg/qv_msg_de"] = c.contents;
        EXPECT_EQ(lookupGerman(c.source, c.code), c.expected);
    }
}

TEST_F(ApiMessageFile, PrefixBySource)
{
    fake.files["/msg/wbm_msg_de"] = "#0x13:1\n0x0005:\"Schaltflaeche\"\n";
    // Sibling interface texts come back bare.
    EXPECT_EQ(lookupGerman(0x13, 5), "Schaltflaeche");
    EXPECT_EQ(fake.readPaths.back(), "/msg/wbm_msg_de");

    // Source names and the OS have no message file.
    fake.readPaths.clear();
    // Sources 0x01 and 0x09 are rendered from built-in tables only, and no file is opened for
    // them.
    EXPECT_EQ(lookupGerman(0x01, 9), "(0x01:0x0009): Linux");
    EXPECT_EQ(lookupGerman(0x09, 2), "(0x09:0x0002): No such file or directory");
    EXPECT_TRUE(fake.readPaths.empty());

    // A missing file gives the built-in text.
    EXPECT_EQ(lookupGerman(0x0E, 0x00C4), "(0x0E:0x00C4): Invalid port map");
    EXPECT_EQ(fake.readPaths.back(), "/msg/qv_msg_de");
}

TEST_F(ApiMessageFile, OversizedFileIsReadWithinItsBound)
{
    // An overlong line is malformed, even if the entry follows it.
    fake.files["/msg/qv_msg_de"] = "#0x0B:2\n0x0001:\"" + std::string(5000, 'x') + "\"\n0x0008:\"X\"\n";
    // The 5000-character line is longer than kMaxMessageFileLine, so entry 8 after it is never
    // reached.
    EXPECT_EQ(lookupGerman(0x0B, 8), "(0x0B:0x0008): Invalid controller ID");

    // A line of exactly the longest length is fine.
    const std::string longest = "0x0008:\"" + std::string(kMaxMessageFileLine - 9, 'y') + "\"";
    ASSERT_EQ(longest.size(), kMaxMessageFileLine);
    fake.files["/msg/qv_msg_de"] = "#0x0B:1\n" + longest + "\n";
    EXPECT_EQ(lookupGerman(0x0B, 8), "(0x0B:0x0008): " + std::string(kMaxMessageFileLine - 9, 'y'));

    // Entries beyond the size bound are never seen.
    std::string big = "#0x03:200000\n";
    while (big.size() < 2 * kMaxMessageFileBytes) big += "0x0001:\"padding padding padding\"\n";
    big += "#0x0B:1\n0x0008:\"Zu spaet\"\n";
    fake.files["/msg/qv_msg_de"] = big;
    EXPECT_EQ(lookupGerman(0x0B, 8), "(0x0B:0x0008): Invalid controller ID");
    EXPECT_LE(fake.largestRead, kMaxMessageFileBytes);

    // A text too long for the record gives the not-found line there.
    fake.files["/msg/qv_msg_de"] = "#0x0B:1\n" + longest + "\n";
    // The text found for API code 8, from the longest allowed line, does not fit in the record, so
    // the API not-found line is stored in its place.
    recordApiError(8);
    LastErrorRecord rec;
    qv_get_last_error_localized(rec, 1, "/msg");
    EXPECT_STREQ(rec.text, "(0x0B:0x0008): API message not found");
}

}  // namespace
