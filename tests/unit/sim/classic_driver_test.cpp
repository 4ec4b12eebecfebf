// The older driver's pass-through and the older firmware.
#include <gtest/gtest.h>

#include "drv_support.h"

#include <cerrno>

using namespace drvtest;

namespace {

// Device node of the older driver; every request in these tests goes to it.
const std::string kClassic = "/dev/qve0";

TEST(ClassicDriver, GetParameterFillsTheRecordAndLeavesTheRestOfTheBuffer)
{
    // The memory value 64 set here is read back below as the bytes 64, 0, 0, 0.
    sim::installMachine(machine("{}", R"({"params": {"memory": 64}})"));
    struct Case {
        unsigned table, param, size;
        Bytes value;
    } cases[] = {
        {0x402, 8, 16, text("QV-LK7508       ", 16)},
        {0x402, 9, 20, text("LK2407310000", 20)},
        {0x402, 10, 4, {64, 0, 0, 0}},
        {0x403, 3, 1, {8}},
        {0x405, 4, 1, {25}},
        {0x0003, 3, 16, Bytes(16, 0)},
    };
    for (const Case& c : cases) {
        // The expected buffer is the request itself with only the value copied in at offset 1028,
        // so request 31 may change nothing else.
        Bytes b = classicGet(c.table, c.param, c.size);
        Bytes expect = b;
        std::copy(c.value.begin(), c.value.end(), expect.begin() + 1028);
        ASSERT_EQ(send(kClassic, 31, b), 0);
        EXPECT_EQ(b, expect) << c.param;  // status and flags bytes stay 0
    }
}

// A refused request still returns 0 from send. The refusal shows only in the status byte at 516
// and the flags byte at 517, and the data area from 1024 comes back as sent.
TEST(ClassicDriver, RefusalsSetStatusAndFlags)
{
    sim::installMachine(machine());
    struct Case {
        unsigned long request;
        Bytes buf;
        unsigned flags, status;
    } cases[] = {
        {31, classicGet(0x999, 1, 4), 0x15, 0xC1},
        {31, classicGet(0x402, 99, 4), 0x16, 0xC1},
        {31, classicGet(0x402, 8, 4), 0x0E, 0xC1},
        {31, classicBuffer({0x52, 4}, {}), 0x0E, 0xC1},
        {31, classicBuffer({0x77, 2}, {}), 0x00, 0xD2},
        {28, classicGet(0x402, 8, 16), 0x00, 0xDB},
    };
    for (Case& c : cases) {
        Bytes data = slice(c.buf, 1024, c.buf.size() - 1024);
        ASSERT_EQ(send(kClassic, c.request, c.buf), 0);
        EXPECT_EQ(c.buf[512 + 4], c.status);
        EXPECT_EQ(c.buf[512 + 5], c.flags);
        EXPECT_EQ(slice(c.buf, 1024, data.size()), data);
    }
}

TEST(ClassicDriver, SetSizesByTheDataLengthAndPersists)
{
    sim::SimPlatform& p = sim::installMachine(machine());
    // 20 bytes of serial number: the record's size byte carries only the low byte.
    Bytes set = classicBuffer({0x53, 4, 0, 0, 0, 0, 1}, classicRecord(0x402, 9, 20, text("LKNEW", 20)));
    // The size byte is overwritten with 0xFF, yet the set still succeeds and stores all 20 bytes,
    // so the length comes from the data and not from that byte.
    set[1024 + 3] = 0xFF;
    ASSERT_EQ(send(kClassic, 31, set), 0);
    EXPECT_EQ(set[512 + 4], 0);
    // Saving to JSON and reinstalling from it proves the value persists beyond the running
    // machine.
    nlohmann::json saved = sim::machineToJson(p.machine());
    EXPECT_EQ(saved["controllers"][0]["firmware"]["params"]["serialNumber"], "LKNEW");
    sim::installMachine(sim::machineFromJson(saved));
    Bytes b = classicGet(0x402, 9, 20);
    ASSERT_EQ(send(kClassic, 31, b), 0);
    EXPECT_EQ(slice(b, 1028, 20), text("LKNEW", 20));
}

TEST(ClassicDriver, EventFetchDequeuesAndAnEmptyQueueAnswersCodeZero)
{
    // The second event has no parameter and reads back as 0. Once the queue is empty, the fetch
    // still succeeds and returns code 0, overwriting the 0xAA fill.
    sim::SimPlatform& p = sim::installMachine(machine("{}", R"({"events": [{"code": 9, "parameter": 3}, {"code": 1}]})"));
    auto fetch = [] {
        Bytes b = classicBuffer({0x5C, 4}, Bytes(2, 0xAA));
        EXPECT_EQ(send(kClassic, 28, b), 0);
        EXPECT_EQ(b[512 + 4], 0);
        return slice(b, 1024, 2);
    };
    EXPECT_EQ(fetch(), (Bytes{9, 3}));
    EXPECT_EQ(sim::machineToJson(p.machine())["controllers"][0]["firmware"]["events"].size(), 1u);
    EXPECT_EQ(fetch(), (Bytes{1, 0}));
    EXPECT_EQ(fetch(), (Bytes{0, 0}));
}

TEST(ClassicDriver, ErrorLogFillsTheDataArea)
{
    sim::installMachine(machine("{}", R"({"errorLog": "E7 fan\n"})"));
    // The whole 32768-byte data area is rewritten, 0xAA fill included, to the log text as text()
    // lays it out.
    Bytes b = classicBuffer({0x59, 4, 0, 0, 0, 0, 2}, Bytes(32768, 0xAA));
    ASSERT_EQ(send(kClassic, 31, b), 0);
    EXPECT_EQ(slice(b, 1024, 32768), text("E7 fan\n", 32768));
}

TEST(ClassicDriver, ShortBuffersAndUnknownRequestsAreRefused)
{
    sim::installMachine(machine());
    Bytes b = classicGet(0x402, 8, 16);
    // A 1023-byte buffer is one short of the 1024-byte header, and a length field of 21 written at
    // offset 0 is refused too. Request 30 is not known at all.
    Bytes head = slice(b, 0, 1023);
    EXPECT_EQ(send(kClassic, 31, head), EINVAL);
    Bytes tooLong = b;
    put32(tooLong, 0, 21);
    EXPECT_EQ(send(kClassic, 31, tooLong), EINVAL);
    EXPECT_EQ(send(kClassic, 30, b), ENOTTY);

    Bytes padded = b;
    padded.resize(b.size() + 4, 0xEE);
    // With an explicit length of b.size(), the four 0xEE bytes beyond it stay untouched.
    ASSERT_EQ(send(kClassic, 31, padded, b.size()), 0);
    EXPECT_EQ(slice(padded, b.size(), 4), Bytes(4, 0xEE));
}

}  // namespace
