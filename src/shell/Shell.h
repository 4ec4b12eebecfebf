#pragma once
// The command interpreter. It stands for the host object ("//" + host name)
// and offers the small services every command object uses. The services keep
// no state, so they are static: reachable as Shell::x() and as theShell->x().
#include <cstdint>
#include <sstream>
#include <string>

#include "errors/Object.h"

class Shell : public Object {
public:
    // The host-level command set.
    int command(std::stringstream& words) override;

    // Canonical form of a command line: single blanks between words, every
    // keyword argument one word "keyword=value", no blanks at either end.
    static void normaliseLine(std::string& line);
    // Lower-cases A-Z only; a word beginning "fw" in any case keeps the case of
    // the rest, so a firmware file name survives.
    static void lowerCaseToken(std::string& word);

    // True when the real user id is 0; throws catalog code 1 otherwise.
    static bool checkRoot();

    // The name services copy into the caller's buffer (at least 64, 32 and 15
    // bytes) and return 0, or -1 for a null buffer.
    static int getRaidTypeName(unsigned type, char* name);
    static int getUnitStatusName(std::uint8_t status, char* name);
    // "%d.%02d %s" of a size in 512-byte sectors, in MB, GB or TB (powers of two).
    static int formatCapacity(std::uint64_t sectors, char* text);

    static void replaceCharWithBlank(std::string& text, char c);

    // Asks on standard output whether to go on and reads the answer from
    // standard input; false (after "The command is aborted.") when declined.
    // An empty answer, end of input and a failed stream decline.
    static bool confirm(std::stringstream& warning);
    static bool confirm(const std::string& warning);

    // The text fitted to a column: cut to width - 1 characters and a blank, or
    // padded with blanks to the width.
    static std::string padColumn(const char* text, unsigned width);
    static std::string padColumn(const std::string& text, unsigned width);
    // The number in decimal, padded to the width; never cut.
    static std::string padColumn(int value, int width);
    static std::string padColumn(unsigned value, int width);
    static std::string padColumn(unsigned long value, int width);
};
