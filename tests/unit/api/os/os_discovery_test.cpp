/*
 * Drives Linux controller discovery against a simulated machine and checks what it leaves behind.
 * Most tests install a machine, either from a named file or from inline JSON, script each host's
 * architecture answer and attach the scripted device. They then read back the controller list, the
 * node chosen per host, the device nodes repaired under /dev, the families and the error record.
 * State is shared through osLinux() and the sim platform, whose recorded requests and traces the
 * checks inspect after discovery has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/os/OsInterface.h"
#include "api/qv_api.h"
#include "support/ApiHandles.h"
#include "support/ScriptedDevice.h"

namespace {

using os_test::lastErrorText;
using os_test::Script;

// Calls qv_get_controller_list and returns the controller index of each of the first count
// handles, in list order; a failing call is recorded by EXPECT but the indexes are still
// collected.
std::vector<int> listedIndexes()
{
    ControllerList list;
    EXPECT_EQ(qv_get_controller_list(list), 0);
    std::vector<int> indexes;
    for (std::uint32_t i = 0; i < list.count; ++i) indexes.push_back(list.handles[i].controller());
    return indexes;
}

using apitest::controller;

// Expected indexes, nodes and families rest on the contents of procfs-two-heron.json plus the two
// scripted architectures.
TEST(OsDiscovery, ProcfsRepairsNodesAndMapsHostsToIndexes)
{
    sim::installMachineFile("procfs-two-heron.json");
    Script script;
    script.arch(5, 4);
    script.arch(2, 8);
    os_test::attach(script);

    EXPECT_EQ(listedIndexes(), (std::vector<int>{0, 2, 5}));
    // The first host listed takes the highest node that opens.
    EXPECT_EQ(osLinux().devicePath(0), "/dev/qve15");
    EXPECT_EQ(osLinux().devicePath(5), "/dev/qva15");
    // Host 2 follows host 5 on the same driver, so it takes qva14, one below the node host 5 took.
    EXPECT_EQ(osLinux().devicePath(2), "/dev/qva14");
    EXPECT_TRUE(osLinux().oldKernel());  // 2.6.18-8

    // The block node and the node of a foreign major are replaced, the
    // correct node stays, the missing ones are made.
    const auto unlinks = sim::trace("unlink");
    // Only the two wrong nodes are unlinked; qva2 is correct and is neither unlinked nor remade,
    // as the next check shows.
    EXPECT_EQ(unlinks, (std::vector<std::string>{"unlink /dev/qva0 -> 0", "unlink /dev/qva1 -> 0"}));
    for (const sim::Request& r : sim::simPlatform().requests("mknod")) EXPECT_NE(r.path, "/dev/qva2");
    // Written as two per-driver counts; the second is one short because qva2 is not among the
    // mknod requests.
    EXPECT_EQ(sim::simPlatform().requests("mknod").size(), 16u + 15u);
    // A rebuilt node is a character device with major 251, minor equal to its number and mode
    // 0600.
    const sim::Node& node = sim::simMachine().nodes.at("/dev/qva0");
    EXPECT_TRUE(node.isChar);
    EXPECT_EQ(node.major, 251u);
    EXPECT_EQ(node.minor, 0u);
    EXPECT_EQ(node.mode, 0600u);

    std::int32_t family = 0;
    // Index 0 has no scripted architecture yet reports family 3; the qva hosts take their family
    // from the scripted architecture.
    EXPECT_EQ(qv_get_controller_family(controller(0), family), 0);
    EXPECT_EQ(family, 3);
    EXPECT_EQ(qv_get_controller_family(controller(5), family), 0);
    EXPECT_EQ(family, 4);
    EXPECT_EQ(qv_get_controller_family(controller(2), family), 0);
    EXPECT_EQ(family, 8);
    // The driver without controllers is the one failing pass, one line.
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0001): No controller");
    // Every descriptor discovery opened has been closed again.
    EXPECT_EQ(sim::simPlatform().openCount(), 0u);
}

TEST(OsDiscovery, SysfsTakesOwnAndDriverHostsAndSkipsTheRest)
{
    sim::installMachineFile("sysfs-mixed.json");
    Script script;
    script.arch(3, 6);
    script.arch(7, 9);
    os_test::attach(script);

    // host3 (own name) and host7 ("Driver") get the first nodes that open;
    // the foreign "Driver" host8 is claimed but no node opens for it; host9
    // has no stats, hostx is no host name, host20 is beyond the directory.
    EXPECT_EQ(listedIndexes(), (std::vector<int>{3, 7}));
    // On a kernel that is not old, nodes are handed out upward from qva0, the reverse of the
    // procfs and old-kernel order.
    EXPECT_EQ(osLinux().devicePath(3), "/dev/qva0");
    EXPECT_EQ(osLinux().devicePath(7), "/dev/qva1");
    EXPECT_FALSE(osLinux().oldKernel());
    // Host 8 is claimed but counted only if a node opens, so two controllers remain.
    EXPECT_EQ(osLinux().controllerCount(), 2);
    // No node of the third driver was probed for host20.
    for (const sim::Request& r : sim::simPlatform().requests("open")) EXPECT_EQ(r.path.find("/dev/qvn"), std::string::npos);
    EXPECT_EQ(sim::simPlatform().openCount(), 0u);
}

TEST(OsDiscovery, HostsBeyondTheDirectoryAndOddNamesUseNoNode)
{
    // 17 lies beyond the directory and "abc" and ".x" are no host numbers, so none of them takes a
    // node.
    sim::installMachine(R"({"kernel": {"procScsi": {"qv-heron": ["17", "abc", ".x", "1"]}},
        "controllers": [{"driver": "qv-heron", "host": 1}]})");
    Script script;
    script.arch(1, 4);
    os_test::attach(script);
    EXPECT_EQ(listedIndexes(), (std::vector<int>{1}));
    // Host 1 still gets the top node qva15; had 17 consumed one, it would have been qva14.
    EXPECT_EQ(osLinux().devicePath(1), "/dev/qva15");
}

TEST(OsDiscovery, ProcfsNodeCounterRunsOutForLaterHosts)
{
    // Host 4, listed first, probes 15 down to 0 and takes the one node that
    // opens; host 1 finds the counter spent.
    sim::installMachine(R"({"kernel": {"procScsi": {"qv-heron": ["4", "1"]}},
        "controllers": [{"driver": "qv-heron", "host": 1, "minor": 0}]})");
    Script script;
    script.arch(1, 4);
    os_test::attach(script);
    EXPECT_EQ(listedIndexes(), (std::vector<int>{4}));
    EXPECT_EQ(osLinux().devicePath(4), "/dev/qva0");
    // Once the counter has passed 0, a later host gets an empty path rather than a node.
    EXPECT_EQ(osLinux().devicePath(1), "");
}

// For ENODEV and ENXIO the node is passed over and host 1 moves down to qva14, leaving host 2
// nothing; other errnos keep the node for host 1, record the errno and give host 2 qva14.
TEST(OsDiscovery, OnlyANodeWithNothingBehindItIsPassedOver)
{
    // Hosts 1 and 2 answer on /dev/qva15 and /dev/qva14; the first open of
    // qva15 fails with the errno of the case.
    struct Case {
        int err;
        const char* host1;
        int host1Error;
        const char* host2;
    } cases[] = {
        {ENODEV, "/dev/qva14", 0, ""},
        {ENXIO, "/dev/qva14", 0, ""},
        {EACCES, "/dev/qva15", EACCES, "/dev/qva14"},
        {EIO, "/dev/qva15", EIO, "/dev/qva14"},
        {ENOENT, "/dev/qva15", ENOENT, "/dev/qva14"},
    };
    for (const Case& c : cases) {
        sim::installMachine(R"({"controllers": [{"driver": "qv-heron", "host": 1}, {"driver": "qv-heron", "host": 2}],
            "faults": [{"call": "open", "path": "/dev/qva15", "errno": )" + std::to_string(c.err) + "}]}");
        Script script;
        script.arch(1, 4);
        script.arch(2, 6);
        os_test::attach(script);
        osLinux();
        EXPECT_EQ(osLinux().devicePath(1), c.host1) << c.err;
        EXPECT_EQ(osLinux().nodeError(1), c.host1Error) << c.err;
        EXPECT_EQ(osLinux().devicePath(2), c.host2) << c.err;
        EXPECT_EQ(osLinux().nodeError(2), 0) << c.err;
    }
}

TEST(OsDiscovery, AHostWhoseNodeFailedToOpenNeverReachesAnotherController)
{
    sim::installMachine(R"({"controllers": [{"driver": "qv-heron", "host": 1}, {"driver": "qv-heron", "host": 2}],
        "faults": [{"call": "open", "path": "/dev/qva15", "errno": 13}]})");
    Script script;
    script.arch(1, 4);
    script.arch(2, 6);
    os_test::attach(script);

    EXPECT_EQ(listedIndexes(), (std::vector<int>{1, 2}));
    // Its node is not tried again: the fault would let a second open through.
    int fd = -7;
    // The recorded failure is returned without a new open, and fd keeps its sentinel -7.
    EXPECT_EQ(OsInterface::openController(controller(1), fd), -1);
    EXPECT_EQ(fd, -7);
    // The errno goes into the second field in hex: 13 becomes 0x000D.
    EXPECT_EQ(lastErrorText(), "(0x09:0x000D): Permission denied");
    // Its architecture read fails like any other, which fails the family fill.
    std::int32_t family = 42;
    EXPECT_EQ(qv_get_controller_family(controller(1), family), -1);
    EXPECT_EQ(lastErrorText(), "(0x09:0x000D): Permission denied");
    // Exactly one failed open of qva15 and one successful open of qva14 with fd 3.
    EXPECT_EQ(sim::trace("open"), (std::vector<std::string>{"open /dev/qva15 -> 13", "open /dev/qva14 fd=3 -> 0"}));
    // No ioctl is issued in the whole run, so nothing meant for host 1 goes through host 2's node.
    EXPECT_TRUE(sim::simPlatform().requests("ioctl").empty());
}

TEST(OsDiscovery, AnOlderControllerWhoseNodeFailedLeavesTheOthersUsable)
{
    // The older family needs no request to be known, so the fill succeeds.
    sim::installMachine(R"({"controllers": [{"driver": "qv-classic", "host": 0}, {"driver": "qv-classic", "host": 3},
        {"driver": "qv-heron", "host": 1}],
        "faults": [{"call": "open", "path": "/dev/qve15", "errno": 13}]})");
    Script script;
    script.arch(1, 4);
    os_test::attach(script);

    EXPECT_EQ(listedIndexes(), (std::vector<int>{0, 1, 3}));
    // Host 0 keeps qve15 even though its open failed with EACCES, so host 3 gets qve14.
    EXPECT_EQ(osLinux().devicePath(3), "/dev/qve14");
    std::int32_t family = 0;
    EXPECT_EQ(qv_get_controller_family(controller(0), family), 0);
    EXPECT_EQ(family, 3);
    EXPECT_EQ(qv_get_controller_family(controller(1), family), 0);
    EXPECT_EQ(family, 4);
    const std::size_t opens = sim::simPlatform().requests("open").size();
    int fd = -1;
    EXPECT_EQ(OsInterface::openController(controller(0), fd), -1);
    EXPECT_EQ(lastErrorText(), "(0x09:0x000D): Permission denied");
    // The failed open of controller 0 adds no open request.
    EXPECT_EQ(sim::simPlatform().requests("open").size(), opens);
    ASSERT_EQ(OsInterface::openController(controller(3), fd), 0);
    EXPECT_EQ(sim::simPlatform().requests("open").back().path, "/dev/qve14");
    EXPECT_EQ(OsInterface::closeController(fd), 0);
}

// Unlike the sysfs case on a newer kernel, an old release makes sysfs hand out nodes downward from
// 15.
TEST(OsDiscovery, SysfsOnAnOldKernelCountsNodesDown)
{
    sim::installMachine(R"({"uname": {"release": "2.6.18-8", "machine": "x86_64"}, "kernel": {"form": "sysfs"},
        "controllers": [{"driver": "qv-heron", "host": 2, "minor": 15}, {"driver": "qv-heron", "host": 5, "minor": 14}]})");
    Script script;
    script.arch(2, 4);
    script.arch(5, 6);
    os_test::attach(script);
    EXPECT_TRUE(osLinux().oldKernel());
    EXPECT_EQ(listedIndexes(), (std::vector<int>{2, 5}));
    EXPECT_EQ(osLinux().devicePath(2), "/dev/qva15");
    EXPECT_EQ(osLinux().devicePath(5), "/dev/qva14");
}

TEST(OsDiscovery, NoDriverGivesAnEmptyListAndNoController)
{
    sim::installMachine("{}");
    ControllerList list;
    // Preset to 99 to show the call overwrites the count even when nothing is found.
    list.count = 99;
    EXPECT_EQ(qv_get_controller_list(list), 0);
    EXPECT_EQ(list.count, 0u);
    // Every slot is filled with eight 0xFF bytes when the list is empty.
    for (const ObjectHandle& h : list.handles) EXPECT_EQ(h.bytes, (std::array<std::uint8_t, 8>{255, 255, 255, 255, 255, 255, 255, 255}));
    std::int32_t family = 42;
    EXPECT_EQ(qv_get_controller_family(controller(0), family), -1);
    // On failure the output is left at its old value.
    EXPECT_EQ(family, 42);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0001): No controller");
}

TEST(OsDiscovery, AMajorBeyondTwelveBitsCountsAsNone)
{
    // The first major overflows and 4096 needs 13 bits, above the 12-bit limit of 4095, so neither
    // driver has a major.
    sim::installMachine(R"({"kernel": {"procDevices": "Character devices:\n99999999999999999999 qva\n4096 qvn\n\nBlock devices:\n"},
        "controllers": [{"driver": "qv-heron", "host": 1}]})");
    EXPECT_EQ(listedIndexes(), (std::vector<int>{}));
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0001): No controller");
    EXPECT_TRUE(sim::simPlatform().requests("mknod").empty());
}

TEST(OsDiscovery, EveryFailingPassAddsItsLine)
{
    // The older driver's nodes cannot be made, the third driver is not loaded.
    sim::installMachine(R"({"controllers": [{"driver": "qv-classic", "host": 0}, {"driver": "qv-heron", "host": 1}],
        "faults": [{"call": "mknod", "path": "/dev/qve3", "errno": 30}]})");
    Script script;
    script.arch(1, 4);
    os_test::attach(script);
    EXPECT_EQ(listedIndexes(), (std::vector<int>{1}));
    // Each failing pass adds one line in pass order, joined by a newline; errno 30 shows as
    // 0x001E.
    EXPECT_EQ(lastErrorText(), "(0x09:0x001E): Read-only file system\n(0x0B:0x0001): No controller");
    // The nodes made before the failure stay.
    EXPECT_EQ(sim::simMachine().nodes.count("/dev/qve2"), 1u);
}

TEST(OsDiscovery, ArchitectureMismatchSkipsDiscovery)
{
    // A build architecture of i686 makes the check fail before any discovery.
    sim::installMachine(R"({"buildArch": "i686", "controllers": [{"driver": "qv-heron", "host": 0}]})");
    ControllerList list;
    EXPECT_EQ(qv_get_controller_list(list), -1);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x006A): Invalid API binary arch, mismatch build and runtime arch.");
    // No stat request shows that discovery never started.
    EXPECT_TRUE(sim::simPlatform().requests("stat").empty());
    std::int32_t family = 0;
    EXPECT_EQ(qv_get_controller_family(controller(0), family), -1);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0001): No controller");
}

TEST(OsDiscovery, OldKernelFlagFromTheRelease)
{
    // "2.6" with no third field counts as old, an overflowing sub-level does not, and an
    // overflowing negative leading field does.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"2.6.18-8", true}, {"2.6.24", false}, {"3.0.0", false}, {"2.4.30", false}, {"2.6", true}, {"5.10.0-18-amd64", false},
        {"2.6.99999999999999999999", false}, {"-99999999999999999999.1.1", true}};
    for (const auto& c : cases) {
        sim::installMachine(R"({"uname": {"release": ")" + c.first + R"(", "machine": "x86_64"}})");
        EXPECT_EQ(osLinux().oldKernel(), c.second) << c.first;
    }
}

TEST(OsDiscovery, FamiliesFromTheArchitectureAndRetriedUntilKnown)
{
    sim::installMachine(R"({"controllers": [{"driver": "qv-heron", "host": 0}, {"driver": "qv-nv", "host": 1},
        {"driver": "qv-heron", "host": 2}]})");
    Script script;
    script.arch(0, 7);
    script.arch(1, 5);
    script.arch(2, 10);
    // The architecture read fails at start-up and again at the first query.
    script.errnos = {ENODEV, ENODEV};
    os_test::attach(script);

    std::int32_t family = 0;
    EXPECT_EQ(qv_get_controller_family(controller(1), family), -1);
    EXPECT_EQ(lastErrorText(), "(0x09:0x0013): No such device");
    EXPECT_FALSE(osLinux().familiesKnown());
    EXPECT_EQ(qv_get_controller_family(controller(0), family), 0);
    // Architecture 7 gives family 6, and 5 gives 4 below; architecture 10 gives no family, so that
    // query fails and family keeps 42.
    EXPECT_EQ(family, 6);
    EXPECT_EQ(qv_get_controller_family(controller(1), family), 0);
    EXPECT_EQ(family, 4);
    family = 42;
    EXPECT_EQ(qv_get_controller_family(controller(2), family), -1);
    EXPECT_EQ(family, 42);
    // Once known, the families are never read again.
    const std::size_t requests = sim::simPlatform().requests("ioctl").size();
    // Index 5 and index 16 have no controller and give 0 with no further ioctl.
    EXPECT_EQ(OsInterface::getControllerFamily(controller(0)), 6);
    EXPECT_EQ(OsInterface::getControllerFamily(controller(5)), 0);
    EXPECT_EQ(OsInterface::getControllerFamily(controller(16)), 0);
    EXPECT_EQ(sim::simPlatform().requests("ioctl").size(), requests);
}

TEST(OsDiscovery, OpenWithoutAControllerFailsWithNoSuchFile)
{
    sim::installMachine(R"({"controllers": [{"driver": "qv-classic", "host": 0}]})");
    for (std::uint8_t index : {1, 16, 255}) {
        ObjectHandle h = controller(0);
        // Byte 1 of the handle carries the controller index; 1, 16 and 255 have no controller, so
        // open fails with errno 2.
        h.bytes[1] = index;
        int fd = -7;
        EXPECT_EQ(OsInterface::openController(h, fd), -1);
        EXPECT_EQ(fd, -7);
        EXPECT_EQ(lastErrorText(), "(0x09:0x0002): No such file or directory");
    }
    int fd = -1;
    ASSERT_EQ(OsInterface::openController(controller(0), fd), 0);
    EXPECT_EQ(OsInterface::closeController(fd), 0);
    // A second close of the same descriptor fails with EBADF, shown as 0x0009.
    EXPECT_EQ(OsInterface::closeController(fd), -1);
    EXPECT_EQ(lastErrorText(), "(0x09:0x0009): Bad file descriptor");
    EXPECT_EQ(sim::simPlatform().openCount(), 0u);
}

TEST(OsDiscovery, GetDeviceUnitIsNotSupported)
{
    sim::installMachine("{}");
    std::int32_t c = 5, u = 6;
    EXPECT_EQ(OsInterface::getDeviceUnit("/dev/sda", c, u), -1);
    // The outputs are left untouched when the feature is refused.
    EXPECT_EQ(c, 5);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0002): Feature not supported");
}

TEST(TrimString, RemovesBlanksTabsAndNewlinesAtBothEnds)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  abc \n", "abc"}, {"   ", ""}, {"", ""}, {"\tx y\t", "x y"}, {"abc", "abc"}};
    for (const auto& c : cases) {
        // Zero-filled, so every copied case ends with a terminator.
        char text[32] = {};
        std::copy(c.first.begin(), c.first.end(), text);
        trimString(text);
        EXPECT_EQ(std::string(text), c.second) << '"' << c.first << '"';
    }
    char text[] = "  abc \n";
    // For this input the return value is 4; a null pointer gives 1.
    EXPECT_EQ(trimString(text), 4);
    EXPECT_EQ(trimString(nullptr), 1);
}

}  // namespace
