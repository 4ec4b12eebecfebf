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

// The reason of a failed run: on standard error, or after "Failed." (the
// controller's reason follows the step it ended).
bool hasError(const OneShotResult& o)
{
    const std::size_t failed = o.out.find("Failed.\n");
    const std::string reason = failed == std::string::npos ? "" : o.out.substr(failed + 8);
    return (o.err + reason).find_first_not_of(" \n") != std::string::npos;
}

void addFault(json fault)
{
    sim::simMachine().faults.list.push_back(sim::faultFromJson(fault, "test"));
}

// Runs the command once per request of its run, that request failing.
void sweep(const Family& family, const Replacement& replacement)
{
    const std::string machine = machineOf(family, replacement);
    const std::string label = std::string(family.name) + ", " + replacement.name;
    const json faults[] = {{{"call", "ioctl"}, {"errno", 5}}, json::parse(family.refusal)};

    // The state as a run saves it, before any change.
    sim::installMachine(machine);
    runOneShotLine("/c0/u0 show");
    const json before = unitState();
    // A run without faults counts the requests and gives the change.
    sim::installMachine(machine);
    for (json counter : faults) {
        counter["nth"] = 1000000;
        addFault(counter);
    }
    const OneShotResult clean = runOneShotLine(kCommand);
    const long requests[] = {sim::simMachine().faults.list[0].seen, sim::simMachine().faults.list[1].seen};
    const json after = unitState();
    ASSERT_EQ(clean.status, 0) << label << "\n" << clean.out << clean.err;
    ASSERT_NE(after, before) << label << " changes nothing";

    for (std::size_t f = 0; f < 2; ++f) {
        ASSERT_GT(requests[f], 0) << label;
        for (long k = 1; k <= requests[f]; ++k) {
            sim::installMachine(machine);
            json fault = faults[f];
            fault["nth"] = k;
            addFault(fault);
            const OneShotResult o = runOneShotLine(kCommand);
            const json state = unitState();
            const std::string where = label + ", " + fault["call"].get<std::string>() + " fault on request " +
                                      std::to_string(k) + " of " + std::to_string(requests[f]);
            if (o.status == 0) {
                EXPECT_EQ(state, after) << where << ": success, but not the change asked for\n" << o.out;
                continue;
            }
            EXPECT_EQ(o.status, 1) << where;
            EXPECT_TRUE(hasError(o)) << where << ": failure without an error\n" << o.out << o.err;
            if (state == before) continue;
            sim::simMachine().faults.list.clear();
            const OneShotResult again = runOneShotLine(kCommand);
            EXPECT_EQ(again.status, 0) << where << ": the same command again fails\n" << again.out << again.err;
            EXPECT_EQ(unitState(), after) << where << ": the same command again does not complete\n" << again.out;
        }
    }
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
