// The logged battery backup unit operations.
#include <cstdio>

#include "api/ManagementLog.h"
#include "api/qv_api.h"

namespace {

// format holds one %d (the controller) and one %s (the outcome).
void logControllerCall(ManagementLog& log, const char* format, ObjectHandle controller, int result)
{
    if (!log.isEnabled()) return;
    std::uint8_t number = 0;
    qv_parse_controller_handle(controller, number);
    char message[256];
    std::snprintf(message, sizeof message, format, number, result == 0 ? "Success" : "Failed");
    log.append(message);
}

}  // namespace

int ManagementLog::enableBbu(ObjectHandle controller)
{
    const int result = qv_enable_bbu(controller);
    logControllerCall(*this, "Enable BBU(controller=%d): %s", controller, result);
    return result;
}

int ManagementLog::disableBbu(ObjectHandle controller)
{
    const int result = qv_disable_bbu(controller);
    logControllerCall(*this, "Disable BBU(controller=%d): %s", controller, result);
    return result;
}

int ManagementLog::startBbuBatteryTest(ObjectHandle controller)
{
    const int result = qv_start_bbu_battery_test(controller);
    logControllerCall(*this, "Start BBU Battery Test(controller=%d): %s", controller, result);
    return result;
}
