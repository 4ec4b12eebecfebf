// The shell object: configuration, host name and the one-shell pointer.
#include "shell/Shell.h"

#include <cstring>
#include <new>

#include "errors/QV_Exception.h"
#include "platform/Platform.h"
#include "platform/ProcessState.h"
#include "shell/Help.h"
#include "shell/ManagementLog.h"

Shell* theShell = nullptr;

namespace {

std::unique_ptr<Shell>& owner()
{
    static std::unique_ptr<Shell> shell;
    return shell;
}

bool& resetRegistered()
{
    static bool registered = false;
    return registered;
}

bool equalsIgnoringCase(const std::string& a, const char* b)
{
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return i == a.size() && b[i] == '\0';
}

// False only when the variable is set to the switching value, any letter case.
bool flagFromEnv(const char* name, const char* switchingValue)
{
    std::string value;
    if (!platform().getEnv(name, value)) return true;
    return !equalsIgnoringCase(value, switchingValue);
}

}  // namespace

void installShell(std::unique_ptr<Shell> shell)
{
    if (!resetRegistered()) {
        resetRegistered() = true;
        registerProcessReset([] {
            owner().reset();
            theShell = nullptr;
            resetRegistered() = false;
        });
    }
    owner() = std::move(shell);
    theShell = owner().get();
}

Shell::Shell()
{
    newOutputStyle = flagFromEnv("QV_CLI_STYLE", "OLD");
    newInputStyle = flagFromEnv("QV_CLI_INPUT_STYLE", "OLD");
    logEnabled = flagFromEnv("QV_CLI_LOG", "OFF");
    logPath = getLogPath();
    try {
        help = std::make_unique<Help>();
        installManagementLog(std::make_unique<ManagementLog>("CLI", logPath, logEnabled));
    } catch (const std::bad_alloc&) {
        throw QV_Exception(21);
    }
    getHostName();
    focus = "//" + getShortHostName(true);
}

Shell::~Shell() = default;

std::string Shell::getLogPath()
{
    return std::string("/var/log/") + "qv_mgmt.log";
}

std::string Shell::getOsVersion()
{
    Platform::UnameInfo info;
    if (platform().uname(info) != 0) return "Linux ";
    return "Linux " + info.release;
}

int Shell::getHostName()
{
    std::string name;
    int error = platform().hostName(name);
    if (error != 0) throw QV_Exception(std::string(std::strerror(error)));
    // The system call fills a buffer of 256 bytes with a C string.
    name = name.substr(0, name.find('\0'));
    if (name.size() > 255) name.resize(255);
    hostName = name;
    if (hostName.empty()) {
        hostName = "localhost";
        return 0;
    }
    const std::string shortName = getShortHostName(true);
    if (shortName.find_first_of(" \t") != std::string::npos) hostName = "localhost";
    return 0;
}

std::string Shell::getShortHostName(bool shortForm) const
{
    if (!shortForm) return hostName;
    return hostName.substr(0, hostName.find('.'));
}

ControllerMgr* Shell::currentManager() const
{
    // Only the executor runs commands, and it always holds a manager then.
    if (manager == nullptr) throw QV_Exception(21);
    return manager;
}
