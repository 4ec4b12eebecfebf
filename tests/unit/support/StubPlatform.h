/*
 * Answers file reads and environment lookups from the public maps and logs each read, while every
 * other service either is refused or returns a fixed value. Tests fill uid, env and files, install
 * the stub through installStubPlatform, run the code under test, then inspect readPaths and
 * largestRead to see what it tried to read and how much it asked for.
 */
#pragma once
// A platform for unit tests that need only a few process services: a user id,
// an environment and files served from memory. Everything else is refused
// with ENOSYS, so a test notices when the code under test reaches further.
#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

class StubPlatform : public Platform {
public:
    unsigned uid = 0;
    std::map<std::string, std::string> env;
    std::map<std::string, std::string> files;
    // Every path passed to readFile, in call order, including paths that were not found.
    std::vector<std::string> readPaths;
    // The largest maxBytes seen across all readFile calls, found or not; it stays 0 until the
    // first read.
    std::size_t largestRead = 0;

    int readFile(const std::string& path, std::size_t maxBytes, std::string& out) override
    {
        readPaths.push_back(path);
        largestRead = std::max(largestRead, maxBytes);
        auto it = files.find(path);
        if (it == files.end()) return ENOENT;
        // Truncates to the caller's limit: a 10-byte entry read with maxBytes 4 yields its first 4
        // bytes, and maxBytes 0 yields an empty string with success. On ENOENT above, out is left
        // untouched.
        out = it->second.substr(0, maxBytes);
        return 0;
    }
    bool getEnv(const std::string& name, std::string& out) override
    {
        auto it = env.find(name);
        // An absent name returns false and leaves out unchanged; a name mapped to an empty value
        // still returns true.
        if (it == env.end()) return false;
        out = it->second;
        return true;
    }
    unsigned getUid() override { return uid; }

    int uname(UnameInfo&) override { return ENOSYS; }
    std::string buildArch() override { return "x86_64"; }
    int listDir(const std::string&, std::vector<std::string>&) override { return ENOSYS; }
    int statNode(const std::string&, NodeInfo&) override { return ENOSYS; }
    int mknodChar(const std::string&, unsigned, unsigned, unsigned) override { return ENOSYS; }
    int unlink(const std::string&) override { return ENOSYS; }
    int openDevice(const std::string&, int&) override { return ENOSYS; }
    int closeDevice(int) override { return ENOSYS; }
    int ioctl(int, unsigned long, std::uint8_t*, std::size_t, int&) override { return ENOSYS; }
    int openWrite(const std::string&, int&) override { return ENOSYS; }
    int writeText(int, const std::string&) override { return ENOSYS; }
    int closeWrite(int) override { return ENOSYS; }
    int appendFile(const std::string&, const std::string&) override { return ENOSYS; }
    int writeFile(const std::string&, const std::vector<std::uint8_t>&) override { return ENOSYS; }
    int createNewFile(const std::string&, int&) override { return ENOSYS; }
    int writeBytes(int, const std::uint8_t*, std::size_t) override { return ENOSYS; }
    int closeFile(int) override { return ENOSYS; }
    int renameFile(const std::string&, const std::string&) override { return ENOSYS; }
    int removeFile(const std::string&) override { return ENOSYS; }
    int statFile(const std::string&, FileInfo&) override { return ENOSYS; }
    int readBinaryFile(const std::string&, std::size_t, std::vector<std::uint8_t>&) override { return ENOSYS; }
    // These few are not refused: sleeping returns at once, the clock reads 0 and its text matches
    // that epoch, so code that only waits or stamps times still runs.
    void sleepMicros(unsigned) override {}
    std::time_t now() override { return 0; }
    std::string ctimeText(std::time_t) override { return "Thu Jan  1 00:00:00 1970\n"; }
    int hostName(std::string&) override { return ENOSYS; }
};

// Installs a fresh stub and returns it (the platform owns it).
inline StubPlatform& installStubPlatform()
{
    auto stub = std::make_unique<StubPlatform>();
    // The reference is taken before the move empties the unique_ptr; the object itself stays where
    // it is, now owned by the installed platform.
    StubPlatform& ref = *stub;
    installPlatform(std::move(stub));
    return ref;
}
