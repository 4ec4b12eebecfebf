// The logged firmware download.
#include <cstdio>

#include "api/ManagementLog.h"
#include "api/ManagementLogText.h"
#include "api/qv_api.h"

int ManagementLog::downloadFirmware(ObjectHandle controller, const char* path)
{
    const int result = qv_download_firmware(controller, path);
    if (!isEnabled()) return result;
    const unsigned number = mlog::controllerOf(controller);
    char message[mlog::kMessageSize];
    mlog::fitMessage(message, sizeof message, path ? path : "", [&](char* out, std::size_t size, const char* name) {
        return std::snprintf(out, size, "Download firmware(controller=%u, filename=%s): %s", number, name,
                             mlog::outcome(result));
    });
    append(message);
    return result;
}
