// A mirror split on hardware that fails, each request of the run failing in
// turn. A run that fails says "Failed." only when the mirror is still whole;
// when the split went out and a read after it failed, the line says "Done."
// and the read's error follows, as after a create.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/FaultSweep.h"
#include "support/OneShot.h"

namespace split_faults_test {
namespace {

using nlohmann::json;

const char* const kMachine = R"({"controllers": [{"driver": "qv-heron", "host": 0, "firmware": {
    "params": {"architectureId": 7}, "drives": [{"port": 0}, {"port": 1}],
    "units": [{"unit": 0, "type": "raid1", "drives": [0, 1]}]}}]})";
const char* const kCommand = "/c0/u0 migrate type=single";
const char* const kLine = "Sending migration message to /c0/u0 ... ";

json units()
{
    for (sim::Controller& c : sim::simMachine().controllers) c.requested = true;
    sim::simMachine().flushDevices();
    return sim::machineToJson(sim::simMachine())["controllers"][0]["firmware"]["units"];
}

TEST(SplitFaultSweep, FailedOnlyWhileTheMirrorIsWhole)
{
    const std::vector<json> faults = {{{"call", "ioctl"}, {"errno", 5}}, {{"call", "controller"}, {"error", 266}}};
    const auto install = [] { sim::installMachine(kMachine); };
    install();
    const json before = units();
    const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, faults, kCommand);
    const json after = units();
    ASSERT_EQ(clean.result.status, 0) << clean.result.out << clean.result.err;
    ASSERT_NE(clean.result.out.find(std::string(kLine) + "Done."), std::string::npos) << clean.result.out;
    ASSERT_NE(after, before);

    int splitThenFailed = 0;
    const auto check = [&](const std::string& where, const OneShotResult& o) {
        const json state = units();
        if (!fault_sweep::failedWithError(where, o, state, after)) return;
        if (o.out.find(kLine) == std::string::npos) return;  // ended before the split was asked for
        const bool whole = state == before;
        splitThenFailed += whole ? 0 : 1;
        EXPECT_NE(o.out.find(std::string(kLine) + (whole ? "Failed." : "Done.")), std::string::npos)
            << where << (whole ? ": the mirror is whole" : ": the mirror was split") << "\n"
            << o.out << o.err;
    };
    fault_sweep::failEachRequest(install, faults, clean.requests, kCommand, check);
    // Trying every request, the sweep reaches the reads after the split.
    if (fault_sweep::kOnceStep == 1) {
        EXPECT_GT(splitThenFailed, 0);
    }
    resetProcessState();
}

}  // namespace
}  // namespace split_faults_test
