/*
 * Tests the older controller's unit queries against hand-built descriptors on controller 1.
 * Descriptors are written through classicUnit. The unit type, sub-unit and drive lists, stripe
 * size, status, flags and percent complete are then read through the public API. Further checks
 * show that bad lengths, counts and indexes are refused with API code 13, and that queries the
 * older family lacks fail with code 2.
 */
#include <gtest/gtest.h>

#include "unit/commandsets/UnitScript.h"

namespace {

using namespace unit_test;
using Classic = UnitScript;

// A RAID-10 descriptor: sub-units of ports 0, 1 and 2, 3 with raw statuses s0 and s1.
Bytes classicRaid10(std::uint8_t s0, std::uint8_t s1, std::uint8_t subunits = 2)
{
    // A 24-byte head is followed by one 36-byte block per sub-unit. In the head, byte 0 is the
    // sub-unit count, byte 1 the type 6, byte 2 the stripe byte, bytes 8 to 11 the capacity 4000,
    // and bytes 14 and 15 the sub-unit statuses. Each block holds two type-12 member records of 12
    // bytes, starting at offset 12, on ports 2s + m. Only two blocks are built, whatever subunits
    // says.
    Bytes d(24 + 36 * 2, 0);
    d[0] = subunits;
    d[1] = 6;
    d[2] = 7;
    putU32(&d[8], 4000);
    d[14] = s0;
    d[15] = s1;
    for (int s = 0; s < 2; ++s) {
        std::uint8_t* sub = &d[24 + 36 * s];
        sub[0] = 2;
        sub[1] = 2;
        putU32(sub + 8, 2000);
        for (int m = 0; m < 2; ++m) {
            sub[12 + 12 * m + 1] = 12;
            sub[12 + 12 * m + 2] = static_cast<std::uint8_t>(2 * s + m);
        }
    }
    return d;
}

Bytes raid5(std::uint8_t members, std::uint16_t faults = 0)
{
    // A 12-byte head with type 5, stripe byte 7 and the fault mask at bytes 3 and 4 is followed by
    // three member records on ports 4, 5 and 6.
    Bytes d(12 + 12 * 3, 0);
    d[0] = members;
    d[1] = 5;
    d[2] = 7;
    putU16(&d[3], faults);
    for (int m = 0; m < 3; ++m) {
        d[12 + 12 * m + 1] = 12;
        d[12 + 12 * m + 2] = static_cast<std::uint8_t>(4 + m);
    }
    return d;
}

TEST_F(Classic, UnitTreeOfARaid10)
{
    classicUnit(0, 0xFF, classicRaid10(0xFF, 0xDC));
    // Port 2 reports status 0xFF in unit 0. Progress 500 is stored at bytes 2 and 3 of table
    // 0x406, parameter 2.
    script.parameters[1][{2, 3}][2] = 0xFF;
    script.set(1, 0x202, 11, Bytes{0});
    Bytes progress(16, 0);
    putU16(&progress[2], 500);
    script.set(1, 0x406, 2, progress);

    HandleList128 units, subs, drives;
    ASSERT_EQ(qv_get_unit_list(controller(1), units), 0);
    EXPECT_EQ(units.count, 1u);
    std::int32_t type = 0, percent = 0, stripe = 0;
    ASSERT_EQ(qv_get_unit_type(classicUnitHandle(0), type), 0);
    EXPECT_EQ(type, 6);
    ASSERT_EQ(qv_get_unit_type(classicUnitHandle(0, 1), type), 0);
    EXPECT_EQ(type, 2);
    ASSERT_EQ(qv_get_subunit_list(classicUnitHandle(0), subs), 0);
    EXPECT_EQ(subs.count, 2u);
    EXPECT_EQ(subs.handles[1], classicUnitHandle(0, 1));
    ASSERT_EQ(qv_get_unit_drive_list(classicUnitHandle(0), drives), 0);
    EXPECT_EQ(ports(drives), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(qv_get_unit_stripe_size(classicUnitHandle(0), stripe), 0);
    // Stripe byte 7 reads back as 64.
    EXPECT_EQ(stripe, 64);

    std::uint8_t status = 0;
    ASSERT_EQ(qv_get_unit_status(classicUnitHandle(0, 1), status), 0);
    // The raw status 0xDC of sub-unit 1 folds to 223.
    EXPECT_EQ(status, 223);
    ASSERT_EQ(qv_get_unit_percent_complete(classicUnitHandle(0), percent), 0);
    EXPECT_EQ(percent, 75);  // (100 + 50) / 2

    classicUnit(0, 0xFF, classicRaid10(0xFF, 0xFF));
    ASSERT_EQ(qv_get_unit_percent_complete(classicUnitHandle(0), percent), 0);
    EXPECT_EQ(percent, 0);
    // Without sub-units nothing is divided.
    classicUnit(0, 0xFF, classicRaid10(0xFF, 0xFF, 0));
    ASSERT_EQ(qv_get_unit_percent_complete(classicUnitHandle(0), percent), 0);
    EXPECT_EQ(percent, 0);

    classicUnit(0, 0xFF, classicRaid10(0xFF, 0xFF));
    ObjectHandle where;
    ASSERT_EQ(qv_get_drive_unit(drive(1, 2), where), 0);
    // Port 2 is member 0 of sub-unit 1, so its unit handle carries both indexes.
    EXPECT_EQ(where, classicUnitHandle(0, 1, 0));
}

TEST_F(Classic, RawStatusesFold)
{
    // Each pair is a raw byte and its expected folded status. In every case the flags are the raw
    // byte with its top bit cleared, so 0xF2 & 0x7F gives 0x72.
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {
        {0xF2, 17}, {0xE5, 17}, {0xFC, 255}, {0xFF, 255}, {0xDC, 223}, {0xF9, 251}, {0xF4, 247}, {0xEF, 239}};
    for (const auto& c : cases) {
        classicUnit(0, c.first, raid5(3));
        std::uint8_t status = 0, flags = 0;
        ASSERT_EQ(qv_get_unit_status(classicUnitHandle(0), status), 0);
        EXPECT_EQ(status, c.second) << int(c.first);
        ASSERT_EQ(qv_get_unit_flags(classicUnitHandle(0), flags), 0);
        EXPECT_EQ(flags, c.first & 0x7F);
    }
    // Members: the fault mask.
    classicUnit(0, 0xEF, raid5(3, 0x2));
    std::uint8_t status = 0;
    ASSERT_EQ(qv_get_unit_status(classicUnitHandle(0, 1), status), 0);
    EXPECT_EQ(status, 239);
    ASSERT_EQ(qv_get_unit_status(classicUnitHandle(0, 2), status), 0);
    EXPECT_EQ(status, 255);
}

TEST_F(Classic, DescriptorLengthsAndCountsAreBounded)
{
    std::int32_t type = 0;
    // Each pair is a parameter 5 value and whether it is accepted. 515 passes, while 516, 2 and
    // 0xFFFF fail with API code 13.
    const std::pair<std::uint16_t, bool> lengths[] = {{515, true}, {516, false}, {2, false}, {0xFFFF, false}};
    for (const auto& c : lengths) {
        classicUnit(0, 0xFF, raid5(3));
        script.set(1, 0x300, 5, u16Bytes(c.first));
        EXPECT_EQ(qv_get_unit_type(classicUnitHandle(0), type), c.second ? 0 : -1) << c.first;
        if (!c.second) {
            EXPECT_EQ(apiCode(), 13u);
        }
    }

    // Member counts past the descriptor, and indexes past the records.
    HandleList128 list;
    // The descriptor claims 200 members, but records exist for only three.
    classicUnit(0, 0xFF, raid5(200));
    EXPECT_EQ(qv_get_unit_drive_list(classicUnitHandle(0), list), -1);
    EXPECT_EQ(apiCode(), 13u);
    EXPECT_EQ(qv_get_subunit_list(classicUnitHandle(0), list), -1);
    EXPECT_EQ(apiCode(), 13u);
    std::uint8_t status = 0;
    EXPECT_EQ(qv_get_unit_status(classicUnitHandle(0, 20), status), -1);
    EXPECT_EQ(apiCode(), 13u);
    // The descriptor claims 30 sub-units, but blocks exist for only two.
    classicUnit(0, 0xFF, classicRaid10(0xFF, 0xFF, 30));
    EXPECT_EQ(qv_get_unit_drive_list(classicUnitHandle(0), list), -1);
    EXPECT_EQ(apiCode(), 13u);
    EXPECT_EQ(qv_get_unit_status(classicUnitHandle(0, 12), status), -1);
    std::uint64_t capacity = 0;
    EXPECT_EQ(qv_get_unit_capacity(classicUnitHandle(0, 14), capacity), -1);
    EXPECT_EQ(apiCode(), 13u);
    // Unit 3 does not exist.
    EXPECT_EQ(qv_get_unit_type(classicUnitHandle(3), type), -1);
    EXPECT_EQ(apiCode(), 9u);
}

TEST_F(Classic, StripeProgressAndRouting)
{
    classicUnit(0, 0xFF, raid5(3));
    std::int32_t stripe = 0, percent = 0, count = 0;
    ASSERT_EQ(qv_get_unit_stripe_size(classicUnitHandle(0), stripe), 0);
    EXPECT_EQ(stripe, 64);
    // A member reads as record type 12: no progress.
    EXPECT_EQ(qv_get_unit_percent_complete(classicUnitHandle(0, 1), percent), -1);
    EXPECT_EQ(apiCode(), 17u);
    Bytes mirror = raid5(2);
    mirror[1] = 2;
    classicUnit(0, 0xFF, mirror);
    ASSERT_EQ(qv_get_unit_stripe_size(classicUnitHandle(0), stripe), 0);
    // A type-2 unit has no stripe size, which reads as -1.
    EXPECT_EQ(stripe, -1);

    HandleList128 list;
    std::uint8_t flags = 0;
    // The older family has no parity list, volume count or drive flags, and each of these fails
    // with API code 2.
    EXPECT_EQ(qv_get_parity_list(classicUnitHandle(0), list), -1);
    EXPECT_EQ(apiCode(), 2u);
    EXPECT_EQ(qv_get_volume_count(classicUnitHandle(0), count), -1);
    EXPECT_EQ(apiCode(), 2u);
    EXPECT_EQ(qv_get_drive_flags(drive(1, 0), flags), -1);
    EXPECT_EQ(apiCode(), 2u);

    // A port of 0xFF is no drive and asks nothing.
    ObjectHandle none = drive(1, 0);
    none.bytes[2] = 0xFF;
    // Clearing the requests first lets the check below show that no ioctl went out.
    sim::simPlatform().clearRequests();
    std::uint8_t status = 9;
    ASSERT_EQ(qv_get_drive_status(none, status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(sim::simPlatform().requests("ioctl").empty());
}

}  // namespace
