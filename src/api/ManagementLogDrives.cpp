// The logged drive and port operations.
#include <cstdio>

#include "api/ManagementLog.h"
#include "api/ManagementLogText.h"
#include "api/qv_api.h"

int ManagementLog::getDriveSmartData(ObjectHandle drive, std::uint8_t* data)
{
    const int result = qv_get_drive_smart_data(drive, data);
    // The format takes the controller and port numbers, then the outcome word.
    logDriveCall("Get Drive SMART Data(controller=%d, drive=%d): %s", drive, result);
    return result;
}

void ManagementLog::logDriveCall(const char* format, ObjectHandle drive, int result)
{
    if (!isEnabled()) return;
    // If the drive handle fails to parse, both numbers print as 255; the parser's error does not
    // replace the last error.
    const mlog::Numbers n = mlog::driveOf(drive);
    char message[mlog::kMessageSize];
    std::snprintf(message, sizeof message, format, n.controller, n.number, mlog::outcome(result));
    append(message);
}
