/*
 * Checks how the access interface routes controller calls by controller family. A scripted machine
 * of six controllers answers the requests, and each case is compared as an Outcome: the result,
 * whether any ioctl went out, and the last-error text. run() clears the recorded requests and
 * plants a marker error before each call, so a refusal that records nothing reads as "unchanged".
 * SetUp lists the controllers and then clears the requests, so tests see only their own traffic.
 * TearDown requires every opened device to be closed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "api/ApiDispatcher.h"
#include "api/qv_api.h"
#include "support/ScriptedDevice.h"

namespace {

using os_test::lastErrorText;
using os_test::Script;
using os_test::textBytes;

// One controller of every family code: 3 (host 3), 4, 6 (architecture 7),
// 8, 9 and one of an unknown architecture (host 10).
class Dispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::installMachine(R"({"controllers": [{"driver": "qv-classic", "host": 3},
            {"driver": "qv-heron", "host": 4}, {"driver": "qv-heron", "host": 6}, {"driver": "qv-heron", "host": 8},
            {"driver": "qv-nv", "host": 9}, {"driver": "qv-heron", "host": 10}]})");
        // The pairs are (host, architecture). Only host 6 gets an architecture that differs from
        // its host number. Host 3 is left out, so it has no architecture entry and answers only
        // from tables without the 0x8000 bit.
        const std::vector<std::pair<unsigned, std::uint32_t>> arch = {{4, 4}, {6, 7}, {8, 8}, {9, 9}, {10, 10}};
        for (const auto& a : arch) {
            script.arch(a.first, a.second);
            // The values are space-padded texts that the reads are expected to trim, so firmware
            // of host 9 reads back as "FW 9".
            script.set(a.first, 0x8402, 3, textBytes("FW " + std::to_string(a.first) + "           "));
            script.set(a.first, 0x8402, 4, textBytes("BIOS            "));
            script.set(a.first, 0x8402, 11, os_test::u32Bytes(36));
        }
        script.set(3, 0x402, 3, textBytes("FW 3            "));
        script.set(3, 0x402, 4, textBytes("BIOS            "));
        os_test::attach(script);
        ControllerList list;
        // These asserts abort the test if the machine did not come up with all six controllers.
        // The clear that follows hides the listing's own ioctls from later checks.
        ASSERT_EQ(qv_get_controller_list(list), 0);
        ASSERT_EQ(list.count, 6u);
        sim::simPlatform().clearRequests();
    }
    void TearDown() override { EXPECT_EQ(sim::simPlatform().openCount(), 0u); }

    // Builds a handle from a raw number and ignores the return code. Indices 5 and 16 match no
    // scripted host, which is how the tests reach controllers that do not exist.
    static ObjectHandle controller(std::uint8_t index)
    {
        ObjectHandle h;
        qv_make_controller_handle(index, h);
        return h;
    }

    Script script;
};

// What one call did: its result, whether it reached a controller, and the
// last-error text ("unchanged" when the record was left as it was).
struct Outcome {
    int result;
    // True when at least one ioctl was recorded during the call.
    bool sent;
    std::string error;
    bool operator==(const Outcome& o) const { return result == o.result && sent == o.sent && error == o.error; }
};
// Lets gtest print both outcomes when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    return os << "{" << o.result << ", " << o.sent << ", \"" << o.error << "\"}";
}

template <class Call>
Outcome run(Call call)
{
    sim::simPlatform().clearRequests();
    recordApiError(9);  // a marker: a silent refusal leaves it
    const int result = call();
    const std::string text = lastErrorText();
    // Only the marker's own text is mapped to "unchanged". Any other error, including a success
    // that overwrote the record, is shown as it stands.
    return {result, !sim::simPlatform().requests("ioctl").empty(),
            text == "(0x0B:0x0009): Invalid unit ID" ? "unchanged" : text};
}

// The text expected when a family is refused outright rather than silently.
const char* kNotSupported = "(0x0B:0x0002): Feature not supported";

TEST_F(Dispatch, EveryRoutingClassByFamily)
{
    struct Row {
        std::uint8_t index;
        Outcome mask, maskHeron, switchBoth;
    };
    // served reaches a controller and returns 0. silent returns -1 with no request and no new
    // error. refused returns -1 with no request but records kNotSupported.
    const Outcome served{0, true, "unchanged"}, silent{-1, false, "unchanged"}, refused{-1, false, kNotSupported};
    // The columns follow the calls below: firmware, capability and bios. Capability refuses family
    // 3, and bios is silent on family 9. Index 10 has an unknown architecture, and 5 and 16 name
    // no controller, so all three are silent on every call.
    const std::vector<Row> rows = {
        {3, served, refused, served},  {4, served, served, served},  {6, served, served, served},
        {8, served, served, served},   {9, served, served, silent},  {10, silent, silent, silent},
        {16, silent, silent, silent},  {5, silent, silent, silent},
    };
    for (const Row& r : rows) {
        char version[32];
        std::uint32_t level = 0;
        EXPECT_EQ(run([&] { return qv_get_firmware_version(controller(r.index), version); }), r.mask) << int(r.index);
        EXPECT_EQ(run([&] { return qv_get_capability_level(controller(r.index), level); }), r.maskHeron) << int(r.index);
        EXPECT_EQ(run([&] { return qv_get_bios_version(controller(r.index), version); }), r.switchBoth) << int(r.index);
    }
}

// Every controller information operation by the routing its row names:
// mask rows serve family 9, switch rows leave it; two rows refuse family 3.
TEST_F(Dispatch, EveryControllerInformationRow)
{
    for (unsigned host : {3u, 4u, 9u}) {
        // Host 3 is scripted in the tables without the 0x8000 bit; the other two hosts use the
        // same parameter numbers with that bit set.
        const unsigned table = host == 3 ? 0 : 0x8000;
        for (unsigned param : {2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u})
            script.set(host, table | 0x402, param, textBytes(std::string(param == 9 ? 20 : 16, 'v')));
        script.set(host, table | 0x402, 10, os_test::u32Bytes(1 << 20));
        // The same values are scripted on all three hosts, so any difference in outcome comes from
        // routing, not from missing data.
        script.set(host, table | 0x403, 3, {8});
        script.set(host, table | 0x403, 15, {16, 0});
        script.set(host, table | 0x403, 13, textBytes("error log"));
        script.set(host, table | 0x403, 14, textBytes("controller log"));
        script.set(host, table | 0x0002, 2, {2, 0});
        script.set(host, table | 0x0003, 2, {1, 0});
    }
    char text[64] = {};
    const char serial[32] = "SN 1";
    std::vector<char> log(32768);
    std::int32_t count = 0;
    std::uint32_t value = 0;
    struct Row {
        const char* name;
        std::function<int(ObjectHandle)> call;
        bool maskRouted;
        bool refusesFamily3;
    };
    // A row with maskRouted false expects silence on family 9, such as "bios" or "ports". A row
    // with refusesFamily3 true expects kNotSupported on family 3, as "capability" and "controller
    // log" do.
    const std::vector<Row> rows = {
        {"model", [&](ObjectHandle c) { return qv_get_controller_model(c, text); }, true, false},
        {"serial", [&](ObjectHandle c) { return qv_get_controller_serial_number(c, text); }, true, false},
        {"set serial", [&](ObjectHandle c) { return qv_set_controller_serial_number(c, serial); }, true, false},
        {"pcb", [&](ObjectHandle c) { return qv_get_pcb_version(c, text); }, true, false},
        {"capability", [&](ObjectHandle c) { return qv_get_capability_level(c, value); }, true, true},
        {"achip", [&](ObjectHandle c) { return qv_get_achip_version(c, text); }, false, false},
        {"pchip", [&](ObjectHandle c) { return qv_get_pchip_version(c, text); }, true, false},
        {"firmware", [&](ObjectHandle c) { return qv_get_firmware_version(c, text); }, true, false},
        {"bios", [&](ObjectHandle c) { return qv_get_bios_version(c, text); }, false, false},
        {"monitor", [&](ObjectHandle c) { return qv_get_monitor_version(c, text); }, true, false},
        {"ports", [&](ObjectHandle c) { return qv_get_port_count(c, count); }, false, false},
        {"drives", [&](ObjectHandle c) { return qv_get_drive_count(c, count); }, false, false},
        {"units", [&](ObjectHandle c) { return qv_get_unit_count(c, count); }, false, false},
        {"memory", [&](ObjectHandle c) { return qv_get_available_memory(c, value); }, true, false},
        {"error log", [&](ObjectHandle c) { return qv_get_error_log(c, log.data()); }, true, false},
        {"controller log", [&](ObjectHandle c) { return qv_get_controller_log(c, log.data()); }, true, true},
    };
    const Outcome served{0, true, "unchanged"}, silent{-1, false, "unchanged"}, refused{-1, false, kNotSupported};
    for (const Row& r : rows) {
        EXPECT_EQ(run([&] { return r.call(controller(3)); }), r.refusesFamily3 ? refused : served) << r.name;
        // Family 4 is served by every row.
        EXPECT_EQ(run([&] { return r.call(controller(4)); }), served) << r.name;
        EXPECT_EQ(run([&] { return r.call(controller(9)); }), r.maskRouted ? served : silent) << r.name;
    }
}

TEST_F(Dispatch, ServedValuesComeFromTheFamilysCommandSet)
{
    char version[32];
    ASSERT_EQ(qv_get_firmware_version(controller(3), version), 0);
    EXPECT_STREQ(version, "FW 3");
    // The family-3 read is identified by its ioctl request number. The family-9 read below is
    // identified by the device path it was sent to.
    EXPECT_EQ(sim::simPlatform().requests("ioctl").back().request, 31u);
    ASSERT_EQ(qv_get_firmware_version(controller(9), version), 0);
    EXPECT_STREQ(version, "FW 9");
    EXPECT_EQ(sim::simPlatform().requests("ioctl").back().path, "/dev/qvn15");
}

TEST_F(Dispatch, ControllerFamilyMapping)
{
    // Index 6 was scripted with architecture 7 but is still expected to report family 6.
    const std::vector<std::pair<std::uint8_t, int>> cases = {{3, 3}, {4, 4}, {6, 6}, {8, 8}, {9, 9}};
    for (const auto& c : cases) {
        std::int32_t family = 0;
        EXPECT_EQ(qv_get_controller_family(controller(c.first), family), 0);
        EXPECT_EQ(family, c.second);
    }
    // The sentinel 77 shows that a failing lookup leaves the output alone and records no error.
    for (std::uint8_t index : {10, 5, 16}) {
        std::int32_t family = 77;
        EXPECT_EQ(run([&] { return qv_get_controller_family(controller(index), family); }),
                  (Outcome{-1, false, "unchanged"}));
        EXPECT_EQ(family, 77);
    }
}

TEST_F(Dispatch, EntryPointsThatRouteNothing)
{
    // Needs no handle and sends nothing.
    EXPECT_STREQ(qv_get_vendor_name(), "Quvex");
    int value = 0;
    // Both reserved entry points are refused even on controller 4, which serves everything else.
    // qv_initialize_bbu instead reports success without sending a request.
    EXPECT_EQ(run([&] { return qv_get_reserved_controller_value(controller(16), &value); }),
              (Outcome{-1, false, kNotSupported}));
    EXPECT_EQ(run([&] { return qv_reserved_controller_action(controller(4)); }), (Outcome{-1, false, kNotSupported}));
    EXPECT_EQ(run([&] { return qv_initialize_bbu(controller(4)); }), (Outcome{0, false, "unchanged"}));
}

TEST_F(Dispatch, TextsAreTrimmedAndPadded)
{
    // The leading spaces and the tab inside the trailing padding must all go.
    script.set(4, 0x8402, 8, textBytes("  Model X 12 \t  "));
    script.set(3, 0x402, 8, textBytes("Lark-8          "));
    char model[64];
    // Filling the buffer with 'z' first means the loop below proves every byte after the text was
    // zeroed, up to all 64.
    std::memset(model, 'z', sizeof model);
    ASSERT_EQ(qv_get_controller_model(controller(4), model), 0);
    EXPECT_STREQ(model, "Model X 12");
    for (std::size_t i = std::strlen(model); i < sizeof model; ++i) EXPECT_EQ(model[i], 0) << i;
    ASSERT_EQ(qv_get_controller_model(controller(3), model), 0);
    EXPECT_STREQ(model, "Lark-8");

    // The serial number is written untrimmed, 20 bytes.
    char serial[32] = " SN 42";
    ASSERT_EQ(qv_set_controller_serial_number(controller(8), serial), 0);
    // The bytes sent are the caller's first 20 as they are: the leading space of " SN 42", then
    // its zero fill. Reading them back gives the trimmed "SN 42".
    EXPECT_EQ(script.parameters[8][std::make_pair(0x8402u, 9u)], os_test::Bytes(serial, serial + 20));
    char back[32];
    ASSERT_EQ(qv_get_controller_serial_number(controller(8), back), 0);
    EXPECT_STREQ(back, "SN 42");
}

TEST_F(Dispatch, CountsAndMemory)
{
    // The port count is one byte, 12. The drive count is two little-endian bytes, 0x34 then 0x12,
    // giving 0x1234. Units {3, 0} give 3. A memory value of 0x80000000 checks that the top bit
    // survives as unsigned.
    script.set(6, 0x8403, 3, {12});
    script.set(6, 0x8002, 2, {0x34, 0x12});
    script.set(6, 0x8003, 2, {3, 0});
    script.set(6, 0x8402, 10, os_test::u32Bytes(0x80000000u));
    std::int32_t ports = 0, drives = 0, units = 0;
    std::uint32_t memory = 0;
    ASSERT_EQ(qv_get_port_count(controller(6), ports), 0);
    ASSERT_EQ(qv_get_drive_count(controller(6), drives), 0);
    ASSERT_EQ(qv_get_unit_count(controller(6), units), 0);
    ASSERT_EQ(qv_get_available_memory(controller(6), memory), 0);
    EXPECT_EQ(ports, 12);
    EXPECT_EQ(drives, 0x1234);
    EXPECT_EQ(units, 3);
    EXPECT_EQ(memory, 0x80000000u);

    // The older family zeroes the count before a read that fails.
    ports = 9;
    // No 0x403 port-count parameter is scripted for host 3 in this test, so the read fails and
    // ports drops from 9 to 0.
    EXPECT_EQ(qv_get_port_count(controller(3), ports), -1);
    EXPECT_EQ(ports, 0);
}

TEST_F(Dispatch, LogsStayWithinTheCallersBuffer)
{
    std::vector<char> log(32768, 'z');
    // A log length above the buffer is cut to the buffer.
    script.set(4, 0x8403, 15, {0xFF, 0xFF});
    script.set(4, 0x8403, 13, textBytes("error log text"));
    ASSERT_EQ(qv_get_error_log(controller(4), log.data()), 0);
    EXPECT_STREQ(log.data(), "error log text");
    // The request's input is 1536 + 8 bytes plus the log length actually read. A scripted length
    // of 0xFFFF (65535) is cut to the 32768-byte buffer, giving 34312.
    EXPECT_EQ(sim::simPlatform().requests("ioctl").back().in.size(), 1536u + 8u + 32768u);

    // No log length: 8192 bytes are read into a buffer zeroed whole.
    std::fill(log.begin(), log.end(), 'z');
    script.set(8, 0x8403, 14, textBytes("controller log"));
    ASSERT_EQ(qv_get_controller_log(controller(8), log.data()), 0);
    EXPECT_EQ(sim::simPlatform().requests("ioctl").back().in.size(), 1536u + 8u + 8192u);
    // Only 8192 bytes were read, yet the last byte of the 32768-byte buffer is also zero.
    EXPECT_EQ(log[32767], 0);

    // Family 3 refuses the controller log but still serves the error log, through a request
    // checked by its first four result bytes and by input byte 512.
    EXPECT_EQ(run([&] { return qv_get_controller_log(controller(3), log.data()); }), (Outcome{-1, false, kNotSupported}));
    ASSERT_EQ(qv_get_error_log(controller(3), log.data()), 0);
    EXPECT_EQ(std::string(log.data(), 4), "abcd");
    EXPECT_EQ(sim::simPlatform().requests("ioctl").back().in[512], 0x59);
}

}  // namespace
