// Port, phy and drive listings on hardware that fails. Each listing of a
// family-6 and a family-8 controller is run with each request of its run
// failing in turn with an I/O error. A failed read is never shown as an
// absence: no line that says a port, drive, slot, phy or unit is not there
// unless the run without faults says so too; and a run that ends with
// status 0 drops no row nor attribute line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/FaultSweep.h"
#include "support/OneShot.h"

namespace absence_faults_test {
namespace {

using nlohmann::json;

// A family-6 controller with a SAF-TE enclosure: a mirror of p0 and p1, a
// SAS drive p2 in a slot, p3 empty.
const char* kFamily6 = R"({"controllers": [{"driver": "qv-heron", "host": 0,
    "enclosures": [{"target": 1, "protocol": "saf-te", "product": "QV-ST4",
        "fans": [{"status": 0, "speed": 2}], "supplies": [0],
        "slots": [{"port": 0}, {"port": 1}, {"port": 2}, {}], "doorLock": 0, "alarm": 0, "temperatures": [104]}],
    "firmware": {"params": {"architectureId": 7, "portCount": 4},
                 "drives": [{"port": 0}, {"port": 1}, {"port": 2, "interface": 3}],
                 "units": [{"unit": 0, "type": "raid1", "drives": [0, 1]}]}}]})";

// A family-6 controller with a RAID-10 of two mirrors.
const char* kFamily6Raid10 = R"({"controllers": [{"driver": "qv-heron", "host": 0,
    "firmware": {"params": {"architectureId": 7, "portCount": 4},
                 "drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}],
                 "units": [{"unit": 0, "type": "raid10", "subunits": [{"type": "raid1", "drives": [0, 1]},
                                                                      {"type": "raid1", "drives": [2, 3]}]}]}}]})";

// A family-8 controller with four phys and an SES enclosure: a mirror of
// the direct drives p0 and p1, a SAS drive p2 in the enclosure's first slot,
// p3 empty.
const char* kFamily8 = R"({"controllers": [{"driver": "qv-nv", "host": 0,
    "enclosures": [{"target": 0, "protocol": "ses", "kind": 2, "vendor": "QUVEX", "product": "QV-SAS2-JBOD",
        "subenclosures": [{"logicalId": "50 0a 0b 80 00 08 30 00", "elements": [
            {"type": 23, "items": ["01 00 00 00", "05 00 00 00"]},
            {"type": 3, "items": ["01 00 fa 23"]}]}]}],
    "firmware": {"params": {"architectureId": 8, "portCount": 4, "phyCount": 4},
                 "drives": [{"port": 0, "interface": 3}, {"port": 1},
                            {"port": 2, "interface": 7, "param30": 0, "param31": 0, "phy": 3}],
                 "units": [{"unit": 0, "type": "raid1", "drives": [0, 1]}]}}]})";

struct Listing {
    const char* family;
    const char* machine;
    const char* words;
    bool oldStyle = false;
};

const Listing kListings[] = {
    {"family 6", kFamily6, "/c0 show drivestatus"},
    {"family 6", kFamily6, "/c0/p0 show"},
    {"family 6", kFamily6, "/c0/p2 show all"},
    {"family 6", kFamily6, "/c0/p0 show iostat"},
    {"family 6", kFamily6Raid10, "/c0/u0 show"},
    {"family 6", kFamily6Raid10, "info c0 u0", true},
    {"family 8", kFamily8, "/c0 show"},
    {"family 8", kFamily8, "/c0/p0 show"},
    {"family 8", kFamily8, "/c0/p2 show"},
    {"family 8", kFamily8, "/c0/p1 show all"},
    {"family 8", kFamily8, "/c0/p2 show drvintf identify iostat"},
    {"family 8", kFamily8, "/c0 show phy"},
    {"family 8", kFamily8, "/c0/phy0 show"},
};

void PrintTo(const Listing& listing, std::ostream* os)
{
    *os << listing.family << ": " << listing.words << (listing.oldStyle ? " (old style)" : "");
}

// Words that say something is not there.
const char* const kAbsence[] = {"not connected",      "Invalid port specified", "state of the specified port",
                                "NOT-PRESENT",        "Port empty",             "does not exist",
                                "Invalid unit ID",    "No unit",                "Invalid phy ID",
                                "Invalid port ID",    "no subunits",            "N/A",
                                "not present"};

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool saysAbsent(const std::string& line)
{
    for (const char* word : kAbsence)
        if (line.find(word) != std::string::npos) return true;
    return false;
}

// What a line speaks of: a row by its first word (p2, phy0, u0-1), an
// attribute line by its path and label, any other line by all of it.
std::string subjectOf(const std::string& line)
{
    const std::string first = line.substr(0, line.find(' '));
    const std::size_t digit = first.find_first_of("0123456789");
    const std::string kind = first.substr(0, digit);
    if (digit != std::string::npos && (kind == "p" || kind == "phy" || kind == "u")) return first;
    if (first.rfind("/c0/", 0) == 0 && line.find(" = ") != std::string::npos) return line.substr(0, line.find(" = "));
    if (line.rfind("\tSubunit ", 0) == 0 || line.rfind("\t\tSubunit ", 0) == 0) return line.substr(0, line.find(':'));
    return line;
}

// The rows (of ports, phys, units and their subunits and volumes) and the
// attribute lines of a listing; in the old style the subunits' lines.
std::map<std::string, int> rowsOf(const std::string& out)
{
    std::map<std::string, int> rows;
    for (const std::string& line : linesOf(out)) {
        const std::string subject = subjectOf(line);
        if (subject != line) ++rows[subject];
    }
    return rows;
}

// A controller that could not be built is not there, but its failure is
// said first.
bool afterItsFailure(const std::string& line, const std::string& err)
{
    return line == "Error: (CLI:003) Specified controller does not exist." && err.rfind(line, 0) != 0;
}

// The old output style for the life of the object, when asked for.
struct OutputStyle {
    explicit OutputStyle(bool old)
    {
        if (old) setenv("QV_CLI_STYLE", "OLD", 1);
    }
    ~OutputStyle() { unsetenv("QV_CLI_STYLE"); }
};

class AbsenceFaultSweep : public ::testing::TestWithParam<Listing> {
};

TEST_P(AbsenceFaultSweep, AFailedReadIsNoAbsenceAndDropsNoRow)
{
    const Listing& listing = GetParam();
    const OutputStyle style(listing.oldStyle);
    const std::string label = std::string(listing.family) + ": ";
    const std::vector<json> faults = {{{"call", "ioctl"}, {"errno", 5}}};
    const auto install = [&] { sim::installMachine(listing.machine); };

    const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, faults, listing.words);
    ASSERT_EQ(clean.result.status, 0) << label << listing.words << "\n" << clean.result.out << clean.result.err;
    ASSERT_GT(clean.requests[0], 0) << label << listing.words;
    const std::vector<std::string> cleanLines = linesOf(clean.result.out + clean.result.err);
    const std::map<std::string, int> cleanRows = rowsOf(clean.result.out);

    const auto check = [&](const std::string& run, const OneShotResult& o) {
        const std::string where = label + run;
        for (const std::string& line : linesOf(o.out + o.err)) {
            if (!saysAbsent(line) || afterItsFailure(line, o.err)) continue;
            // The run without faults says the same of the same thing.
            bool clean = false;
            for (const std::string& c : cleanLines)
                for (const char* word : kAbsence)
                    clean = clean || (subjectOf(c) == subjectOf(line) && c.find(word) != std::string::npos &&
                                      line.find(word) != std::string::npos);
            EXPECT_TRUE(clean) << where << ": a failed read shown as an absence: " << line << "\n" << o.out << o.err;
        }
        if (o.status == 0)
            EXPECT_EQ(rowsOf(o.out), cleanRows) << where << ": a row dropped\n" << o.out << o.err;
        else
            EXPECT_TRUE(fault_sweep::hasError(o)) << where << ": failure without an error\n" << o.out << o.err;
    };
    fault_sweep::failEachRequest(install, faults, clean.requests, listing.words, check);
    ::testing::Test::RecordProperty("runs", std::to_string(clean.requests[0]));
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(Families6And8, AbsenceFaultSweep, ::testing::ValuesIn(kListings));

}  // namespace
}  // namespace absence_faults_test
