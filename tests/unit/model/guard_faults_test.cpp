// Commands that a check refuses on a machine without faults, run with each
// request of their run failing in turn: an I/O error, and a firmware refusal
// whose code means a failure (the newer "Out of memory", the older "Out of
// heap memory"), once and for good. A read of a check that fails never lets
// the change through: every run is still refused, with status 1 and an
// error said (or, for a refusal said with status 0, as a run without faults
// says it), and the machine is as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "sim/FlashImage.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/FaultSweep.h"
#include "support/OneShot.h"

namespace guard_faults_test {
namespace {

using nlohmann::json;

// A guarded command and the machine it runs on: the demo machine (every
// task standing still), a machine file of tests/machines, or a machine of
// its own.
struct Guarded {
    std::string machine;  // "" the demo machine, "name.json" a machine file, "{...}" a machine
    std::string words;
    std::string input = "";  // standard input: the answers a question would get
    unsigned imageArchitecture = 0;  // not 0: " fw=" and an image file for this architecture follow the words
};

void PrintTo(const Guarded& g, std::ostream* os)
{
    *os << (g.machine.empty() ? "demo" : g.machine.front() == '{' ? "own machine" : g.machine) << ": " << g.words
        << (g.imageArchitecture != 0 ? " fw=<an image for architecture " + std::to_string(g.imageArchitecture) + ">" : "");
}

// A migrating unit on ports 0 to 2 of a controller of a newer family.
std::string migrating(const std::string& driver, const std::string& architecture)
{
    return R"({"controllers": [{"driver": ")" + driver + R"(", "host": 0, "firmware": {"params": {"architectureId": )" +
           architecture + R"(, "portCount": 4},
        "drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}],
        "units": [{"unit": 0, "type": "migrating", "status": "migrating", "percent": 30, "subunits": [
          {"type": "raid1", "drives": [0, 1]}, {"type": "raid5", "drives": [0, 1, 2]}]}]}}]})";
}

const std::vector<Guarded> kGuarded = {
    // A member of a migrating unit is not let go.
    {migrating("qv-heron", "4"), "/c0/p0 remove quiet"},
    {migrating("qv-heron", "7"), "/c0/p1 remove quiet"},
    {migrating("qv-nv", "8"), "/c0/p2 remove quiet"},
    {"", "/c3/p0 remove quiet"},
    // The unit's state, type and the controller's family.
    {"", "/c3/u0 migrate type=raid5 disk=3"},
    {"", "/c1/u0 migrate type=raid6 disk=7"},
    {"", "/c2/u1 migrate type=raid6 disk=22"},
    {"", "/c2/u0 migrate type=single"},
    {"", "/c1/u2 migrate type=raid1 disk=7"},
    {"", "/c2/u7 set ignoreecc=on"},
    {"", "/c2/u5 set holdfast=balance"},
    {"", "/c2/u4 set ignoreecc=off"},
    {"", "/c1/u1 set identify=on"},
    {"", "/c1/u0 start verify"},
    {"", "/c0/u0 start verify"},
    {"", "/c3/u1 stop verify"},
    {"", "/c0/u3 start verify"},
    {"", "/c1 set verify=basic"},
    {"", "/c1 set verify=advanced"},
    {"", "/c2 set autodetect=on disk=30"},
    {"", "/c2/u5 set qpolicy=on"},
    {"", "/c2/u5 set ignoreecc=on"},
    {"", "/c2/u1 stop verify"},
    {"", "/c3/u0 migrate type=single"},
    // A schedule keeps its last task and has no task to delete in an empty
    // slot: said, with status 0.
    {"", "/c3 del verify=1"},
    {"", "/c3 del verify=2"},
    {"", "/c2 del verify=7"},
    // The firmware update's examination, answered yes.
    {"", "/c1 update", "y\ny\n", 7},
    {"", "/c2 update", "y\ny\n", 4},
    {"", "/c3 update", "y\ny\n", 4},
    // The drives a change would take.
    {"", "/c2 add type=raid1 disk=22:23"},
    {"", "/c2 add type=spare disk=0"},
    {"", "/c0 add type=raid1 disk=0:1"},
    {"", "/c1 add type=raid1 disk=0:1"},
    {"", "/c3 add type=raid1 disk=0:1"},
    {"", "/c2/u0 start rebuild disk=22"},
    {"", "/c2/u4 start rebuild disk=23"},
    {"", "/c0/u1 start rebuild disk=5"},
    {"", "/c1/u1 start rebuild disk=0"},
    {"", "/c3/u1 start rebuild disk=0"},
    // The battery.
    {"", "/c0/bbu test quiet"},
    // The transcripts' battery machine: c3 a unit without its pack.
    {"../cli/bbu/batteries.json", "/c3/bbu test quiet"},
    // Field states.
    {"field-dropped-half.json", "/c0/u3 start rebuild disk=7"},
    {"field-dropped-half.json", "/c1/u3 start rebuild disk=7"},
    {"field-dropped-half.json", "/c2/u3 start rebuild disk=7"},
    {"field-dropped-half.json", "/c3/u3 start rebuild disk=7"},
    {"field-dropped-half.json", "/c2/u0 start rebuild disk=3"},
    {"field-dropped-half.json", "/c2/u0 migrate type=raid5 disk=7"},
    {"field-dropped-half.json", "/c3/u0 migrate type=raid1 disk=7"},
    {"field-dropped-half.json", "/c2/u1 migrate type=single"},
    {"field-dropped-half.json", "/c2/u1 set ignoreecc=on"},
    {"field-dropped-half.json", "/c2 add type=raid1 disk=3:7"},
    {"field-dropped-half.json", "/c1/bbu test quiet"},
};

// The words as run: with the image file the command names.
std::string wordsOf(const Guarded& g)
{
    if (g.imageArchitecture == 0) return g.words;
    static std::string directory;
    if (directory.empty()) {
        char pattern[] = "/tmp/qv_guard_faults.XXXXXX";
        directory = mkdtemp(pattern) != nullptr ? pattern : "/tmp";
    }
    const std::string path = directory + "/arch" + std::to_string(g.imageArchitecture) + ".bin";
    sim::ImageFields fields;
    fields.architecture = g.imageArchitecture;
    const std::vector<std::uint8_t> image = sim::buildImage(fields);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return g.words + " fw=" + path;
}

void install(const Guarded& g)
{
    const std::string machine = g.machine;
    if (machine.empty()) {
        static const std::unique_ptr<sim::SimMachine> demo = [] {
            std::unique_ptr<sim::SimMachine> m = sim::machineFromText(sim::demoMachineText());
            sim::setTaskStep(*m, 0);
            return m;
        }();
        sim::installMachine(demo->copy()).setRecording(false);
    } else if (machine.front() == '{') {
        sim::installMachine(machine).setRecording(false);
    } else {
        sim::installMachineFile(machine).setRecording(false);
    }
}

// What the machine keeps, without the run's records, the device nodes the
// tool makes for itself and the lock a failed release leaves behind for its
// time-out.
json machineState()
{
    for (sim::Controller& c : sim::simMachine().controllers) c.requested = true;
    sim::simMachine().flushDevices();
    json m = sim::machineToJson(sim::simMachine());
    m.erase("faults");
    m.erase("nodes");
    m["files"].erase("/var/log/qv_mgmt.log");
    for (json& c : m["controllers"]) {
        json& firmware = c["firmware"];
        if (firmware["driver"].is_object()) {
            firmware["driver"].erase("locked");
            firmware["driver"].erase("lockedUntil");
        }
    }
    return m;
}

// The faults of the sweep: an I/O error, and a refusal that means a failure
// in the words of the family of the controller the command names.
std::vector<json> faultsFor(const Guarded& g)
{
    std::vector<json> out = {{{"call", "ioctl"}, {"errno", 5}}};
    unsigned number = 0;
    if (std::sscanf(g.words.c_str(), "/c%u", &number) != 1) return out;
    for (const sim::Controller& c : sim::simMachine().controllers) {
        if (c.host != number) continue;
        json refusal = c.driver == "qv-classic" ? json{{"call", "controller"}, {"status", 200}, {"flags", 5}}
                                                : json{{"call", "controller"}, {"error", 276}};
        refusal["host"] = c.host;
        out.push_back(refusal);
    }
    return out;
}

// How many requests a fault matches in a run of the words.
long countRequests(const Guarded& g, json fault, const std::string& words)
{
    install(g);
    fault["nth"] = 1000000;
    fault_sweep::addFault(fault);
    runOneShotLine(words, g.input);
    return static_cast<long>(sim::simMachine().faults.list.front().seen);
}

// The requests a fault is tried on: the command's own after discovery (the
// reads of its checks), every one up to so many and evenly spread beyond,
// and a few of discovery, which every command makes alike. A fault for good
// fails every request from its first on, so nearby requests fail alike: it
// is tried on fewer. Fewer still in the sanitized build.
struct Tries {
    long own, discovery;
};
#ifdef QV_SWEEP_SAMPLED
constexpr Tries kOnce = {1, 1}, kForGood = {1, 0};
#else
constexpr Tries kOnce = {15, 1}, kForGood = {5, 1};
#endif

std::vector<long> requestsToTry(long discovery, long all, long offset, const Tries& tries)
{
    std::vector<long> out;
    if (tries.discovery > 0) {
        const long discoveryStep = std::max(1L, discovery / tries.discovery);
        for (long k = 1 + offset % discoveryStep; k <= discovery; k += discoveryStep) out.push_back(k);
    }
    const long own = all - discovery;
    const long step = std::max(1L, (own + tries.own - 1) / tries.own);
    for (long k = discovery + 1 + offset % step; k <= all; k += step) out.push_back(k);
    return out;
}

class GuardFaultSweep : public ::testing::TestWithParam<Guarded> {
protected:
    void TearDown() override { resetProcessState(); }
};

TEST_P(GuardFaultSweep, AFailedReadOfTheCheckStillRefusesAndChangesNothing)
{
    const Guarded& g = GetParam();
    install(g);
    const json before = machineState();
    const std::string words = wordsOf(g);
    const OneShotResult clean = runOneShotLine(words, g.input);
    // A refusal said with status 0 changes nothing, like one with status 1.
    const bool saidWithStatus0 = clean.status == 0;
    ASSERT_TRUE(clean.status == 1 || (saidWithStatus0 && !clean.out.empty()))
        << words << " is not refused\n" << clean.out << clean.err;
    const json refused = machineState();
    ASSERT_TRUE(refused == before) << g.words << " is refused, but changes the machine\n"
                                   << json::diff(before, refused).dump();

    // Guards next to each other in the table try different requests.
    const long offset = std::find_if(kGuarded.begin(), kGuarded.end(), [&](const Guarded& other) {
                            return other.words == g.words && other.machine == g.machine;
                        }) - kGuarded.begin();
    long runs = 0;
    for (const json& fault : faultsFor(g)) {
        const long discovery = countRequests(g, fault, "/c99 show");
        const long all = countRequests(g, fault, words);
        for (const fault_sweep::Lasting lasting : {fault_sweep::Lasting::once, fault_sweep::Lasting::forGood}) {
            const bool forGood = lasting == fault_sweep::Lasting::forGood;
            for (const long k : requestsToTry(discovery, all, offset, forGood ? kForGood : kOnce)) {
                install(g);
                json f = fault;
                f["nth"] = k;
                if (forGood) f["count"] = -1;
                fault_sweep::addFault(f);
                const OneShotResult o = runOneShotLine(words, g.input);
                ++runs;
                const std::string where = words + ", " + f.dump() + " of " + std::to_string(all) + " requests";
                const json state = machineState();
                if (saidWithStatus0 && o.status == 0) {
                    // Discovery says on standard error what it could not
                    // read of another controller and goes on.
                    EXPECT_TRUE(o.out == clean.out)
                        << where << ": status 0, but not the refusal of a run without faults\n" << o.out << o.err;
                } else {
                    EXPECT_EQ(o.status, 1) << where << ": not refused\n" << o.out << o.err;
                    EXPECT_TRUE(fault_sweep::hasError(o)) << where << ": refused without an error\n" << o.out << o.err;
                }
                EXPECT_TRUE(state == before) << where << ": changed\n"
                                             << json::diff(before, state).dump() << "\n" << o.out << o.err;
                resetProcessState();
            }
        }
    }
    EXPECT_GT(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(Refused, GuardFaultSweep, ::testing::ValuesIn(kGuarded));

}  // namespace
}  // namespace guard_faults_test
