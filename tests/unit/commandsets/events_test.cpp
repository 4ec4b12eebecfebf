// The event operations of both command sets against the simulated drivers:
// the records they hand out, the end of the queue, the bounds of every text,
// and the newer family's post-event command.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "api/qv_api.h"
#include "support/ApiHandles.h"
#include "base/LastError.h"
#include "base/LittleEndian.h"
#include "commandsets/heron/FamilyHeron.h"
#include "sim/Drivers.h"
#include "sim/TestSupport.h"

namespace {

using apitest::controller;

// c0 older, c1 newer.
void install(const std::string& classicEvents, const std::string& heronEvents, const std::string& faults = "[]")
{
    // The caller's JSON arrays are spliced in as they are, so each test decides the two queues and
    // any driver faults. Host 0 runs the classic driver and host 1 runs the heron driver.
    sim::installMachine(R"({"controllers": [
        {"driver": "qv-classic", "host": 0, "firmware": {"events": )" + classicEvents + R"(}},
        {"driver": "qv-heron", "host": 1, "firmware": {"events": )" + heronEvents + R"(}}],
        "faults": )" + faults + "}");
}

// The first event has extra bytes and a parameter. The second has the controller's own text. The
// third has a code with no table row and no parameter.
const char* kHeronEvents = R"([
    {"sequence": 5, "time": 1797200000, "code": 2, "severity": 1, "byte11": 7, "byte12": 9, "parameter": "unit=0"},
    {"sequence": 6, "time": 1797200060, "code": 41, "severity": 3, "parameter": "unit=1", "text": "Verify began"},
    {"sequence": 9, "time": 1797200120, "code": 32775, "severity": 2}])";

TEST(HeronEvents, RecordsFromTheDriver)
{
    install("[]", kHeronEvents);
    const ObjectHandle c1 = controller(1);
    EventRecord e;
    // The first fetch returns the oldest queued event, sequence 5, with each field copied from the
    // driver record.
    ASSERT_EQ(qv_get_first_event(c1, e), 0);
    EXPECT_EQ(e.sequence(), 5u);
    EXPECT_EQ(e.time(), 1797200000u);
    EXPECT_EQ(e.code(), 2);
    EXPECT_EQ(e.severity(), 1);
    EXPECT_EQ(e.bytes[11], 7);
    EXPECT_EQ(e.bytes[12], 9);
    EXPECT_EQ(e.parameter(), "unit=0");
    // The parameter's length byte holds 6, the length of "unit=0".
    EXPECT_EQ(e.bytes[EventRecord::kParameterLength], 6);
    // The table row's text is built as the bracketed identifier, then ": ", then the row text,
    // then ": " and the parameter.
    EXPECT_EQ(e.text(), "(0x04:0x0002): Degraded unit: unit=0");
    // The text length byte is kept equal to the length of the built text.
    EXPECT_EQ(e.bytes[EventRecord::kTextLength], e.text().size());

    // The controller's own text stands unchanged, with no identifier.
    ASSERT_EQ(qv_get_next_event(c1, e.sequence(), e), 0);
    // Fetching next from sequence 5 gives sequence 6, whose own text gets only ": " and the
    // parameter appended.
    EXPECT_EQ(e.text(), "Verify began: unit=1");
    // A code without a row and no parameter: an empty text.
    ASSERT_EQ(qv_get_next_event(c1, e.sequence(), e), 0);
    EXPECT_EQ(e.sequence(), 9u);
    // Code 32775 has neither a row nor a parameter, so nothing at all is built, not even the
    // identifier.
    EXPECT_EQ(e.text(), "");

    ASSERT_EQ(qv_get_last_event(c1, e), 0);
    EXPECT_EQ(e.sequence(), 9u);
    // Walking back from 9 skips nothing: sequence 6 is the one before it in the queue.
    ASSERT_EQ(qv_get_previous_event(c1, 9, e), 0);
    EXPECT_EQ(e.sequence(), 6u);
    // The driver is asked with the reference number in the record.
    const auto requests = sim::simPlatform().requests("ioctl");
    ASSERT_FALSE(requests.empty());
    // The last ioctl came from the previous-event call: code 0x105 sits at the start of its buffer
    // and the sequence 9 sits at offset 1536.
    EXPECT_EQ(getU32(&requests.back().in[0]), 0x105u);
    EXPECT_EQ(getU32(&requests.back().in[1536]), 9u);
}

TEST(HeronEvents, EndOfTheQueueIsAnEmptyRecord)
{
    // 0x1004 "AEN clobber occurred" ends it like 0x1003.
    install("[]", kHeronEvents, R"([{"call": "driver", "host": 1, "code": 259, "status": 4100}])");
    const ObjectHandle c1 = controller(1);
    EventRecord e;
    // Four different ways to reach the queue's end all give the same empty record. Two run past
    // the ends and one is a clobbered first fetch. The fourth starts after the largest 32-bit
    // sequence.
    for (int step = 0; step < 4; ++step) {
        int result = -1;
        switch (step) {
        case 0: result = qv_get_next_event(c1, 9, e); break;      // after the newest
        case 1: result = qv_get_previous_event(c1, 5, e); break;  // before the oldest
        case 2: result = qv_get_first_event(c1, e); break;        // clobbered
        case 3: result = qv_get_next_event(c1, 0xFFFFFFFF, e); break;
        }
        ASSERT_EQ(result, 0) << step;
        EXPECT_EQ(e.code(), 0) << step;
        EXPECT_EQ(e.sequence(), 0u) << step;
        EXPECT_EQ(e.time(), 0u) << step;
        // An empty record still carries the "AEN queue empty" text with code 0 in its identifier.
        EXPECT_EQ(e.text(), "(0x04:0x0000): AEN queue empty") << step;
    }
}

// Hands out one fixed driver record for every event request; everything
// else goes to the simulated driver.
class RawEventDevice : public sim::Device {
public:
    // Wraps a real heron driver so that requests other than event fetches still behave as on the
    // simulated machine.
    RawEventDevice(sim::SimMachine& m, sim::Controller& c, const std::array<std::uint8_t, 112>& record)
        : inner_(m, c), record_(record)
    {
    }
    int ioctl(unsigned long request, std::uint8_t* buf, std::size_t len, int& result) override
    {
        // Requests 0x102 to 0x105 are treated as event fetches, and everything outside that range
        // goes to the wrapped driver.
        if (request < 0x102 || request > 0x105) return inner_.ioctl(request, buf, len, result);
        result = 0;
        // The fixed 112-byte record is placed at offset 1536 of the buffer, the same offset the
        // first test reads the sequence from.
        std::copy(record_.begin(), record_.end(), buf + 1536);
        // A zero word is written at offset 4 of the buffer for every answered event request.
        putU32(buf + 4, 0);
        return 0;
    }
    void flush() override { inner_.flush(); }

private:
    sim::HeronDriver inner_;
    std::array<std::uint8_t, 112> record_;
};

// Reinstalls a single heron controller each time it is called, so the two calls in the test below
// do not share state.
EventRecord firstFromRawRecord(const std::array<std::uint8_t, 112>& record)
{
    sim::installMachine(R"({"controllers": [{"driver": "qv-heron", "host": 0}]})");
    // The factory captures the record by value, so later changes to the caller's array do not
    // reach a device that has already been built.
    sim::simPlatform().setDeviceFactory([record](sim::SimMachine& m, sim::Controller& c) {
        return std::unique_ptr<sim::Device>(new RawEventDevice(m, c, record));
    });
    EventRecord e;
    EXPECT_EQ(qv_get_first_event(controller(0), e), 0);
    return e;
}

TEST(HeronEvents, DriverStringsReadNoFurtherThanTheRecord)
{
    // Starts from all zero bytes, so any byte not set below is zero.
    std::array<std::uint8_t, 112> record{};
    putU32(&record[0], 3);
    // Code 2 at offset 8 selects the "Degraded unit" row, as in the first heron test.
    putU16(&record[8], 2);
    record[10] = 1;
    // A parameter filling bytes 14 to 111 with no terminator: held to the
    // 97 characters the field keeps; no own text follows.
    for (std::size_t i = 14; i < 112; ++i) record[i] = 'p';
    // The reader stops at the record's 112th byte even though no terminator is present.
    EventRecord e = firstFromRawRecord(record);
    EXPECT_EQ(e.parameter(), std::string(97, 'p'));
    EXPECT_EQ(e.text(), "(0x04:0x0002): Degraded unit: " + std::string(97, 'p'));

    // A terminated parameter and an own text running to the record's end.
    for (std::size_t i = 14; i < 112; ++i) record[i] = 't';
    // After "u" and its terminator at byte 15, the 96 bytes from 16 to 111 are all 't'. They are
    // read as the own text with no terminator.
    record[14] = 'u';
    record[15] = 0;
    e = firstFromRawRecord(record);
    EXPECT_EQ(e.parameter(), "u");
    // Because an own text is present, no identifier prefix is added; the text is followed by ":
    // u".
    EXPECT_EQ(e.text(), std::string(96, 't') + ": u");
}

TEST(EventRecordFields, TextsAreHeldToTheirFields)
{
    EventRecord e;
    // setText keeps at most 255 of the 300 characters and writes a terminator after them.
    e.setText(std::string(300, 'x'));
    EXPECT_EQ(e.text(), std::string(255, 'x'));
    EXPECT_EQ(e.bytes[EventRecord::kTextLength], 255);
    EXPECT_EQ(e.bytes[EventRecord::kText + 255], 0);
    e.setParameter(std::string(120, 'y'));
    // setParameter keeps at most 97 of 120 characters.
    EXPECT_EQ(e.parameter(), std::string(97, 'y'));
    // A length byte beyond the field reads no further than the field.
    e.bytes[EventRecord::kParameterLength] = 250;
    EXPECT_EQ(e.parameter().size(), 97u);
}

TEST(ClassicEvents, EachFetchDequeuesOneEvent)
{
    // The classic queue holds codes and numeric parameters only. Sequence and time always read as
    // zero here.
    install(R"([{"code": 9, "parameter": 3}, {"code": 1, "parameter": 5}, {"code": 14, "parameter": 7},
                {"code": 47, "parameter": 200}])",
            "[]");
    const ObjectHandle c0 = controller(0);
    EventRecord e;
    ASSERT_EQ(qv_get_first_event(c0, e), 0);
    EXPECT_EQ(e.code(), 9);
    // The severity comes from the classic table's row for code 9, not from the queue entry.
    EXPECT_EQ(e.severity(), 2);
    EXPECT_EQ(e.text(), "(0x0F:0x0009): ATA port timeout: Port #3");
    // The numeric parameter 3 becomes the text "3" and appears in the message as "Port #3".
    EXPECT_EQ(e.parameter(), "3");
    EXPECT_EQ(e.sequence(), 0u);
    EXPECT_EQ(e.time(), 0u);
    // Next is the same dequeue; the sequence number is not sent.
    ASSERT_EQ(qv_get_next_event(c0, 1234, e), 0);
    EXPECT_EQ(e.code(), 1);
    EXPECT_EQ(e.severity(), 3);
    EXPECT_EQ(e.text(), "(0x0F:0x0001): Soft reset occurred");
    // Code 1's row takes no parameter, so the queued 5 does not appear and the parameter field is
    // empty.
    EXPECT_EQ(e.parameter(), "");
    // A code the table does not know: no severity, no text read outside it.
    ASSERT_EQ(qv_get_first_event(c0, e), 0);
    EXPECT_EQ(e.code(), 14);
    // Code 14 has no row: severity stays 0 and the text is only the identifier.
    EXPECT_EQ(e.severity(), 0);
    EXPECT_EQ(e.text(), "(0x0F:0x000E)");
    ASSERT_EQ(qv_get_first_event(c0, e), 0);
    // Parameter 200 appears in the message as "Unit #200".
    EXPECT_EQ(e.text(), "(0x0F:0x002F): Verify error: Unit not previously initialized: Unit #200");
    ASSERT_EQ(qv_get_first_event(c0, e), 0);
    EXPECT_EQ(e.code(), 0);
    // With the four events used up, the next dequeue returns the empty-queue record.
    EXPECT_EQ(e.text(), "(0x0F:0x0000): AEN queue empty");

    const auto requests = sim::simPlatform().requests("ioctl");
    ASSERT_FALSE(requests.empty());
    // Every classic fetch goes out as control request 28. Its command bytes begin at offset 512 of
    // the buffer.
    EXPECT_EQ(requests.back().request, 28u);
    EXPECT_EQ(requests.back().in[512], 0x5C);
    EXPECT_EQ(requests.back().in[513], 4);

    // No newest event and no walking back on the older family.
    EXPECT_EQ(qv_get_last_event(c0, e), -1);
    // Both walk calls fail with API code 2 on the classic family.
    EXPECT_EQ(lastErrorRecord().apiCode, 2u);
    EXPECT_EQ(qv_get_previous_event(c0, 1, e), -1);
    EXPECT_EQ(lastErrorRecord().apiCode, 2u);
}

// Builds a post record by hand. The fixed middle bytes and the sense bytes 0xA0+i let the block
// tests tell each source byte apart.
EventPostRecord postRecord(std::int16_t code, std::uint8_t source, const std::string& parameter,
                           const std::string& text)
{
    EventPostRecord r;
    putU16(&r.bytes[EventPostRecord::kCode], static_cast<std::uint16_t>(code));
    r.bytes[EventPostRecord::kByte2] = 0x21;
    r.bytes[EventPostRecord::kSource] = source;
    putU32(&r.bytes[EventPostRecord::kWord], 0x12345678);
    // The copies stop at 98 and 256 bytes, but the length bytes take the full sizes cut to 8 bits.
    // This lets tests pass lengths longer than the fields.
    for (std::size_t i = 0; i < parameter.size() && i < 98; ++i)
        r.bytes[EventPostRecord::kParameter + i] = static_cast<std::uint8_t>(parameter[i]);
    r.bytes[EventPostRecord::kParameterLength] = static_cast<std::uint8_t>(parameter.size());
    for (std::size_t i = 0; i < text.size() && i < 256; ++i)
        r.bytes[EventPostRecord::kText + i] = static_cast<std::uint8_t>(text[i]);
    r.bytes[EventPostRecord::kTextLength] = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < EventPostRecord::kSenseSize; ++i)
        r.bytes[EventPostRecord::kSense + i] = static_cast<std::uint8_t>(0xA0 + i);
    return r;
}

// The 128-byte block of the last post.
std::vector<std::uint8_t> lastPostBlock()
{
    // Inspects only the newest ioctl, so it must be called right after each post.
    const auto r = sim::simPlatform().requests("ioctl").back();
    EXPECT_EQ(getU32(&r.in[0]), 0x108u);
    EXPECT_EQ(r.in[512 + 128], 0x5B);
    // The word count at offset 129 of the command assumes three address words, which holds on
    // x86_64.
    EXPECT_EQ(r.in[512 + 129], 5);  // 2 + three address words on x86_64
    EXPECT_EQ(getU16(&r.in[512 + 134]), 1);
    // The 128-byte block posted to the firmware starts at offset 1536 of the request buffer.
    return std::vector<std::uint8_t>(r.in.begin() + 1536, r.in.begin() + 1536 + 128);
}

TEST(HeronPostEvent, BlockLayoutAndTextLimits)
{
    install("[]", "[]");
    FamilyHeron& heron = familyHeron();
    const ObjectHandle c1 = controller(1);

    // Source 2 with a short parameter and text.
    ASSERT_EQ(heron.postEvent(c1, postRecord(0x33, 2, "unit=4", "Migration started")), 0);
    std::vector<std::uint8_t> b = lastPostBlock();
    EXPECT_EQ(b[0], 0xF1);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(b[2], 0xA2);
    EXPECT_EQ(b[7], 0x75);
    // The sense bytes 12 and 13 pass through at their own positions: 0xAC and 0xAD are 0xA0+12 and
    // 0xA0+13.
    EXPECT_EQ(b[12], 0xAC);
    EXPECT_EQ(b[13], 0xAD);
    // Offset 18 gets the low half of the word 0x12345678, and offset 127 gets its top byte 0x12.
    EXPECT_EQ(getU16(&b[18]), 0x5678);
    EXPECT_EQ(getU16(&b[22]), 0x33);
    EXPECT_EQ(b[24], 0x32);
    EXPECT_EQ(b[25], 0x21);
    // The parameter starts at block offset 26. The text follows the parameter's terminator, here
    // at 33.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[26])), "unit=4");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[33])), "Migration started");
    EXPECT_EQ(b[124], 0x80);
    EXPECT_EQ(b[127], 0x12);

    // Source bit 7: the caller's sense bytes as they are.
    ASSERT_EQ(heron.postEvent(c1, postRecord(0x33, 0x80, "", "")), 0);
    b = lastPostBlock();
    // With source bit 7 set, the first 18 bytes are the caller's sense bytes unchanged.
    for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(b[i], 0xA0 + i) << i;
    EXPECT_EQ(b[24], 0x40);

    // A 120-character parameter goes out cut to 96, leaving no text.
    ASSERT_EQ(heron.postEvent(c1, postRecord(0x33, 1, std::string(120, 'p'), "lost")), 0);
    b = lastPostBlock();
    // Bytes 26 to 123 are shared by the parameter, the text and their two terminators. A
    // 96-character parameter plus its terminator and a zero byte fills them, so the text is
    // dropped.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[26])), std::string(96, 'p'));
    EXPECT_EQ(b[26 + 97], 0);
    // A 90-character one leaves room for six characters of the text.
    ASSERT_EQ(heron.postEvent(c1, postRecord(0x33, 1, std::string(90, 'p'), "abcdefghij")), 0);
    b = lastPostBlock();
    // A 90-character parameter ends at 115 and its terminator sits at 116. The text starts at 117,
    // which leaves six characters and a terminator before byte 124.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[26 + 91])), "abcdef");

    // The simulated driver now holds the posted events.
    EventRecord e;
    ASSERT_EQ(qv_get_first_event(c1, e), 0);
    EXPECT_EQ(e.code(), 0x33);
    EXPECT_EQ(e.text(), "Migration started: unit=4");
    ASSERT_EQ(qv_get_last_event(c1, e), 0);
    // The parameter of the last post was cut only in the outgoing block. The simulated queue keeps
    // all 90 characters.
    EXPECT_EQ(e.parameter(), std::string(90, 'p'));
}

TEST(HeronPostEvent, FullQueueDropsItsOldestEvent)
{
    std::string events = "[";
    // Fills the heron queue to 256 events numbered 1 to 256.
    for (int i = 1; i <= 256; ++i)
        events += std::string(i > 1 ? "," : "") + R"({"sequence": )" + std::to_string(i) + R"(, "code": 1})";
    install("[]", events + "]");
    const ObjectHandle c1 = controller(1);
    ASSERT_EQ(familyHeron().postEvent(c1, postRecord(5, 0, "unit=0", "")), 0);
    EventRecord e;
    ASSERT_EQ(qv_get_first_event(c1, e), 0);
    // Posting to a full queue removes the oldest event, sequence 1, before adding the new one.
    EXPECT_EQ(e.sequence(), 2u);
    ASSERT_EQ(qv_get_last_event(c1, e), 0);
    // The posted event gets the next sequence after the newest, 256 + 1 = 257.
    EXPECT_EQ(e.sequence(), 257u);
    EXPECT_EQ(e.code(), 5);
}

TEST(SimEventQueues, MachineFileHoldsAtMostTheCapacity)
{
    std::string heron = "[", classic = "[";
    for (int i = 1; i <= 257; ++i) {
        heron += std::string(i > 1 ? "," : "") + R"({"code": 1})";
        classic += std::string(i > 1 ? "," : "") + R"({"code": 1})";
    }
    // 257 entries exceed both drivers' capacity, so installing the machine throws for either
    // family.
    EXPECT_ANY_THROW(install("[]", heron + "]"));
    EXPECT_ANY_THROW(install(classic + "]", "[]"));
}

}  // namespace

TEST(PostEventEntry, SourceKindAndFamilyAreCheckedInThatOrder)
{
    sim::installMachine(R"({"controllers": [
        {"driver": "qv-classic", "host": 0},
        {"driver": "qv-heron", "host": 1, "firmware": {"params": {"architectureId": 7}}},
        {"driver": "qv-heron", "host": 2}]})");
    const ObjectHandle c1 = controller(1);

    // Controller 1 is heron hardware with architecture 7, and a post with source 3 is accepted
    // there.
    ASSERT_EQ(qv_post_event(c1, postRecord(0x33, 3, "unit=1", "Posted")), 0);
    EventRecord e;
    ASSERT_EQ(qv_get_last_event(c1, e), 0);
    EXPECT_EQ(e.text(), "Posted: unit=1");

    struct Case {
        ObjectHandle handle;
        std::uint8_t source;
        std::uint32_t error;
    };
    ObjectHandle drive;
    ASSERT_EQ(qv_make_drive_handle(1, 0, drive), 0);
    // Each case fails at the first check it breaks. Controller 0 with source 200 yields the source
    // code 131 rather than the family code 2. This shows the source is checked before the family.
    const Case cases[] = {
        {c1, 4, 131},            // neither 0 to 3 nor 128
        {c1, 127, 131},
        {drive, 0, 8},           // not a controller
        {controller(0), 0, 2},   // the older family
        {controller(2), 128, 2}, // family 4
        {controller(0), 200, 131},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qv_post_event(c.handle, postRecord(1, c.source, "", "")), -1) << int(c.source);
        EXPECT_EQ(lastErrorRecord().apiCode, c.error) << int(c.source);
    }
    // The failed posts added nothing, so the newest event is still the accepted one.
    ASSERT_EQ(qv_get_last_event(c1, e), 0);
    EXPECT_EQ(e.text(), "Posted: unit=1");
}
