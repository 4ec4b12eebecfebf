/*
 * Gives help tests a platform whose only working call is `getEnv`, answered from a map fixed at
 * construction. Every other call returns ENOSYS or an empty or zero value. `installEnv` makes such
 * a platform current. `CoutCapture` redirects std::cout into its own buffer for its lifetime.
 * `splitLines` cuts the captured text into lines.
 */
#pragma once
// A platform that knows only an environment, and a capture of std::cout.
#include <cerrno>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"

class EnvOnlyPlatform : public Platform {
public:
    explicit EnvOnlyPlatform(std::map<std::string, std::string> env) : env_(std::move(env)) {}

    // When the name is absent, this returns false and leaves `out` untouched.
    bool getEnv(const std::string& name, std::string& out) override
    {
        auto it = env_.find(name);
        if (it == env_.end()) return false;
        out = it->second;
        return true;
    }

    // Each file, device, ioctl and host call reports ENOSYS, so code that reaches past the
    // environment gets an error instead of data; `getUid` and `now` return 0.
    int uname(UnameInfo&) override { return ENOSYS; }
    std::string buildArch() override { return ""; }
    int readFile(const std::string&, std::size_t, std::string&) override { return ENOSYS; }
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
    std::string ctimeText(std::time_t) override { return ""; }
    unsigned getUid() override { return 0; }
    int hostName(std::string&) override { return ENOSYS; }

private:
    std::map<std::string, std::string> env_;
};

inline void installEnv(std::map<std::string, std::string> env)
{
    // `installPlatform` takes the unique_ptr, so the map lives as long as that platform stays
    // installed.
    installPlatform(std::make_unique<EnvOnlyPlatform>(std::move(env)));
}

class CoutCapture {
public:
    // `buffer_` is declared before `old_`, so it is constructed before this initializer hands its
    // rdbuf to cout.
    CoutCapture() : old_(std::cout.rdbuf(buffer_.rdbuf())) {}
    // The destructor body runs before `buffer_` is destroyed, so cout is pointed back while the
    // buffer still exists.
    ~CoutCapture() { std::cout.rdbuf(old_); }
    std::string text() const { return buffer_.str(); }

private:
    std::ostringstream buffer_;
    std::streambuf* old_;
};

// Only newline-terminated pieces are kept: "a\nb" gives {"a"}, "a\n\n" gives {"a", ""}, and text
// with no newline gives an empty list.
inline std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    std::string::size_type end;
    while ((end = text.find('\n', start)) != std::string::npos) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
