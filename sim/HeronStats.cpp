// The drive performance monitor's per-port tables (0x0100 + port) and the
// event capture segment (table 0x0407 parameter 6). A port's statistics are
// zero until written or set in the machine file ("0x0103:2": {"hex": ...});
// their sizes follow the monitor descriptor (table 0x0009 parameter 5).
// The segment selected by parameter 5 holds a fixed byte pattern for every
// captured segment, zeroes past the segment size and for any other index.
#include "sim/FirmwareTables.h"
#include "sim/HeronFirmware.h"

#include <cstring>

namespace sim {

namespace {

const std::uint16_t kMonitorTable = 0x0009;
const std::uint16_t kStatsBase = 0x0100;
const std::uint16_t kCaptureTable = 0x0407;
const std::size_t kSegmentParam = 32832;

std::size_t statsSize(const ParamStore& p, std::uint16_t param)
{
    const auto config = p.find(kMonitorTable, 5);
    std::size_t samples = 0, longs = 0;
    if (config && config->size() >= 16) {
        samples = (*config)[12] | (*config)[13] << 8;
        longs = (*config)[14] | (*config)[15] << 8;
    }
    switch (param) {
    case 2: return samples * 24;
    case 3:
    case 4: return 168;
    case 5:
    case 6: return longs * 40;
    default: return 28;
    }
}

}  // namespace

bool HeronFirmware::rendersStats(std::uint16_t table, std::uint16_t param) const
{
    if (table == kCaptureTable) return param == 6;
    return table >= kStatsBase && static_cast<std::uint64_t>(table - kStatsBase) < params_.number(kSettingsTable, 3) &&
           param >= 2 && param <= 7;
}

ParamResult HeronFirmware::getStats(std::uint16_t table, std::uint16_t param, std::uint8_t* out, std::size_t size)
{
    if (table == kCaptureTable) {
        if (size != kSegmentParam) return ParamResult::BadSize;
        std::memset(out, 0, size);
        const std::uint64_t index = params_.number(kCaptureTable, 5);
        std::uint64_t length = params_.number(kCaptureTable, 3);
        if (length > size) length = size;
        if (index < params_.number(kCaptureTable, 4))
            for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<std::uint8_t>(index * 0x40 + i * 7);
        return ParamResult::Ok;
    }
    if (size != statsSize(params_, param)) return ParamResult::BadSize;
    std::memset(out, 0, size);
    return ParamResult::Ok;
}

ParamResult HeronFirmware::setStats(std::uint16_t table, std::uint16_t param, const std::uint8_t* in, std::size_t size)
{
    if (table == kCaptureTable) return ParamResult::NoParam;  // read only
    if (size != statsSize(params_, param)) return ParamResult::BadSize;
    // Kept in the store from now on, where reads find it first.
    params_.put(table, param, std::vector<std::uint8_t>(in, in + size));
    return ParamResult::Ok;
}

}  // namespace sim
