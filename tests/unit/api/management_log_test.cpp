// The management log's own rules: a user's text cannot split or forge a
// line, every message fits its buffer with the outcome last, the unit list
// line, and the log never disturbs the operation's last error.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/LastError.h"
#include "sim/SimPlatform.h"
#include "sim/TestSupport.h"

namespace {

// One controller with a RAID 5 unit 0 on ports 0 to 2 and a spare unit 2 on port 3; the clock is
// set to 0, so every line is stamped with the epoch.
class ManagementLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::installMachine(R"({"clock": {"now": 0}, "controllers": [{"driver": "qv-heron", "host": 0, "firmware": {
            "params": {"architectureId": 6, "portCount": 8},
            "drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}, {"port": 4}],
            "units": [{"unit": 0, "type": "raid5", "drives": [0, 1, 2]},
                      {"unit": 2, "type": "spare", "drives": [3]}]}}]})");
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        ASSERT_EQ(qv_make_controller_handle(0, c0), 0);
        ASSERT_EQ(qv_make_unit_handle(0, 0xFF, 0, 0xFF, 0xFF, u0), 0);
    }

    // The messages of the lines written so far, without time and name.
    static std::vector<std::string> messages()
    {
        // Cuts each appended line after " CLI [" (6 characters), leaving the message and the
        // closing "]\n"; a line without that marker is kept whole.
        std::vector<std::string> out;
        for (const auto& r : sim::simPlatform().requests("appendFile")) {
            const std::size_t open = r.text.find(" CLI [");
            out.push_back(open == std::string::npos ? r.text : r.text.substr(open + 6));
        }
        return out;
    }

    // The third argument is true here; UnitListLine shows that a log built with false writes
    // nothing.
    ManagementLog log{"CLI", "/var/log/qv_mgmt.log", true};
    ObjectHandle c0{};
    ObjectHandle u0{};
};

TEST_F(ManagementLogTest, UserTextIsEscapedSoItStaysOneLine)
{
    // The entry point takes the whole 21-byte name record.
    char record[21] = "a\nb\r\t\x1b[2J\\\x7f\xe9";
    ASSERT_EQ(log.setUnitName(u0, record), 0);
    const auto lines = messages();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Set Unit Name(controller=0, unit=0, name=a\\nb\\r\\t\\x1B[2J\\\\\\x7F\\xE9): Success]\n");
    std::string file;
    ASSERT_EQ(sim::simPlatform().readFile("/var/log/qv_mgmt.log", 1 << 16, file), 0);
    // The epoch stamp is written in the fixed day, date and time form, followed by the log's name.
    EXPECT_EQ(file, "Thu Jan  1 00:00:00 1970 CLI [Set Unit Name(controller=0, unit=0, name=a\\nb\\r\\t\\x1B[2J\\\\"
                    "\\x7F\\xE9): Success]\n");
}

TEST_F(ManagementLogTest, LongTextsAreCutAndTheOutcomeStillEndsTheMessage)
{
    // 128 drives (ports 0 to 127) make a list far longer than a message.
    HandleList128 drives;
    clearHandleList(drives);
    // Writes the handles directly and raises the count for each one, filling the list to its full
    // capacity.
    for (unsigned p = 0; p < HandleList128::kCapacity; ++p)
        qv_make_drive_handle(0, static_cast<std::uint8_t>(p), drives.handles[drives.count++]);
    EXPECT_EQ(log.rebuildUnit(u0, drives, 1), -1);
    ObjectHandle unit{};
    EXPECT_EQ(log.createUnitWithGroup(drives, 8, 7, 0, unit, 4), -1);
    const auto lines = messages();
    ASSERT_EQ(lines.size(), 2u);
    // The message is cut to 255 characters, and the "]\n" that closes every line follows it.
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 255u + 2u) << line;  // message, "]\n"
    EXPECT_EQ(lines[0].rfind("Rebuild Unit(controller=0, unit=0, drives=0 1 2 3 ", 0), 0u) << lines[0];
    // The cut drive list ends with "..." and the fields that follow it, so the parameters after
    // the list and the outcome are still shown.
    EXPECT_NE(lines[0].find("..., ignore ecc=yes): Failed]\n"), std::string::npos) << lines[0];
    // This operation spells its failure as "FAILED", unlike the "Failed" of the others.
    EXPECT_NE(lines[1].find("..., type=RAID 50, stripe=64, drives/subunit=4, make os aware=no): FAILED]\n"),
              std::string::npos)
        << lines[1];
}

TEST_F(ManagementLogTest, UnitListLine)
{
    EXPECT_EQ(log.logUnitList(c0), 0);
    ObjectHandle c5{};
    ASSERT_EQ(qv_make_controller_handle(5, c5), 0);
    // An unknown controller still returns 0 and writes a "Failed" list line.
    EXPECT_EQ(log.logUnitList(c5), 0);  // no such controller
    ManagementLog off("CLI", "/var/log/qv_mgmt.log", false);
    // This log was built with false, so it adds no line; only the two lines above are expected.
    EXPECT_EQ(off.logUnitList(c0), 0);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Controller 0 Unit List: Unit0[RAID 5] Unit2[SPARE]]\n",
                                                    "Controller 5 Unit List: Failed]\n"}));
}

TEST_F(ManagementLogTest, LoggingLeavesTheOperationsLastErrorAlone)
{
    // The failed call leaves a handle that is not a drive's; decoding it
    // for the line must not replace the call's own error.
    ObjectHandle drive{}, added = blankHandle(HandleKind::Unit, 0);
    ASSERT_EQ(qv_make_drive_handle(5, 7, drive), 0);  // no such controller
    ASSERT_EQ(log.addDrive(drive, added), -1);
    // The record is captured after the logged call and then compared with what the same unlogged
    // call leaves.
    const std::uint32_t apiCode = lastErrorRecord().apiCode;
    const std::string text = lastErrorRecord().text;
    ASSERT_EQ(qv_add_drive(drive, added), -1);
    EXPECT_EQ(lastErrorRecord().apiCode, apiCode);
    EXPECT_EQ(std::string(lastErrorRecord().text), text);
    const auto lines = messages();
    ASSERT_EQ(lines.size(), 1u);
    // Decoding added as a drive fails, so the line shows 255 for both fields.
    EXPECT_EQ(lines[0], "Add Drive(controller=255, drive=255): Failed]\n");
}

TEST_F(ManagementLogTest, AFailedRescanWritesOneLine)
{
    ObjectHandle c5{};
    ASSERT_EQ(qv_make_controller_handle(5, c5), 0);  // no such controller
    HandleList128 units, drives;
    clearHandleList(units);
    clearHandleList(drives);
    // A controller that does not exist yields one failure line, with no line per found object.
    EXPECT_EQ(log.rescanController(c5, 0, units, drives), -1);
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"Rescan Controller(controller=5, make os aware=no): Failed (nothing found)]\n"}));
}

TEST_F(ManagementLogTest, TaskStartsAndPolicyNames)
{
    // A start of 0xFFFF is shown as "delete" instead of a day and time.
    log.setSelftestTask(c0, 1, 0xFFFF);
    log.setSelftestTask(c0, 1, 10065);
    log.setVerifyTask(c0, 2, 1500, 3);
    log.setAutoRebuild(c0, 0);
    // The policy is printed in hex with its name: 0xFF reads "ff(ALL)", the unnamed value 8 reads
    // "UNKNOWN", and 6 lists two names.
    log.setAutoRebuild(c0, 0xFF);
    log.setAutoRebuild(c0, 8);
    log.setAutoRebuild(c0, 6);
    const auto lines = messages();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].rfind("Set Selftest Task(controller=0, slot=1, start=delete: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("Set Selftest Task(controller=0, slot=1, start=Sat.23:00): ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("Set Verify Task(controller=0, slot=2, start=Mon.01:00, duration=3): ", 0), 0u)
        << lines[2];
    EXPECT_EQ(lines[3].rfind("Set Auto Rebuild (controller=0, policy=0(OFF)): ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4].rfind("Set Auto Rebuild (controller=0, policy=ff(ALL)): ", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5].rfind("Set Auto Rebuild (controller=0, policy=8(UNKNOWN)): ", 0), 0u) << lines[5];
    EXPECT_EQ(lines[6].rfind("Set Auto Rebuild (controller=0, policy=6(JBOD, FAILED DISK)): ", 0), 0u) << lines[6];
}

}  // namespace
