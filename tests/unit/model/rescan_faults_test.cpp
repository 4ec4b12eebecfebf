// A rescan after a unit was removed, or with an exported mirror newly
// inserted, on hardware that fails: each request of the rescan fails in turn
// with an ioctl error, each firmware command is refused in turn (also as
// "Out of memory"), and each write to the kernel's device list fails in turn.
// The rescan ends with status 1, an error, and the state as it was before
// it, or with status 0 and lists that are true: the units it printed are
// exactly the units that are new, the drives exactly the newly found drives
// in no unit, the kernel knows each new unit, and nothing else changed. A
// port the rescan cannot read or scan is passed over, so some runs end with
// status 0 having found less than a run without faults; each port such a run
// leaves out is named on standard error with its error. The faults also last
// from each request on, so that what the rescan takes back fails too; a run
// that could not take something back says so, with its way back. On every family, both kernel
// forms; the whole-machine check of the sweeps judges each run as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/FaultSweep.h"
#include "support/OneShot.h"

namespace rescan_faults_test {
namespace {

using nlohmann::json;

// The controllers' drives and units, and the units the kernel knows.
json machineState()
{
    sim::simMachine().flushDevices();
    const json m = sim::machineToJson(sim::simMachine());
    json state = {{"scsi", m["scsiDevices"]}, {"controllers", json::array()}};
    for (json c : m["controllers"]) {
        // The auto-detect mask the add command keeps reads the same absent
        // as all zero.
        json& params = c["firmware"]["params"];
        const auto off = params.find("autoDetectOff");
        if (off != params.end() && (off->is_null() || off->dump().find_first_not_of("{}\":hex0") == std::string::npos))
            params.erase(off);
        // Where the simulator keeps a drive in its list is no state.
        json& drives = c["firmware"]["drives"];
        std::sort(drives.begin(), drives.end(),
                  [](const json& a, const json& b) { return a.value("port", 0) < b.value("port", 0); });
        c["firmware"]["host"] = c["host"];
        state["controllers"].push_back(c["firmware"]);
    }
    return state;
}

// The entries of the rescan's found lines, "/c0/u1" and "/c0/p7".
void readFound(const std::string& out, const std::string& what, std::set<std::string>& entries)
{
    const std::string head = "Found the following " + what + "(s): [";
    for (std::size_t at = out.find(head); at != std::string::npos; at = out.find(head, at + 1)) {
        const std::size_t from = at + head.size();
        std::stringstream list(out.substr(from, out.find("].", from) - from));
        for (std::string entry; std::getline(list >> std::ws, entry, ',');) {
            if (entry != "none") entries.insert(entry);
        }
    }
}

using fault_sweep::addPorts;

std::map<unsigned, json> byKey(const json& list, const char* key)
{
    std::map<unsigned, json> out;
    for (const json& e : list) out[e.value(key, 0u)] = e;
    return out;
}

std::set<std::tuple<int, int, int>> devices(const json& scsi)
{
    std::set<std::tuple<int, int, int>> out;
    for (const json& d : scsi) out.insert({d.value("host", 0), d.value("id", 0), d.value("lun", 0)});
    return out;
}

// The ports a run's report reached: its found drives and the drives of its
// found units, as "/c0/p7".
std::set<std::string> reachedPorts(const std::string& out, const json& state)
{
    std::set<std::string> units, reached;
    readFound(out, "unit", units);
    readFound(out, "drive", reached);
    for (std::size_t c = 0; c < state["controllers"].size(); ++c) {
        const std::string name = "/c" + std::to_string(c);
        for (const json& unit : state["controllers"][c]["units"]) {
            if (units.count(name + "/u" + std::to_string(unit.value("unit", 0u))) == 0) continue;
            std::set<unsigned> ports;
            addPorts(unit, ports);
            for (unsigned port : ports) reached.insert(name + "/p" + std::to_string(port));
        }
    }
    return reached;
}

// What a run named on standard error as passed over, "/c0/p3" and "/c1/u2":
// each an "Error: Cannot <step> <path>." line, then the error, then an empty
// line, and the drives of a unit not imported. (A controller discovery lost
// is said there as well.)
std::set<std::string> namedPassedOver(const std::string& where, const std::string& err)
{
    std::set<std::string> named;
    std::stringstream lines(err);
    for (std::string head; std::getline(lines, head);) {
        // A unit that came without a drive, by the drives that carry it.
        const std::string left = "Error: Cannot import the unit that ";
        if (head.rfind(left, 0) == 0) {
            std::stringstream drives(head.substr(left.size(), head.find(" carr", left.size()) - left.size()));
            for (std::string drive; std::getline(drives >> std::ws, drive, ',');) named.insert(drive);
            continue;
        }
        for (const char* step : {"scan", "read", "delete"}) {
            const std::string prefix = std::string("Error: Cannot ") + step + " /c";
            if (head.rfind(prefix, 0) != 0) continue;
            const std::string path = head.substr(prefix.size() - 2, head.size() - prefix.size() + 1);
            EXPECT_TRUE(head.back() == '.' && (path.find("/p") != std::string::npos || path.find("/u") != std::string::npos))
                << where << ": " << head;
            std::string error, empty;
            EXPECT_TRUE(std::getline(lines, error) && !error.empty() && std::getline(lines, empty) && empty.empty())
                << where << ": " << head << " without its error\n" << err;
            named.insert(path);
        }
    }
    return named;
}

// A run that ended with status 0: its lists are what changed.
void expectTrueReport(const std::string& where, const json& before, const json& after, const std::string& out)
{
    std::set<std::string> printedUnits, printedDrives, newUnits, newDrives;
    readFound(out, "unit", printedUnits);
    readFound(out, "drive", printedDrives);
    std::set<std::tuple<int, int, int>> kernel = devices(before["scsi"]);
    for (std::size_t c = 0; c < after["controllers"].size(); ++c) {
        const std::string name = "/c" + std::to_string(c);
        json was = before["controllers"][c];
        json now = after["controllers"][c];
        const std::map<unsigned, json> oldUnits = byKey(was["units"], "unit");
        const std::map<unsigned, json> units = byKey(now["units"], "unit");
        std::set<unsigned> inUnit, joined;
        for (const auto& [number, unit] : units) {
            addPorts(unit, inUnit);
            const auto old = oldUnits.find(number);
            if (old != oldUnits.end() && old->second.value("serial", "") == unit.value("serial", "")) {
                EXPECT_EQ(unit, old->second) << where << ": " << name << "/u" << number << " changed";
                continue;
            }
            newUnits.insert(name + "/u" + std::to_string(number));
            addPorts(unit, joined);
            if ((unit.value("flags", 0) & 0x01) != 0) kernel.insert({now.value("host", 0), int(number), 0});
        }
        for (const auto& [number, unit] : oldUnits) {
            const int flags = unit.value("flags", 0);
            EXPECT_TRUE(units.count(number) != 0 || (flags != 0 && (flags & 0x83) == 0))
                << where << ": " << name << "/u" << number << " in use, and deleted";
        }
        // A drive found or taken into a new unit leaves its slot and its
        // configuration; every other drive is as it was.
        const std::map<unsigned, json> oldDrives = byKey(was["drives"], "port");
        json drives = json::array();
        json oldKept = json::array();
        for (json drive : now["drives"]) {
            const unsigned port = drive.value("port", 0u);
            const auto old = oldDrives.find(port);
            const bool wasPresent = old != oldDrives.end() && !old->second.value("inserted", false);
            const bool present = !drive.value("inserted", false);
            if (present && !wasPresent && inUnit.count(port) == 0) newDrives.insert(name + "/p" + std::to_string(port));
            json oldDrive = old == oldDrives.end() ? json() : old->second;
            if ((present && !wasPresent) || joined.count(port) != 0) {
                for (const char* key : {"inserted", "config", "flags"}) {
                    drive.erase(key);
                    if (oldDrive.is_object()) oldDrive.erase(key);
                }
            }
            drives.push_back(drive);
            oldKept.push_back(oldDrive);
        }
        EXPECT_EQ(now["drives"].size(), was["drives"].size()) << where << ": " << name << ": a drive went";
        EXPECT_EQ(drives, oldKept) << where << ": " << name << ": a drive changed\n" << json::diff(oldKept, drives);
        for (json* side : {&was, &now}) {
            side->erase("units");
            side->erase("drives");
        }
        EXPECT_EQ(now, was) << where << ": " << name << " changed\n" << json::diff(was, now);
    }
    EXPECT_EQ(printedUnits, newUnits) << where << ": the units printed are not the units added\n" << out;
    EXPECT_EQ(printedDrives, newDrives) << where << ": the drives printed are not the drives found\n" << out;
    EXPECT_EQ(devices(after["scsi"]), kernel) << where << ": the kernel does not know exactly the new units\n"
                                              << after["scsi"].dump() << "\n" << out;
}

// A drive a run says it scanned in was there: a port whose scan found no
// drive is never named as one left in it.
void expectDrivesNamed(const std::string& where, const json& before, const std::string& err)
{
    std::stringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        unsigned c = 0, port = 0;
        int used = 0;
        if (std::sscanf(line.c_str(), "Error: /c%u/p%u was scanned in%n", &c, &port, &used) != 2 || used == 0) continue;
        const json drives = c < before["controllers"].size() ? before["controllers"][c]["drives"] : json::array();
        const bool there = std::any_of(drives.begin(), drives.end(), [port](const json& d) { return d.value("port", 0u) == port; });
        EXPECT_TRUE(there) << where << ": " << line;
    }
}

struct Case {
    const char* name;
    std::string machine;              // a machine's text; empty: rescan-after-remove.json
    std::vector<const char*> remove;  // run first, without faults: the removes, or a listing
    const char* rescan;
    unsigned host;
    const char* form;
    bool classic;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void sweep(const Case& c, fault_sweep::Lasting lasting)
{
    const auto install = [&c] {
        if (c.machine.empty()) sim::installMachineFile("rescan-after-remove.json");
        else sim::installMachine(c.machine);
        for (const char* remove : c.remove) {
            const OneShotResult removed = runOneShotLine(remove);
            ASSERT_EQ(removed.status, 0) << remove << "\n" << removed.err;
        }
    };
    const std::string notice = std::string(c.form) == "procfs"
                                   ? "/proc/scsi/scsi"
                                   : "/sys/class/scsi_host/host" + std::to_string(c.host) + "/scan";
    // The refusals: one the firmware gives a command it cannot carry out,
    // and its "Out of memory" (0x0114 on the newer families, 0x05C8 on the
    // older ones), which a controller short of memory gives any command.
    const json outOfMemory = c.classic ? json{{"call", "controller"}, {"host", c.host}, {"status", 0xC8}, {"flags", 5}}
                                       : json{{"call", "controller"}, {"host", c.host}, {"error", 0x0114}};
    const std::vector<json> faults = {
        {{"call", "ioctl"}, {"errno", 5}},
        {{"call", "controller"}, {"host", c.host}, {"error", 0x010D}},
        outOfMemory,
        {{"call", "write"}, {"path", notice}, {"errno", 5}},
    };
    const bool once = lasting == fault_sweep::Lasting::once;
    install();
    const json before = machineState();
    const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, faults, c.rescan);
    ASSERT_EQ(clean.result.status, 0) << c.rescan << "\n" << clean.result.out << clean.result.err;
    const json cleanState = machineState();
    ASSERT_NE(cleanState, before) << c.rescan;
    expectTrueReport(std::string(c.rescan) + " without faults", before, cleanState, clean.result.out);
    for (long requests : clean.requests) ASSERT_GT(requests, 0) << c.rescan;
    EXPECT_EQ(clean.result.err, "") << c.rescan << ": a run without faults passed over something";
    const std::set<std::string> cleanReached = reachedPorts(clean.result.out, cleanState);

    // A firmware request that fails once passes over a port, a drive or a
    // unit in some runs; a refused notice always ends the rescan.
    long runs = 0;
    for (std::size_t f = 0; f < faults.size(); ++f) {
        int passedOver = 0;
        runs += fault_sweep::failEachRequest(install, {faults[f]}, {clean.requests[f]}, c.rescan,
                                     [&](const std::string& where, const OneShotResult& o) {
                                         const json state = machineState();
                                         if (o.status == 0) {
                                             expectTrueReport(where, before, state, o.out);
                                             if (state != cleanState) ++passedOver;
                                             // What the report leaves out of a
                                             // run without faults is named.
                                             const std::set<std::string> named = namedPassedOver(where, o.err);
                                             EXPECT_TRUE(state == cleanState || !named.empty())
                                                 << where << ": found less, and said nothing\n" << o.out;
                                             const std::set<std::string> reached = reachedPorts(o.out, state);
                                             for (const std::string& port : cleanReached) {
                                                 EXPECT_TRUE(reached.count(port) != 0 || named.count(port) != 0 ||
                                                             named.count(port.substr(0, port.find("/p"))) != 0)
                                                     << where << ": " << port << " passed over unnamed\n"
                                                     << o.out << o.err;
                                             }
                                             return;
                                         }
                                         expectDrivesNamed(where, before, o.err);
                                         EXPECT_EQ(o.status, 1) << where;
                                         EXPECT_TRUE(fault_sweep::hasError(o)) << where << ": failure without an error";
                                         // What it could not take back, it says.
                                         if (fault_sweep::saidUndos(o.err).any) return;
                                         EXPECT_EQ(state, before) << where << ": failed, but changed\n"
                                                                  << json::diff(before, state).dump() << "\n"
                                                                  << o.out << o.err;
                                     },
                                     lasting, std::string(c.name) + ": ");
        const bool refusedNotice = faults[f]["call"] == "write";
        // Trying every request, some run passes over a drive.
        if (once && fault_sweep::kOnceStep == 1) {
            EXPECT_EQ(passedOver > 0, !refusedNotice) << c.rescan << ", " << faults[f].dump() << ": " << passedOver
                                                      << " runs found less than a run without faults";
        }
    }
    ::testing::Test::RecordProperty("runs", std::to_string(runs));
    resetProcessState();
}

// One controller of a family, alone: u0 a RAID-5 and u1 a mirror to
// remove, both known to the kernel, and p5 newly inserted.
std::string machineOf(const char* driver, unsigned arch, const char* form)
{
    const std::string params =
        arch == 0 ? "" : R"("params": {"architectureId": )" + std::to_string(arch) + R"(, "portCount": 6},)";
    return R"({"kernel": {"form": ")" + std::string(form) + R"("}, "controllers": [
        {"driver": ")" + driver + R"(", "host": 0, "firmware": {)" + params + R"(
            "drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}, {"port": 4}, {"port": 5, "inserted": true}],
            "units": [{"unit": 0, "type": "raid5", "drives": [0, 1, 2]}, {"unit": 1, "type": "raid1", "drives": [3, 4]}]}}],
      "scsiDevices": [{"host": 0, "id": 0, "lun": 0}, {"host": 0, "id": 1, "lun": 0}]})";
}

// One controller of a family: u0 a mirror known to the kernel, and, newly
// inserted on p2 and p3, the two drives of a mirror exported from another
// controller; p4 empty.
std::string insertedMirror(const char* driver, unsigned arch, const char* form)
{
    const std::string params =
        arch == 0 ? "" : R"("params": {"architectureId": )" + std::to_string(arch) + R"(, "portCount": 5},)";
    const std::string carried = R"("flags": 1, "config": {"unit": 1, "type": "raid1", "drives": [2, 3]})";
    return R"({"kernel": {"form": ")" + std::string(form) + R"("}, "controllers": [
        {"driver": ")" + std::string(driver) + R"(", "host": 0, "firmware": {)" + params + R"(
            "drives": [{"port": 0}, {"port": 1}, {"port": 2, "inserted": true, )" + carried + R"(},
                       {"port": 3, "inserted": true, )" + carried + R"(}],
            "units": [{"unit": 0, "type": "raid1", "drives": [0, 1]}]}}],
      "scsiDevices": [{"host": 0, "id": 0, "lun": 0}]})";
}

std::vector<Case> everyCase()
{
    std::vector<Case> cases = {
        {"newer family beside an older one", "", {"/c1/u0 remove quiet", "/c1/u2 remove quiet"}, "/c1 rescan", 1,
         "procfs", false},
        {"older family beside a newer one", "", {"/c0/u1 remove quiet", "/c0/u2 remove quiet"}, "/c0 rescan", 0,
         "procfs", true},
    };
    const std::vector<const char*> remove = {"/c0/u0 remove quiet", "/c0/u1 remove quiet"};
    cases.push_back({"family 3, sysfs", machineOf("qv-classic", 0, "sysfs"), remove, "/c0 rescan", 0, "sysfs", true});
    // An exported mirror from another controller newly inserted, no remove:
    // a listing first, so that the machine is as the simulator keeps it.
    cases.push_back({"family 3, exported mirror inserted", insertedMirror("qv-classic", 0, "procfs"), {"/c0 show"},
                     "/c0 rescan", 0, "procfs", true});
    cases.push_back({"family 6, exported mirror inserted", insertedMirror("qv-heron", 7, "sysfs"), {"/c0 show"},
                     "/c0 rescan", 0, "sysfs", false});
    // The mirror waits beside the drives of a unit removed: a rescan cut
    // after it imported the unit leaves drives it cannot tell apart.
    cases.push_back({"family 3, exported mirror waiting after a remove", insertedMirror("qv-classic", 0, "procfs"),
                     {"/c0/u0 remove quiet"}, "/c0 rescan", 0, "procfs", true});
    cases.push_back({"family 6, exported mirror waiting after a remove", insertedMirror("qv-heron", 7, "sysfs"),
                     {"/c0/u0 remove quiet"}, "/c0 rescan", 0, "sysfs", false});
    for (const char* form : {"procfs", "sysfs"}) {
        const bool sysfs = std::string(form) == "sysfs";
        cases.push_back({sysfs ? "family 4, sysfs" : "family 4, procfs", machineOf("qv-heron", 4, form), remove,
                         "/c0 rescan", 0, form, false});
        cases.push_back({sysfs ? "family 8, sysfs" : "family 8, procfs", machineOf("qv-nv", 8, form), remove,
                         "/c0 rescan", 0, form, false});
    }
    cases.push_back({"family 6, sysfs", machineOf("qv-heron", 7, "sysfs"), remove, "/c0 rescan", 0, "sysfs", false});
    return cases;
}

// One test per machine and way of failing, so that the sweep spreads over
// the unit test shards.
class RescanFaultSweep : public ::testing::TestWithParam<std::tuple<Case, fault_sweep::Lasting>> {
};

TEST_P(RescanFaultSweep, RescanAfterRemove)
{
    sweep(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, RescanFaultSweep,
                         ::testing::Combine(::testing::ValuesIn(everyCase()),
                                            ::testing::Values(fault_sweep::Lasting::once,
                                                              fault_sweep::Lasting::everyRequest)));

}  // namespace
}  // namespace rescan_faults_test
