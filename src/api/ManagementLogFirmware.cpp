// The logged firmware download.
#include <cstdio>
#include <string>

#include "api/ManagementLog.h"
#include "api/qv_api.h"

namespace {

constexpr std::size_t kMessageSize = 256;

}  // namespace

int ManagementLog::downloadFirmware(ObjectHandle controller, const char* path)
{
    const int result = qv_download_firmware(controller, path);
    if (!isEnabled()) return result;
    std::uint8_t number = 0;
    qv_parse_controller_handle(controller, number);
    char head[64];
    std::snprintf(head, sizeof head, "Download firmware(controller=%d, filename=", number);
    const std::string tail = std::string("): ") + (result == 0 ? "Success" : "Failed");
    // A long file name is cut so that the outcome still ends the line.
    std::string name = path ? path : "";
    const std::size_t room = kMessageSize - 1 - std::string(head).size() - tail.size();
    if (name.size() > room) name.resize(room);
    const std::string message = head + name + tail;
    append(message.c_str());
    return result;
}
