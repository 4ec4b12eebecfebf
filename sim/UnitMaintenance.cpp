// The unit model's side of the unit operations: drives that come and go,
// units deleted, exported and imported, replacement drives and the tasks
// that run on the records.
#include "sim/UnitModel.h"

#include <algorithm>
#include <set>

namespace sim {

using nlohmann::json;

namespace {

// Verify, initialize and rebuild are the statuses advance moves forward; any other status keeps
// its progress still.
bool isActiveStatus(std::uint8_t s)
{
    return s == kStatusVerifying || s == kStatusInitializing || s == kStatusRebuilding;
}

// A member counts as failed when it has no drive (port -1) or any status but OK, so a member
// already rebuilding counts too.
bool isFailed(const UnitMember& m) { return m.port < 0 || m.status != kStatusOk; }

// Kinds that survive losing a drive: taking one out leaves them degraded rather than inoperable,
// and an import with missing positions marks them the same way.
bool isRedundantKind(const std::string& kind)
{
    return kind == "raid1" || kind == "raid5" || kind == "raid6" || kind == "raid10" || kind == "raid50";
}

// The first record with a failed position, depth first.
UnitNode* degradedNode(UnitNode& n)
{
    // Rebuilding members are passed over, so a position that already has a replacement does not
    // make its node the one chosen.
    for (const UnitMember& m : n.drives)
        if (isFailed(m) && m.status != kStatusRebuilding) return &n;
    for (UnitNode& s : n.subunits)
        if (UnitNode* d = degradedNode(s)) return d;
    return nullptr;
}

// A record with children follows them: busy while one is, else OK or degraded.
void settleParent(UnitNode& n)
{
    // Only nodes with subunits are settled; a leaf's status moves with its own progress.
    if (n.subunits.empty()) return;
    bool active = false, failed = false;
    for (const UnitNode& s : n.subunits) {
        active = active || isActiveStatus(s.status);
        failed = failed || s.status != kStatusOk;
    }
    // The parent leaves its task only once no child is active, e.g. a raid10 stays rebuilding
    // while one mirror still rebuilds; when the last child ends it becomes degraded if any child
    // is not OK.
    if (!active && isActiveStatus(n.status)) n.status = failed ? kStatusDegraded : kStatusOk;
}

void finish(UnitNode& n)
{
    // Rebuilding members that have a drive count as done first, so the failed check below sees
    // only members still missing or bad.
    for (UnitMember& m : n.drives)
        if (m.port >= 0 && m.status == kStatusRebuilding) m.status = kStatusOk;
    bool failed = false;
    for (const UnitMember& m : n.drives) failed = failed || isFailed(m);
    // Finishing an initialize marks the node initialized, which makes the next startVerify a
    // verify rather than another initialize.
    if (n.status == kStatusInitializing) n.initialized = true;
    n.status = failed ? kStatusDegraded : kStatusOk;
    n.progress = 0;
    // Progress restarts at zero and running is set again, so a later task starts unpaused.
    n.running = true;
}

void advance(UnitNode& n, unsigned step)
{
    // Children advance first, so settleParent below sees their statuses from this same step.
    for (UnitNode& s : n.subunits) advance(s, step);
    // Extra records run on their own counters and return to OK when done, never to degraded.
    for (UnitNode& x : n.extras) {
        if (isActiveStatus(x.status) && x.running) {
            x.progress += step;
            // 1024 is the whole task: e.g. a step of 52 finishes on the 20th step, 20 * 52 = 1040.
            if (x.progress >= 1024) {
                x.status = kStatusOk;
                x.progress = 0;
            }
        }
    }
    // A node with subunits keeps no progress of its own; it only follows its children.
    if (!n.subunits.empty()) {
        settleParent(n);
        return;
    }
    // A paused task (running false) keeps its progress.
    if (!isActiveStatus(n.status) || !n.running) return;
    n.progress += step;
    if (n.progress >= 1024) finish(n);
}

void setTask(UnitNode& n, std::uint8_t from, std::uint8_t to)
{
    // Depth first over the subunits but not the extras; callers pass those separately.
    for (UnitNode& s : n.subunits) setTask(s, from, to);
    // Only nodes in the from status switch; others, e.g. a degraded mirror during a verify, keep
    // theirs.
    if (n.status == from) {
        n.status = to;
        n.progress = 0;
        n.running = true;
    }
}

void setRunningAll(UnitNode& n, bool running)
{
    for (UnitNode& s : n.subunits) setRunningAll(s, running);
    for (UnitNode& x : n.extras) x.running = running;
    // A node not in a task keeps its running flag, so pausing an idle unit changes none of its
    // nodes; extras are set whatever their status.
    if (isActiveStatus(n.status)) n.running = running;
}

// Positions whose drive is not present and free become missing ones.
void keepPresent(json& node, const std::set<unsigned>& usable, bool& missing)
{
    if (node.contains("drives") && node["drives"].is_array()) {
        for (json& d : node["drives"]) {
            // A member is a bare port, null, or an object with a port field; for an object its
            // port is checked, anything else is checked as it stands.
            json port = d.is_object() ? d.value("port", json()) : d;
            // Saved members carry their port as a signed number (-1 missing).
            if (port.is_number_integer() && port.get<long long>() >= 0 &&
                usable.count(static_cast<unsigned>(port.get<long long>())))
                continue;
            // A position already null was missing before and does not by itself mark the unit as
            // having lost a drive.
            if (!d.is_null()) missing = true;
            // The position stays in the array as null, so later members keep their indexes.
            d = nullptr;
        }
    }
    if (node.contains("subunits") && node["subunits"].is_array())
        for (json& s : node["subunits"]) keepPresent(s, usable, missing);
}

// Used after a replacement's drive is taken out, to see whether any other position of the same
// node is still rebuilding.
bool hasRebuildingMember(const UnitNode& node)
{
    return std::any_of(node.drives.begin(), node.drives.end(),
                       [](const UnitMember& m) { return m.status == kStatusRebuilding; });
}

}  // namespace

Drive* UnitModel::offline(unsigned port)
{
    // Searches only the drives set aside as inserted or taken offline; drive() searches the online
    // list.
    for (Drive& d : offline_)
        if (d.port == port) return &d;
    return nullptr;
}

bool UnitModel::bringOnline(unsigned port)
{
    for (auto it = offline_.begin(); it != offline_.end(); ++it) {
        if (it->port != port) continue;
        // The drive moves to the online list with its config and flags; the list is re-sorted so
        // drives_ stays in port order, as load leaves it.
        drives_.push_back(std::move(*it));
        offline_.erase(it);
        std::sort(drives_.begin(), drives_.end(), [](const Drive& a, const Drive& b) { return a.port < b.port; });
        return true;
    }
    return false;
}

bool UnitModel::takeOffline(unsigned port)
{
    for (Unit& u : units_) {
        // Breadth-first walk: nodes grows while it is walked, so the bound is re-read each turn,
        // and the pointers stay valid because no subunit vector changes during the walk.
        std::vector<UnitNode*> nodes{&u};
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            for (UnitNode& s : nodes[i]->subunits) nodes.push_back(&s);
            for (UnitMember& m : nodes[i]->drives) {
                if (m.port != static_cast<int>(port)) continue;
                // The position is kept with port -1, so the unit still knows which member is gone.
                m.port = -1;
                m.status = kStatusDegraded;
                // Only a node that was OK or verifying changes here: a redundant kind becomes
                // degraded, any other inoperable; a node already degraded or rebuilding keeps its
                // status.
                if (nodes[i]->status == kStatusOk || nodes[i]->status == kStatusVerifying)
                    nodes[i]->status = isRedundantKind(nodes[i]->kind) ? kStatusDegraded : kStatusInoperable;
                // A drive lost inside a subunit marks an OK top unit degraded as well.
                if (nodes[i] != &u && u.status == kStatusOk) u.status = kStatusDegraded;
                // A rebuild whose replacement is taken out stops: the node is
                // degraded again, and so is a parent that rebuilt only it.
                if (nodes[i]->status == kStatusRebuilding && !hasRebuildingMember(*nodes[i])) {
                    nodes[i]->status = kStatusDegraded;
                    nodes[i]->progress = 0;
                }
                if (u.status == kStatusRebuilding && !u.subunits.empty() &&
                    std::none_of(u.subunits.begin(), u.subunits.end(),
                                 [](const UnitNode& s) { return s.status == kStatusRebuilding; }))
                    u.status = kStatusDegraded;
            }
        }
    }
    // The drive leaves the online list only after the units are updated; its unit field is
    // cleared, while its config and flags go with it to the offline list.
    for (auto it = drives_.begin(); it != drives_.end(); ++it) {
        if (it->port != port) continue;
        it->unit.reset();
        offline_.push_back(std::move(*it));
        drives_.erase(it);
        return true;
    }
    return false;
}

bool UnitModel::removeUnit(unsigned number, bool keepConfig)
{
    for (std::size_t i = 0; i < units_.size(); ++i) {
        if (units_[i].number != number) continue;
        json config;
        // The unit's saved form is taken by index i before anything changes; saveUnits writes
        // units_ in order, so the index matches.
        if (keepConfig) config = saveUnits()[i];
        const auto imported = imported_.find(number);
        if (imported != imported_.end()) {
            // A unit unchanged since its import gives its drives back the exact config they
            // carried in, not the model's rewritten form of it.
            if (keepConfig && config == imported->second.made) config = imported->second.carried;
            imported_.erase(imported);
        }
        std::vector<unsigned> ports;
        portsOf(units_[i], ports);
        for (unsigned p : ports) {
            if (Drive* d = drive(p)) {
                d->unit.reset();
                d->config = config;
                // Bit 0x01 marks a drive as carrying a kept config; importDrives accepts only
                // drives with it set.
                if (keepConfig) d->flags = static_cast<std::uint8_t>(d->flags | 0x01);
            }
        }
        // The drives stay online and free; only the unit record goes.
        units_.erase(units_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

std::vector<unsigned> UnitModel::importDrives(const std::vector<unsigned>& ports)
{
    // The family bounds unit numbers: 16 for Classic, 32 otherwise, as in createUnit and load.
    const unsigned maxUnits = family_ == UnitFamily::Classic ? 16 : 32;
    std::vector<unsigned> made;
    for (unsigned port : ports) {
        Drive* carrier = drive(port);
        // A carrier must be online, in no unit, marked by removeUnit as keeping a config, and hold
        // that config as an object; other listed ports are skipped silently.
        if (!carrier || unitOfPort(port) || !(carrier->flags & 0x01) || !carrier->config.is_object()) continue;
        json config = carrier->config;
        std::set<unsigned> usable;
        for (const Drive& d : drives_)
            if (!unitOfPort(d.port) && d.config == carrier->config) usable.insert(d.port);
        bool missing = false;
        keepPresent(config, usable, missing);
        if (missing) {
            // Missing positions make the unit degraded if its kind can lose a drive, else
            // inoperable; an absent or non-text type counts as not redundant.
            const std::string kind = config.value("type", json()).is_string() ? config["type"].get<std::string>() : "";
            config["status"] = isRedundantKind(kind) ? "degraded" : "inoperable";
        }
        unsigned number = config.value("unit", 0u);
        // The carried number is kept when it is in range and free; otherwise the lowest free
        // number is taken, e.g. carried 3 with units 0 to 3 in use gives 4. With none free the
        // carrier is skipped.
        if (number >= maxUnits || unit(number)) {
            number = 0;
            while (number < maxUnits && unit(number)) ++number;
            if (number == maxUnits) continue;
        }
        config["unit"] = number;
        // The config is checked by loading it into a scratch model with this model's drives; any
        // failure skips this carrier and changes nothing.
        UnitModel scratch(family_, host_);
        try {
            scratch.load(saveDrives(), json::array({config}), "import");
        } catch (...) {
            continue;
        }
        // The carried config is copied before the loop below clears it, since the carrier is
        // itself one of the usable drives.
        const json carried = carrier->config;
        // Only the unit is taken from the scratch model; its drives are thrown away with it.
        units_.push_back(scratch.units_.front());
        std::sort(units_.begin(), units_.end(), [](const Unit& a, const Unit& b) { return a.number < b.number; });
        const json saved = saveUnits();
        // The unit's saved form as it now stands is paired with the carried config, so removeUnit
        // can tell whether the unit changed since.
        for (const json& u : saved)
            if (u.value("unit", 0u) == number) imported_[number] = Imported{carried, u};
        // Every drive of the import loses its kept config and mark, so it cannot be imported a
        // second time.
        for (unsigned p : usable) {
            Drive* d = drive(p);
            d->config = nullptr;
            d->flags = static_cast<std::uint8_t>(d->flags & ~0x01);
        }
        made.push_back(number);
    }
    return made;
}

int UnitModel::createSingle(unsigned port, unsigned code)
{
    // Codes 11, 12 and 13 pick single, cbod and spare; any other code makes a jbod.
    const char* kind = code == 11 ? "single" : code == 12 ? "cbod" : code == 13 ? "spare" : "jbod";
    return createUnit({{"type", kind}, {"drives", {port}}});
}

namespace {

void collectPorts(const json& node, std::vector<unsigned>& ports)
{
    if (node.contains("drives"))
        for (const json& p : node["drives"]) ports.push_back(p.get<unsigned>());
    if (node.contains("subunits"))
        for (const json& s : node["subunits"]) collectPorts(s, ports);
}

}  // namespace

int UnitModel::createUnit(json record)
{
    const unsigned maxUnits = family_ == UnitFamily::Classic ? 16 : 32;
    std::vector<unsigned> ports;
    collectPorts(record, ports);
    // Every listed port must be an online drive in no unit; an offline drive on the port fails
    // too.
    for (unsigned port : ports)
        if (!drive(port) || unitOfPort(port)) return -1;
    unsigned number = 0;
    while (number < maxUnits && unit(number)) ++number;
    if (number == maxUnits) return -1;
    record["unit"] = number;
    // The scratch load checks types, ranges and ports the way load does for a state; a failure
    // returns -1 with nothing changed.
    UnitModel scratch(family_, host_);
    try {
        scratch.load(saveDrives(), json::array({record}), "create");
    } catch (const std::exception&) {
        return -1;
    }
    Unit made = scratch.units_.front();
    if (made.volumes) {
        // The listed LUNs, then one of what is left.
        const std::uint64_t capacity = capacityOf(made);
        std::uint64_t used = 0;
        for (std::uint64_t v : *made.volumes) {
            // Each size must be non-zero and fit in what is left, compared without adding so the
            // sum cannot overflow. E.g. capacity 100 with [40, 50] uses 90 and 10 is appended;
            // [40, 70] fails at 70.
            if (v == 0 || v > capacity - used) return -1;
            used += v;
        }
        // When the listed sizes fill the capacity exactly, nothing is appended.
        if (used < capacity) made.volumes->push_back(capacity - used);
    }
    units_.push_back(made);
    std::sort(units_.begin(), units_.end(), [](const Unit& a, const Unit& b) { return a.number < b.number; });
    return static_cast<int>(number);
}

std::string UnitModel::attachReplacement(unsigned number, unsigned replacement, std::optional<unsigned> member)
{
    Unit* u = unit(number);
    Unit* r = unit(replacement);
    if (!u) return "unit";
    // The replacement must be a unit of one present drive, with no subunits, of code 11, 12 or 13
    // (single, cbod or spare).
    if (!r || !r->subunits.empty() || r->drives.size() != 1 || r->drives[0].port < 0 ||
        (r->code != 12 && r->code != 13 && r->code != 11))
        return "replacement";
    UnitNode* node = nullptr;
    std::size_t index = 0;
    if (member && !u->subunits.empty()) {
        // With subunits, the member index counts across them laid end to end at the first
        // subunit's width, e.g. width 2 and member 3 picks subunit 1, position 1.
        const std::size_t per = u->subunits[0].drives.size();
        if (per == 0 || *member / per >= u->subunits.size()) return "degraded";
        node = &u->subunits[*member / per];
        index = *member % per;
    } else if (member) {
        node = u;
        index = *member;
    } else {
        node = degradedNode(*u);
        if (!node) return "degraded";
        // Without a member the node comes from degradedNode, and its first failed position is
        // taken.
        for (index = 0; index < node->drives.size() && !isFailed(node->drives[index]); ++index) {
        }
    }
    // Any choice above that lands past the end or on a member that is not failed is refused the
    // same way.
    if (index >= node->drives.size() || !isFailed(node->drives[index])) return "degraded";
    const unsigned port = static_cast<unsigned>(r->drives[0].port);
    const Drive* spare = drive(port);
    // The older firmware measures the replacement against the member share
    // its records carry, the newer one against the good members' drives.
    std::uint32_t smallest = UINT32_MAX;
    if (family_ == UnitFamily::Classic) smallest = classicMemberCapacity(*u);
    else
        for (const UnitMember& m : node->drives)
            if (const Drive* d = m.port >= 0 && !isFailed(m) ? drive(static_cast<unsigned>(m.port)) : nullptr)
                smallest = std::min(smallest, d->capacity);
    // A spare smaller than the limit is refused.
    if (!spare || spare->capacity < smallest) return "small";
    // The position takes the spare's port and is marked rebuilding; the rebuild's progress starts
    // only with startRebuild.
    node->drives[index].port = static_cast<int>(port);
    node->drives[index].status = kStatusRebuilding;
    // The replacement's own unit is removed without keeping a config, which clears its drive's
    // unit field and config.
    removeUnit(replacement, false);
    return "";
}

bool UnitModel::startRebuild(unsigned number)
{
    Unit* u = unit(number);
    if (!u) return false;
    std::vector<UnitNode*> nodes{u};
    bool started = false;
    // Breadth first over every node; each node with a rebuilding member starts its task from zero.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (UnitNode& s : nodes[i]->subunits) nodes.push_back(&s);
        bool rebuilding = false;
        for (const UnitMember& m : nodes[i]->drives) rebuilding = rebuilding || m.status == kStatusRebuilding;
        if (!rebuilding) continue;
        nodes[i]->status = kStatusRebuilding;
        nodes[i]->progress = 0;
        nodes[i]->running = true;
        started = true;
    }
    // Degraded extras start rebuilding with the unit, even when no member node did.
    for (UnitNode& x : u->extras) {
        if (x.status == kStatusDegraded) {
            x.status = kStatusRebuilding;
            x.progress = 0;
            x.running = true;
        }
    }
    // A parent with subunits shows rebuilding while any child rebuilds; advance later settles it.
    if (started && !u->subunits.empty()) u->status = kStatusRebuilding;
    return started;
}

bool UnitModel::startVerify(unsigned number)
{
    Unit* u = unit(number);
    if (!u) return false;
    // An initialized unit gets a verify, one not yet initialized an initialize; only nodes in OK
    // start it.
    const std::uint8_t task = u->initialized ? kStatusVerifying : kStatusInitializing;
    setTask(*u, kStatusOk, task);
    for (UnitNode& x : u->extras) setTask(x, kStatusOk, task);
    // The top of a tree takes the task even when it was degraded, and settleParent brings it back
    // to OK or degraded once its children finish.
    if (!u->subunits.empty()) u->status = task;
    return true;
}

bool UnitModel::stopVerify(unsigned number)
{
    Unit* u = unit(number);
    if (!u) return false;
    // Only verifies stop; an initialize or rebuild keeps running.
    setTask(*u, kStatusVerifying, kStatusOk);
    for (UnitNode& x : u->extras) setTask(x, kStatusVerifying, kStatusOk);
    return true;
}

bool UnitModel::setRunning(unsigned number, bool running)
{
    Unit* u = unit(number);
    if (!u) return false;
    setRunningAll(*u, running);
    return true;
}

void UnitModel::advanceTasks(unsigned percent)
{
    // A zero step advances nothing, migrations included.
    if (percent == 0) return;
    // Rounded up, so a step shows as the whole percent it names.
    const unsigned step = (percent * 1024 + 99) / 100;
    // Units first, then migrations, with the same step in 1024ths; e.g. 5 percent is (5120 + 99) /
    // 100 = 52.
    for (Unit& u : units_) advance(u, step);
    advanceMigrations(step);
}

}  // namespace sim
