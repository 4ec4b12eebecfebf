// The alarm listings' bounds and the diagnostic report's logs, in process
// against the simulated controllers.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "api/ManagementLog.h"
#include "model/Controller.h"
#include "model/ControllerMgr.h"
#include "shell/Shell.h"
#include "sim/TestSupport.h"

namespace {

class ControllerReports : public ::testing::Test {
protected:
    void start(const std::string& machine)
    {
        sim::installMachine(machine);
        installShell(std::make_unique<Shell>());
        saved_ = std::cout.rdbuf(out_.rdbuf());
    }
    void TearDown() override
    {
        std::cout.rdbuf(saved_);
        EXPECT_EQ(sim::simPlatform().openCount(), 0u);
    }
    std::string out()
    {
        std::string text = out_.str();
        out_.str("");
        return text;
    }
    static int lines(const std::string& text, const std::string& part)
    {
        int n = 0;
        for (std::string::size_type at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++n;
        return n;
    }

    std::ostringstream out_;
    std::streambuf* saved_ = nullptr;
};

// An older controller whose queue never empties lists at most 1000 events in
// either order instead of walking (or recursing) for ever.
TEST_F(ControllerReports, OlderListingsStopAtTheirBound)
{
    start(R"({"controllers": [{"driver": "qv-classic", "host": 0, "firmware": {"events": [{"code": 9, "parameter": 3}]}}],
              "faults": [{"call": "events", "host": 0, "count": -1}]})");
    ControllerMgr mgr;
    Controller* c0 = mgr.getController("c0");
    c0->showAlarmsReverse();
    EXPECT_EQ(lines(out(), "ATA port timeout: Port #3\n"), 1000);
    c0->showAlarms();
    EXPECT_EQ(lines(out(), "ATA port timeout: Port #3\n"), 1000);
}

TEST_F(ControllerReports, LogsAreBoundedByTheirBufferAndLogged)
{
    // The controller reports a log length above the 32768-byte buffer and
    // fills all of it: the report holds the buffer's text, no more.
    const std::string longLog(40000, 'e');
    start(R"({"hostName": "diag.example.com", "controllers": [{"driver": "qv-heron", "host": 1, "firmware": {"params": {
              "logLength": 65535, "errorLog": ")" + longLog + R"(", "controllerLog": "a\rb\r\r\nc\r\n"}}}]})");
    ControllerMgr mgr;
    mgr.getController("c1")->showDiag();
    const std::string text = out();
    EXPECT_NE(text.find("\n" + std::string(32768, 'e') + "\nBBU status word"), std::string::npos);
    EXPECT_EQ(text.find(std::string(32769, 'e')), std::string::npos);
    // Only CR LF pairs become LF; a lone CR stays.
    EXPECT_NE(text.find("Controller Log Information ...\n" + std::string(74, '-') + "\n\na\rb\r\nc\n\n"),
              std::string::npos);
    EXPECT_NE(text.find("Diagnostic Information on Controller //diag.example.com/c1 ..."), std::string::npos);

    std::string log;
    ASSERT_EQ(sim::simPlatform().readFile("/var/log/qv_mgmt.log", 1 << 16, log), 0);
    EXPECT_EQ(lines(log, " CLI [Get Error Log Controller(controller=1): Success]\n"), 2);
}

TEST_F(ControllerReports, FailedLogReadIsLoggedAndNothingWhenLoggingIsOff)
{
    start(R"({"controllers": [{"driver": "qv-classic", "host": 2}],
              "faults": [{"call": "controller", "host": 2, "opcode": 89, "status": 193, "count": 1}]})");
    ControllerMgr mgr;
    EXPECT_ANY_THROW(mgr.getController("c2")->showDiag());
    EXPECT_EQ(out(), "");
    std::string log;
    ASSERT_EQ(sim::simPlatform().readFile("/var/log/qv_mgmt.log", 1 << 16, log), 0);
    EXPECT_EQ(lines(log, "[Get Error Log Controller(controller=2): Failed]\n"), 1);

    installManagementLog(std::make_unique<ManagementLog>("CLI", "/var/log/qv_mgmt.log", false));
    mgr.getController("c2")->showDiag();
    std::string after;
    ASSERT_EQ(sim::simPlatform().readFile("/var/log/qv_mgmt.log", 1 << 16, after), 0);
    EXPECT_EQ(after, log);
}

}  // namespace
