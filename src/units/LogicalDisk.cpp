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

int LogicalDisk::setWriteCache(const std::string&, const std::string&) { throw QV_Exception(24); }
int LogicalDisk::setAutoVerify(const std::string&) { throw QV_Exception(24); }
int LogicalDisk::setIgnoreEcc(const std::string&) { throw QV_Exception(24); }
// The unit detail arrives with the unit's show verb.
int LogicalDisk::show(std::stringstream&) { throw QV_Exception(24); }
