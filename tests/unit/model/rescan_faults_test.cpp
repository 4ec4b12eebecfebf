// A rescan after a unit was removed, on hardware that fails: each request
// of the rescan fails in turn with an ioctl error, and each firmware command
// is refused in turn. The rescan either ends with status 0, the lists and
// exactly the state of a run without faults (the unit imported and told to
// the operating system), or with status 1, an error, and the state as it
// was before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/OneShot.h"

namespace rescan_faults_test {
namespace {

using nlohmann::json;


// The controllers' drives and units, and the units the kernel knows.
json machineState()
{
    sim::simMachine().flushDevices();
    const json m = sim::machineToJson(sim::simMachine());
    json state = {{"scsi", m["scsiDevices"]}, {"controllers", json::array()}};
    for (json c : m["controllers"]) {
        // The auto-detect mask the add command keeps reads the same absent
        // as all zero.
        json& params = c["firmware"]["params"];
        const auto off = params.find("autoDetectOff");
        if (off != params.end() && (off->is_null() || off->dump().find_first_not_of("{}\":hex0") == std::string::npos))
            params.erase(off);
        // Where the simulator keeps a drive in its list is no state.
        json& drives = c["firmware"]["drives"];
        std::sort(drives.begin(), drives.end(),
                  [](const json& a, const json& b) { return a.value("port", 0) < b.value("port", 0); });
        state["controllers"].push_back(c["firmware"]);
    }
    return state;
}

void addFault(json fault) { sim::simMachine().faults.list.push_back(sim::faultFromJson(fault, "test")); }

struct Case {
    const char* remove;  // run first, without faults
    const char* rescan;
    unsigned host;
};

void installRemoved(const Case& c)
{
    sim::installMachineFile("rescan-after-remove.json");
    const OneShotResult removed = runOneShotLine(c.remove);
    ASSERT_EQ(removed.status, 0) << c.remove << "\n" << removed.err;
}

void sweep(const Case& c)
{
    const std::string label = std::string(c.remove) + ", then " + c.rescan;
    installRemoved(c);
    const json before = machineState();
    const json faults[] = {
        {{"call", "ioctl"}, {"errno", 5}},
        {{"call", "controller"}, {"host", c.host}, {"error", 0x010D}},
    };
    for (json counter : faults) {
        counter["nth"] = 1000000;
        addFault(counter);
    }
    const OneShotResult clean = runOneShotLine(c.rescan);
    const long requests[] = {sim::simMachine().faults.list[0].seen, sim::simMachine().faults.list[1].seen};
    const json after = machineState();
    ASSERT_EQ(clean.status, 0) << label << "\n" << clean.out << clean.err;
    ASSERT_NE(clean.out.find("Found the following unit(s): [/c"), std::string::npos) << label << "\n" << clean.out;
    ASSERT_NE(after, before) << label;

    for (std::size_t f = 0; f < 2; ++f) {
        ASSERT_GT(requests[f], 0) << label;
        for (long k = 1; k <= requests[f]; ++k) {
            installRemoved(c);
            json fault = faults[f];
            fault["nth"] = k;
            addFault(fault);
            const OneShotResult o = runOneShotLine(c.rescan);
            const json state = machineState();
            const std::string where = label + ", " + faults[f]["call"].get<std::string>() + " fault on request " +
                                      std::to_string(k) + " of " + std::to_string(requests[f]);
            if (o.status == 0) {
                // The tree's discovery may warn of its own failed reads first.
                const std::size_t at = o.out.find("Rescanning controller");
                const std::string lists = clean.out.substr(clean.out.find("Rescanning controller"));
                EXPECT_TRUE(at != std::string::npos && o.out.substr(at) == lists)
                    << where << ": not the lists of a run without faults\n" << o.out;
                EXPECT_EQ(state, after) << where << ": success, but not the state of a run without faults\n"
                                        << json::diff(after, state).dump() << "\n" << o.out;
            } else {
                EXPECT_EQ(o.status, 1) << where;
                EXPECT_NE(o.err.find_first_not_of(" \n"), std::string::npos) << where << ": failure without an error";
                EXPECT_EQ(state, before) << where << ": failed, but changed\n"
                                         << json::diff(before, state).dump() << "\n" << o.out << o.err;
            }
        }
    }
    resetProcessState();
}

TEST(RescanFaultSweep, RescanAfterRemove)
{
    sweep(Case{"/c1/u0 remove quiet", "/c1 rescan", 1});
    sweep(Case{"/c0/u1 remove quiet", "/c0 rescan", 0});
}

}  // namespace
}  // namespace rescan_faults_test
