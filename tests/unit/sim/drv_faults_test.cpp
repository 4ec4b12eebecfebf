// Driver statuses, controller errors and errno sequences injected from the
// machine file, on the nth matching request.
#include <gtest/gtest.h>

#include "drv_support.h"

#include <cerrno>

using namespace drvtest;

namespace {

// Fault one matches driver code 264 (0x108) on table 1026 (0x402), parameter 14, and fires only on
// its second match. So of three identical gets, only the middle one reads 0x1004 (4100). Fault two
// answers code 262 (0x106) with 0x1002 (4098), but only for host 1.
TEST(DrvFaults, DriverStatusFiresOnTheNthMatchingRequestAndLeavesThePacket)
{
    sim::installMachine(machine("{}", "{}", R"([
        {"call": "driver", "code": 264, "table": 1026, "param": 14, "status": 4100, "nth": 2},
        {"call": "driver", "code": 262, "host": 1, "status": 4098}])"));
    std::vector<unsigned> statuses;
    for (int i = 0; i < 3; ++i) {
        Bytes b = heronGet(0x402, 14, 4);
        // The copy taken before sending is what the check below compares the packet and data
        // against.
        Bytes before = b;
        ASSERT_EQ(send("/dev/qva0", 0x108, b), 0);
        statuses.push_back(get32(b, 4));
        // When a status fires, only the first eight header bytes may differ, since they hold the
        // status at offset 4. The packet from 512 and the data from 1536 must come back exactly as
        // sent.
        if (get32(b, 4)) {
            EXPECT_EQ(slice(b, 8, b.size() - 8), slice(before, 8, b.size() - 8));
        }
    }
    EXPECT_EQ(statuses, (std::vector<unsigned>{0, 0x1004, 0}));
    // Parameter 8 of the same table does not match the fault's parameter 14, so it completes with
    // status 0 even after the fault has used its one firing.
    Bytes other = heronGet(0x402, 8, 16);
    ASSERT_EQ(send("/dev/qva0", 0x108, other), 0);
    EXPECT_EQ(get32(other, 4), 0u);
    // In machine(), /dev/qvn0 leads to host 2, so the host-1 fault lets this lock through.
    // /dev/qva0 is host 1, so the same request there reads 0x1002.
    Bytes lock = heronBuffer(0x106, {}, Bytes(12, 0));
    ASSERT_EQ(send("/dev/qvn0", 0x106, lock), 0);  // another host
    EXPECT_EQ(get32(lock, 4), 0u);
    // The buffer is rebuilt because the send above wrote its status into lock.
    lock = heronBuffer(0x106, {}, Bytes(12, 0));
    ASSERT_EQ(send("/dev/qva0", 0x106, lock), 0);
    EXPECT_EQ(get32(lock, 4), 0x1002u);
}

// The fault matches opcode 82 (0x52, the byte heronGet puts at 640) on table 1027 (0x403),
// parameter 15. The driver status at header offset 4 stays 0. The error goes into the packet
// instead: byte 132 becomes 0xC1, the code 564 goes at offset 22, and the texts start at offset
// 26.
TEST(DrvFaults, ControllerErrorCarriesCodeAndBothTexts)
{
    sim::installMachine(machine("{}", "{}", R"([
        {"call": "controller", "opcode": 82, "table": 1027, "param": 15,
         "error": 564, "extra": "chunk 3", "message": "Binary image checksum error detected"}])"));
    Bytes b = heronGet(0x403, 15, 2);
    ASSERT_EQ(send("/dev/qva0", 0x108, b), 0);
    EXPECT_EQ(get32(b, 4), 0u);
    EXPECT_EQ(b[512 + 132], 0xC1);
    EXPECT_EQ(get16(b, 512 + 22), 564u);
    // Worked: "chunk 3" plus its NUL is 8 bytes, and the 36-character message plus its NUL is 37,
    // which makes 45. The 46-byte expectation takes one more NUL from the literal, and with 8 more
    // this covers all 54 bytes read.
    std::string texts(reinterpret_cast<const char*>(b.data() + 512 + 26), 54);
    EXPECT_EQ(texts, std::string("chunk 3\0Binary image checksum error detected\0", 46) + std::string(8, '\0'));
    // The value bytes at 1544 stay zero, because a controller error leaves the parameter
    // unanswered.
    EXPECT_EQ(slice(b, 1544, 2), (Bytes{0, 0}));
}

// Both faults match code 264, on the first and second request in turn. The 1200-character message
// is longer than the 998 bytes between packet offset 26 and the data at 1536, so it must be cut to
// fit.
TEST(DrvFaults, UnterminatedAndOverlongTextsStayInsideThePacket)
{
    sim::installMachine(machine("{}", "{}", R"([
        {"call": "controller", "code": 264, "error": 256, "extra": "ab", "unterminated": true, "nth": 1},
        {"call": "controller", "code": 264, "error": 256, "message": ")" + std::string(1200, 'm') + R"(", "nth": 2}])"));
    for (int i = 0; i < 2; ++i) {
        Bytes b = heronGet(0x402, 14, 4);
        // Sixteen 0xEE guard bytes are added past the length handed to send. Since only b.size() -
        // 16 bytes go to the driver, these must come back unchanged.
        b.resize(b.size() + 16, 0xEE);
        ASSERT_EQ(send("/dev/qva0", 0x108, b, b.size() - 16), 0);
        EXPECT_NE(b[512 + 132], 0);
        // A fresh get supplies the eight record-head bytes to compare against, so the refusal must
        // not write a value there.
        EXPECT_EQ(slice(b, 1536, 8), slice(heronGet(0x402, 14, 4), 1536, 8));  // the record is not written
        EXPECT_EQ(slice(b, b.size() - 16, 16), Bytes(16, 0xEE));
        // The first fills the packet to its end with no NUL; the second has no
        // additional text, then a message cut at the packet's end.
        std::uint8_t firstText = b[512 + 26];
        // The NULs are counted over the 998 bytes from packet offset 26 up to 1536. The
        // unterminated extra must leave none of them NUL. On the second pass the extra is empty,
        // so its first byte is the NUL that ends it.
        long nuls = std::count(b.begin() + 512 + 26, b.begin() + 1536, 0);
        EXPECT_EQ(i == 0 ? nuls : firstText, 0) << i;
    }
}

// On the older driver, request 31 on /dev/qve0 (qv-classic, host 0) gets status 49 (0x31) at
// packet byte 4 and flags 2 at byte 5. The 20 value bytes after the 4-byte record head at 1024
// stay zero.
TEST(DrvFaults, OlderControllerErrorSetsStatusAndFlags)
{
    sim::installMachine(machine("{}", "{}", R"([
        {"call": "controller", "request": 31, "opcode": 82, "table": 1026, "param": 9, "status": 49, "flags": 2}])"));
    Bytes b = classicGet(0x402, 9, 20);
    ASSERT_EQ(send("/dev/qve0", 31, b), 0);
    EXPECT_EQ(b[512 + 4], 0x31);
    EXPECT_EQ(b[512 + 5], 0x02);
    EXPECT_EQ(slice(b, 1028, 20), Bytes(20, 0));
}

// The count fault has no nth, so it fires on matches 1 and 2 with EBUSY (16). The nth fault takes
// match 3 with ENODEV (19). The fourth request meets no firing fault and succeeds.
TEST(DrvFaults, BusyTwiceThenAnotherErrnoThenSuccess)
{
    sim::installMachine(machine("{}", "{}", R"([
        {"call": "ioctl", "request": 264, "errno": 16, "count": 2},
        {"call": "ioctl", "request": 264, "errno": 19, "nth": 3}])"));
    std::vector<int> errs;
    for (int i = 0; i < 4; ++i) {
        Bytes b = heronGet(0x402, 14, 4);
        errs.push_back(send("/dev/qva0", 0x108, b));
    }
    EXPECT_EQ(errs, (std::vector<int>{EBUSY, EBUSY, ENODEV, 0}));
}

// Each case must throw a MachineError whose text gives the path of the offending key. machine()
// puts the qv-heron firmware second, so the paths read controllers[1]. Among the failures: a
// portCount of 256 exceeds one byte, and "00" is one byte where eight are needed.
TEST(DrvFaults, MachineFileRefusesBadEntries)
{
    struct Case {
        std::string heron, faults, error;
    } cases[] = {
        {"{}", R"([{"call":"driver","code":264}])", "faults[0].status: expected a driver status"},
        {"{}", R"([{"call":"controller","status":0}])", "faults[0].status: expected a number from 1 to 255"},
        {"{}", R"([{"call":"controller","error":70000}])", "faults[0].error: expected a number from 0 to 65535"},
        {R"({"params":{"modle":"x"}})", "[]", "controllers[1].firmware.params.modle: unknown parameter (a name or \"0xTTTT:P\")"},
        {R"({"params":{"model":"12345678901234567"}})", "[]", "controllers[1].firmware.params.model: longer than 16 characters"},
        {R"({"params":{"portCount":256}})", "[]", "controllers[1].firmware.params.portCount: does not fit in 1 bytes"},
        {R"({"params":{"features":{"hex":"00"}}})", "[]", "controllers[1].firmware.params.features: expected 8 bytes"},
        {R"({"events":[{"sequence":3},{"sequence":2}]})", "[]", "controllers[1].firmware.events[1].sequence: expected a sequence number above the one before"},
        {R"({"lock":true})", "[]", "controllers[1].firmware.lock: unknown key"},
    };
    for (const Case& c : cases) {
        try {
            sim::installMachine(machine(c.heron, "{}", c.faults));
            // This line is reached only if the machine was accepted; the expected text says which
            // case slipped through.
            ADD_FAILURE() << c.error;
        } catch (const sim::MachineError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

// A key of the form "0xTTTT:P" names a table and parameter directly, so "0x0407:6" is table 0x407,
// parameter 6. A hex object supplies raw bytes and a string supplies text.
TEST(DrvFaults, ExtraParametersAndHexValuesRoundTrip)
{
    sim::SimPlatform& p = sim::installMachine(machine(R"({"params": {"0x0407:6": {"hex": "00ff10"}, "0x8006:90": "BBU-1"}})"));
    Bytes b = heronGet(0x407, 6, 3);
    ASSERT_EQ(send("/dev/qva0", 0x108, b), 0);
    EXPECT_EQ(slice(b, 1544, 3), (Bytes{0x00, 0xFF, 0x10}));
    b = heronGet(0x8006, 90, 5);
    ASSERT_EQ(send("/dev/qva0", 0x108, b), 0);
    EXPECT_EQ(slice(b, 1544, 5), text("BBU-1", 5));
    // On saving, each extra parameter is written back in the form it was given. The saved params
    // also hold lbaReordering as 1, which this file never set.
    nlohmann::json params = sim::machineToJson(p.machine())["controllers"][1]["firmware"]["params"];
    EXPECT_EQ(params["0x0407:6"], (nlohmann::json{{"hex", "00ff10"}}));
    EXPECT_EQ(params["0x8006:90"], "BBU-1");
    EXPECT_EQ(params["lbaReordering"], 1);
}

}  // namespace
