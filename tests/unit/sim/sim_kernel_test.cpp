// The simulated kernel's files and device nodes, as the product sees them.
#include <gtest/gtest.h>

#include <cstdio>

#include "api/qv_api.h"
#include "sim/TestSupport.h"

#include <cerrno>

namespace {

using Names = std::vector<std::string>;

// Lists a directory through the platform and checks that the call returns expectErr, which
// defaults to 0, naming the path if it fails. The names come back either way, so callers that
// expect an error can ignore the result.
Names listing(const std::string& path, int expectErr = 0)
{
    // Stays empty when listDir fails, so an error case returns an empty listing.
    Names names;
    EXPECT_EQ(platform().listDir(path, names), expectErr) << path;
    return names;
}

// Reads at most max bytes and expects success. A small max cuts the text: with 16, the host3 stats
// file comes back as exactly "qv-heron\nCommand", which is 8 + 1 + 7 characters.
std::string contents(const std::string& path, std::size_t max = 65536)
{
    std::string text;
    EXPECT_EQ(platform().readFile(path, max, text), 0) << path;
    return text;
}

// Returns the read's errno without asserting anything, for paths that are meant to fail.
int readErr(const std::string& path)
{
    std::string text;
    return platform().readFile(path, 4096, text);
}

TEST(SimKernel, ProcDevicesListsOneMajorPerLoadedDriverInTwoWordPairs)
{
    sim::installDemoMachine();
    std::string text = contents("/proc/devices");
    // Comparing the first 19 characters with the heading, which is 18 characters plus the newline,
    // checks that the text starts with it.
    EXPECT_EQ(text.compare(0, 19, "Character devices:\n"), 0);
    // The three loaded drivers hold the consecutive majors 250, 251 and 252, and the block section
    // follows after one blank line.
    EXPECT_NE(text.find("\n250 qvn\n251 qva\n252 qve\n"), std::string::npos);
    EXPECT_NE(text.find("\n\nBlock devices:\n  8 sd\n"), std::string::npos);
    // Read as "%s %s" pairs, the headings stay aligned: every second word is a name.
    std::istringstream in(text);
    std::string number, name;
    // Each heading splits into exactly two words, such as "Character" and "devices:", so "250"
    // still lands in number and "qvn" in name.
    int qv = 0;
    while (in >> number >> name) qv += name.compare(0, 2, "qv") == 0;
    EXPECT_EQ(qv, 3);
}

// With only a qv-nv controller, only its driver (qvn, major 250) is registered. An empty machine
// registers no qv driver, and /proc/scsi then holds only the scsi file.
TEST(SimKernel, DriversDefaultToThoseTheControllersNeed)
{
    sim::installMachine(R"({"controllers":[{"driver":"qv-nv","host":4}]})");
    std::string text = contents("/proc/devices");
    EXPECT_NE(text.find("250 qvn\n"), std::string::npos);
    EXPECT_EQ(text.find("qva"), std::string::npos);
    sim::installMachine("{}");
    EXPECT_EQ(contents("/proc/devices").find(" qv"), std::string::npos);
    // Every listing starts with "." and "..", and the order of the names is checked exactly.
    EXPECT_EQ(listing("/proc/scsi"), (Names{".", "..", "scsi"}));
}

TEST(SimKernel, NodesAreMadeStatedAndUnlinked)
{
    sim::installMachineFile("procfs-two-heron.json");
    Platform::NodeInfo n;
    // The machine file has no qva3. qva0 exists but is not a character node, and qva1 is a
    // character node with major 99 and minor 1.
    EXPECT_EQ(platform().statNode("/dev/qva3", n), ENOENT);
    ASSERT_EQ(platform().statNode("/dev/qva0", n), 0);
    EXPECT_FALSE(n.isCharDevice);
    ASSERT_EQ(platform().statNode("/dev/qva1", n), 0);
    EXPECT_TRUE(n.isCharDevice);
    EXPECT_EQ(n.major, 99u);
    EXPECT_EQ(n.minor, 1u);

    // mknod refuses an existing path with EEXIST. The first unlink removes the node, the second
    // finds nothing, and then the node can be made again.
    EXPECT_EQ(platform().mknodChar("/dev/qva1", 0600, 251, 1), EEXIST);
    EXPECT_EQ(platform().unlink("/dev/qva1"), 0);
    EXPECT_EQ(platform().unlink("/dev/qva1"), ENOENT);
    EXPECT_EQ(platform().mknodChar("/dev/qva1", 0600, 251, 1), 0);
    ASSERT_EQ(platform().statNode("/dev/qva1", n), 0);
    EXPECT_EQ(n.major, 251u);
    // The mode given to mknod is kept on the machine's node record.
    EXPECT_EQ(sim::simMachine().nodes["/dev/qva1"].mode, 0600u);
    // A missing parent directory gives ENOENT, and files under /proc cannot be unlinked (EACCES).
    EXPECT_EQ(platform().mknodChar("/dev/sub/qva1", 0600, 251, 1), ENOENT);
    EXPECT_EQ(platform().unlink("/proc/devices"), EACCES);
    EXPECT_EQ(listing("/dev"), (Names{".", "..", "qva0", "qva1", "qva2"}));
}

TEST(SimKernel, OpeningANodeNeedsItsDriverAndAControllerOnItsMinor)
{
    sim::installMachineFile("procfs-two-heron.json");
    // host 5 is listed first and answers on the highest minor, host 2 on the next.
    EXPECT_EQ(sim::simMachine().controllers[1].minor, 15u);
    EXPECT_EQ(sim::simMachine().controllers[2].minor, 14u);
    // Nodes for minor 15 are made under both majors 251 and 252, so both drivers can reach the
    // controller on minor 15.
    ASSERT_EQ(platform().mknodChar("/dev/qva15", 0600, 251, 15), 0);
    ASSERT_EQ(platform().mknodChar("/dev/qve15", 0600, 252, 15), 0);

    struct Case {
        const char* path;
        int err;
    } cases[] = {
        {"/dev/qva15", 0},
        {"/dev/qve15", 0},
        {"/dev/qva2", ENODEV},  // right driver, no controller on minor 2
        {"/dev/qva0", ENXIO},   // a block node
        {"/dev/qva1", ENXIO},   // a major nobody registered
        {"/dev/qva9", ENOENT},
        {"/proc/devices", ENOENT},
    };
    // Each case's open must return its errno. Every open that succeeds is closed, so none stay
    // open at the end.
    for (const Case& c : cases) {
        int fd = -1;
        EXPECT_EQ(platform().openDevice(c.path, fd), c.err) << c.path;
        if (c.err == 0) {
            EXPECT_EQ(platform().closeDevice(fd), 0);
        }
    }
    // An fd that was never opened closes with EBADF.
    EXPECT_EQ(platform().closeDevice(77), EBADF);
    // A count of 0 shows that failed opens left nothing open and each successful open was closed.
    EXPECT_EQ(sim::simPlatform().openCount(), 0u);
}

// With uid 1000, opening and unlinking a node give EACCES while making one gives EPERM. getUid
// reports the uid from the machine.
TEST(SimKernel, ANonRootUserCannotOpenOrMakeNodes)
{
    sim::installMachine(R"({"uid":1000,"controllers":[{"driver":"qv-heron","host":0,"minor":0}],
                            "nodes":[{"path":"/dev/qva0","major":251,"minor":0}]})");
    int fd;
    EXPECT_EQ(platform().openDevice("/dev/qva0", fd), EACCES);
    EXPECT_EQ(platform().mknodChar("/dev/qva1", 0600, 251, 1), EPERM);
    EXPECT_EQ(platform().unlink("/dev/qva0"), EACCES);
    EXPECT_EQ(platform().getUid(), 1000u);
}

// In the procfs form, /proc/scsi holds one directory per driver plus the scsi file. qv-heron's
// hosts come out as 5 then 2, not sorted. A driver with no directory and the whole sysfs tree give
// ENOENT.
TEST(SimKernel, ProcfsFormListsEachDriversHostsInTheMachinesOrder)
{
    sim::installMachineFile("procfs-two-heron.json");
    EXPECT_EQ(listing("/proc/scsi"), (Names{".", "..", "qv-classic", "qv-heron", "scsi"}));
    EXPECT_EQ(listing("/proc/scsi/qv-heron"), (Names{".", "..", "5", "2"}));
    EXPECT_EQ(listing("/proc/scsi/qv-classic"), (Names{".", "..", "0"}));
    listing("/proc/scsi/qv-nv", ENOENT);
    listing("/sys/class/scsi_host", ENOENT);
    // Listing a file gives ENOTDIR, and reading a directory gives EISDIR.
    listing("/proc/devices", ENOTDIR);
    EXPECT_EQ(contents("/proc/scsi/qv-heron/5"), "Quvex storage controller (qv-heron)\nDriver version: 3.00.04.070\n");
    EXPECT_EQ(readErr("/proc/scsi/qv-heron/7"), ENOENT);
    EXPECT_EQ(readErr("/proc/scsi/qv-heron"), EISDIR);
}

// Without a procScsi section, the host directories come from the demo machine's controllers:
// qv-heron on hosts 1 and 2, qv-nv on host 3.
TEST(SimKernel, ProcfsDefaultsFollowTheControllers)
{
    sim::installDemoMachine();
    EXPECT_EQ(listing("/proc/scsi/qv-heron"), (Names{".", "..", "1", "2"}));
    EXPECT_EQ(listing("/proc/scsi/qv-nv"), (Names{".", "..", "3"}));
}

// Discovery counts sysfs nodes down on an old kernel, so the default minors do too.
TEST(SimKernel, DefaultMinorsFollowTheKernelsCountingOrder)
{
    // %s is the kernel release, filled in by snprintf for each case.
    const char* machine = R"({"kernel": {"form": "sysfs"}, "uname": {"release": "%s", "machine": "x86_64"},
        "controllers": [{"driver": "qv-heron", "host": 1}, {"driver": "qv-heron", "host": 2}]})";
    // Each pair is a release and the first controller's expected minor. On 2.6.18 the minors run
    // 15 then 14. On 2.6.24 and 3.0.1 they run 0 then 1.
    for (auto c : {std::make_pair("2.6.18", 15u), std::make_pair("2.6.24", 0u), std::make_pair("3.0.1", 0u)}) {
        char text[512];
        std::snprintf(text, sizeof text, machine, c.first);
        sim::installMachine(text);
        EXPECT_EQ(sim::simMachine().controllers[0].minor, c.second) << c.first;
        EXPECT_EQ(sim::simMachine().controllers[1].minor, c.second == 15 ? 14u : 1u) << c.first;
    }
}

// In the sysfs form, the procfs paths are absent. The host listing puts hostx between host9 and
// host20, which is neither numeric nor plain text order.
TEST(SimKernel, SysfsFormHasHostDirectoriesWithStatsAndScanFiles)
{
    sim::installMachineFile("sysfs-mixed.json");
    listing("/proc/scsi/qv-heron", ENOENT);
    EXPECT_EQ(readErr("/proc/scsi/scsi"), ENOENT);
    EXPECT_EQ(listing("/sys/class/scsi_host"), (Names{".", "..", "host0", "host3", "host7", "host8", "host9", "hostx", "host20"}));
    // host9 has only a scan file. Reading a stats file that is not there gives ENOENT.
    EXPECT_EQ(listing("/sys/class/scsi_host/host9"), (Names{".", "..", "scan"}));
    EXPECT_EQ(listing("/sys/class/scsi_host/host3"), (Names{".", "..", "scan", "stats"}));
    EXPECT_EQ(contents("/sys/class/scsi_host/host3/stats", 16), "qv-heron\nCommand");
    EXPECT_EQ(contents("/sys/class/scsi_host/host7/stats", 16), "Driver version 3");
    EXPECT_EQ(contents("/sys/class/scsi_host/host0/stats", 16), "ahci\n");
    EXPECT_EQ(readErr("/sys/class/scsi_host/host9/stats"), ENOENT);
    // The scan file can be written but not read, so a read gives EACCES.
    EXPECT_EQ(readErr("/sys/class/scsi_host/host3/scan"), EACCES);
    // Sysfs minors count up per driver.
    EXPECT_EQ(sim::simMachine().controllers[0].minor, 0u);
    EXPECT_EQ(sim::simMachine().controllers[1].minor, 1u);
    // The third controller starts again at minor 0.
    EXPECT_EQ(sim::simMachine().controllers[2].minor, 0u);
}

TEST(SimKernel, SysfsDefaultsNameEachControllersHostAfterItsDriver)
{
    sim::installMachine(R"({"kernel":{"form":"sysfs"},
        "controllers":[{"driver":"qv-nv","host":6},{"driver":"qv-classic","host":1}]})");
    // The host directories are named hostN from each controller's host number and keep the
    // controllers' order, 6 before 1.
    EXPECT_EQ(listing("/sys/class/scsi_host"), (Names{".", "..", "host6", "host1"}));
    // The stats file names the driver and its default version.
    EXPECT_EQ(contents("/sys/class/scsi_host/host1/stats"), "qv-classic Driver version: 1.26.02.002\n");
}

// The older driver's version is read from its kernel files, in both forms.
TEST(SimKernel, TheOlderDriversVersionIsServedByBothKernelForms)
{
    const char* const machines[] = {
        R"({"drivers":[{"name":"qv-classic","version":"1.30.00.007"}],
            "controllers":[{"driver":"qv-classic","host":2}]})",
        R"({"kernel":{"form":"sysfs"},"drivers":[{"name":"qv-classic","version":"1.30.00.007"}],
            "controllers":[{"driver":"qv-classic","host":2}]})",
    };
    for (const char* machine : machines) {
        sim::installMachine(machine);
        ControllerList list;
        // The controller list comes through the product API and must hold exactly the one
        // controller.
        ASSERT_EQ(qv_get_controller_list(list), 0) << machine;
        ASSERT_EQ(list.count, 1u);
        char version[128] = {};
        EXPECT_EQ(qv_get_driver_version(list.handles[0], version), 0) << machine;
        EXPECT_STREQ(version, "1.30.00.007") << machine;
    }
    // Without a drivers entry, qv-classic reports its default version in its procfs file.
    sim::installMachine(R"({"controllers":[{"driver":"qv-classic","host":0}]})");
    EXPECT_EQ(contents("/proc/scsi/qv-classic/0"), "Quvex storage controller (qv-classic)\nDriver version: 1.26.02.002\n");
}

TEST(SimKernel, PlainFilesLiveInVarLogAndTheState)
{
    sim::installMachine(R"({"files":{"/opt/fw/image.bin":{"hex":"00ff10"},"/var/log/old.log":"x\n"}})");
    // The first append creates the log file in /var/log and the second extends it.
    EXPECT_EQ(platform().appendFile("/var/log/qv_mgmt.log", "one\n"), 0);
    EXPECT_EQ(platform().appendFile("/var/log/qv_mgmt.log", "two\n"), 0);
    EXPECT_EQ(contents("/var/log/qv_mgmt.log"), "one\ntwo\n");
    EXPECT_EQ(listing("/var/log"), (Names{".", "..", "old.log", "qv_mgmt.log"}));
    // A missing subdirectory gives ENOENT, /proc refuses writes with EACCES, and writing a new
    // file under /sys gives ENOENT.
    EXPECT_EQ(platform().appendFile("/var/log/sub/x.log", "x"), ENOENT);
    EXPECT_EQ(platform().appendFile("/proc/devices", "x"), EACCES);
    EXPECT_EQ(platform().writeFile("/sys/x", {1}), ENOENT);

    std::vector<std::uint8_t> image;
    // The seeded hex "00ff10" holds three bytes. A limit of 2 returns the first two, while
    // statFile reports all 3.
    ASSERT_EQ(platform().readBinaryFile("/opt/fw/image.bin", 2, image), 0);
    EXPECT_EQ(image, (std::vector<std::uint8_t>{0x00, 0xff}));
    Platform::FileInfo info;
    ASSERT_EQ(platform().statFile("/opt/fw/image.bin", info), 0);
    EXPECT_TRUE(info.isRegular);
    EXPECT_EQ(info.size, 3u);
    // A directory such as /proc/scsi stats as not regular.
    ASSERT_EQ(platform().statFile("/proc/scsi", info), 0);
    EXPECT_FALSE(info.isRegular);
    EXPECT_EQ(platform().statFile("/var/log/none", info), ENOENT);
}

TEST(SimKernel, IdentityClockAndSleep)
{
    sim::installDemoMachine();
    Platform::UnameInfo u;
    ASSERT_EQ(platform().uname(u), 0);
    EXPECT_EQ(u.release, "5.10.0-18-amd64");
    EXPECT_EQ(u.machine, "x86_64");
    EXPECT_EQ(platform().buildArch(), "x86_64");
    std::string host;
    ASSERT_EQ(platform().hostName(host), 0);
    EXPECT_EQ(host, "demo-host.example.com");
    EXPECT_EQ(platform().ctimeText(platform().now()), "Mon Dec 14 01:39:18 2026\n");
    // ctimeText ends with a newline, and time 0 prints as the epoch in UTC.
    EXPECT_EQ(platform().ctimeText(0), "Thu Jan  1 00:00:00 1970\n");
    // The machine counts sleep calls and adds up their microseconds: two calls of 1000 give 2 and
    // 2000.
    platform().sleepMicros(1000);
    platform().sleepMicros(1000);
    EXPECT_EQ(sim::simMachine().sleepCalls, 2u);
    EXPECT_EQ(sim::simMachine().sleptMicros, 2000u);
}

}  // namespace
