// Listings on hardware that fails. On a controller of each family every
// listing is run with each request of its run failing in turn with an ioctl
// error, and each firmware command of its run refused in turn: whatever it
// prints, it leaves the machine as a run without faults leaves it. The one
// thing a listing may take is an older controller's queued event, which its
// fetch hands out for good: every event taken is shown, also when a later
// fetch fails.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace read_faults_test
