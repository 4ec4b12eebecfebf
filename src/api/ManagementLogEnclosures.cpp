// The logged enclosure operations.
#include <cstdio>

#include "api/ManagementLog.h"
#include "api/qv_api.h"

int ManagementLog::identifyPort(ObjectHandle drive, std::uint8_t enable)
{
    const int result = qv_identify_port(drive, enable);
    if (!isEnabled()) return result;
    std::uint8_t controller = 0, port = 0;
    qv_parse_port_handle(drive, controller, port);
    char message[256];
    std::snprintf(message, sizeof message, "Identify Port(controller=%d, port=%d, enable=%s): %s", controller, port,
                  enable ? "yes" : "no", result == 0 ? "Success" : "Failed");
    append(message);
    return result;
}
