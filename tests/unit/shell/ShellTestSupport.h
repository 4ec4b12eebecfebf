/*
 * An in-memory Platform for shell tests and a fixture that installs it. FakeShellPlatform answers
 * from public fields a test sets beforehand and keeps appends in a map; a nonzero error field is
 * returned in place of its call's work, and the device, directory and write calls fail at once
 * with a fixed errno. ShellTest installs a fresh fake for each test, keeps a raw pointer for
 * setting those fields, swaps the three standard streams for string streams, and in TearDown
 * resets the process state before putting the streams back.
 */
#pragma once
// A small in-memory platform for the shell's tests: user id, host name,
// environment, kernel release, clock, readable files and an append log; plus
// redirection of the standard streams and a fixture that resets the process.
#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/ProcessState.h"
#include "shell/Main.h"

class FakeShellPlatform : public Platform {
public:
    unsigned uid = 0;
    std::string host = "node7.example.org";
    // When nonzero, hostName returns this errno and leaves its out untouched.
    int hostError = 0;
    std::map<std::string, std::string> env;
    std::string release = "5.10.0-test";
    // When nonzero, uname returns this errno and fills nothing.
    int unameError = 0;
    std::map<std::string, std::string> files;
    // Keyed by path; each append is concatenated onto the text before it, in call order.
    std::map<std::string, std::string> appended;
    // When nonzero, appendFile fails with it and records nothing in appended.
    int appendError = 0;

    int uname(UnameInfo& out) override
    {
        if (unameError != 0) return unameError;
        out.release = release;
        out.machine = "x86_64";
        return 0;
    }
    std::string buildArch() override { return "x86_64"; }
    int readFile(const std::string& path, std::size_t maxBytes, std::string& out) override
    {
        auto it = files.find(path);
        if (it == files.end()) return ENOENT;
        // substr cuts at maxBytes like the real read's limit; a maxBytes beyond the text's length
        // returns the whole text.
        out = it->second.substr(0, maxBytes);
        return 0;
    }
    // These calls fail at once, so shell code that reaches a device, a directory listing or a
    // sysfs write sees an error and never a real system.
    int listDir(const std::string&, std::vector<std::string>&) override { return ENOENT; }
    int statNode(const std::string&, NodeInfo&) override { return ENOENT; }
    int mknodChar(const std::string&, unsigned, unsigned, unsigned) override { return EPERM; }
    int unlink(const std::string&) override { return ENOENT; }
    int openDevice(const std::string&, int&) override { return ENOENT; }
    int closeDevice(int) override { return EBADF; }
    int ioctl(int, unsigned long, std::uint8_t*, std::size_t, int&) override { return EBADF; }
    int openWrite(const std::string&, int&) override { return ENOENT; }
    int writeText(int, const std::string&) override { return EBADF; }
    int closeWrite(int) override { return EBADF; }
    int appendFile(const std::string& path, const std::string& text) override
    {
        if (appendError != 0) return appendError;
        appended[path] += text;
        return 0;
    }
    // writeFile is refused with EACCES, not ENOENT, so a test can tell a refused write from a
    // missing file.
    int writeFile(const std::string&, const std::vector<std::uint8_t>&) override { return EACCES; }
    int statFile(const std::string&, FileInfo&) override { return ENOENT; }
    int readBinaryFile(const std::string&, std::size_t, std::vector<std::uint8_t>&) override { return ENOENT; }
    // No waiting, so code that sleeps between tries runs at once.
    void sleepMicros(unsigned) override {}
    // A fixed clock and a fixed text, whatever the argument, keep any output that shows the time
    // identical on every run.
    std::time_t now() override { return 1800000000; }
    std::string ctimeText(std::time_t) override { return "Mon Dec 14 01:39:18 2026\n"; }
    unsigned getUid() override { return uid; }
    int hostName(std::string& out) override
    {
        if (hostError != 0) return hostError;
        out = host;
        return 0;
    }
    bool getEnv(const std::string& name, std::string& out) override
    {
        auto it = env.find(name);
        if (it == env.end()) return false;
        out = it->second;
        return true;
    }
};

// Installs a fresh FakeShellPlatform and captures the standard streams; every
// test starts from a fresh process state.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<FakeShellPlatform>();
        // The pointer is taken before the move, since owned is empty after it.
        fake = owned.get();
        installPlatform(std::move(owned));
        // rdbuf returns the buffer it replaces, kept for TearDown to put back.
        oldIn_ = std::cin.rdbuf(in_.rdbuf());
        oldOut_ = std::cout.rdbuf(out_.rdbuf());
        oldErr_ = std::cerr.rdbuf(err_.rdbuf());
    }
    void TearDown() override
    {
        // The reset runs while the streams are still captured, so whatever it prints lands in the
        // buffers, not on the terminal.
        resetProcessState();
        std::cin.rdbuf(oldIn_);
        std::cout.rdbuf(oldOut_);
        std::cerr.rdbuf(oldErr_);
        // Clears end-of-input or failure bits a test's reads left on std::cin, so later tests can
        // read.
        std::cin.clear();
    }

    void typeInput(const std::string& text)
    {
        // str replaces any unread input; both streams' flags are cleared so reading works again
        // after an earlier read hit the end.
        in_.str(text);
        in_.clear();
        std::cin.clear();
    }
    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }
    void clearOutput()
    {
        // Emptied so that the checks after it see only output written from here on.
        out_.str("");
        err_.str("");
    }

    // Runs the tool's entry with these arguments after the program name.
    int run(const std::vector<std::string>& args)
    {
        // storage keeps the strings alive while argv points into them; argv[0] is the program name
        // and the list ends in nullptr, which argc does not count.
        std::vector<std::string> storage;
        storage.push_back("qv_cli");
        storage.insert(storage.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& s : storage) argv.push_back(&s[0]);
        argv.push_back(nullptr);
        return qvMain(static_cast<int>(storage.size()), argv.data());
    }

    // Set in SetUp; the fixture does not own it, the installed platform does.
    FakeShellPlatform* fake = nullptr;

private:
    std::istringstream in_;
    std::ostringstream out_;
    std::ostringstream err_;
    std::streambuf* oldIn_ = nullptr;
    std::streambuf* oldOut_ = nullptr;
    std::streambuf* oldErr_ = nullptr;
};
