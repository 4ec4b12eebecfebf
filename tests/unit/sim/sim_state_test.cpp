// State directories: persistence, atomic saves, the lock, and how a run starts.
#include <gtest/gtest.h>

#include "sim/MachineJson.h"
#include "sim/Session.h"
#include "sim/TestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Fixture giving each test its own fresh directory under /tmp, removed with everything in it after
// the test.
class SimState : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the trailing XXXXXX in place, so the template must be a writable array,
        // not a string literal.
        char tmpl[] = "/tmp/qv_sim_stateXXXXXX";
        // An assertion failing in SetUp stops the test before its body runs, so no test works
        // against an empty root_.
        ASSERT_TRUE(::mkdtemp(tmpl));
        root_ = tmpl;
    }
    void TearDown() override { std::system(("rm -rf '" + root_ + "'").c_str()); }

    std::string path(const std::string& name) const { return root_ + "/" + name; }

    // Lists a directory's names without dot entries, sorted so tests can compare against an exact
    // vector; an unopenable directory gives an empty list.
    std::vector<std::string> entries(const std::string& dir) const
    {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(dir.c_str())) {
            while (dirent* e = ::readdir(d))
                if (e->d_name[0] != '.') names.push_back(e->d_name);
            ::closedir(d);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string root_;
};

// Reads a whole file into a string; a missing file reads as empty.
std::string slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(SimState, WhatTheToolChangedIsThereNextRun)
{
    {
        // The inner block is the first run; it ends before the second StateDir locks the same
        // directory.
        sim::StateDir dir(path("state"));
        dir.lock();
        EXPECT_FALSE(dir.hasState());
        sim::SimPlatform& p = sim::installDemoMachine();
        int h;
        // Character node with major 251, minor 15, looked up again after the reload.
        ASSERT_EQ(platform().mknodChar("/dev/qva15", 0600, 251, 15), 0);
        ASSERT_EQ(platform().openWrite("/proc/scsi/scsi", h), 0);
        // This text adds SCSI address 1:0:2:0, which scsiPresent checks after the reload.
        ASSERT_EQ(platform().writeText(h, "scsi add-single-device 1 0 2 0"), 0);
        platform().closeWrite(h);
        ASSERT_EQ(platform().appendFile("/var/log/qv_mgmt.log", "logged\n"), 0);
        // A fault making the next open fail with errno 5 (EIO); it fires on the following line and
        // must not come back after the reload.
        p.machine().faults.list.push_back(sim::faultFromJson(nlohmann::json::parse(R"({"call":"open","errno":5})"), "f"));
        int fd;
        EXPECT_EQ(platform().openDevice("/dev/qva15", fd), EIO);
        dir.save(p.machine());
    }
    sim::StateDir dir(path("state"));
    dir.lock();
    ASSERT_TRUE(dir.hasState());
    // The second run starts from the saved state, not from the demo machine.
    sim::SimPlatform& p = sim::installMachine(dir.load());
    Platform::NodeInfo n;
    EXPECT_EQ(platform().statNode("/dev/qva15", n), 0);
    EXPECT_TRUE(p.machine().scsiPresent(1, 0, 2, 0));
    std::string log;
    EXPECT_EQ(platform().readFile("/var/log/qv_mgmt.log", 100, log), 0);
    EXPECT_EQ(log, "logged\n");
    int fd;
    EXPECT_EQ(platform().openDevice("/dev/qva15", fd), 0);  // the fault fired once, in the first run
    platform().closeDevice(fd);
}

TEST_F(SimState, SaveReplacesTheFileWholeAndLeavesNoTemporaryFile)
{
    sim::StateDir dir(path("state"));
    dir.lock();
    auto m = sim::machineFromText(sim::demoMachineText());
    dir.save(*m);
    std::string before = slurp(dir.statePath());
    // Opened before the second save; if the save renames a new file into place, this stream still
    // reads the old inode's contents.
    std::ifstream reader(dir.statePath());  // a reader of the old file keeps it whole
    m->hostName = "renamed";
    dir.save(*m);
    std::stringstream old;
    old << reader.rdbuf();
    EXPECT_EQ(old.str(), before);
    EXPECT_NE(slurp(dir.statePath()).find("\"renamed\""), std::string::npos);
    // Only the lock and the state file remain, so no temporary file outlives a successful save.
    EXPECT_EQ(entries(path("state")), (std::vector<std::string>{"lock", "machine.json"}));
}

// Saving content equal to what is on disk must keep the same inode; a real change must produce a
// new one.
TEST_F(SimState, AnUnchangedMachineLeavesTheFileAlone)
{
    sim::StateDir dir(path("state"));
    dir.lock();
    auto m = sim::machineFromText(sim::demoMachineText());
    dir.save(*m);
    struct stat first, second;
    ASSERT_EQ(::stat(dir.statePath().c_str(), &first), 0);
    dir.save(*dir.load());
    ASSERT_EQ(::stat(dir.statePath().c_str(), &second), 0);
    EXPECT_EQ(second.st_ino, first.st_ino);  // not replaced
    m->hostName = "renamed";
    dir.save(*m);
    ASSERT_EQ(::stat(dir.statePath().c_str(), &second), 0);
    EXPECT_NE(second.st_ino, first.st_ino);
    EXPECT_EQ(dir.load()->hostName, "renamed");
}

// Symlinks at the names a temporary file might take must be neither followed nor removed by a
// save.
TEST_F(SimState, SaveNeverWritesThroughALinkPlantedAtAGuessableName)
{
    sim::StateDir dir(path("state"));
    dir.lock();
    std::ofstream(path("victim")) << "keep me\n";
    // The names a pid-based scheme would pick, and the plain one.
    const std::vector<std::string> planted = {dir.statePath() + ".tmp." + std::to_string(::getpid()),
                                              dir.statePath() + ".tmp"};
    // Both planted links point at the victim file, whose contents must stay "keep me".
    for (const std::string& name : planted) ASSERT_EQ(::symlink(path("victim").c_str(), name.c_str()), 0);
    dir.save(*sim::machineFromText(R"({"hostName":"saved"})"));
    EXPECT_EQ(slurp(path("victim")), "keep me\n");
    EXPECT_EQ(dir.load()->hostName, "saved");
    struct stat st;
    for (const std::string& name : planted) {
        ASSERT_EQ(::lstat(name.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
    ASSERT_EQ(::stat(dir.statePath().c_str(), &st), 0);
    // The saved state is readable and writable by its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Lock, state file and the two untouched links.
    EXPECT_EQ(entries(path("state")).size(), 2u + planted.size());
}

TEST_F(SimState, AFailedSaveRemovesItsTemporaryFile)
{
    sim::StateDir dir(path("state"));
    dir.lock();
    // A directory in the state's place: the rename fails.
    ASSERT_EQ(::mkdir(dir.statePath().c_str(), 0755), 0);
    std::ofstream(dir.statePath() + "/x") << "x";
    try {
        dir.save(*sim::machineFromText("{}"));
        ADD_FAILURE();
    } catch (const sim::MachineError& e) {
        // find(...) == 0 checks that the message starts with the path and "cannot replace"; the OS
        // reason follows.
        EXPECT_EQ(std::string(e.what()).find(dir.statePath() + ": cannot replace: "), 0u) << e.what();
    }
    // "machine.json" here is still the directory; no temporary file was left beside it.
    EXPECT_EQ(entries(path("state")), (std::vector<std::string>{"lock", "machine.json"}));
}

TEST_F(SimState, AStateThatCannotBeReadIsRefusedAndLeftAsItIs)
{
    // 50000 opening brackets, far past the nesting limit of 100 the parser reports.
    const std::string deep = "{\"controllers\":[{\"driver\":\"qv-heron\",\"host\":1,\"firmware\":{\"params\":" +
                             std::string(50000, '[') + std::string(50000, ']') + "}}]}";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"clock":{"now":1e400}})", "number overflow parsing '1e400'"},
        {deep, "parse error at line 1, column 164: nested deeper than 100 levels"},
    };
    for (const auto& c : cases) {
        sim::StateDir dir(path("state"));
        dir.lock();
        std::ofstream(dir.statePath()) << c.first;
        // The lock is released so session.open can take it.
        dir.unlock();
        sim::Session session;
        try {
            session.open({path("state"), ""});
            ADD_FAILURE();
        } catch (const sim::MachineError& e) {
            EXPECT_EQ(std::string(e.what()), dir.statePath() + ": " + c.second);
        }
        // A refused state is left byte for byte as it was.
        EXPECT_EQ(slurp(dir.statePath()), c.first);
    }
}

TEST_F(SimState, AStateOrMachineFileLargerThanAnyMachineIsRefusedUnreadAndLeftAsItIs)
{
    sim::StateDir dir(path("state"));
    dir.lock();
    dir.unlock();
    const std::string machineFile = path("huge.json");
    for (const std::string& file : {dir.statePath(), machineFile}) {
        // Sparse: its size is all that is looked at.
        std::ofstream(file).close();
        // One byte over the limit; the file is sparse, so no data is written.
        ASSERT_EQ(::truncate(file.c_str(), sim::kMaxMachineFileBytes + 1), 0);
    }
    const std::string message = ": larger than 32 MiB, the most a machine file may hold";
    try {
        sim::Session().open({path("state"), ""});
        ADD_FAILURE();
    } catch (const sim::MachineFileTooLarge& e) {
        EXPECT_EQ(std::string(e.what()), dir.statePath() + message);
    }
    try {
        // A fresh state directory seeded from an oversized machine file fails the same way.
        sim::Session().open({path("new"), machineFile});
        ADD_FAILURE();
    } catch (const sim::MachineFileTooLarge& e) {
        EXPECT_EQ(std::string(e.what()), machineFile + message);
    }
    struct stat st;
    ASSERT_EQ(::stat(dir.statePath().c_str(), &st), 0);
    EXPECT_EQ(static_cast<std::size_t>(st.st_size), sim::kMaxMachineFileBytes + 1);
    // The refused open did not create the new state directory.
    EXPECT_NE(::stat(path("new").c_str(), &st), 0);
}

TEST_F(SimState, ASecondRunWaitsForTheFirstToSaveAndSaysSoAfterASecond)
{
    struct Case {
        int holdMillis;
        bool said;
    };
    // A 300 ms hold gives no message; a 1300 ms hold passes the one-second mark and prints one.
    for (const Case& k : {Case{300, false}, Case{1300, true}}) {
        {
            sim::StateDir dir(path("state"));
            dir.lock();
            dir.save(*sim::machineFromText("{}"));
        }
        // The child writes one byte once it holds the lock, so the parent's lock() is sure to
        // wait.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The first run: holds the lock a while, then saves its change.
            sim::StateDir dir(path("state"));
            dir.lock();
            auto m = dir.load();
            (void)!::write(ready[1], "x", 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(k.holdMillis));
            m->hostName = "first";
            dir.save(*m);
            ::_exit(0);
        }
        char c;
        // Blocks until the child holds the lock.
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        sim::StateDir dir(path("state"));
        std::ostringstream err;
        // std::cerr is redirected so the waiting message can be captured and compared.
        std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
        auto start = std::chrono::steady_clock::now();
        dir.lock();
        auto waited = std::chrono::steady_clock::now() - start;
        std::cerr.rdbuf(oldErr);
        EXPECT_EQ(dir.load()->hostName, "first");
        // Half the hold time leaves slack for the gap between the child's write and the start of
        // its sleep.
        EXPECT_GE(waited, std::chrono::milliseconds(k.holdMillis / 2));
        // After the lock is taken, the parent sees the child's saved change.
        EXPECT_EQ(err.str(), k.said ? "qv_cli_sim: " + path("state") + " is in use by another run; waiting\n" : "")
            << k.holdMillis;
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        // Released so the next case's first block can lock the directory again.
        dir.unlock();
    }
}

TEST_F(SimState, ABadMachineFileCreatesNothing)
{
    std::ofstream(path("bad.json")) << "{\"uid\":";
    sim::Session session;
    sim::SessionPaths paths{path("new/state"), path("bad.json")};
    try {
        session.open(paths);
        ADD_FAILURE();
    } catch (const sim::MachineError& e) {
        EXPECT_EQ(std::string(e.what()).find(path("bad.json") + ": parse error at line 1, column 8"), 0u) << e.what();
    }
    // Only bad.json exists: a machine file that fails to parse creates neither "new" nor
    // "new/state".
    EXPECT_EQ(entries(root_), std::vector<std::string>{"bad.json"});
}

TEST_F(SimState, TheStateWinsOverTheMachineFile)
{
    std::ofstream(path("a.json")) << R"({"hostName":"a"})";
    std::ofstream(path("b.json")) << R"({"hostName":"b"})";
    {
        sim::Session session;
        auto m = session.open({path("state"), path("a.json")});
        EXPECT_EQ(m->hostName, "a");
        session.save(*m);
    }
    sim::Session session;
    // The existing state wins; b.json is ignored.
    EXPECT_EQ(session.open({path("state"), path("b.json")})->hostName, "a");
    sim::Session demo;
    // An empty machine file path with a fresh state directory starts from the demo machine.
    EXPECT_EQ(demo.open({path("demo"), ""})->hostName, "demo-host.example.com");
}

TEST_F(SimState, DefaultStateDirectory)
{
    // HOME is saved so it can be restored at the end.
    std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::unsetenv("QV_SIM_DIR");
    ::setenv("XDG_STATE_HOME", "/x/state", 1);
    // With QV_SIM_DIR unset, XDG_STATE_HOME comes first, with "qv_cli_sim" appended.
    EXPECT_EQ(sim::sessionPathsFromEnvironment().stateDir, "/x/state/qv_cli_sim");
    ::unsetenv("XDG_STATE_HOME");
    ::setenv("HOME", "/home/u", 1);
    // Next comes HOME, under .local/state.
    EXPECT_EQ(sim::sessionPathsFromEnvironment().stateDir, "/home/u/.local/state/qv_cli_sim");
    ::unsetenv("HOME");
    // With neither set, the path is relative to the working directory.
    EXPECT_EQ(sim::sessionPathsFromEnvironment().stateDir, ".sim-state");
    ::setenv("QV_SIM_DIR", "/given", 1);
    // QV_SIM_DIR is used as given.
    EXPECT_EQ(sim::sessionPathsFromEnvironment().stateDir, "/given");
    ::unsetenv("QV_SIM_DIR");
    // HOME is restored only if it held a non-empty value before.
    if (!saved.empty()) ::setenv("HOME", saved.c_str(), 1);
}

}  // namespace
