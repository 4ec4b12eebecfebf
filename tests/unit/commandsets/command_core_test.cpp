/*
 * Tests the command layer of both families directly through FamilyHeron and FamilyClassic, not
 * through the public API. Each test checks the exact bytes that get, set, lock and one-shot
 * commands put into their ioctl buffers. It also covers retries for busy drivers and refused
 * locks, and how driver, OS and controller failures become last-error text. install builds a
 * machine with a newer controller at index 0 and an older one at index 1, lists them, and then
 * clears the requests and errors that the listing made.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "api/os/OsInterface.h"
#include "api/qv_api.h"
#include "commandsets/classic/FamilyClassic.h"
#include "commandsets/heron/FamilyHeron.h"
#include "support/ScriptedDevice.h"

namespace {

using os_test::Bytes;
using os_test::ioctlAt;
using os_test::lastErrorText;
using os_test::Script;

// A newer controller at index 0 and an older one at index 1.
class CommandCore : public ::testing::Test {
protected:
    void install(const std::string& machineName = "x86_64")
    {
        sim::installMachine(R"({"uname": {"release": "5.10.0", "machine": ")" + machineName + R"("},
            "controllers": [{"driver": "qv-heron", "host": 0}, {"driver": "qv-classic", "host": 1}]})");
        script.arch(0, 4);
        os_test::attach(script);
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        ASSERT_EQ(list.count, 2u);
        sim::simPlatform().clearRequests();
        clearLastError();
    }
    void TearDown() override { EXPECT_EQ(sim::simPlatform().openCount(), 0u); }

    ObjectHandle controller(std::uint8_t index)
    {
        ObjectHandle h;
        qv_make_controller_handle(index, h);
        return h;
    }

    Script script;
    FamilyHeron heron;
    FamilyClassic classic;
};

Bytes heronRequest(std::uint8_t opcode, std::uint8_t size, const Bytes& record)
{
    // The newer family's buffer has 1536 fixed bytes, followed by the record. The control code is
    // a 32-bit value at byte 0 and the record size is at byte 20. The command starts at byte 512,
    // with 0x80 at its byte 124, the opcode at 128, the size byte at 129 and 1 at 134.
    Bytes b(1536 + record.size(), 0);
    putU32(&b[0], 0x108);
    putU32(&b[20], static_cast<std::uint32_t>(record.size()));
    b[512 + 124] = 0x80;
    b[512 + 128] = opcode;
    b[512 + 129] = size;
    b[512 + 134] = 1;
    std::copy(record.begin(), record.end(), b.begin() + 1536);
    return b;
}

Bytes classicRequest(std::uint8_t firstByte, const Bytes& record)
{
    // The older family's buffer has 1024 fixed bytes, followed by the record. The record size is a
    // 32-bit value at byte 0. The command at byte 512 has the opcode first, 4 in byte 1 and 1 in
    // byte 6.
    Bytes b(1024 + record.size(), 0);
    putU32(&b[0], static_cast<std::uint32_t>(record.size()));
    b[512] = firstByte;
    b[513] = 4;
    b[518] = 1;
    std::copy(record.begin(), record.end(), b.begin() + 1024);
    return b;
}

TEST_F(CommandCore, HeronGetSendsTheRecordAndSizesTheCommandByMachineName)
{
    for (const auto& c : std::vector<std::pair<std::string, std::uint8_t>>{
             {"x86_64", 5}, {"ppc64", 5}, {"i686", 4}, {"x86_64_v2", 4}}) {
        install(c.first);
        script.set(0, 0x8402, 8, os_test::textBytes("Model 9000 ABCDE"));
        char out[16];
        ASSERT_EQ(heron.getParameter(controller(0), out, sizeof out, 0x402, 8, 16), 0) << c.first;
        EXPECT_EQ(std::string(out, 16), "Model 9000 ABCDE");
        // The record asks for table 0x8402 although 0x402 was passed, so the newer family sets bit
        // 15. Bytes 0 and 1 hold the table, byte 2 the parameter and byte 4 the size 16, and the
        // record is padded to 24 bytes. Opcode 0x52 is the get.
        Bytes record = {0x02, 0x84, 8, 0, 16, 0, 0, 0};
        record.resize(24, 0);
        const sim::Request r = ioctlAt(0);
        EXPECT_EQ(r.request, 0x108u);
        EXPECT_EQ(r.in, heronRequest(0x52, c.second, record)) << c.first;
        EXPECT_EQ(r.path, "/dev/qva15");
    }
}

TEST_F(CommandCore, HeronSetKeepsATableWithBitFifteen)
{
    install();
    const std::uint8_t value[4] = {1, 2, 3, 4};
    ASSERT_EQ(heron.setParameter(controller(0), value, 1, 0x8006, 2, 4), 0);
    // 0x8006 already has bit 15 and goes out unchanged. Opcode 0x53 is the set, and the four value
    // bytes follow the 8-byte record head.
    EXPECT_EQ(ioctlAt(0).in, heronRequest(0x53, 5, {0x06, 0x80, 2, 0, 4, 0, 0, 0, 1, 2, 3, 4}));
    EXPECT_EQ((script.parameters[0][std::make_pair(0x8006u, 2u)]), (Bytes{1, 2, 3, 4}));
}

TEST_F(CommandCore, ClassicGetAndSetPackets)
{
    install();
    script.set(1, 0x402, 8, os_test::textBytes("Lark 8 port     "));
    std::uint8_t out[16] = {};
    ASSERT_EQ(classic.getParameter(controller(1), 0x402, 8, 16, out, 0), 0);
    EXPECT_EQ(std::string(out, out + 16), "Lark 8 port     ");
    // The older record has a one-byte size after the table and parameter and is padded to 20
    // bytes. It goes out as ioctl 31 on /dev/qve15.
    Bytes record = {0x02, 0x04, 8, 16};
    record.resize(20, 0);
    EXPECT_EQ(ioctlAt(0).request, 31u);
    EXPECT_EQ(ioctlAt(0).path, "/dev/qve15");
    EXPECT_EQ(ioctlAt(0).in, classicRequest(0x52, record));

    const char serial[21] = "SER-0001            ";
    ASSERT_EQ(classic.setParameter(controller(1), 0x402, 9, 20, serial, 0), 0);
    Bytes setRecord = os_test::textBytes(std::string("\x02\x04\x09\x14") + serial);
    EXPECT_EQ(ioctlAt(1).in, classicRequest(0x53, setRecord));

    // A size above 255 goes out whole, its size byte holding the low byte.
    std::vector<std::uint8_t> big(300, 0xAB);
    ASSERT_EQ(classic.setParameter(controller(1), 0x300, 6, 300, big.data(), 0), 0);
    // The 4 record head bytes plus 300 data bytes give 304, and the size byte holds 300 & 0xFF,
    // which is 44.
    EXPECT_EQ(ioctlAt(2).in.size(), 1024u + 304u);
    EXPECT_EQ(ioctlAt(2).in[1024 + 3], 300 & 0xFF);
}

TEST_F(CommandCore, HeronBusyDriverIsRetriedEveryMillisecond)
{
    install();
    script.set(0, 0x8402, 10, os_test::u32Bytes(65536));
    // The first ioctl fails with EBUSY and the second with ENOMEM, and the third succeeds. Both
    // errnos are retried after a 1000-microsecond sleep, so the two sleeps total 2000
    // microseconds.
    script.errnos = {EBUSY, ENOMEM};
    std::uint32_t memory = 0;
    ASSERT_EQ(heron.getAvailableMemory(controller(0), memory), 0);
    EXPECT_EQ(memory, 65536u);
    EXPECT_EQ(sim::trace("usleep"), (std::vector<std::string>{"usleep -> 0", "usleep -> 0"}));
    EXPECT_EQ(sim::simMachine().sleptMicros, 2000u);
    EXPECT_EQ(sim::simPlatform().requests("ioctl").size(), 3u);
}

TEST_F(CommandCore, HeronBusyForAThousandAttemptsFails)
{
    install();
    // A thousand EBUSY results use up every attempt before the scripted success is reached. The
    // count of 999 sleeps shows that none follows the last attempt, and the output keeps its old
    // value.
    script.errnos.assign(1000, EBUSY);
    script.errnos.push_back(0);
    std::uint32_t memory = 7;
    EXPECT_EQ(heron.getAvailableMemory(controller(0), memory), -1);
    EXPECT_EQ(memory, 7u);
    EXPECT_EQ(sim::simPlatform().requests("ioctl").size(), 1000u);
    EXPECT_EQ(sim::simMachine().sleepCalls, 999u);
    EXPECT_EQ(lastErrorText(), "(0x09:0x0010): Device or resource busy");
}

TEST_F(CommandCore, HeronOtherErrnoFailsAtOnce)
{
    install();
    // ENODEV is not retried: one ioctl, no sleep, the output untouched, and errno 19 shown as
    // 0x0013.
    script.errnos = {ENODEV};
    char out[64];
    std::fill(out, out + 64, 'z');
    EXPECT_EQ(heron.getControllerModel(controller(0), out), -1);
    EXPECT_EQ(out[0], 'z');
    EXPECT_EQ(sim::simPlatform().requests("ioctl").size(), 1u);
    EXPECT_EQ(sim::simMachine().sleepCalls, 0u);
    EXPECT_EQ(lastErrorText(), "(0x09:0x0013): No such device");
}

TEST_F(CommandCore, HeronDriverStatuses)
{
    install();
    script.set(0, 0x8402, 11, os_test::u32Bytes(40));
    // Driver status 0x1002 is a failure reported under source 0x06, and the output keeps its
    // value.
    script.driverStatuses = {0x1002};
    std::uint32_t level = 5;
    EXPECT_EQ(heron.getCapabilityLevel(controller(0), level), -1);
    EXPECT_EQ(level, 5u);
    EXPECT_EQ(lastErrorText(), "(0x06:0x1002): Already locked");

    // No more events: success, but nothing comes back.
    script.driverStatuses = {0x1003};
    std::uint8_t out[4] = {9, 9, 9, 9};
    EXPECT_EQ(heron.getParameter(controller(0), out, 4, 0x402, 11, 4), 0);
    EXPECT_EQ(Bytes(out, out + 4), (Bytes{0, 0, 0, 0}));
}

TEST_F(CommandCore, HeronControllerRefusalInTheControllersWords)
{
    install();
    std::uint8_t out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    // Parameter 99 is not scripted, so the controller's code 0x010C is reported under source 0x03.
    // All 8 output bytes are zeroed, though only 4 were asked for.
    EXPECT_EQ(heron.getParameter(controller(0), out, 8, 0x402, 99, 4), -1);
    EXPECT_EQ(Bytes(out, out + 8), Bytes(8, 0));  // zeroed over the given length
    EXPECT_EQ(lastErrorText(), "(0x03:0x010C): Parameter index does not exist ");

    script.refuse = true;
    script.refusalCode = 0x0101;
    // The refusal texts are two zero-terminated strings. The error text shows the second one
    // first, then the first. extraText keeps only the first, and controllerCode keeps the refusal
    // code.
    script.refusalTexts = os_test::textBytes(std::string("detail text") + '\0' + "Firmware says no" + '\0');
    EXPECT_EQ(heron.getParameter(controller(0), out, 8, 0x402, 11, 4), -1);
    EXPECT_EQ(lastErrorText(), "Firmware says no detail text");
    LastErrorRecord r;
    qv_get_last_error(r);
    EXPECT_EQ(r.controllerCode, 0x0101u);
    EXPECT_EQ(std::string(r.extraText), "detail text");

    // Texts without a terminator end with the status area (byte 128), before
    // the command.
    script.refusalTexts = Bytes(2000, 'x');
    EXPECT_EQ(heron.getParameter(controller(0), out, 8, 0x402, 11, 4), -1);
    qv_get_last_error(r);
    // 128 - 26 leaves 102 characters.
    EXPECT_EQ(std::string(r.extraText), std::string(128 - 26, 'x'));
}

TEST_F(CommandCore, ClassicControllerAndOsFailures)
{
    install();
    // Status 0x31 with flags 0x02 is reported as controller code 0x0231 under source 0x0E, which
    // gives the not-found text. Unlike the newer family, the older one leaves the output as it
    // was.
    script.classicStatus = 0x31;
    script.classicFlags = 0x02;
    std::uint8_t out[4] = {5, 5, 5, 5};
    EXPECT_EQ(classic.getParameter(controller(1), 0x402, 10, 4, out, 0), -1);
    EXPECT_EQ(Bytes(out, out + 4), (Bytes{5, 5, 5, 5}));
    EXPECT_EQ(lastErrorText(), "(0x0E:0x0231): Lark controller message not found");
    EXPECT_EQ(ioctlAt(0).out[512 + 4], 0x31);

    script.classicStatus = 0xC4;
    script.classicFlags = 0;
    ClassicCommandPacket packet = FamilyClassic::makeCommand(0x0E, 2);
    EXPECT_EQ(classic.sendCommand(controller(1), packet), -1);
    EXPECT_EQ(packet.status(), 0xC4);  // the driver's packet comes back
    EXPECT_EQ(lastErrorText(), "(0x0E:0x00C4): Invalid port map");

    script.classicStatus = 0;
    script.errnos = {EIO};
    EXPECT_EQ(classic.getParameter(controller(1), 0x402, 10, 4, out, 0), -1);
    EXPECT_EQ(lastErrorText(), "(0x09:0x0005): Input/output error");
    EXPECT_EQ(sim::simMachine().sleepCalls, 0u);

    // A positive ioctl result is a failure too.
    script.positiveResult = 3;
    EXPECT_EQ(classic.getParameter(controller(1), 0x402, 10, 4, out, 0), -1);
    EXPECT_EQ(lastErrorText(), "(0x09:0x0005): Input/output error");
}

TEST_F(CommandCore, OversizedDataIsRefusedBeforeAnythingIsSent)
{
    install();
    int fd = -1;
    ASSERT_EQ(OsInterface::openController(controller(0), fd), 0);
    HeronDriverHeader header;
    header.setControlCode(0x108);
    HeronCommandPacket packet;
    // Both sizes are refused before any ioctl: one byte over kMaxPassthroughData, and 0xFFFFFFFF.
    // The error is API code 0x7A.
    EXPECT_EQ(OsInterface::sendHeronCommand(fd, header, packet, nullptr, kMaxPassthroughData + 1), -1);
    ClassicCommandPacket classicPacket;
    EXPECT_EQ(OsInterface::sendClassicCommand(fd, classicPacket, nullptr, 0xFFFFFFFFu, 31), -1);
    OsInterface::closeController(fd);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x007A): Invalid argument or value");
    EXPECT_TRUE(sim::simPlatform().requests("ioctl").empty());
}

TEST_F(CommandCore, RequestWithoutDataCarriesTheFixedPartOnly)
{
    install();
    HeronCommandPacket packet = FamilyHeron::makeCommand(0x0E, 2);
    ASSERT_EQ(heron.sendRequest(controller(0), 0x108, packet, nullptr, 0), 0);
    EXPECT_EQ(ioctlAt(0).in.size(), 1536u);
    ClassicCommandPacket classicPacket = FamilyClassic::makeCommand(0x0E, 2);
    ASSERT_EQ(classic.sendCommand(controller(1), classicPacket), 0);
    EXPECT_EQ(ioctlAt(1).in.size(), 1024u);
}

TEST_F(CommandCore, LockIsTriedTenTimes)
{
    install();
    // Two refusals are followed by a success, giving three lock ioctls 0x106, all through one open
    // of the device. Each ioctl carries the 5000 passed in as a 32-bit value at the start of its
    // 12-byte record.
    script.lockRefusals = 2;
    EXPECT_EQ(heron.lockController(controller(0), 5000), 0);
    auto ioctls = sim::simPlatform().requests("ioctl");
    ASSERT_EQ(ioctls.size(), 3u);
    for (const sim::Request& r : ioctls) {
        EXPECT_EQ(r.request, 0x106u);
        EXPECT_EQ(r.in.size(), 1536u + 12u);
        EXPECT_EQ(getU32(&r.in[1536]), 5000u);
    }
    EXPECT_EQ(sim::trace("open").size(), 1u);

    sim::simPlatform().clearRequests();
    script.lockRefusals = 10;
    // Ten refusals use up every attempt, and the error is the driver's "Already locked".
    EXPECT_EQ(heron.lockController(controller(0), 5000), -1);
    EXPECT_EQ(sim::simPlatform().requests("ioctl").size(), 10u);
    EXPECT_EQ(lastErrorText(), "(0x06:0x1002): Already locked");

    sim::simPlatform().clearRequests();
    EXPECT_EQ(heron.unlockController(controller(0)), 0);
    EXPECT_EQ(ioctlAt(0).request, 0x107u);
    // The unlock carries a zero 12-byte record with no opcode or size byte, only the 0x80 at
    // command byte 124.
    EXPECT_EQ(ioctlAt(0).in, [] {
        Bytes b(1536 + 12, 0);
        putU32(&b[0], 0x107);
        putU32(&b[20], 12);
        b[512 + 124] = 0x80;
        return b;
    }());
}

TEST_F(CommandCore, ClassicOneShotCommands)
{
    install();
    script.set(1, 0x403, 3, {8});
    ObjectHandle drive;
    qv_make_drive_handle(1, 3, drive);
    ASSERT_EQ(classic.sendScanPortCommand(drive), 0);
    // In the scan command, byte 0 is 0x06 and the 32-bit value at byte 8 is the port bit, 1 << 3,
    // which is 8.
    EXPECT_EQ(ioctlAt(1).in[512], 0x06);
    EXPECT_EQ(getU32(&ioctlAt(1).in[512 + 8]), 1u << 3);
    qv_make_drive_handle(1, 8, drive);
    // After table 0x403, parameter 3, is scripted as 8, port 8 is refused with API code 0x18.
    EXPECT_EQ(classic.sendScanPortCommand(drive), -1);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0018): Scan invalid port");

    sim::simPlatform().clearRequests();
    std::uint8_t descriptor[64] = {};
    ObjectHandle unit;
    ASSERT_EQ(classic.sendCreateUnitCommand(controller(1), 64, descriptor, 40, unit), 0);
    // The create command is 0x54 with 40 at bytes 6 and 7, and the new unit's handle comes back
    // filled in.
    EXPECT_EQ(unit.bytes, (std::array<std::uint8_t, 8>{2, 1, 0xFF, 1, 7, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(ioctlAt(0).in[512], 0x54);
    EXPECT_EQ(getU16(&ioctlAt(0).in[512 + 6]), 40u);

    sim::simPlatform().clearRequests();
    ASSERT_EQ(classic.sendBackgroundTaskCommand(controller(1), 2, 4, 3, 1), 0);
    // Byte 6 holds 4 | 3 << 6, which is 196.
    EXPECT_EQ(ioctlAt(0).in[512 + 6], (4 | (3 << 6)) & 0xFF);
}

}  // namespace
