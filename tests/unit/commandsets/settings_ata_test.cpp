/*
 * Checks controller settings and ATA pass-through on the UnitScript fixture, with controller(0)
 * and the older controller(1). Each setting is written through the scripted parameter store and
 * read back, with out-of-range values refused with their API codes and the stored value kept.
 * Switch triples are driven on, read, off and read. The ATA tests read the simulator's ioctl log
 * and compare the command bytes each family's request carries, the data length fields and the
 * time-out coding.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "unit/commandsets/UnitScript.h"

namespace {

using namespace unit_test;
using Settings = UnitScript;
using Ata = UnitScript;

TEST_F(Settings, SetThenReadBack)
{
    const ObjectHandle c = controller(0);
    // Preloads host 0's table 0x8403, parameter 3, so the getter has a stored entry to read.
    script.set(0, 0x8403, 3, Bytes{8});
    std::int32_t value = 0;
    // Both 0 and 9 are refused with code 57, while 8 is accepted and read back.
    EXPECT_EQ(qv_set_number_spinups_allowed(c, 0), -1);
    EXPECT_EQ(apiCode(), 57u);
    EXPECT_EQ(qv_set_number_spinups_allowed(c, 9), -1);
    ASSERT_EQ(qv_set_number_spinups_allowed(c, 8), 0);
    ASSERT_EQ(qv_get_number_spinups_allowed(c, value), 0);
    EXPECT_EQ(value, 8);

    // Out of range on either side, a negative value included (its low byte
    // would be 0xFF): refused, the stored value kept.
    ASSERT_EQ(qv_set_stagger_time(c, 60), 0);
    ASSERT_EQ(qv_set_controller_param42(c, 30), 0);
    // INT32_MIN joins -1 to show that the range is checked on the full 32-bit value.
    for (std::int32_t bad : {61, -1, INT32_MIN}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(qv_set_stagger_time(c, bad), -1);
        EXPECT_EQ(apiCode(), 58u);
        EXPECT_EQ(qv_set_controller_param42(c, bad), -1);
        EXPECT_EQ(apiCode(), 58u);
    }
    ASSERT_EQ(qv_get_stagger_time(c, value), 0);
    EXPECT_EQ(value, 60);
    ASSERT_EQ(qv_get_controller_param42(c, value), 0);
    EXPECT_EQ(value, 30);

    // For each triple, on must read back 1 and off 0; v starts at 9 so an unwritten read fails.
    struct Switch {
        int (*on)(ObjectHandle);
        int (*off)(ObjectHandle);
        int (*get)(ObjectHandle, std::uint8_t&);
    } switches[] = {
        {qv_enable_jbod_export_policy, qv_disable_jbod_export_policy, qv_get_jbod_export_policy},
        {qv_enable_force_drive_cache_policy, qv_disable_force_drive_cache_policy, qv_get_force_drive_cache_policy},
        {qv_enable_multi_lun_policy, qv_disable_multi_lun_policy, qv_get_multi_lun_policy},
        {qv_set_cache_off_on_degrade, qv_set_cache_follow_on_degrade, qv_get_cache_on_degrade_policy},
        {qv_enable_lba_reordering, qv_disable_lba_reordering, qv_get_lba_reordering},
        {qv_enable_controller_param35, qv_disable_controller_param35, qv_get_controller_param35},
        {qv_enable_av_mode_only, qv_disable_av_mode, qv_get_av_mode},
    };
    for (const Switch& s : switches) {
        std::uint8_t v = 9;
        ASSERT_EQ(s.on(c), 0);
        ASSERT_EQ(s.get(c, v), 0);
        EXPECT_EQ(v, 1);
        ASSERT_EQ(s.off(c), 0);
        ASSERT_EQ(s.get(c, v), 0);
        EXPECT_EQ(v, 0);
    }
    ASSERT_EQ(qv_set_auto_rebuild(c, 0xFF), 0);
    std::uint8_t policy = 0;
    ASSERT_EQ(qv_get_auto_rebuild(c, policy), 0);
    EXPECT_EQ(policy, 0xFF);
    std::uint64_t lun = 0;
    // The value needs 33 bits, so a 32-bit store would read back as 0x23456789.
    ASSERT_EQ(qv_set_lun_size(c, 0x123456789ull), 0);
    ASSERT_EQ(qv_get_lun_size(c, lun), 0);
    EXPECT_EQ(lun, 0x123456789ull);

    // Ignore-FUA is family 4's; the older family has none of these.
    EXPECT_EQ(qv_enable_ignore_fua_policy(c), -1);
    EXPECT_EQ(apiCode(), 2u);
    // The older controller refuses the JBOD getter with code 2, yet commit succeeds on both
    // controllers.
    EXPECT_EQ(qv_get_jbod_export_policy(controller(1), policy), -1);
    EXPECT_EQ(apiCode(), 2u);
    EXPECT_EQ(qv_commit_transactions(controller(1)), 0);
    EXPECT_EQ(qv_commit_transactions(c), 0);

    HandleList128 ports;
    ASSERT_EQ(qv_get_port_list(c, ports), 0);
    EXPECT_EQ(ports.count, 8u);
    // Byte 2 of the last of the eight port handles holds 7.
    EXPECT_EQ(ports.handles[7].bytes[2], 7);
}

TEST_F(Settings, AvModeWithoutLbaReordering)
{
    script.set(0, 0x8403, 10, Bytes{0});
    // Table 0x000A is missing: the controller refuses with "Parameter index does not exist".
    ASSERT_EQ(qv_enable_av_mode(controller(0)), 0);
    LastErrorRecord r;
    qv_get_last_error(r);
    // The refused table leaves no error flag set, and AV mode still reads 1.
    EXPECT_EQ(r.flags, 0u);
    std::uint8_t mode = 0;
    ASSERT_EQ(qv_get_av_mode(controller(0), mode), 0);
    EXPECT_EQ(mode, 1);

    // The reordering write fails otherwise: AV mode goes back to off.
    ASSERT_EQ(qv_disable_av_mode(controller(0)), 0);
    // The third scripted request fails with errno 5, making enable fail and leaving AV mode off.
    script.errnos = {0, 0, 5};
    EXPECT_EQ(qv_enable_av_mode(controller(0)), -1);
    ASSERT_EQ(qv_get_av_mode(controller(0), mode), 0);
    EXPECT_EQ(mode, 0);
}

// The firmware command of the n-th request and its data length.
const std::uint8_t* heronCommand(const sim::Request& r) { return &r.in[512 + 128]; }

TEST_F(Ata, SmartAndIdentifyOfANewerDrive)
{
    std::uint8_t data[512] = {};
    ASSERT_EQ(qv_get_drive_smart_data(drive(0, 6), data), 0);
    ASSERT_EQ(qv_get_drive_identify_data(drive(0, 6), data), 0);
    const auto log = sim::simPlatform().requests("ioctl");
    ASSERT_EQ(log.size(), 2u);
    // The two expected commands differ only at bytes 8, 14, 16 and 19. Byte 3 is 6 here and 2 in
    // the older-drive test, matching the port of each drive.
    const std::uint8_t smart[20] = {0xB1, 8, 0xFF, 6, 0, 1, 13, 0, 0xD0, 0, 1, 0, 0, 0, 0x4F, 0, 0xC2, 0, 0, 0xB0};
    const std::uint8_t identify[20] = {0xB1, 8, 0xFF, 6, 0, 1, 13, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0xEC};
    EXPECT_EQ(Bytes(heronCommand(log[0]), heronCommand(log[0]) + 20), Bytes(smart, smart + 20));
    EXPECT_EQ(Bytes(heronCommand(log[1]), heronCommand(log[1]) + 20), Bytes(identify, identify + 20));
    // The data length of 512 sits at input byte 20, and the request totals 1536 header bytes plus
    // the 512 data bytes.
    EXPECT_EQ(getU32(&log[0].in[20]), 512u);
    EXPECT_EQ(log[0].in.size(), 1536u + 512u);
}

TEST_F(Ata, SmartAndIdentifyOfAnOlderDrive)
{
    std::uint8_t data[512] = {};
    ASSERT_EQ(qv_get_drive_smart_data(drive(1, 2), data), 0);
    ASSERT_EQ(qv_get_drive_identify_data(drive(1, 2), data), 0);
    const auto log = sim::simPlatform().requests("ioctl");
    ASSERT_EQ(log.size(), 2u);
    const std::uint8_t smart[20] = {0xB1, 7, 0xFF, 2, 0, 1, 13, 0, 0xD0, 0, 1, 0, 0, 0, 0x4F, 0, 0xC2, 0, 0, 0xB0};
    // On the older controller the command starts at input byte 512, its length sits at byte 0, and
    // the request number is 31.
    EXPECT_EQ(Bytes(&log[0].in[512], &log[0].in[532]), Bytes(smart, smart + 20));
    EXPECT_EQ(log[1].in[512 + 19], 0xEC);
    EXPECT_EQ(getU32(&log[0].in[0]), 512u);
    EXPECT_EQ(log[0].request, 31u);
}

TEST_F(Ata, TimeOutCodesAndDataLengths)
{
    struct Case {
        std::int32_t timeout;
        std::uint8_t code;
    } cases[] = {{9, 0}, {45, 4}, {200, 15}, {600, 15}, {-5, 0}};
    for (const Case& c : cases) {
        sim::simPlatform().clearRequests();
        std::uint16_t f = 0, n = 0, lo = 0, mid = 0, hi = 0;
        std::uint8_t dev = 0, cmd = 0xE7;
        ASSERT_EQ(qv_send_ata_command_raw_ex(drive(0, 1), 2, 0, f, n, lo, mid, hi, dev, cmd, nullptr, c.timeout), 0);
        const auto log = sim::simPlatform().requests("ioctl");
        EXPECT_EQ(heronCommand(log[0])[0], 0x11);
        EXPECT_EQ(heronCommand(log[0])[1], 5);
        EXPECT_EQ(heronCommand(log[0])[5], (c.code << 4) | 2) << c.timeout;
        // Bytes 6-7 of the command hold 8 in every case.
        EXPECT_EQ(getU16(heronCommand(log[0]) + 6), 8);
    }

    std::vector<std::uint8_t> big(131072, 0);
    std::uint16_t f = 0, n = 0, lo = 0, mid = 0, hi = 0;
    std::uint8_t dev = 0, cmd = 0x25;
    sim::simPlatform().clearRequests();
    // The full 131072-byte buffer is passed, and its length appears at input byte 20.
    ASSERT_EQ(qv_send_ata_command_raw(drive(0, 1), 1, 5, f, n, lo, mid, hi, dev, cmd, big.data()), 0);
    EXPECT_EQ(getU32(&sim::simPlatform().requests("ioctl")[0].in[20]), 131072u);

    // The largest sector count asks more than any request may carry: refused
    // before the device is opened, the registers handed back as sent.
    n = 0xFFFF;
    sim::simPlatform().clearRequests();
    EXPECT_EQ(qv_send_ata_command_raw(drive(0, 1), 1, 5, f, n, lo, mid, hi, dev, cmd, big.data()), -1);
    EXPECT_EQ(apiCode(), 122u);
    // The registers are passed by reference, and both the count and the command come back
    // unchanged.
    EXPECT_EQ(n, 0xFFFF);
    EXPECT_EQ(cmd, 0x25);
    EXPECT_TRUE(sim::simPlatform().requests("ioctl").empty());
}

}  // namespace
