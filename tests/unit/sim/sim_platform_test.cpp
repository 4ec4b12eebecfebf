// The request log, the device slot behind ioctl, and which paths are real.
#include <gtest/gtest.h>

#include "sim/TestSupport.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

// Answers every request by adding one to each byte; counts its flushes.
class EchoDevice : public sim::Device {
public:
    // Holds a reference to the controller, so the controller must outlive the device.
    explicit EchoDevice(sim::Controller& c) : controller_(c) {}
    // Adds one to each byte, so 0xff wraps to 0x00. The result is the request's low byte: 0x108
    // gives 8.
    int ioctl(unsigned long request, std::uint8_t* buf, std::size_t len, int& result) override
    {
        for (std::size_t i = 0; i < len; ++i) ++buf[i];
        result = static_cast<int>(request & 0xff);
        return 0;
    }
    // The mark set here shows up later in the saved machine JSON.
    void flush() override { controller_.firmware["flushed"] = true; }

private:
    sim::Controller& controller_;
};

// One qv-heron controller on host 4, minor 2, and a node for it with major 251, minor 2.
const char* kOneHeron = R"({"controllers":[{"driver":"qv-heron","host":4,"minor":2}],
                            "nodes":[{"path":"/dev/qva2","major":251,"minor":2}]})";

TEST(SimPlatform, IoctlReachesTheControllersDeviceAndIsLoggedWithItsBytes)
{
    sim::SimPlatform& p = sim::installMachine(kOneHeron);
    int built = 0;
    // Counts how many devices the factory builds. One build serves both ioctls.
    p.setDeviceFactory([&](sim::SimMachine&, sim::Controller& c) {
        ++built;
        EXPECT_EQ(c.host, 4u);
        return std::make_unique<EchoDevice>(c);
    });
    int fd, result = 0;
    ASSERT_EQ(platform().openDevice("/dev/qva2", fd), 0);
    std::uint8_t buf[3] = {1, 2, 0xff};
    ASSERT_EQ(platform().ioctl(fd, 0x108, buf, 3, result), 0);
    EXPECT_EQ(result, 8);
    ASSERT_EQ(platform().ioctl(fd, 0x101, buf, 3, result), 0);
    EXPECT_EQ(platform().closeDevice(fd), 0);
    EXPECT_EQ(built, 1);

    // The request log keeps each ioctl's bytes as they went in and as they came out.
    std::vector<sim::Request> ioctls = p.requests("ioctl");
    ASSERT_EQ(ioctls.size(), 2u);
    EXPECT_EQ(ioctls[0].in, (std::vector<std::uint8_t>{1, 2, 0xff}));
    EXPECT_EQ(ioctls[0].out, (std::vector<std::uint8_t>{2, 3, 0x00}));
    EXPECT_EQ(ioctls[1].request, 0x101u);
    // The first fd handed out is 3.
    EXPECT_EQ(sim::trace(), (std::vector<std::string>{
                                "open /dev/qva2 fd=3 -> 0",
                                "ioctl /dev/qva2 request=0x108 fd=3 -> 0",
                                "ioctl /dev/qva2 request=0x101 fd=3 -> 0",
                                "close /dev/qva2 fd=3 -> 0",
                            }));
    nlohmann::json saved = sim::machineToJson(p.machine());
    EXPECT_EQ(saved["controllers"][0]["firmware"]["flushed"], true);
}

TEST(SimPlatform, WithoutADeviceIoctlAnswersEnotty)
{
    // A factory that returns no device still lets the open succeed.
    sim::installMachine(kOneHeron).setDeviceFactory([](sim::SimMachine&, sim::Controller&) { return nullptr; });
    int fd, result;
    ASSERT_EQ(platform().openDevice("/dev/qva2", fd), 0);
    // With no device, ioctl answers ENOTTY (25). After close the fd is unknown, so ioctl gives
    // EBADF (9) and its trace line has no path.
    EXPECT_EQ(platform().ioctl(fd, 0x108, nullptr, 0, result), ENOTTY);
    platform().closeDevice(fd);
    EXPECT_EQ(platform().ioctl(fd, 0x108, nullptr, 0, result), EBADF);
    EXPECT_EQ(sim::trace("ioctl"), (std::vector<std::string>{"ioctl /dev/qva2 request=0x108 fd=3 -> 25",
                                                             "ioctl request=0x108 fd=3 -> 9"}));
}

TEST(SimPlatform, EveryCallIsLogged)
{
    sim::SimPlatform& p = sim::installDemoMachine();
    Platform::UnameInfo u;
    Platform::NodeInfo n;
    std::string s;
    platform().uname(u);
    // The demo machine has no /dev/qve0 yet, so stat logs 2 (ENOENT) before mknod makes it.
    platform().statNode("/dev/qve0", n);
    platform().mknodChar("/dev/qve0", 0600, 252, 0);
    platform().appendFile("/var/log/qv_mgmt.log", "line\n");
    platform().getEnv("QV_SIM_TEST_SURELY_UNSET", s);
    platform().sleepMicros(1000);
    EXPECT_EQ(sim::trace(), (std::vector<std::string>{
                                "uname -> 0",
                                "stat /dev/qve0 -> 2",
                                "mknod /dev/qve0 \"252:0\" -> 0",
                                "appendFile /var/log/qv_mgmt.log \"line\\n\" -> 0",
                                "getenv \"QV_SIM_TEST_SURELY_UNSET\" -> 0",
                                "usleep -> 0",
                            }));
    // A usleep request's result holds the microseconds asked for.
    EXPECT_EQ(p.requests("usleep")[0].result, 1000);
    // clearRequests empties the whole log.
    p.clearRequests();
    EXPECT_TRUE(p.requests().empty());
}

TEST(SimPlatform, EnvironmentPassesThrough)
{
    // getEnv reads the real process environment and reports whether the variable is set.
    sim::installDemoMachine();
    ::setenv("QV_SIM_TEST_VALUE", "Old", 1);
    std::string v;
    EXPECT_TRUE(platform().getEnv("QV_SIM_TEST_VALUE", v));
    EXPECT_EQ(v, "Old");
    ::unsetenv("QV_SIM_TEST_VALUE");
    EXPECT_FALSE(platform().getEnv("QV_SIM_TEST_VALUE", v));
}

// Paths outside /dev, /proc, /sys and /var/log that the state holds no file
// for are the real file system's.
TEST(SimPlatform, OrdinaryPathsAreReal)
{
    // The directory and image are made on the real file system before the machine is installed.
    char dir[] = "/tmp/qv_sim_realXXXXXX";
    ASSERT_TRUE(::mkdtemp(dir));
    std::string image = std::string(dir) + "/fw.img";
    std::ofstream(image, std::ios::binary) << std::string("\x01\x02\x03", 3);
    sim::installDemoMachine();

    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(platform().readBinaryFile(image, 100, bytes), 0);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    Platform::FileInfo info;
    ASSERT_EQ(platform().statFile(image, info), 0);
    EXPECT_EQ(info.size, 3u);
    std::string capture = std::string(dir) + "/evtcapture_c1.dat";
    // writeFile creates a real file, and readFile returns its raw bytes as text.
    ASSERT_EQ(platform().writeFile(capture, {9, 9}), 0);
    std::string text;
    ASSERT_EQ(platform().readFile(capture, 10, text), 0);
    EXPECT_EQ(text, "\x09\x09");
    EXPECT_EQ(platform().readFile(std::string(dir) + "/none", 10, text), ENOENT);
    // Device calls never reach the real system.
    Platform::NodeInfo n;
    EXPECT_EQ(platform().statNode(image, n), ENOENT);
    EXPECT_EQ(platform().unlink(image), ENOENT);
    int h;
    // openWrite on the real image also gives ENOENT.
    EXPECT_EQ(platform().openWrite(image, h), ENOENT);

    // Removes the real files and the directory created above.
    std::remove(capture.c_str());
    std::remove(image.c_str());
    ::rmdir(dir);
}

}  // namespace
