#include "api/ManagementLog.h"

#include <cstdio>
#include <iostream>

#include "api/qv_api.h"
#include "base/ProcessState.h"
#include "platform/Platform.h"

ManagementLog* theManagementLog = nullptr;

namespace {

ProcessSlot<std::unique_ptr<ManagementLog>>& owner()
{
    static ProcessSlot<std::unique_ptr<ManagementLog>> log([] { theManagementLog = nullptr; });
    return log;
}

}  // namespace

void installManagementLog(std::unique_ptr<ManagementLog> log)
{
    owner().install(std::move(log));
    theManagementLog = owner().get().get();
}

ManagementLog::ManagementLog(const std::string& name, const std::string& path, bool enabled)
    : name(name), path(path), enabled(enabled)
{
}

int ManagementLog::append(const char* message)
{
    std::string when = platform().ctimeText(platform().now());
    if (!when.empty() && when.back() == '\n') when.pop_back();
    std::string line = when + " " + name + " [" + (message ? message : "") + "]\n";
    if (platform().appendFile(path, line) != 0) {
        std::cerr << "Error: Could not open file " << path << "\n";
        return 1;
    }
    return 0;
}

void ManagementLog::logControllerCall(const char* format, ObjectHandle controller, int result)
{
    if (!enabled) return;
    std::uint8_t number = 0;
    qv_parse_controller_handle(controller, number);
    char message[256];
    std::snprintf(message, sizeof message, format, number, result == 0 ? "Success" : "Failed");
    append(message);
}
