/*
 * Declares the production implementation of the Platform seam. Every pure virtual of Platform is
 * overridden here, and the int-returning calls report failure as an errno value with 0 for
 * success. The two input hooks, awaitingInput and inputArrived, are not overridden, so they keep
 * the base class's empty bodies. An executable creates one of these and hands it to
 * installPlatform before anything reaches platform().
 */
#pragma once
#include "platform/Platform.h"

// Plain pass-through to libc and the kernel.
class LinuxPlatform : public Platform {
public:
    int uname(UnameInfo& out) override;
    std::string buildArch() override;
    int readFile(const std::string& path, std::size_t maxBytes, std::string& out) override;
    int listDir(const std::string& path, std::vector<std::string>& names) override;
    int statNode(const std::string& path, NodeInfo& out) override;
    int mknodChar(const std::string& path, unsigned mode, unsigned major, unsigned minor) override;
    int unlink(const std::string& path) override;
    int openDevice(const std::string& path, int& fd) override;
    int closeDevice(int fd) override;
    // The returned int is the errno. result holds the ioctl's own return value only when that int
    // is 0, so callers check the return first.
    int ioctl(int fd, unsigned long request, std::uint8_t* buf, std::size_t len, int& result) override;
    // Used in the order openWrite, then one or more writeText calls, then closeWrite, all on the
    // handle that openWrite filled in.
    int openWrite(const std::string& path, int& handle) override;
    int writeText(int handle, const std::string& text) override;
    int closeWrite(int handle) override;
    int appendFile(const std::string& path, const std::string& text) override;
    int writeFile(const std::string& path, const std::vector<std::uint8_t>& data) override;
    // Starts the createNewFile, writeBytes, closeFile, renameFile sequence. A removeFile can then
    // clean up the new name if a step before the rename fails.
    int createNewFile(const std::string& path, int& handle) override;
    int writeBytes(int handle, const std::uint8_t* data, std::size_t size) override;
    int closeFile(int handle) override;
    int renameFile(const std::string& from, const std::string& to) override;
    int removeFile(const std::string& path) override;
    int statFile(const std::string& path, FileInfo& out) override;
    int readBinaryFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out) override;
    void sleepMicros(unsigned micros) override;
    std::time_t now() override;
    std::string ctimeText(std::time_t t) override;
    unsigned getUid() override;
    int hostName(std::string& out) override;
    // Unlike most calls here this returns a bool, not an errno. envSwitchedTo reads false as the
    // switch being off.
    bool getEnv(const std::string& name, std::string& out) override;
};
