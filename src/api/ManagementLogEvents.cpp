// The logged reads of the controller's logs. Both write the same line.
#include "api/ManagementLog.h"
#include "api/qv_api.h"

int ManagementLog::getErrorLog(ObjectHandle controller, char* log)
{
    const int result = qv_get_error_log(controller, log);
    logControllerCall("Get Error Log Controller(controller=%d): %s", controller, result);
    return result;
}

int ManagementLog::getControllerLog(ObjectHandle controller, char* log)
{
    const int result = qv_get_controller_log(controller, log);
    logControllerCall("Get Error Log Controller(controller=%d): %s", controller, result);
    return result;
}
