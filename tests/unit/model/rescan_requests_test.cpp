// The older rescan sends what its steps name and nothing more, on machines
// in states that real controllers carry: it reads the unit of, and imports,
// only drives it scanned in itself. A drive that was attached before (the
// dropped half of a degraded mirror, a member of a foreign unit, a drive of
// an inoperable unit, any free drive of the demo machine) is never read for
// its unit nor imported, whatever it carries; a drive it scanned in is
// imported at most once; a rescan that scans nothing in sends no import.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/FaultSweep.h"
#include "support/OneShot.h"

namespace rescan_requests_test {
namespace {

using nlohmann::json;

struct Counted {
    std::string what;
    long most;  // how many such requests the rescan may send
};

// Counts, without failing them, the unit reads and imports of each port of
// the controller at that host, runs the rescan and checks each count.
void expectRescanRequests(const std::string& where, unsigned index, const std::string& rescan)
{
    sim::simMachine().flushDevices();
    const json machine = sim::machineToJson(sim::simMachine());
    const json& controller = machine["controllers"][index];
    const unsigned host = controller["host"].get<unsigned>();
    std::vector<Counted> counted;
    for (const json& drive : controller["firmware"].value("drives", json::array())) {
        const unsigned port = drive.value("port", 0u);
        const bool before = !drive.value("inserted", false);
        const std::string path = "/c" + std::to_string(index) + "/p" + std::to_string(port);
        // A drive attached before: neither read for its unit nor imported.
        // One scanned in: read before its import and by it, imported once.
        fault_sweep::addFault({{"call", "controller"}, {"host", host}, {"table", 0x200 + port}, {"param", 11},
                               {"nth", 1000000}});
        counted.push_back({"unit reads of " + path, before ? 0 : 2});
        fault_sweep::addFault({{"call", "controller"}, {"host", host}, {"opcode", 7}, {"port", port}, {"nth", 1000000}});
        counted.push_back({"imports of " + path, before ? 0 : 1});
    }
    const bool scansIn = std::any_of(controller["firmware"]["drives"].begin(), controller["firmware"]["drives"].end(),
                                     [](const json& d) { return d.value("inserted", false); });
    fault_sweep::addFault({{"call", "controller"}, {"host", host}, {"opcode", 7}, {"nth", 1000000}});
    counted.push_back({"imports", scansIn ? 16 : 0});
    const std::size_t first = sim::simMachine().faults.list.size() - counted.size();

    const OneShotResult o = runOneShotLine(rescan);
    EXPECT_EQ(o.status, 0) << where << "\n" << o.out << o.err;
    EXPECT_EQ(o.err, "") << where;
    for (std::size_t i = 0; i < counted.size(); ++i) {
        EXPECT_LE(sim::simMachine().faults.list[first + i].seen, counted[i].most)
            << where << ": " << counted[i].what << "\n" << o.out;
    }
}

TEST(OlderRescanRequests, DemoMachine)
{
    sim::installDemoMachine();
    expectRescanRequests("demo, /c0 rescan", 0, "/c0 rescan");
    resetProcessState();
}

TEST(OlderRescanRequests, FieldStates)
{
    for (unsigned c = 0; c < 2; ++c) {
        sim::installMachineFile("rescan-field-states.json");
        const std::string rescan = "/c" + std::to_string(c) + " rescan";
        expectRescanRequests("rescan-field-states, " + rescan, c, rescan);
        // The machine as the rescan left it: nothing newly inserted.
        resetProcessState();
        expectRescanRequests("rescan-field-states, " + rescan + " again", c, rescan);
    }
    resetProcessState();
}

}  // namespace
}  // namespace rescan_requests_test
