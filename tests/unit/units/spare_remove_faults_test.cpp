// The removal of a spare's drive on hardware that fails, on a controller of
// each family: the older family exports the spare first, the newer ones
// delete it, and a removal that then fails must leave the spare as it was,
// or name what it left with the commands that put it right. Each request of
// a run fails in turn, once or from there on, with an I/O error or the
// firmware's refusal, and each run is judged by the whole-machine check of
// the sweeps (FaultSweep.h). And a spare brought back by a rescan is told to
// the kernel no more than a spare created.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/ProcessState.h"
#include "sim/TestSupport.h"
#include "support/FaultSweep.h"
#include "support/OneShot.h"

namespace spare_remove_faults_test {
namespace {

using nlohmann::json;

// A mirror u0 the kernel has a device of, and a spare u1 on p2.
const fault_sweep::Family kFamilies[] = {
    {"family 3", R"({"driver": "qv-classic", "host": 0, "firmware": {UNITS}})",
     R"({"call": "controller", "status": 193, "flags": 4})", {}},
    {"family 4", R"({"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 4}, UNITS}})",
     R"({"call": "controller", "error": 266})", {}},
    {"family 6", R"({"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 7}, UNITS}})",
     R"({"call": "controller", "error": 266})", {}},
    {"family 8", R"({"driver": "qv-nv", "host": 0, "firmware": {"params": {"architectureId": 8}, UNITS}})",
     R"({"call": "controller", "error": 266})", {}},
};

std::string spareMachineOf(const fault_sweep::Family& family)
{
    std::string c = family.controller;
    c.replace(c.find("UNITS"), 5, R"("drives": [{"port": 0}, {"port": 1}, {"port": 2}],
        "units": [{"unit": 0, "type": "raid1", "drives": [0, 1]}, {"unit": 1, "type": "spare", "drives": [2]}])");
    return R"({"controllers": [)" + c + R"(], "scsiDevices": [{"host": 0, "id": 0, "lun": 0}]})";
}

class SpareRemoveFaultSweep
    : public ::testing::TestWithParam<std::tuple<fault_sweep::Family, fault_sweep::Lasting>> {
};

TEST_P(SpareRemoveFaultSweep, EachRunLeavesTheSpareOrNamesWhatItLeft)
{
    const fault_sweep::Family& family = std::get<0>(GetParam());
    const fault_sweep::Lasting lasting = std::get<1>(GetParam());
    const std::string text = spareMachineOf(family);
    const auto install = [&text] { sim::installMachine(text); };
    const std::string command = "/c0/p2 remove q";
    const std::vector<json> faults = fault_sweep::faultsOf(family);
    const std::string label = std::string(family.name) + ": ";

    install();
    const fault_sweep::MachineView before = fault_sweep::viewMachine();
    ASSERT_TRUE(fault_sweep::findings(before).empty()) << label;
    const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, faults, command);
    ASSERT_EQ(clean.result.status, 0) << label << clean.result.out << clean.result.err;

    // A run that failed and names nothing it left changed nothing.
    const auto check = [&](const std::string& where, const OneShotResult& o) {
        EXPECT_TRUE(o.status == 0 || (o.status == 1 && fault_sweep::hasError(o)))
            << label << where << "\n" << o.out << o.err;
        if (o.status == 0 || fault_sweep::saidUndos(o.err).any) return;
        const fault_sweep::MachineView view = fault_sweep::viewMachine();
        EXPECT_EQ(view, before) << label << where << ": failed, and changed what it does not name\n"
                                << fault_sweep::describe(view) << "\n" << o.out << o.err;
    };
    const long runs = fault_sweep::failEachRequest(install, faults, clean.requests, command, check, lasting, label);
    EXPECT_GT(runs, 0);
    RecordProperty("runs", static_cast<int>(runs));
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, SpareRemoveFaultSweep,
                         ::testing::Combine(::testing::ValuesIn(kFamilies),
                                            ::testing::Values(fault_sweep::Lasting::once,
                                                              fault_sweep::Lasting::forGood)));

// A spare removed and brought back by a rescan gets no device of the kernel,
// as a spare created gets none, so that none outlives it when it is deleted.
class SpareBroughtBack : public ::testing::TestWithParam<std::tuple<fault_sweep::Family, std::string>> {
};

TEST_P(SpareBroughtBack, HasNoDeviceAndLeavesNoneWhenDeleted)
{
    const fault_sweep::Family& family = std::get<0>(GetParam());
    std::string text = spareMachineOf(family);
    text.replace(0, 1, std::string(R"({"kernel": {"form": ")") + std::get<1>(GetParam()) + R"("}, )");
    sim::installMachine(text);
    for (const char* command : {"/c0/u1 remove q", "/c0 rescan", "/c0/u1 del q"}) {
        const OneShotResult o = runOneShotLine(command);
        ASSERT_EQ(o.status, 0) << family.name << ": " << command << "\n" << o.out << o.err;
        const fault_sweep::MachineView view = fault_sweep::viewMachine();
        EXPECT_EQ(view.devices, (std::set<fault_sweep::Lun>{{0, 0, 0}}))
            << family.name << ": " << command << "\n" << fault_sweep::describe(view);
        EXPECT_EQ(view.controllers[0]["units"].size(), std::string(command) == "/c0 rescan" ? 2u : 1u)
            << family.name << ": " << command << "\n" << fault_sweep::describe(view);
    }
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, SpareBroughtBack,
                         ::testing::Combine(::testing::ValuesIn(kFamilies), ::testing::Values(std::string("procfs"), std::string("sysfs"))));

}  // namespace
}  // namespace spare_remove_faults_test
