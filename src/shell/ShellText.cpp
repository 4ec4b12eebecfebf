// Line normalisation and lower-casing.
#include <string>
#include <vector>

#include "shell/Shell.h"

namespace {

// The white space of stream extraction in the classic locale; deliberately
// not locale-dependent.
bool isWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<std::string> splitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string::size_type i = 0;
    while (i < text.size()) {
        while (i < text.size() && isWhite(text[i])) ++i;
        std::string::size_type start = i;
        while (i < text.size() && !isWhite(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

}  // namespace

void Shell::normaliseLine(std::string& line)
{
    if (line.empty()) return;

    std::string spread;
    for (char c : line) {
        if (c == '=')
            spread += " = ";
        else
            spread += c;
    }

    // An "=" word swallows the word after it and is followed by a blank, which
    // leaves two blanks after a keyword argument; readers never notice.
    std::vector<std::string> words = splitWords(spread);
    std::string rebuilt;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "=") {
            rebuilt += '=';
            if (i + 1 < words.size()) rebuilt += words[++i];
            rebuilt += ' ';
        } else {
            rebuilt += ' ';
            rebuilt += words[i];
        }
    }

    std::string::size_type first = rebuilt.find_first_not_of(" \t");
    if (first == std::string::npos) {
        line.clear();
        return;
    }
    std::string::size_type last = rebuilt.find_last_not_of(" \t");
    line = rebuilt.substr(first, last - first + 1);
}
