// The newer controllers' lock lapses once the time-out its taker gave has
// run, in real time: a release that never arrived does not lock the
// controller for good.
#include <gtest/gtest.h>

#include "drv_support.h"

#include "sim/FlashImage.h"
#include "sim/MachineJson.h"
#include "support/OneShot.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

namespace sim_lock_lapse_test {
namespace {

using Clock = std::chrono::steady_clock;
using drvtest::Bytes;

// The driver status of a lock (0x106, with the time-out) or release (0x107).
unsigned lockStatus(unsigned code, unsigned timeoutMillis = 0)
{
    Bytes b = drvtest::heronBuffer(code, {}, Bytes(12, 0));
    if (code == 0x106) drvtest::put32(b, 1536, timeoutMillis);
    EXPECT_EQ(drvtest::send("/dev/qva0", code, b), 0);
    return drvtest::get32(b, 4);
}

long long millisSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// The simulator's lock counts whole milliseconds of the real clock, so a
// lock may lapse up to one before its time-out has run in full.
constexpr long long kLapseSlack = 1;

// Calls attempt every 20 ms until it is true or 10 s have passed; whether it
// became true.
template <class Attempt>
bool pollFor(Attempt attempt)
{
    const Clock::time_point start = Clock::now();
    while (!attempt()) {
        if (millisSince(start) > 10000) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(SimLockLapse, AHeldLockIsRefusedUntilItsTimeOutHasRunAlsoInTheNextRun)
{
    sim::SimPlatform& p = sim::installMachine(drvtest::machine());
    const Clock::time_point taken = Clock::now();
    ASSERT_EQ(lockStatus(0x106, 1000), 0u);
    EXPECT_EQ(lockStatus(0x106, 1000), 0x1002u);  // Already locked

    // The next run, from the saved state, finds it still held.
    nlohmann::json saved = sim::machineToJson(p.machine());
    EXPECT_TRUE(saved["controllers"][1]["firmware"]["driver"].contains("lockedUntil"));
    sim::installMachine(sim::machineFromJson(saved));
    EXPECT_EQ(lockStatus(0x106, 1000), 0x1002u);

    ASSERT_TRUE(pollFor([] { return lockStatus(0x106, 60000) == 0; }));
    EXPECT_GE(millisSince(taken), 1000 - kLapseSlack);
    // The release of a lapsed lock finds none.
    EXPECT_EQ(lockStatus(0x106, 60000), 0x1002u);
    EXPECT_EQ(lockStatus(0x107), 0u);
    EXPECT_EQ(lockStatus(0x107), 0x1001u);  // Not locked
}

TEST(SimLockLapse, ATimeOutOfZeroLapsesAtOnceAndAMachineFilesLockNever)
{
    sim::installMachine(drvtest::machine());
    EXPECT_EQ(lockStatus(0x106, 0), 0u);
    EXPECT_EQ(lockStatus(0x106, 0), 0u);
    EXPECT_EQ(lockStatus(0x107), 0x1001u);

    sim::SimPlatform& p = sim::installMachine(drvtest::machine(R"({"driver": {"locked": true}})"));
    EXPECT_EQ(lockStatus(0x106, 0), 0x1002u);
    EXPECT_FALSE(sim::machineToJson(p.machine())["controllers"][1]["firmware"]["driver"].contains("lockedUntil"));
}

OneShotResult runAnswered(std::vector<std::string> words, const std::string& input)
{
    words.insert(words.begin(), "qv_cli");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(&w[0]);
    argv.push_back(nullptr);
    OneShotStreams streams;
    streams.in.str(input);
    OneShotResult result;
    result.status = qvMain(static_cast<int>(words.size()), argv.data());
    result.out = streams.out.str();
    result.err = streams.err.str();
    return result;
}

// The image download takes the lock with a time-out of one second per KiB
// of image; its release fails, which the tool passes over. The cache switch
// after it is refused until that second has run, then goes through.
TEST(SimLockLapse, AFailedReleaseHoldsTheControllerOnlyForTheLocksTimeOut)
{
    sim::installMachine(R"({"controllers": [{"driver": "qv-heron", "host": 0, "firmware": {
        "params": {"architectureId": 4}, "drives": [{"port": 0}, {"port": 1}],
        "units": [{"unit": 0, "type": "raid1", "drives": [0, 1]}]}}],
      "faults": [{"call": "ioctl", "request": 263, "errno": 5}]})");
    char path[] = "/tmp/qv_lock_lapse.XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    sim::ImageFields fields;
    fields.size = 1024;
    const std::vector<std::uint8_t> image = sim::buildImage(fields);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), 1024);

    const Clock::time_point start = Clock::now();
    const OneShotResult update = runAnswered({"/c0", "update", std::string("fw=") + path}, "y\n");
    std::remove(path);
    EXPECT_EQ(update.status, 0) << update.out << update.err;
    EXPECT_NE(update.out.find("Downloading the firmware from file " + std::string(path) + " ... Done. \n"),
              std::string::npos)
        << update.out;
    EXPECT_EQ(sim::simPlatform().requests("ioctl").back().err, 5);  // the release

    const OneShotResult refused = runOneShot({"/c0/u0", "set", "cache=off"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "Setting Write Cache Policy on /c0/u0 to [off] ... Failed.\n");
    EXPECT_EQ(refused.err, "(0x06:0x1002): Already locked\n\n\n");

    OneShotResult granted;
    EXPECT_TRUE(pollFor([&] { return (granted = runOneShot({"/c0/u0", "set", "cache=off"})).status == 0; }));
    EXPECT_GE(millisSince(start), 1000 - kLapseSlack);
    EXPECT_EQ(granted.out, "Setting Write Cache Policy on /c0/u0 to [off] ... Done.\n\n");
    EXPECT_EQ(granted.err, "");
}

}  // namespace
}  // namespace sim_lock_lapse_test
