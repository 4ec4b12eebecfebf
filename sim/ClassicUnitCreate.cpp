// The older firmware's create (0x54): the unit descriptor (header, member
// records, RAID-10 pair records) becomes a unit of the model on free drives,
// with the capacity the descriptor asks for when the drives can give it.
#include "sim/Bytes.h"
#include "sim/ClassicFirmware.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace sim {

namespace {

enum : unsigned {
    kBadValue = 0x31C4,
    kBadDescriptor = 0x31DB,
};

constexpr std::size_t kPairsAt = 24;

struct Layout {
    const std::uint8_t* data;
    std::size_t used;
    bool has(std::size_t at, std::size_t n) const { return at + n <= used; }
};

// count member records from at; each must be a drive record (byte 1 = 12)
// numbered in order. nullopt when one is not.
std::optional<nlohmann::json> readMembers(const Layout& l, std::size_t at, unsigned count)
{
    nlohmann::json ports = nlohmann::json::array();
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t r = at + kClassicMemberRecord * i;
        if (!l.has(r, kClassicMemberRecord) || l.data[r + 1] != 12 || l.data[r + 3] != i) return std::nullopt;
        ports.push_back(l.data[r + 2]);
    }
    return ports;
}

bool stripeFits(unsigned type, unsigned stripe)
{
    if (type == 5) return stripe == 7;
    if (type == 0 || type == 6) return stripe >= 4 && stripe <= 11;
    return stripe == 0;
}

}  // namespace

void ClassicFirmware::createUnit(Command& c)
{
    const std::size_t used = getU16(c.packet + 6);
    if (used < 12 || used > c.dataLen) {
        refuse(c, classicRefusal(kBadDescriptor));
        return;
    }
    const Layout l{c.data, used};
    const unsigned count = c.data[0], type = c.data[1], stripe = c.data[2];
    const std::uint32_t asked = getU32(c.data + 8);
    nlohmann::json unit;
    // What the drives can give: the smallest of them times the data drives.
    unsigned dataDrives = 1;
    if (type == 12 || type == 13 || type == 15) {
        if (used != 12) {
            refuse(c, classicRefusal(kBadDescriptor));
            return;
        }
        const char* kind = type == 12 ? "cbod" : type == 13 ? "spare" : "jbod";
        unit = {{"type", kind}, {"drives", {c.data[2]}}};
    } else if (type == 0 || type == 2 || type == 5) {
        const auto ports = readMembers(l, 12, count);
        const unsigned least = type == 0 ? 2 : type == 2 ? 2 : 3;
        if (!ports || used != 12 + kClassicMemberRecord * count || count < least || (type == 2 && count != 2)) {
            refuse(c, classicRefusal(kBadDescriptor));
            return;
        }
        unit = {{"type", type == 0 ? "raid0" : type == 2 ? "raid1" : "raid5"}, {"drives", *ports}};
        if (type != 2) unit["stripe"] = stripe;
        dataDrives = type == 0 ? count : type == 5 ? count - 1 : 1;
    } else if (type == 6) {
        if (count < 2 || used != kPairsAt + kClassicPairRecord * count) {
            refuse(c, classicRefusal(kBadDescriptor));
            return;
        }
        unit = {{"type", "raid10"}, {"stripe", stripe}, {"subunits", nlohmann::json::array()}};
        for (unsigned p = 0; p < count; ++p) {
            const std::size_t at = kPairsAt + kClassicPairRecord * p;
            const auto ports = readMembers(l, at + kClassicMemberRecord, 2);
            if (c.data[at] != 2 || c.data[at + 1] != 2 || !ports) {
                refuse(c, classicRefusal(kBadDescriptor));
                return;
            }
            unit["subunits"].push_back({{"type", "raid1"}, {"drives", *ports}, {"capacity", getU32(c.data + at + 8)}});
        }
        dataDrives = count;
    } else {
        refuse(c, classicRefusal(kBadDescriptor));
        return;
    }
    if (type != 12 && type != 13 && type != 15 && !stripeFits(type, stripe)) {
        refuse(c, classicRefusal(kBadValue));
        return;
    }
    // The firmware keeps the capacity asked for, never more than the drives hold.
    std::vector<unsigned> ports;
    const auto collect = [&](const nlohmann::json& node) {
        for (const auto& p : node["drives"]) ports.push_back(p.get<unsigned>());
    };
    if (unit.contains("subunits"))
        for (const auto& s : unit["subunits"]) collect(s);
    else
        collect(unit);
    std::uint64_t least = UINT64_MAX;
    for (unsigned port : ports) {
        const Drive* d = units_.drive(port);
        if (d) least = std::min<std::uint64_t>(least, d->capacity);
    }
    if (least != UINT64_MAX && asked > least * dataDrives) {
        refuse(c, classicRefusal(kBadValue));
        return;
    }
    if (type != 12 && type != 13 && type != 15) unit["capacity"] = asked;
    const int made = units_.createUnit(unit);
    if (made < 0) refuse(c, classicRefusal(kBadDescriptor));
    else c.packet[3] = static_cast<std::uint8_t>(made);
}

}  // namespace sim
