// The shell object: configuration, host name and the one-shell pointer.
#include "shell/Shell.h"

#include <cstring>
#include <new>

#include "api/ManagementLog.h"
#include "base/ProcessState.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "platform/Platform.h"
#include "shell/EnvSwitch.h"
#include "shell/Help.h"

// Raw pointer to the shell owned by shellOwner(); installShell keeps the two in step.
Shell* theShell = nullptr;

namespace {

ProcessSlot<std::unique_ptr<Shell>>& shellOwner()
{
    // The lambda given to the slot sets theShell to null.
    static ProcessSlot<std::unique_ptr<Shell>> shell([] { theShell = nullptr; });
    return shell;
}

}  // namespace

void installShell(std::unique_ptr<Shell> shell)
{
    shellOwner().install(std::move(shell));
    // Read back from the owner after install, so installing null leaves theShell null.
    theShell = shellOwner().get().get();
    // The shell services then point at the same shell, or at null when uninstalling.
    installShellServices(theShell);
}

Shell::Shell()
{
    // Each switch keeps its default unless the variable equals the listed value in any case: OLD
    // selects old styles, OFF disables the log.
    newOutputStyle = !envSwitchedTo("QV_CLI_STYLE", "OLD");
    newInputStyle = !envSwitchedTo("QV_CLI_INPUT_STYLE", "OLD");
    logEnabled = !envSwitchedTo("QV_CLI_LOG", "OFF");
    logPath = getLogPath();
    try {
        help = std::make_unique<Help>();
        installManagementLog(std::make_unique<ManagementLog>("CLI", logPath, logEnabled));
    } catch (const std::bad_alloc&) {
        throw QV_Exception(kCliFailedToInstantiateObject);
    }
    // Must come before the focus, which is built from the short host name. Host "alpha.beta" gives
    // the focus "//alpha".
    getHostName();
    focus = "//" + getShortHostName(true);
}

Shell::~Shell() = default;

std::string Shell::getLogPath()
{
    return std::string("/var/log/") + "qv_mgmt.log";
}

int Shell::getHostName()
{
    std::string name;
    int error = platform().hostName(name);
    if (error != 0) throw QV_Exception(std::string(std::strerror(error)));
    // The system call fills a buffer of 256 bytes with a C string.
    name = name.substr(0, name.find('\0'));
    // Caps the name at 255 characters.
    if (name.size() > 255) name.resize(255);
    hostName = name;
    if (hostName.empty()) {
        hostName = "localhost";
        return 0;
    }
    const std::string shortName = getShortHostName(true);
    // Only the part before the first dot is checked: "my host.x" falls back to localhost, while
    // "host.my x" is kept.
    if (shortName.find_first_of(" \t") != std::string::npos) hostName = "localhost";
    return 0;
}

std::string Shell::getShortHostName(bool shortForm) const
{
    if (!shortForm) return hostName;
    // With no dot, find returns npos and substr(0, npos) yields the whole name.
    return hostName.substr(0, hostName.find('.'));
}

ControllerMgr* Shell::currentManager() const
{
    // Only the executor runs commands, and it always holds a manager then.
    if (manager == nullptr) throw QV_Exception(kCliFailedToInstantiateObject);
    return manager;
}
