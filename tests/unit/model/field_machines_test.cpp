// Machines that look like the field (tests/machines/field-*.json): a mirror
// whose dropped half is still attached and carries it, a free drive holding
// one member of a foreign RAID-0, an inoperable unit, spares and single-drive
// units on every family, two-volume units, a fan and a supply that stopped
// while requested on, both kernel forms. Every fault-free command of the tour
// that applies to them (the machine's .lines file, which
// tests/tools/compare-runs.sh also runs) runs on a fresh copy: a listing
// succeeds, says nothing on standard error and changes nothing (not an
// enclosure's element either); a change succeeds, says nothing on standard
// error and leaves no finding of the whole-machine check that the machine
// did not have. The fault sweeps start from these machines too.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/CommandLine.h"
#include "support/FaultSweep.h"
#include "support/OneShot.h"

namespace field_machines_test {
namespace {

using nlohmann::json;

const char* const kMachines[] = {"field-dropped-half", "field-foreign-inoperable"};

// Read once per machine: each test starts from a copy. No test here reads
// the request log, whose copies of every buffer cost more than the run.
void install(const std::string& machine)
{
    static std::map<std::string, std::unique_ptr<sim::SimMachine>> loaded;
    std::unique_ptr<sim::SimMachine>& m = loaded[machine];
    if (!m) m = sim::loadMachineFile(sim::testMachinePath(machine + ".json"));
    sim::installMachine(m->copy()).setRecording(false);
}

std::vector<std::string> commandLines(const std::string& machine)
{
    return readCommandLines(sim::testMachinePath(machine + ".lines"));
}

bool isListing(const std::string& line) { return isListingLine(line); }

struct Case {
    std::string machine, line;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.machine << ": " << c.line; }

// The sanitized pass, which looks for memory errors, runs every third.
std::vector<Case> everyCase(bool listings)
{
#ifdef QV_SWEEP_SAMPLED
    const std::size_t step = 3;
#else
    const std::size_t step = 1;
#endif
    std::vector<Case> cases;
    std::size_t n = 0;
    for (const char* machine : kMachines)
        for (const std::string& line : commandLines(machine))
            if (isListing(line) == listings && n++ % step == 0) cases.push_back({machine, line});
    return cases;
}

json enclosures()
{
    json all = json::array();
    for (const sim::Controller& c : sim::simMachine().controllers) all.push_back(c.enclosures);
    return all;
}

std::vector<std::string> findingTexts(const fault_sweep::MachineView& view)
{
    std::vector<std::string> texts;
    for (const fault_sweep::Finding& f : fault_sweep::findings(view)) texts.push_back(f.text);
    return texts;
}

bool hasUnit(const fault_sweep::MachineView& view, unsigned controller, unsigned number)
{
    for (const json& unit : view.controllers[controller]["units"])
        if (unit.value("unit", 0u) == number) return true;
    return false;
}

// The fans and supplies (by place) whose status says "requested on" (byte 3
// bit 5): no command of the tour asks one off.
std::set<std::string> requestedOn()
{
    std::set<std::string> on;
    const json all = enclosures();
    for (std::size_t c = 0; c < all.size(); ++c)
        for (std::size_t e = 0; e < all[c].size(); ++e)
            for (std::size_t s = 0; s < all[c][e].value("subenclosures", json::array()).size(); ++s)
                for (const json& type : all[c][e]["subenclosures"][s].value("elements", json::array())) {
                    const int kind = type.value("type", 0);
                    if (kind != 2 && kind != 3) continue;
                    const json items = type.value("items", json::array());
                    for (std::size_t i = 0; i < items.size(); ++i) {
                        const std::string bytes = items[i].get<std::string>();
                        if (bytes.size() >= 11 && (std::stoi(bytes.substr(9, 2), nullptr, 16) & 0x20) != 0)
                            on.insert("c" + std::to_string(c) + " e" + std::to_string(e) + " sub" + std::to_string(s) +
                                      " type " + std::to_string(kind) + " item " + std::to_string(i));
                    }
                }
    return on;
}

// A change succeeds, says nothing on standard error, withdraws no run
// request, and leaves no finding that is not among those found.
void runChange(const std::string& line, const std::vector<std::string>& found)
{
    const fault_sweep::MachineView before = fault_sweep::viewMachine();
    const std::set<std::string> on = requestedOn();
    resetProcessState();
    const OneShotResult o = runCommandLine(line);
    EXPECT_EQ(o.status, 0) << line << "\n" << o.out << o.err;
    EXPECT_EQ(o.err, "") << line << "\n" << o.out;
    const fault_sweep::MachineView after = fault_sweep::viewMachine();
    // A rescan told not to tell the kernel leaves the units it imports
    // without their LUNs.
    const bool noscan = line.find("noscan") != std::string::npos;
    for (const fault_sweep::Finding& f : fault_sweep::findings(after)) {
        if (std::find(found.begin(), found.end(), f.text) != found.end()) continue;
        if (noscan && f.kind == 'l' && !hasUnit(before, f.controller, f.number)) continue;
        ADD_FAILURE() << line << ": " << f.text << "\n" << fault_sweep::describe(after) << "\n" << o.out << o.err;
    }
    const std::set<std::string> stillOn = requestedOn();
    for (const std::string& element : on)
        EXPECT_EQ(stillOn.count(element), 1u) << line << ": the run request of " << element << " was withdrawn";
}

TEST(FieldMachines, EachHasItsCommands)
{
    for (const char* machine : kMachines) EXPECT_GT(commandLines(machine).size(), 20u) << machine;
}

class FieldListing : public ::testing::TestWithParam<Case> {
};

TEST_P(FieldListing, SucceedsSilentlyAndChangesNothing)
{
    const Case& c = GetParam();
    install(c.machine);
    const fault_sweep::MachineView before = fault_sweep::viewMachine();
    const json enclosuresBefore = enclosures();
    const OneShotResult o = runCommandLine(c.line);
    EXPECT_EQ(o.status, 0) << o.out << o.err;
    EXPECT_EQ(o.err, "") << o.out;
    const fault_sweep::MachineView after = fault_sweep::viewMachine();
    EXPECT_EQ(after, before) << nlohmann::json::diff(before.controllers, after.controllers).dump();
    const json enclosuresAfter = enclosures();
    EXPECT_TRUE(enclosuresAfter == enclosuresBefore)
        << "enclosure elements changed: " << nlohmann::json::diff(enclosuresBefore, enclosuresAfter).dump();
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(FieldMachines, FieldListing, ::testing::ValuesIn(everyCase(true)));

class FieldChange : public ::testing::TestWithParam<Case> {
};

TEST_P(FieldChange, SucceedsSilentlyAndLeavesNothingWrong)
{
    const Case& c = GetParam();
    install(c.machine);
    runChange(c.line, findingTexts(fault_sweep::viewMachine()));
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(FieldMachines, FieldChange, ::testing::ValuesIn(everyCase(false)));

// Commands run one after another on one machine, each as a new run: a
// spare's drive taken out and brought back, a unit of two volumes removed
// and brought back.
struct Sequence {
    std::string machine;
    std::vector<std::string> lines;
};

void PrintTo(const Sequence& s, std::ostream* os)
{
    *os << s.machine << ":";
    for (const std::string& line : s.lines) *os << " " << line << ";";
}

std::vector<Sequence> everySequence()
{
    std::vector<Sequence> sequences;
    for (const char* machine : kMachines) {
        // On the older family the spare comes back as a unit of its own; the
        // newer families delete it when its drive is taken out.
        sequences.push_back({machine, {"/c0/p2 remove quiet", "/c0 rescan", "/c0/u1 del quiet"}});
        for (const std::string c : {"/c1", "/c2", "/c3"})
            sequences.push_back({machine, {c + "/p2 remove quiet", c + " rescan"}});
    }
    const std::pair<const char*, const char*> twoVolumes[] = {{"field-dropped-half", "/u3"},
                                                              {"field-foreign-inoperable", "/u4"}};
    for (const auto& m : twoVolumes)
        for (const std::string c : {"/c0", "/c1", "/c2", "/c3"})
            sequences.push_back({m.first, {c + m.second + " remove quiet", c + " rescan"}});
    return sequences;
}

class FieldSequence : public ::testing::TestWithParam<Sequence> {
};

TEST_P(FieldSequence, EachStepSucceedsSilentlyAndLeavesNothingWrong)
{
    const Sequence& s = GetParam();
    install(s.machine);
    const std::vector<std::string> found = findingTexts(fault_sweep::viewMachine());
    for (const std::string& line : s.lines) runChange(line, found);
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(FieldMachines, FieldSequence, ::testing::ValuesIn(everySequence()));

// The fault sweeps from the field machines: each request of a run to the
// controller the command names fails in turn, once or from there on, with an
// I/O error or the family's refusal (a rescan also with "Out of memory"),
// and every run is judged by the whole-machine check (FaultSweep.h). A
// create, a delete, a remove (of a
// unit, and of a spare's drive), a rescan and a rebuild, over the families
// and both kernel forms. Family 8 only rebuilds here: its discovery alone
// sends some 160 requests to the controller, each one more run.
struct Sweep {
    const char* machine;
    const char* command;
    const char* node;  // the controller's device node
    unsigned host;
    bool classic;
    const char* first = "";  // run first, without faults
};

void PrintTo(const Sweep& s, std::ostream* os) { *os << s.machine << ": " << s.command; }

const Sweep kSweeps[] = {
    {"field-dropped-half", "/c0 add type=spare disk=7", "/dev/qve15", 0, true},
    {"field-foreign-inoperable", "/c2 add type=single disk=6", "/dev/qva1", 2, false},
    {"field-dropped-half", "/c1/u1 del quiet", "/dev/qva15", 1, false},
    {"field-foreign-inoperable", "/c2/u4 del quiet", "/dev/qva1", 2, false},
    {"field-dropped-half", "/c2/u3 remove quiet", "/dev/qva14", 2, false},
    {"field-foreign-inoperable", "/c0/u4 remove quiet", "/dev/qve0", 0, true},
    {"field-dropped-half", "/c2/p2 remove quiet", "/dev/qva14", 2, false},
    {"field-dropped-half", "/c2 rescan", "/dev/qva14", 2, false},
    {"field-foreign-inoperable", "/c1 rescan", "/dev/qva0", 1, false},
    {"field-dropped-half", "/c0 rescan", "/dev/qve15", 0, true},
    {"field-foreign-inoperable", "/c0 rescan", "/dev/qve0", 0, true},
    {"field-dropped-half", "/c0/u0 start rebuild disk=7", "/dev/qve15", 0, true},
    {"field-dropped-half", "/c3/u0 start rebuild disk=7", "/dev/qvn15", 3, false},
    // The exported mirror in p8 and p9 waits beside the drives of u4.
    {"field-foreign-inoperable", "/c0 rescan", "/dev/qve0", 0, true, "/c0/u4 remove quiet"},
    {"field-foreign-inoperable", "/c2/u4 migrate type=single", "/dev/qva1", 2, false},
};

class FieldSweep : public ::testing::TestWithParam<std::tuple<Sweep, fault_sweep::Lasting>> {
};

TEST_P(FieldSweep, EachRunLeavesAMachineAnAdministratorCanTrust)
{
    const Sweep& s = std::get<0>(GetParam());
#ifdef QV_SWEEP_SAMPLED
    // The sanitized pass, which looks for memory errors, tries lasting faults
    // only: they fail the undos as well, where most is let go of.
    if (std::get<1>(GetParam()) == fault_sweep::Lasting::once) GTEST_SKIP() << "single faults: the plain pass";
#endif
    const json refusal = s.classic ? json{{"call", "controller"}, {"host", s.host}, {"status", 193}, {"flags", 4}}
                                   : json{{"call", "controller"}, {"host", s.host}, {"error", 266}};
    std::vector<json> faults = {{{"call", "ioctl"}, {"path", s.node}, {"errno", 5}}, refusal};
    // A rescan also meets a controller short of memory: "Out of memory",
    // 0x05C8 on the older family, 0x0114 on the newer ones, on any command.
    if (std::string(s.command).find("rescan") != std::string::npos) {
        faults.push_back(s.classic ? json{{"call", "controller"}, {"host", s.host}, {"status", 0xC8}, {"flags", 5}}
                                   : json{{"call", "controller"}, {"host", s.host}, {"error", 0x0114}});
    }
    const std::string machine = s.machine;
    const std::string first = s.first;
    const auto install = [&machine, &first] {
        field_machines_test::install(machine);
        if (first.empty()) return;
        const OneShotResult o = runOneShotLine(first);
        ASSERT_EQ(o.status, 0) << first << "\n" << o.out << o.err;
        resetProcessState();
    };
    // A rescan and a split leave a state of their own after each request a
    // lasting fault starts at.
    fault_sweep::Lasting lasting = std::get<1>(GetParam());
    const std::string command = s.command;
    const bool rescanOrSplit = command.find("rescan") != std::string::npos || command.find("type=single") != std::string::npos;
    if (rescanOrSplit && lasting == fault_sweep::Lasting::forGood) lasting = fault_sweep::Lasting::everyRequest;
    const fault_sweep::CleanRun clean = fault_sweep::runCounting(install, faults, s.command);
    ASSERT_EQ(clean.result.status, 0) << s.command << "\n" << clean.result.out << clean.result.err;
    for (long requests : clean.requests) ASSERT_GT(requests, 0) << s.command;
    const auto check = [&](const std::string& where, const OneShotResult& o) {
        EXPECT_TRUE(o.status == 0 || (o.status == 1 && fault_sweep::hasError(o))) << where << "\n" << o.out << o.err;
    };
    const long runs = fault_sweep::failEachRequest(install, faults, clean.requests, s.command, check, lasting,
                                                   machine + ": ");
    RecordProperty("runs", static_cast<int>(runs));
    resetProcessState();
}

INSTANTIATE_TEST_SUITE_P(FieldMachines, FieldSweep,
                         ::testing::Combine(::testing::ValuesIn(kSweeps),
                                            ::testing::Values(fault_sweep::Lasting::once,
                                                              fault_sweep::Lasting::forGood)));

}  // namespace
}  // namespace field_machines_test
