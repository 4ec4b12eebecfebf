/*
 * Handles the commands and table rows for an enclosure's drive slots, fans, temperature sensors
 * and power supplies. Each element's command reads a verb (help, show or set) and passes the
 * remaining words to its showCommand or setCommand, which loop over them word by word. Every
 * reading goes through a qv_ access call with the element's handle. A failed read is either thrown
 * as the access interface's last error through Enclosure::throwLastError, or passed to
 * noteUnreadable and shown as "-". The shared EnclosureElement frame supplies the enclosure, name,
 * path and handle, the identify read, the capability check and the printed name used in messages,
 * and the enclosure's protocol string decides which help, columns and commands each element
 * offers.
 */
#include "enclosures/EnclosureElements.h"

#include <cstdlib>
#include <initializer_list>
#include <iostream>

#include "api/qv_api.h"
#include "base/CommandRecord.h"
#include "base/FailedRead.h"
#include "base/LastError.h"
#include "base/WayBack.h"
#include "enclosures/Enclosure.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "text/CommandWords.h"
#include "text/ShellServices.h"
#include "text/WholeLine.h"

namespace {

// One row of "-" cells of the widths given.
void printUnreadCells(std::initializer_list<unsigned> widths)
{
    // Each width pads a single "-" cell, so the width lists passed by the showUnreadRow methods
    // repeat the column widths of the matching showRow, keeping an unread row aligned under the
    // same header.
    for (unsigned width : widths) std::cout << ShellServices::padColumn(std::string("-"), width);
    std::cout << std::endl;
}

void printSlotHeader()
{
    std::cout << std::endl << "Slot      Status          (V)Port       Identify" << std::endl
              << std::string(50, '-') << std::endl;
}

void printSesFanHeader()
{
    // The 36 spaces equal the Fan, Status and State widths of the SES fan row (12 + 16 + 8), so
    // "---Speed---" sits over the Step and RPM columns.
    std::cout << std::endl << std::string(36, ' ') << "---Speed--- " << std::endl
              << "Fan         Status          State   Step   RPM     Identify" << std::endl
              << std::string(60, '-') << std::endl;
}

void printSafteFanHeader()
{
    std::cout << std::endl
              << ShellServices::padColumn("Fan", 10) << ShellServices::padColumn("Status", 16) << std::endl
              << std::string(24, '-') << std::endl;
}

void printSesSensorHeader()
{
    std::cout << std::endl << "TempSensor    Status         Temperature     Identify " << std::endl
              << std::string(56, '-') << std::endl;
}

void printSensorHeader()
{
    std::cout << std::endl << "TempSensor       Temperature " << std::endl << std::string(30, '-') << std::endl;
}

void printSupplyHeader()
{
    std::cout << std::endl << "PowerSupply  Status         State  Voltage        Current        Identify" << std::endl
              << std::string(75, '-') << std::endl;
}

HelpTopics& help()
{
    // Every help and "?" word below prints through these help topics held by the shell services.
    return *shellServices()->getHelp();
}

bool atEnd(std::stringstream& words)
{
    // Skipping whitespace first makes trailing blanks count as the end, so "show   " takes the
    // same branch as "show".
    words >> std::ws;
    return words.peek() == std::char_traits<char>::eof();
}

// The verb: help answered here; show and set returned; anything else refused.
std::string readVerb(std::stringstream& words, int syntaxMessage)
{
    // An empty command is a syntax error carrying the caller's message number; any first word is
    // returned as the verb, and the callers refuse the verbs they do not know.
    if (atEnd(words)) throw QV_Exception(syntaxMessage);
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(syntaxMessage);
    return verb;
}

// "on" 1, "off" 0, anything else -1.
int onOffValue(const std::string& value)
{
    // Matching is exact, so "ON" or "Off" gives -1, which each setIdentify turns into its syntax
    // error.
    if (value == "on") return 1;
    if (value == "off") return 0;
    return -1;
}

}  // namespace

// ---- The frame ----

EnclosureElement::EnclosureElement(Enclosure& enclosure, const std::string& name, int index, ObjectHandle handle)
    : enclosure(enclosure), name(name), path(enclosure.getPath() + "/" + name), index(index), handle(handle)
{
}

// Delegates to the full constructor with a fixed handle, so the path is still the enclosure's path
// plus "/" plus the name.
EnclosureElement::EnclosureElement(Enclosure& enclosure, const std::string& name, int index)
    : EnclosureElement(enclosure, name, index, ObjectHandle{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}})
{
}

bool EnclosureElement::isSes() const
{
    // An exact match on the protocol string, so a "SAF-TE" or "Unknown" enclosure counts as not
    // SES.
    return enclosure.getProtocol() == "SES";
}

std::string EnclosureElement::printedName() const
{
    // Messages use the enclosure's read name ("/cN/eM"), not its path, so an element X of
    // enclosure 1 under controller 0 prints as "/c0/e1/X".
    return enclosure.readName() + "/" + name;
}

bool EnclosureElement::hasCapability() const
{
    std::int32_t capable = 0;
    // When the capability query succeeds, its answer decides. When the query fails, the element is
    // treated as capable, so the identify read or set still runs. The exception is a failure value
    // saying the check left the indicator changed: then failLeftOn throws.
    if (qv_get_identify_capability(handle, capable) == 0) return capable != 0;
    // A check that left the indicator on is an error, never a state.
    if (capable == kIdentifyLeftChanged) failLeftOn();
    return true;
}

void EnclosureElement::failLeftOn() const
{
    // A stand-alone enclosure is typed without its controller.
    const bool standAlone = dynamic_cast<const EnclosureHeronC*>(&enclosure) != nullptr;
    CommandNote note;
    note.sentence = printedName() + " is left with its identify on: the identify check could not switch it off again";
    // The way-back step sets identify=off under the name the element is typed by: its own path for
    // a stand-alone enclosure, else the printed /cN/eM name.
    note.wayBack = {wayBack::setObject(standAlone ? getPath() : printedName(), "identify=off")};
    // The failure that left it on is the command's own error, said once.
    noteInCommandRecord(std::move(note));
    // Always throws, so no caller continues past failLeftOn.
    Enclosure::throwLastError();
}

void EnclosureElement::failSetting() const
{
    // Finishes the "Setting ... " line that printSettingLine left open, then throws the last
    // error.
    std::cout << "Failed." << std::endl;
    Enclosure::throwLastError();
}

std::string EnclosureElement::identifyText(int (*getter)(ObjectHandle, std::uint8_t&), bool& failed,
                                           bool raises) const
{
    // failed is reset first, so callers can test it after every call; it is set only when the
    // getter fails without raising.
    failed = false;
    // An element that reports no identify capability shows "N/A" without reading the indicator.
    if (!hasCapability()) return "N/A";
    std::uint8_t on = 0;
    if (getter(handle, on) != 0) {
        // Said once: as the command's error, or as a failed read.
        if (raises) Enclosure::throwLastError();
        // The rows show every failure as "-" (the fan with its note); only
        // an element without the indication is not also a failed read.
        failed = true;
        return noteUnreadable(printedName(), RefusalMeans::NotOffered) ? "-" : "";
    }
    // Any value other than 1 reads as "Off".
    return on == 1 ? "On" : "Off";
}

void EnclosureElement::printIdentifyLine(const std::string& text) const
{
    std::cout << printedName() << " Identify status = " << text << std::endl;
}

void EnclosureElement::printSettingLine(const char* word, const std::string& value) const
{
    // The line ends without a newline and is flushed, so it shows before the set call; "Done." or
    // "Failed." then completes it.
    std::cout << "Setting " << word << " Identify on " << printedName() << " to [" << value << "] ... ";
    std::cout.flush();
}

// ---- Drive slot ----

int Slot::command(std::stringstream& words)
{
    // The "help" or "?" verb prints the controller's slot help for an SES enclosure and the plain
    // slot help otherwise; show and set take the remaining words.
    const std::string verb = readVerb(words, kCliInvalidSlotCommandSyntax);
    if (verb == "help" || verb == "?") {
        if (isSes())
            help().printControllerSlotHelp("all");
        else
            help().printSlotHelp("all");
    } else if (verb == "show") {
        showCommand(words);
    } else if (verb == "set") {
        setCommand(words);
    } else {
        throw QV_Exception(kCliInvalidSlotCommand);
    }
    return 0;
}

void Slot::showCommand(std::stringstream& words)
{
    // With no word after show, the full row is printed with its header.
    if (atEnd(words)) return showRow(true);
    std::string word;
    while (words >> word) {
        if (word == "help" || word == "?") {
            if (isSes())
                help().printControllerSlotHelp("show");
            else
                help().printSlotHelp("show");
            // Help ends the loop, so any words after it are ignored.
            return;
        }
        // Any word other than identify is refused with the does-not-exist message rather than a
        // syntax message; each identify word prints one more identify line.
        if (word != "identify") throw QV_Exception(kCliSpecifiedEnclosureSlotDoesNotExist);
        printIdentifyLine(getIdentifyText());
    }
}

void Slot::setCommand(std::stringstream& words)
{
    // A set with nothing after it is a syntax error. Words are applied in order, so "identify=on
    // identify=off" switches the indicator on and then off.
    if (atEnd(words)) throw QV_Exception(kCliInvalidSlotCommandSyntax);
    std::string word;
    while (words >> word) {
        if (word == "help" || word == "?") {
            if (isSes())
                help().printControllerSlotHelp("set");
            else
                help().printSlotHelp("set");
            return;
        }
        // The test finds "identify=" anywhere in the word, not only at its start.
        if (word.find("identify=") == std::string::npos) throw QV_Exception(kCliInvalidSlotCommandSyntax);
        setIdentify(valueOf(word));
    }
}

std::string Slot::getStatusText() const
{
    std::uint32_t flags = 0;
    if (qv_get_drive_slot_status(handle, flags) != 0) {
        noteUnreadable(printedName(), RefusalMeans::Failure);
        return "-";
    }
    // A clear bit 0 wins over all other bits. After that, bit 3 is tested before bit 1, and bit 1
    // before bit 2, so flags 0x0F give "OK" and 0x07 give "EMPTY".
    if (!(flags & 1)) return "NO-DEVICE";
    if (flags & 8) return "OK";
    if (flags & 2) return "EMPTY";
    if (flags & 4) return "OCCUPIED";
    return "Unknown";
}

std::string Slot::getPortText() const
{
    ObjectHandle port;
    std::uint8_t controller = 0, number = 0;
    // A failure of either the port query or the parse of the port handle gives "-"; otherwise
    // controller 0 and port 3 print as "/c0/p3".
    if (qv_get_slot_port(handle, port) != 0 || qv_parse_port_handle(port, controller, number) != 0) {
        noteUnreadable(printedName(), RefusalMeans::NoReading);
        return "-";
    }
    return "/c" + std::to_string(controller) + "/p" + std::to_string(number);
}

std::string Slot::getIdentifyText() const
{
    bool failed = false;
    const std::string text = identifyText(qv_get_drive_slot_identify, failed);
    // Any failed identify read becomes "-", including the case where identifyText returns an empty
    // string.
    return failed ? "-" : text;
}

void Slot::showRow(bool withHeader)
{
    if (withHeader) printSlotHeader();
    const std::string status = getStatusText();
    // A slot with no device skips the port read and shows "-" in the port column.
    const std::string port = status == "NO-DEVICE" ? "-" : getPortText();
    std::cout << ShellServices::padColumn(getName(), 10) << ShellServices::padColumn(status, 16)
              << ShellServices::padColumn(port, 14) << ShellServices::padColumn(getIdentifyText(), 14) << std::endl;
}

void Slot::showUnreadRow(const Enclosure&, bool withHeader)
{
    if (withHeader) printSlotHeader();
    printUnreadCells({10, 16, 14, 14});
}

void Slot::setIdentify(const std::string& value)
{
    std::int32_t capable = 0;
    // Unlike the other elements, the slot checks capability before the value, so an incapable slot
    // answers "not supported" even to a bad value. A failed query that did not leave the indicator
    // changed prints a notice and still goes on to the set.
    if (qv_get_identify_capability(handle, capable) == 0) {
        if (capable == 0) {
            std::cout << "Slot Identify is not supported.\n" << std::endl;
            return;
        }
    } else if (capable == kIdentifyLeftChanged) {
        // failLeftOn throws, so the set is never reached on this path.
        failLeftOn();
    } else {
        std::cout << "Set Identify check is not supported by API." << std::endl;
    }
    const int on = onOffValue(value);
    if (on < 0) throw QV_Exception(kCliInvalidSlotCommandSyntax);
    printSettingLine("Slot", value);
    // A refused set prints "Failed." and throws the last error; "Done." follows only a successful
    // set.
    if (qv_set_drive_slot_identify(handle, static_cast<std::uint8_t>(on)) != 0) failSetting();
    std::cout << "Done.\n" << std::endl;
}

// ---- Fan ----

int Fan::command(std::stringstream& words)
{
    // The verb is dispatched as for a slot, with the fan's help texts and message numbers.
    const std::string verb = readVerb(words, kCliInvalidFanCommandSyntax);
    if (verb == "help" || verb == "?") {
        if (isSes())
            help().printControllerFanHelp("all");
        else
            help().printFanHelp("all");
    } else if (verb == "show") {
        showCommand(words);
    } else if (verb == "set") {
        setCommand(words);
    } else {
        throw QV_Exception(kCliInvalidFanCommand);
    }
    return 0;
}

void Fan::showCommand(std::stringstream& words)
{
    if (atEnd(words)) return showRow(true);
    std::string word;
    while (words >> word) {
        // Unlike a slot, help does not end the loop here, so later words are still handled.
        if (word == "help" || word == "?") {
            if (isSes())
                help().printControllerFanHelp("show");
            else
                help().printFanHelp("show");
        } else if (isSes() && word == "identify") {
            printIdentifyLine(getIdentifyText());
        } else {
            throw QV_Exception(kCliInvalidFanCommandSyntax);
        }
    }
}

void Fan::setCommand(std::stringstream& words)
{
    if (atEnd(words)) throw QV_Exception(kCliInvalidFanCommandSyntax);
    std::string word;
    // On a non-SES enclosure, set never succeeds: a help word prints the set help, and the syntax
    // error is thrown either way.
    if (!isSes()) {
        words >> word;
        if (word == "help" || word == "?") help().printFanHelp("set");
        throw QV_Exception(kCliInvalidFanCommandSyntax);
    }
    while (words >> word) {
        if (word == "help" || word == "?") {
            help().printControllerFanHelp("set");
            return;
        }
        if (word.find("identify=") != std::string::npos) {
            setIdentify(valueOf(word));
        } else if (word.find("speed=") != std::string::npos) {
            // A decimal with an optional sign; no digits read as 0.
            const std::string text = valueOf(word);
            char* end = nullptr;
            const long value = std::strtol(text.c_str(), &end, 10);
            // The value is clamped to ±1000 before the int conversion. setSpeed then rejects
            // anything outside 0..7, so "speed=12" prints the range notice, while "speed=x" reads
            // as 0 and sets step 0.
            const int speed = value < -1000 ? -1000 : value > 1000 ? 1000 : static_cast<int>(value);
            setSpeed(speed);
        } else {
            throw QV_Exception(kCliInvalidFanCommandSyntax);
        }
    }
}

std::string Fan::getStatusText() const
{
    std::uint8_t code = 0;
    if (qv_get_fan_status(handle, code) != 0) {
        noteUnreadable(printedName(), RefusalMeans::Failure);
        return "-";
    }
    switch (code) {
    case 0: return "OK";
    case 1: return "FAIL";
    case 2: return "NOT-INSTALLED";
    case 3: return "OFF";
    case 0x80: return "NOT-REPORTABLE";
    // An unlisted code gives an empty status cell.
    default: return "";
    }
}

std::string Fan::getSpeedStepText() const
{
    std::uint8_t step = 0;
    if (qv_get_fan_speed_step(handle, step) != 0) {
        noteUnreadable(printedName(), RefusalMeans::NoReading);
        return "-";
    }
    // Steps 0 through 7 print as numbers; any larger value prints "N/A".
    return step <= 7 ? std::to_string(step) : "N/A";
}

// -1: no speed reported; -2: not read (said).
int Fan::getRpm() const
{
    std::int32_t rpm = 0;
    if (qv_get_fan_rpm(handle, rpm) == 0) return rpm;
    // The result of noteUnreadable chooses between -2, shown as "-", and -1, shown as "N/A" in the
    // RPM column.
    return noteUnreadable(printedName(), RefusalMeans::NoReading) ? -2 : -1;
}

std::string Fan::getIdentifyText() const
{
    bool failed = false;
    const std::string text = identifyText(qv_get_fan_identify, failed);
    // The text is kept when the read worked or when identifyText already gave "-". Only the empty
    // result of a failed read prints the not-supported notice, and the cell still shows "-".
    if (!failed || text == "-") return text;
    std::cout << "Identify fan is not supported." << std::endl;
    return "-";
}

void Fan::showRow(bool withHeader)
{
    if (isSes()) {
        if (withHeader) printSesFanHeader();
        const std::string status = getStatusText();
        // Status, identify and step are all read before any cell is printed, so the identify
        // notice lands above the row rather than inside it.
        const std::string identify = getIdentifyText();
        const std::string step = getSpeedStepText();
        std::string state = "-";
        // State comes from step and status together: step "0" with OFF gives OFF, step "3" with OK
        // gives ON, and other pairings, such as step "0" with OK, leave "-".
        if (step == "0" && status == "OFF")
            state = "OFF";
        else if (step != "0" && status == "OK")
            state = "ON";
        const int rpm = getRpm();
        std::cout << ShellServices::padColumn(getName(), 12) << ShellServices::padColumn(status, 16)
                  << ShellServices::padColumn(state, 8) << ShellServices::padColumn(step, 7)
                  << ShellServices::padColumn(rpm == -1   ? std::string("N/A")
                                              : rpm == -2 ? std::string("-")
                                                          : std::to_string(rpm),
                                              8)
                  << ShellServices::padColumn(identify, 8) << std::endl;
    } else if (enclosure.getProtocol() == "SAF-TE") {
        // A SAF-TE enclosure shows only name and status; an enclosure with any other protocol
        // prints no fan row at all.
        if (withHeader) printSafteFanHeader();
        std::cout << ShellServices::padColumn(getName(), 10) << ShellServices::padColumn(getStatusText(), 16)
                  << std::endl;
    }
}

void Fan::showUnreadRow(const Enclosure& enclosure, bool withHeader)
{
    // The cell widths mirror showRow for each protocol, and an Unknown protocol prints nothing.
    if (enclosure.getProtocol() == "SES") {
        if (withHeader) printSesFanHeader();
        printUnreadCells({12, 16, 8, 7, 8, 8});
    } else if (enclosure.getProtocol() == "SAF-TE") {
        if (withHeader) printSafteFanHeader();
        printUnreadCells({10, 16});
    }
}

void Fan::setIdentify(const std::string& value)
{
    const int on = onOffValue(value);
    // The value is checked before the capability, so a bad value is a syntax error even on an
    // incapable fan.
    if (on < 0) throw QV_Exception(kCliInvalidFanCommandSyntax);
    if (!hasCapability()) {
        std::cout << "Fan Identify is not supported.\n" << std::endl;
        return;
    }
    printSettingLine("Fan", value);
    if (qv_set_fan_identify(handle, static_cast<std::uint8_t>(on)) != 0) {
        // Only the element's own refusal is "not supported"; any other
        // failure is an error.
        if (!lastErrorMeans(RefusalMeans::NoSetting)) failSetting();
        std::cout << "Identify fan is not supported in API" << std::endl;
        return;
    }
    std::cout << "Done.\n" << std::endl;
}

void Fan::setSpeed(int speed)
{
    // Only steps 0..7 are sent. Anything else, including a clamped ±1000, prints the range notice
    // and returns without an error.
    if (speed < 0 || speed > 7) {
        std::cout << " Fan speed must be in range of {0..7}" << std::endl;
        return;
    }
    if (qv_set_fan_speed(handle, static_cast<std::uint8_t>(speed)) != 0) {
        // As with identify, only a NoSetting refusal is reported as unsupported; any other failure
        // throws.
        if (!lastErrorMeans(RefusalMeans::NoSetting)) Enclosure::throwLastError();
        std::cout << "Setting of fan speed not supported." << std::endl;
        return;
    }
    // The confirmation is printed only after the set call has succeeded.
    std::cout << " Setting fan speed on " << printedName() << " to [" << speed << "]" << std::endl;
}

// ---- Temperature sensor ----

int TempSensor::command(std::stringstream& words)
{
    const std::string verb = readVerb(words, kCliInvalidTemperatureSensorCommandSyntax);
    if (verb == "help" || verb == "?") {
        if (isSes())
            help().printControllerTempSensorHelp("all");
        else
            help().printTempSensorHelp("all");
    } else if (verb == "show") {
        showCommand(words);
    } else if (verb == "set") {
        setCommand(words);
    } else {
        // An unknown verb here is answered with the does-not-exist message rather than an
        // invalid-command one.
        throw QV_Exception(kCliSpecifiedTemperatureSensorDoesNotExist);
    }
    return 0;
}

void TempSensor::showCommand(std::stringstream& words)
{
    if (atEnd(words)) return showRow(true);
    std::string word;
    // Without SES, show offers only its help: a help word prints it, and any other word is a
    // syntax error.
    if (!isSes()) {
        words >> word;
        if (word == "help" || word == "?") return help().printTempSensorHelp("show");
        throw QV_Exception(kCliInvalidTemperatureSensorCommandSyntax);
    }
    while (words >> word) {
        if (word == "help" || word == "?") return help().printControllerTempSensorHelp("show");
        if (word != "identify") throw QV_Exception(kCliInvalidTemperatureSensorCommandSyntax);
        printIdentifyLine(getIdentifyText());
    }
}

void TempSensor::setCommand(std::stringstream& words)
{
    if (atEnd(words)) throw QV_Exception(kCliInvalidTemperatureSensorCommandSyntax);
    std::string word;
    if (!isSes()) {
        words >> word;
        if (word == "help" || word == "?") help().printTempSensorHelp("set");
        throw QV_Exception(kCliInvalidTemperatureSensorCommandSyntax);
    }
    while (words >> word) {
        if (word == "help" || word == "?") return help().printControllerTempSensorHelp("set");
        if (word.find("identify=") == std::string::npos) throw QV_Exception(kCliInvalidTemperatureSensorCommandSyntax);
        setIdentify(valueOf(word));
    }
}

bool TempSensor::readTemperature(int& celsius) const
{
    std::int32_t value = 0;
    celsius = 0;
    if (qv_get_temperature(handle, value) == 0) {
        celsius = value;
        return true;
    }
    // On failure, celsius stays 0 and the result is the negation of noteUnreadable, so only a
    // failure it reports makes the row show "-".
    return !noteUnreadable(printedName(), RefusalMeans::NoReading);
}

std::string TempSensor::getStatusText() const
{
    std::uint8_t code = 0;
    // Unlike the slot and fan status, a failed status or threshold read throws instead of showing
    // "-".
    if (qv_get_temp_sensor_status(handle, code) != 0) Enclosure::throwLastError();
    std::string text = "-";
    switch (code) {
    case 0: text = "OK"; break;
    case 1: text = "CRITICAL"; break;
    // Not installed returns at once, before the threshold flags are read.
    case 2: return "NOT-INSTALLED";
    case 0x80: text = "UNKNOWN"; break;
    default: break;
    }
    std::uint8_t flags = 0;
    if (qv_get_temp_sensor_threshold_flags(handle, flags) != 0) Enclosure::throwLastError();
    // Each later test overwrites the earlier ones, so the lowest set bit decides: flags 0x0C give
    // "OVER-WARNING" and 0x09 give "UNDER-WARNING".
    if (flags & 8) text = "OVER-FAILURE";
    if (flags & 4) text = "OVER-WARNING";
    if (flags & 2) text = "UNDER-FAILURE";
    if (flags & 1) text = "UNDER-WARNING";
    return text;
}

std::string TempSensor::getIdentifyText() const
{
    bool failed = false;
    const std::string text = identifyText(qv_get_temp_sensor_identify, failed);
    return failed ? "-" : text;
}

void TempSensor::showRow(bool withHeader)
{
    int celsius = 0;
    const bool read = readTemperature(celsius);
    // Integer arithmetic truncates: 25 gives 45 + 32 = 77F, and 37 gives 333 / 5 = 66, then 98F.
    const int fahrenheit = celsius * 9 / 5 + 32;
    std::uint8_t code = 0;
    std::string temperature = std::to_string(celsius) + "C(" + std::to_string(fahrenheit) + "F)";
    // The status is read here only to blank the temperature. A not-installed code, or a failed
    // status read that noteUnreadable reports, both give "-".
    const bool statusRead = qv_get_temp_sensor_status(handle, code) == 0;
    if (!read || (statusRead && code == 2) || (!statusRead && noteUnreadable(printedName(), RefusalMeans::Failure)))
        temperature = "-";
    if (isSes()) {
        if (withHeader) printSesSensorHeader();
        // The status and identify reads interleave with the printing.
        WholeLine line;
        // getStatusText reads the status again and throws on failure, so an SES row can stop after
        // its header has printed.
        const std::string status = getStatusText();
        std::cout << ShellServices::padColumn(getName(), 14);
        std::cout << ShellServices::padColumn(status, 15) << ShellServices::padColumn(temperature, 16)
                  << ShellServices::padColumn(getIdentifyText(), 16) << std::endl;
    } else {
        if (withHeader) printSensorHeader();
        std::cout << ShellServices::padColumn(getName(), 17) << ShellServices::padColumn(temperature, 11) << std::endl;
    }
}

void TempSensor::showUnreadRow(const Enclosure& enclosure, bool withHeader)
{
    if (enclosure.getProtocol() == "SES") {
        if (withHeader) printSesSensorHeader();
        printUnreadCells({14, 15, 16, 16});
    } else {
        if (withHeader) printSensorHeader();
        printUnreadCells({17, 11});
    }
}

void TempSensor::setIdentify(const std::string& value)
{
    const int on = onOffValue(value);
    // As for a fan, the value is checked first and the capability second.
    if (on < 0) throw QV_Exception(kCliInvalidTemperatureSensorCommandSyntax);
    if (!hasCapability()) {
        std::cout << "Temp Sensor Identify is not supported.\n" << std::endl;
        return;
    }
    printSettingLine("Temp Sensor", value);
    if (qv_set_temp_sensor_identify(handle, static_cast<std::uint8_t>(on)) != 0) failSetting();
    std::cout << "Done.\n" << std::endl;
}

// ---- Power supply ----

int PowerSupply::command(std::stringstream& words)
{
    const std::string verb = readVerb(words, kCliInvalidPowerSupplyCommandSyntax);
    if (verb == "help" || verb == "?") {
        help().printPowerSupplyHelp("all");
    } else if (verb == "show" && isSes()) {
        showCommand(words);
    } else if (verb == "set" && isSes()) {
        setCommand(words);
    } else {
        throw QV_Exception(kCliSpecifiedPowerSupplyDoesNotExist);
    }
    return 0;
}

void PowerSupply::showCommand(std::stringstream& words)
{
    if (atEnd(words)) return showRow(true);
    std::string word;
    while (words >> word) {
        // help prints its text and the loop goes on to the next word.
        if (word == "help" || word == "?")
            help().printPowerSupplyHelp("show");
        else if (word == "identify")
            printIdentifyLine(getIdentifyText());
        else
            throw QV_Exception(kCliInvalidPowerSupplyCommandSyntax);
    }
}

void PowerSupply::setCommand(std::stringstream& words)
{
    std::string word;
    // With no words after set, the loop does nothing and the command returns 0.
    while (words >> word) {
        if (word == "help" || word == "?")
            help().printPowerSupplyHelp("set");
        else if (word.find("identify=") != std::string::npos)
            setIdentify(valueOf(word));
        else
            throw QV_Exception(kCliInvalidPowerSupplyCommandSyntax);
    }
}

void PowerSupply::getStatus(std::string& status, std::string& state) const
{
    std::uint8_t code = 0;
    // A failed status read throws and ends the row that is being printed.
    if (qv_get_power_supply_status(handle, code) != 0) Enclosure::throwLastError();
    switch (code) {
    case 0: status = "OK"; state = "on"; break;
    case 1: status = "FAIL"; state = "off"; break;
    case 2: status = "NOT-INSTALLED"; state = "-"; break;
    case 3: status = "OFF"; state = "off"; break;
    case 0x80: status = "UNKNOWN"; state = "-"; break;
    default: status = "-"; state = "-"; break;
    }
}

void PowerSupply::getDcStatus(std::string& voltage, std::string& current) const
{
    std::uint8_t flags = 0;
    if (qv_get_power_supply_dc_status(handle, flags) != 0) Enclosure::throwLastError();
    voltage = current = "OK";
    // Each test is an equality on the whole byte; for example, 0x08 gives OVER-VOLTAGE with the
    // current left "OK".
    if (flags == 0x08) voltage = "OVER-VOLTAGE";
    if (flags == 0x04) voltage = "UNDER-VOLTAGE";
    if (flags == 0x02) current = "OVER-CURRENT";
}

std::string PowerSupply::getIdentifyText() const
{
    bool failed = false;
    // raises is true, so a failed identify read throws instead of showing "-", unlike the other
    // elements.
    return identifyText(qv_get_power_supply_identify, failed, true);
}

void PowerSupply::showRow(bool withHeader)
{
    // A non-SES enclosure prints no power-supply row, not even a header.
    if (!isSes()) return;
    if (withHeader) printSupplyHeader();
    std::string status, state, voltage = "-", current = "-";
    getStatus(status, state);
    // The DC status is read only when the status is OK, so voltage and current stay "-" for every
    // other status.
    if (status == "OK") getDcStatus(voltage, current);
    const std::string identify = getIdentifyText();
    std::cout << ShellServices::padColumn(getName(), 13) << ShellServices::padColumn(status, 15)
              << ShellServices::padColumn(state, 7) << ShellServices::padColumn(voltage, 15)
              << ShellServices::padColumn(current, 15) << ShellServices::padColumn(identify, 8) << std::endl;
}

// Only an SES enclosure shows its power supplies.
void PowerSupply::showUnreadRow(const Enclosure& enclosure, bool withHeader)
{
    if (enclosure.getProtocol() != "SES") return;
    if (withHeader) printSupplyHeader();
    printUnreadCells({13, 15, 7, 15, 15, 8});
}

void PowerSupply::setIdentify(const std::string& value)
{
    const int on = onOffValue(value);
    if (on < 0) throw QV_Exception(kCliInvalidPowerSupplyCommandSyntax);
    if (!hasCapability()) {
        std::cout << "Power Supply Identify is not supported.\n";
        return;
    }
    printSettingLine("Power Supply", value);
    // A refused set prints "Failed." and throws, so "Done." follows only a successful set.
    if (qv_set_power_supply_identify(handle, static_cast<std::uint8_t>(on)) != 0) failSetting();
    std::cout << "Done.\n" << std::endl;
}
