// The newer family's renderings of the unit model: the unit descriptor
// array in pre-order and the volume records.
#include "sim/Bytes.h"
#include "sim/UnitModel.h"

namespace sim {

namespace {

const std::size_t kRecord = 20;

// A single-drive node is one record with its port and no child records.
bool isSingle(const UnitNode& n)
{
    return n.subunits.empty() && n.extras.empty() &&
           (n.code == 11 || n.code == 12 || n.code == 13 || n.code == 15 || n.code == 14);
}

// Appends a zeroed record. The pointer it returns is valid only until the next append, so each
// record is filled before another is made.
std::uint8_t* newRecord(std::vector<std::uint8_t>& out)
{
    out.resize(out.size() + kRecord, 0);
    return out.data() + out.size() - kRecord;
}

void putTask(std::uint8_t* r, const UnitNode& n)
{
    r[5] = n.status;
    // Progress keeps its low 15 bits, and bit 15 says the task is running: progress 0x9000 while
    // stopped gives 0x1000.
    putU16(r + 6, static_cast<std::uint16_t>((n.progress & 0x7FFF) | (n.running ? 0x8000 : 0)));
}

// Writes pre-order: the node, its extra records, each subunit in turn, then its drive records.
void render(const UnitModel& m, const UnitNode& n, std::vector<std::uint8_t>& out)
{
    std::uint8_t* r = newRecord(out);
    r[1] = static_cast<std::uint8_t>(n.code);
    putTask(r, n);
    putU32(r + 12, static_cast<std::uint32_t>(m.capacityOf(n)));
    r[19] = n.initialized ? 0x80 : 0;
    if (isSingle(n)) {
        // A missing or negative port is written as 0xFF.
        r[3] = n.drives.empty() || n.drives[0].port < 0 ? 0xFF : static_cast<std::uint8_t>(n.drives[0].port);
        return;
    }
    r[0] = static_cast<std::uint8_t>(n.subunits.empty() ? n.drives.size() : n.subunits.size());
    // A raid50 gives stripe 0 here, because its stripe is written on each raid5 subunit.
    r[2] = static_cast<std::uint8_t>(n.kind == "raid50" ? 0 : n.stripe);
    r[3] = static_cast<std::uint8_t>(m.affectedOf(n));
    r[18] = static_cast<std::uint8_t>(n.extras.size());
    // The extra and drive records copy the node's initialized flag.
    bool initialized = n.initialized;
    for (std::size_t j = 0; j < n.extras.size(); ++j) {
        const UnitNode& x = n.extras[j];
        std::uint8_t* e = newRecord(out);
        e[1] = 0x30;
        putTask(e, x);
        e[3] = static_cast<std::uint8_t>(m.affectedOf(x));
        // Counts the extras still to follow: two extras give 1, then 0.
        e[18] = static_cast<std::uint8_t>(n.extras.size() - 1 - j);
        e[19] = initialized ? 0x80 : 0;
    }
    for (const UnitNode& s : n.subunits) render(m, s, out);
    for (const UnitMember& d : n.drives) {
        std::uint8_t* e = newRecord(out);
        // The capacity is 0 when the port is negative or no drive is known on it.
        const Drive* drive = d.port >= 0 ? m.drive(static_cast<unsigned>(d.port)) : nullptr;
        e[1] = 12;
        e[3] = d.port < 0 ? 0xFF : static_cast<std::uint8_t>(d.port);
        e[5] = d.status;
        putU32(e + 12, drive ? drive->capacity : 0);
        e[19] = initialized ? 0x80 : 0;
    }
}

}  // namespace

std::vector<std::uint8_t> UnitModel::heronDescriptors(const Unit& u) const
{
    std::vector<std::uint8_t> out;
    // Reserving only saves reallocations; larger units still grow the vector.
    out.reserve(16 * kRecord);  // room for most units' records at once
    render(*this, u, out);
    return out;
}

// Volume i starts where the ones before it end; volume 0 leaves its start zero.
std::vector<std::uint8_t> UnitModel::heronVolumes(const Unit& u) const
{
    std::vector<std::uint64_t> sizes;
    // Without explicit volumes, a unit has one volume of its whole capacity, except code 13, which
    // gets none.
    if (u.volumes) sizes = *u.volumes;
    else if (u.code != 13) sizes.push_back(capacityOf(u));
    std::vector<std::uint8_t> out;
    std::uint64_t start = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        std::uint8_t* r = newRecord(out);
        r[1] = 0x80;
        r[2] = static_cast<std::uint8_t>(i);
        // The start is split into low and high 32-bit halves. Example: sizes 100 and 50 give
        // starts 0 and 100.
        putU32(r + 4, static_cast<std::uint32_t>(start));
        putU32(r + 8, static_cast<std::uint32_t>(start >> 32));
        putLe(r + 12, sizes[i], 8);
        start += sizes[i];
    }
    return out;
}

}  // namespace sim
