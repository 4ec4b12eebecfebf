// Listings on hardware that fails. On a controller of each family every
// listing is run with each request of its run failing in turn with an ioctl
// error, and each firmware command of its run refused in turn: whatever it
// prints, it leaves the machine as a run without faults leaves it. The one
// thing a listing may take is an older controller's queued event, which its
// fetch hands out for good: every event taken is shown, also when a later
// fetch fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/FaultSweep.h"
#include "support/OneShot.h"

namespace read_faults_test {
namespace {

using nlohmann::json;

using fault_sweep::Family;

const Family kFamilies[] = {
    {"family 3",
     R"({"driver": "qv-classic", "host": 0, "firmware": {UNITS,
         "events": [{"code": 11, "parameter": 0}, {"code": 5, "parameter": 0}, {"code": 8, "parameter": 1}]}})",
     R"({"call": "controller", "status": 193, "flags": 4})",
     {"show alarms", "show alarms reverse", "/c0 show all", "/c0/u0 show all", "/c0/p0 show all", "show diag"}},
    {"family 6",
     R"({"driver": "qv-heron", "host": 0, "firmware": {UNITS,
         "params": {"architectureId": 7, "bbuStatusWord": 3221225480, "bbuStatus": 0},
         "events": [{"sequence": 1, "time": 1797200000, "code": 11, "severity": 3, "parameter": "unit=0"},
                    {"sequence": 2, "time": 1797200060, "code": 5, "severity": 3, "parameter": "unit=0"}]}})",
     R"({"call": "controller", "error": 266})",
     {"show alarms", "/c0 show all", "/c0/u0 show all", "/c0/p0 show all", "/c0/bbu show all", "show diag"}},
    {"family 8", R"({"driver": "qv-nv", "host": 0, "firmware": {"params": {"architectureId": 8}, UNITS}})",
     R"({"call": "controller", "error": 266})",
     {"/c0 show phy", "/c0/phy0 show", "/c0 show dpmstat"}},
};

// What the machine keeps, without the management log (a record of the
// run, not of the hardware) and the lock a failed release leaves behind
// for its time-out. The event queue is judged apart.
json machineState(json& events)
{
    for (sim::Controller& c : sim::simMachine().controllers) c.requested = true;
    sim::simMachine().flushDevices();
    json m = sim::machineToJson(sim::simMachine());
    m.erase("faults");
    m["files"].erase("/var/log/qv_mgmt.log");
    json& firmware = m["controllers"][0]["firmware"];
    if (firmware["driver"].is_object()) {
        firmware["driver"].erase("locked");
        firmware["driver"].erase("lockedUntil");
    }
    events = firmware["events"];
    firmware.erase("events");
    return m;
}

std::size_t rowsOf(const std::string& out)
{
    std::istringstream lines(out);
    std::size_t rows = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("c0   ", 0) == 0) ++rows;
    return rows;
}

void sweep(const Family& family, const char* listing)
{
    const std::string machine = fault_sweep::machineOf(family);
    const std::string label = std::string(family.name) + ", ";
    const std::vector<json> faults = fault_sweep::faultsOf(family);
    const auto install = [&] { sim::installMachine(machine); };
    const bool handsOutEvents = std::string(family.name) == "family 3";

    install();
    json queued;
    machineState(queued);
    const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, faults, listing);
    json cleanEvents;
    const json after = machineState(cleanEvents);
    ASSERT_EQ(clean.result.status, 0) << label << listing << "\n" << clean.result.out << clean.result.err;
    ASSERT_GT(clean.requests[1], 0) << label << listing;

    const auto check = [&](const std::string& run, const OneShotResult& o) {
        const std::string where = label + run;
        json events;
        const json state = machineState(events);
        EXPECT_EQ(state, after) << where << ": changed\n" << json::diff(after, state).dump() << "\n" << o.out << o.err;
        if (!handsOutEvents) {
            EXPECT_EQ(events, cleanEvents) << where;
            return;
        }
        // What is left is the tail of the queue, and what was taken is shown.
        ASSERT_LE(events.size(), queued.size()) << where;
        const std::size_t taken = queued.size() - events.size();
        EXPECT_EQ(events, json(std::vector<json>(queued.begin() + static_cast<long>(taken), queued.end())))
            << where;
        if (std::string(listing).find("alarms") != std::string::npos)
            EXPECT_EQ(rowsOf(o.out), taken) << where << "\n" << o.out << o.err;
        else
            EXPECT_EQ(taken, 0u) << where;
    };
    fault_sweep::failEachRequest(install, faults, clean.requests, listing, check);
    ::testing::Test::RecordProperty("runs", std::to_string(clean.requests[0] + clean.requests[1]));
}

// One test a listing, so that the shards share the longer runs.
struct Listing {
    const Family* family;
    const char* words;
};

std::vector<Listing> everyListing()
{
    std::vector<Listing> all;
    for (const Family& family : kFamilies)
        for (const char* words : family.commands) all.push_back({&family, words});
    return all;
}

void PrintTo(const Listing& listing, std::ostream* os) { *os << listing.family->name << ": " << listing.words; }

class ReadFaultSweep : public ::testing::TestWithParam<Listing> {
};

TEST_P(ReadFaultSweep, AListingChangesNothingAndShowsEveryEventItTakes)
{
    sweep(*GetParam().family, GetParam().words);
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, ReadFaultSweep, ::testing::ValuesIn(everyListing()));

// ---- Every listing of the tour, on the demo machine ----
//
// Each request of a listing after discovery fails in turn with an I/O
// error. A run prints exactly what the run without the fault prints, with
// status 0, or it says what it could not read on standard error and ends
// with status 1: a failed read is never shown as a value. Nothing changes
// but the older controller's queued events that an alarm listing takes and
// shows, and an identify indicator whose check could not switch it back
// (said, status 1).
//
// A run costs tens of milliseconds on the demo machine: the plain build
// tries every tenth request, the sanitized one one request a listing;
// QV_SWEEP_ALL=1 in the environment tries every request.

struct TourListing {
    const char* words;
    bool oldStyle;
};

const TourListing kTourListings[] = {
    {"show", false}, {"show ver", false}, {"show alarms", false}, {"show alarms reverse", false},
    {"show diag", false}, {"show rebuild", false}, {"show verify", false}, {"show selftest", false},
    {"show ver selftest", false}, {"info", false}, {"/c0 show", false}, {"/c0 show all", false},
    {"/c1 show all", false}, {"/c2 show", false}, {"/c2 show all", false}, {"/c3 show", false},
    {"/c3 show all", false}, {"/c2 show model firmware serial numunits", false}, {"/c1 show spinup stagger", false},
    {"/c2 show autocarve carvesize autorebuild", false}, {"/c1 show ondegrade", false},
    {"/c1 show rebuild", false}, {"/c1 show verify", false}, {"/c1 show selftest", false},
    {"/c2 show verify", false}, {"/c1 show unitstatus", false}, {"/c0 show drivestatus", false},
    {"/c2 show drivestatus", false}, {"/c1 show firmware", false}, {"/c2/u1 show", false},
    {"/c2/u0 show all", false}, {"/c1/u1 show name cache autoverify status", false},
    {"/c2/u0 show ignoreecc qpolicy holdfast identify", false}, {"/c2/u0 show fastmend", false},
    {"/c2/u4 show verifystatus", false}, {"/c0/u0 show rebuildstatus", false}, {"/c0/u0 show all", false},
    {"/c2/u3 show", false}, {"/c1/u0 show", false}, {"/c2/p0 show", false}, {"/c2/p0 show all", false},
    {"/c2/p11 show status smart capacity", false}, {"/c3/p6 show all", false}, {"/c2/p7 show identify", false},
    {"/c0/p3 show all", false}, {"/c3 show phy", false}, {"/c3/phy0 show", false}, {"/c1/bbu show", false},
    {"/c1/bbu show all", false}, {"/c2/bbu show status cap lasttest", false}, {"/c1/bbu show status ready", false},
    {"/e0 show", false}, {"/e0 show all", false}, {"/e0 show controllers protocol", false},
    {"/c3/e0 show", false}, {"/c3/e0 show all", false}, {"/e0/slot0 show", false}, {"/e0/fan0 show", false},
    {"/e0/temp0 show", false}, {"/e0/pwrs0 show", false}, {"/e0/slot3 show identify", false},
    {"/e0/fan1 show identify", false}, {"/e0/pwrs0 show identify", false}, {"/c3/e0/slot1 show", false},
    {"/c3/e0/slot1 show identify", false}, {"info c1", false}, {"info c1 u1", false}, {"info c1 p4", false},
    {"info c2 u4", false}, {"/c2 show dpmstat type=ra", false}, {"/c2/p0 show dpmstat type=lct", false},
    {"/c2 show dpmstat", false}, {"/c2 show capture", false}, {"show", true}, {"info c1 u1", true},
};

void PrintTo(const TourListing& listing, std::ostream* os)
{
    *os << listing.words << (listing.oldStyle ? " (old style)" : "");
}

void installTourMachine()
{
    static const std::unique_ptr<sim::SimMachine> demo = [] {
        std::unique_ptr<sim::SimMachine> m = sim::machineFromText(sim::demoMachineText());
        sim::setTaskStep(*m, 0);
        return m;
    }();
    sim::installMachine(demo->copy()).setRecording(false);
}

// The machine without what a listing may take (the older controller's
// queued events, returned apart) and without the run's records.
json tourState(std::vector<json>& events)
{
    for (sim::Controller& c : sim::simMachine().controllers) c.requested = true;
    sim::simMachine().flushDevices();
    json m = sim::machineToJson(sim::simMachine());
    m.erase("faults");
    m["files"].erase("/var/log/qv_mgmt.log");
    events.clear();
    for (json& c : m["controllers"]) {
        json& firmware = c["firmware"];
        if (firmware["driver"].is_object()) {
            firmware["driver"].erase("locked");
            firmware["driver"].erase("lockedUntil");
        }
        if (c["driver"] != "qv-classic") continue;
        events.push_back(firmware["events"]);
        firmware.erase("events");
    }
    return m;
}

class TourReadFaultSweep : public ::testing::TestWithParam<TourListing> {
protected:
    void TearDown() override
    {
        unsetenv("QV_CLI_STYLE");
        resetProcessState();
    }
};

// The lines of a run's output that differ from the run without faults.
std::string differingLines(const std::string& clean, const std::string& out)
{
    std::vector<std::string> a, b;
    std::istringstream ia(clean), ib(out);
    for (std::string line; std::getline(ia, line);) a.push_back(line);
    for (std::string line; std::getline(ib, line);) b.push_back(line);
    std::string said;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "", y = i < b.size() ? b[i] : "";
        if (x != y) said += "- " + x + "\n+ " + y + "\n";
    }
    return said;
}

// The requests of discovery, which every command makes before it reads its
// words: what discovery could not read it prints as such, keeps status 0
// and is swept by the sweep above.
long discoveryRequests()
{
    static const long counted = [] {
        const fault_sweep::CleanRun run =
            fault_sweep::runCounting(installTourMachine, {{{"call", "ioctl"}, {"errno", 5}}}, "/c9 show");
        return run.requests[0];
    }();
    return counted;
}

TEST_P(TourReadFaultSweep, AFailedReadIsSaidAndEndsTheListingWithStatus1)
{
    const TourListing& listing = GetParam();
    const long discovery = discoveryRequests();
    if (listing.oldStyle)
        setenv("QV_CLI_STYLE", "old", 1);
    else
        unsetenv("QV_CLI_STYLE");
    const json ioError = {{"call", "ioctl"}, {"errno", 5}};
    installTourMachine();
    std::vector<json> queued;
    tourState(queued);
    const fault_sweep::CleanRun clean = fault_sweep::runCounting(installTourMachine, {ioError}, listing.words);
    std::vector<json> cleanEvents;
    const json after = tourState(cleanEvents);
    ASSERT_EQ(clean.result.status, 0) << listing.words << "\n" << clean.result.out << clean.result.err;
    ASSERT_EQ(clean.result.err, "") << listing.words;
    const bool takesEvents = std::string(listing.words).find("alarms") != std::string::npos;

    const long first = discovery + 1, last = clean.requests[0];
    const char* all = std::getenv("QV_SWEEP_ALL");
#ifdef QV_SWEEP_SAMPLED
    const long step = std::max(1L, last - first + 1);
#else
    const long step = 10;
#endif
    const long stride = all != nullptr && std::string(all) == "1" ? 1 : step;
    // Listings next to each other in the table try different requests.
    long offset = 0;
    for (const TourListing& other : kTourListings) {
        if (std::string(other.words) == listing.words && other.oldStyle == listing.oldStyle) break;
        ++offset;
    }
    offset %= stride;
    for (long k = first + offset; k <= last; k += stride) {
        installTourMachine();
        json fault = ioError;
        fault["nth"] = k;
        fault_sweep::addFault(fault);
        const OneShotResult o = runOneShotLine(listing.words);
        const std::string where = std::string(listing.words) + ", request " + std::to_string(k) + " of " +
                                  std::to_string(clean.requests[0]) + " fails";
        std::vector<json> events;
        const json state = tourState(events);
        if (state != after) {
            // Only an enclosure element's identify may be left on, said.
            bool identifyLeft = o.status == 1;
            for (const json& change : json::diff(after, state))
                identifyLeft = identifyLeft && change["path"].get<std::string>().find("/enclosures/") != std::string::npos;
            EXPECT_TRUE(identifyLeft) << where << ": changed\n" << json::diff(after, state).dump() << "\n" << o.out << o.err;
        }
        if (!takesEvents) {
            EXPECT_EQ(events, cleanEvents) << where;
        }
        if (o.status == 0) {
            EXPECT_TRUE(o.out == clean.result.out && o.err.empty())
                << where << ": exit 0, but not the run without faults\n" << differingLines(clean.result.out, o.out) << o.err;
            continue;
        }
        EXPECT_EQ(o.status, 1) << where;
        EXPECT_NE(o.err.find_first_not_of(" \n"), std::string::npos) << where << ": exit 1 without an error\n" << o.out;
    }
}

INSTANTIATE_TEST_SUITE_P(DemoMachine, TourReadFaultSweep, ::testing::ValuesIn(kTourListings));

}  // namespace
}  // namespace read_faults_test
