// The rebuild command on hardware that fails. On a controller of each family
// a degraded mirror takes a free drive as large as its surviving member; the
// command is run with each request of its run failing in turn with an ioctl
// error, and each firmware command of its run refused in turn. It either ends
// with status 0 and exactly the change a run without faults makes, or with
// status 1, an error, and either the old state or a state from which the same
// command, run again without faults, makes that change.
#include <gtest/gtest.h>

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

// The degraded unit u0 and its replacement p2, as large as the others: a
// drive lost is recorded as the controller records a drive taken away.
struct Replacement {
    const char* name;
    const char* drives;
    const char* units;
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

const char* kCommand = "/c0/u0 start rebuild disk=2";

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
    const json firmware = sim::machineToJson(sim::simMachine())["controllers"][0]["firmware"];
    return json{{"drives", firmware["drives"]}, {"units", firmware["units"]}};
}

// Runs the command once per request of its run, that request failing.
void sweep(const Family& family, const Replacement& replacement)
{
    const std::string machine = machineOf(family, replacement);
    const std::string label = std::string(family.name) + ", " + replacement.name + ", ";
    const std::vector<json> faults = {{{"call", "ioctl"}, {"errno", 5}}, json::parse(family.refusal)};
    const auto install = [&] { sim::installMachine(machine); };

    // The state as a run saves it, before any change.
    install();
    runOneShotLine("/c0/u0 show");
    const json before = unitState();
    // A run without faults counts the requests and gives the change.
    const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, faults, kCommand);
    const json after = unitState();
    ASSERT_EQ(clean.result.status, 0) << label << "\n" << clean.result.out << clean.result.err;
    ASSERT_NE(after, before) << label << " changes nothing";
    ASSERT_GT(clean.requests[0], 0) << label;
    ASSERT_GT(clean.requests[1], 0) << label;

    const auto check = [&](const std::string& run, const OneShotResult& o) {
        const json state = unitState();
        const std::string where = label + run;
        if (!fault_sweep::failedWithError(where, o, state, after)) return;
        if (state == before) return;
        sim::simMachine().faults.list.clear();
        const OneShotResult again = runOneShotLine(kCommand);
        EXPECT_EQ(again.status, 0) << where << ": the same command again fails\n" << again.out << again.err;
        EXPECT_EQ(unitState(), after) << where << ": the same command again does not complete\n" << again.out;
    };
    fault_sweep::failEachRequest(install, faults, clean.requests, kCommand, check);
}

// One test per family, so that the sweeps run side by side in the shards.
class RebuildFaultSweep : public ::testing::TestWithParam<Family> {
};

TEST_P(RebuildFaultSweep, EachFailingRequestLeavesTheOldStateOrOneTheCommandCompletes)
{
    for (const Replacement& replacement : kReplacements) sweep(GetParam(), replacement);
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, RebuildFaultSweep, ::testing::ValuesIn(kFamilies));

}  // namespace
}  // namespace rebuild_faults_test
