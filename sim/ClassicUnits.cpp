// The older family's renderings of the unit model: the unit descriptor with
// its member and sub-unit records, the raw status byte and the progress
// values of table 0x406.
#include "sim/Bytes.h"
#include "sim/UnitModel.h"

#include <algorithm>
#include <vector>

namespace sim {

namespace {

const std::size_t kDescriptorMax = 512;

unsigned classicType(const UnitNode& n)
{
    if (n.kind == "raid10") return 6;
    return n.code;
}

bool failed(const UnitMember& m)
{
    return m.port < 0 || m.status != kStatusOk;
}

// Bit i: member i has failed. A degraded record that names no failed member
// marks its affected one.
std::uint16_t faultMask(const UnitModel& model, const UnitNode& n)
{
    std::uint16_t mask = 0;
    for (std::size_t i = 0; i < n.drives.size() && i < 16; ++i)
        if (failed(n.drives[i])) mask = static_cast<std::uint16_t>(mask | 1u << i);
    bool down = n.status == kStatusDegraded || n.status == kStatusRebuilding;
    unsigned a = model.affectedOf(n);
    if (!mask && down && a < 16) mask = static_cast<std::uint16_t>(1u << a);
    return mask;
}

// A missing position's record carries no capacity.
void putMember(std::uint8_t* r, const UnitMember& m, std::size_t index, std::uint32_t capacity)
{
    r[1] = 12;
    r[2] = m.port < 0 ? 0xFF : static_cast<std::uint8_t>(m.port);
    r[3] = static_cast<std::uint8_t>(index);
    putU32(r + 8, m.port < 0 ? 0 : capacity);
}

std::uint32_t cut32(std::uint64_t v) { return v > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(v); }

void put(std::vector<std::uint8_t>& out, std::size_t at, const std::uint8_t* from, std::size_t n)
{
    for (std::size_t i = 0; i < n && at + i < out.size(); ++i) out[at + i] = from[i];
}

}  // namespace

// What a member record holds is the share of the unit the create wrote:
// the unit's capacity over its data drives (a mirror: the whole of it). A unit
// of the machine file with no capacity of its own takes what a create of its
// drives would write: each drive less the 2048 sectors the controller keeps,
// striped units rounded down to whole stripes across the data drives.
std::uint32_t UnitModel::classicMemberCapacity(const Unit& u) const
{
    const unsigned type = classicType(u);
    std::uint64_t data = 1;
    if (type == 6) data = u.subunits.size();
    else if (type == 0) data = u.drives.size();
    else if (type == 5) data = u.drives.size() > 1 ? u.drives.size() - 1 : 1;
    if (data == 0) return 0;
    if (u.capacity) return cut32(*u.capacity / data);
    std::vector<unsigned> ports;
    portsOf(u, ports);
    std::uint64_t least = 0;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        const Drive* d = drive(ports[i]);
        const std::uint64_t c = d ? d->capacity : 0;
        least = i == 0 ? c : std::min(least, c);
    }
    const std::uint64_t usable = least > kClassicReservedSectors ? least - kClassicReservedSectors : 0;
    if (type != 0 && type != 5 && type != 6) return cut32(usable);
    const std::uint64_t capacity = cut32(data * cut32(usable));
    const std::uint64_t granule = u.stripe < 32 ? data << u.stripe : 0;
    return cut32((granule ? capacity - capacity % granule : capacity) / data);
}

std::uint8_t UnitModel::classicRawStatus(const Unit& u) const
{
    if (u.rawStatus) return static_cast<std::uint8_t>(*u.rawStatus);
    std::uint8_t base = foldToClassic(u.status);
    if (base == u.status) return base;  // no older code: reads as undetermined
    return static_cast<std::uint8_t>(base | (u.flags & 3));
}

// Members and sub-units past what 512 bytes hold are left out.
std::vector<std::uint8_t> UnitModel::classicDescriptor(const Unit& u) const
{
    unsigned type = classicType(u);
    std::size_t length = 12;
    if (type == 6) length = 24 + kClassicPairRecord * u.subunits.size();
    else if (u.code != 12 && u.code != 13 && u.code != 15) length = 12 + kClassicMemberRecord * u.drives.size();
    std::vector<std::uint8_t> out(std::min(length, kDescriptorMax), 0);
    const std::uint32_t member = classicMemberCapacity(u);
    std::uint8_t head[12] = {};
    head[1] = static_cast<std::uint8_t>(type);
    putU32(head + 8, static_cast<std::uint32_t>(capacityOf(u)));
    if (type == 6) {
        head[0] = static_cast<std::uint8_t>(u.subunits.size());
        head[2] = static_cast<std::uint8_t>(u.stripe);
        std::uint16_t mask = 0;
        for (std::size_t s = 0; s < u.subunits.size() && s < 8; ++s)
            mask = static_cast<std::uint16_t>(mask | (faultMask(*this, u.subunits[s]) & 3u) << (2 * s));
        putU16(head + 3, mask);
        put(out, 0, head, sizeof head);
        for (std::size_t i = 12; i < 24 && i < out.size(); ++i) out[i] = i == 13 ? 0 : 0xFF;
        for (std::size_t s = 0; s < u.subunits.size() && s < 10 && 14 + s < out.size(); ++s)
            out[14 + s] = static_cast<std::uint8_t>(foldToClassic(u.subunits[s].status) | 3);
        for (std::size_t s = 0; s < u.subunits.size(); ++s) {
            const UnitNode& sub = u.subunits[s];
            std::uint8_t rec[kClassicPairRecord] = {};
            rec[0] = static_cast<std::uint8_t>(sub.drives.size());
            rec[1] = 2;
            putU16(rec + 3, faultMask(*this, sub));
            putU32(rec + 8, static_cast<std::uint32_t>(capacityOf(sub)));
            for (std::size_t m = 0; m < sub.drives.size() && m < 2; ++m)
                putMember(rec + 12 + kClassicMemberRecord * m, sub.drives[m], m, member);
            put(out, 24 + kClassicPairRecord * s, rec, sizeof rec);
        }
        return out;
    }
    if (u.code == 12 || u.code == 13 || u.code == 15) {
        head[2] = u.drives.empty() || u.drives[0].port < 0 ? 0xFF : static_cast<std::uint8_t>(u.drives[0].port);
        put(out, 0, head, sizeof head);
        return out;
    }
    head[0] = static_cast<std::uint8_t>(u.drives.size());
    head[2] = static_cast<std::uint8_t>(u.stripe);
    putU16(head + 3, faultMask(*this, u));
    put(out, 0, head, sizeof head);
    for (std::size_t m = 0; m < u.drives.size(); ++m) {
        std::uint8_t rec[kClassicMemberRecord] = {};
        putMember(rec, u.drives[m], m, member);
        put(out, 12 + kClassicMemberRecord * m, rec, sizeof rec);
    }
    return out;
}

// Eight values in tenths of a percent: the sub-units' for a RAID-10 unit,
// else the unit's own at index 0.
std::vector<std::uint8_t> UnitModel::classicProgress(const Unit& u) const
{
    std::vector<std::uint8_t> out(16, 0);
    auto tenths = [](const UnitNode& n) { return static_cast<std::uint16_t>(n.progress * 1000 / 1024); };
    if (classicType(u) == 6) {
        for (std::size_t s = 0; s < u.subunits.size() && s < 8; ++s) putU16(out.data() + 2 * s, tenths(u.subunits[s]));
    } else {
        putU16(out.data(), tenths(u));
    }
    return out;
}

}  // namespace sim
