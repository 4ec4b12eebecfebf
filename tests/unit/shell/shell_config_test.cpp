// The shell's configuration, host names and the management log it creates.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "api/ManagementLog.h"
#include "base/ProcessState.h"
#include "errors/QV_Exception.h"
#include "shell/Shell.h"
#include "support/ShellTestSupport.h"

namespace {

// Installs a fresh Shell on each call, so the environment and host name set on fake beforehand are
// what it reads.
class ShellConfig : public ShellTest {
protected:
    Shell& build()
    {
        installShell(std::make_unique<Shell>());
        return *theShell;
    }
};

TEST_F(ShellConfig, EnvironmentSwitchesIgnoreLetterCase)
{
    // Only "old" in any case switches both styles to old, and only "off" in any case turns logging
    // off. Near misses such as "OLDX" or "0" keep the defaults.
    const struct {
        const char* value;  // nullptr: unset
        bool stays;         // the default (new style, log on) is kept
        bool logStays;
    } cases[] = {
        {nullptr, true, true}, {"", true, true},   {"new", true, true},  {"OLDX", true, true},
        {"on", true, true},    {"0", true, true},  {"OLD", false, true}, {"old", false, true},
        {"Old", false, true},  {"off", true, false}, {"OFF", true, false}, {"Off", true, false},
    };
    for (const auto& c : cases) {
        fake->env.clear();
        if (c.value != nullptr) {
            fake->env["QV_CLI_STYLE"] = c.value;
            fake->env["QV_CLI_INPUT_STYLE"] = c.value;
            fake->env["QV_CLI_LOG"] = c.value;
        }
        Shell& shell = build();
        const std::string label = c.value ? c.value : "(unset)";
        EXPECT_EQ(shell.isNewOutputStyle(), c.stays) << label;
        EXPECT_EQ(shell.isNewInputStyle(), c.stays) << label;
        EXPECT_EQ(shell.isLogEnabled(), c.logStays) << label;
        // Building the shell also creates the global management log, with a fixed name and path,
        // enabled unless logging was turned off.
        ASSERT_NE(theManagementLog, nullptr);
        EXPECT_EQ(theManagementLog->isEnabled(), c.logStays) << label;
        EXPECT_EQ(theManagementLog->getName(), "CLI");
        EXPECT_EQ(theManagementLog->getPath(), "/var/log/qv_mgmt.log");
    }
}

TEST_F(ShellConfig, EnvironmentIsReadOnlyAtStart)
{
    Shell& shell = build();
    fake->env["QV_CLI_INPUT_STYLE"] = "old";
    EXPECT_TRUE(shell.isNewInputStyle());
}

// An empty name, or one with a blank or tab before its first dot, falls back to localhost; a blank
// after the first dot is kept. The short name is cut at the first dot, and the focus and prompt
// use it.
TEST_F(ShellConfig, HostNames)
{
    const struct {
        const char* system;
        const char* full;
        const char* shortName;
    } cases[] = {
        {"", "localhost", "localhost"},
        {"db server.example", "localhost", "localhost"},
        {"db\tserver", "localhost", "localhost"},
        {"db.my site", "db.my site", "db"},
        {"node7.example.org", "node7.example.org", "node7"},
        {"Node7", "Node7", "Node7"},
    };
    for (const auto& c : cases) {
        fake->host = c.system;
        Shell& shell = build();
        EXPECT_EQ(shell.getShortHostName(false), c.full) << c.system;
        EXPECT_EQ(shell.getShortHostName(true), c.shortName) << c.system;
        EXPECT_EQ(shell.getFocus(), std::string("//") + c.shortName);
        EXPECT_EQ(shell.getPrompt(), std::string("//") + c.shortName + "> ");
    }
}

TEST_F(ShellConfig, HostNameFailureThrowsTheSystemText)
{
    fake->hostError = ENAMETOOLONG;
    try {
        build();
        FAIL();
    } catch (const QV_Exception& e) {
        // The message is the system text for the error plus one line break, and no shell is left
        // installed.
        EXPECT_EQ(e.getMessage(), std::string(std::strerror(ENAMETOOLONG)) + "\n");
    }
    EXPECT_EQ(theShell, nullptr);
}

// The object model reaches the shell only through the installed services: they
// must follow the one shell and never outlive it.
TEST_F(ShellConfig, ServicesFollowTheInstalledShell)
{
    Shell& shell = build();
    EXPECT_EQ(shellServices(), &shell);
    // Installing nullptr withdraws the services, and resetProcessState clears both the shell and
    // the services.
    installShell(nullptr);
    EXPECT_EQ(shellServices(), nullptr);
    build();
    resetProcessState();
    EXPECT_EQ(theShell, nullptr);
    EXPECT_EQ(shellServices(), nullptr);
}

TEST_F(ShellConfig, LogPathAndOsVersion)
{
    fake->env["QV_CLI_LOG"] = "off";
    // The log path stays fixed even with logging off. The OS version is "Linux " followed by the
    // kernel release, which is left empty when uname fails.
    EXPECT_EQ(Shell::getLogPath(), "/var/log/qv_mgmt.log");
    EXPECT_EQ(Shell::getOsVersion(), "Linux 5.10.0-test");
    fake->unameError = EFAULT;
    EXPECT_EQ(Shell::getOsVersion(), "Linux ");
}

TEST_F(ShellConfig, ManagementLogAppendsOneLinePerMessage)
{
    // Each append writes one line, made of a timestamp, the log name and the message in brackets,
    // and returns 0.
    ManagementLog log("CLI", "/var/log/qv_mgmt.log", true);
    EXPECT_EQ(log.append("Flush Write Cache(controller=0, unit=1): Success"), 0);
    EXPECT_EQ(log.append("Enable BBU(controller=2): Failed"), 0);
    EXPECT_EQ(fake->appended["/var/log/qv_mgmt.log"],
              "Mon Dec 14 01:39:18 2026 CLI [Flush Write Cache(controller=0, unit=1): Success]\n"
              "Mon Dec 14 01:39:18 2026 CLI [Enable BBU(controller=2): Failed]\n");
    EXPECT_EQ(err(), "");

    // When the file can't be opened, append returns 1 and names the path on standard error.
    fake->appendError = EACCES;
    EXPECT_EQ(log.append("Enable BBU(controller=2): Success"), 1);
    EXPECT_EQ(err(), "Error: Could not open file /var/log/qv_mgmt.log\n");
}

}  // namespace
