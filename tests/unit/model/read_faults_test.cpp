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
#include <cstring>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/CommandLine.h"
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

// ---- Every listing of the tour and of the field machines ----
//
// Each read of a listing after discovery fails in turn, in four ways: an
// I/O error once, a refusal whose code means failure (newer firmware "Out
// of memory", older "Out of heap memory") once, an I/O error that lasts,
// and an enclosure's answer cut short. A run prints exactly what the run
// without the fault prints, with status 0, or it says what it could not
// read on standard error and ends with status 1, every line it prints the
// fault-free line or that line with fields shown unread, none left out but
// at the end. Nothing changes but the older controller's queued events that
// an alarm listing takes and shows, and an enclosure element's identify
// whose check could not switch it back (said, status 1).
//
// A run costs tens of milliseconds: the plain build tries three faults of
// each kind a listing (one lasting), spread over its reads, about 25 s in
// all on one core; the sanitized one one fault of each of two kinds, the
// kinds taken in turn down the table. QV_SWEEP_ALL=1 in the environment
// tries every read with every fault and every cut length (long).

struct SweptListing {
    const char* machine;  // nullptr: the demo machine
    std::string line;     // "NAME=value " settings, then the words
};

void PrintTo(const SweptListing& listing, std::ostream* os)
{
    *os << (listing.machine == nullptr ? "demo" : listing.machine) << ": " << listing.line;
}

const char* const kTourListings[] = {
    "show", "show ver", "show alarms", "show alarms reverse", "show diag", "show rebuild", "show verify",
    "show selftest", "show ver selftest", "info", "/c0 show", "/c0 show all", "/c1 show all", "/c2 show",
    "/c2 show all", "/c3 show", "/c3 show all", "/c2 show model firmware serial numunits", "/c1 show spinup stagger",
    "/c2 show autocarve carvesize autorebuild", "/c1 show ondegrade", "/c1 show rebuild", "/c1 show verify",
    "/c1 show selftest", "/c2 show verify", "/c1 show unitstatus", "/c0 show drivestatus", "/c2 show drivestatus",
    "/c1 show firmware", "/c0 show numports", "/c2/u1 show", "/c2/u0 show all", "/c1/u1 show name cache autoverify status",
    "/c2/u0 show ignoreecc qpolicy holdfast identify", "/c2/u0 show fastmend", "/c2/u4 show verifystatus",
    "/c0/u0 show rebuildstatus", "/c0/u0 show all", "/c2/u3 show", "/c1/u0 show", "/c2/u1 show all", "/c2/p0 show",
    "/c2/p0 show all", "/c2/p11 show status smart capacity", "/c3/p6 show all", "/c2/p7 show identify",
    "/c0/p3 show all", "/c3 show phy", "/c3/phy0 show", "/c1/bbu show", "/c1/bbu show all",
    "/c2/bbu show status cap lasttest", "/c1/bbu show status ready", "/e0 show", "/e0 show all",
    "/e0 show controllers protocol", "/c3/e0 show", "/c3/e0 show all", "/c3/e0 show slots", "/e0/slot0 show",
    "/e0/fan0 show", "/e0/temp0 show", "/e0/pwrs0 show", "/e0/slot3 show identify", "/e0/fan1 show identify",
    "/e0/pwrs0 show identify", "/c3/e0/slot1 show", "/c3/e0/slot1 show identify", "info c1", "info c1 u1",
    "info c1 p4", "info c2 u4", "/c2 show dpmstat type=ra", "/c2/p0 show dpmstat type=lct", "/c2 show dpmstat",
    "/c2 show capture", "/c2/p0 show lspeed", "/c2 show dpmstat type=ext",
    // The older output style, where it has forms of its own.
    "QV_CLI_STYLE=old show", "QV_CLI_STYLE=old info c0", "QV_CLI_STYLE=old info c1", "QV_CLI_STYLE=old info c2",
    "QV_CLI_STYLE=old /c0 show all", "QV_CLI_STYLE=old /c2 show all", "QV_CLI_STYLE=old /c3 show all",
    "QV_CLI_STYLE=old /c1 show unitstatus", "QV_CLI_STYLE=old /c0 show drivestatus", "QV_CLI_STYLE=old info c1 u1",
    "QV_CLI_STYLE=old info c0 u0", "QV_CLI_STYLE=old info c1 p4", "QV_CLI_STYLE=old info c0 p3",
    "QV_CLI_STYLE=old show diag",
};

// The machines that look like the field, with the listings of their .lines
// files.
const char* const kFieldMachines[] = {"field-dropped-half", "field-foreign-inoperable"};

std::vector<SweptListing> everySweptListing()
{
    std::vector<SweptListing> all;
    for (const char* words : kTourListings) all.push_back({nullptr, words});
    for (const char* machine : kFieldMachines)
        for (const std::string& line : readCommandLines(sim::testMachinePath(std::string(machine) + ".lines")))
            if (isListingLine(line)) all.push_back({machine, line});
    return all;
}

// The listings swept. The sanitized pass, which looks for memory errors,
// sweeps every other one.
std::vector<SweptListing> sweptListings()
{
    const std::vector<SweptListing> all = everySweptListing();
#ifdef QV_SWEEP_SAMPLED
    std::vector<SweptListing> half;
    for (std::size_t i = 0; i < all.size(); i += 2) half.push_back(all[i]);
    return half;
#else
    return all;
#endif
}

void installSweptMachine(const char* machine)
{
    static std::map<std::string, std::unique_ptr<sim::SimMachine>> loaded;
    std::unique_ptr<sim::SimMachine>& m = loaded[machine == nullptr ? "" : machine];
    if (!m) {
        m = machine == nullptr ? sim::machineFromText(sim::demoMachineText())
                               : sim::loadMachineFile(sim::testMachinePath(std::string(machine) + ".json"));
        sim::setTaskStep(*m, 0);
    }
    sim::installMachine(m->copy()).setRecording(false);
}

// The machine without what a listing may take (the older controllers'
// queued events, returned apart) and without the run's records.
json sweptState(std::vector<json>& events)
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

// ---- What a run that failed may print ----

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A line's tokens: runs of characters between blanks and the separators
// ( ) [ ] , =, and each separator a token of its own. Blanks are padding.
std::vector<std::string> tokensOf(const std::string& line)
{
    std::vector<std::string> tokens;
    std::string word;
    for (const char c : line) {
        const bool blank = c == ' ' || c == '\t';
        const bool separator = std::strchr("()[],=", c) != nullptr;
        if ((blank || separator) && !word.empty()) tokens.push_back(word);
        if (blank || separator) word.clear();
        if (separator) tokens.push_back(std::string(1, c));
        if (!blank && !separator) word += c;
    }
    if (!word.empty()) tokens.push_back(word);
    return tokens;
}

bool isUnreadMark(const std::string& token) { return token == "-" || token == "Unknown"; }

// What parts one field from the next: an unread mark never stands for it.
bool partsFields(const std::string& token) { return token == "=" || token == ","; }

// Whether printed[j..] is clean[i..] with runs of tokens of one field (a
// value such as "25C(77F)" or "465.76 GB") each shown as one unread mark.
bool sameButUnread(const std::vector<std::string>& clean, std::size_t i, const std::vector<std::string>& printed,
                   std::size_t j)
{
    if (j == printed.size()) return i == clean.size();
    if (i < clean.size() && clean[i] == printed[j] && sameButUnread(clean, i + 1, printed, j + 1)) return true;
    if (!isUnreadMark(printed[j])) return false;
    // The value of a "label: value" line, shown unread at its end, stands
    // for the whole value, commas and all.
    if (j + 1 == printed.size() && i > 0 && i < clean.size() && clean[i - 1].back() == ':') return true;
    // A value read empty ("name = ") shown unread at the line's end.
    if (j + 1 == printed.size() && i == clean.size() && i > 0 && clean[i - 1] == "=") return true;
    int open = 0;  // brackets stay in pairs: a mark stands for none of a pair alone
    for (std::size_t end = i; end < clean.size() && !partsFields(clean[end]); ++end) {
        open += (clean[end] == "(" || clean[end] == "[") - (clean[end] == ")" || clean[end] == "]");
        if (open < 0) return false;
        if (open == 0 && sameButUnread(clean, end + 1, printed, j + 1)) return true;
    }
    return false;
}

// Empty when every printed line is the fault-free line, or that line with
// some fields shown unread, in order, with no line left out but at the end
// and none broken; else what is wrong.
std::string unreadFieldsOnly(const std::string& clean, const std::string& printed)
{
    const std::vector<std::string> a = linesOf(clean);
    std::vector<std::string> b = linesOf(printed);
    if (!printed.empty() && printed.back() != '\n') return "the last line is broken off:\n+ " + b.back();
    // A read whose failure ends a listing may say "Failed." last, its
    // error on standard error.
    if (!b.empty() && b.back() == "Failed." && (b.size() > a.size() || a[b.size() - 1] != "Failed.")) b.pop_back();
    for (std::size_t n = 0; n < b.size(); ++n) {
        if (n >= a.size()) return "a line more than the run without faults:\n+ " + b[n];
        if (a[n] == b[n]) continue;
        if (!sameButUnread(tokensOf(a[n]), 0, tokensOf(b[n]), 0))
            return "line " + std::to_string(n + 1) + " is not the line without faults:\n- " + a[n] + "\n+ " + b[n];
    }
    return "";
}

TEST(UnreadFieldsOnly, TellsAFieldShownUnreadFromALineLeftOutOrBroken)
{
    const std::string clean = "Port   Status  Size        Serial\np0     OK      465.76 GB   QD01\n"
                              "\tPort 1: QV-ATA SA01 (2097152 blocks): OK(unit 0)\n/c0 Model = QV-LK\nlast\n";
    EXPECT_EQ(unreadFieldsOnly(clean, clean), "");
    EXPECT_EQ(unreadFieldsOnly(clean, "Port   Status  Size        Serial\np0     -       -           QD01\n"), "");
    EXPECT_EQ(unreadFieldsOnly("temp0   OK   25C(77F)   Off\n", "temp0   OK   -          Off\n"), "");
    EXPECT_EQ(unreadFieldsOnly("/c2 preferred start: Friday, 12:00AM\n", "/c2 preferred start: -\n"), "");
    EXPECT_EQ(unreadFieldsOnly("/c1/u4 name = \n", "/c1/u4 name = -\n"), "");
    EXPECT_NE(unreadFieldsOnly("/c2 preferred start: Friday, 12:00AM\n", "/c2 preferred start: Monday, -\n"), "");
    EXPECT_EQ(unreadFieldsOnly(clean, "Port   Status  Size        Serial\np0     OK      465.76 GB   QD01\n"
                                      "\tPort 1: QV-ATA SA01 (2097152 blocks): OK(-)\n/c0 Model = -\n"),
              "");
    // A line left out, a value run into the next line, a line cut, a value
    // of a failed read shown as another value, a separator taken as unread.
    EXPECT_NE(unreadFieldsOnly(clean, "Port   Status  Size        Serial\n\tPort 1: QV-ATA SA01 (2097152 blocks): OK(unit 0)\n"), "");
    EXPECT_NE(unreadFieldsOnly(clean, "Port   Status  Size        Serial\np0     OK      465.76 GB\n   QD01\n"), "");
    EXPECT_NE(unreadFieldsOnly(clean, "Port   Status  Size        Serial\np0     OK"), "");
    EXPECT_NE(unreadFieldsOnly(clean, "Port   Status  Size        Serial\np0     OK      0.00 MB     QD01\n"), "");
    EXPECT_NE(unreadFieldsOnly(clean, "Port   Status  Size        Serial\np0     OK      465.76 GB   QD01\n"
                                      "\tPort 1: QV-ATA SA01 - blocks): OK(unit 0)\n"),
              "");
    EXPECT_NE(unreadFieldsOnly(clean, clean + "Error: more\n"), "");
    EXPECT_EQ(unreadFieldsOnly(clean, "Port   Status  Size        Serial\nFailed.\n"), "");
    EXPECT_NE(unreadFieldsOnly(clean, "Failed.\np0     OK      465.76 GB   QD01\n"), "");
    EXPECT_NE(unreadFieldsOnly("/c0 Model = QV-LK\n", "- QV-LK\n"), "");
}

// ---- The faults ----

// A fault without its "nth", tried on the matching reads after discovery.
struct FaultKind {
    const char* name;
    std::vector<json> faults;  // counted apart: one fault each
};

std::vector<FaultKind> faultKinds()
{
    FaultKind refusal{"a refusal meaning failure", {}};
    for (const sim::Controller& c : sim::simMachine().controllers)
        refusal.faults.push_back(c.driver == "qv-classic"
                                     ? json{{"call", "controller"}, {"host", c.host}, {"status", 0xC8}, {"flags", 5}}
                                     : json{{"call", "controller"}, {"host", c.host}, {"error", 0x0114}});
    return {{"an I/O error", {{{"call", "ioctl"}, {"errno", 5}}}},
            refusal,
            {"a lasting I/O error", {{{"call", "ioctl"}, {"errno", 5}, {"count", -1}}}},
            {"a cut answer", {{{"call", "enclosure"}, {"bytes", 0}}}}};
}

// Lengths an enclosure answer is cut at: inside each header, then spread;
// every length up to the longest page the simulated enclosures answer.
std::vector<unsigned> cutLengths(bool every)
{
    std::vector<unsigned> lengths;
    for (unsigned n = 0; n < (every ? 512u : 10u); ++n) lengths.push_back(n);
    if (!every)
        for (unsigned n : {12u, 16u, 24u, 36u, 48u, 64u, 100u, 160u, 256u}) lengths.push_back(n);
    return lengths;
}

// How many matching calls each fault of the kinds meets in a run (the run
// without faults: no counter fires), and what it printed.
std::vector<std::vector<long>> countMatches(const std::vector<FaultKind>& kinds, const std::string& line,
                                            OneShotResult* run = nullptr)
{
    for (const FaultKind& kind : kinds)
        for (json counter : kind.faults) {
            counter["nth"] = 1000000;
            fault_sweep::addFault(counter);
        }
    resetProcessState();
    const OneShotResult result = runCommandLine(line);
    resetProcessState();
    if (run != nullptr) *run = result;
    std::vector<std::vector<long>> seen;
    std::size_t at = 0;
    for (const FaultKind& kind : kinds) {
        seen.emplace_back();
        for (std::size_t f = 0; f < kind.faults.size(); ++f) seen.back().push_back(sim::simMachine().faults.list[at++].seen);
    }
    return seen;
}

// The matching calls of discovery, which every command makes before it
// reads its words: what discovery could not read it prints as such, keeps
// status 0 and is swept apart.
const std::vector<std::vector<long>>& discoveryMatches(const char* machine)
{
    static std::map<std::string, std::vector<std::vector<long>>> counted;
    std::vector<std::vector<long>>& c = counted[machine == nullptr ? "" : machine];
    if (c.empty()) {
        installSweptMachine(machine);
        c = countMatches(faultKinds(), "/c9 show");
    }
    return c;
}

class ListingReadFaultSweep : public ::testing::TestWithParam<SweptListing> {
protected:
    void TearDown() override
    {
        unsetenv("QV_CLI_STYLE");
        resetProcessState();
    }
};

TEST_P(ListingReadFaultSweep, AFailedReadIsSaidAndEveryLinePrintedIsTheLineWithoutFaults)
{
    const SweptListing& listing = GetParam();
    const std::string line = listing.line;
    const std::vector<std::vector<long>>& discovery = discoveryMatches(listing.machine);
    installSweptMachine(listing.machine);
    const std::vector<FaultKind> kinds = faultKinds();
    std::vector<json> queued;
    sweptState(queued);
    OneShotResult clean;
    const std::vector<std::vector<long>> matches = countMatches(kinds, line, &clean);
    std::vector<json> cleanEvents;
    const json after = sweptState(cleanEvents);
    ASSERT_EQ(clean.status, 0) << line << "\n" << clean.out << clean.err;
    ASSERT_EQ(clean.err, "") << line;
    const bool takesEvents = line.find("alarms") != std::string::npos;

    const char* all = std::getenv("QV_SWEEP_ALL");
    const bool every = all != nullptr && std::string(all) == "1";
    const std::vector<unsigned> lengths = cutLengths(every);
    // Every fault a kind may try: (fault, k), a cut at each length.
    std::vector<std::vector<json>> tries(kinds.size());
    for (std::size_t k = 0; k < kinds.size(); ++k)
        for (std::size_t f = 0; f < kinds[k].faults.size(); ++f)
            for (long n = discovery[k][f] + 1; n <= matches[k][f]; ++n) {
                json fault = kinds[k].faults[f];
                fault["nth"] = n;
                if (fault["call"] != "enclosure") {
                    tries[k].push_back(fault);
                    continue;
                }
                for (unsigned bytes : lengths) {
                    fault["bytes"] = bytes;
                    tries[k].push_back(fault);
                }
            }
    // A few of each kind, evenly spread; listings next to each other in the
    // table try different ones.
    const std::size_t perKind[] = {3, 3, 1, 3};
    static const std::vector<SweptListing> listings = sweptListings();
    const std::size_t index = static_cast<std::size_t>(
        std::find_if(listings.begin(), listings.end(),
                     [&](const SweptListing& l) { return l.line == line && l.machine == listing.machine; }) -
        listings.begin());
    long runs = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const std::size_t n = tries[k].size();
        if (n == 0) continue;
        std::size_t want = every ? n : perKind[k];
#ifdef QV_SWEEP_SAMPLED
        // One kind a listing, one fault, in turn down the table.
        want = k == index % kinds.size() ? 1 : 0;
#endif
        if (want == 0) continue;
        const std::size_t stride = std::max<std::size_t>(1, n / std::min(want, n));
        for (std::size_t t = (index * 7 + k) % stride; t < n; t += stride) {
            installSweptMachine(listing.machine);
            fault_sweep::addFault(tries[k][t]);
            const OneShotResult o = runCommandLine(line);
            resetProcessState();
            ++runs;
            std::vector<json> events;
            const json state = sweptState(events);
            std::string wrong;
            if (state != after) {
                // Only an enclosure element's identify may be left on, said.
                bool identifyLeft = o.status == 1;
                for (const json& change : json::diff(after, state))
                    identifyLeft = identifyLeft &&
                                   change["path"].get<std::string>().find("/enclosures/") != std::string::npos;
                if (!identifyLeft) wrong = "the machine changed: " + json::diff(after, state).dump();
            }
            if (wrong.empty() && !takesEvents && events != cleanEvents) wrong = "queued events taken";
            if (!wrong.empty()) {
            } else if (o.status == 0) {
                if (o.out != clean.out || !o.err.empty())
                    wrong = "exit 0, not the run without faults: " + unreadFieldsOnly(clean.out, o.out) +
                            (o.err.empty() ? "" : " (standard error: " + o.err + ")");
            } else if (o.status != 1) {
                wrong = "exit " + std::to_string(o.status);
            } else if (o.err.find_first_not_of(" \n") == std::string::npos) {
                wrong = "exit 1 without an error";
            } else if (takesEvents) {
                // An event a failed fetch passed over is not shown: every line
                // shown is one of the run without faults.
                const std::vector<std::string> all = linesOf(clean.out);
                for (const std::string& shown : linesOf(o.out))
                    if (std::find(all.begin(), all.end(), shown) == all.end()) wrong = "exit 1, a line not of the run without faults:\n+ " + shown;
            } else {
                const std::string lines = unreadFieldsOnly(clean.out, o.out);
                if (!lines.empty()) wrong = "exit 1, " + lines;
            }
            // One line to find and group: machine, listing, fault, what is wrong.
            if (!wrong.empty())
                ADD_FAILURE() << "swept | " << (listing.machine == nullptr ? "demo" : listing.machine) << " | " << line
                              << " | " << kinds[k].name << " " << tries[k][t].dump() << " | " << wrong
                              << "\n-- standard output:\n" << o.out << "-- standard error:\n" << o.err;
        }
    }
    ::testing::Test::RecordProperty("runs", std::to_string(runs));
}

INSTANTIATE_TEST_SUITE_P(TourAndField, ListingReadFaultSweep, ::testing::ValuesIn(sweptListings()));

}  // namespace
}  // namespace read_faults_test
