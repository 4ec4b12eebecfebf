#pragma once
// One command of the tool run in this process, as typed after its name, with
// its standard streams captured (standard input empty, or the given text).
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/Main.h"

struct OneShotResult {
    int status = 0;
    std::string out, err;
};

struct OneShotStreams {
    std::istringstream in;
    std::ostringstream out, err;
    std::streambuf* oldIn = std::cin.rdbuf(in.rdbuf());
    std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
    ~OneShotStreams()
    {
        std::cin.rdbuf(oldIn);
        std::cout.rdbuf(oldOut);
        std::cerr.rdbuf(oldErr);
        std::cin.clear();
    }
};

inline OneShotResult runOneShot(std::vector<std::string> words, const std::string& input = "")
{
    words.insert(words.begin(), "qv_cli");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(&w[0]);
    argv.push_back(nullptr);
    OneShotStreams streams;
    streams.in.str(input);
    OneShotResult result;
    result.status = qvMain(static_cast<int>(words.size()), argv.data());
    result.out = streams.out.str();
    result.err = streams.err.str();
    return result;
}

// The same, from a line split at blanks (no word of it holds one).
inline OneShotResult runOneShotLine(const std::string& line, const std::string& input = "")
{
    std::vector<std::string> words;
    std::istringstream split(line);
    for (std::string w; split >> w;) words.push_back(w);
    return runOneShot(words, input);
}
