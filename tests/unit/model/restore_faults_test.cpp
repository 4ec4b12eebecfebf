// Commands that change something on the way and put it back, or finish it
// in a second step: the identify check of an enclosure element (switched on,
// read back, switched off again), the basic verify set in two writes, and
// the older family's rebuild, which makes its replacement a single-drive
// unit first. Each is run with each request of its run failing in turn, once
// and from there on, with an I/O error and the family's refusal (newer
// 0x0114 "Out of memory", older 0x05C8 "Out of heap memory"). A run ends
// with status 0 and the change of a run without faults, or with status 1 and
// an error, leaving what it found or naming what it left with a way back;
// the way back, run without the fault, leaves the machine as it was or as a
// run without faults leaves it. No line of output is left cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/SesEnclosure.h"
#include "sim/TestSupport.h"
#include "support/FaultSweep.h"
#include "support/EnclosureMachines.h"
#include "support/OneShot.h"

namespace restore_faults_test {
namespace {

using nlohmann::json;

const json kNewerRefusal = {{"call", "controller"}, {"error", 276}};
const json kOlderRefusal = {{"call", "controller"}, {"status", 200}, {"flags", 5}};

using enclosure_machines::demoController;
using enclosure_machines::kSafteMachine;

// What the commands here change: every enclosure's elements and every
// controller's own parameters.
json settingState()
{
    // Every slot in the form a device writes it, also one no request reached.
    for (sim::Controller& c : sim::simMachine().controllers) c.requested = true;
    sim::simMachine().flushDevices();
    json state = json::array();
    for (const sim::Controller& c : sim::simMachine().controllers)
        state.push_back({sim::EnclosureBay(c.enclosures, "state").save(), c.firmware.value("params", json())});
    return state;
}

// The commands of every "To put it right:" a run said, in order.
std::vector<std::string> waysBack(const std::string& err)
{
    std::vector<std::string> commands;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Error: ", 0) != 0) continue;
        for (const std::string& c : fault_sweep::wayBackOf(line)) commands.push_back(c);
    }
    return commands;
}

struct Setting {
    const char* name;
    std::string machine;
    const char* command;
    json refusal;
};

void PrintTo(const Setting& s, std::ostream* os) { *os << s.name << ": " << s.command; }

long sweepSetting(const Setting& s, fault_sweep::Lasting lasting)
{
    const auto install = [&] { sim::installMachine(s.machine); };
    install();
    const json before = settingState();
    const std::vector<json> faults = {{{"call", "ioctl"}, {"errno", 5}}, s.refusal};
    const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, faults, s.command);
    const json after = settingState();
    EXPECT_EQ(clean.result.status, 0) << s.command << "\n" << clean.result.out << clean.result.err;
    const std::string label = std::string(s.name) + ": " + s.command;
    const auto check = [&](const std::string& where, const OneShotResult& o) {
        const json state = settingState();
        EXPECT_TRUE(o.out.empty() || o.out.back() == '\n') << label << where << ": a line left cut\n" << o.out;
        if (o.status == 0) {
            EXPECT_EQ(state, after) << label << where << ": success, but not the change asked for\n" << o.out;
            return;
        }
        EXPECT_EQ(o.status, 1) << label << where;
        EXPECT_TRUE(fault_sweep::hasError(o)) << label << where << ": failure without an error\n" << o.out;
        if (state == before) return;
        const std::vector<std::string> commands = waysBack(o.err);
        ASSERT_FALSE(commands.empty()) << label << where << ": a change left and no way back said\n" << o.out << o.err;
        sim::simMachine().faults.list.clear();
        std::string ran;
        for (const std::string& command : commands) fault_sweep::runWayBack(command, ran, label + where);
        const json back = settingState();
        EXPECT_TRUE(back == before || back == after)
            << label << where << ", then its way back: neither as it was nor as asked\n" << o.err << ran;
    };
    // The machine check follows the ways back the runs name as well, and
    // finds no unit or drive changed.
    const long runs = fault_sweep::failEachRequest(install, faults, clean.requests, s.command, check, lasting, "",
                                                   fault_sweep::Again::leave);
    resetProcessState();
    return runs;
}

// Demo c2: family 6, the stand-alone SES enclosure e0; demo c3: family 8,
// its SES enclosure /c3/e0; a family-6 controller with a SAF-TE enclosure
// (e1), whose slots alone have an identify.
std::vector<Setting> everySetting()
{
    json c3Refusal = kNewerRefusal, c2Refusal = kNewerRefusal;
    c2Refusal["host"] = 2;
    c3Refusal["host"] = 3;
    const std::string c2 = demoController(2), c3 = demoController(3);
    return {
        {"SES, family 6", c2, "/e0/fan1 show identify", c2Refusal},
        {"SES, family 6", c2, "/e0/pwrs0 show", c2Refusal},
        {"SES, family 6", c2, "/e0/temp0 set identify=on", c2Refusal},
        {"SES, family 8", c3, "/c3/e0/fan0 set identify=off", c3Refusal},
        {"SES, family 8", c3, "/c3/e0/pwrs1 set identify=on", c3Refusal},
        {"SAF-TE", kSafteMachine, "/e1/slot1 set identify=on", kNewerRefusal},
        {"SAF-TE", kSafteMachine, "/e1/slot1 show identify", kNewerRefusal},
        {"family 6", c2, "/c2 set verify=basic pref=tue:04", c2Refusal},
        {"family 8", c3, "/c3 set verify=basic", c3Refusal},
    };
}

class RestoreFaultSweep : public ::testing::TestWithParam<std::tuple<Setting, fault_sweep::Lasting>> {
};

TEST_P(RestoreFaultSweep, WhatARunLeavesChangedIsSaidWithAWayBackThatPutsItRight)
{
    RecordProperty("runs", static_cast<int>(sweepSetting(std::get<0>(GetParam()), std::get<1>(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(EachCommand, RestoreFaultSweep,
                         ::testing::Combine(::testing::ValuesIn(everySetting()),
                                            ::testing::Values(fault_sweep::Lasting::once,
                                                              fault_sweep::Lasting::forGood)));

// The older rebuild whose replacement is made a single-drive unit: the
// machine check (FaultSweep.h) finds every drive such a run leaves in that
// unit, and follows the way back the run names. On the demo machine's older
// controller (a degraded mirror and a free drive) and on a field machine's.
struct Rebuild {
    const char* machine;  // empty: the demo machine's c0
    const char* command;
    const char* node;     // the older controller's device node, when the machine has others
};

void PrintTo(const Rebuild& r, std::ostream* os) { *os << (*r.machine ? r.machine : "demo") << ": " << r.command; }

class OlderRebuildFaultSweep : public ::testing::TestWithParam<std::tuple<Rebuild, fault_sweep::Lasting>> {
};

TEST_P(OlderRebuildFaultSweep, AReplacementLeftInAUnitOfItsOwnIsNamedWithAWayBackThatTakesIt)
{
    const Rebuild& r = std::get<0>(GetParam());
    const std::string machine = *r.machine ? r.machine : "";
    const auto install = [&machine] {
        static std::unique_ptr<sim::SimMachine> field;
        if (machine.empty()) {
            sim::installMachine(demoController(0));
            return;
        }
        if (!field) field = sim::loadMachineFile(sim::testMachinePath(machine + ".json"));
        sim::installMachine(field->copy()).setRecording(false);
    };
    json refusal = kOlderRefusal, io = {{"call", "ioctl"}, {"errno", 5}};
    refusal["host"] = 0;
    if (*r.node) io["path"] = r.node;
    const std::vector<json> faults = {io, refusal};
    const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, faults, r.command);
    ASSERT_EQ(clean.result.status, 0) << r.command << "\n" << clean.result.out << clean.result.err;
    install();
    std::vector<std::string> before;
    for (const fault_sweep::Finding& f : fault_sweep::findings(fault_sweep::viewMachine())) before.push_back(f.text);
    const auto check = [&](const std::string& where, const OneShotResult& o) {
        EXPECT_TRUE(o.status == 0 || (o.status == 1 && fault_sweep::hasError(o))) << where << "\n" << o.out << o.err;
        // A drive left in a unit of its own, which every listing shows
        // free, is named with a way back.
        for (const fault_sweep::Finding& f : fault_sweep::findings(fault_sweep::viewMachine())) {
            if (f.kind != 'c' || std::find(before.begin(), before.end(), f.text) != before.end()) continue;
            EXPECT_FALSE(waysBack(o.err).empty()) << where << ": " << f.text << ", and no way back said\n" << o.err;
        }
    };
    // Every request, also from there on: the replace command refused and
    // the delete after it refused as well is one request of some forty.
    fault_sweep::MachineCheck machineCheck = fault_sweep::machineCheck(install, r.command);
    const bool forGood = std::get<1>(GetParam()) == fault_sweep::Lasting::forGood;
    long runs = 0;
    for (std::size_t f = 0; f < faults.size(); ++f) {
        for (long k = 1; k <= clean.requests[f]; k += fault_sweep::kOnceStep) {
            install();
            json fault = faults[f];
            fault["nth"] = k;
            if (forGood) fault["count"] = -1;
            fault_sweep::addFault(fault);
            const OneShotResult o = runOneShotLine(r.command);
            ++runs;
            const std::string where = std::string(r.command) + ", " + fault["call"].get<std::string>() +
                                      " fault on request " + std::to_string(k) + (forGood ? " and after" : "");
            check(where, o);
            fault_sweep::checkMachine(machineCheck, where, o);
        }
    }
    RecordProperty("runs", static_cast<int>(runs));
    resetProcessState();
}

const Rebuild kRebuilds[] = {
    {"", "/c0/u1 start rebuild disk=7", ""},
    {"field-dropped-half", "/c0/u0 start rebuild disk=7", "/dev/qve15"},
};

INSTANTIATE_TEST_SUITE_P(OlderFamily, OlderRebuildFaultSweep,
                         ::testing::Combine(::testing::ValuesIn(kRebuilds),
                                            ::testing::Values(fault_sweep::Lasting::once,
                                                              fault_sweep::Lasting::forGood)));

}  // namespace
}  // namespace restore_faults_test
