#include "model/Port.h"

#include <iostream>

#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "shell/Help.h"
#include "shell/Shell.h"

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
        theShell->getHelp()->printPortHelp("all");
        return 0;
    }
    throw QV_Exception(35);
}

// The drive reads arrive with the drive queries; until then a row shows the
// port and dashes, claiming neither a drive nor its absence.
void Port::showRow(bool withHeader)
{
    const bool vport = controller.getFamilyCode() == 8;
    if (withHeader) {
        std::cout << std::endl;
        if (vport)
            std::cout << "VPort Status         Unit Size      Type  Phy Encl-Slot    Model" << std::endl
                      << std::string(78, '-') << std::endl;
        else
            std::cout << "Port   Status           Unit   Size        Blocks        Serial" << std::endl
                      << std::string(63, '-') << std::endl;
    }
    if (vport) {
        std::cout << Shell::padColumn(name, 6) << Shell::padColumn("-", 15) << Shell::padColumn("-", 5)
                  << Shell::padColumn("-", 10) << Shell::padColumn("-", 6) << Shell::padColumn("-", 4)
                  << Shell::padColumn("-", 13) << "-" << std::endl;
    } else {
        std::cout << Shell::padColumn(name, 7) << Shell::padColumn("-", 17) << Shell::padColumn("-", 7)
                  << Shell::padColumn("-", 12) << Shell::padColumn("-", 14) << "-" << std::endl;
    }
}

// The drive's attribute lines arrive with the drive queries.
bool Port::showAttributeLine(const std::string& word)
{
    if (word == "status" || word == "model" || word == "serial" || word == "capacity" || word == "smart" ||
        word == "firmware")
        throw QV_Exception(24);
    return false;
}
