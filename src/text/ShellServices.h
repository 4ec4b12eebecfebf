#pragma once
// What the command objects (controllers, units, enclosures, ...) may use of
// the shell: text fitting and names, confirmation, the output style and the
// help topics of their own verbs. The services that keep no state live here;
// the rest the shell implements and installs when it starts, so the command
// objects never include the interpreter.
#include <cstdint>
#include <sstream>
#include <string>

// The help topics a command object prints for its "help" and "?" words.
class HelpTopics {
public:
    virtual void printSetHelp() = 0;
    virtual void printShellCommandHelp(const std::string& verb) = 0;
    virtual void printControllerHelp(const std::string& word) = 0;
    virtual void printUnitHelp(const std::string& word) = 0;
    virtual void printPortHelp(const std::string& word) = 0;
    virtual void printPortShowHelp(const std::string& word) = 0;
    virtual void printPortSetHelp(const std::string& word) = 0;
    virtual void printBbuHelp(const std::string& word) = 0;
    virtual void printPhyHelp(const std::string& word) = 0;
    virtual void printEnclosureHelp(const std::string& word) = 0;
    virtual void printControllerEnclosureHelp(const std::string& word) = 0;
    virtual void printSlotHelp(const std::string& word) = 0;
    virtual void printControllerSlotHelp(const std::string& word) = 0;
    virtual void printFanHelp(const std::string& word) = 0;
    virtual void printControllerFanHelp(const std::string& word) = 0;
    virtual void printTempSensorHelp(const std::string& word) = 0;
    virtual void printControllerTempSensorHelp(const std::string& word) = 0;
    virtual void printPowerSupplyHelp(const std::string& word) = 0;
    // The old-style createunit words.
    virtual void printCreateUnitHelp() = 0;

protected:
    ~HelpTopics() = default;
};

class ShellServices {
public:
    // The name services copy into the caller's buffer (at least 64, 32 and 15
    // bytes) and return 0, or -1 for a null buffer.
    static int getRaidTypeName(unsigned type, char* name);
    static int getUnitStatusName(std::uint8_t status, char* name);
    // "%d.%02d %s" of a size in 512-byte sectors, in MB, GB or TB (powers of two).
    static int formatCapacity(std::uint64_t sectors, char* text);
    // A size in 512-byte sectors split for display: the unit chosen by the
    // byte count, the whole units and the thousandths below them (truncated).
    // A size whose bytes do not fit 64 bits counts as the largest that does.
    struct CapacityParts {
        std::uint64_t whole;
        std::uint64_t thousandths;
        const char* unit;
    };
    static CapacityParts splitCapacity(std::uint64_t sectors);

    // Lower-cases A-Z only; a word beginning "fw" in any case keeps the case of
    // the rest, so a firmware file name survives.
    static void lowerCaseToken(std::string& word);

    // Asks on standard output whether to go on and reads the answer from
    // standard input; false (after "The command is aborted.") when declined.
    // An empty answer, end of input and a failed stream decline.
    static bool confirm(std::stringstream& warning);
    static bool confirm(const std::string& warning);
    // One answer line of at most 254 characters, the line end not included. A
    // longer line leaves the stream failed; end of input and a failed stream
    // give the empty answer.
    static std::string readAnswer();

    // The text fitted to a column: cut to width - 1 characters and a blank, or
    // padded with blanks to the width.
    static std::string padColumn(const char* text, unsigned width);
    static std::string padColumn(const std::string& text, unsigned width);
    // The number in decimal, padded to the width; never cut.
    static std::string padColumn(int value, int width);
    static std::string padColumn(unsigned value, int width);
    static std::string padColumn(unsigned long value, int width);

    // "Linux " + the kernel release; "Linux " alone when it cannot be read.
    static std::string getOsVersion();

    virtual bool isNewOutputStyle() const = 0;
    virtual HelpTopics* getHelp() const = 0;
    // The host name the shell keeps, up to its first "." (true) or whole (false).
    virtual std::string getShortHostName(bool shortForm) const = 0;

protected:
    ~ShellServices() = default;
};

// The one shell's services; null while no shell is installed.
ShellServices* shellServices();
// Installs the one shell's services (null removes them); a process reset
// removes them as well.
void installShellServices(ShellServices* services);
