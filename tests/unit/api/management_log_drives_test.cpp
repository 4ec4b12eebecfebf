// The logged drive and port operations write their lines with the drive's
// controller and port and the outcome.
#include <gtest/gtest.h>

#include <memory>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "sim/TestSupport.h"

namespace {

TEST(ManagementLogDrives, SmartRemovalAndIdentifyLines)
{
    // One controller with drives on ports 0, 2 and 3, where port 3 is the only member of unit 0;
    // the log file starts empty.
    sim::installMachine(R"({"controllers": [{"driver": "qv-nv", "host": 0, "firmware": {
        "params": {"architectureId": 8, "portCount": 4},
        "drives": [{"port": 0}, {"port": 2}, {"port": 3}],
        "units": [{"unit": 0, "type": "single", "drives": [3]}]}}],
        "files": {"/var/log/qv_mgmt.log": ""}})");
    ControllerList list;
    ASSERT_EQ(qv_get_controller_list(list), 0);
    // Every logged call below writes one line to this file that starts with the name "CLI".
    installManagementLog(std::make_unique<ManagementLog>("CLI", "/var/log/qv_mgmt.log", true));
    ObjectHandle p0, p2, p3;
    qv_make_drive_handle(0, 0, p0);
    qv_make_drive_handle(0, 2, p2);
    qv_make_drive_handle(0, 3, p3);
    // Receives the drive's SMART data; only the line and the return code are checked.
    std::uint8_t data[512];
    EXPECT_EQ(theManagementLog->getDriveSmartData(p0, data), 0);
    EXPECT_EQ(theManagementLog->removeDrive(p2), 0);
    EXPECT_EQ(theManagementLog->removeDrive(p3), -1);  // it serves a unit
    EXPECT_EQ(theManagementLog->identifyPort(p0, 1), -1);  // no enclosure slot

    std::string log;
    // The whole log is read back, up to 64 KiB, and each expected line is searched for anywhere in
    // it.
    ASSERT_EQ(sim::simPlatform().readFile("/var/log/qv_mgmt.log", 1 << 16, log), 0);
    for (const char* line : {"CLI [Get Drive SMART Data(controller=0, drive=0): Success]",
                             "CLI [Remove Drive(controller=0, drive=2): Success]",
                             "CLI [Remove Drive(controller=0, drive=3): Failed]",
                             "CLI [Identify Port(controller=0, port=0, enable=yes): Failed]"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // Starts at 0xFF, so a 0 can only come from the status call.
    std::uint8_t status = 0xFF;
    ASSERT_EQ(qv_get_drive_status(p2, status), 0);
    EXPECT_EQ(status, 0);  // the drive is gone
}

}  // namespace
