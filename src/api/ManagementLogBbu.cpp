// The logged battery backup unit operations.
#include "api/ManagementLog.h"
#include "api/qv_api.h"

int ManagementLog::enableBbu(ObjectHandle controller)
{
    // The access call runs before any logging, so the line records its real outcome. Its result is
    // returned unchanged whether the log is on or off.
    const int result = qv_enable_bbu(controller);
    logControllerCall("Enable BBU(controller=%d): %s", controller, result);
    return result;
}

int ManagementLog::disableBbu(ObjectHandle controller)
{
    const int result = qv_disable_bbu(controller);
    logControllerCall("Disable BBU(controller=%d): %s", controller, result);
    return result;
}

int ManagementLog::startBbuBatteryTest(ObjectHandle controller)
{
    // The battery test is logged in the same way, through logControllerCall.
    const int result = qv_start_bbu_battery_test(controller);
    logControllerCall("Start BBU Battery Test(controller=%d): %s", controller, result);
    return result;
}
