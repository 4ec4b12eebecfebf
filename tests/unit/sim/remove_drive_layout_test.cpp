// The newer families' drive removal (0x0A) carries no data: the tool sends
// none, and the simulated firmware takes the command only in that layout.
#include <gtest/gtest.h>

#include "api/qv_api.h"
#include "base/ProcessState.h"
#include "drv_support.h"
#include "sim/Refusal.h"
#include "sim/TestSupport.h"

namespace remove_drive_layout_test {
namespace {

// Each of the three controllers, with architectureId 4, 7 and 8, gets the same check. The last
// ioctl of qv_remove_drive must be exactly 1536 bytes, with opcode 0x0A at 640, the port at 647
// and a data length of 0 at header offset 20.
TEST(RemoveDriveLayout, TheToolSendsNoData)
{
    // Family 4, 6 and 8, each with a free drive at port 1.
    sim::installMachine(R"({"controllers": [
        {"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 4}, "drives": [{"port": 1}]}},
        {"driver": "qv-heron", "host": 1, "firmware": {"params": {"architectureId": 7}, "drives": [{"port": 1}]}},
        {"driver": "qv-nv", "host": 2, "firmware": {"params": {"architectureId": 8}, "drives": [{"port": 1}]}}]})");
    ControllerList controllers;
    ASSERT_EQ(qv_get_controller_list(controllers), 0);
    for (std::uint8_t c = 0; c < 3; ++c) {
        ObjectHandle drive;
        ASSERT_EQ(qv_make_drive_handle(c, 1, drive), 0);
        // The request log is cleared per controller, so its last ioctl is this removal's and not
        // one left over from an earlier pass.
        sim::simPlatform().clearRequests();
        ASSERT_EQ(qv_remove_drive(drive), 0) << int(c);
        const auto requests = sim::simPlatform().requests("ioctl");
        ASSERT_FALSE(requests.empty());
        const drvtest::Bytes& sent = requests.back().in;
        ASSERT_GE(sent.size(), 1536u);
        EXPECT_EQ(sent[640], 0x0A) << int(c);
        EXPECT_EQ(sent[647], 1) << int(c);                   // the port
        EXPECT_EQ(drvtest::get32(sent, 20), 0u) << int(c);  // the data length
        EXPECT_EQ(sent.size(), 1536u) << int(c);
        std::uint8_t status = 0xFF;
        ASSERT_EQ(qv_get_drive_status(drive, status), 0) << int(c);
        EXPECT_EQ(status, 0) << int(c);  // the port is empty
    }
    // This clears the process state built up by the qv calls above before any other test runs.
    resetProcessState();
}

// The command with 512 data bytes is refused: byte 132 becomes 0xC1 and kErrSglSize sits at packet
// offset 22. The drive still reports 0xFF. The same command with no data succeeds and the port
// reads 0.
TEST(RemoveDriveLayout, TheFirmwareRefusesTheCommandWithData)
{
    sim::installMachine(drvtest::machine(R"({"drives": [{"port": 1}]})"));
    const drvtest::Bytes command = {0x0A, 2, 0, 0, 0, 0, 0, 1};
    drvtest::Bytes withData = drvtest::heronBuffer(0x108, command, drvtest::Bytes(512, 0));
    ASSERT_EQ(drvtest::send("/dev/qva0", 0x108, withData), 0);
    EXPECT_EQ(withData[512 + 132], 0xC1);
    EXPECT_EQ(drvtest::get16(withData, 512 + 22), static_cast<unsigned>(sim::kErrSglSize));
    ObjectHandle drive;
    ASSERT_EQ(qv_make_drive_handle(1, 1, drive), 0);
    std::uint8_t status = 0;
    ASSERT_EQ(qv_get_drive_status(drive, status), 0);
    EXPECT_EQ(status, 0xFF);  // still there

    drvtest::Bytes bare = drvtest::heronBuffer(0x108, command, {});
    ASSERT_EQ(drvtest::send("/dev/qva0", 0x108, bare), 0);
    EXPECT_EQ(bare[512 + 132], 0);
    ASSERT_EQ(qv_get_drive_status(drive, status), 0);
    EXPECT_EQ(status, 0);
    resetProcessState();
}

}  // namespace
}  // namespace remove_drive_layout_test
