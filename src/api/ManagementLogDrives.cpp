// The logged drive and port operations.
#include <cstdio>

#include "api/ManagementLog.h"
#include "api/qv_api.h"

int ManagementLog::getDriveSmartData(ObjectHandle drive, std::uint8_t* data)
{
    const int result = qv_get_drive_smart_data(drive, data);
    logDriveCall("Get Drive SMART Data(controller=%d, drive=%d): %s", drive, result);
    return result;
}

void ManagementLog::logDriveCall(const char* format, ObjectHandle drive, int result)
{
    if (!isEnabled()) return;
    std::uint8_t controller = 0, port = 0;
    qv_parse_drive_handle(drive, controller, port);
    char message[256];
    std::snprintf(message, sizeof message, format, controller, port, result == 0 ? "Success" : "Failed");
    append(message);
}
