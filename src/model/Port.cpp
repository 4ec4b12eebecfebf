#include "model/Port.h"

#include <cstring>
#include <iostream>

#include "api/qv_api.h"

#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "shell/ShellServices.h"

Port::Port(Controller& controller, const std::string& name, int number, ObjectHandle handle)
    : controller(controller), name(name), number(number), handle(handle),
      path("/" + controller.getName() + "/" + name)
{
}

Port::Port(Controller& controller, const std::string& name, int number)
    : Port(controller, name, number,
           blankHandle(HandleKind::DrivePort, static_cast<std::uint8_t>(controller.getNumber())))
{
}

int Port::command(std::stringstream& words)
{
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(36);
    if (verb == "help" || verb == "?") {
        shellServices()->getHelp()->printPortHelp("all");
        return 0;
    }
    throw QV_Exception(35);
}

namespace {

std::string col(const std::string& text, unsigned width)
{
    return ShellServices::padColumn(text, width);
}

// Access-interface error codes of a unit type read that mean "no such unit".
bool isNoUnitError()
{
    LastErrorRecord record;
    std::memset(&record, 0, sizeof record);
    qv_get_last_error(record);
    return record.apiCode == 9 || record.apiCode == 63;
}

}  // namespace

void Port::showRow(bool withHeader)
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
    std::uint8_t status = 0;
    if (qv_get_drive_status(handle, status) != 0) status = 0;
    if (status < 0x80) {
        if (!vport) {
            std::cout << col(name, 7) << col(Controller::getDriveStatusText(status), 17) << col("-", 7)
                      << col("-", 12) << col("-", 14) << "-" << std::endl;
        } else if (withHeader) {
            std::cout << col(name, 6) << col(Controller::getDriveStatusText(status), 15) << col("-", 5)
                      << col("-", 10) << col("-", 6) << col("-", 4) << col("-", 13) << "-" << std::endl;
        }
        return;
    }
    const std::string unitText = getRowUnitText(family);
    std::string statusText = Controller::getDriveStatusText(status);
    if (status == 0xFF && unitText.size() > 1 && unitText != "u?") statusText = Controller::getUnitStatusText(unitStatus);
    std::uint64_t sectors = 0;
    if (qv_get_drive_capacity(handle, sectors) != 0) sectors = 0;
    std::cout << col(name, vport ? 6 : 7) << col(statusText, vport ? 15 : 17);
    if (vport) {
        char model[65] = {};
        if (qv_get_drive_model(handle, model) != 0) model[0] = '\0';
        model[64] = '\0';
        const std::string interface = getInterfaceText(1);
        const std::string slot = interface == "Enclosure" ? getEnclosureSlotText() : "-";
        std::cout << col(unitText, 5) << col(Controller::getCapacityText(sectors), 10) << col(getInterfaceText(0), 6)
                  << col(interface == "Enclosure" ? std::string("-") : getPhyText(), 4) << col(slot, 13)
                  << col(model, 20) << std::endl;
    } else {
        char serial[33] = {};
        if (qv_get_drive_serial_number(handle, serial) != 0) serial[0] = '\0';
        serial[32] = '\0';
        std::cout << col(unitText, 7) << col(Controller::getCapacityText(sectors), 12)
                  << ShellServices::padColumn(static_cast<unsigned long>(sectors), 14) << col(serial, 20) << std::endl;
    }
}

// "u" + number, "-" for no unit, "u?" for a drive carrying the configuration
// of a unit that is not present; also reads that unit's status.
std::string Port::getRowUnitText(int family)
{
    unitStatus = 0;
    ObjectHandle unitHandle;
    unitHandle.bytes.fill(0xFF);
    std::uint8_t unitNumber = 0xFF;
    if (qv_get_drive_unit(handle, unitHandle) == 0) {
        std::uint8_t c = 0, third = 0, first = 0, second = 0;
        if (qv_parse_unit_handle(unitHandle, c, third, unitNumber, first, second) != 0) unitNumber = 0xFF;
    }
    bool inUnit = false;
    std::uint8_t flags = 0;
    if (unitNumber == 0xFF) {
        if (family > 4 && qv_get_drive_flags(handle, flags) != 0) Controller::throwLastError();
    } else {
        ObjectHandle unit;
        if (qv_make_unit_handle(static_cast<std::uint8_t>(controller.getNumber()), 0xFF, unitNumber, 0xFF, 0xFF,
                                unit) != 0)
            Controller::throwLastError();
        std::int32_t type = -1;
        if (qv_get_unit_type(unit, type) != 0) {
            if (!isNoUnitError()) Controller::throwLastError();
        } else {
            inUnit = type != 12;
        }
    }
    if (flags & 1) return "u?";
    if (!inUnit) return "-";
    if (qv_get_unit_status(unitHandle, unitStatus) != 0) unitStatus = 0;
    return "u" + std::to_string(unitNumber);
}

std::string Port::getInterfaceText(int which)
{
    std::uint8_t code = 0xFF;
    if (qv_get_drive_interface_type(handle, code) != 0) code = 0xFF;
    switch (code) {
    case 0: return which == 0 ? "None" : "N/A";
    case 1: return which == 0 ? "SATA" : "Direct";
    case 3: return which == 0 ? "SAS" : "Direct";
    case 5: return which == 0 ? "SATA" : "Enclosure";
    case 7: return which == 0 ? "SAS" : "Enclosure";
    default: return "";
    }
}

// Only asked for drives in enclosures, where the slot is expected to exist;
// a failed read leaves "-".
std::string Port::getEnclosureSlotText()
{
    ObjectHandle slot;
    if (qv_get_port_slot(handle, slot) != 0) return "-";
    std::uint8_t enclosureNumber = 0, index = 0;
    if (qv_get_drive_slot_location(slot, enclosureNumber, index) != 0) return "-";
    if (controller.getFamilyCode() == 8) {
        ObjectHandle enclosure;
        std::uint8_t controllerNumber = 0, target = 0;
        qv_element_to_enclosure_handle(slot, enclosure);
        if (qv_get_enclosure_location(enclosure, controllerNumber, target) != 0) return "-";
        return "/c" + std::to_string(controllerNumber) + "/e" + std::to_string(target) + "/slt" +
               std::to_string(index);
    }
    return "/e" + std::to_string(enclosureNumber) + "/slt" + std::to_string(index);
}

// The drive-to-phy read is not part of the access interface yet: the column
// shows a dash rather than a number it cannot know.
std::string Port::getPhyText()
{
    return "-";
}

// The drive's attribute lines arrive with the drive queries.
bool Port::showAttributeLine(const std::string& word)
{
    if (word == "status" || word == "model" || word == "serial" || word == "capacity" || word == "smart" ||
        word == "firmware")
        throw QV_Exception(24);
    return false;
}
