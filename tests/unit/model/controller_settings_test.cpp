// The controller setters over the simulated demo machine: what reaches the
// management log (and nothing when it is off), the bounds of typed numbers
// and port lists, and the bus flag texts.
#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/LastError.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "model/ControllerMgr.h"
#include "model/ControllerSolvane.h"
#include "model/SettingValues.h"
#include "sim/TestSupport.h"

namespace {

// Path shared by the ManagementLog each test installs and by the reader in logged().
const char* const kLog = "/var/log/qv_mgmt.log";

class ControllerSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::installDemoMachine();
        installManagementLog(std::make_unique<ManagementLog>("CLI", kLog, true));
        saved_ = std::cout.rdbuf(out_.rdbuf());
    }
    void TearDown() override
    {
        std::cout.rdbuf(saved_);
        // Every platform handle the tested commands opened must be closed again by the end of the
        // test.
        EXPECT_EQ(sim::simPlatform().openCount(), 0u);
    }

    // The catalog or access text the command threw; "" when it did not.
    std::string run(const std::string& controller, const std::string& line)
    {
        ControllerMgr mgr;
        // Each run builds its own manager first; counting requests only after that leaves
        // discovery out of requestsMade().
        requestsBefore_ = sim::simPlatform().requests("ioctl").size();
        std::stringstream words(line);
        try {
            mgr.getController(controller)->command(words);
        } catch (const QV_Exception& e) {
            QV_Exception copy(e);
            return copy.getMessage();
        }
        return "";
    }
    std::string oldStyleSet(const std::string& line)
    {
        // Runs an old-style set line; it does not reset requestsBefore_, so requestsMade() still
        // counts from the last run().
        ControllerMgr mgr;
        std::stringstream words(line);
        try {
            mgr.setCommand(words);
        } catch (const QV_Exception& e) {
            QV_Exception copy(e);
            return copy.getMessage();
        }
        return "";
    }
    // The messages of the log's lines, without their time and name.
    std::vector<std::string> logged()
    {
        std::string text;
        // A log file that cannot be read counts as no lines.
        if (sim::simPlatform().readFile(kLog, 1 << 16, text) != 0) return {};
        std::vector<std::string> lines;
        std::stringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            const auto open = line.find(" CLI [");
            // Keeps the text after " CLI [" (6 characters) and drops the last character, the
            // closing bracket; e.g. "t CLI [Set X: Success]" gives "Set X: Success". Lines without
            // the marker are kept whole.
            lines.push_back(open == std::string::npos ? line : line.substr(open + 6, line.size() - open - 7));
        }
        return lines;
    }

    // The controller requests of the last run, discovery left out.
    std::size_t requestsMade() const { return sim::simPlatform().requests("ioctl").size() - requestsBefore_; }

    std::ostringstream out_;
    std::streambuf* saved_ = nullptr;
    std::size_t requestsBefore_ = 0;
};

TEST_F(ControllerSettings, LoggedSettingsWriteTheirLines)
{
    // Several settings on one line are applied and logged in the order given; each of the two
    // autocarve words logs its own line.
    EXPECT_EQ(run("c2", "set spinup=3 stagger=4 autocarve=on autocarve=off carvesize=32768"), "");
    // autorebuild=on logs policy 7 with its three names, and off logs 0(OFF).
    EXPECT_EQ(run("c2", "set autorebuild=on autorebuild=off rebuild=2 verify=4"), "");
    // Not logged: JBOD export, force drive cache, AV mode, LBA reordering.
    EXPECT_EQ(run("c2", "set exportjbod=on avmode=off lbareorder=on forcedrivecacheon=on"), "");
    // The access interface refuses more spin-ups than ports: logged as failed.
    EXPECT_NE(run("c3", "set spinup=16"), "");
    // The old-style form names the controller as a word, and the line is logged under its number,
    // 0.
    EXPECT_EQ(oldStyleSet("rebuild c0 2"), "");
    // Only the logged setters appear, the failed spin-up on c3 included, in the order they ran.
    EXPECT_EQ(logged(), (std::vector<std::string>{
                            "Set Number Spinups Allowed(controller=2, spinups allowed=3): Success",
                            "Set Stagger Time(controller=2, stagger time=4): Success",
                            "Enable Multi-Lun Policy(controller=2): Success",
                            "Disable Multi-Lun Policy(controller=2): Success",
                            "Set LUN Size(controller=2, size=68719476735): Success",
                            "Set Auto Rebuild (controller=2, policy=7(CBOD, JBOD, FAILED DISK)): Success",
                            "Set Auto Rebuild (controller=2, policy=0(OFF)): Success",
                            "Set Rebuild Rate(controller=2, rate=2): Success",
                            "Set Verify Rate(controller=2, rate=4): Success",
                            "Set Number Spinups Allowed(controller=3, spinups allowed=16): Failed",
                            "Set Rebuild Rate(controller=0, rate=2): Success",
                        }));
}

TEST_F(ControllerSettings, NothingIsLoggedWhenLoggingIsOff)
{
    // Replacing the installed log switches logging off; the settings below still take effect.
    installManagementLog(std::make_unique<ManagementLog>("CLI", kLog, false));
    EXPECT_EQ(run("c2", "set spinup=3 stagger=4 autocarve=on carvesize=2048 autorebuild=on rebuild=2 verify=4"), "");
    EXPECT_EQ(oldStyleSet("verify c1 3"), "");
    EXPECT_TRUE(logged().empty());
    ControllerMgr mgr;
    EXPECT_EQ(mgr.getController("c2")->getSpinupPolicy(), "3") << "the settings were still made";
    EXPECT_EQ(mgr.getController("c1")->getVerifyRate(), "3");
}

TEST_F(ControllerSettings, AutoRebuildPolicyNames)
{
    EXPECT_EQ(ManagementLog::autoRebuildPolicyText(0), "OFF");
    EXPECT_EQ(ManagementLog::autoRebuildPolicyText(0xFF), "ALL");
    // Set values are named and joined with ", ": 3 = 1 + 2 gives "CBOD, JBOD" and 6 = 2 + 4 gives
    // "JBOD, FAILED DISK"; 0 and 0xFF have names of their own, and 8 gives UNKNOWN.
    EXPECT_EQ(ManagementLog::autoRebuildPolicyText(3), "CBOD, JBOD");
    EXPECT_EQ(ManagementLog::autoRebuildPolicyText(6), "JBOD, FAILED DISK");
    EXPECT_EQ(ManagementLog::autoRebuildPolicyText(8), "UNKNOWN");
}

// Malformed values change nothing: no request reaches the controller and
// no line reaches the log.
TEST_F(ControllerSettings, MalformedValuesSendNothing)
{
    // Each case expects a message starting "Error: (CLI:NNN)", with the code padded to three
    // digits, e.g. 8 gives "Error: (CLI:008)", 16 characters in all.
    const struct {
        const char* controller;
        const char* line;
        int code;
    } cases[] = {
        {"c2", "set carvesize=99999999999999999999", 134},  // would wrap in 32 bits
        {"c2", "set carvesize=4294968320", 134},            // 2^32 + 1024
        {"c2", "set carvesize=-2048", 134},
        {"c2", "set carvesize=abc", 134},
        {"c2", "set stagger=abc", 33},                      // not taken as 0
        {"c2", "set stagger=-1", 33},
        {"c2", "set stagger=4294967297", 33},               // would wrap to 1
        {"c2", "set spinup=", 33},
        {"c2", "set spinup=+3", 33},
        {"c2", "set spinup=3x", 33},
        {"c2", "set rebuild=4294967299", 14},               // would wrap to 3
        {"c2", "set rebuild=3x", 14},
        {"c2", "set verify=0", 14},
        {"c1", "set autodetect=on disk=0-4000000000", 141},
        {"c1", "set autodetect=on disk=0-8", 141},           // c1 has ports 0 to 7
        {"c1", "set autodetect=on disk=99999999999999999999", 141},
        {"c1", "set autodetect=on disk=1:1", 8},
    };
    for (const auto& c : cases) {
        std::stringstream expected;
        expected << "Error: (CLI:" << (c.code < 10 ? "00" : c.code < 100 ? "0" : "") << c.code << ")";
        const std::string failure = run(c.controller, c.line);
        EXPECT_EQ(failure.substr(0, 16), expected.str()) << c.line;
        // The auto-detect port list reads the port count and nothing more.
        const bool portCountOnly = std::string(c.line).find("autodetect") != std::string::npos;
        // A rejected line sends no request, except the auto-detect lines, which send one, the
        // port-count read, before the list is refused.
        EXPECT_EQ(requestsMade(), portCountOnly ? 1u : 0u) << c.line;
    }
    EXPECT_TRUE(logged().empty());
    // -4294967293 equals 3 - 2^32, so wrapping it modulo 2^32 would give 3; the old-style form
    // must refuse it with the same message as code 14.
    EXPECT_EQ(oldStyleSet("rebuild c1 -4294967293"), std::string(QV_Exception(14).getMessage()));
}

TEST_F(ControllerSettings, AutoDetectListIsCheckedBeforeAnythingIsSent)
{
    ObjectHandle controller;
    ASSERT_EQ(qv_make_controller_handle(1, controller), 0);
    HandleList128 list;
    // Every byte starts as 0xFF, so handle slots not filled below do not start as zeros.
    std::memset(&list, 0xFF, sizeof list);
    list.count = 0;
    std::uint8_t setting = 7;
    // Reads back that auto-detect is off (0) on controller 1; the starting value 7 shows that the
    // call wrote it.
    EXPECT_EQ(qv_get_auto_detect(controller, list, setting), 0);  // the family is known from here on
    EXPECT_EQ(setting, 0);
    // Requests are counted from here, and none of the calls up to the next check may send one.
    const std::size_t before = sim::simPlatform().requests("ioctl").size();
    EXPECT_EQ(qv_enable_auto_detect(controller, list), 0) << "an empty list sends nothing";

    ASSERT_EQ(qv_make_port_handle(1, 2, list.handles[0]), 0);
    list.count = 1000;  // beyond the list's capacity: never walked
    EXPECT_EQ(qv_enable_auto_detect(controller, list), -1);
    list.count = 2;
    ASSERT_EQ(qv_make_port_handle(2, 3, list.handles[1]), 0);  // another controller's port
    // A list that mixes this controller's port 2 with a port of controller 2 is refused as a
    // whole.
    EXPECT_EQ(qv_disable_auto_detect(controller, list), -1);
    // A list of only another controller's ports would switch that one.
    HandleList128 others;
    std::memset(&others, 0xFF, sizeof others);
    others.count = 1;
    ASSERT_EQ(qv_make_port_handle(2, 3, others.handles[0]), 0);
    EXPECT_EQ(qv_enable_auto_detect(controller, others), -1);
    // This refusal leaves API code 24 in the last-error record.
    EXPECT_EQ(lastErrorRecord().apiCode, 24u);
    // A unit handle in place of a port is refused, with the "Scan invalid port" text readable
    // through qv_get_last_error.
    ASSERT_EQ(qv_make_unit_handle(1, 0xFF, 0, 0xFF, 0xFF, list.handles[1]), 0);
    EXPECT_EQ(qv_disable_auto_detect(controller, list), -1);
    LastErrorRecord record;
    qv_get_last_error(record);
    EXPECT_NE(std::string(record.text).find("Scan invalid port"), std::string::npos) << record.text;
    EXPECT_EQ(sim::simPlatform().requests("ioctl").size(), before);

    // Switched off, then on again for one of them; the controller keeps the rest.
    ASSERT_EQ(qv_make_port_handle(1, 9, list.handles[1]), 0);
    // Ports 2 and 9 of controller 1 make a valid list, so this call succeeds and its request is
    // the last one recorded.
    EXPECT_EQ(qv_disable_auto_detect(controller, list), 0);
    // One command 0x06: mode 1 at byte 6, the mask of ports 2 and 9 from byte 8.
    const auto sent = sim::simPlatform().requests("ioctl").back().in;
    ASSERT_GE(sent.size(), 512u + 128u + 10u);
    // The command begins 512 + 128 = 640 bytes into the request data.
    const std::uint8_t* command = sent.data() + 512 + 128;
    EXPECT_EQ(command[0], 0x06);
    EXPECT_EQ(command[6], 1);
    // Port 2 is bit 2 of byte 8 (0x04) and port 9 is bit 1 of byte 9 (0x02), since each byte holds
    // eight ports.
    EXPECT_EQ(command[8], 0x04);
    EXPECT_EQ(command[9], 0x02);
    list.count = 1;
    EXPECT_EQ(qv_enable_auto_detect(controller, list), 0);
}

TEST(ControllerBus, FlagTexts)
{
    const struct {
        std::uint32_t flags;
        const char* type;
        const char* width;
        const char* speed;
    } cases[] = {
        {0x0300, "PCIe", "Unknown", "2.5 Gbps/lane"},  // bits 8 and 9: the first wins
        {0x0200 | 1u << 14, "PCIe", "16 lanes", "5.0 Gbps/lane"},
        {0x0100 | 1u << 11 | 1u << 12, "PCIe", "1 lane", "2.5 Gbps/lane"},
        {0x0008, "PCI", "32 bits", "33 Mhz"},
        {0x0014, "PCI", "64 bits", "66 Mhz"},
        {0x0060, "PCIX", "32 bits", "66 Mhz"},
        {0x0044, "PCIX", "64 bits", "100 Mhz"},
        {0x0080, "PCIX", "32 bits", "133 Mhz"},
        {0x0004, "Unknown", "Unknown", "Unknown"},
    };
    // Each row gives the bus type, width and speed that decodeBusInfo derives from one flag word;
    // 0x0004 alone matches no type, so all three read Unknown, although with other bits set it
    // yields 64 bits.
    for (const auto& c : cases) {
        std::string type, width, speed;
        ControllerSolvane::decodeBusInfo(c.flags, type, width, speed);
        EXPECT_EQ(type + "/" + width + "/" + speed, std::string(c.type) + "/" + c.width + "/" + c.speed) << c.flags;
    }
}

TEST(SettingValues, DigitsOnlyAndNeverWrapped)
{
    unsigned v = 0;
    // leadingNumber returns how many leading digits it read and stores their value: here 4 digits
    // and 2048.
    EXPECT_EQ(leadingNumber("2048abc", 32768, v), 4u);
    EXPECT_EQ(v, 2048u);
    EXPECT_EQ(leadingNumber("18446744073709551617", 32768, v), 20u);
    // A value beyond the cap is stored as cap + 1, here 32769, so a 20-digit input cannot wrap to
    // a small number.
    EXPECT_EQ(v, 32769u) << "held at the cap, not wrapped";
    // A leading minus sign is not a digit, so nothing is read.
    EXPECT_EQ(leadingNumber("-1", 60, v), 0u);
    // wholeNumberIn accepts only a string made wholly of digits whose value lies in the range,
    // ends included; "0x10" fails on its letter and 4294967296 on the range.
    EXPECT_TRUE(wholeNumberIn("60", 0, 60, v));
    EXPECT_FALSE(wholeNumberIn("61", 0, 60, v));
    EXPECT_FALSE(wholeNumberIn("", 0, 60, v));
    EXPECT_FALSE(wholeNumberIn("0x10", 0, 60, v));
    EXPECT_FALSE(wholeNumberIn("4294967296", 0, 60, v));
}

}  // namespace
