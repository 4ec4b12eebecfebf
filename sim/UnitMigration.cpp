// The unit model's reshaping of units: a migration to another unit tree
// (which runs as a task of the unit and then leaves the unit its target),
// a single drive joined into a mirror, and a mirror split in two.
#include "sim/UnitModel.h"

#include <algorithm>

namespace sim {

using nlohmann::json;

namespace {

// A node of the record type on the given drives, ready (status OK).
UnitNode plainNode(const std::string& kind, const std::vector<int>& ports)
{
    UnitNode n;
    n.kind = kind;
    unitKindCode(kind, n.code);
    for (int p : ports) n.drives.push_back({p, kStatusOk});
    return n;
}

// The source side of a migration: the unit's tree as it stands, its
// verify (if one ran) given up for the migration.
UnitNode sourceSide(const UnitNode& n)
{
    UnitNode s = n;
    if (s.status == kStatusVerifying) s.status = kStatusOk;
    s.progress = 0;
    s.running = true;
    for (UnitNode& sub : s.subunits) sub = sourceSide(sub);
    return s;
}

void startMigrating(Unit& u, UnitNode source, UnitNode destination)
{
    UnitNode& node = u;
    node = UnitNode();
    node.kind = "migrating";
    node.code = 32;
    node.status = kStatusMigrating;
    node.subunits.push_back(std::move(source));
    node.subunits.push_back(std::move(destination));
}

bool isReady(const UnitNode& n) { return n.status == kStatusOk || n.status == kStatusVerifying; }

}  // namespace

std::string UnitModel::migrateUnit(unsigned number, const json& target)
{
    Unit* u = unit(number);
    if (!u) return "unit";
    if (u->kind == "migrating" || !isReady(*u)) return "busy";
    json record = target;
    record["unit"] = number;
    UnitModel scratch(family_, host_);
    try {
        scratch.load(saveDrives(), json::array({record}), "migrate");
    } catch (const std::exception&) {
        return "drives";
    }
    const UnitNode destination = scratch.units_.front();
    std::vector<unsigned> before, after;
    portsOf(*u, before);
    portsOf(destination, after);
    for (unsigned p : before)
        if (std::find(after.begin(), after.end(), p) == after.end()) return "drives";
    for (unsigned p : after) {
        if (std::find(before.begin(), before.end(), p) != before.end()) continue;
        if (!drive(p) || unitOfPort(p)) return "drives";
    }
    startMigrating(*u, sourceSide(*u), destination);
    return "";
}

std::string UnitModel::splitMirror(unsigned number, unsigned& made)
{
    const unsigned maxUnits = family_ == UnitFamily::Classic ? 16 : 32;
    Unit* u = unit(number);
    if (!u) return "unit";
    if (u->kind != "raid1" || !u->subunits.empty() || u->drives.size() != 2 || u->status != kStatusOk) return "config";
    for (const UnitMember& m : u->drives)
        if (m.port < 0 || m.status != kStatusOk) return "config";
    unsigned free = 0;
    while (free < maxUnits && unit(free)) ++free;
    if (free == maxUnits) return "config";
    const int kept = u->drives[0].port, given = u->drives[1].port;
    UnitNode& node = *u;
    node = plainNode("single", {kept});
    Unit second;
    static_cast<UnitNode&>(second) = plainNode("single", {given});
    second.number = free;
    units_.push_back(second);
    std::sort(units_.begin(), units_.end(), [](const Unit& a, const Unit& b) { return a.number < b.number; });
    made = free;
    return "";
}

std::string UnitModel::joinMirror(unsigned single, unsigned cbod)
{
    const Unit* s = unit(single);
    const Unit* c = unit(cbod);
    if (!s) return "unit";
    if (!c || s->kind != "single" || c->kind != "cbod" || s->status != kStatusOk || s->drives.size() != 1 ||
        c->drives.size() != 1 || s->drives[0].port < 0 || c->drives[0].port < 0)
        return "config";
    const int first = s->drives[0].port, second = c->drives[0].port;
    removeUnit(cbod, false);
    Unit* u = unit(single);
    startMigrating(*u, sourceSide(*u), plainNode("raid1", {first, second}));
    return "";
}

void UnitModel::advanceMigrations(unsigned step)
{
    for (Unit& u : units_) {
        if (u.kind != "migrating" || u.status != kStatusMigrating || !u.running || u.subunits.size() != 2) continue;
        u.progress += step;
        if (u.progress < 1024) continue;
        const UnitNode destination = u.subunits[1];
        static_cast<UnitNode&>(u) = destination;
        u.status = kStatusOk;
        u.progress = 0;
        u.running = true;
    }
}

}  // namespace sim
