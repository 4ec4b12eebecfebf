// The real platform's calls against a scratch directory laid out like the
// parts of /proc, /sys and /dev the tool reads, and against /dev/null: what
// each returns, above all the errno of a failure.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/LinuxPlatform.h"

namespace linux_platform_calls {

// Each test gets its own scratch tree under /tmp and a LinuxPlatform; paths are root plus a path
// shaped like the real one, so the calls run against real files without touching the system's own.
class LinuxPlatformCalls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the trailing XXXXXX in place, so the array must be writable and the
        // created name is read back from it.
        char pattern[] = "/tmp/qv_platform_calls.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        // Parents are listed before children because mkdir makes one level only; a failure names
        // the directory.
        for (const char* d : {"/proc", "/proc/scsi", "/sys", "/sys/class", "/sys/class/scsi_host",
                              "/sys/class/scsi_host/host2", "/dev"})
            ASSERT_EQ(::mkdir((root + d).c_str(), 0755), 0) << d;
        // The exact bytes here are what the read tests compare against.
        put("/proc/devices", "Character devices:\n  1 mem\n245 qva\n");
        put("/sys/class/scsi_host/host2/proc_name", "qv-heron\n");
    }
    // The path is single-quoted so the shell gets it as one argument.
    void TearDown() override { ASSERT_EQ(std::system(("rm -rf '" + root + "'").c_str()), 0); }
    // Replaces the whole content of a file under root, creating it if needed; fputs stops at the
    // first zero byte, so text holding one cannot be laid down this way.
    void put(const std::string& rel, const std::string& text)
    {
        std::FILE* f = std::fopen((root + rel).c_str(), "wb");
        ASSERT_NE(f, nullptr) << rel;
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    // Reads back through the platform under test with a 1 MiB limit, larger than any file these
    // tests write; a failed read is recorded without stopping the test.
    std::string contents(const std::string& rel)
    {
        std::string out;
        EXPECT_EQ(p.readFile(root + rel, 1 << 20, out), 0) << rel;
        return out;
    }

    LinuxPlatform p;
    std::string root;
};

TEST_F(LinuxPlatformCalls, ReadsFilesUpToTheLimitAndListsDirectories)
{
    std::string text;
    ASSERT_EQ(p.readFile(root + "/proc/devices", 1 << 16, text), 0);
    EXPECT_EQ(text, "Character devices:\n  1 mem\n245 qva\n");
    // A limit of 5 keeps the first five bytes, and text's earlier content is replaced, not
    // appended to.
    ASSERT_EQ(p.readFile(root + "/proc/devices", 5, text), 0);
    EXPECT_EQ(text, "Chara");
    // Longer than one read: the limit still holds exactly.
    put("/proc/big", std::string(10000, 'x'));
    ASSERT_EQ(p.readFile(root + "/proc/big", 9000, text), 0);
    EXPECT_EQ(text.size(), 9000u);
    // Failures come back as the errno value itself, not as -1.
    EXPECT_EQ(p.readFile(root + "/proc/missing", 16, text), ENOENT);
    EXPECT_EQ(p.readFile(root + "/proc", 16, text), EISDIR);

    // The stale entry is absent from the expected list below, so listDir replaces the vector's
    // contents rather than appending.
    std::vector<std::string> names{"stale"};
    ASSERT_EQ(p.listDir(root + "/sys/class/scsi_host", names), 0);
    // Directory order is not fixed, so the names are sorted before comparing; "." and ".." stay in
    // the listing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "host2"}));
    EXPECT_EQ(p.listDir(root + "/sys/class/missing", names), ENOENT);
    EXPECT_EQ(p.listDir(root + "/proc/devices", names), ENOTDIR);
}

TEST_F(LinuxPlatformCalls, DeviceNodesAreMadeStatedOpenedAndRemoved)
{
    Platform::NodeInfo node{};
    // /dev/null is the system's own node, character device 1:3 on Linux.
    ASSERT_EQ(p.statNode("/dev/null", node), 0);
    EXPECT_TRUE(node.isCharDevice);
    EXPECT_EQ(node.major, 1u);
    EXPECT_EQ(node.minor, 3u);
    // A regular file stats without error but is not a character device.
    ASSERT_EQ(p.statNode(root + "/proc/devices", node), 0);
    EXPECT_FALSE(node.isCharDevice);
    EXPECT_EQ(p.statNode(root + "/dev/qva0", node), ENOENT);

    // Making a node needs the right to; without it the errno comes back.
    const std::string path = root + "/dev/qva0";
    // The node takes the same numbers as /dev/null, so the stat after it can check the same major
    // and minor.
    const int made = p.mknodChar(path, 0600, 1, 3);
    if (made == 0) {
        ASSERT_EQ(p.statNode(path, node), 0);
        EXPECT_TRUE(node.isCharDevice);
        EXPECT_EQ(node.major, 1u);
        EXPECT_EQ(node.minor, 3u);
        // A second make on an existing path gives EEXIST; the unlink after it means the ENOENT
        // below holds in both branches.
        EXPECT_EQ(p.mknodChar(path, 0600, 1, 3), EEXIST);
        EXPECT_EQ(p.unlink(path), 0);
    } else {
        EXPECT_EQ(made, EPERM);
    }
    EXPECT_EQ(p.unlink(path), ENOENT);

    int fd = -1;
    ASSERT_EQ(p.openDevice("/dev/null", fd), 0);
    ASSERT_GE(fd, 0);
    std::uint8_t buf[8] = {};
    int result = 0;
    // The request's errno comes back as the return value, and result holds the raw -1 the system
    // call gave.
    EXPECT_EQ(p.ioctl(fd, 0x5401 /* a terminal request */, buf, sizeof buf, result), ENOTTY);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(p.closeDevice(fd), 0);
    // closeDevice takes the descriptor by value, so fd still holds the closed number and closing
    // it again gives EBADF.
    EXPECT_EQ(p.closeDevice(fd), EBADF);
    EXPECT_EQ(p.openDevice(root + "/dev/qva9", fd), ENOENT);
    EXPECT_EQ(p.openDevice(root + "/dev", fd), EISDIR);
}

TEST_F(LinuxPlatformCalls, WritesReplaceAppendAndCreateOnlyNewFiles)
{
    // A sysfs-style attribute: opened for writing, never created.
    int h = -1;
    EXPECT_EQ(p.openWrite(root + "/sys/class/scsi_host/host2/scan", h), ENOENT);
    put("/sys/class/scsi_host/host2/scan", "");
    ASSERT_EQ(p.openWrite(root + "/sys/class/scsi_host/host2/scan", h), 0);
    EXPECT_EQ(p.writeText(h, "- - -"), 0);
    EXPECT_EQ(p.closeWrite(h), 0);
    // The text lands exactly as given, with no newline added.
    EXPECT_EQ(contents("/sys/class/scsi_host/host2/scan"), "- - -");
    // A closed handle is no longer usable for writing.
    EXPECT_EQ(p.writeText(h, "x"), EBADF);

    // The first append creates the file; the second adds to its end.
    ASSERT_EQ(p.appendFile(root + "/log", "one\n"), 0);
    ASSERT_EQ(p.appendFile(root + "/log", "two\n"), 0);
    EXPECT_EQ(contents("/log"), "one\ntwo\n");
    // A missing parent directory is not created.
    EXPECT_EQ(p.appendFile(root + "/nodir/log", "x"), ENOENT);

    ASSERT_EQ(p.writeFile(root + "/data", {1, 2, 3}), 0);
    ASSERT_EQ(p.writeFile(root + "/data", {}), 0);  // replaced, not appended
    EXPECT_EQ(contents("/data"), "");
    EXPECT_EQ(p.writeFile(root + "/nodir/data", {1}), ENOENT);

    // createNewFile opens a handle for writeBytes and closeFile, a pair apart from openWrite and
    // closeWrite.
    ASSERT_EQ(p.createNewFile(root + "/new", h), 0);
    const std::uint8_t bytes[] = {'a', 'b', 0, 'c'};
    EXPECT_EQ(p.writeBytes(h, bytes, sizeof bytes), 0);
    EXPECT_EQ(p.closeFile(h), 0);
    // The zero byte survives both writeBytes and readFile; the expected string is built with
    // length 4 because the literal alone would stop at the zero.
    EXPECT_EQ(contents("/new"), std::string("ab\0c", 4));
    EXPECT_EQ(p.createNewFile(root + "/new", h), EEXIST);
    ASSERT_EQ(::symlink((root + "/nowhere").c_str(), (root + "/dangling").c_str()), 0);
    // A dangling symlink counts as existing, so createNewFile does not create the file the link
    // points to.
    EXPECT_EQ(p.createNewFile(root + "/dangling", h), EEXIST);
    EXPECT_EQ(p.writeBytes(-1, bytes, 1), EBADF);
    EXPECT_EQ(p.closeFile(-1), EBADF);

    Platform::FileInfo info{};
    // The size counts all four bytes, the zero byte among them.
    ASSERT_EQ(p.statFile(root + "/new", info), 0);
    EXPECT_TRUE(info.isRegular);
    EXPECT_EQ(info.size, 4u);
    ASSERT_EQ(p.statFile(root + "/proc", info), 0);
    EXPECT_FALSE(info.isRegular);
    // statFile follows the link, so the dangling one gives ENOENT, unlike createNewFile's EEXIST
    // above.
    EXPECT_EQ(p.statFile(root + "/dangling", info), ENOENT);

    ASSERT_EQ(p.renameFile(root + "/new", root + "/moved"), 0);
    EXPECT_EQ(contents("/moved"), std::string("ab\0c", 4));
    // The source name is gone once renamed.
    EXPECT_EQ(p.renameFile(root + "/new", root + "/again"), ENOENT);
    EXPECT_EQ(p.removeFile(root + "/moved"), 0);
    EXPECT_EQ(p.removeFile(root + "/moved"), ENOENT);
}

TEST_F(LinuxPlatformCalls, HostFactsComeFromTheRunningSystem)
{
    Platform::UnameInfo u;
    // Only non-empty is checked, since release and machine differ from host to host.
    ASSERT_EQ(p.uname(u), 0);
    EXPECT_FALSE(u.release.empty());
    EXPECT_FALSE(u.machine.empty());
#if defined(__x86_64__)
    EXPECT_EQ(p.buildArch(), "x86_64");
#endif
    std::string host;
    ASSERT_EQ(p.hostName(host), 0);
    // One byte short of the buffer and zero-filled, so the name stays terminated even if
    // gethostname truncates it.
    char expected[256] = {};
    ASSERT_EQ(::gethostname(expected, sizeof expected - 1), 0);
    EXPECT_EQ(host, expected);
    EXPECT_EQ(p.getUid(), ::getuid());

    ASSERT_EQ(::setenv("QV_PLATFORM_CALLS_PROBE", "set", 1), 0);
    std::string value;
    EXPECT_TRUE(p.getEnv("QV_PLATFORM_CALLS_PROBE", value));
    EXPECT_EQ(value, "set");
    ::unsetenv("QV_PLATFORM_CALLS_PROBE");
    // On a missing variable getEnv returns false and leaves out as it was.
    value = "kept";
    EXPECT_FALSE(p.getEnv("QV_PLATFORM_CALLS_PROBE", value));
    EXPECT_EQ(value, "kept");

    // before is read first, so the platform's now cannot be earlier; five seconds of slack allows
    // a slow run.
    const std::time_t before = std::time(nullptr);
    p.sleepMicros(0);
    const std::time_t now = p.now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5);
    // Like ctime, the text for the epoch ends in a newline.
    const std::string text = p.ctimeText(0);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NE(text.find("19"), std::string::npos);  // 1969 or 1970 by time zone
}

}  // namespace linux_platform_calls
