// The logged reads of the controller's logs. Both write the same line.
#include <cstdio>

#include "api/ManagementLog.h"
#include "api/qv_api.h"

namespace {

void logLogRead(ManagementLog& log, ObjectHandle controller, int result)
{
    if (!log.isEnabled()) return;
    std::uint8_t number = 0;
    qv_parse_controller_handle(controller, number);
    char message[256];
    std::snprintf(message, sizeof message, "Get Error Log Controller(controller=%d): %s", number,
                  result == 0 ? "Success" : "Failed");
    log.append(message);
}

}  // namespace

int ManagementLog::getErrorLog(ObjectHandle controller, char* log)
{
    const int result = qv_get_error_log(controller, log);
    logLogRead(*this, controller, result);
    return result;
}

int ManagementLog::getControllerLog(ObjectHandle controller, char* log)
{
    const int result = qv_get_controller_log(controller, log);
    logLogRead(*this, controller, result);
    return result;
}
