// Creates, deletes, exports and splits on hardware that fails, in both input
// styles, on a controller of each family and both kernel forms: each request
// of a run (to the controller, and to the kernel's files) fails in turn, once
// or from there on, with an I/O error or the firmware's refusal. Each run is
// judged by the whole-machine check of the sweeps (FaultSweep.h): the kernel
// lists exactly the LUNs of the units that exist, no drive looks free while
// it carries a unit, no unit is there twice, and after a failure the same
// command without the fault makes the change.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "base/ProcessState.h"
#include "sim/TestSupport.h"
#include "support/FaultSweep.h"
#include "support/OneShot.h"

namespace unit_command_faults_test {
namespace {

using nlohmann::json;

struct Family {
    const char* name;
    const char* driver;
    unsigned arch;  // 0: the older command set
    const char* refusal;
};

const Family kFamilies[] = {
    {"family 3", "qv-classic", 0, R"({"call": "controller", "status": 193, "flags": 4})"},
    {"family 4", "qv-heron", 5, R"({"call": "controller", "error": 266})"},
    {"family 6", "qv-heron", 7, R"({"call": "controller", "error": 266})"},
    {"family 8", "qv-nv", 8, R"({"call": "controller", "error": 266})"},
};

// Six drives; u0 a mirror (two volumes where the family keeps volumes), u1 a
// mirror to split, p4 and p5 free. The kernel lists every unit's LUNs.
std::string machine(const Family& family, const std::string& form)
{
    const bool volumes = family.arch >= 6;
    const std::string params =
        family.arch == 0 ? "" : R"("params": {"architectureId": )" + std::to_string(family.arch) + R"(, "portCount": 6},)";
    return R"({"kernel": {"form": ")" + form + R"("}, "controllers": [
        {"driver": ")" + family.driver + R"(", "host": 0, "firmware": {)" + params + R"(
            "drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}, {"port": 4}, {"port": 5}],
            "units": [{"unit": 0, "type": "raid1", "drives": [0, 1])" +
           (volumes ? R"(, "volumes": [209715200, 209715200])" : "") + R"(},
                      {"unit": 1, "type": "raid1", "drives": [2, 3]}]}}],
      "scsiDevices": [{"host": 0, "id": 0, "lun": 0}, {"host": 0, "id": 1, "lun": 0})" +
           (volumes ? R"(, {"host": 0, "id": 0, "lun": 1})" : "") + "]}";
}

struct Case {
    const Family* family;
    const char* command;
    const char* form;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.form << ", " << c.family->name << ": " << c.command; }

std::vector<Case> everyCase()
{
    std::vector<Case> cases;
    for (const Family& family : kFamilies) {
        for (const char* form : {"procfs", "sysfs"}) {
            for (const char* command : {"/c0 add type=raid1 disk=4:5", "/c0/u0 del q", "/c0/u0 remove q"})
                cases.push_back({&family, command, form});
            if (family.arch >= 6) cases.push_back({&family, "/c0 add type=raid1 disk=4:5 v0=100", form});
            if (family.arch != 0) cases.push_back({&family, "/c0/u1 migrate type=single", form});
        }
        // The older input style reaches the same steps; one kernel form.
        for (const char* command : {"maint createunit c0 rraid1 p4:5", "maint deleteunit c0 u0", "maint remove c0 u0"})
            cases.push_back({&family, command, "procfs"});
    }
    return cases;
}

// One test per case and way of failing, so that the sweep spreads over the
// unit test shards.
class UnitCommandFaultSweep : public ::testing::TestWithParam<std::tuple<Case, fault_sweep::Lasting>> {
};

TEST_P(UnitCommandFaultSweep, EachRunLeavesAMachineAnAdministratorCanTrust)
{
    const Case& c = std::get<0>(GetParam());
    const char* form = c.form;
    // A split cannot be taken back: a fault lasting from each of its
    // requests leaves a state of its own.
    fault_sweep::Lasting lasting = std::get<1>(GetParam());
    const bool split = std::string(c.command).find("migrate type=single") != std::string::npos;
    if (split && lasting == fault_sweep::Lasting::forGood) lasting = fault_sweep::Lasting::everyRequest;
    // The kernel's list is read from /proc/scsi/scsi in the one form and
    // looked up in /sys in the other.
    const json kernelRead = std::string(form) == "procfs"
                                ? json{{"call", "readFile"}, {"path", "/proc/scsi/scsi"}, {"errno", 5}}
                                : json{{"call", "stat"}, {"errno", 5}};
    const std::vector<json> faults = {
        {{"call", "ioctl"}, {"errno", 5}}, json::parse(c.family->refusal), {{"call", "openWrite"}, {"errno", 5}},
        {{"call", "write"}, {"errno", 5}}, {{"call", "closeWrite"}, {"errno", 5}}, kernelRead,
    };
    const std::string text = machine(*c.family, form);
    const auto install = [&text] { sim::installMachine(text); };
    const std::string label = std::string(form) + ", " + c.family->name + ": ";

    install();
    ASSERT_TRUE(fault_sweep::findings(fault_sweep::viewMachine()).empty()) << label;
    const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, faults, c.command);
    ASSERT_EQ(clean.result.status, 0) << label << c.command << "\n" << clean.result.out << clean.result.err;
    ASSERT_TRUE(fault_sweep::findings(fault_sweep::viewMachine()).empty()) << label << c.command;

    const auto check = [&](const std::string& where, const OneShotResult& o) {
        EXPECT_TRUE(o.status == 0 || (o.status == 1 && fault_sweep::hasError(o)))
            << label << where << "\n" << o.out << o.err;
    };
    const long runs = fault_sweep::failEachRequest(install, faults, clean.requests, c.command, check, lasting, label);
    EXPECT_GT(runs, 0);
    RecordProperty("runs", static_cast<int>(runs));
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, UnitCommandFaultSweep,
                         ::testing::Combine(::testing::ValuesIn(everyCase()),
                                            ::testing::Values(fault_sweep::Lasting::once,
                                                              fault_sweep::Lasting::forGood)));

}  // namespace
}  // namespace unit_command_faults_test
