#include "units/LogicalDisk.h"

#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "shell/ShellServices.h"

LogicalDisk::LogicalDisk(Controller& controller, const std::string& name, int number)
    : controller(controller), id(name), number(number),
      handle(blankHandle(HandleKind::Unit, static_cast<std::uint8_t>(controller.getNumber())))
{
}

LogicalDisk::LogicalDisk(Controller& controller, const std::string& id, int number, ObjectHandle handle,
                         int typeCode, const std::string& typeName, bool redundant)
    : redundant(redundant), typeCode(typeCode), typeName(typeName), controller(controller), id(id),
      number(number), handle(handle)
{
}

int LogicalDisk::command(std::stringstream& words)
{
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(39);
    if (verb == "help" || verb == "?") {
        shellServices()->getHelp()->printUnitHelp("all");
        return 0;
    }
    if (verb == "show") return showCommand(words);
    // Accepted and ignored.
    if (verb == "import") return 0;
    if (verb == "set") return setCommand(words);
    throw QV_Exception(38);
}

int LogicalDisk::rebuildCommand(std::stringstream&) { throw QV_Exception(24); }
int LogicalDisk::verifyCommand(std::stringstream&) { throw QV_Exception(24); }
