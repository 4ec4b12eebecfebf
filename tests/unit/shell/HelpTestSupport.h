/*
 * Helpers for output tests: installEnv installs a stub platform with the given environment,
 * CoutCapture sends std::cout into a buffer until it is destroyed, and splitLines cuts text at
 * newlines.
 */
#pragma once
// An environment for the help object, and a capture of std::cout.
#include <cerrno>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/StubPlatform.h"

inline void installEnv(std::map<std::string, std::string> env)
{
    installStubPlatform().env = std::move(env);
}

class CoutCapture {
public:
    // buffer_ is declared before old_, so it is built before its rdbuf() is handed to std::cout
    // here.
    CoutCapture() : old_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(old_); }
    std::string text() const { return buffer_.str(); }

private:
    std::ostringstream buffer_;
    std::streambuf* old_;
};

// Text after the last newline is dropped: "a\nb" gives only "a", and an empty text gives no lines.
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
