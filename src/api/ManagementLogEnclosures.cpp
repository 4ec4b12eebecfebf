// The logged enclosure operations.
#include <cstdio>

#include "api/ManagementLog.h"
#include "api/ManagementLogText.h"
#include "api/qv_api.h"

int ManagementLog::identifyPort(ObjectHandle drive, std::uint8_t enable)
{
    // The identify call is made even when the log is off.
    const int result = qv_identify_port(drive, enable);
    if (!isEnabled()) return result;
    const mlog::Numbers n = mlog::driveOf(drive);
    char message[mlog::kMessageSize];
    std::snprintf(message, sizeof message, "Identify Port(controller=%u, port=%u, enable=%s): %s", n.controller,
                  n.number, mlog::yesNo(enable), mlog::outcome(result));
    append(message);
    return result;
}
