// The logged firmware download.
#include <cstdio>

#include "api/ManagementLog.h"
#include "api/ManagementLogText.h"
#include "api/qv_api.h"

int ManagementLog::downloadFirmware(ObjectHandle controller, const char* path)
{
    const int result = qv_download_firmware(controller, path);
    logDownload(controller, path, result);
    return result;
}

int ManagementLog::downloadFirmware(ObjectHandle controller, const char* path, const std::uint8_t* image,
                                    std::int32_t length)
{
    // Any nonzero result from the image call becomes -1, while the path overload returns the
    // access result unchanged.
    const int result = qv_download_firmware_image(controller, image, length) == 0 ? 0 : -1;
    logDownload(controller, path, result);
    return result;
}

void ManagementLog::logDownload(ObjectHandle controller, const char* path, int result)
{
    if (!isEnabled()) return;
    const unsigned number = mlog::controllerOf(controller);
    char message[mlog::kMessageSize];
    // The file name is the only variable part. A long path is cut and ends in "...", so the
    // outcome stays at the end of the message. A null path logs as empty.
    mlog::fitMessage(message, sizeof message, path ? path : "", [&](char* out, std::size_t size, const char* name) {
        return std::snprintf(out, size, "Download firmware(controller=%u, filename=%s): %s", number, name,
                             mlog::outcome(result));
    });
    append(message);
}
