/*
 * Represents one phy of a controller for the command shell. command takes the first word as help,
 * show or set: show prints one table row through showRow, and set maps a link speed word to a code
 * for the access interface. Every read goes through the phy's handle, built from the controller
 * and phy numbers unless one is passed in. Each getter turns a read code into display text. A
 * failed read is passed to noteUnreadable with the phy's path and shown as a placeholder, so one
 * failed read does not stop the row.
 */
#include "model/Phy.h"

#include <cstdio>
#include <iostream>

#include "api/qv_api.h"
#include "base/FailedRead.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "text/ShellServices.h"

// The path joins the controller's name and the phy's name with slashes: a controller named c0 and
// a phy named phy3 give /c0/phy3.
Phy::Phy(Controller& controller, const std::string& name, int number, ObjectHandle handle)
    : controller(controller), name(name), number(number), handle(handle),
      path("/" + controller.getName() + "/" + name)
{
}

Phy::Phy(Controller& controller, const std::string& name, int number)
    : Phy(controller, name, number, [&] {
          // Both numbers are narrowed to one byte to fit the handle, and the lambda runs before
          // delegation so the other constructor receives a finished handle.
          ObjectHandle h = blankHandle(HandleKind::Phy, static_cast<std::uint8_t>(controller.getNumber()));
          h.setPhy(static_cast<std::uint8_t>(number));
          return h;
      }())
{
}

int Phy::command(std::stringstream& words)
{
    // Skipping whitespace first lets an empty or blank command line reach eof and be rejected,
    // instead of going on with an empty verb.
    words >> std::ws;
    if (words.eof()) throw QV_Exception(kCliInvalidPhyCommand);
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(kCliInvalidPhyCommand);
    if (verb == "help" || verb == "?")
        shellServices()->getHelp()->printPhyHelp("all");
    else if (verb == "show")
        showCommand(words);
    else if (verb == "set")
        setCommand(words);
    else
        throw QV_Exception(kCliInvalidPhyCommand);
    return 0;
}

void Phy::showCommand(std::stringstream& words)
{
    // Nothing after show prints the row with its header, the same as show all.
    if (words.peek() == std::char_traits<char>::eof()) {
        showRow(false);
        return;
    }
    std::string word;
    // Words are handled in turn, so show all all prints two tables, and an unknown word throws
    // only after the earlier words have already printed.
    while (words >> word) {
        if (word == "help" || word == "?")
            shellServices()->getHelp()->printPhyHelp("show");
        else if (word == "all")
            showRow(false);
        else
            throw QV_Exception(kCliInvalidPhyCommand);
    }
}

void Phy::setCommand(std::stringstream& words)
{
    std::string word;
    while (words >> word) {
        // Help ends the command, so words after it are not applied.
        if (word == "help" || word == "?") {
            shellServices()->getHelp()->printPhyHelp("set");
            return;
        }
        // The value is everything after the first equals sign, so link=3.0 passes 3.0; words
        // without link= are passed over.
        if (word.find("link=") != std::string::npos) setLinkSpeedControl(word.substr(word.find('=') + 1));
    }
}

void Phy::setLinkSpeedControl(const std::string& value)
{
    std::cout << "Setting Link Speed Control on " << path << " to [";
    // auto keeps code 0, 1.5 becomes 1 and 3.0 becomes 2, the same codes getLinkSpeedControlText
    // turns back into Auto, 1.5 and 3.0.
    std::uint8_t code = 0;
    if (value == "auto") {
        std::cout << "auto";
    } else if (value == "1.5") {
        code = 1;
        std::cout << "1.5 Gbps";
    } else if (value == "3.0") {
        code = 2;
        std::cout << "3.0 Gbps";
    } else {
        throw QV_Exception(kCliInvalidPhyCommand);
    }
    // Flushed so the pending message shows while the interface call runs; a nonzero result raises
    // the controller's last error in place of Done.
    std::cout << "] ... " << std::flush;
    if (qv_set_phy_link_speed_control(handle, code) != 0) Controller::throwLastError();
    std::cout << "Done." << std::endl << std::endl;
}

void Phy::printHeader()
{
    std::cout << std::endl
              << "                             Device            --- Link Speed (Gbps) ---" << std::endl
              << "Phy     SAS Address          Type     Device   Supported  Enabled  Control" << std::endl
              << std::string(77, '-') << std::endl;
}

void Phy::showRow(bool noHeader)
{
    if (!noHeader) printHeader();
    std::cout << ShellServices::padColumn(name, 8);
    std::uint8_t address[8] = {};
    std::string addressText = "-";
    // The address column shows 16 lowercase hex digits only when the read succeeds and the first
    // byte is nonzero; otherwise it keeps -.
    const bool addressRead = qv_get_phy_sas_address(handle, address) == 0;
    if (!addressRead) noteUnreadable(path, RefusalMeans::Failure);
    if (addressRead && address[0] != 0) {
        addressText.clear();
        char hex[3];
        for (std::uint8_t b : address) {
            // Each byte takes two hex digits plus the terminator, which is why hex holds three
            // chars.
            std::snprintf(hex, sizeof hex, "%02x", b);
            addressText += hex;
        }
    }
    std::cout << ShellServices::padColumn(addressText, 21);
    const std::string type = getDeviceTypeText();
    std::cout << ShellServices::padColumn(type, 9);
    // The device column follows the type just read: N/A for ENCL, the attached port number for
    // SATA or SAS, and - for anything else, including a failed type read.
    std::string device = "-";
    if (type == "ENCL")
        device = "N/A";
    else if (type == "SATA" || type == "SAS")
        device = getAttachedPortText();
    std::cout << ShellServices::padColumn(device, 9);
    std::cout << ShellServices::padColumn(getSupportedLinkSpeedText(), 11) << std::flush;
    std::cout << ShellServices::padColumn(getEnabledLinkSpeedText(), 9) << std::flush;
    std::cout << ShellServices::padColumn(getLinkSpeedControlText(), 7) << std::endl;
}

std::string Phy::getDeviceTypeText()
{
    std::uint8_t code = 0;
    // Codes 1 to 4 name the attached device; any other code, like a failed read, shows -.
    if (qv_get_phy_device_type(handle, code) != 0) {
        noteUnreadable(path, RefusalMeans::Failure);
        return "-";
    }
    switch (code) {
    case 1: return "SATA";
    case 2: return "SAS";
    case 3: return "ENCL";
    case 4: return "ENCL-ERR";
    default: return "-";
    }
}

std::string Phy::getSupportedLinkSpeedText()
{
    std::uint8_t code = 0;
    // Unlike the other getters, a failed read shows Unknown and an unlisted code shows an empty
    // column; code 3 means both speeds are supported.
    if (qv_get_phy_supported_link_speed(handle, code) != 0) {
        noteUnreadable(path, RefusalMeans::Failure);
        return "Unknown";
    }
    switch (code) {
    case 1: return "1.5";
    case 2: return "3.0";
    case 3: return "1.5-3.0";
    default: return "";
    }
}

std::string Phy::getEnabledLinkSpeedText()
{
    std::uint8_t code = 0;
    if (qv_get_phy_enabled_link_speed(handle, code) != 0) {
        noteUnreadable(path, RefusalMeans::Failure);
        return "-";
    }
    return code == 1 ? "1.5" : code == 2 ? "3.0" : "-";
}

std::string Phy::getLinkSpeedControlText()
{
    std::uint8_t code = 0;
    if (qv_get_phy_link_speed_control(handle, code) != 0) {
        noteUnreadable(path, RefusalMeans::Failure);
        return "-";
    }
    return code == 0 ? "Auto" : code == 1 ? "1.5" : code == 2 ? "3.0" : "-";
}

std::string Phy::getAttachedPortText()
{
    ObjectHandle port;
    std::uint8_t c = 0, number = 0;
    // The phy's port handle is parsed for its port number; a failure in either step is reported
    // under the no-drive refusal and shows -.
    if (qv_get_phy_port(handle, port) != 0 || qv_parse_port_handle(port, c, number) != 0) {
        noteUnreadable(path, RefusalMeans::NoDrive);
        return "-";
    }
    return std::to_string(number);
}
