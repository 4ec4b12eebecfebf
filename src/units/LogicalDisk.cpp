/*
 * Builds unit objects. A unit entered by hand gets a blank unit handle tagged with its
 * controller's number, cut to one byte. A discovered unit takes the handle, type and redundancy it
 * is given.
 */
#include "units/LogicalDisk.h"

#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "text/ShellServices.h"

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

