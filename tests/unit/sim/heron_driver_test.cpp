// The newer driver's pass-through and the newer firmware's parameter store.
#include <gtest/gtest.h>

#include "drv_support.h"

#include "base/MessageLookup.h"
#include "sim/Refusal.h"

#include <cerrno>
#include <cstdio>

using namespace drvtest;

namespace {

// In machine(), this node leads to the qv-heron controller on host 1.
const std::string kHeron = "/dev/qva0";

// Holds the parts of a controller error as read back out of a returned packet.
struct Refused {
    unsigned status, code;
    std::string extra, message;
};

// The status is packet byte 132 and the code is the 16-bit value at packet offset 22. The texts
// start at offset 26, and both are read as NUL-terminated strings inside the buffer.
Refused refusedOf(const Bytes& b)
{
    const char* texts = reinterpret_cast<const char*>(b.data() + 512 + 26);
    std::string extra = texts;
    // The message starts just past the extra and its NUL; with an empty extra, that is packet
    // offset 27.
    return {b[512 + 132], get16(b, 512 + 22), extra, texts + extra.size() + 1};
}

// Each get must leave 0 both in the header status and in packet byte 132. The value must land at
// data offset 8 (1544), just past the eight-byte record head written by parameterRecord.
TEST(HeronDriver, GetParameterAnswersFromTheStoreAtTheRecordsOffsets)
{
    sim::installMachine(machine(R"({"params": {"model": "QV-TEST-16      ", "architectureId": 7}})"));
    struct Case {
        const char* path;
        unsigned table, param, size;
        Bytes value;
    } cases[] = {
        {"/dev/qva0", 0x402, 8, 16, text("QV-TEST-16      ", 16)},
        {"/dev/qva0", 0x402, 14, 4, {7, 0, 0, 0}},
        {"/dev/qvn0", 0x402, 14, 4, {8, 0, 0, 0}},  // qv-nv default
        {"/dev/qva0", 0x402, 9, 20, text("H72407310001", 20)},
        {"/dev/qva0", 0x403, 3, 1, {24}},
        {"/dev/qva0", 0x403, 15, 2, {0, 2}},
        {"/dev/qva0", 0x000A, 5, 1, {1}},
    };
    for (const Case& c : cases) {
        Bytes b = heronGet(c.table, c.param, c.size);
        Bytes in = b;
        ASSERT_EQ(send(c.path, 0x108, b), 0);
        EXPECT_EQ(get32(b, 4), 0u) << c.param;
        EXPECT_EQ(b[512 + 132], 0) << c.param;
        EXPECT_EQ(slice(b, 1536 + 8, c.size), c.value) << c.param;
        // Only the value and nothing else changes.
        std::copy(c.value.begin(), c.value.end(), in.begin() + 1536 + 8);
        EXPECT_EQ(b, in) << c.param;
    }
}

// The 8-byte log is asked for with 12 bytes, so it comes back padded with NULs to the length
// asked.
TEST(HeronDriver, LogsAreReadWithTheLengthAsked)
{
    sim::installMachine(machine(R"({"params": {"errorLog": "E1 boot\n"}})"));
    Bytes b = heronGet(0x403, 13, 12);
    ASSERT_EQ(send(kHeron, 0x108, b), 0);
    EXPECT_EQ(slice(b, 1544, 12), text("E1 boot\n", 12));
}

// Setting lbaReordering to null removes it. So table 0x000A, parameter 5, which answers 1 in the
// first test, is refused here as an unknown index (0x10C).
TEST(HeronDriver, UnknownTablesParametersSizesAndOpcodesAreControllerErrors)
{
    sim::installMachine(machine(R"({"params": {"lbaReordering": null}})"));
    struct Case {
        Bytes buf;
        unsigned code;
        const char* message;
    } cases[] = {
        {heronGet(0x999, 1, 4), 0x10B, "(0x03:0x010B): Parameter table does not exist"},
        // Table ids go out with bit 15 set; one without it names no table.
        {heronBuffer(0x108, {0x52, 5, 0, 0, 0, 0, 1, 0}, {0x02, 0x04, 8, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                          0, 0, 0, 0, 0, 0, 0, 0}),
         0x10B, "(0x03:0x010B): Parameter table does not exist"},
        {heronGet(0x402, 99, 4), 0x10C, "(0x03:0x010C): Parameter index does not exist"},
        {heronGet(0x000A, 5, 1), 0x10C, "(0x03:0x010C): Parameter index does not exist"},
        {heronGet(0x402, 8, 4), 0x10F, "(0x03:0x010F): Parameter item size mismatch"},
        {heronSet(0x402, 9, text("SHORT", 5)), 0x10F, "(0x03:0x010F): Parameter item size mismatch"},
        {heronBuffer(0x108, {0x77, 2}, {}), 0x101, "(0x03:0x0101): Invalid command opcode"},
        {heronBuffer(0x108, {0x52, 5, 0, 0, 0, 0, 1}, {2, 0x84, 8, 0, 200, 0, 0, 0}), 0x103,
         "(0x03:0x0103): SGL size does not match command"},
        // A flush of a unit the controller does not have.
        {heronBuffer(0x108, {0x0E, 2, 0, 9}, {}), 0x10A, "(0x03:0x010A): Logical unit not present"},
    };
    // Every case must keep driver status 0, carry the refusal in the packet with an empty extra,
    // and leave the data area as sent.
    for (Case& c : cases) {
        // The data area is copied before sending so the last check can prove the refusal left it
        // alone.
        Bytes data = slice(c.buf, 1536, c.buf.size() - 1536);
        ASSERT_EQ(send(kHeron, 0x108, c.buf), 0);
        EXPECT_EQ(get32(c.buf, 4), 0u) << c.message;
        Refused r = refusedOf(c.buf);
        EXPECT_NE(r.status, 0u) << c.message;
        EXPECT_EQ(r.code, c.code) << c.message;
        EXPECT_EQ(r.extra, "") << c.message;
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(slice(c.buf, 1536, data.size()), data) << c.message;
    }
    // The serial still reads as this machine's own, so the refused five-byte set stored nothing.
    Bytes b = heronGet(0x402, 9, 20);
    ASSERT_EQ(send(kHeron, 0x108, b), 0);
    EXPECT_EQ(slice(b, 1544, 20), text("H42407310001", 20));  // the refused set changed nothing
}

// Each refusal reads as the tool's own table words its code, so a line reads
// the same whichever of the two texts the tool shows.
TEST(HeronDriver, EveryCodeTheFirmwareRefusesWithIsWordedAsTheToolsTable)
{
    // This is the source number printed at the front of every heron refusal line.
    const std::uint32_t heronControllerSource = 0x03;
    unsigned previous = 0;
    // The codes must rise strictly, and each text must equal the tool's built-in wording for
    // source 0x03. heronRefusal(code) must carry the code, no extra, and the formatted line.
    for (const auto& [code, text] : sim::heronErrorTexts()) {
        EXPECT_LT(previous, code) << "codes ascending, each once";
        previous = code;
        const std::string table = MessageLookup::lookupBuiltin(heronControllerSource, code);
        char line[160];
        // Worked: code 0x10B gives "(0x03:0x010B): Parameter table does not exist", the same
        // message seen in the refusal cases above.
        std::snprintf(line, sizeof line, "(0x03:0x%04X): %s", code, table.c_str());
        EXPECT_FALSE(table.empty()) << std::hex << code;
        EXPECT_EQ(text, table) << std::hex << code;
        const sim::Refusal r = sim::heronRefusal(code);
        EXPECT_EQ(r.error, code);
        EXPECT_EQ(r.extra, "");
        EXPECT_EQ(r.message, line);
    }
    // A code of no refusal of the firmware's own leaves the wording to the tool.
    EXPECT_EQ(sim::heronRefusal(0x0170).message, "");
}

// The serial number (table 0x402, parameter 9) and parameter 18 of table 0x403 are set, and both
// show in the saved JSON under their names.
TEST(HeronDriver, SetThenGetAndTheStatePersistsThroughSaveAndReload)
{
    sim::SimPlatform& p = sim::installMachine(machine());
    Bytes set = heronSet(0x402, 9, text("NEWSERIAL", 20));
    ASSERT_EQ(send(kHeron, 0x108, set), 0);
    ASSERT_EQ(set[512 + 132], 0);
    Bytes policy = heronSet(0x403, 18, {0});
    ASSERT_EQ(send(kHeron, 0x108, policy), 0);

    nlohmann::json saved = sim::machineToJson(p.machine());
    EXPECT_EQ(saved["controllers"][1]["firmware"]["params"]["serialNumber"], "NEWSERIAL");
    EXPECT_EQ(saved["controllers"][1]["firmware"]["params"]["cacheOnDegradePolicy"], 0);
    // Installing from the saved JSON replaces the machine, so the gets that follow read state that
    // went through the file.
    sim::installMachine(sim::machineFromJson(saved));
    Bytes b = heronGet(0x402, 9, 20);
    ASSERT_EQ(send(kHeron, 0x108, b), 0);
    EXPECT_EQ(slice(b, 1544, 20), text("NEWSERIAL", 20));
    b = heronGet(0x403, 18, 1);
    ASSERT_EQ(send(kHeron, 0x108, b), 0);
    EXPECT_EQ(b[1544], 0);
}

// Code 0x106 locks, and its first data word gets 5000; code 0x107 unlocks. Unlocking while
// unlocked reads 0x1001, locking twice reads 0x1002, and the saved driver state shows locked in
// between.
TEST(HeronDriver, LockStatesAnswerNotLockedAndAlreadyLocked)
{
    sim::SimPlatform& p = sim::installMachine(machine());
    auto status = [](unsigned code) {
        Bytes b = heronBuffer(code, {}, Bytes(12, 0));
        if (code == 0x106) put32(b, 1536, 5000);
        EXPECT_EQ(send(kHeron, code, b), 0);
        return get32(b, 4);
    };
    EXPECT_EQ(status(0x107), 0x1001u);
    EXPECT_EQ(status(0x106), 0u);
    EXPECT_EQ(status(0x106), 0x1002u);
    EXPECT_EQ(sim::machineToJson(p.machine())["controllers"][1]["firmware"]["driver"]["locked"], true);
    EXPECT_EQ(status(0x107), 0u);
    EXPECT_EQ(status(0x107), 0x1001u);
}

// The events carry sequences 5, 6 and 9. Code 0x103 gives the first, 0x102 the last, 0x104 the one
// after a number (7 skips to 9), and 0x105 the one before (9 goes to 6).
TEST(HeronDriver, EventQueueWalksBySequenceAndEndsWithNoMoreEvents)
{
    sim::installMachine(machine(R"({"events": [
        {"sequence": 5, "time": 1797212000, "code": 2, "severity": 1, "parameter": "unit=0"},
        {"sequence": 6, "time": 1797212100, "code": 7, "severity": 3, "byte11": 9, "text": "Own text"},
        {"sequence": 9, "time": 1797212200, "code": 41, "severity": 2}]})"));
    // The lambda returns the sequence number the driver writes at data offset 0. When the header
    // status is nonzero, it returns that status negated instead, such as -0x1003 past either end.
    auto ask = [](unsigned code, unsigned seq, Bytes* out = nullptr) {
        Bytes b = heronBuffer(code, {}, Bytes(112, 0));
        put32(b, 1536, seq);
        Bytes before = b;
        EXPECT_EQ(send(kHeron, code, b), 0);
        if (out) *out = slice(b, 1536, 112);
        // When the status says no more events, everything from the packet onward must be
        // unchanged.
        if (get32(b, 4) == 0x1003) {
            EXPECT_EQ(slice(b, 512, b.size() - 512), slice(before, 512, b.size() - 512));
        }
        return get32(b, 4) ? -static_cast<long>(get32(b, 4)) : static_cast<long>(get32(b, 1536));
    };
    EXPECT_EQ(ask(0x103, 0), 5);
    EXPECT_EQ(ask(0x102, 0), 9);
    EXPECT_EQ(ask(0x104, 5), 6);
    EXPECT_EQ(ask(0x104, 7), 9);
    EXPECT_EQ(ask(0x105, 9), 6);
    EXPECT_EQ(ask(0x104, 9), -0x1003);
    EXPECT_EQ(ask(0x105, 5), -0x1003);

    // The record holds the sequence at 0, the time at 4, a 16-bit code at 8, the severity at 10
    // and byte11 at 11. The parameter text follows from 14 with its NUL, then the text. Event 6
    // has no parameter, so byte 14 is NUL and "Own text" starts at 15.
    Bytes r;
    ask(0x104, 5, &r);
    Bytes expect(112, 0);
    put32(expect, 0, 6);
    put32(expect, 4, 1797212100);
    put16(expect, 8, 7);
    expect[10] = 3;
    expect[11] = 9;
    Bytes texts = {0, 'O', 'w', 'n', ' ', 't', 'e', 'x', 't', 0};
    std::copy(texts.begin(), texts.end(), expect.begin() + 14);
    EXPECT_EQ(r, expect);
    ask(0x103, 0, &r);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + 14)), "unit=0");
}

// Both 60-byte texts plus their NULs would need 14 + 61 + 61 = 136 bytes, more than the 112-byte
// record. So they are cut, keeping byte 111 NUL. A machine with no events answers a request for
// the last event with 0x1003.
TEST(HeronDriver, EmptyQueueAndOverlongEventTextsStayInsideTheRecord)
{
    sim::installMachine(machine(R"({"events": [{"parameter": ")" + std::string(60, 'p') + R"(", "text": ")" +
                                std::string(60, 't') + R"("}]})"));
    Bytes b = heronBuffer(0x103, {}, Bytes(112, 0));
    ASSERT_EQ(send(kHeron, 0x103, b), 0);
    EXPECT_EQ(get32(b, 1536), 1u);  // numbered from 1 when the file gives none
    EXPECT_EQ(b[1536 + 111], 0);
    sim::installMachine(machine());
    b = heronBuffer(0x102, {}, Bytes(112, 0));
    ASSERT_EQ(send(kHeron, 0x102, b), 0);
    EXPECT_EQ(get32(b, 4), 0x1003u);
}

// The version text fills the record from offset 0. The srl value goes at 38, srlLowest at 44,
// srlHighest at 50, and wordA and wordB at 52 and 54. Every other byte stays zero.
TEST(HeronDriver, CompatibilityRecordBeginsWithTheDriverVersion)
{
    sim::installMachine(machine(R"({"driver": {"version": "3.00.04.070", "srlLowest": 24, "srlHighest": 29,
                                               "srl": 29, "wordA": 3, "wordB": 7}})"));
    Bytes b = heronBuffer(0x101, {}, Bytes(128, 0));
    ASSERT_EQ(send(kHeron, 0x101, b), 0);
    Bytes expect = text("3.00.04.070", 128);
    put16(expect, 38, 29);
    put16(expect, 44, 24);
    put16(expect, 50, 29);
    put16(expect, 52, 3);
    put16(expect, 54, 7);
    EXPECT_EQ(get32(b, 4), 0u);
    EXPECT_EQ(slice(b, 1536, 128), expect);
}

// Parameter 21 with size 8 gives a 16-byte record, so the data length is 16. The buffer sizes
// below then trace each refusal. 1535 bytes cannot hold the data start. A data length of 17
// exceeds what follows. A request code that differs from the header's is refused. An unknown code
// gets ENOTTY. Event and lock buffers with too little data are refused.
TEST(HeronDriver, ShortBuffersAndUnknownRequestsAreRefusedAndNothingPastLenIsTouched)
{
    sim::installMachine(machine());
    Bytes b = heronGet(0x402, 21, 8);  // 16 bytes of data
    Bytes headerOnly = slice(b, 0, 1535);
    EXPECT_EQ(send(kHeron, 0x108, headerOnly), EINVAL);
    Bytes tooLong = b;
    put32(tooLong, 20, 17);  // one byte more data than the buffer holds
    EXPECT_EQ(send(kHeron, 0x108, tooLong), EINVAL);
    Bytes otherCode = b;
    EXPECT_EQ(send(kHeron, 0x107, otherCode), EINVAL);  // header says 0x108
    Bytes unknown = heronBuffer(0x109, {}, {});
    EXPECT_EQ(send(kHeron, 0x109, unknown), ENOTTY);
    Bytes shortEvent = heronBuffer(0x103, {}, Bytes(100, 0));
    EXPECT_EQ(send(kHeron, 0x103, shortEvent), EINVAL);
    Bytes shortLock = heronBuffer(0x106, {}, Bytes(4, 0));
    EXPECT_EQ(send(kHeron, 0x106, shortLock), EINVAL);

    // The buffer the platform passes ends at len; bytes after it stay.
    Bytes record = heronBuffer(0x101, {}, Bytes(8, 0));
    Bytes padded = record;
    padded.resize(record.size() + 8, 0xEE);
    ASSERT_EQ(send(kHeron, 0x101, padded, record.size()), 0);
    // With only eight data bytes, just the first eight characters of the default version are
    // written, and the guard bytes past len keep 0xEE.
    EXPECT_EQ(slice(padded, 1536, 8), text("3.00.04.", 8));
    EXPECT_EQ(slice(padded, record.size(), 8), Bytes(8, 0xEE));
}

}  // namespace
