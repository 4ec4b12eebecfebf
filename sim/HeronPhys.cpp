// The later generations' parameters that the firmware renders rather than
// stores: the phys (count in table 0x0001, one table 0x0080 + phy each) and
// the I/O statistics table 0x0009. What a phy reports follows the drives
// on it, so a drive removed or inserted changes its phy at once; a value
// the machine file sets in the store wins over the rendering.
#include "sim/FirmwareTables.h"
#include "sim/HeronFirmware.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

const std::uint16_t kPhySummaryTable = 0x0001;
const std::uint16_t kPhyTable = 0x0080;
const std::uint16_t kIostatTable = 0x0009;
const std::size_t kIostatEntries = 256;

enum PhyParam : std::uint16_t { kSupported = 2, kEnabled = 3, kControl = 4, kDeviceType = 5, kSasAddress = 6 };

ParamResult deliverBytes(const std::vector<std::uint8_t>& value, std::uint8_t* out, std::size_t size)
{
    if (size != value.size()) return ParamResult::BadSize;
    std::memcpy(out, value.data(), size);
    return ParamResult::Ok;
}

std::vector<std::uint8_t> le(std::uint64_t v, std::size_t n)
{
    std::vector<std::uint8_t> b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(v >> (8 * i));
    return b;
}

std::vector<std::uint8_t> be(std::uint64_t v)
{
    std::vector<std::uint8_t> b(8);
    for (std::size_t i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(v >> (8 * (7 - i)));
    return b;
}

bool present(const Drive& d) { return !d.status || (*d.status & 0x80); }
bool direct(const Drive& d) { return d.param30 == 0xFF; }

}  // namespace

std::vector<ParamSpec> withExtensions(std::vector<ParamSpec> schema)
{
    const ParamKind N = ParamKind::Number;
    schema.insert(schema.end(), {
        {kPhySummaryTable, 2, 1, N, "phyCount"},
        {kSettingsTable, 37, 1, N, "sataEnclosureSpeedLimit"},
        {kSettingsTable, 38, 1, N, "sasEnclosureSpeedLimit"},
        {kSettingsTable, 39, 2, N, "maxUnits"},
        {kSettingsTable, 40, 2, N, "maxDrivesPerUnit"},
        {kSettingsTable, 41, 2, N, "maxActiveUnits"},
        {kSettingsTable, 47, 4, N, "param47"},
        {kSettingsTable, 48, 4, N, "param48"},
        {kSettingsTable, 49, 4, N, "param49"},
        {kSettingsTable, 50, 4, N, "param50"},
        {kIostatTable, 2, 2, N, "iostatEntries"},
    });
    return schema;
}

void putDefaultExtensions(ParamStore& s, unsigned architectureId)
{
    if (architectureId >= 6) s.putNumber(kIostatTable, 2, kIostatEntries);
    if (architectureId != 8) return;
    s.putNumber(kPhySummaryTable, 2, 8);
    s.putNumber(kSettingsTable, 37, 0);
    s.putNumber(kSettingsTable, 38, 0);
    s.putNumber(kSettingsTable, 39, 32);
    s.putNumber(kSettingsTable, 40, 16);
    s.putNumber(kSettingsTable, 41, 24);
    s.putNumber(kSettingsTable, 47, 0);
    s.putNumber(kSettingsTable, 48, 0);
    s.putNumber(kSettingsTable, 49, 0);
    s.putNumber(kSettingsTable, 50, 0);
}

bool HeronFirmware::rendersExtension(std::uint16_t table, std::uint16_t param) const
{
    if (params_.has(table, param)) return false;
    if (rendersStats(table, param)) return true;
    if (table == kIostatTable) return param == 3 && params_.has(kIostatTable, 2);
    if (table < kPhyTable || table >= kPhyTable + 0x80) return false;
    return static_cast<std::uint64_t>(table - kPhyTable) < params_.number(kPhySummaryTable, 2) && param >= kSupported && param <= kSasAddress;
}

ParamResult HeronFirmware::getExtension(std::uint16_t table, std::uint16_t param, std::uint8_t* out,
                                        std::size_t size)
{
    if (rendersStats(table, param)) return getStats(table, param, out, size);
    const UnitModel& m = units_;
    if (table == kIostatTable) {
        // Pending commands: a few on every drive that serves a unit.
        std::vector<std::uint8_t> v(kIostatEntries * 2, 0);
        for (const Drive& d : units_.drives()) {
            if (d.port < kIostatEntries && present(d) && m.unitOfPort(d.port))
                v[2 * d.port] = static_cast<std::uint8_t>((d.port * 5 + 3) % 9);
        }
        return deliverBytes(v, out, size);
    }
    const unsigned phy = table - kPhyTable;
    const Drive* onPhy = nullptr;
    bool behindEnclosure = false;
    unsigned target = 0;
    for (const Drive& d : units_.drives()) {
        if (!present(d) || d.phy != phy) continue;
        if (direct(d)) {
            onPhy = &d;
            behindEnclosure = false;
            break;
        }
        behindEnclosure = true;
        target = d.param30;
    }
    switch (param) {
    case kSupported: return deliverBytes(le(3, 1), out, size);
    case kEnabled: return deliverBytes(le(onPhy ? onPhy->linkSpeed : behindEnclosure ? 2 : 0, 1), out, size);
    case kControl: return deliverBytes(le(0, 1), out, size);
    case kDeviceType: return deliverBytes(le(onPhy ? ((onPhy->interface & 2) ? 2 : 1) : behindEnclosure ? 3 : 0, 1), out, size);
    case kSasAddress: {
        std::uint64_t address = 0;
        // A SAS drive reports its own address; the controller makes one up
        // for a SATA drive, as for the enclosure's expander port.
        if (onPhy) address = (onPhy->interface & 2) ? onPhy->wwn : 0x50010E2000000000ull + (host_ << 8) + phy;
        else if (behindEnclosure) address = 0x50010E20EE000000ull + (host_ << 8) + target;
        return deliverBytes(be(address), out, size);
    }
    }
    return ParamResult::NoParam;
}

ParamResult HeronFirmware::setExtension(std::uint16_t table, std::uint16_t param, const std::uint8_t* in,
                                        std::size_t size)
{
    if (rendersStats(table, param)) return setStats(table, param, in, size);
    if (param != kControl || size != 1) return param == kControl ? ParamResult::BadSize : ParamResult::NoParam;
    // The setting is kept as the store's own value from now on.
    params_.put(table, param, std::vector<std::uint8_t>(in, in + 1));
    return ParamResult::Ok;
}

}  // namespace sim
