// The drive performance monitor, drive statistics and event capture on a
// simulated family-6 controller (index 0) and a family-3 one (index 1).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "api/qv_api.h"
#include "sim/TestSupport.h"
#include "support/ApiHandles.h"

namespace {

// Renders each byte as two lowercase hex digits, in order, the form the simulated firmware
// parameters take under "hex"; {0x01, 0xAB} gives "01ab".
std::string hex(const std::vector<std::uint8_t>& bytes)
{
    std::string out;
    char two[3];
    for (std::uint8_t b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
    }
    return out;
}

// Stores x little-endian, lowest byte first: put32(v, 16, 1000) writes e8 03 00 00 into v[16..19].
// There is no bounds check, so v must already reach at + 3.
void put32(std::vector<std::uint8_t>& v, std::size_t at, std::uint32_t x)
{
    for (int i = 0; i < 4; ++i) v[at + i] = static_cast<std::uint8_t>(x >> (8 * i));
}

// Builds the 28-byte monitor blob. Byte 0 is 1, samples goes at bytes 12-13 little-endian, only
// the low byte of longs goes at 14, and tick goes at 16-19. So config(3, 2, 1000) puts 03 00 at
// 12, 02 at 14 and e8 03 00 00 at 16. Going by the test comments, the ticks per second are
// 1000000000 / tick: 1000 gives 1000000 and 1000000000 gives 1.
std::vector<std::uint8_t> config(std::uint16_t samples, std::uint16_t longs, std::uint32_t tick)
{
    std::vector<std::uint8_t> c(28, 0);
    c[0] = 1;
    c[12] = static_cast<std::uint8_t>(samples);
    c[13] = static_cast<std::uint8_t>(samples >> 8);
    c[14] = static_cast<std::uint8_t>(longs);
    put32(c, 16, tick);
    return c;
}

// One sample record, packed by samples() into 24 bytes.
struct Sample {
    bool valid;
    std::uint16_t queue;
    std::uint32_t bytes, start, end;
};

// Packs each Sample into its own 24-byte record. The valid flag goes at 0, the low byte of queue
// at 6, and bytes, start and end as 32-bit values at 8, 12 and 16; every other byte stays zero.
// Three samples make 72 bytes.
std::vector<std::uint8_t> samples(const std::vector<Sample>& list)
{
    std::vector<std::uint8_t> v(list.size() * 24, 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::uint8_t* s = &v[i * 24];
        s[0] = list[i].valid ? 1 : 0;
        s[6] = static_cast<std::uint8_t>(list[i].queue);
        put32(v, i * 24 + 8, list[i].bytes);
        put32(v, i * 24 + 12, list[i].start);
        put32(v, i * 24 + 16, list[i].end);
    }
    return v;
}

class Stats : public ::testing::Test {
protected:
    // Replaces the simulated machine. Index 0 is a heron controller with architecture 6, this
    // monitor blob and these samples under "0x0101:2", and drives on ports 0 and 1. Index 1 is a
    // classic controller. A failed ASSERT here leaves only install, not the calling test.
    void install(const std::vector<std::uint8_t>& monitor, const std::vector<std::uint8_t>& port1Samples)
    {
        sim::installMachine(R"({"controllers": [
            {"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 6, "portCount": 4,
             "perfMonitorConfig": {"hex": ")" + hex(monitor) + R"("}, "0x0101:2": {"hex": ")" +
                            hex(port1Samples) + R"("}}, "drives": [{"port": 0}, {"port": 1}]}},
            {"driver": "qv-classic", "host": 1, "firmware": {"params": {"portCount": 4}}}]})");
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        ASSERT_EQ(list.count, 2u);
    }
    // Every test starts from three samples. The middle one is invalid and has extreme values, so
    // letting it count would skew every figure checked below.
    void SetUp() override { install(config(3, 2, 1000), samples({{true, 2, 4096, 100, 3100}, {false, 9, 999, 1, 99999}, {true, 4, 4096, 200, 5200}})); }

    static ObjectHandle controller(std::uint8_t c) { return apitest::controller(c); }
    static ObjectHandle drive(std::uint8_t c, std::uint8_t port) { return apitest::drive(c, port); }
    static std::uint32_t apiCode() { return apitest::apiCode(); }
};

// Span 5100 ticks at 1000000 a second: 2 x 1000000 / 5100 = 392 per second;
// (1000000 x 8192 / 5100) >> 10 = 1568 KB/s; (8000 x 1000 / 2) / 1000000 =
// 4 ms; queue (2 + 4) / 2 = 3. The invalid sample between them counts not.
TEST_F(Stats, InstantSummaryOfKnownSamples)
{
    // Prefilled with 9 so that any field left unwritten shows up as a wrong value.
    std::uint32_t summary[4] = {9, 9, 9, 9};
    ASSERT_EQ(qv_get_drive_instant_stats(drive(0, 1), summary), 0);
    EXPECT_EQ(summary[0], 392u);
    EXPECT_EQ(summary[1], 1568u);
    EXPECT_EQ(summary[2], 4u);
    EXPECT_EQ(summary[3], 3u);
}

TEST_F(Stats, InstantSummaryWithoutAClockOrSamplesIsZero)
{
    // A tick of 0 and a tick above a second (no whole tick per second) both
    // give zeroes, never a division by zero.
    for (std::uint32_t tick : {0u, 2000000000u}) {
        // With a tick of 0 or 2000000000 the ticks per second come to 0, so even the valid sample
        // whose start equals its end must yield zeroes.
        install(config(3, 2, tick), samples({{true, 2, 4096, 100, 3100}, {true, 1, 1, 0, 0}, {true, 4, 4096, 200, 5200}}));
        std::uint32_t summary[4] = {9, 9, 9, 9};
        ASSERT_EQ(qv_get_drive_instant_stats(drive(0, 1), summary), 0) << tick;
        EXPECT_EQ(summary[0] + summary[1] + summary[2] + summary[3], 0u) << tick;
    }
    std::uint32_t summary[4] = {9, 9, 9, 9};
    // Drive 0 gets no samples parameter in install.
    ASSERT_EQ(qv_get_drive_instant_stats(drive(0, 0), summary), 0);  // all zero samples: none valid
    EXPECT_EQ(summary[0] + summary[1] + summary[2] + summary[3], 0u);
}

TEST_F(Stats, SampleWithEqualTicksCountsAsAFullWrap)
{
    // One valid sample whose start equals its end, at a tick giving one tick per second.
    install(config(1, 2, 1000000000), samples({{true, 1, 0, 7, 7}}));
    // Span and elapsed both 4294967295 ticks at 1 a second: 0 per second,
    // response (4294967295 x 1000 / 1) / 1 ms, cut to 32 bits.
    std::uint32_t summary[4] = {};
    ASSERT_EQ(qv_get_drive_instant_stats(drive(0, 1), summary), 0);
    EXPECT_EQ(summary[0], 0u);
    // The product 4294967295 x 1000 does not fit in 32 bits, so only its low 32 bits are expected.
    EXPECT_EQ(summary[2], static_cast<std::uint32_t>(4294967295ull * 1000));
    EXPECT_EQ(summary[3], 1u);
}

TEST_F(Stats, StoreSelectorAndClearing)
{
    std::uint32_t bins[38];
    // Store selector 2 is refused with API code 2, while selector 1 is accepted.
    EXPECT_EQ(qv_get_drive_histogram(drive(0, 1), bins, 2), -1);
    EXPECT_EQ(apiCode(), 2u);
    EXPECT_EQ(qv_get_drive_histogram(drive(0, 1), bins, 1), 0);
    // Room for two 40-byte records, matching the count of 2 that SetUp writes into the config.
    std::uint8_t records[2 * 40];
    EXPECT_EQ(qv_get_drive_long_command_times(drive(0, 1), records, 2, 0), 0);
    // A buffer smaller than the controller's count is filled only so far.
    EXPECT_EQ(qv_get_drive_long_command_times(drive(0, 1), records, 1, 1), 0);
    // All nine kind and which pairs from 0 to 2 must be accepted.
    for (int kind : {0, 1, 2})
        for (int which : {0, 1, 2}) EXPECT_EQ(qv_clear_drive_perf_stats(drive(0, 1), kind, which), 0) << kind << which;
    // Element 0 starts at 1, so reading 0 proves the call wrote it.
    std::uint32_t extended[7] = {1};
    EXPECT_EQ(qv_get_drive_extended_stats(drive(0, 1), extended), 0);
    EXPECT_EQ(extended[0], 0u);
}

TEST_F(Stats, MonitorSwitchAndFamilyThreeRefusal)
{
    std::uint8_t state = 9;
    ASSERT_EQ(qv_enable_perf_monitor(controller(0)), 0);
    ASSERT_EQ(qv_get_perf_monitor_state(controller(0), state), 0);
    EXPECT_EQ(state, 1);
    ASSERT_EQ(qv_disable_perf_monitor(controller(0)), 0);
    ASSERT_EQ(qv_get_perf_monitor_state(controller(0), state), 0);
    EXPECT_EQ(state, 0);
    // The family-3 controller at index 1 refuses both the monitor query and the event capture
    // query with API code 2.
    EXPECT_EQ(qv_get_perf_monitor_state(controller(1), state), -1);
    EXPECT_EQ(apiCode(), 2u);
    std::int32_t enabled = 0, events = 0;
    EXPECT_EQ(qv_get_event_capture_state(controller(1), enabled, events), -1);
    EXPECT_EQ(apiCode(), 2u);
}

TEST_F(Stats, EventCaptureSettingsAndSegments)
{
    const ObjectHandle c = controller(0);
    // A count of 0 is refused with code 129. A count of 1 is accepted, but the state then reports
    // 1024 events, not 1.
    EXPECT_EQ(qv_set_event_capture_count(c, 0), -1);
    EXPECT_EQ(apiCode(), 129u);
    std::int32_t enabled = 9, events = 9;
    ASSERT_EQ(qv_set_event_capture_count(c, 1), 0);
    ASSERT_EQ(qv_get_event_capture_state(c, enabled, events), 0);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(events, 1024);
    // Disabling zeroes both the enabled flag and the event count.
    ASSERT_EQ(qv_disable_event_capture(c), 0);
    ASSERT_EQ(qv_get_event_capture_state(c, enabled, events), 0);
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(events, 0);

    ASSERT_EQ(qv_set_event_capture_host_mask(c, 0xFFFFFFFFu), 0);
    std::uint32_t mask = 0;
    ASSERT_EQ(qv_get_event_capture_host_mask(c, mask), 0);
    EXPECT_EQ(mask, 0xFFFFFFFFu);
    // The internal mask is set to 0x12, yet reading the internal unmask must give 0.
    ASSERT_EQ(qv_set_event_capture_internal_mask(c, 0x12), 0);
    ASSERT_EQ(qv_get_event_capture_internal_unmask(c, mask), 0);
    EXPECT_EQ(mask, 0u);

    std::int32_t size = 0, count = 0;
    ASSERT_EQ(qv_get_event_capture_segment_info(c, size, count), 0);
    EXPECT_EQ(size, 4096);
    EXPECT_EQ(count, 2);
    // Only the caller's 8 bytes are written, whatever the segment holds.
    std::uint8_t buffer[16];
    // 0xAA marks the bytes the read must leave alone; byte 8 is checked for it below.
    std::fill(buffer, buffer + 16, 0xAA);
    ASSERT_EQ(qv_read_event_capture_segment(c, 1, buffer, 8), 0);
    EXPECT_EQ(buffer[0], 0x40);
    EXPECT_EQ(buffer[1], 0x47);
    EXPECT_EQ(buffer[8], 0xAA);
}

}  // namespace
