// Creates, deletes, exports and splits on hardware that fails: each request
// of a run (to the controllers and to the kernel's files) fails in turn with
// an I/O error, on both kernel forms. After each run the kernel lists
// exactly the LUNs of the units that exist and ask to be seen, one per
// volume; only a split, which cannot be taken back, may leave its new unit
// without devices, and then it fails saying why.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/FaultSweep.h"
#include "support/OneShot.h"

namespace kernel_devices_faults_test {
namespace {

using nlohmann::json;
using Devices = std::set<std::tuple<unsigned, unsigned, unsigned>>;

// A controller of family 4, 6 or 8 alone (a run's discovery of one is
// quick). The units of families 6 and 8 have two volumes, u1 one; the kernel
// lists each unit's LUNs.
std::string machine(const std::string& form, unsigned arch)
{
    const bool volumes = arch != 5;
    const std::string two = volumes ? R"(, "volumes": [209715200, 209715200])" : "";
    return R"({"kernel": {"form": ")" + form + R"("}, "controllers": [
        {"driver": ")" + std::string(arch == 8 ? "qv-nv" : "qv-heron") + R"(", "host": 0, "firmware": {
            "params": {"architectureId": )" + std::to_string(arch) + R"(, "portCount": 6},
            "drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}, {"port": 4}, {"port": 5}],
            "units": [{"unit": 0, "type": "raid1", "drives": [0, 1])" + two + R"(},
                      {"unit": 1, "type": "raid1", "drives": [2, 3]}]}}],
      "scsiDevices": [{"host": 0, "id": 0, "lun": 0}, {"host": 0, "id": 1, "lun": 0})" +
           (volumes ? R"(, {"host": 0, "id": 0, "lun": 1})" : "") + "]}";
}

struct Case {
    unsigned arch;
    const char* command;
};
const Case kCases[] = {
    {5, "/c0 add type=raid1 disk=4:5"},  {7, "/c0 add type=raid1 disk=4:5"}, {7, "/c0 add type=raid1 disk=4:5 v0=100"},
    {8, "/c0 add type=raid1 disk=4:5"},  {8, "/c0 add type=raid1 disk=4:5 v0=100"},
    {5, "/c0/u0 del q"},                 {7, "/c0/u0 del q"},                {8, "/c0/u0 remove q"},
    {7, "/c0/u0 remove q"},              {5, "/c0/u1 migrate type=single"},  {8, "/c0/u1 migrate type=single"},
};

json machineJson()
{
    for (sim::Controller& c : sim::simMachine().controllers) c.requested = true;
    sim::simMachine().flushDevices();
    return sim::machineToJson(sim::simMachine());
}

Devices kernelDevices(const json& m)
{
    Devices out;
    for (const json& d : m["scsiDevices"]) out.insert({d.value("host", 0u), d.value("id", 0u), d.value("lun", 0u)});
    return out;
}

// One LUN per volume of each unit the kernel should see.
Devices unitLuns(const json& m)
{
    Devices out;
    for (const json& c : m["controllers"]) {
        for (const json& u : c["firmware"]["units"]) {
            const std::string type = u.value("type", "");
            if (type == "spare" || type == "cbod" || (u.value("flags", 0x05) & 0x01) == 0) continue;
            const std::size_t volumes = u.contains("volumes") ? std::max<std::size_t>(1, u["volumes"].size()) : 1;
            for (std::size_t lun = 0; lun < volumes; ++lun) {
                out.insert({c.value("host", 0u), u.value("unit", 0u), static_cast<unsigned>(lun)});
            }
        }
    }
    return out;
}

// One test per kernel form and command, so that the sweep spreads over the
// unit test shards.
class KernelDevicesFaultSweep : public ::testing::TestWithParam<std::tuple<const char*, Case>> {};

TEST_P(KernelDevicesFaultSweep, TheKernelListsExactlyTheUnitsThatExist)
{
    const std::vector<json> faults = {
        {{"call", "ioctl"}, {"errno", 5}},     {{"call", "openWrite"}, {"errno", 5}},
        {{"call", "write"}, {"errno", 5}},     {{"call", "closeWrite"}, {"errno", 5}},
        {{"call", "readFile"}, {"path", "/proc/scsi/scsi"}, {"errno", 5}},
    };
    long runs = 0, unannounced = 0;
    {
        const char* form = std::get<0>(GetParam());
        {
            const Case& c = std::get<1>(GetParam());
            const std::string text = machine(form, c.arch);
            const auto install = [&text] { sim::installMachine(text); };
            const std::string where = std::string(form) + ", family id " + std::to_string(c.arch) + ": " + c.command;
            install();
            const Devices before = kernelDevices(machineJson());
            ASSERT_EQ(before, unitLuns(machineJson())) << where;
            const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, faults, c.command);
            ASSERT_EQ(clean.result.status, 0) << where << "\n" << clean.result.out << clean.result.err;
            const Devices cleanDevices = kernelDevices(machineJson());
            ASSERT_EQ(cleanDevices, unitLuns(machineJson())) << where;
            ASSERT_NE(cleanDevices, before) << where;
            const bool split = std::string(c.command).find("migrate") != std::string::npos;
            const auto check = [&](const std::string& at, const OneShotResult& o) {
                ++runs;
                const json state = machineJson();
                EXPECT_TRUE(o.status == 0 || (o.status == 1 && fault_sweep::hasError(o)))
                    << form << " " << at << "\n" << o.out << o.err;
                const Devices kernel = kernelDevices(state), luns = unitLuns(state);
                if (kernel == luns) return;
                // Only a split's new unit may lack its devices, when the run
                // failed: the kernel has every other unit's.
                Devices missing;
                std::set_difference(luns.begin(), luns.end(), kernel.begin(), kernel.end(),
                                    std::inserter(missing, missing.begin()));
                const bool newUnitOnly =
                    split && o.status == 1 && std::includes(luns.begin(), luns.end(), kernel.begin(), kernel.end()) &&
                    std::all_of(missing.begin(), missing.end(),
                                [&](const auto& d) { return cleanDevices.count(d) != 0 && before.count(d) == 0; });
                unannounced += newUnitOnly ? 1 : 0;
                EXPECT_TRUE(newUnitOnly) << form << " " << at << ": the kernel lists\n"
                                         << state["scsiDevices"].dump() << "\nfor the units\n"
                                         << state["controllers"][0]["firmware"]["units"].dump() << "\n"
                                         << o.out << o.err;
            };
            fault_sweep::failEachRequest(install, faults, clean.requests, c.command, check);
        }
    }
    EXPECT_GT(runs, 0);
    RecordProperty("runs", static_cast<int>(runs));
    RecordProperty("unannounced", static_cast<int>(unannounced));
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(Runs, KernelDevicesFaultSweep,
                         ::testing::Combine(::testing::Values("procfs", "sysfs"), ::testing::ValuesIn(kCases)));

}  // namespace
}  // namespace kernel_devices_faults_test
