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

#include "support/StubPlatform.h"
#include "base/ProcessState.h"
#include "shell/Main.h"

class FakeShellPlatform : public StubPlatform {
public:
    std::string host = "node7.example.org";
    int hostError = 0;
    std::string release = "5.10.0-test";
    int unameError = 0;
    std::map<std::string, std::string> appended;
    int appendError = 0;

    int uname(UnameInfo& out) override
    {
        if (unameError != 0) return unameError;
        out.release = release;
        out.machine = "x86_64";
        return 0;
    }
    int appendFile(const std::string& path, const std::string& text) override
    {
        if (appendError != 0) return appendError;
        appended[path] += text;
        return 0;
    }
    std::time_t now() override { return 1800000000; }
    std::string ctimeText(std::time_t) override { return "Mon Dec 14 01:39:18 2026\n"; }
    int hostName(std::string& out) override
    {
        if (hostError != 0) return hostError;
        out = host;
        return 0;
    }
};

// Installs a fresh FakeShellPlatform and captures the standard streams; every
// test starts from a fresh process state.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<FakeShellPlatform>();
        fake = owned.get();
        installPlatform(std::move(owned));
        oldIn_ = std::cin.rdbuf(in_.rdbuf());
        oldOut_ = std::cout.rdbuf(out_.rdbuf());
        oldErr_ = std::cerr.rdbuf(err_.rdbuf());
    }
    void TearDown() override
    {
        resetProcessState();
        std::cin.rdbuf(oldIn_);
        std::cout.rdbuf(oldOut_);
        std::cerr.rdbuf(oldErr_);
        std::cin.clear();
    }

    void typeInput(const std::string& text)
    {
        in_.str(text);
        in_.clear();
        std::cin.clear();
    }
    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }
    void clearOutput()
    {
        out_.str("");
        err_.str("");
    }

    // Runs the tool's entry with these arguments after the program name.
    int run(const std::vector<std::string>& args)
    {
        std::vector<std::string> storage;
        storage.push_back("qv_cli");
        storage.insert(storage.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& s : storage) argv.push_back(&s[0]);
        argv.push_back(nullptr);
        return qvMain(static_cast<int>(storage.size()), argv.data());
    }

    FakeShellPlatform* fake = nullptr;

private:
    std::istringstream in_;
    std::ostringstream out_;
    std::ostringstream err_;
    std::streambuf* oldIn_ = nullptr;
    std::streambuf* oldOut_ = nullptr;
    std::streambuf* oldErr_ = nullptr;
};
