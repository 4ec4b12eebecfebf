#include "api/ManagementLog.h"

#include <iostream>

#include "base/ProcessState.h"
#include "platform/Platform.h"

ManagementLog* theManagementLog = nullptr;

namespace {

std::unique_ptr<ManagementLog>& owner()
{
    static std::unique_ptr<ManagementLog> log;
    return log;
}

bool& resetRegistered()
{
    static bool registered = false;
    return registered;
}

}  // namespace

void installManagementLog(std::unique_ptr<ManagementLog> log)
{
    if (!resetRegistered()) {
        resetRegistered() = true;
        registerProcessReset([] {
            owner().reset();
            theManagementLog = nullptr;
            resetRegistered() = false;
        });
    }
    owner() = std::move(log);
    theManagementLog = owner().get();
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
