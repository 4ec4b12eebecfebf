#pragma once
// A command run once per request of its run, that request failing: each
// fault of a list (without "nth") is tried on the first, second, ... of the
// requests it matches in a run without faults, once or from there on. After
// every run the whole machine is checked as an administrator would check it
// (checkMachine).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/ProcessState.h"

#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/OneShot.h"

namespace fault_sweep {

inline void addFault(nlohmann::json fault)
{
    sim::simMachine().faults.list.push_back(sim::faultFromJson(fault, "test"));
}

// The run without faults, after install, and how many requests each fault
// matches in it.
struct CleanRun {
    OneShotResult result;
    std::vector<long> requests;
};

inline CleanRun runCounting(const std::function<void()>& install, const std::vector<nlohmann::json>& faults,
                            const std::string& command)
{
    install();
    for (nlohmann::json counter : faults) {
        counter["nth"] = 1000000;
        addFault(counter);
    }
    CleanRun clean;
    clean.result = runOneShotLine(command);
    for (const sim::Fault& f : sim::simMachine().faults.list) clean.requests.push_back(f.seen);
    return clean;
}

// How the fault of a run fails requests: once (the k-th), or for good (the
// k-th and every one after it, so that what the command does to undo a
// failed step fails as well), from some requests spread over the run or
// from each (everyRequest: where each request leaves its own state).
enum class Lasting { once, forGood, everyRequest };

// Whether a sweep's failed runs are followed by the same command without the
// fault, or the machine is only looked at: a sweep of the error texts of
// commands that other sweeps run again leaves it to them.
enum class Again { run, leave };

inline void PrintTo(Lasting lasting, std::ostream* os)
{
    *os << (lasting == Lasting::once ? "once" : lasting == Lasting::forGood ? "for good" : "for good, each request");
}

// A fault for good is tried on about this many requests of a run, evenly
// spread: the run of each k fails every step from the k-th on, so nearby k
// fail the same steps and the same undos. Fewer in the sanitized build.
// The sanitized build tries a fault once on every thirtieth request as well
// (here and in the identify, enclosure and stale-error sweeps), and one
// lasting from each request as one lasting from a few: it looks for memory
// errors, which the plain build's every request would show as failures
// first.
#ifdef QV_SWEEP_SAMPLED
constexpr long kForGoodRuns = 2;
constexpr long kOnceStep = 30;
constexpr long kEveryRequestStep = 0;  // as forGood
#else
constexpr long kForGoodRuns = 15;
constexpr long kOnceStep = 1;
constexpr long kEveryRequestStep = 1;
#endif

// ---- The machine after a run, as an administrator checks it ----

using Lun = std::tuple<unsigned, unsigned, unsigned>;  // host, target (the unit), LUN

// What of the machine an administrator sees: each controller's drives (by
// port) and units, and the kernel's devices.
struct MachineView {
    nlohmann::json controllers = nlohmann::json::array();
    std::set<Lun> devices;

    bool operator==(const MachineView& o) const { return controllers == o.controllers && devices == o.devices; }
    bool operator!=(const MachineView& o) const { return !(*this == o); }
};

inline MachineView viewMachine()
{
    sim::SimMachine& machine = sim::simMachine();
    // Every slot in the form a device writes it, also one no request reached.
    for (sim::Controller& c : machine.controllers) c.requested = true;
    machine.flushDevices();
    MachineView view;
    for (const sim::Controller& c : machine.controllers) {
        const nlohmann::json& firmware = c.firmware;
        nlohmann::json drives = firmware.value("drives", nlohmann::json::array());
        // Where the simulator keeps a drive in its list is no state.
        std::sort(drives.begin(), drives.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
            return a.value("port", 0) < b.value("port", 0);
        });
        // A create whose auto-verify reads fail keeps the unit as the
        // controller made it, and says so.
        nlohmann::json units = firmware.value("units", nlohmann::json::array());
        for (nlohmann::json& unit : units) unit.erase("autoVerify");
        view.controllers.push_back(
            {{"host", c.host}, {"classic", c.driver == "qv-classic"}, {"drives", drives}, {"units", units}});
    }
    for (const sim::ScsiDevice& d : machine.scsiDevices) view.devices.insert({d.host, d.id, d.lun});
    return view;
}

inline void addPorts(const nlohmann::json& node, std::set<unsigned>& ports)
{
    for (const nlohmann::json& p : node.value("drives", nlohmann::json::array())) {
        const nlohmann::json port = p.is_object() ? p.value("port", nlohmann::json()) : p;
        if (port.is_number_integer() && port.get<long long>() >= 0) ports.insert(port.get<unsigned>());
    }
    for (const nlohmann::json& s : node.value("subunits", nlohmann::json::array())) addPorts(s, ports);
}

inline std::string describe(const MachineView& v)
{
    std::string out = "devices:";
    for (const Lun& d : v.devices)
        out += " " + std::to_string(std::get<0>(d)) + ":" + std::to_string(std::get<1>(d)) + ":" +
               std::to_string(std::get<2>(d));
    for (const nlohmann::json& c : v.controllers) {
        out += "\ndrives:";
        for (const nlohmann::json& d : c["drives"]) {
            out += " p" + std::to_string(d.value("port", 0u)) + (d.value("inserted", false) ? " waiting" : "");
            if (d.contains("config")) out += " carrying " + d["config"].value("serial", "?");
            out += d.value("flags", 0) & 0x01 ? " flagged" : "";
            out += ",";
        }
        out += "\nunits:";
        for (const nlohmann::json& u : c["units"]) {
            std::set<unsigned> ports;
            addPorts(u, ports);
            out += " u" + std::to_string(u.value("unit", 0u)) + " " + u["type"].dump() + " " + u.value("serial", "") + " ports";
            for (unsigned p : ports) out += " " + std::to_string(p);
            out += " status " + u["status"].dump() + " flags " + std::to_string(u.value("flags", 0)) + ",";
        }
    }
    return out;
}

inline void PrintTo(const MachineView& v, std::ostream* os) { *os << describe(v); }

// The LUNs the kernel should list: one per volume of each unit that asks to
// be seen (the older command set has one LUN a unit).
inline std::set<Lun> unitLuns(const nlohmann::json& controller, const nlohmann::json& unit)
{
    std::set<Lun> out;
    const std::string type = unit.value("type", nlohmann::json()).is_string() ? unit["type"].get<std::string>() : "";
    if (type == "spare" || type == "cbod" || (unit.value("flags", 0x05) & 0x01) == 0) return out;
    std::size_t volumes = 1;
    if (!controller["classic"].get<bool>() && unit.contains("volumes"))
        volumes = std::max<std::size_t>(1, unit["volumes"].size());
    for (std::size_t lun = 0; lun < volumes; ++lun)
        out.insert({controller["host"].get<unsigned>(), unit.value("unit", 0u), static_cast<unsigned>(lun)});
    return out;
}

// One thing wrong with a machine. kind: 'l' a unit's LUN the kernel lacks,
// 'k' a kernel device of no unit, 'd' a drive outside every unit that
// carries a unit's configuration, 't' two units of one configuration, 'c' a
// drive in a single-drive unit of its own (type 12), which no listing shows.
struct Finding {
    char kind;
    unsigned controller, number;  // the unit ('l'), the port ('d')
    std::string text;
    unsigned lun = 0;             // ('l')
    std::set<unsigned> ports = {};  // the unit's drives ('l')
};

inline std::vector<Finding> findings(const MachineView& v)
{
    std::vector<Finding> out;
    std::set<Lun> luns;
    for (unsigned c = 0; c < v.controllers.size(); ++c) {
        const nlohmann::json& controller = v.controllers[c];
        const std::string name = "/c" + std::to_string(c);
        std::set<unsigned> inUnit;
        std::map<std::string, unsigned> serials;
        for (const nlohmann::json& unit : controller["units"]) {
            const unsigned number = unit.value("unit", 0u);
            std::set<unsigned> ports;
            addPorts(unit, ports);
            inUnit.insert(ports.begin(), ports.end());
            for (const Lun& lun : unitLuns(controller, unit)) {
                luns.insert(lun);
                if (v.devices.count(lun) == 0)
                    out.push_back({'l', c, number,
                                   "the kernel lacks LUN " + std::to_string(std::get<2>(lun)) + " of " + name + "/u" +
                                       std::to_string(number),
                                   std::get<2>(lun), ports});
            }
            const std::string serial = unit.value("serial", "");
            const auto other = serials.find(serial);
            if (!serial.empty() && other != serials.end())
                out.push_back({'t', c, number,
                               name + "/u" + std::to_string(other->second) + " and " + name + "/u" +
                                   std::to_string(number) + " are one configuration (serial " + serial + ")"});
            serials[serial] = number;
            if (unit.value("type", nlohmann::json()) == "cbod")
                for (unsigned port : ports)
                    out.push_back({'c', c, port, name + "/p" + std::to_string(port) + " is in a single-drive unit, u" +
                                                     std::to_string(number) + ", that no listing shows"});
        }
        for (const nlohmann::json& drive : controller["drives"]) {
            const unsigned port = drive.value("port", 0u);
            const std::string path = name + "/p" + std::to_string(port);
            const nlohmann::json config = drive.value("config", nlohmann::json());
            const bool carries = config.is_object() || (drive.value("flags", 0) & 0x01) != 0;
            if (carries && !drive.value("inserted", false) && inUnit.count(port) == 0)
                out.push_back({'d', c, port, path + " is attached outside a unit and carries a unit"});
            // A drive that carries a unit that is there makes a second one
            // at the next rescan.
            const std::string serial = config.is_object() ? config.value("serial", "") : "";
            const auto living = serials.find(serial);
            if (!serial.empty() && living != serials.end() && inUnit.count(port) == 0)
                out.push_back({'t', c, port,
                               path + " carries " + name + "/u" + std::to_string(living->second) +
                                   ", which is there (serial " + serial + ")"});
        }
    }
    for (const Lun& d : v.devices) {
        if (luns.count(d) == 0)
            out.push_back({'k', 0, 0,
                           "the kernel lists " + std::to_string(std::get<0>(d)) + ":" + std::to_string(std::get<1>(d)) +
                               ":" + std::to_string(std::get<2>(d)) + ", a LUN of no unit"});
    }
    return out;
}

// What a run said it could not undo: each "Error: /cN[/xM] <left>." line on
// standard error, with the drives it names as still carrying the unit, and
// the commands it gives to put it right ("To put it right: A, B, then C."),
// in the order said. A run that could not read which unit an import made
// names the drives it handed to the import ("/cN/pM may be in a unit ..."):
// inUnit.
struct SaidUndos {
    std::set<std::pair<unsigned, unsigned>> units, ports, inUnit;  // (controller, number)
    std::vector<std::string> wayBack;
    bool any = false;
};

// A list of commands, "A", "A, then B", "A, B, then C".
inline std::vector<std::string> commandsOf(std::string rest)
{
    std::vector<std::string> commands;
    const std::size_t then = rest.rfind(", then ");
    std::string last;
    if (then != std::string::npos) {
        last = rest.substr(then + 7);
        rest.erase(then);
    }
    for (std::size_t start = 0; start <= rest.size();) {
        const std::size_t comma = rest.find(", ", start);
        commands.push_back(rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 2;
    }
    if (!last.empty()) commands.push_back(last);
    return commands;
}

// The commands of a "To put it right: A, B, then C." sentence. A way back
// by state ("/c0 show; if it lists ..., A, then B; otherwise C") is one
// entry, followed by runWayBack.
inline std::vector<std::string> wayBackOf(const std::string& line)
{
    const std::string head = " To put it right: ";
    const std::size_t at = line.find(head);
    if (at == std::string::npos) return {};
    std::string rest = line.substr(at + head.size());
    if (!rest.empty() && rest.back() == '.') rest.pop_back();
    if (rest.find("; if it lists ") != std::string::npos) return {rest};
    return commandsOf(rest);
}

// What a listing shows of a controller: each port's unit ("-" none), and
// the units.
struct Shown {
    std::map<unsigned, std::string> portUnit;
    std::set<unsigned> units;
};

inline Shown shownBy(const std::string& out)
{
    Shown shown;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        unsigned number = 0;
        char rest = 0;
        if (w.empty()) continue;
        if (std::sscanf(w[0].c_str(), "u%u%c", &number, &rest) == 1) shown.units.insert(number);
        if (std::sscanf(w[0].c_str(), "p%u%c", &number, &rest) != 1 || w.size() < 3) continue;
        // A port no drive is in is no drive listed.
        if (w[1] == "NOT-PRESENT") continue;
        shown.portUnit[number] = w[2];
    }
    return shown;
}

// The commands of a way back by state for the state the machine is in: its
// read is run, and each state it lists takes its branch ("/cN/uN" named
// with the unit it lists), else the last; the read's run goes into ran.
inline std::vector<std::string> commandsByState(const std::string& wayBack, std::string& ran, bool& readFailed)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t semi = wayBack.find("; ", start);
        parts.push_back(wayBack.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 2;
    }
    resetProcessState();
    const OneShotResult read = runOneShotLine(parts[0]);
    ran += "-- " + parts[0] + ":\n" + read.out + read.err;
    readFailed = read.status != 0;
    const Shown shown = shownBy(read.out);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        const std::string otherwise = "otherwise ";
        if (part.rfind(otherwise, 0) == 0) return commandsOf(part.substr(otherwise.size()));
        const std::string head = "if it lists ";
        std::string shows = part.substr(head.size());
        const std::size_t thatUnit = shows.find("/uN remove for that unit");
        const bool anyUnit = shows.rfind("a unit", 0) == 0;  // "a unit other than /c0/u0 and /c0/u1"
        const std::size_t cut = thatUnit != std::string::npos && anyUnit
                                    ? shows.rfind(", ", thatUnit)
                                    : shows.find(", ");
        const std::vector<std::string> commands = commandsOf(shows.substr(cut + 2));
        shows.erase(cut);
        std::set<unsigned> units;  // the units the branch names
        bool holds = false;
        unsigned c = 0, port = 0;
        if (anyUnit) {
            std::set<unsigned> before;
            std::istringstream list(shows.substr(6));
            for (std::string word; list >> word;) {
                unsigned uc = 0, u = 0;
                if (std::sscanf(word.c_str(), "/c%u/u%u", &uc, &u) == 2) before.insert(u);
            }
            for (unsigned u : shown.units)
                if (before.count(u) == 0) units.insert(u);
            holds = !units.empty();
        } else if (std::sscanf(shows.c_str(), "/c%u/p%u", &c, &port) == 2) {
            const auto row = shown.portUnit.find(port);
            unsigned u = 0;
            const bool inUnit = row != shown.portUnit.end() && std::sscanf(row->second.c_str(), "u%u", &u) == 1;
            if (shows.find(" in a unit") != std::string::npos) {
                holds = inUnit;
                units.insert(u);
            } else {
                holds = row != shown.portUnit.end() && row->second == "-";
            }
        }
        if (!holds) continue;
        std::vector<std::string> out;
        for (const std::string& command : commands) {
            const std::size_t n = command.find("/uN remove for that unit");
            if (n == std::string::npos) {
                out.push_back(command);
                continue;
            }
            for (unsigned u : units) out.push_back(command.substr(0, n) + "/u" + std::to_string(u) + " remove");
        }
        return out;
    }
    return {};
}

// Runs one command of a way back as an administrator would (answering
// yes); a way back by state, the commands of the state the machine is in.
// Every command it runs succeeds.
inline void runWayBack(const std::string& wayBack, std::string& ran, const std::string& where)
{
    std::vector<std::string> commands = {wayBack};
    if (wayBack.find("; if it lists ") != std::string::npos) {
        bool readFailed = false;
        commands = commandsByState(wayBack, ran, readFailed);
        EXPECT_FALSE(readFailed) << where << ", then its way back: its read fails\n" << ran;
    }
    for (const std::string& command : commands) {
        resetProcessState();
        const OneShotResult step = runOneShotLine(command, "y\ny\ny\n");
        ran += "-- " + command + ":\n" + step.out + step.err;
        EXPECT_EQ(step.status, 0) << where << ", then its way back: " << command << " fails\n" << ran;
    }
}

inline SaidUndos saidUndos(const std::string& err)
{
    SaidUndos said;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        unsigned c = 0, number = 0;
        char object = 'c';
        int used = 0;
        if (std::sscanf(line.c_str(), "Error: /c%u/%c%u %n", &c, &object, &number, &used) != 3 || used == 0) {
            used = 0;
            if (std::sscanf(line.c_str(), "Error: /c%u %n", &c, &used) != 1 || used == 0) continue;
            object = 'c';
        }
        std::string rest = line.substr(static_cast<std::size_t>(used));
        std::vector<std::string> commands = wayBackOf(rest);
        said.any = true;
        if (object == 'u') said.units.insert({c, number});
        if (object == 'p') said.ports.insert({c, number});
        // "/c0/p1, /c0/p2 and /c0/p3 were ...": every drive named first.
        if (object == 'p' && rest.rfind("were ", 0) != 0) {
            const std::size_t were = line.find(" were ");
            std::istringstream list(were == std::string::npos ? "" : line.substr(7, were - 7));
            for (std::string word; list >> word;) {
                unsigned dc = 0, port = 0;
                if (std::sscanf(word.c_str(), "/c%u/p%u", &dc, &port) == 2) said.ports.insert({dc, port});
            }
            if (were != std::string::npos) rest = line.substr(were + 1);
        }
        if (object == 'p' && rest.find("in a unit") != std::string::npos) said.inUnit.insert({c, number});
        said.wayBack.insert(said.wayBack.end(), commands.begin(), commands.end());
        std::string head = " The drives ";
        std::size_t drives = rest.find(head);
        if (drives == std::string::npos) drives = rest.find(head = " The drive ");
        if (drives == std::string::npos) continue;
        std::istringstream list(rest.substr(drives + head.size()));
        for (std::string word; list >> word;) {
            unsigned dc = 0, port = 0;
            if (std::sscanf(word.c_str(), "/c%u/p%u", &dc, &port) == 2) said.ports.insert({dc, port});
            if (word.back() != ',') break;
        }
    }
    return said;
}

// What a check knows of a command: the machine before it, after a run
// without faults and, for a rescan, after a second rescan without faults.
struct MachineCheck {
    std::function<void()> install;
    std::string command;
    MachineView before, after, again;
    std::vector<std::string> found;  // the findings of the machine as installed
    bool rescan = false;
    bool split = false;  // a split cannot be taken back: its new unit may be left untold, when the run says it failed
    bool create = false;
    bool retry = true;  // the same command again after a failure
    long runs = 0, retried = 0, undosSaid = 0;
};

inline MachineCheck machineCheck(const std::function<void()>& install, const std::string& command)
{
    MachineCheck m;
    m.install = install;
    m.command = command;
    m.rescan = command.find("rescan") != std::string::npos;
    m.split = command.find("migrate type=single") != std::string::npos;
    m.create = command.find(" add ") != std::string::npos || command.find("createunit") != std::string::npos;
    install();
    m.before = viewMachine();
    for (const Finding& f : findings(m.before)) m.found.push_back(f.text);
    runOneShotLine(command);
    m.after = viewMachine();
    if (m.rescan) {
        resetProcessState();
        runOneShotLine(command);
        m.again = viewMachine();
    }
    return m;
}

// The units of a controller that a run without faults makes.
inline std::set<unsigned> newUnits(const MachineCheck& m, unsigned controller = 0)
{
    std::set<unsigned> made;
    if (m.after.controllers.size() <= controller) return made;
    for (const nlohmann::json& unit : m.after.controllers[controller]["units"]) made.insert(unit.value("unit", 0u));
    for (const nlohmann::json& unit : m.before.controllers[controller]["units"]) made.erase(unit.value("unit", 0u));
    return made;
}

// A create whose volume-count read is refused tells the kernel of one LUN
// and succeeds: the later LUNs of the new unit that the kernel lacks while
// it has LUN 0.
inline std::set<Lun> toldOneLun(const MachineCheck& m, const MachineView& view, const OneShotResult& o)
{
    std::set<Lun> untold;
    if (!m.create || o.status != 0 || m.after.controllers.empty()) return untold;
    const unsigned host = m.after.controllers[0]["host"].get<unsigned>();
    for (unsigned unit : newUnits(m)) {
        if (view.devices.count({host, unit, 0}) == 0) continue;
        for (const Lun& lun : m.after.devices)
            if (std::get<0>(lun) == host && std::get<1>(lun) == unit && view.devices.count(lun) == 0) untold.insert(lun);
    }
    return untold;
}

// The findings of the machine that it did not have before the run and that
// the run did not say.
// put: after the way back, or the same command again, where a split has
// nothing left untold.
inline std::vector<std::string> newFindings(const MachineCheck& m, const MachineView& view, const OneShotResult& o,
                                            const SaidUndos& said, bool put = false)
{
    const std::set<Lun> oneLun = toldOneLun(m, view, o);
    std::vector<std::string> out;
    for (const Finding& f : findings(view)) {
        if (std::find(m.found.begin(), m.found.end(), f.text) != m.found.end()) continue;
        if (f.kind == 'l' && said.units.count({f.controller, f.number}) != 0) continue;
        if (f.kind == 'l' && std::any_of(f.ports.begin(), f.ports.end(), [&](unsigned port) {
                return said.inUnit.count({f.controller, port}) != 0;
            }))
            continue;
        if ((f.kind == 'd' || f.kind == 'c') && said.ports.count({f.controller, f.number}) != 0) continue;
        if (f.kind == 'l' && m.split && o.status == 1 && !put && newUnits(m, f.controller).count(f.number) != 0) continue;
        if (f.kind == 'l' && f.controller == 0 && newUnits(m).count(f.number) != 0) {
            const unsigned host = m.after.controllers[0]["host"].get<unsigned>();
            if (oneLun.count({host, f.number, f.lun}) != 0) continue;
        }
        out.push_back(f.text);
    }
    return out;
}

// After a run: the machine has nothing wrong that it did not have before,
// but what the run said it left; a run that succeeded made the change of a
// run without faults; after a run that failed the same command without the
// fault succeeds and makes that change (a rescan: a second rescan leaves
// what two rescans without faults leave); what a run said it left, the way
// back it names puts right, a way back by state by the branch its read
// shows. Once the way back ran, or where none is named, nothing is left
// wrong.
inline void checkMachine(MachineCheck& m, const std::string& where, const OneShotResult& o)
{
    ++m.runs;
    const MachineView view = viewMachine();
    const SaidUndos said = saidUndos(o.err);
    for (const std::string& f : newFindings(m, view, o, said))
        ADD_FAILURE() << where << ": " << f << "\n" << describe(view) << "\n" << o.out << o.err;
    if (!m.rescan && o.status == 0) {
        MachineView expected = m.after;
        for (const Lun& lun : toldOneLun(m, view, o)) expected.devices.erase(lun);
        EXPECT_EQ(view, expected) << where << ": success, but not the change asked for\n"
                                 << nlohmann::json::diff(m.after.controllers, view.controllers).dump() << "\n"
                                 << describe(view) << "\n" << o.out;
        return;
    }
    if (!m.rescan && view.controllers == m.after.controllers && m.after.controllers != m.before.controllers &&
        said.wayBack.empty()) {
        // Made, and it cannot be made twice: naming no way back, it left
        // nothing wrong.
        for (const std::string& f : newFindings(m, view, o, SaidUndos{}, true))
            ADD_FAILURE() << where << ": made, named no way back, and left: " << f << "\n" << o.out << o.err;
        return;
    }
    sim::simMachine().faults.list.clear();
    resetProcessState();
    if (said.any) ++m.undosSaid;
    if (!said.wayBack.empty()) {
        // What the run left, the way back it names puts right: run as an
        // administrator would (answering yes), the machine is whole again.
        std::string ran = o.err;
        for (const std::string& command : said.wayBack) runWayBack(command, ran, where);
        const MachineView back = viewMachine();
        for (const std::string& f : newFindings(m, back, o, SaidUndos{}, true))
            ADD_FAILURE() << where << ", then its way back: " << f << "\n" << describe(back) << "\n" << o.err << ran;
        return;
    }
    // A run that left the machine as it found it, or as a run without
    // faults leaves it, is one the run without faults already followed.
    if (view == m.before || (m.rescan && o.status == 0 && view == m.after)) return;
    if (!m.retry) return;
    if (said.any) {
        // Where no way back is named, the same command without the fault
        // succeeds and leaves nothing wrong but what the run said it could
        // not tell (a unit it may have imported, a drive it could not read).
        ++m.retried;
        const OneShotResult again = runOneShotLine(m.command);
        EXPECT_EQ(again.status, 0) << where << ": named no way back, and the same command again fails\n"
                                   << o.err << "-- again:\n" << again.out << again.err;
        for (const std::string& f : newFindings(m, viewMachine(), again, SaidUndos{}, true))
            ADD_FAILURE() << where << ": named no way back, and after the same command again: " << f << "\n"
                          << o.err << "-- again:\n" << again.out << again.err;
        return;
    }
    ++m.retried;
    const OneShotResult again = runOneShotLine(m.command);
    const MachineView now = viewMachine();
    const MachineView& expected = m.rescan ? m.again : m.after;
    EXPECT_EQ(again.status, 0) << where << ": the same command again, without the fault, fails\n"
                               << describe(view) << "\n" << o.out << o.err << "-- again:\n" << again.out << again.err;
    EXPECT_EQ(now, expected) << where << ": the same command again does not make the change of a run without faults\n"
                             << nlohmann::json::diff(expected.controllers, now.controllers).dump() << "\n"
                             << describe(now) << "\n" << o.out << o.err << "-- again:\n" << again.out << again.err;
    for (const std::string& f : newFindings(m, now, again, SaidUndos{}))
        ADD_FAILURE() << where << ", then the same command again: " << f << "\n" << again.out << again.err;
}

// check(where, result) after each run, on the machine the run left; then
// the whole machine is checked (checkMachine).
inline long failEachRequest(const std::function<void()>& install, const std::vector<nlohmann::json>& faults,
                            const std::vector<long>& requests, const std::string& command,
                            const std::function<void(const std::string&, const OneShotResult&)>& check,
                            Lasting lasting = Lasting::once, const std::string& label = "",
                            Again again = Again::run)
{
    MachineCheck machine = machineCheck(install, command);
    machine.retry = again == Again::run;
    long runs = 0;
    const bool forGood = lasting != Lasting::once;
    for (std::size_t f = 0; f < faults.size(); ++f) {
        const bool spread = lasting == Lasting::forGood || (forGood && kEveryRequestStep == 0);
        const long step = spread    ? std::max(1L, (requests[f] + kForGoodRuns - 1) / kForGoodRuns)
                          : forGood ? kEveryRequestStep
                                    : kOnceStep;
        for (long k = 1; k <= requests[f]; k += step) {
            install();
            nlohmann::json fault = faults[f];
            fault["nth"] = k;
            if (forGood) fault["count"] = -1;
            addFault(fault);
            const OneShotResult o = runOneShotLine(command);
            ++runs;
            const std::string where = label + command + ", " + fault["call"].get<std::string>() + " fault on request " +
                                      std::to_string(k) + (forGood ? " and after" : "") + " of " +
                                      std::to_string(requests[f]);
            check(where.substr(label.size()), o);
            checkMachine(machine, where, o);
        }
    }
    return runs;
}

// One controller of a family on a machine of its own, with the firmware
// refusal its family words and the commands run on it. UNITS in its text
// stands for three drives and a mirror on the first two.
struct Family {
    const char* name;
    const char* controller;
    const char* refusal;
    std::vector<const char*> commands;
};

inline void PrintTo(const Family& family, std::ostream* os) { *os << family.name; }

inline std::string machineOf(const Family& family)
{
    std::string c = family.controller;
    c.replace(c.find("UNITS"), 5, R"("drives": [{"port": 0}, {"port": 1}, {"port": 2}],
                                     "units": [{"unit": 0, "type": "raid1", "drives": [0, 1]}])");
    return R"({"controllers": [)" + c + "]}";
}

// The faults of a sweep: an ioctl error, and the family's refusal.
inline std::vector<nlohmann::json> faultsOf(const Family& family)
{
    return {{{"call", "ioctl"}, {"errno", 5}}, nlohmann::json::parse(family.refusal)};
}

// The reason of a failed run: on standard error, or after "Failed." (the
// controller's reason follows the step it ended).
inline bool hasError(const OneShotResult& o)
{
    const std::size_t failed = o.out.find("Failed.");
    const std::string reason = failed == std::string::npos ? "" : o.out.substr(failed + 7);
    return (o.err + reason).find_first_not_of(" \n") != std::string::npos;
}

// A run ends with status 0 and the state of a run without faults, or with
// status 1 and an error. True when it failed: the caller judges what it left.
inline bool failedWithError(const std::string& where, const OneShotResult& o, const nlohmann::json& state,
                            const nlohmann::json& clean)
{
    if (o.status == 0) {
        EXPECT_EQ(state, clean) << where << ": success, but not the change asked for\n" << o.out;
        return false;
    }
    EXPECT_EQ(o.status, 1) << where;
    EXPECT_TRUE(hasError(o)) << where << ": failure without an error\n" << o.out << o.err;
    return true;
}

}  // namespace fault_sweep
