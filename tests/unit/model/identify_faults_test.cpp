// Port and unit identify on hardware that fails. Each command is run with
// each request of its run failing in turn with an ioctl error, and each
// firmware command of its run refused in turn: it either ends with status 0,
// the output and exactly the change of a run without faults, or with status
// 1, an error, and no slot switched (a unit whose drives are switched one by
// one may keep the ones switched before the failing one). A port that has
// no slot says "N/A" only when the lookup truly found none.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "api/EnclosureApi.h"
#include "api/qv_api.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/SesEnclosure.h"
#include "sim/TestSupport.h"
#include "support/EnclosureMachines.h"
#include "support/OneShot.h"
#include "support/StaleErrorSweep.h"

namespace identify_faults_test {
namespace {

using nlohmann::json;


std::vector<json> slotState()
{
    sim::simMachine().flushDevices();
    std::vector<json> state;
    for (const sim::Controller& c : sim::simMachine().controllers)
        state.push_back(sim::EnclosureBay(c.enclosures, "state").save());
    return state;
}

void addFault(json fault) { sim::simMachine().faults.list.push_back(sim::faultFromJson(fault, "test")); }

struct Machine {
    const char* name;
    std::function<void()> install;
    unsigned host;  // the controller whose firmware refuses
};

using enclosure_machines::demoController;
using enclosure_machines::kSafteMachine;

// Demo c2: family 6, an SES enclosure of kind 1 holding every drive. Demo
// c3: family 8, drives p6 and p7 in the slots of an SES enclosure of kind 2,
// p0 in none.
const Machine kFamily6{"SES, family 6", [] { sim::installMachine(demoController(2)); }, 2};
const Machine kFamily8{"SES, family 8", [] { sim::installMachine(demoController(3)); }, 3};
const Machine kSafte{"SAF-TE", [] { sim::installMachine(kSafteMachine); }, 0};
// Demo c3 with one unit, a mirror of the drives in the two slots.
const Machine kFamily8Mirror{"SES, family 8, a mirror in two slots", [] {
                                 json m = json::parse(demoController(3));
                                 m["controllers"][0]["firmware"]["units"] =
                                     json::array({{{"unit", 0}, {"type", "raid1"}, {"drives", {6, 7}}}});
                                 sim::installMachine(m.dump());
                             },
                             3};

// partial: commands, run one after another without faults, whose states a
// failed run may also leave (the drives switched before the failing one).
void sweep(const Machine& machine, const std::string& line, const std::vector<std::string>& partial = {})
{
    const std::string label = std::string(machine.name) + ": " + line;
    machine.install();
    const std::vector<json> before = slotState();
    std::vector<std::vector<json>> allowed{before};
    for (const std::string& step : partial) {
        ASSERT_EQ(runOneShotLine(step).status, 0) << step;
        allowed.push_back(slotState());
    }
    // The refusal is not "Logical unit not present" (0x010A): that is how an
    // enclosure target without a device answers, truly no slot.
    const json faults[] = {
        {{"call", "ioctl"}, {"errno", 5}},
        {{"call", "controller"}, {"host", machine.host}, {"error", 0x010D}},
    };
    machine.install();
    for (json counter : faults) {
        counter["nth"] = 1000000;
        addFault(counter);
    }
    const OneShotResult clean = runOneShotLine(line);
    const long requests[] = {sim::simMachine().faults.list[0].seen, sim::simMachine().faults.list[1].seen};
    const std::vector<json> after = slotState();
    ASSERT_EQ(clean.status, 0) << label << "\n" << clean.out << clean.err;

    for (std::size_t f = 0; f < 2; ++f) {
        ASSERT_GT(requests[f], 0) << label;
        for (long k = 1; k <= requests[f]; k += fault_sweep::kOnceStep) {
            machine.install();
            json fault = faults[f];
            fault["nth"] = k;
            addFault(fault);
            const OneShotResult o = runOneShotLine(line);
            const std::vector<json> state = slotState();
            const std::string where = label + ", " + faults[f]["call"].get<std::string>() + " fault on request " +
                                      std::to_string(k) + " of " + std::to_string(requests[f]);
            if (o.status == 0) {
                // The tree's discovery may warn of its own failed reads first.
                const bool ends = o.out.size() >= clean.out.size() &&
                                  o.out.compare(o.out.size() - clean.out.size(), clean.out.size(), clean.out) == 0;
                EXPECT_TRUE(ends) << where << ": not the output of a run without faults\n" << o.out;
                EXPECT_EQ(state, after) << where << ": success, but not the change asked for";
            } else {
                EXPECT_EQ(o.status, 1) << where;
                EXPECT_NE(o.err.find_first_not_of(" \n"), std::string::npos)
                    << where << ": failure without an error\n" << o.out;
                EXPECT_EQ(o.out.find("N/A"), std::string::npos) << where << ": a failure read as no slot";
                EXPECT_EQ(o.err.find("not connected to a drive slot"), std::string::npos)
                    << where << ": a failure read as no slot";
                bool known = false;
                for (const std::vector<json>& s : allowed) known = known || s == state;
                EXPECT_TRUE(known) << where << ": a slot changed\n" << o.out << o.err;
            }
        }
    }
    resetProcessState();
}

TEST(IdentifyFaultSweep, PortIdentify)
{
    sweep(kFamily6, "/c2/p12 set identify=on");
    sweep(kFamily8, "/c3/p6 set identify=on");
    sweep(kSafte, "/c0/p1 set identify=on");
}

// A port without a slot: "N/A" and status 0 without faults; a failure is an
// error.
TEST(IdentifyFaultSweep, PortWithoutSlot)
{
    sweep(kFamily8, "/c3/p0 set identify=on");
    sweep(kSafte, "/c0/p3 set identify=on");
}

// Ports that sit in a slot, through the access interface, where nothing is
// cached before the call: with any request of the lookup failing, the call
// never answers API error 101.
TEST(IdentifyFaultSweep, ASlotIsNeverReadAsNone)
{
    struct Case {
        const Machine& machine;
        std::uint8_t port;
    };
    for (const Case& c : {Case{kFamily6, 12}, Case{kFamily8, 6}, Case{kSafte, 1}}) {
        // The machine without faults up to the port's handle; then the fault.
        const auto prepare = [&](const json& fault, ObjectHandle& port) {
            c.machine.install();
            resetProcessState();
            ControllerList controllers;
            ASSERT_EQ(qv_get_controller_list(controllers), 0);
            ASSERT_EQ(controllers.count, 1u);
            ASSERT_EQ(qv_make_port_handle(controllers.handles[0].controller(), c.port, port), 0);
            addFault(fault);
        };
        const auto call = [](bool set, const ObjectHandle& port) {
            std::uint8_t on = 0;
            if ((set ? qv_identify_port(port, 1) : qv_get_port_identify(port, on)) == 0) return -2;
            return static_cast<int>(lastErrorRecord().apiCode);
        };
        for (bool set : {true, false}) {
            const std::string label =
                std::string(c.machine.name) + (set ? ": qv_identify_port" : ": qv_get_port_identify");
            ObjectHandle port;
            prepare({{"call", "ioctl"}, {"errno", 5}, {"nth", 1000000}}, port);
            ASSERT_EQ(call(set, port), -2) << label;
            const long requests = sim::simMachine().faults.list[0].seen;
            ASSERT_GT(requests, 0) << label;
            for (long k = 1; k <= requests; k += fault_sweep::kOnceStep) {
                for (json fault : {json{{"call", "ioctl"}, {"errno", 5}},
                                   json{{"call", "controller"}, {"host", c.machine.host}, {"error", 0x010D}}}) {
                    fault["nth"] = k;
                    prepare(fault, port);
                    const int code = call(set, port);
                    if (sim::simMachine().faults.list[0].seen < k) continue;  // fewer firmware commands
                    EXPECT_NE(code, static_cast<int>(kApiPortNotConnectedToDriveSlot))
                        << label << ", " << fault["call"] << " fault on request " << k << " of " << requests
                        << ": a failure read as no slot";
                }
            }
        }
    }
    resetProcessState();
}

TEST(IdentifyFaultSweep, UnitIdentify)
{
    sweep(kFamily6, "/c2/u2 set identify=on", {"/c2/p12 set identify=on", "/c2/p13 set identify=on"});
    sweep(kSafte, "/c0/u0 set identify=on", {"/c0/p0 set identify=on"});
}

// A failed identify names the failure that ended it, never an earlier one
// the command passed over. One test per command, so the shards share them.
struct StaleErrorCommand {
    const Machine* machine;
    const char* command;
};

const StaleErrorCommand kStaleErrorCommands[] = {
    {&kFamily6, "/c2/u2 set identify=on"}, {&kFamily8Mirror, "/c3/u0 set identify=on"},
    {&kSafte, "/c0/u0 set identify=on"},   {&kFamily6, "/c2/p12 set identify=on"},
    {&kFamily8, "/c3/p6 set identify=on"}, {&kSafte, "/c0/p1 set identify=on"},
    {&kFamily8, "/c3/p0 set identify=on"}, {&kSafte, "/c0/p3 set identify=on"},
};

class IdentifyStaleErrorSweep : public ::testing::TestWithParam<StaleErrorCommand> {
};

TEST_P(IdentifyStaleErrorSweep, TheErrorIsTheFailuresOwn)
{
    fault_sweep::ioErrorAfterRefusal({fault_sweep::on(*GetParam().machine, GetParam().command)});
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(EachCommand, IdentifyStaleErrorSweep, ::testing::ValuesIn(kStaleErrorCommands));

}  // namespace
}  // namespace identify_faults_test
