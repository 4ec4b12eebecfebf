// Faults injected from the machine file.
#include <gtest/gtest.h>

#include "sim/TestSupport.h"

#include <cerrno>

namespace {

// The template sets up two qv-heron controllers, on hosts 1 and 2, behind /dev/qva0 and /dev/qva1.
// The %s is replaced by the fault entries.
const char* kTwoNodes = R"({
  "controllers": [{"driver":"qv-heron","host":1,"minor":0}, {"driver":"qv-heron","host":2,"minor":1}],
  "nodes": [{"path":"/dev/qva0","major":251,"minor":0}, {"path":"/dev/qva1","major":251,"minor":1}],
  "faults": [%s]
})";

// Only the first "%s" is replaced, so faults may hold several comma-separated entries. A bad entry
// makes installMachine throw MachineError.
sim::SimPlatform& withFaults(const std::string& faults)
{
    std::string text = kTwoNodes;
    text.replace(text.find("%s"), 2, faults);
    return sim::installMachine(text);
}

// The errno of each of n opens of path.
std::vector<int> opens(const std::string& path, int n)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        int fd;
        // Each successful open is closed straight away, so descriptors do not pile up across
        // calls.
        int e = platform().openDevice(path, fd);
        if (e == 0) platform().closeDevice(fd);
        out.push_back(e);
    }
    return out;
}

// By default a fault fires once, on the first match. nth moves that firing. count 2 covers two
// matches in a row. count -1 keeps firing from nth onward. A different path never matches. count 0
// never fires.
TEST(SimFaults, NthAndCountChooseWhichMatchingCallsFail)
{
    struct Case {
        const char* fault;
        std::vector<int> errs;
    } cases[] = {
        {R"({"call":"open","path":"/dev/qva0","errno":13})", {13, 0, 0, 0}},
        {R"({"call":"open","path":"/dev/qva0","errno":13,"nth":2})", {0, 13, 0, 0}},
        {R"({"call":"open","path":"/dev/qva0","errno":16,"nth":1,"count":2})", {16, 16, 0, 0}},
        {R"({"call":"open","path":"/dev/qva0","errno":5,"nth":3,"count":-1})", {0, 0, 5, 5}},
        {R"({"call":"open","path":"/dev/qva1","errno":13})", {0, 0, 0, 0}},
        {R"({"call":"open","errno":13,"count":0})", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        withFaults(c.fault);
        EXPECT_EQ(opens("/dev/qva0", 4), c.errs) << c.fault;
    }
}

// Matches are counted across both paths. The single qva0 open is match 1, so the first qva1 open
// is match 2 and fails, and the next succeeds.
TEST(SimFaults, AFaultWithoutPathMatchesEveryPath)
{
    withFaults(R"({"call":"open","errno":13,"nth":2})");
    EXPECT_EQ(opens("/dev/qva0", 1), std::vector<int>{0});
    EXPECT_EQ(opens("/dev/qva1", 2), (std::vector<int>{13, 0}));
}

// Each of the three opens counts against both faults, so the first fault's seen reaches 3 though
// it applied only on the first open. On the second open only the nth-2 fault fires.
TEST(SimFaults, FirstFiringFaultWinsButAllCount)
{
    withFaults(R"({"call":"open","errno":13,"nth":1},{"call":"open","errno":5,"nth":2})");
    EXPECT_EQ(opens("/dev/qva0", 3), (std::vector<int>{13, 5, 0}));
    EXPECT_EQ(sim::simMachine().faults.list[0].seen, 3);
}

TEST(SimFaults, IoctlMatchesByRequestAndLeavesTheBufferAlone)
{
    // The factory returns no device, so any ioctl the fault leaves alone ends in ENOTTY. Request
    // 264 is 0x108: 0x107 does not match, and after two firings the third 0x108 falls through.
    withFaults(R"({"call":"ioctl","path":"/dev/qva0","request":264,"errno":16,"count":2})")
        .setDeviceFactory([](sim::SimMachine&, sim::Controller&) { return nullptr; });
    int fd, result = 0;
    ASSERT_EQ(platform().openDevice("/dev/qva0", fd), 0);
    std::uint8_t buf[4] = {1, 2, 3, 4};
    EXPECT_EQ(platform().ioctl(fd, 0x107, buf, 4, result), ENOTTY);  // other request: no device yet
    EXPECT_EQ(platform().ioctl(fd, 0x108, buf, 4, result), EBUSY);
    EXPECT_EQ(platform().ioctl(fd, 0x108, buf, 4, result), EBUSY);
    EXPECT_EQ(platform().ioctl(fd, 0x108, buf, 4, result), ENOTTY);
    EXPECT_EQ(buf[0], 1);
    platform().closeDevice(fd);
}

// The readFile fault fires once, then reads succeed. The write fault matches only its exact text,
// so the add line on the same handle goes through. The appendFile fault has count -1, so every
// append fails.
TEST(SimFaults, KernelFileCallsFail)
{
    sim::installMachine(R"({"controllers":[{"driver":"qv-heron","host":1}], "faults":[
        {"call":"readFile","path":"/proc/devices","errno":2},
        {"call":"mknod","path":"/dev/qva3","errno":30},
        {"call":"write","path":"/proc/scsi/scsi","text":"scsi remove-single-device 1 0 0 0","errno":5},
        {"call":"appendFile","path":"/var/log/qv_mgmt.log","errno":13,"count":-1},
        {"call":"gethostname","errno":36}]})");
    std::string text;
    EXPECT_EQ(platform().readFile("/proc/devices", 100, text), ENOENT);
    EXPECT_EQ(platform().readFile("/proc/devices", 100, text), 0);
    EXPECT_EQ(platform().mknodChar("/dev/qva3", 0600, 251, 3), 30);
    int h;
    ASSERT_EQ(platform().openWrite("/proc/scsi/scsi", h), 0);
    EXPECT_EQ(platform().writeText(h, "scsi add-single-device 1 0 0 0"), 0);
    EXPECT_EQ(platform().writeText(h, "scsi remove-single-device 1 0 0 0"), EIO);
    // The failed remove line dropped nothing, so the device added by the earlier line is still
    // present.
    EXPECT_TRUE(sim::simMachine().scsiPresent(1, 0, 0, 0));
    platform().closeWrite(h);
    EXPECT_EQ(platform().appendFile("/var/log/qv_mgmt.log", "a"), EACCES);
    EXPECT_EQ(platform().appendFile("/var/log/qv_mgmt.log", "a"), EACCES);
    EXPECT_EQ(platform().hostName(text), ENAMETOOLONG);
}

// Each refusal names the fault's index and key. The nth bound of 4611686018427387903 is 2^62 - 1,
// so nth 0 falls below it.
TEST(SimFaults, BadEntriesAreRefusedWithWhere)
{
    struct Case {
        const char* fault;
        const char* error;
    } cases[] = {
        {R"({"call":"opne","errno":13})", "faults[0].call: unknown call \"opne\""},
        {R"({"call":"open"})", "faults[0].errno: expected a number from 1 to 4095"},
        {R"({"call":"open","errno":13,"nth":0})", "faults[0].nth: expected a number from 1 to 4611686018427387903"},
        {R"({"call":"open","errno":13,"pth":"/dev/qva0"})", "faults[0].pth: unknown key"},
        {R"({"call":"open","errno":"EACCES"})", "faults[0].errno: expected a number from 0 to 4095"},
    };
    for (const Case& c : cases) {
        try {
            withFaults(c.fault);
            ADD_FAILURE() << c.fault;
        } catch (const sim::MachineError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

}  // namespace
