// Commands that set or start one thing, on hardware that fails. On a
// controller of each family each command is run with each request of its run
// failing in turn with an ioctl error, and each firmware command of its run
// refused in turn. It either ends with status 0 and exactly the change a run
// without faults makes, or with status 1, an error, and the controller as it
// was: a setting the controller keeps in more than one parameter is never
// left half written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/FaultSweep.h"
#include "support/OneShot.h"

namespace settings_faults_test {
namespace {

using nlohmann::json;

using fault_sweep::Family;

const Family kFamilies[] = {
    {"family 3", R"({"driver": "qv-classic", "host": 0, "firmware": {UNITS}})",
     R"({"call": "controller", "status": 193, "flags": 4})",
     {"set rebuild c0 2", "set rebuild c0 5", "/c0/u0 set cache=off quiet", "/c0/u0 start verify"}},
    {"family 4", R"({"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 4}, UNITS}})",
     R"({"call": "controller", "error": 266})",
     {"/c0 set avmode=on", "/c0/u0 set cache=off quiet", "/c0 set verify=1"}},
    {"family 6", R"({"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 7}, UNITS}})",
     R"({"call": "controller", "error": 266})",
     {"/c0/u0 set holdfast=perform quiet", "/c0/u0 set holdfast=protect", "/c0/u0 set cache=off quiet",
      "/c0/u0 set name=mirror01", "/c0/u0 set autoverify=on", "/c0/u0 set ignoreecc=on", "/c0 set rebuild=1",
      "/c0 set spinup=4", "/c0/u0 start verify", "/c0 set avmode=on", "/c0/p0 set dpmstat=clear type=ext"}},
    {"family 8", R"({"driver": "qv-nv", "host": 0, "firmware": {"params": {"architectureId": 8}, UNITS}})",
     R"({"call": "controller", "error": 266})",
     {"/c0/u0 set holdfast=perform quiet", "/c0/u0 set holdfast=protect", "/c0 set verify=5"}},
};

// What the controller keeps, without the lock a failed release leaves
// behind for its time-out.
json controllerState()
{
    for (sim::Controller& c : sim::simMachine().controllers) c.requested = true;
    sim::simMachine().flushDevices();
    json firmware = sim::machineToJson(sim::simMachine())["controllers"][0]["firmware"];
    if (firmware["driver"].is_object()) {
        firmware["driver"].erase("locked");
        firmware["driver"].erase("lockedUntil");
    }
    return firmware;
}

void sweep(const Family& family, const char* command)
{
    const std::string machine = fault_sweep::machineOf(family);
    const std::string label = std::string(family.name) + ", ";
    const std::vector<json> faults = fault_sweep::faultsOf(family);
    const auto install = [&] { sim::installMachine(machine); };

    install();
    const json before = controllerState();
    const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, faults, command);
    const json after = controllerState();
    ASSERT_EQ(clean.result.status, 0) << label << command << "\n" << clean.result.out << clean.result.err;
    ASSERT_NE(after, before) << label << command << " changes nothing";
    ASSERT_GT(clean.requests[1], 0) << label << command;

    const auto check = [&](const std::string& run, const OneShotResult& o) {
        const json state = controllerState();
        const std::string where = label + run;
        if (!fault_sweep::failedWithError(where, o, state, after)) return;
        EXPECT_EQ(state, before) << where << ": failed, but changed\n"
                                 << json::diff(before, state).dump() << "\n" << o.out << o.err;
    };
    fault_sweep::failEachRequest(install, faults, clean.requests, command, check);
}

class SettingFaultSweep : public ::testing::TestWithParam<Family> {
};

TEST_P(SettingFaultSweep, EachFailingRequestLeavesTheOldStateOrTheWholeChange)
{
    for (const char* command : GetParam().commands) sweep(GetParam(), command);
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, SettingFaultSweep, ::testing::ValuesIn(kFamilies));

}  // namespace
}  // namespace settings_faults_test
