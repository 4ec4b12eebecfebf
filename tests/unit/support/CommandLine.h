#pragma once
// One run of the tool written as a line, as tests/tools/trace_run and the
// field machine tests take it: the words after the tool's name ('...' and
// "..." keep blanks), "NAME=value " settings of the environment before them,
// and " <<< TEXT" after them for standard input ("\n" in TEXT ends a line; a
// line end is added).
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/OneShot.h"

struct CommandLine {
    std::vector<std::pair<std::string, std::string>> env;
    std::vector<std::string> words;
    std::string input;
};

inline std::vector<std::string> splitCommandWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            const std::size_t end = text.find(c, i + 1);
            word += text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            inWord = true;
            i = end == std::string::npos ? text.size() : end;
        } else if (c == ' ' || c == '\t') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

inline CommandLine parseCommandLine(const std::string& line)
{
    CommandLine run;
    std::string command = line;
    const std::size_t in = line.find(" <<< ");
    if (in != std::string::npos) {
        command = line.substr(0, in);
        const std::string text = line.substr(in + 5);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
                run.input += '\n';
                ++i;
            } else {
                run.input += text[i];
            }
        }
        run.input += '\n';
    }
    const std::vector<std::string> words = splitCommandWords(command);
    std::size_t first = 0;
    for (; first < words.size(); ++first) {
        const std::string& w = words[first];
        const std::size_t eq = w.find('=');
        if (eq == std::string::npos || eq == 0 ||
            w.substr(0, eq).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789") != std::string::npos)
            break;
        run.env.push_back({w.substr(0, eq), w.substr(eq + 1)});
    }
    run.words.assign(words.begin() + static_cast<std::ptrdiff_t>(first), words.end());
    return run;
}

// Runs it in this process (as runOneShot does), its settings in the
// environment for the run only.
inline OneShotResult runCommandLine(const std::string& line)
{
    CommandLine run = parseCommandLine(line);
    for (const auto& e : run.env) ::setenv(e.first.c_str(), e.second.c_str(), 1);
    run.words.insert(run.words.begin(), "qv_cli");
    std::vector<char*> argv;
    for (std::string& w : run.words) argv.push_back(&w[0]);
    argv.push_back(nullptr);
    OneShotResult result;
    {
        OneShotStreams streams;
        streams.in.str(run.input);
        result.status = qvMain(static_cast<int>(run.words.size()), argv.data());
        result.out = streams.out.str();
        result.err = streams.err.str();
    }
    for (const auto& e : run.env) ::unsetenv(e.first.c_str());
    return result;
}

// The command lines of a file of them ("#" comments and blank lines left
// out), as a machine's .lines file holds them.
inline std::vector<std::string> readCommandLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

inline bool isListingLine(const std::string& line)
{
    return line.find("show") != std::string::npos || line.rfind("info", 0) == 0 ||
           line.find(" info") != std::string::npos;
}
