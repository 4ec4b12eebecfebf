// Taking a port's drive away from the controller.
#include <iostream>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "model/Port.h"
#include "text/ShellServices.h"

void Port::removeDrive(bool quiet)
{
    if (!quiet && !ShellServices::confirm("Removing " + getPath() + " will take the disk offline.")) return;
    std::cout << "Removing port " << getPath() << " ... " << std::flush;
    ObjectHandle unit;
    std::int32_t type = -1;
    if (qv_get_drive_unit(getHandle(), unit) == 0 && unit.unit() != kNoId) {
        ObjectHandle top = blankHandle(HandleKind::Unit, unit.controller());
        if (qv_make_unit_handle(unit.controller(), kNoId, unit.unit(), kNoId, kNoId, top) == 0 &&
            qv_get_unit_type(top, type) == 0 && type == 32) {
            std::cout << "Failed." << std::endl;
            throw QV_Exception(kCliFailedToExportDriveOfMigratingUnit);
        }
    }
    const int result = theManagementLog ? theManagementLog->removeDrive(getHandle()) : qv_remove_drive(getHandle());
    if (result != 0) {
        std::cout << "Failed." << std::endl;
        Controller::throwLastError();
    }
    std::cout << "Done.\n" << std::endl;
}
