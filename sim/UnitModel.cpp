/*
 * Reads and writes the unit model's drives and units as JSON and answers the lookups the other
 * unit operations rely on. load reads the drive list first, putting online and inserted drives in
 * separate lists keyed by port, then the unit list, checking every unit's ports against the online
 * drives. Unit trees are read through readNodeFields, which top-level units share with subunits,
 * and written by nodeJson; saveDrives and saveUnits write the fields load reads. capacityOf and
 * affectedOf work out values a record need not carry.
 */
#include "sim/UnitModel.h"

#include "sim/JsonFields.h"
#include "sim/ParamStore.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace sim {

using nlohmann::json;

namespace {

// Maps a type name to the code stored for it; several names share code 0, so a code alone does not
// give the name back.
struct KindCode {
    const char* name;
    unsigned code;
};

// Looked up by name only (unitKindCode), so the shared codes never cause a wrong match.
const KindCode kKinds[] = {
    {"raid0", 0}, {"raid1", 2}, {"raid5", 5}, {"raid6", 7}, {"raid10", 0}, {"raid50", 0},
    {"single", 11}, {"cbod", 12}, {"spare", 13}, {"jbod", 15}, {"migrating", 32},
};

struct StatusName {
    const char* name;
    std::uint8_t code;
};

// The names a status is read and written by; a code outside this table is read and written as a
// bare number.
const StatusName kStatuses[] = {
    {"ok", kStatusOk}, {"verifying", kStatusVerifying}, {"initializing", kStatusInitializing},
    {"degraded", kStatusDegraded}, {"rebuilding", kStatusRebuilding}, {"recovery", kStatusRecovery},
    {"migrating", kStatusMigrating}, {"inoperable", kStatusInoperable},
};

// Only these kinds are accepted by name for the older family; raid6, raid50, single and migrating
// are refused when loading for it.
const std::set<std::string> kClassicKinds = {"raid0", "raid1", "raid5", "raid10", "cbod", "spare", "jbod"};

// Reads a status given by name or as a number from 0 to 255, and dflt when the key is absent; e.g.
// "rebuilding" gives kStatusRebuilding and 4 gives code 4 as it stands.
std::uint8_t readStatus(Fields& f, const char* key, std::uint8_t dflt)
{
    const json& v = f.raw(key);
    if (v.is_null()) return dflt;
    // A string that names no status falls through to the number check and then to the failure.
    if (v.is_string()) {
        for (const StatusName& s : kStatuses)
            if (v.get<std::string>() == s.name) return s.code;
    }
    if (v.is_number_integer() && v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= 255)
        return static_cast<std::uint8_t>(v.get<std::int64_t>());
    f.fail(key, "expected a status name or a number from 0 to 255");
}

// The inverse of readStatus: a known code is written as its name and any other as a number, so
// unknown codes survive a save.
json statusJson(std::uint8_t code)
{
    for (const StatusName& s : kStatuses)
        if (s.code == code) return s.name;
    return code;
}

// "percent" (whole percent, rounded up to 1024ths so it reads back the same)
// or "progress" (1024ths as the newer records carry them).
unsigned readProgress(Fields& f)
{
    // Both keys at once are refused so the two scales cannot disagree.
    if (f.has("percent") && f.has("progress")) f.fail("percent", "give percent or progress, not both");
    // E.g. 50 percent becomes (51200 + 99) / 100 = 512 and 1 percent becomes 11; nodeJson writes
    // it back as progress.
    if (f.has("percent")) return static_cast<unsigned>((f.number("percent", 0, 100) * 1024 + 99) / 100);
    // Progress in 1024ths may go up to 0x7FFF, past the 1024 that ends a task.
    return static_cast<unsigned>(f.number("progress", 0, 0x7FFF));
}

// The family and its port count (16 for the older family, 128 otherwise, as load sets them) bound
// what a record may name.
struct Limits {
    UnitFamily family;
    unsigned ports;
};

// Each member is a bare port, null for a missing position, or an object with port and status; a
// null entry keeps the default member.
void readMembers(Fields& f, UnitNode& n, const Limits& lim)
{
    const json& list = f.raw("drives");
    // An absent drives key leaves the node with no members.
    if (list.is_null()) return;
    if (!list.is_array()) f.fail("drives", "expected an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string at = indexed(f.at("drives"), i);
        UnitMember m;
        const json& e = list[i];
        if (e.is_object()) {
            Fields mf(e, at);
            // In the object form a port of -1 is allowed and means missing.
            m.port = static_cast<int>(mf.integer("port", -1, -1, lim.ports - 1));
            m.status = readStatus(mf, "status", kStatusOk);
            mf.finish();
        } else if (e.is_number_integer() && e.get<std::int64_t>() >= 0 && e.get<std::int64_t>() < lim.ports) {
            m.port = static_cast<int>(e.get<std::int64_t>());
        } else if (!e.is_null()) {
            // Anything else, e.g. a negative number or a port past the last one, is refused with
            // the allowed range in the message.
            failAt(at, "expected a port from 0 to " + std::to_string(lim.ports - 1) + ", null or an object");
        }
        // Every entry, null included, takes a position, so member indexes match the record.
        n.drives.push_back(m);
    }
}

// Declared ahead because readNodeFields and readNode call each other for subunits.
void readNode(const json& j, const std::string& where, UnitNode& n, const Limits& lim, bool top);

void readNodeFields(Fields& f, UnitNode& n, const Limits& lim)
{
    // A type by name sets both kind and code; a type by number sets only the code and leaves kind
    // empty, which nodeJson writes back as a number.
    const json& type = f.raw("type");
    if (type.is_string()) {
        n.kind = type.get<std::string>();
        if (!unitKindCode(n.kind, n.code)) f.fail("type", "unknown unit type \"" + n.kind + "\"");
        if (lim.family == UnitFamily::Classic && !kClassicKinds.count(n.kind))
            f.fail("type", "not a unit type of the older family");
    } else if (type.is_number_integer() && type.get<std::int64_t>() >= 0 && type.get<std::int64_t>() <= 255) {
        n.code = static_cast<unsigned>(type.get<std::int64_t>());
    } else {
        f.fail("type", "expected a unit type name or a number from 0 to 255");
    }
    n.status = readStatus(f, "status", kStatusOk);
    // Striped kinds default to stripe 7 and others to 0; a type given by number counts as not
    // striped.
    bool striped = n.kind == "raid0" || n.kind == "raid5" || n.kind == "raid6" || n.kind == "raid10" ||
                   n.kind == "raid50";
    n.stripe = static_cast<unsigned>(f.number("stripe", striped ? 7 : 0, 255));
    if (f.has("affected")) n.affected = static_cast<unsigned>(f.number("affected", 0, 255));
    n.progress = readProgress(f);
    n.running = f.flag("running", true);
    // Unless the record says otherwise, a node counts as initialized except while it is
    // initializing.
    n.initialized = f.flag("initialized", n.status != kStatusInitializing);
    if (f.has("capacity")) n.capacity = f.number("capacity", 0, UINT64_MAX);
    // Members are read before subunits; a node may carry both.
    readMembers(f, n, lim);
    const json& subs = f.raw("subunits");
    if (!subs.is_null() && !subs.is_array()) f.fail("subunits", "expected an array");
    for (std::size_t i = 0; subs.is_array() && i < subs.size(); ++i) {
        UnitNode s;
        readNode(subs[i], indexed(f.at("subunits"), i), s, lim, false);
        n.subunits.push_back(std::move(s));
    }
    // The extra records live under "raid6"; each is a small task record with no kind, members or
    // subunits.
    const json& extras = f.raw("raid6");
    if (!extras.is_null() && !extras.is_array()) f.fail("raid6", "expected an array");
    for (std::size_t i = 0; extras.is_array() && i < extras.size(); ++i) {
        Fields xf(extras[i], indexed(f.at("raid6"), i));
        UnitNode x;
        // Extras get code 0x30 whatever the record says.
        x.code = 0x30;
        x.status = readStatus(xf, "status", kStatusOk);
        if (xf.has("affected")) x.affected = static_cast<unsigned>(xf.number("affected", 0, 255));
        x.progress = readProgress(xf);
        x.running = xf.flag("running", true);
        xf.finish();
        n.extras.push_back(x);
    }
    // A RAID-6 unit has at least the one extra record a create makes.
    if (n.kind == "raid6" && extras.is_null()) {
        UnitNode x;
        x.code = 0x30;
        n.extras.push_back(x);
    }
}

// Subunits are read through here, each with its own Fields at its indexed path; a top-level unit
// reads its fields in load instead, together with the unit-only keys.
void readNode(const json& j, const std::string& where, UnitNode& n, const Limits& lim, bool top)
{
    Fields f(j, where);
    readNodeFields(f, n, lim);
    (void)top;
    f.finish();
}

// Ports of present members only, depth first; a port named twice in one tree is listed twice, and
// load drops the repeats itself.
void collectPorts(const UnitNode& n, std::vector<unsigned>& ports)
{
    for (const UnitMember& m : n.drives)
        if (m.port >= 0) ports.push_back(static_cast<unsigned>(m.port));
    for (const UnitNode& s : n.subunits) collectPorts(s, ports);
}

// Writes a node in the keys readNodeFields reads, with progress always in 1024ths.
json nodeJson(const UnitNode& n)
{
    json j;
    // A node read with a numeric type has no kind and is written by its code.
    if (n.kind.empty()) j["type"] = n.code;
    else j["type"] = n.kind;
    j["status"] = statusJson(n.status);
    j["stripe"] = n.stripe;
    if (n.affected) j["affected"] = *n.affected;
    j["progress"] = n.progress;
    j["running"] = n.running;
    j["initialized"] = n.initialized;
    if (n.capacity) j["capacity"] = *n.capacity;
    if (!n.drives.empty()) {
        j["drives"] = json::array();
        for (const UnitMember& m : n.drives) {
            // Members in OK are written as a bare port or null; others as an object so their
            // status is kept.
            json port = m.port < 0 ? json(nullptr) : json(m.port);
            if (m.status == kStatusOk) j["drives"].push_back(port);
            else j["drives"].push_back({{"port", port}, {"status", statusJson(m.status)}});
        }
    }
    // Container kinds always get a subunits array, even an empty one.
    if (!n.subunits.empty() || n.kind == "raid10" || n.kind == "raid50" || n.kind == "migrating") {
        j["subunits"] = json::array();
        for (const UnitNode& s : n.subunits) j["subunits"].push_back(nodeJson(s));
    }
    // A raid6 always gets a raid6 array, so an empty one read back does not bring the default
    // extra record that readNodeFields adds when the key is absent.
    if (!n.extras.empty() || n.kind == "raid6") {
        j["raid6"] = json::array();
        for (const UnitNode& x : n.extras) {
            json e = {{"status", statusJson(x.status)}, {"progress", x.progress}, {"running", x.running}};
            if (x.affected) e["affected"] = *x.affected;
            j["raid6"].push_back(e);
        }
    }
    return j;
}

}  // namespace

// The first matching name wins; code is left untouched when the name is unknown.
bool unitKindCode(const std::string& kind, unsigned& code)
{
    for (const KindCode& k : kKinds) {
        if (kind == k.name) {
            code = k.code;
            return true;
        }
    }
    return false;
}

// Maps the shared status codes to the codes the older family reports; any other code passes
// through unchanged.
std::uint8_t foldToClassic(std::uint8_t status)
{
    switch (status) {
    case kStatusOk: return 0xFC;
    case kStatusVerifying: return 0xF8;
    case kStatusInitializing: return 0xF4;
    case kStatusDegraded: return 0xEC;
    case kStatusRebuilding: return 0xDC;
    default: return status;
    }
}

UnitModel::UnitModel(UnitFamily family, unsigned host) : family_(family), host_(host) {}

void UnitModel::load(const json& drives, const json& units, const std::string& where)
{
    // Port and unit limits differ by family: 16 ports and 16 units for the older one, 128 ports
    // and 32 units otherwise.
    bool classic = family_ == UnitFamily::Classic;
    Limits lim{family_, classic ? 16u : 128u};
    unsigned maxUnits = classic ? 16 : 32;
    std::string dWhere = where + ".drives", uWhere = where + ".units";
    // Null drives or units are taken as empty lists.
    if (!drives.is_null() && !drives.is_array()) failAt(dWhere, "expected an array");
    for (std::size_t i = 0; drives.is_array() && i < drives.size(); ++i) {
        Fields f(drives[i], indexed(dWhere, i));
        Drive d;
        // The port is required because several defaults below are worked out from it.
        if (!f.has("port")) f.fail("port", "required");
        d.port = static_cast<unsigned>(f.number("port", 0, lim.ports - 1));
        // A port may appear once across online and inserted drives.
        if (drive(d.port) || offline(d.port)) f.fail("port", "a second drive on port " + std::to_string(d.port));
        char serial[24];
        // Default serial from host and port, e.g. host 2, port 5 gives QD0205 followed by 41735
        // padded to eight digits.
        std::snprintf(serial, sizeof serial, "QD%02u%02u%08u", host_ % 100, d.port, 41700 + d.port * 7);
        if (f.has("status")) d.status = static_cast<unsigned>(f.number("status", 0, 255));
        d.model = f.text("model", classic ? "QV-ATA 250GB" : "QV-SATA2 500GB");
        d.serial = f.text("serial", serial);
        d.firmware = f.text("firmware", classic ? "2.AAB" : "3.AAE");
        // The defaults depend on the family; the capacity must fit in 32 bits.
        d.capacity = static_cast<std::uint32_t>(f.number("capacity", classic ? 488397168 : 976773168, 0xFFFFFFFF));
        d.flags = static_cast<std::uint8_t>(f.number("flags", 0, 255));
        if (f.has("unit")) d.unit = static_cast<unsigned>(f.number("unit", 0, 255));
        d.reallocated = static_cast<unsigned>(f.number("reallocated", 0, 0xFFFF));
        d.powerOnHours = static_cast<unsigned>(f.number("powerOnHours", 1200 + 37 * d.port, 0xFFFF));
        d.temperature = static_cast<int>(f.integer("temperature", 30 + d.port % 6, -32768, 32767));
        d.spindle = static_cast<unsigned>(f.number("spindle", 7200, 0xFFFF));
        d.interface = static_cast<unsigned>(f.number("interface", 1, 255));
        d.ports = static_cast<unsigned>(f.number("ports", 1, 255));
        d.connections = static_cast<unsigned>(f.number("connections", 1, 255));
        d.linkSpeedSupported = static_cast<unsigned>(f.number("linkSpeedSupported", 3, 255));
        d.linkSpeed = static_cast<unsigned>(f.number("linkSpeed", 2, 255));
        d.queuingSupported = static_cast<unsigned>(f.number("queuingSupported", 1, 255));
        d.queuingEnabled = static_cast<unsigned>(f.number("queuingEnabled", 1, 255));
        d.param30 = static_cast<unsigned>(f.number("param30", 0xFF, 255));
        d.param31 = static_cast<unsigned>(f.number("param31", d.port, 255));
        d.phy = static_cast<unsigned>(f.number("phy", d.port, 255));
        d.wwn = f.number("wwn", 0x5000C50000000000ull + (std::uint64_t(host_) << 16) + d.port, UINT64_MAX);
        d.smartFailing = f.flag("smartFailing", false);
        if (f.has("smart")) d.smart = bytesFromJson(f.raw("smart"), f.at("smart"));
        if (f.has("identify")) d.identify = bytesFromJson(f.raw("identify"), f.at("identify"));
        // An inserted drive goes to the offline list instead of the online one, so it is in no
        // unit until brought online.
        const bool inserted = f.flag("inserted", false);
        const json& config = f.raw("config");
        if (!config.is_null() && !config.is_object()) f.fail("config", "expected a unit");
        d.config = config;
        f.finish();
        if (inserted) {
            if (offline(d.port)) f.fail("port", "a second drive on port " + std::to_string(d.port));
            offline_.push_back(std::move(d));
        } else {
            drives_.push_back(std::move(d));
        }
    }
    // Online drives are kept in port order, the order saveDrives writes them in.
    std::sort(drives_.begin(), drives_.end(), [](const Drive& a, const Drive& b) { return a.port < b.port; });

    if (!units.is_null() && !units.is_array()) failAt(uWhere, "expected an array");
    // Ports claimed by earlier units, so a drive in two units is refused.
    std::set<unsigned> used;
    for (std::size_t i = 0; units.is_array() && i < units.size(); ++i) {
        std::string at = indexed(uWhere, i);
        Fields f(units[i], at);
        Unit u;
        if (!f.has("unit")) f.fail("unit", "required");
        // Unit numbers run from 0 to 15 for the older family and 0 to 31 otherwise, and each may
        // appear once.
        u.number = static_cast<unsigned>(f.number("unit", 0, maxUnits - 1));
        if (unit(u.number)) f.fail("unit", "a second unit " + std::to_string(u.number));
        // The unit's tree fields are read through the same Fields as its unit-only fields below.
        readNodeFields(f, u, lim);
        u.flags = static_cast<std::uint8_t>(f.number("flags", 0x05, 255));
        u.cache = static_cast<std::uint8_t>(f.number("cache", classic ? 1 : 0x04, 255));
        u.autoVerify = static_cast<std::uint8_t>(f.number("autoVerify", 0, 255));
        u.ignoreEcc = static_cast<std::uint8_t>(f.number("ignoreEcc", 0, 255));
        u.queuing = static_cast<std::uint8_t>(f.number("queuing", 1, 255));
        u.param20 = static_cast<std::uint8_t>(f.number("param20", 0, 255));
        u.writeDpo = static_cast<std::uint8_t>(f.number("writeDpo", 0, 255));
        u.fastmend = static_cast<std::uint8_t>(f.number("fastmend", 3, 255));
        u.holdfast1 = static_cast<std::uint8_t>(f.number("holdfast1", 0, 255));
        u.holdfast2 = static_cast<std::uint16_t>(f.number("holdfast2", 256, 0xFFFF));
        u.holdfast3 = static_cast<std::uint16_t>(f.number("holdfast3", 256, 0xFFFF));
        // A name of bytes that are not text is saved as {"hex": ...}.
        if (f.raw("name").is_object()) {
            const std::vector<std::uint8_t> bytes = bytesFromJson(f.raw("name"), f.at("name"));
            u.name.assign(bytes.begin(), bytes.end());
        } else {
            u.name = f.text("name", "");
        }
        // The name is limited to 21 bytes and the serial to 20, counted after any hex form is
        // turned into bytes.
        if (u.name.size() > 21) f.fail("name", "longer than 21 characters");
        char serial[24];
        // Default unit serial, e.g. host 2, unit 1 gives QU0201 followed by 93111 padded to eight
        // digits.
        std::snprintf(serial, sizeof serial, "QU%02u%02u%08u", host_ % 100, u.number, 93100 + u.number * 11);
        u.serial = f.text("serial", serial);
        if (u.serial.size() > 20) f.fail("serial", "longer than 20 characters");
        // Volumes is an optional list of sizes; createUnit checks them against capacity, but load
        // takes them as given.
        const json& vols = f.raw("volumes");
        if (!vols.is_null()) {
            if (!vols.is_array()) f.fail("volumes", "expected an array of sizes");
            std::vector<std::uint64_t> sizes;
            for (const json& v : vols) {
                // Only non-negative integers are taken; a negative one or any other type fails.
                if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<std::int64_t>() >= 0))
                    f.fail("volumes", "expected an array of sizes");
                sizes.push_back(v.get<std::uint64_t>());
            }
            u.volumes = sizes;
        }
        // These optional raw fields stay absent unless given and are written back only then.
        if (f.has("recordCount")) u.recordCount = static_cast<unsigned>(f.number("recordCount", 0, 0xFFFF));
        if (f.has("recordSize")) u.recordSize = static_cast<unsigned>(f.number("recordSize", 0, 255));
        if (f.has("volumeCount")) u.volumeCount = static_cast<unsigned>(f.number("volumeCount", 0, 255));
        if (f.has("descriptorLength"))
            u.descriptorLength = static_cast<unsigned>(f.number("descriptorLength", 0, 0xFFFF));
        if (f.has("rawStatus")) u.rawStatus = static_cast<unsigned>(f.number("rawStatus", 0, 255));
        f.finish();

        // A migrating unit's source and destination share drives.
        std::vector<unsigned> ports;
        collectPorts(u, ports);
        std::sort(ports.begin(), ports.end());
        // After the repeats are dropped a port named twice inside one unit counts once, so only a
        // port shared with another unit is refused.
        ports.erase(std::unique(ports.begin(), ports.end()), ports.end());
        for (unsigned p : ports) {
            // Each port must be an online drive; an inserted one does not count.
            if (!drive(p)) failAt(at, "no drive on port " + std::to_string(p));
            if (!used.insert(p).second) failAt(at, "the drive on port " + std::to_string(p) + " is in two units");
        }
        units_.push_back(std::move(u));
    }
    // Units are kept in number order, which every create and import restores after adding.
    std::sort(units_.begin(), units_.end(), [](const Unit& a, const Unit& b) { return a.number < b.number; });
}

json UnitModel::saveDrives() const
{
    json out = json::array();
    // Online drives first, then inserted ones, each in its list's order.
    std::vector<const Drive*> all;
    for (const Drive& d : drives_) all.push_back(&d);
    for (const Drive& d : offline_) all.push_back(&d);
    for (const Drive* drive : all) {
        const Drive& d = *drive;
        json j = {{"port", d.port}, {"model", d.model}, {"serial", d.serial}, {"firmware", d.firmware},
                  {"capacity", d.capacity}, {"flags", d.flags}, {"reallocated", d.reallocated},
                  {"powerOnHours", d.powerOnHours}, {"temperature", d.temperature}, {"spindle", d.spindle},
                  {"interface", d.interface}, {"ports", d.ports}, {"connections", d.connections},
                  {"linkSpeedSupported", d.linkSpeedSupported}, {"linkSpeed", d.linkSpeed},
                  {"queuingSupported", d.queuingSupported}, {"queuingEnabled", d.queuingEnabled},
                  {"param30", d.param30}, {"param31", d.param31}, {"phy", d.phy}, {"wwn", d.wwn},
                  {"smartFailing", d.smartFailing}};
        if (d.status) j["status"] = *d.status;
        if (d.unit) j["unit"] = *d.unit;
        if (!d.smart.empty()) j["smart"] = bytesToJson(d.smart, false);
        if (!d.identify.empty()) j["identify"] = bytesToJson(d.identify, false);
        if (!d.config.is_null()) j["config"] = d.config;
        // A drive counts as inserted when its pointer lies inside offline_'s storage; nothing else
        // marks it.
        if (drive >= offline_.data() && drive < offline_.data() + offline_.size()) j["inserted"] = true;
        out.push_back(j);
    }
    return out;
}

json UnitModel::saveUnits() const
{
    json out = json::array();
    for (const Unit& u : units_) {
        json j = nodeJson(u);
        j["unit"] = u.number;
        j["flags"] = u.flags;
        j["cache"] = u.cache;
        j["autoVerify"] = u.autoVerify;
        j["ignoreEcc"] = u.ignoreEcc;
        j["queuing"] = u.queuing;
        j["param20"] = u.param20;
        j["writeDpo"] = u.writeDpo;
        j["fastmend"] = u.fastmend;
        j["holdfast1"] = u.holdfast1;
        j["holdfast2"] = u.holdfast2;
        j["holdfast3"] = u.holdfast3;
        // Written through bytesToJson so that a name of bytes that are not text gets the object
        // form load reads back.
        j["name"] = bytesToJson(std::vector<std::uint8_t>(u.name.begin(), u.name.end()), true);
        j["serial"] = u.serial;
        if (u.volumes) j["volumes"] = *u.volumes;
        if (u.recordCount) j["recordCount"] = *u.recordCount;
        if (u.recordSize) j["recordSize"] = *u.recordSize;
        if (u.volumeCount) j["volumeCount"] = *u.volumeCount;
        if (u.descriptorLength) j["descriptorLength"] = *u.descriptorLength;
        if (u.rawStatus) j["rawStatus"] = *u.rawStatus;
        out.push_back(j);
    }
    return out;
}

Drive* UnitModel::drive(unsigned port)
{
    // Searches online drives only; offline() covers inserted ones.
    for (Drive& d : drives_)
        if (d.port == port) return &d;
    return nullptr;
}

const Drive* UnitModel::drive(unsigned port) const
{
    // The const form reuses the non-const search, which changes nothing.
    return const_cast<UnitModel*>(this)->drive(port);
}

Unit* UnitModel::unit(unsigned number)
{
    for (Unit& u : units_)
        if (u.number == number) return &u;
    return nullptr;
}

const Unit* UnitModel::unit(unsigned number) const
{
    return const_cast<UnitModel*>(this)->unit(number);
}

// The first unit, in number order, with a present member on the port; each unit's ports are
// collected afresh on every call.
const Unit* UnitModel::unitOfPort(unsigned port) const
{
    for (const Unit& u : units_) {
        std::vector<unsigned> ports;
        collectPorts(u, ports);
        if (std::find(ports.begin(), ports.end(), port) != ports.end()) return &u;
    }
    return nullptr;
}

std::uint64_t UnitModel::capacityOf(const UnitNode& n) const
{
    // A capacity given in the record wins over any computed one.
    if (n.capacity) return *n.capacity;
    std::uint64_t least = 0;
    bool any = false;
    for (const UnitMember& m : n.drives) {
        const Drive* d = m.port >= 0 ? drive(static_cast<unsigned>(m.port)) : nullptr;
        if (!d) continue;
        // The smallest present member sets the share; missing positions are skipped, and with none
        // present least stays 0.
        least = any ? std::min<std::uint64_t>(least, d->capacity) : d->capacity;
        any = true;
    }
    // k counts every position, missing ones included, so a degraded array keeps its full size.
    std::uint64_t k = n.drives.size();
    // Containers sum their subunits, e.g. a raid10 of two mirrors whose smallest drives are 500
    // and 400 gives 900.
    if (n.kind == "raid10" || n.kind == "raid50" || (n.kind.empty() && !n.subunits.empty())) {
        std::uint64_t sum = 0;
        for (const UnitNode& s : n.subunits) sum += capacityOf(s);
        return sum;
    }
    // A migrating unit reports its source side, the first subunit.
    if (n.kind == "migrating") return n.subunits.empty() ? 0 : capacityOf(n.subunits[0]);
    if (n.kind == "raid0") return k * least;
    // E.g. a raid5 of four positions with smallest drive 100 gives 3 * 100 = 300; a raid6 of four
    // gives 200.
    if (n.kind == "raid5") return k > 1 ? (k - 1) * least : 0;
    if (n.kind == "raid6") return k > 2 ? (k - 2) * least : 0;
    // raid1, single, cbod, spare, jbod and any unknown kind all give the smallest present member.
    return least;  // mirrors and single drives
}

unsigned UnitModel::affectedOf(const UnitNode& n) const
{
    // A recorded affected index wins.
    if (n.affected) return *n.affected;
    // Only a degraded, rebuilding or recovering node reports a position; any other gives 0.
    if (n.status != kStatusDegraded && n.status != kStatusRebuilding && n.status != kStatusRecovery) return 0;
    // The first position that is missing or not OK, e.g. drives [3, null, 5] give 1; with none
    // found the result is 0.
    for (std::size_t i = 0; i < n.drives.size(); ++i)
        if (n.drives[i].port < 0 || n.drives[i].status != kStatusOk) return static_cast<unsigned>(i);
    return 0;
}

// The same walk as collectPorts above, but visible outside this file for the other unit
// operations.
void portsOf(const UnitNode& n, std::vector<unsigned>& ports)
{
    for (const UnitMember& m : n.drives)
        if (m.port >= 0) ports.push_back(static_cast<unsigned>(m.port));
    for (const UnitNode& s : n.subunits) portsOf(s, ports);
}

}  // namespace sim
