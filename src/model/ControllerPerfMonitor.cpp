// The drive performance monitor of the newer families (family 3 has none:
// the base refuses with message 24).
#include <iostream>
#include <sstream>

#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/ControllerSolvane.h"

// A switch the controller refuses ends the command with its error, so the
// exit status tells a script the monitor did not change.
void ControllerSolvane::setPerfMonitor(std::stringstream&, const std::string& value)
{
    if (value != "on" && value != "off") throw QV_Exception(kCliInvalidSetArgument);
    std::cout << "Setting Drive Performance Monitoring on /" << getName() << " to [" << value << "]" << std::flush;
    const int result = value == "on" ? qv_enable_perf_monitor(getHandle()) : qv_disable_perf_monitor(getHandle());
    if (result != 0) {
        std::cout << "... Failed." << std::endl;
        throwLastError();
    }
    std::cout << "... Done." << std::endl;
}
