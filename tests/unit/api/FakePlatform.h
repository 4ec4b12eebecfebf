/*
 * Serves file reads from the in-memory files map and records every path asked for and the largest
 * byte limit used, so tests can check what was read and how much. Every other Platform call either
 * reports ENOSYS or returns a fixed value: architecture "x86_64", time 0, uid 0, the epoch's ctime
 * text, no environment variables. installFakePlatform hands a new fake to installPlatform and
 * returns a reference that the test then fills and inspects.
 */
#pragma once
// A tiny platform for the access-interface unit tests: files served from
// memory, every other call refused with ENOSYS.
#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace api_test {

class FakePlatform : public Platform {
public:
    // Keys must match the requested path exactly; a path that is not a key reads as ENOENT.
    std::map<std::string, std::string> files;
    // Holds paths in call order, with repeats, and includes reads that failed.
    std::vector<std::string> readPaths;
    std::size_t largestRead = 0;

    // The path and limit are recorded before the lookup, so missing files still show up in
    // readPaths. On ENOENT, out is left untouched. substr caps the result without failing: content
    // "abcdef" read with maxBytes 4 gives "abcd", and with maxBytes 100 gives all six bytes.
    int readFile(const std::string& path, std::size_t maxBytes, std::string& out) override
    {
        readPaths.push_back(path);
        largestRead = std::max(largestRead, maxBytes);
        auto it = files.find(path);
        if (it == files.end()) return ENOENT;
        out = it->second.substr(0, maxBytes);
        return 0;
    }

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
    int statFile(const std::string&, FileInfo&) override { return ENOSYS; }
    int readBinaryFile(const std::string&, std::size_t, std::vector<std::uint8_t>&) override { return ENOSYS; }
    void sleepMicros(unsigned) override {}
    std::time_t now() override { return 0; }
    std::string ctimeText(std::time_t) override { return "Thu Jan  1 00:00:00 1970\n"; }
    unsigned getUid() override { return 0; }
    int hostName(std::string&) override { return ENOSYS; }
    bool getEnv(const std::string&, std::string&) override { return false; }
};

// Installs a fresh fake and returns it (the platform owns it).
inline FakePlatform& installFakePlatform()
{
    auto fake = std::make_unique<FakePlatform>();
    // The reference must be taken before the move, because fake is empty afterwards.
    FakePlatform& ref = *fake;
    installPlatform(std::move(fake));
    return ref;
}

}  // namespace api_test
