#pragma once
// Reading the words of a command line, as every command object and the
// shell read them.
#include <istream>
#include <string>

bool isHelpWord(const std::string& word);
// Whether part occurs anywhere in text.
bool containsText(const std::string& text, const char* part);
// What follows the first '=' of word; the whole word when it has none.
std::string valueOf(const std::string& word);
bool isDecimalDigit(char c);

// The next blank-separated word; empty at the end.
std::string nextWord(std::istream& words);
// Nothing but blanks is left.
bool wordsExhausted(std::istream& words);
