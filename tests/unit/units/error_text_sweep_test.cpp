// The error a failed unit command prints, on hardware whose reads fail. On a
// controller of each family, delete, export, drive removal, create and
// rebuild (of a mirror, a RAID-10 and, where the family has it, a RAID-6),
// and the battery's show on the newer families, are run with an I/O error
// (EIO) on each request of their run in turn: every run that fails must
// print the I/O error, never the absence its failed read checked for
// ("Invalid unit ID", "Port empty", "No such unit to delete", "Unit busy",
// "Feature not supported" and the like).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "sim/TestSupport.h"
#include "support/FaultSweep.h"
#include "support/OneShot.h"
#include "support/StaleErrorSweep.h"

namespace error_text_sweep_test {
namespace {

using nlohmann::json;

// u0 a mirror to delete, u1 a unit to export, u2 a degraded mirror and u3 a
// degraded RAID-10 to rebuild, u4 a spare and u5 a single-drive unit (CBOD)
// that a create takes; p4, p5, p7 and p11 free.
const char* const kUnits = R"("drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}, {"port": 4},
        {"port": 5}, {"port": 6}, {"port": 7}, {"port": 8}, {"port": 9}, {"port": 10}, {"port": 11}, {"port": 12},
        {"port": 13}, {"port": 14}, {"port": 15}],
    "units": [{"unit": 0, "type": "raid1", "drives": [0, 1]},
              {"unit": 1, "type": "raid0", "drives": [2]},
              {"unit": 2, "type": "raid1", "status": "degraded", "drives": [3, {"port": null, "status": "degraded"}]},
              {"unit": 3, "type": "raid10", "status": "degraded", "subunits": [
                  {"type": "raid1", "drives": [8, 9]},
                  {"type": "raid1", "status": "degraded", "drives": [10, {"port": null, "status": "degraded"}]}]},
              {"unit": 4, "type": "spare", "drives": [12]},
              {"unit": 5, "type": "cbod", "drives": [6]} RAID6])";
// The families with RAID-6 add u6, a degraded RAID-6.
const char* const kRaid6 = R"(, {"unit": 6, "type": "raid6", "status": "degraded",
    "drives": [13, 14, 15, {"port": null, "status": "degraded"}], "raid6": [{"status": "degraded"}]})";
// A fitted, healthy battery unit.
const char* const kBattery = R"(, "bbuStatusWord": 3221225480, "bbuStatus": 0)";

struct Family {
    const char* name;
    const char* controller;
    bool newer;  // a battery unit
    bool raid6;
};

const Family kFamilies[] = {
    {"family 3", R"({"driver": "qv-classic", "host": 0, "firmware": {"params": {PARAMS}, UNITS}})", false, false},
    {"family 4", R"({"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 4, PARAMS}, UNITS}})",
     true, false},
    {"family 6", R"({"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 7, PARAMS}, UNITS}})",
     true, true},
    {"family 8", R"({"driver": "qv-nv", "host": 0, "firmware": {"params": {"architectureId": 8, PARAMS}, UNITS}})",
     true, true},
};

const char* const kCommands[] = {
    "/c0/u0 del quiet",
    "/c0/u1 remove quiet",
    "/c0/p7 remove quiet",
    "/c0/p12 remove quiet",
    "/c0 add type=raid1 disk=5:6",
    "/c0/u2 start rebuild disk=4",
    "/c0/u3 start rebuild disk=12",
};

void replace(std::string& text, const std::string& mark, const std::string& with)
{
    text.replace(text.find(mark), mark.size(), with);
}

std::string machineOf(const Family& family)
{
    std::string c = family.controller;
    replace(c, "UNITS", kUnits);
    replace(c, "RAID6", family.raid6 ? kRaid6 : "");
    replace(c, "PARAMS", std::string(R"("portCount": 16)") + (family.newer ? kBattery : ""));
    return R"({"controllers": [)" + c + "]}";
}

struct Case {
    const Family* family;
    std::string command;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.family->name << ": " << c.command; }

std::vector<Case> everyCase()
{
    std::vector<Case> cases;
    for (const Family& family : kFamilies) {
        for (const char* command : kCommands) cases.push_back({&family, command});
        if (family.raid6) cases.push_back({&family, "/c0/u6 start rebuild disk=11"});
        if (family.newer) cases.push_back({&family, "/c0/bbu show"});
    }
    return cases;
}

// One test per family and command, so that the sweeps run side by side in
// the shards.
class ErrorTextSweep : public ::testing::TestWithParam<Case> {
};

TEST_P(ErrorTextSweep, EveryFailedRunPrintsTheIoError)
{
    const Family& family = *GetParam().family;
    const std::string& command = GetParam().command;
    const std::string machine = machineOf(family);
    const auto install = [&] { sim::installMachine(machine); };
    const json io = {{"call", "ioctl"}, {"errno", 5}};
    const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, {io}, command);
    ASSERT_EQ(clean.result.status, 0) << clean.result.out << clean.result.err;

    long runs = 0, failed = 0;
    fault_sweep::failEachRequest(install, {io}, clean.requests, command,
                                 [&](const std::string& where, const OneShotResult& o) {
                                     ++runs;
                                     if (o.status == 0) return;
                                     ++failed;
                                     EXPECT_NE(fault_sweep::errorOf(o).find(fault_sweep::kIoErrorText),
                                               std::string::npos)
                                         << family.name << ": " << where << ": the error is not the I/O error's\n"
                                         << o.out << o.err;
                                 },
                                 fault_sweep::Lasting::once, std::string(family.name) + ": ", fault_sweep::Again::leave);
    EXPECT_GT(failed, 0);
    ::testing::Test::RecordProperty("runs", std::to_string(runs));
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, ErrorTextSweep, ::testing::ValuesIn(everyCase()));

}  // namespace
}  // namespace error_text_sweep_test
