/*
 * Helpers that read blank-separated words from a command stream and test single words.
 */
#include "text/CommandWords.h"

bool isHelpWord(const std::string& word) { return word == "help" || word == "?"; }

bool containsText(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string valueOf(const std::string& word)
{
    const std::string::size_type at = word.find('=');
    // For example, a=b=c gives b=c.
    return at == std::string::npos ? word : word.substr(at + 1);
}

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

std::string nextWord(std::istream& words)
{
    std::string word;
    words >> word;
    return word;
}

bool wordsExhausted(std::istream& words)
{
    // Skipping the blanks reaches eof only when nothing else remains.
    words >> std::ws;
    return words.eof();
}
