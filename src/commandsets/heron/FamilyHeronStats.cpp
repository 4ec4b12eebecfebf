// The newer families' drive performance monitor (table 9 and one statistics
// table per port) and event capture (table 0x407).
#include <new>
#include <vector>

#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/LastError.h"
#include "base/LittleEndian.h"
#include "commandsets/ParameterTables.h"
#include "commandsets/heron/FamilyHeron.h"

namespace {

// Each port has its own statistics table: port 3 reads table 0x103.
constexpr int kDriveStatsBase = 0x100;
constexpr int kCaptureTable = 0x407;
constexpr int kConfigSize = 28;
constexpr int kSettingsSize = 20;
// 168 bytes: a 16-byte summary (kSummarySize) followed by a 152-byte histogram (kHistogramSize).
constexpr int kLatencySize = 168;
constexpr int kSummarySize = 16;
constexpr int kHistogramSize = 152;
constexpr int kSampleSize = 24;
constexpr int kLongRecordSize = 40;
constexpr int kExtendedSize = 28;
constexpr int kSegmentSize = 32832;
// Both the summary and the long-command buffers hold this many records; a
// larger count from the controller is cut to it.
constexpr std::uint32_t kMaxCaptureRecords = 1000;
// A stored capture size of 1 is reported as this many events.
constexpr std::uint32_t kDefaultCaptureEvents = 1024;

int statsTable(const ObjectHandle& drive) { return kDriveStatsBase + drive.port(); }

ObjectHandle controllerOf(ObjectHandle drive)
{
    drive.setKind(HandleKind::Controller);
    return drive;
}

// Ticks of a 32-bit counter from start to end; when end is not above start the difference wraps,
// less one: start 0xFFFFFFF0 and end 0x10 give 0x1F.
std::uint32_t elapsed(std::uint32_t start, std::uint32_t end)
{
    return end > start ? end - start : end - start - 1;
}

}  // namespace

// Parameters 4, 5 and 6 of the bus statistics table hold the monitor's one-byte state, 28-byte
// config and 20-byte settings; callers' buffers must hold those sizes.
int FamilyHeron::getPerfMonitorState(ObjectHandle c, std::uint8_t& state)
{
    return getParameter(c, &state, 1, kBusStatisticsTable, 4, 1);
}

int FamilyHeron::setPerfMonitorState(ObjectHandle c, std::uint8_t value)
{
    return setParameter(c, &value, 1, kBusStatisticsTable, 4, 1);
}

int FamilyHeron::getPerfMonitorConfig(ObjectHandle c, std::uint8_t* config)
{
    return getParameter(c, config, kConfigSize, kBusStatisticsTable, 5, kConfigSize);
}

int FamilyHeron::getPerfMonitorSettings(ObjectHandle c, std::uint8_t* settings)
{
    return getParameter(c, settings, kSettingsSize, kBusStatisticsTable, 6, kSettingsSize);
}

int FamilyHeron::setPerfMonitorSettings(ObjectHandle c, const std::uint8_t* settings)
{
    return setParameter(c, settings, kSettingsSize, kBusStatisticsTable, 6, kSettingsSize);
}

// Four words come back: commands per second, KiB per second, mean time per command in thousandths
// of a second, and mean queue depth; all four stay zero with no samples, no usable tick or no
// span.
int FamilyHeron::getDriveInstantStats(ObjectHandle drive, std::uint32_t* summary)
{
    std::uint8_t config[kConfigSize] = {};
    if (getPerfMonitorConfig(controllerOf(drive), config) != 0) return -1;
    std::uint32_t result[4] = {};
    // The config gives the sample count (16 bits at offset 12) and the tick (32 bits at offset
    // 16), from which perSecond is 10^9 / tick: a tick of 1000 gives 1,000,000 per second.
    std::uint32_t count = getU16(config + 12);
    const std::uint32_t tick = getU32(config + 16);
    if (count > kMaxCaptureRecords) count = kMaxCaptureRecords;
    const std::uint32_t perSecond = tick == 0 ? 0 : 1000000000u / tick;
    // A tick longer than a second leaves no usable clock: zeroes, as for none.
    if (count != 0 && perSecond != 0) {
        std::vector<std::uint8_t> samples;
        try {
            // Sized for the most records, though only count of them are read.
            samples.assign(std::size_t(kMaxCaptureRecords) * kSampleSize, 0);
        } catch (const std::bad_alloc&) {
            return failWithApiError(kApiMemoryAllocationFailed);
        }
        const int size = static_cast<int>(count) * kSampleSize;
        if (getParameter(drive, samples.data(), size, statsTable(drive), 2, size) != 0) return -1;
        std::uint32_t valid = 0, queue = 0, first = 0xFFFFFFFFu, last = 0;
        std::uint64_t bytes = 0, ticks = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* s = &samples[std::size_t(i) * kSampleSize];
            // Bit 0 of a sample's first byte marks it valid; each valid sample adds its queue
            // depth (offset 6), bytes (offset 8) and start-to-end ticks (offsets 12 and 16).
            if (!(s[0] & 1)) continue;
            const std::uint32_t start = getU32(s + 12), end = getU32(s + 16);
            ++valid;
            queue += getU16(s + 6);
            bytes += getU32(s + 8);
            if (start < first) first = start;
            if (end > last) last = end;
            ticks += elapsed(start, end);
        }
        // The span runs from the earliest start to the latest end among the valid samples.
        const std::uint32_t span = elapsed(first, last);
        if (span != 0 && valid != 0) {
            const std::uint64_t t = perSecond;
            // 50 valid samples over a span of 500,000 ticks at 1,000,000 per second: 50 *
            // 1,000,000 / 500,000 = 100 per second.
            result[0] = static_cast<std::uint32_t>(std::uint64_t(valid) * t / span);
            // T x B may pass 64 bits: divide B first and carry the remainder.
            const std::uint64_t whole = bytes / span, rest = bytes % span;
            // With 1,048,576 bytes, span 500,000 and t 1,000,000: whole 2, rest 48,576, giving
            // 2,000,000 + 97,152 = 2,097,152 bytes per second, shifted by 10 to 2048.
            result[1] = static_cast<std::uint32_t>((whole * t + rest * t / span) >> 10);
            // 250,000 ticks in all over 50 samples at 1,000,000 per second: 250,000,000 / 50 /
            // 1,000,000 = 5.
            result[2] = static_cast<std::uint32_t>(ticks * 1000 / valid / t);
            // Integer mean; the remainder is dropped.
            result[3] = queue / valid;
        }
    }
    copyBytes(summary, result, kSummarySize);
    return 0;
}

// Parameter 3, and parameter 4 for the on-disk variant, share the 168-byte layout: the running
// average is its first 16 bytes, the histogram the 152 after them.
int FamilyHeron::getDriveRunningAverage(ObjectHandle drive, std::uint32_t* summary)
{
    std::uint8_t latency[kLatencySize] = {};
    if (getParameter(drive, latency, kLatencySize, statsTable(drive), 3, kLatencySize) != 0) return -1;
    copyBytes(summary, latency, kSummarySize);
    return 0;
}

int FamilyHeron::getDriveRunningAverageOnDisk(ObjectHandle drive, std::uint32_t* summary)
{
    std::uint8_t latency[kLatencySize] = {};
    if (getParameter(drive, latency, kLatencySize, statsTable(drive), 4, kLatencySize) != 0) return -1;
    copyBytes(summary, latency, kSummarySize);
    return 0;
}

int FamilyHeron::getDriveHistogram(ObjectHandle drive, std::uint32_t* bins)
{
    std::uint8_t latency[kLatencySize] = {};
    if (getParameter(drive, latency, kLatencySize, statsTable(drive), 3, kLatencySize) != 0) return -1;
    copyBytes(bins, latency + kSummarySize, kHistogramSize);
    return 0;
}

int FamilyHeron::getDriveHistogramOnDisk(ObjectHandle drive, std::uint32_t* bins)
{
    std::uint8_t latency[kLatencySize] = {};
    if (getParameter(drive, latency, kLatencySize, statsTable(drive), 4, kLatencySize) != 0) return -1;
    copyBytes(bins, latency + kSummarySize, kHistogramSize);
    return 0;
}

namespace {

// The records the controller keeps, at most the buffer's.
std::uint32_t longRecordCount(const std::uint8_t* config)
{
    const std::uint32_t count = getU16(config + 14);
    return count > kMaxCaptureRecords ? kMaxCaptureRecords : count;
}

}  // namespace

// The whole parameter is read (the controller answers only its own size);
// the caller gets at most capacity records of it.
int FamilyHeron::readLongCommandTimes(ObjectHandle drive, int parameter, std::uint8_t* records,
                                      std::int32_t capacity)
{
    // The record count comes from the current config (16 bits at offset 14), so the read size
    // follows it: 300 records make 12,000 bytes.
    std::uint8_t config[kConfigSize] = {};
    if (getPerfMonitorConfig(controllerOf(drive), config) != 0) return -1;
    const std::uint32_t count = longRecordCount(config);
    const int size = static_cast<int>(count) * kLongRecordSize;
    std::vector<std::uint8_t> all;
    try {
        all.assign(static_cast<std::size_t>(size), 0);
    } catch (const std::bad_alloc&) {
        return failWithApiError(kApiMemoryAllocationFailed);
    }
    if (getParameter(drive, all.data(), size, statsTable(drive), parameter, size) != 0) return -1;
    // A capacity of zero or below copies nothing; 300 records with capacity 100 copy the first
    // 4000 bytes.
    const std::uint32_t room = capacity > 0 ? static_cast<std::uint32_t>(capacity) : 0;
    copyBytes(records, all.data(), std::size_t(room < count ? room : count) * kLongRecordSize);
    return 0;
}

int FamilyHeron::getDriveLongCommandTimes(ObjectHandle drive, std::uint8_t* records, std::int32_t capacity)
{
    return readLongCommandTimes(drive, 5, records, capacity);
}

int FamilyHeron::getDriveLongCommandTimesOnDisk(ObjectHandle drive, std::uint8_t* records, std::int32_t capacity)
{
    return readLongCommandTimes(drive, 6, records, capacity);
}

int FamilyHeron::getDriveExtendedStats(ObjectHandle drive, std::uint32_t* stats)
{
    std::uint8_t raw[kExtendedSize] = {};
    // Parameter 7, 28 bytes, copied whole.
    if (getParameter(drive, raw, kExtendedSize, statsTable(drive), 7, kExtendedSize) != 0) return -1;
    copyBytes(stats, raw, kExtendedSize);
    return 0;
}

// Clears by writing zeroes over a whole parameter: kind 0 the latency parameter 3 or 4, kind 1 the
// long-command records 5 or 6 sized from the current config, kind 2 the extended parameter 7; any
// other kind or which returns 0 with nothing sent.
int FamilyHeron::clearDrivePerfStats(ObjectHandle drive, std::int32_t kind, std::int32_t which)
{
    int parameter = 0, size = 0;
    if (kind == 0 && (which == 0 || which == 1)) {
        parameter = 3 + which;
        size = kLatencySize;
    } else if (kind == 1 && (which == 0 || which == 1)) {
        std::uint8_t config[kConfigSize] = {};
        if (getPerfMonitorConfig(controllerOf(drive), config) != 0) return -1;
        parameter = 5 + which;
        size = static_cast<int>(longRecordCount(config)) * kLongRecordSize;
    } else if (kind == 2) {
        parameter = 7;
        size = kExtendedSize;
    } else {
        return 0;
    }
    std::vector<std::uint8_t> zeroes;
    try {
        zeroes.assign(static_cast<std::size_t>(size), 0);
    } catch (const std::bad_alloc&) {
        return failWithApiError(kApiMemoryAllocationFailed);
    }
    return setParameter(drive, zeroes.data(), size, statsTable(drive), parameter, size);
}

// ---- Event capture ----

namespace {

// Every capture parameter is one four-byte word of table 0x407, written with putU32 and read with
// getU32.
int setCaptureWord(FamilyHeron& f, ObjectHandle c, int parameter, std::uint32_t value)
{
    std::uint8_t raw[4];
    putU32(raw, value);
    return f.setParameter(c, raw, 4, kCaptureTable, parameter, 4);
}

int getCaptureWord(FamilyHeron& f, ObjectHandle c, int parameter, std::uint32_t& value)
{
    std::uint8_t raw[4] = {};
    if (f.getParameter(c, raw, 4, kCaptureTable, parameter, 4) != 0) return -1;
    value = getU32(raw);
    return 0;
}

// Reads the word and converts it to T; out is written only when the read succeeds.
template <class T>
int getCaptureValue(FamilyHeron& f, ObjectHandle c, int parameter, T& out)
{
    std::uint32_t value = 0;
    if (getCaptureWord(f, c, parameter, value) != 0) return -1;
    out = static_cast<T>(value);
    return 0;
}

}  // namespace

// Zero is refused because writing 0 to parameter 7 is what disableEventCapture does; a negative
// count is sent as its unsigned bit pattern.
int FamilyHeron::setEventCaptureCount(ObjectHandle c, std::int32_t events)
{
    if (events == 0) return failWithApiError(kApiInvalidEventCaptureSize);
    return setCaptureWord(*this, c, 7, static_cast<std::uint32_t>(events));
}

int FamilyHeron::disableEventCapture(ObjectHandle c) { return setCaptureWord(*this, c, 7, 0); }

int FamilyHeron::setEventCaptureMode(ObjectHandle c, std::int32_t mode)
{
    return setCaptureWord(*this, c, 8, static_cast<std::uint32_t>(mode));
}

// Parameter 9 is the capture control: 1 starts, 0 stops.
int FamilyHeron::startEventCapture(ObjectHandle c) { return setCaptureWord(*this, c, 9, 1); }
int FamilyHeron::stopEventCapture(ObjectHandle c) { return setCaptureWord(*this, c, 9, 0); }

int FamilyHeron::getEventCaptureState(ObjectHandle c, std::int32_t& enabled, std::int32_t& events)
{
    std::uint32_t stored = 0;
    if (getCaptureWord(*this, c, 7, stored) != 0) return -1;
    // Stored 0 gives disabled with 0 events, 1 gives enabled with 1024, any other value gives
    // enabled with that value.
    enabled = stored != 0;
    events = static_cast<std::int32_t>(stored == 1 ? kDefaultCaptureEvents : stored);
    return 0;
}

int FamilyHeron::getEventCaptureMode(ObjectHandle c, std::int32_t& mode) { return getCaptureValue(*this, c, 8, mode); }

int FamilyHeron::getEventCaptureControl(ObjectHandle c, std::int32_t& control)
{
    return getCaptureValue(*this, c, 9, control);
}

int FamilyHeron::getEventCaptureHostMask(ObjectHandle c, std::uint32_t& mask) { return getCaptureWord(*this, c, 10, mask); }
int FamilyHeron::setEventCaptureHostMask(ObjectHandle c, std::uint32_t mask) { return setCaptureWord(*this, c, 10, mask); }

int FamilyHeron::getEventCaptureInternalUnmask(ObjectHandle c, std::uint32_t& mask)
{
    return getCaptureWord(*this, c, 11, mask);
}

int FamilyHeron::setEventCaptureInternalUnmask(ObjectHandle c, std::uint32_t mask)
{
    return setCaptureWord(*this, c, 11, mask);
}

int FamilyHeron::getEventCaptureInternalMask(ObjectHandle c, std::uint32_t& mask)
{
    return getCaptureWord(*this, c, 12, mask);
}

int FamilyHeron::setEventCaptureInternalMask(ObjectHandle c, std::uint32_t mask)
{
    return setCaptureWord(*this, c, 12, mask);
}

int FamilyHeron::getEventCaptureSegmentInfo(ObjectHandle c, std::int32_t& size, std::int32_t& count)
{
    // The count (parameter 4) is read before the size (parameter 3); if the size read fails, count
    // is already written.
    if (getCaptureValue(*this, c, 4, count) != 0) return -1;
    return getCaptureValue(*this, c, 3, size);
}

// At most the caller's buffer is filled, whatever the segment holds.
int FamilyHeron::readEventCaptureSegment(ObjectHandle c, std::int32_t index, std::uint8_t* buffer, std::int32_t length)
{
    if (length < 0) length = 0;
    // Writing the index to parameter 5 picks the segment that parameter 6 then returns, so this
    // write must come first.
    if (setCaptureWord(*this, c, 5, static_cast<std::uint32_t>(index)) != 0) return -1;
    std::vector<std::uint8_t> segment;
    try {
        segment.assign(kSegmentSize, 0);
    } catch (const std::bad_alloc&) {
        return failWithApiError(kApiMemoryAllocationFailed);
    }
    if (getParameter(c, segment.data(), kSegmentSize, kCaptureTable, 6, kSegmentSize) != 0) return -1;
    // A length of 4096 copies the first 4096 of the 32832 bytes; a negative length was set to 0
    // and copies nothing.
    copyBytes(buffer, segment.data(), length < kSegmentSize ? static_cast<std::size_t>(length) : kSegmentSize);
    return 0;
}
