/*
 * Represents one drive port of a controller for the command shell and prints its rows in the
 * controller's tables. command dispatches help, show, export or remove, and set. show lists
 * attributes, statistics or the drive interface, or prints showRow, whose layout differs for
 * family-8 controllers. showRow calls getRowUnitText, which also fills unitStatusText, and reads
 * that field right after, so the two must run in that order. Unit, slot and phy are found by
 * reading a handle from the drive and parsing or following it, and most failed reads are passed to
 * noteUnreadable and shown as - or Unknown.
 */
#include "model/Port.h"

#include <cstring>
#include <iostream>
#include <vector>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/EscapedText.h"
#include "base/FailedRead.h"

#include "base/UnitCodes.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "errors/UnreadValue.h"
#include "model/Controller.h"
#include "model/CommandSteps.h"
#include "model/ControllerLog.h"
#include "text/ShellServices.h"

Port::Port(Controller& controller, const std::string& name, int number, ObjectHandle handle)
    : controller(controller), name(name), number(number), handle(handle),
      path("/" + controller.getName() + "/" + name)
{
}

// The handle is built from the controller's number alone, as a drive port handle.
Port::Port(Controller& controller, const std::string& name, int number)
    : Port(controller, name, number,
           blankHandle(HandleKind::DrivePort, static_cast<std::uint8_t>(controller.getNumber())))
{
}

int Port::command(std::stringstream& words)
{
    std::string verb;
    words >> std::ws;
    // A missing verb raises the syntax error, while an unknown verb raises a different error.
    if (!(words >> verb)) throw QV_Exception(kCliInvalidPortCommandSyntax);
    if (verb == "help" || verb == "?") {
        shellServices()->getHelp()->printPortHelp("all");
    } else if (verb == "show") {
        showCommand(words);
    } else if (verb == "export" || verb == "remove") {
        removeCommand(words);
    } else if (verb == "set") {
        setCommand(words);
    } else {
        throw QV_Exception(kCliInvalidPortCommand);
    }
    return 0;
}

void Port::showCommand(std::stringstream& words)
{
    words >> std::ws;
    if (words.eof()) {
        // A bare show prints the row with its header, including the row of an empty family-8 port.
        showRow(true);
        return;
    }
    // Any "all" in the line, the path included, asks for every attribute.
    if (words.str().find("all") != std::string::npos) {
        std::stringstream list;
        listAllAttributes(list);
        std::string word;
        while (list >> word) showAttribute(word);
        return;
    }
    std::string word;
    // Words are applied in turn until help, a statistics word or driveinfo, each of which consumes
    // the rest of the command.
    while (words >> word) {
        if (word == "help" || word == "?") {
            shellServices()->getHelp()->printPortHelp("show");
            return;
        }
        if (word == "pmstat" || word == "dpmstat") {
            showStatsCommand(words);
            return;
        }
        // driveinfo is only special on family 8; elsewhere it falls through to showAttribute like
        // any other word.
        if (word == "driveinfo" && controller.getFamilyCode() == 8) {
            showDriveInterface();
            showNumber(" Drive Ports = ", qv_get_drive_port_count, 0);
            showNumber(" Drive Connections = ", qv_get_drive_connection_count, 0);
            return;
        }
        showAttribute(word);
    }
}

void Port::setCommand(std::stringstream& words)
{
    std::string word;
    while (words >> word) {
        if (word == "help" || word == "?") {
            shellServices()->getHelp()->printPortHelp("set");
            return;
        }
        // The loop continues after an identify setting, so several can be given on one line.
        if (word.find("identify=") != std::string::npos) {
            setIdentify(word.substr(word.find('=') + 1));
            continue;
        }
        // Clearing statistics needs a family above 3 and hands the remaining words to
        // clearStatsCommand.
        if ((word == "pmstat=clear" || word == "dpmstat=clear") && controller.getFamilyCode() > 3) {
            clearStatsCommand(words);
            return;
        }
        throw QV_Exception(kCliInvalidPortSetCommand);
    }
}

void Port::setIdentify(const std::string& value)
{
    if (controller.getFamilyCode() < 6) throw QV_Exception(kCliInvalidPortCommandOfController);
    if (value != "on" && value != "off") throw QV_Exception(kCliInvalidPortSetIdentifyCommand);
    std::cout << "Setting Port Identify on " << path << " to [" << value << "] ... " << std::flush;
    // findSlot gives 1 for a port in a slot, 0 for none and -1 for a failed lookup; a port in no
    // slot has nothing to light, so it prints N/A.
    const int slot = findSlot();
    if (slot < 0) failLine();
    if (slot == 0) {
        std::cout << "N/A" << std::endl;
        return;
    }
    // on is sent as 1 and off as 0.
    if (controllerLog().identifyPort(handle, value == "on" ? 1 : 0) != 0) {
        std::cout << "Failed." << std::endl;
        Controller::throwLastError();
    }
    std::cout << "Done." << std::endl;
}

void Port::removeCommand(std::stringstream& words)
{
    bool quiet = false;
    std::string word;
    // Any number of quiet or q words are allowed; any other word rejects the whole command before
    // anything is removed.
    while (words >> word) {
        if (word == "help" || word == "?") {
            shellServices()->getHelp()->printPortHelp("remove");
            return;
        }
        if (word != "quiet" && word != "q") throw QV_Exception(kCliInvalidPortExportCommand);
        quiet = true;
    }
    removeDrive(quiet);
}

// A text of the drive, read into a buffer one byte larger than the access
// interface fills, preset with what a value the read leaves unwritten
// shows; control bytes escaped. A failed read shows "-" and is said.
std::string Port::readDriveText(int (*read)(ObjectHandle, char*), std::size_t size, const char* preset)
{
    // The vector is one byte longer than the read can fill, and the last byte is zeroed again
    // afterwards, so the text always ends in a terminator even when the read fills all size bytes.
    std::vector<char> text(size + 1, '\0');
    std::strncpy(text.data(), preset, size);
    if (read(handle, text.data()) != 0) {
        noteUnreadable(path, RefusalMeans::Failure);
        return "-";
    }
    text[size] = '\0';
    return escapeControlBytes(text.data());
}

bool Port::showRow(bool withHeader)
{
    const int family = controller.getFamilyCode();
    const bool vport = family == 8;
    if (withHeader) {
        std::cout << std::endl;
        if (vport)
            std::cout << "VPort Status         Unit Size      Type  Phy Encl-Slot    Model" << std::endl
                      << std::string(78, '-') << std::endl;
        else
            std::cout << "Port   Status           Unit   Size        Blocks        Serial" << std::endl
                      << std::string(63, '-') << std::endl;
    }
    // The row reads do not report their failures: the row is still printed.
    // Only the status says whether there is a drive at all: an unread one
    // would show an empty port, or leave its row out.
    std::uint8_t status = 0;
    // Only the status read raises its failure, since without it the row cannot tell whether there
    // is a drive.
    if (qv_get_drive_status(handle, status) != 0) Controller::throwLastError();
    // A status below 0x80 gets a row of the status and dashes; on family 8 that row is printed
    // only with the header, so an empty port is left out of the whole-controller table and the
    // caller sees false.
    if (status < 0x80) {
        if (!vport) {
            std::cout << ShellServices::padColumn(name, 7)
                      << ShellServices::padColumn(Controller::getDriveStatusText(status), 17)
                      << ShellServices::padColumn("-", 7) << ShellServices::padColumn("-", 12)
                      << ShellServices::padColumn("-", 14) << "-" << std::endl;
        } else if (withHeader) {
            std::cout << ShellServices::padColumn(name, 6)
                      << ShellServices::padColumn(Controller::getDriveStatusText(status), 15)
                      << ShellServices::padColumn("-", 5) << ShellServices::padColumn("-", 10)
                      << ShellServices::padColumn("-", 6) << ShellServices::padColumn("-", 4)
                      << ShellServices::padColumn("-", 13) << "-" << std::endl;
        } else {
            return false;
        }
        return true;
    }
    // getRowUnitText must run before the status text is chosen, since it sets unitStatusText.
    const std::string unitText = getRowUnitText(family);
    std::string statusText = Controller::getDriveStatusText(status);
    // For status 0xFF and a drive in a real unit, such as u3, the row shows the unit's status; -
    // and u? keep the drive status.
    if (status == 0xFF && unitText.size() > 1 && unitText != "u?") statusText = unitStatusText;
    // Whether the drive is in a unit is not known: so is the unit's status.
    if (status == 0xFF && unitStatusText == kUnknownMembership) statusText = kUnknownMembership;
    std::uint64_t sectors = 0;
    // sized is true when the read succeeded or when noteUnreadable returns false for the failure;
    // only a false sized shows - in the size columns.
    const bool sized = qv_get_drive_capacity(handle, sectors) == 0 || !noteUnreadable(path, RefusalMeans::Failure);
    std::cout << ShellServices::padColumn(name, vport ? 6 : 7) << ShellServices::padColumn(statusText, vport ? 15 : 17);
    if (vport) {
        const std::string model = readDriveText(qv_get_drive_model, 64, "");
        std::string interface;
        // Without the interface the phy lookup may find none for a drive in
        // an enclosure: that is no drive without a phy.
        const bool interfaceRead = readInterfaceText(1, interface) == 0 || !noteUnreadable(path, RefusalMeans::Failure);
        const bool enclosure = interface == "Enclosure";
        const std::string slot = enclosure ? getEnclosureSlotText() : "-";
        std::string driveType;
        // The drive type becomes - only when the read fails and noteUnreadable returns true;
        // otherwise a failed read keeps the empty text readInterfaceText set.
        if (readInterfaceText(0, driveType) != 0 && noteUnreadable(path, RefusalMeans::Failure)) driveType = "-";
        std::cout << ShellServices::padColumn(unitText, 5)
                  << ShellServices::padColumn(sized ? Controller::getCapacityText(sectors) : "-", 10)
                  << ShellServices::padColumn(driveType, 6);
        // A phy that cannot be read, or looked for without the interface,
        // shows unread.
        std::string phy = "-";
        if (!enclosure && interfaceRead) {
            phy = readOrUnread(path, [this] { return std::to_string(getPhyNumber()); }, phy);
        }
        std::cout << ShellServices::padColumn(phy, 4);
        std::cout << ShellServices::padColumn(slot, 13) << ShellServices::padColumn(model, 20) << std::endl;
    } else {
        const std::string serial = readDriveText(qv_get_drive_serial_number, 32, "");
        std::cout << ShellServices::padColumn(unitText, 7)
                  << ShellServices::padColumn(sized ? Controller::getCapacityText(sectors) : "-", 12)
                  << (sized ? ShellServices::padColumn(static_cast<unsigned long>(sectors), 14)
                            : ShellServices::padColumn("-", 14))
                  << ShellServices::padColumn(serial, 20) << std::endl;
    }
    return true;
}

// "u" + number, "-" for no unit, "u?" for a drive carrying the configuration
// of a unit that is not present; also reads that unit's status.
std::string Port::getRowUnitText(int family)
{
    // Cleared first so the status of an earlier row does not carry over.
    unitStatusText.clear();
    ObjectHandle unitHandle;
    unitHandle.clear();
    std::uint8_t unitNumber = 0xFF;
    std::uint8_t c = 0, third = 0, first = 0, second = 0;
    // A failed unit read that noteUnreadable reports under the no-unit refusal shows - with an
    // unknown membership; otherwise the drive is treated as in no unit.
    if (qv_get_drive_unit(handle, unitHandle) != 0 ||
        qv_parse_unit_handle(unitHandle, c, third, unitNumber, first, second) != 0) {
        if (noteUnreadable(path, RefusalMeans::NoUnit)) {
            unitStatusText = kUnknownMembership;
            return "-";
        }
        unitNumber = 0xFF;
    }
    bool inUnit = false;
    std::uint8_t flags = 0;
    if (unitNumber == 0xFF) {
        // Only with no unit, and only above family 4, the drive flags are read; bit 0 set makes
        // the row show u?.
        if (family > 4 && qv_get_drive_flags(handle, flags) != 0) Controller::throwLastError();
    } else {
        ObjectHandle unit;
        if (qv_make_unit_handle(static_cast<std::uint8_t>(controller.getNumber()), 0xFF, unitNumber, 0xFF, 0xFF,
                                unit) != 0)
            Controller::throwLastError();
        std::int32_t type = -1;
        // A unit whose type read fails with the no-unit refusal counts as no unit; a type of
        // kTypeDrive also does, so both show -.
        if (qv_get_unit_type(unit, type) != 0) {
            if (!lastErrorMeans(RefusalMeans::NoUnit)) Controller::throwLastError();
        } else {
            inUnit = type != kTypeDrive;
        }
    }
    if (flags & 1) return "u?";
    if (!inUnit) return "-";
    const std::string unitText = "u" + std::to_string(unitNumber);
    std::uint8_t unitStatus = 0;
    // The status is read with the drive's own unit handle, not the one just built; a failure is
    // reported under the unit's path, such as /c0/u3, and the status shows Unknown.
    if (qv_get_unit_status(unitHandle, unitStatus) == 0) {
        unitStatusText = Controller::getUnitStatusText(unitStatus);
    } else {
        noteUnreadable("/" + controller.getName() + "/" + unitText, RefusalMeans::Failure);
        unitStatusText = kUnknownMembership;
    }
    return unitText;
}

int Port::getUnitMembership(std::string& unitText, std::string& statusText)
{
    // The presets are what a failed read leaves, so every path returning -1 hands back - and
    // Unknown.
    unitText = "-";
    statusText = kUnknownMembership;
    ObjectHandle unitHandle;
    unitHandle.clear();
    std::uint8_t c = 0, third = 0, unitNumber = 0xFF, first = 0, second = 0;
    // A drive whose unit is gone (on the older family, a member of an
    // inoperable unit) is in no unit. No unit would pass for any failure; only
    // an empty port or a unit that is gone is that answer.
    if (qv_get_drive_unit(handle, unitHandle) != 0 ||
        qv_parse_unit_handle(unitHandle, c, third, unitNumber, first, second) != 0)
        return lastErrorMeans(RefusalMeans::NoUnit) || lastErrorMeans(RefusalMeans::NoDrive) ? 0 : -1;
    // A unit number of 0xFF means no unit, which is a successful answer of 0.
    if (unitNumber == 0xFF) return 0;
    ObjectHandle unit;
    if (qv_make_unit_handle(static_cast<std::uint8_t>(controller.getNumber()), 0xFF, unitNumber, 0xFF, 0xFF, unit) != 0)
        return -1;
    std::int32_t type = -1;
    if (qv_get_unit_type(unit, type) != 0) return lastErrorMeans(RefusalMeans::NoUnit) ? 0 : -1;
    if (type == kTypeDrive) return 0;
    unitText = "u" + std::to_string(unitNumber);
    std::uint8_t status = 0;
    if (qv_get_unit_status(unitHandle, status) == 0)
        statusText = Controller::getUnitStatusText(status);
    else
        noteUnreadable("/" + controller.getName() + "/" + unitText, RefusalMeans::Failure);
    return 0;
}

std::string Port::getUnitText()
{
    guardPresent();
    std::string unitText, statusText;
    if (getUnitMembership(unitText, statusText) != 0) Controller::throwLastError();
    // A drive in no unit shows N/A rather than -.
    return unitText == "-" ? "N/A" : unitText;
}

std::string Port::getInterfaceText(int which)
{
    std::string text;
    // The text becomes - only when noteUnreadable returns true; otherwise a failed read keeps the
    // empty text.
    if (readInterfaceText(which, text) != 0 && noteUnreadable(path, RefusalMeans::Failure)) return "-";
    return text;
}

int Port::readInterfaceText(int which, std::string& text)
{
    std::uint8_t code = 0xFF;
    const int result = qv_get_drive_interface_type(handle, code);
    // A failed read is forced to code 0xFF so the default case sets empty text while the failure
    // is still returned.
    if (result != 0) code = 0xFF;
    // which selects the column: code 7 gives SAS for the drive type and Enclosure for the
    // interface, code 1 gives SATA and Direct.
    switch (code) {
    case 0: text = which == 0 ? "None" : "N/A"; break;
    case 1: text = which == 0 ? "SATA" : "Direct"; break;
    case 3: text = which == 0 ? "SAS" : "Direct"; break;
    case 5: text = which == 0 ? "SATA" : "Enclosure"; break;
    case 7: text = which == 0 ? "SAS" : "Enclosure"; break;
    default: text = ""; break;
    }
    return result;
}

// The identify listing shows every failure here as no slot; only a port in
// no slot is that, any other failure is a failed read.
int Port::findSlot(ObjectHandle& slot, std::uint8_t& enclosure, std::uint8_t& index)
{
    slot.clear();
    enclosure = index = 0xFF;
    // A refusal meaning no drive counts as no slot rather than a failure.
    if (qv_get_port_slot(handle, slot) != 0) return lastErrorMeans(RefusalMeans::NoDrive) ? 0 : -1;
    // Once a slot handle was found, failing to locate it is always a failure.
    if (qv_get_drive_slot_location(slot, enclosure, index) != 0) return -1;
    // On SAF-TE a drive in no slot comes back as a slot of no index.
    return index != 0xFF ? 1 : 0;
}

int Port::findSlot()
{
    ObjectHandle slot;
    std::uint8_t enclosure = 0xFF, index = 0xFF;
    return findSlot(slot, enclosure, index);
}

// Every read preset, so a failing one shows "-" rather than stale numbers;
// it is said.
std::string Port::getEnclosureSlotText()
{
    const auto unread = [this] {
        noteUnreadable(path, RefusalMeans::Failure);
        return std::string("-");
    };
    ObjectHandle slot;
    std::uint8_t enclosure = 0xFF, index = 0xFF;
    const int found = findSlot(slot, enclosure, index);
    if (found < 0) return unread();
    // A drive that no slot holds shows no slot.
    if (found == 0) return "-";
    // Off family 8 the text uses the slot's own enclosure number, as /e1/slt4; family 8 follows
    // the slot to its enclosure and prefixes its controller, as /c0/e1/slt4.
    if (controller.getFamilyCode() != 8) return "/e" + std::to_string(enclosure) + "/slt" + std::to_string(index);
    ObjectHandle enclosureHandle;
    std::uint8_t c = 0xFF, e = 0xFF;
    if (qv_element_to_enclosure_handle(slot, enclosureHandle) != 0 ||
        qv_get_enclosure_location(enclosureHandle, c, e) != 0)
        return unread();
    return "/c" + std::to_string(c) + "/e" + std::to_string(e) + "/slt" + std::to_string(index);
}

unsigned Port::getPhyNumber()
{
    ObjectHandle phy;
    // Both steps raise their failures; showRow wraps the call so that a failure shows as unread in
    // the row.
    if (qv_get_drive_phy(handle, phy) != 0) Controller::throwLastError();
    std::uint8_t c = 0, number = 0;
    if (qv_parse_phy_handle(phy, c, number) != 0) Controller::throwLastError();
    return number;
}

void Port::showIostat()
{
    // iostat needs family 5 or later and a drive in the port.
    if (controller.getFamilyCode() < 5) throw QV_Exception(kCliInvalidPortCommandOfController);
    guardPresent();
    Controller::printIostatHeader();
    // Zeroed so the table is defined before the read fills it.
    std::uint16_t table[256] = {};
    if (qv_get_iostat_table(controller.getHandle(), table) != 0) {
        std::cout << "Failed." << std::endl;
        Controller::throwLastError();
    }
    // The table has 256 entries; a port beyond it has none.
    showIostatRow(number >= 0 && number < 256 ? table[number] : 0);
}

void Port::showIostatRow(std::uint16_t pending)
{
    std::uint8_t status = 0;
    if (qv_get_drive_status(handle, status) != 0) Controller::throwLastError();
    // For a port holding a drive, a status of 0xFF shows the membership text when the membership
    // is unread or the drive is in a unit, so an unread one shows Unknown.
    if (status >= 0x80) {
        std::string unitText, membershipText;
        const bool unread =
            getUnitMembership(unitText, membershipText) != 0 && noteUnreadable(path, RefusalMeans::Failure);
        const std::string statusText = status == 0xFF && (unread || unitText.size() > 1)
                                           ? membershipText
                                           : Controller::getDriveStatusText(status);
        std::cout << ShellServices::padColumn(path, 8) << ShellServices::padColumn(statusText, 17)
                  << ShellServices::padColumn(unitText, 7)
                  << ShellServices::padColumn(static_cast<unsigned>(pending), 8) << std::endl;
    } else {
        // A port below status 0x80 prints its status with dashes for the unit and pending count.
        std::cout << ShellServices::padColumn(path, 8)
                  << ShellServices::padColumn(Controller::getDriveStatusText(status), 17)
                  << ShellServices::padColumn("-", 7) << ShellServices::padColumn("-", 8) << std::endl;
    }
}
