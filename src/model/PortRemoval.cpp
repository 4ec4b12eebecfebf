// Taking a port's drive away from the controller.
#include <iostream>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/FailedRead.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "model/Port.h"
#include "text/ShellServices.h"

// Whether the drive is in a migrating unit. A read that fails, but for the
// refusals that say there is no unit or no drive (the removal then says
// why it cannot go on), ends the removal with its error: a drive whose unit
// could not be read is never let go.
bool Port::inMigratingUnit()
{
    ObjectHandle unit;
    if (qv_get_drive_unit(getHandle(), unit) != 0) {
        if (lastErrorMeans(RefusalMeans::NoUnit) || lastErrorMeans(RefusalMeans::NoDrive)) return false;
        std::cout << "Failed." << std::endl;
        Controller::throwLastError();
    }
    if (unit.unit() == kNoId) return false;
    ObjectHandle top = blankHandle(HandleKind::Unit, unit.controller());
    std::int32_t type = -1;
    if (qv_make_unit_handle(unit.controller(), kNoId, unit.unit(), kNoId, kNoId, top) != 0 ||
        qv_get_unit_type(top, type) != 0) {
        if (lastErrorMeans(RefusalMeans::NoUnit)) return false;
        std::cout << "Failed." << std::endl;
        Controller::throwLastError();
    }
    return type == 32;
}

void Port::removeDrive(bool quiet)
{
    if (!quiet && !ShellServices::confirm("Removing " + getPath() + " will take the disk offline.")) return;
    std::cout << "Removing port " << getPath() << " ... " << std::flush;
    if (inMigratingUnit()) {
        std::cout << "Failed." << std::endl;
        throw QV_Exception(kCliFailedToExportDriveOfMigratingUnit);
    }
    const int result = theManagementLog ? theManagementLog->removeDrive(getHandle()) : qv_remove_drive(getHandle());
    if (result != 0) {
        std::cout << "Failed." << std::endl;
        Controller::throwLastError();
    }
    std::cout << "Done.\n" << std::endl;
}
