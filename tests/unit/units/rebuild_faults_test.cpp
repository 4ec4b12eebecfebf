// The rebuild command on hardware that fails. On a controller of each family
// a degraded mirror or RAID-10 takes a free drive or a spare as large as its
// surviving member, or a RAID-10 missing a member in each half two; the command is run with each request of its run failing
// in turn: each ioctl (whatever its request) with an I/O error, each open of
// the device node, and each firmware command refused. It either ends with
// status 0 and exactly the change a run without faults makes, or with status
// 1, an error, and either the old state or a state that hides nothing (each
// unit is one the listing shows and one that was there before or that the
// command makes); the shared check runs the same command again without
// faults. The faults also last from a request on, so that the take-back of a
// failed start fails too.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/FaultSweep.h"
#include "support/OneShot.h"

namespace rebuild_faults_test {
namespace {

using nlohmann::json;

struct Family {
    const char* name;
    const char* controller;  // the controller slot of the machine file
    const char* refusal;     // a firmware refusal as the family words it
};

// The degraded unit u0 and its replacements, as large as the others, that
// the command names: a drive lost is recorded as the controller records a
// drive taken away.
struct Replacement {
    const char* name;
    const char* drives;
    const char* units;
    const char* command = "/c0/u0 start rebuild disk=2";
};

const Replacement kReplacements[] = {
    {"a mirror, a free drive", R"([{"port": 0}, {"port": 2}])",
     R"([{"unit": 0, "type": "raid1", "status": "degraded", "drives": [0, {"port": null, "status": "degraded"}]}])"},
    {"a mirror, a spare unit", R"([{"port": 0}, {"port": 2}])",
     R"([{"unit": 0, "type": "raid1", "status": "degraded", "drives": [0, {"port": null, "status": "degraded"}]},
         {"unit": 1, "type": "spare", "drives": [2]}])"},
    {"a RAID-10, a free drive", R"([{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}])",
     R"([{"unit": 0, "type": "raid10", "status": "degraded", "subunits": [
         {"type": "raid1", "drives": [0, 1]},
         {"type": "raid1", "status": "degraded", "drives": [3, {"port": null, "status": "degraded"}]}]}])"},
    // Each drive's rebuild starts on its own: a failure on the second takes
    // the first back, or names it.
    {"a RAID-10 missing a member in each half, two free drives", R"([{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}])",
     R"([{"unit": 0, "type": "raid10", "status": "degraded", "subunits": [
         {"type": "raid1", "status": "degraded", "drives": [0, {"port": null, "status": "degraded"}]},
         {"type": "raid1", "status": "degraded", "drives": [1, {"port": null, "status": "degraded"}]}]}])",
     "/c0/u0 start rebuild disk=2-3"},
};

const Family kFamilies[] = {
    {"family 3", R"({"driver": "qv-classic", "host": 0, "firmware": {UNITS}})",
     R"({"call": "controller", "status": 193, "flags": 4})"},
    {"family 4", R"({"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 4}, UNITS}})",
     R"({"call": "controller", "error": 266})"},
    {"family 6", R"({"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 7}, UNITS}})",
     R"({"call": "controller", "error": 266})"},
    {"family 8", R"({"driver": "qv-nv", "host": 0, "firmware": {"params": {"architectureId": 8}, UNITS}})",
     R"({"call": "controller", "error": 266})"},
};

std::string machineOf(const Family& family, const Replacement& replacement)
{
    std::string controller = family.controller;
    controller.replace(controller.find("UNITS"), 5,
                       std::string(R"("drives": )") + replacement.drives + R"(, "units": )" + replacement.units);
    return R"({"controllers": [)" + controller + "]}";
}


// The controller's drives and units as the simulator saves them.
json unitState()
{
    sim::simMachine().flushDevices();
    const json& firmware = sim::simMachine().controllers[0].firmware;
    return json{{"drives", firmware["drives"]}, {"units", firmware["units"]}};
}

std::set<int> unitNumbers(const json& state)
{
    std::set<int> numbers;
    for (const json& unit : state["units"]) numbers.insert(unit["unit"].get<int>());
    return numbers;
}

// The units the controller's listing shows.
std::set<int> listedUnits()
{
    std::set<int> numbers;
    std::istringstream lines(runOneShotLine("/c0 show").out);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > 1 && line[0] == 'u' && std::isdigit(static_cast<unsigned char>(line[1])))
            numbers.insert(std::stoi(line.substr(1)));
    }
    return numbers;
}

// Runs the command once per request of its run, that request failing.
void sweep(const Family& family, const Replacement& replacement)
{
    const std::string machine = machineOf(family, replacement);
    const std::string label = std::string(family.name) + ", " + replacement.name + ", ";
    const std::vector<json> faults = {{{"call", "ioctl"}, {"errno", 5}}, {{"call", "open"}, {"errno", 5}},
                                      json::parse(family.refusal)};
    const auto install = [&] { sim::installMachine(machine); };
    const std::string command = replacement.command;

    // The state as a run saves it, before any change.
    install();
    runOneShotLine("/c0/u0 show");
    const json before = unitState();
    // A run without faults counts the requests and gives the change.
    const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, faults, command);
    const json after = unitState();
    ASSERT_EQ(clean.result.status, 0) << label << "\n" << clean.result.out << clean.result.err;
    ASSERT_NE(after, before) << label << " changes nothing";
    for (long requests : clean.requests) ASSERT_GT(requests, 0) << label;
    // The ioctl fault matches every request to the controller, whatever its
    // number.
    ASSERT_EQ(static_cast<std::size_t>(clean.requests[0]), sim::simPlatform().requests("ioctl").size()) << label;

    long runs = 0;
    const auto check = [&](const std::string& run, const OneShotResult& o) {
        ++runs;
        const json state = unitState();
        const std::string where = label + run;
        if (!fault_sweep::failedWithError(where, o, state, after)) return;
        // A run that reached no controller left the machine file's state.
        if (state == before || !sim::simMachine().controllers[0].requested) return;
        // What a later run finds, in a process of its own.
        sim::simMachine().faults.list.clear();
        resetProcessState();
        // A unit the run said it could not take back, or that holds a drive
        // it said it could not free, is left.
        std::set<int> held = unitNumbers(state), listed = listedUnits();
        const fault_sweep::SaidUndos said = fault_sweep::saidUndos(o.err);
        for (const json& unit : state["units"]) {
            const int number = unit["unit"].get<int>();
            std::set<unsigned> ports;
            fault_sweep::addPorts(unit, ports);
            bool left = said.units.count({0, static_cast<unsigned>(number)}) != 0;
            for (unsigned port : ports) left = left || said.ports.count({0, port}) != 0;
            if (!left) continue;
            held.erase(number);
            listed.erase(number);
        }
        EXPECT_EQ(held, listed) << where << ": a unit the listing does not show\n" << o.out << o.err;
        for (int number : held) {
            EXPECT_TRUE(unitNumbers(before).count(number) || unitNumbers(after).count(number))
                << where << ": unit " << number << " was not there before\n" << o.out << o.err;
        }
    };
    fault_sweep::failEachRequest(install, faults, clean.requests, command, check, fault_sweep::Lasting::once, label);
    fault_sweep::failEachRequest(install, faults, clean.requests, command, check, fault_sweep::Lasting::forGood,
                                 label);
    ::testing::Test::RecordProperty("runs", std::to_string(runs));
}

struct Case {
    const Family* family;
    const Replacement* replacement;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.family->name << ", " << c.replacement->name; }

std::vector<Case> everyCase()
{
    std::vector<Case> cases;
    for (const Family& family : kFamilies)
        for (const Replacement& replacement : kReplacements) cases.push_back({&family, &replacement});
    return cases;
}

// One test per family and replacement, so that the sweeps run side by side
// in the shards.
class RebuildFaultSweep : public ::testing::TestWithParam<Case> {
};

TEST_P(RebuildFaultSweep, EachFailingRequestLeavesTheOldStateOrOneThatHidesNothingAndTheCommandCompletes)
{
    sweep(*GetParam().family, *GetParam().replacement);
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, RebuildFaultSweep, ::testing::ValuesIn(everyCase()));

}  // namespace
}  // namespace rebuild_faults_test
