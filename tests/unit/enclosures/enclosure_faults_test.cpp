// Enclosure commands on hardware that fails. Every element-changing command
// is run with each request of its run failing in turn with an ioctl error,
// and each enclosure command of its run refused in turn by the firmware: it
// either ends with status 0 and exactly the change a run without faults
// makes, or with status 1, an error, and no element but the named one
// changed (a write whose check read fails may have landed). A show of an
// identify indicator, whose check writes, changes nothing the same way. Also: an
// enclosure that cannot be built takes no controller, unit or drive down
// with it.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "api/qv_api.h"
#include "base/LastError.h"
#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/SesEnclosure.h"
#include "sim/TestSupport.h"
#include "support/OneShot.h"
#include "support/StaleErrorSweep.h"

namespace {

using nlohmann::json;

using Outcome = OneShotResult;


// The enclosure handle at a target behind the controller at a list position.
int enclosureAt(std::uint32_t controller, unsigned target, ObjectHandle& out)
{
    ControllerList controllers;
    if (qv_get_controller_list(controllers) != 0 || controller >= controllers.count) return -1;
    HandleList16 list;
    if (qv_get_enclosure_list(controllers.handles[controller], list) != 0) return -1;
    for (std::uint32_t i = 0; i < list.count && i < 16; ++i)
        if (list.handles[i].bytes[4] == 64 + target) {
            out = list.handles[i];
            return 0;
        }
    return -1;
}

// An access-interface call on an enclosure as a run: status 0 or 1 and the
// last error's text.
Outcome apiRun(std::uint32_t controller, unsigned target, const std::function<int(const ObjectHandle&)>& call)
{
    ObjectHandle enclosure;
    Outcome o;
    if (enclosureAt(controller, target, enclosure) != 0 || call(enclosure) != 0) {
        o.status = 1;
        o.err = lastErrorRecord().text;
        if (o.err.empty()) o.err = "(no text)";
    }
    return o;
}

template <class List>
int firstOf(int (*lister)(ObjectHandle, List&), const ObjectHandle& enclosure, std::uint32_t index, ObjectHandle& out)
{
    List list;
    if (lister(enclosure, list) != 0) return -1;
    if (index >= list.count) return -1;
    out = list.handles[index];
    return 0;
}

// Every controller's enclosures, read back the way the simulator saves them.
std::vector<json> enclosureState()
{
    sim::simMachine().flushDevices();
    std::vector<json> state;
    for (const sim::Controller& c : sim::simMachine().controllers)
        state.push_back(sim::EnclosureBay(c.enclosures, "state").save());
    return state;
}

struct Machine {
    const char* name;
    std::function<void()> install;
    unsigned host;  // the enclosure's controller, whose requests fail
};

struct Action {
    const char* what;
    std::function<Outcome()> run;
};

// The machine file's own faults are for its transcript.
void installWithoutFaults(const char* name)
{
    sim::installMachineFile(name);
    sim::simMachine().faults.list.clear();
}

void addFault(json fault)
{
    sim::simMachine().faults.list.push_back(sim::faultFromJson(fault, "test"));
}

// Every request of a run fails with EIO in turn; the enclosure's own
// commands (opcode 0x10) are also refused by the firmware in turn (a refused
// parameter read fails the same way as its ioctl).
json sweepFault(const Machine& machine, std::size_t f)
{
    return f == 0 ? json{{"call", "ioctl"}, {"errno", 5}}
                  : json{{"call", "controller"}, {"host", machine.host}, {"opcode", 16}, {"error", 266}};
}

// A run without faults that counts the requests of each kind of fault.
Outcome countedRun(const Machine& machine, const Action& action, long (&requests)[2])
{
    machine.install();
    for (std::size_t f = 0; f < 2; ++f) {
        json counter = sweepFault(machine, f);
        counter["nth"] = 1000000;
        addFault(counter);
    }
    const Outcome clean = action.run();
    for (std::size_t f = 0; f < 2; ++f) requests[f] = sim::simMachine().faults.list[f].seen;
    return clean;
}

// Runs the action once per request of its run, that request failing, and
// hands each outcome and the state it left to the judge.
void eachFault(const Machine& machine, const Action& action, const long (&requests)[2],
               const std::function<void(const Outcome&, const std::vector<json>&, const std::string&)>& judge)
{
    const std::string label = std::string(machine.name) + ": " + action.what;
    for (std::size_t f = 0; f < 2; ++f) {
        ASSERT_GT(requests[f], 0) << label;
        for (long k = 1; k <= requests[f]; k += fault_sweep::kOnceStep) {
            machine.install();
            json fault = sweepFault(machine, f);
            fault["nth"] = k;
            addFault(fault);
            const Outcome o = action.run();
            judge(o, enclosureState(),
                  label + ", " + fault["call"].get<std::string>() + " fault on request " + std::to_string(k) + " of " +
                      std::to_string(requests[f]));
        }
    }
}

// A command that changes an element: status 0 and exactly the change of a
// run without faults, or status 1, an error, and the old state or that
// change (a write whose check read fails may have landed).
void sweep(const Machine& machine, const Action& action)
{
    const std::string label = std::string(machine.name) + ": " + action.what;
    machine.install();
    const std::vector<json> before = enclosureState();
    long requests[2] = {};
    const Outcome clean = countedRun(machine, action, requests);
    const std::vector<json> after = enclosureState();
    ASSERT_EQ(clean.status, 0) << label << "\n" << clean.out << clean.err;
    ASSERT_NE(after, before) << label << " changes nothing";
    eachFault(machine, action, requests, [&](const Outcome& o, const std::vector<json>& state, const std::string& where) {
        if (o.status == 0) {
            EXPECT_EQ(state, after) << where << ": success, but not exactly the change asked for\n" << o.out;
        } else {
            EXPECT_EQ(o.status, 1) << where;
            EXPECT_NE(o.err.find_first_not_of('\n'), std::string::npos) << where << ": failure without an error";
            EXPECT_TRUE(state == before || state == after) << where << ": another element changed\n" << o.out;
        }
    });
    resetProcessState();
}

// A command that only reads, though its identify check writes: without
// faults it changes nothing and shows the indicator off. With one, it
// changes nothing and never shows the indicator on, or fails with an error
// (status 1); only when the check could not put the indicator back is the
// indicator left on (the state leftOn makes), and then the run always fails.
void sweepRead(const Machine& machine, const Action& action, const Action& leftOn)
{
    const std::string label = std::string(machine.name) + ": " + action.what;
    machine.install();
    const std::vector<json> before = enclosureState();
    ASSERT_EQ(leftOn.run().status, 0) << label;
    const std::vector<json> on = enclosureState();
    ASSERT_NE(on, before) << label;
    long requests[2] = {};
    const Outcome clean = countedRun(machine, action, requests);
    ASSERT_EQ(clean.status, 0) << label << "\n" << clean.out << clean.err;
    ASSERT_EQ(enclosureState(), before) << label << ": a read changed the enclosure\n" << clean.out;
    ASSERT_EQ(clean.out.find(" On"), std::string::npos) << label << "\n" << clean.out;
    eachFault(machine, action, requests, [&](const Outcome& o, const std::vector<json>& state, const std::string& where) {
        if (o.status == 0) {
            // A getter that fails may show its placeholder, never "On".
            EXPECT_EQ(o.out.find(" On"), std::string::npos) << where << ": the indicator shown on\n" << o.out;
            EXPECT_EQ(state, before) << where << ": a read changed the enclosure\n" << o.out;
        } else {
            EXPECT_EQ(o.status, 1) << where;
            EXPECT_NE(o.err.find_first_not_of('\n'), std::string::npos) << where << ": failure without an error";
            EXPECT_TRUE(state == before || state == on) << where << ": another element changed\n" << o.out;
        }
    });
    resetProcessState();
}

const char* kSafteMachine = R"({"controllers": [{"driver": "qv-heron", "host": 0,
    "enclosures": [{"target": 1, "protocol": "saf-te", "product": "QV-ST4",
        "fans": [{"status": 0, "speed": 2}, {"status": 1}], "supplies": [0],
        "slots": [{"port": 0}, {"port": 1}, {"port": 2}, {}], "doorLock": 0, "alarm": 0, "temperatures": [104, 95]}],
    "firmware": {"params": {"architectureId": 7, "portCount": 4},
                 "drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}]}}]})";

// One controller of the demo machine with its drives, alone and without
// units, so that a run makes few requests besides the enclosure's; it keeps
// its number (its host). With enclosuresOf, the enclosures of another.
std::string demoController(unsigned host, unsigned enclosuresOf)
{
    static std::map<std::pair<unsigned, unsigned>, std::string> machines;
    std::string& text = machines[{host, enclosuresOf}];
    if (text.empty()) {
        sim::installDemoMachine();
        json m = sim::machineToJson(sim::simMachine());
        json kept = json::array(), enclosures;
        for (json& c : m["controllers"]) {
            if (c["host"] == enclosuresOf) enclosures = c["enclosures"];
            if (c["host"] != host) continue;
            c["firmware"].erase("units");
            c.erase("minor");
            kept.push_back(c);
        }
        kept[0]["enclosures"] = enclosures;
        m["controllers"] = kept;
        m.erase("kernel");
        m.erase("nodes");
        m.erase("scsiDevices");
        text = m.dump();
    }
    return text;
}

// Demo c2 (family 6): an SES enclosure of kind 1 with two sub-enclosures
// (fans 0-1 and slots 0-11 in the first, fan 2 and slots 12-23 in the
// second). Demo c3's SES enclosure of kind 2, behind c2 as a stand-alone
// enclosure, and behind its own family-8 controller, which discovers it
// twice a run (for itself and for the listing) and makes many more requests.
const Machine kKind1{"SES kind 1", [] { sim::installMachine(demoController(2, 2)); }, 2};
const Machine kKind2{"SES kind 2", [] { sim::installMachine(demoController(2, 3)); }, 2};
const Machine kKind2Family8{"SES kind 2, family 8", [] { sim::installMachine(demoController(3, 3)); }, 3};
const Machine kSafte{"SAF-TE", [] { sim::installMachine(kSafteMachine); }, 0};
// A fan and a supply that stopped while requested on, behind family-8 c1.
const Machine kStopped{"stopped while requested on", [] { sim::installMachineFile("stopped-requested-on.json"); }, 1};

Action shell(const char* line)
{
    return Action{line, [line] { return runOneShotLine(line); }};
}

TEST(EnclosureFaultSweep, FanSpeed)
{
    sweep(kKind1, shell("/e0/fan0 set speed=6"));
    sweep(kKind2, shell("/e0/fan1 set speed=6"));
    sweep(kKind2Family8, shell("/c3/e0/fan1 set speed=6"));
    sweep(kSafte, Action{"qv_set_fan_speed fan0 7", [] {
                             return apiRun(0, 1, [](const ObjectHandle& e) {
                                 ObjectHandle fan;
                                 return firstOf(qv_get_fan_list, e, 0, fan) == 0 ? qv_set_fan_speed(fan, 7) : -1;
                             });
                         }});
}

TEST(EnclosureFaultSweep, FanIdentify)
{
    sweep(kKind1, shell("/e0/fan2 set identify=on"));
    sweep(kKind2, shell("/e0/fan0 set identify=on"));
}

TEST(EnclosureFaultSweep, SlotIdentify)
{
    sweep(kKind1, shell("/e0/slot5 set identify=on"));
    sweep(kKind2, shell("/e0/slot3 set identify=on"));
    sweep(kSafte, shell("/e1/slot2 set identify=on"));
}

TEST(EnclosureFaultSweep, TempSensorAndPowerSupplyIdentify)
{
    sweep(kKind1, shell("/e0/temp2 set identify=on"));
    sweep(kKind1, shell("/e0/pwrs0 set identify=on"));
    sweep(kKind2, shell("/e0/temp1 set identify=on"));
    sweep(kKind2, shell("/e0/pwrs1 set identify=on"));
}

TEST(EnclosureFaultSweep, ShowIdentifyLeavesEveryIndicatorAsItWas)
{
    sweepRead(kKind1, shell("/e0/fan2 show identify"), shell("/e0/fan2 set identify=on"));
    sweepRead(kKind1, shell("/e0/pwrs0 show identify"), shell("/e0/pwrs0 set identify=on"));
    sweepRead(kKind2, shell("/e0/temp1 show identify"), shell("/e0/temp1 set identify=on"));
    sweepRead(kKind2Family8, shell("/c3/e0/fan0 show"), shell("/c3/e0/fan0 set identify=on"));
    sweepRead(kStopped, shell("/c1/e0/fan0 show identify"), shell("/c1/e0/fan0 set identify=on"));
}

TEST(EnclosureFaultSweep, EnclosureIdentify)
{
    sweep(kKind1, Action{"qv_set_enclosure_identify", [] {
                             return apiRun(0, 0, [](const ObjectHandle& e) { return qv_set_enclosure_identify(e, 1); });
                         }});
    sweep(kKind2, Action{"qv_set_enclosure_identify", [] {
                             return apiRun(0, 0, [](const ObjectHandle& e) { return qv_set_enclosure_identify(e, 1); });
                         }});
}

TEST(EnclosureFaultSweep, Alarm)
{
    // The SES alarms are not muted, the SAF-TE one not sounding.
    auto alarm = [](unsigned target, int (*call)(ObjectHandle), const char* what) {
        return Action{what, [=] {
                          return apiRun(0, target, [call](const ObjectHandle& e) {
                              ObjectHandle alarm;
                              return firstOf(qv_get_alarm_list, e, 0, alarm) == 0 ? call(alarm) : -1;
                          });
                      }};
    };
    sweep(kKind1, alarm(0, qv_mute_alarm, "qv_mute_alarm"));
    sweep(kKind2, alarm(0, qv_mute_alarm, "qv_mute_alarm"));
    sweep(kSafte, alarm(1, qv_sound_alarm, "qv_sound_alarm"));
}

// A failed element identify names the failure that ended it, never an
// earlier one the command passed over.
// One test per command, so the shards share them.
struct StaleErrorCommand {
    const Machine* machine;
    const char* command;
};

const StaleErrorCommand kStaleErrorCommands[] = {
    {&kKind1, "/e0/slot5 set identify=on"}, {&kKind2, "/e0/slot3 set identify=on"},
    {&kSafte, "/e1/slot2 set identify=on"}, {&kKind1, "/e0/fan2 set identify=on"},
    {&kKind2Family8, "/c3/e0/fan1 set identify=on"}, {&kKind1, "/e0/pwrs0 set identify=on"},
    {&kKind2, "/e0/pwrs1 set identify=on"}, {&kKind1, "/e0/temp2 set identify=on"},
    {&kKind2, "/e0/temp1 set identify=on"},
};

class EnclosureStaleErrorSweep : public ::testing::TestWithParam<StaleErrorCommand> {
};

TEST_P(EnclosureStaleErrorSweep, IdentifyErrorIsTheFailuresOwn)
{
    fault_sweep::ioErrorAfterRefusal({fault_sweep::on(*GetParam().machine, GetParam().command)});
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(EachCommand, EnclosureStaleErrorSweep, ::testing::ValuesIn(kStaleErrorCommands));

// c0 (family 8) has enclosures at targets 0 and 2, c1 (family 6) one at
// target 0; the protocol read fails once, at each of its reads in turn. Only
// a failed list read is told, once: c0's controller and its listing each
// list the enclosures, c1's listing alone. The host listing that lacks the
// enclosures of the list not read ends with status 1; one whose later list
// read them all, with 0.
TEST(EnclosureDiscoveryFaults, AnEnclosureThatCannotBeBuiltTakesNothingElseDown)
{
    for (unsigned host : {0u, 1u}) {
        const std::string listFailure = "Error: Cannot list the enclosures of /c" + std::to_string(host) +
                                        ".\n(0x03:0x010A): Logical unit not present \n\n";
        int told = 0, listingsShort = 0;
        installWithoutFaults("enclosure-protocol-fails.json");
        addFault({{"call", "controller"}, {"host", host}, {"table", 8}, {"param", 2}, {"nth", 1000000}});
        runOneShotLine("show");
        const long reads = sim::simMachine().faults.list.back().seen;
        ASSERT_GT(reads, 0);
        for (long k = 1; k <= reads; ++k) {
            const std::string where = "host " + std::to_string(host) + ", read " + std::to_string(k);
            // The controllers' own reports show their units and drives.
            for (const char* line : {"show", "/c0 show", "/c1 show"}) {
                installWithoutFaults("enclosure-protocol-fails.json");
                addFault({{"call", "controller"}, {"host", host}, {"table", 8}, {"param", 2}, {"nth", k},
                          {"error", 266}});
                const Outcome o = runOneShotLine(line);
                const bool hostListing = std::string(line) == "show";
                if (o.err == listFailure) {
                    ++told;
                    bool all = true;
                    for (const char* row : {"\n/c0/e0 ", "\n/c0/e2 ", "\ne0 "})
                        all = all && o.out.find(row) != std::string::npos;
                    if (hostListing && !all) ++listingsShort;
                    EXPECT_EQ(o.status, hostListing && !all ? 1 : 0) << where << ": " << line;
                } else if (hostListing && !o.err.empty()) {
                    // The host listing shows the enclosure not built with
                    // its counts unread and says why.
                    EXPECT_EQ(o.status, 1) << where;
                    EXPECT_EQ(o.err.rfind("Error: Cannot read /c", 0), 0u) << where << "\n" << o.err;
                    EXPECT_NE(o.err.find("(0x03:0x010A): Logical unit not present"), std::string::npos) << where;
                } else {
                    EXPECT_EQ(o.status, 0) << where << ": " << line << "\n" << o.err;
                    EXPECT_EQ(o.err, "") << where << ": " << line;
                }
                if (std::string(line) == "show") {
                    EXPECT_NE(o.out.find("\nc0 "), std::string::npos) << where;
                    EXPECT_NE(o.out.find("\nc1 "), std::string::npos) << where;
                }
            }
        }
        EXPECT_EQ(told, host == 0 ? 6 : 3) << "host " << host;
        EXPECT_EQ(listingsShort, 1) << "host " << host;
    }
    resetProcessState();
}

TEST(EnclosureDiscoveryFaults, TheFailingEnclosureShowsItsError)
{
    const std::string error = "(0x03:0x010A): Logical unit not present";
    // The ninth protocol read of c0 is its listing object for e0, the fourth
    // the controller's own object for e0.
    installWithoutFaults("enclosure-protocol-fails.json");
    addFault({{"call", "controller"}, {"host", 0}, {"table", 8}, {"param", 2}, {"nth", 9}, {"error", 266}});
    Outcome o = runOneShotLine("show");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.out.find("/c0/e0        -      -       -     -        -"), std::string::npos) << o.out;
    EXPECT_EQ(o.err, "Error: Cannot read /c0/e0.\n" + error + " \n\n");
    EXPECT_NE(o.out.find("/c0/e2        1      1       1"), std::string::npos) << o.out;

    installWithoutFaults("enclosure-protocol-fails.json");
    addFault({{"call", "controller"}, {"host", 0}, {"table", 8}, {"param", 2}, {"nth", 4}, {"error", 266}});
    o = runOneShotLine("/c0/e0 show");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err.find(error), 0u) << o.err;
    resetProcessState();
}

}  // namespace
