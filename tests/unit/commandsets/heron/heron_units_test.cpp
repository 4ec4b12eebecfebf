/*
 * Heron-family unit tests built on the UnitScript fixture. `heronUnit` scripts a unit's record
 * array, `heronDrive` scripts a drive on a port, and `script.set` scripts single table parameters.
 * The public qv_* calls then read these back through the family. Each test checks how records
 * become unit types, statuses, progress, RAID-6 members and volumes, and which error codes stop a
 * read when counts, indices or handle depths fall outside the data.
 */
#include <gtest/gtest.h>

#include "commandsets/heron/FamilyHeron.h"
#include "unit/commandsets/UnitScript.h"

namespace {

using namespace unit_test;
using Heron = UnitScript;

// A RAID-10 unit: two RAID-1 subunits on ports 0, 1 and 2, 3.
std::vector<Rec> heronRaid10(std::uint8_t s0, std::uint8_t s1, std::uint16_t p0 = 0, std::uint16_t p1 = 0)
{
    // Records read as child count, type, stripe, port or index, status, progress, capacity. The
    // top has two children, and each RAID-1 subunit has two drive records (type 12) on consecutive
    // ports.
    return {{2, 0, 7, 0, 255, 0, 4000},
            {2, 2, 0, 0, s0, p0, 2000}, {0, 12, 0, 0, 255}, {0, 12, 0, 1, 255},
            {2, 2, 0, 0, s1, p1, 2000}, {0, 12, 0, 2, 255}, {0, 12, 0, 3, 255}};
}

TEST_F(Heron, UnitTreeOfARaid10)
{
    // The four drives report status 0x81 and unit 3, so the drive lists below can be matched
    // against this unit's records.
    heronUnit(3, heronRaid10(255, 255));
    for (std::uint8_t p = 0; p < 4; ++p) heronDrive(p, 0x81, 3);

    HandleList128 units;
    ASSERT_EQ(qv_get_unit_list(controller(0), units), 0);
    ASSERT_EQ(units.count, 1u);
    // Only one unit exists, so the list count is 1.
    EXPECT_EQ(units.handles[0], heronUnitHandle(3));
    // The slot after the last listed handle is filled with 0xFF bytes rather than left unset.
    EXPECT_EQ(units.handles[1].bytes, (std::array<std::uint8_t, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    std::int32_t type = -1, stripe = 0, subCount = 0;
    // The top record has type 0 over two type-2 subunits, and the type read back is 6. Asking for
    // subunit 1 gives that record's own type, 2.
    ASSERT_EQ(qv_get_unit_type(heronUnitHandle(3), type), 0);
    EXPECT_EQ(type, 6);
    ASSERT_EQ(qv_get_unit_type(heronUnitHandle(3, 1), type), 0);
    EXPECT_EQ(type, 2);
    ASSERT_EQ(qv_get_unit_stripe_size(heronUnitHandle(3), stripe), 0);
    EXPECT_EQ(stripe, 64);
    ASSERT_EQ(qv_get_subunit_count(heronUnitHandle(3), subCount), 0);
    EXPECT_EQ(subCount, 2);

    HandleList128 drives;
    ASSERT_EQ(qv_get_unit_drive_list(heronUnitHandle(3), drives), 0);
    EXPECT_EQ(ports(drives), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(qv_get_unit_drive_list(heronUnitHandle(3, 0), drives), 0);
    EXPECT_EQ(ports(drives), (std::vector<int>{0, 1}));
    ASSERT_EQ(qv_get_unit_drive_list(heronUnitHandle(3, 1, 1), drives), 0);
    EXPECT_EQ(ports(drives), (std::vector<int>{3}));

    ObjectHandle where;
    ASSERT_EQ(qv_get_drive_unit(drive(0, 2), where), 0);
    EXPECT_EQ(where, heronUnitHandle(3, 1, 0));

    std::uint64_t capacity = 0;
    // The top unit's capacity comes from table 0x8303 parameter 12 as a little-endian 64-bit
    // value: 00 10 00 00 01 00 00 00 gives 0x100001000. A subunit's capacity instead comes from
    // its record (2000).
    script.set(0, 0x8303, 12, {0x00, 0x10, 0, 0, 1, 0, 0, 0});
    ASSERT_EQ(qv_get_unit_capacity(heronUnitHandle(3), capacity), 0);
    EXPECT_EQ(capacity, 0x100001000ull);
    ASSERT_EQ(qv_get_unit_capacity(heronUnitHandle(3, 1), capacity), 0);
    EXPECT_EQ(capacity, 2000u);

    HandleList128 all;
    ASSERT_EQ(qv_get_drive_list(controller(0), all), 0);
    EXPECT_EQ(ports(all), (std::vector<int>{0, 1, 2, 3}));
    std::int32_t active = 0;
    ASSERT_EQ(qv_get_active_drive_count(controller(0), active), 0);
    EXPECT_EQ(active, 4);
}

TEST_F(Heron, WireOfTheArrayRead)
{
    heronUnit(0, {{0, 11, 0, 5, 255}});
    std::int32_t type = 0;
    ASSERT_EQ(qv_get_unit_type(heronUnitHandle(0), type), 0);
    EXPECT_EQ(type, 11);
    // Unit status array, then count, record size and the records of table 0x300.
    const auto log = sim::simPlatform().requests("ioctl");
    ASSERT_EQ(log.size(), 4u);
    // Each row is table, parameter and size as written at offsets 1536, 1538 and 1540 of the
    // request. The status read comes first, then count (2 bytes), record size (1 byte) and the
    // records themselves (20 bytes, one record here).
    const std::uint32_t expected[4][3] = {{0x8003, 3, 32}, {0x8300, 9, 2}, {0x8300, 10, 1}, {0x8300, 11, 20}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(getU16(&log[i].in[1536]), expected[i][0]) << i;
        EXPECT_EQ(getU16(&log[i].in[1538]), expected[i][1]) << i;
        EXPECT_EQ(getU16(&log[i].in[1540]), expected[i][2]) << i;
    }
}

TEST_F(Heron, StatusMergeOverSubunits)
{
    struct Case {
        std::uint8_t s0, s1, merged;
    } cases[] = {{255, 223, 223}, {239, 223, 239}, {223, 0, 0}, {255, 17, 239}, {255, 100, 17},
                 {100, 255, 255}, {251, 247, 251}, {175, 255, 175}, {191, 0, 191}, {255, 255, 255}};
    // Each case gives the two RAID-1 subunit statuses and the status the RAID-10 top reports. The
    // top record's own status stays 255 throughout.
    for (const Case& c : cases) {
        heronUnit(0, heronRaid10(c.s0, c.s1));
        std::uint8_t status = 1;
        ASSERT_EQ(qv_get_unit_status(heronUnitHandle(0), status), 0);
        EXPECT_EQ(status, c.merged) << int(c.s0) << " " << int(c.s1);
    }
}

TEST_F(Heron, PercentCompleteOfRecordsAndSubunits)
{
    struct Case {
        std::uint16_t progress;
        int percent;  // -1: API error 17
    } cases[] = {{512, 50}, {1024, 100}, {1025, -1}, {0x8000 | 512, 50}};
    for (const Case& c : cases) {
        // Progress scales over 1024: 512 gives 512*100/1024 = 50, and 1024 gives 100. 1025 would
        // exceed 100 and is refused. Bit 0x8000 does not count, so 0x8000|512 also gives 50.
        heronUnit(0, {{2, 5, 7, 0, 251, c.progress}, {0, 12, 0, 0, 255}, {0, 12, 0, 1, 255}});
        std::int32_t percent = -7;
        const int result = qv_get_unit_percent_complete(heronUnitHandle(0), percent);
        if (c.percent < 0) {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(apiCode(), 17u);
        } else {
            ASSERT_EQ(result, 0);
            EXPECT_EQ(percent, c.percent);
        }
    }
    // RAID-50: subunits at 40 percent (rebuilding) and OK.
    std::vector<Rec> raid50 = heronRaid10(223, 255, 410, 0);
    // With type-5 subunits the top reads back as type 8. Stripe field 6 on the first subunit is
    // the only one used.
    raid50[1].type = 5;
    raid50[4].type = 5;
    raid50[1].stripe = 6;
    heronUnit(0, raid50);
    std::int32_t type = 0, percent = 0, stripe = 0;
    ASSERT_EQ(qv_get_unit_type(heronUnitHandle(0), type), 0);
    EXPECT_EQ(type, 8);
    ASSERT_EQ(qv_get_unit_percent_complete(heronUnitHandle(0), percent), 0);
    // Subunit 0 has progress 410, so 410*100/1024 = 40. The OK subunit counts as 100, and the
    // average is (40+100)/2 = 70.
    EXPECT_EQ(percent, 70);
    ASSERT_EQ(qv_get_unit_stripe_size(heronUnitHandle(0), stripe), 0);
    EXPECT_EQ(stripe, 32);  // from the first subunit
    // A drive position is no configuration with progress.
    EXPECT_EQ(qv_get_unit_percent_complete(heronUnitHandle(0, 0, 0), percent), -1);
    EXPECT_EQ(apiCode(), 55u);
}

TEST_F(Heron, DrivesOfADegradedRaid5)
{
    // Top status is 223 with affected index 1. The drive records' own statuses (255, 0, 0) do not
    // decide what each position reports.
    heronUnit(1, {{3, 5, 7, 1, 223}, {0, 12, 0, 4, 255}, {0, 12, 0, 5, 0}, {0, 12, 0, 6, 0}});
    for (std::uint8_t i = 0; i < 3; ++i) {
        std::uint8_t status = 0;
        ASSERT_EQ(qv_get_unit_status(heronUnitHandle(1, i), status), 0);
        // Affected index 1; with the unit affected, the others count as good.
        EXPECT_EQ(status, i == 1 ? 239 : 255) << int(i);
    }
    std::int32_t type = 0;
    ASSERT_EQ(qv_get_unit_type(heronUnitHandle(1, 2), type), 0);
    EXPECT_EQ(type, 12);
}

// RAID-6 on ports 4 to 7: top, one extra record, then the drives.
std::vector<Rec> raid6(std::uint8_t topStatus, std::uint8_t affected, std::uint16_t progress = 0)
{
    // Top fields are four children, type 7, the affected member index in the port field, status,
    // progress, capacity 9000, and a last field of 1. The extra record of type 0x30 follows before
    // the drive records.
    return {{4, 7, 7, affected, topStatus, progress, 9000, 1}, {0, 0x30, 0, 0, 255},
            {0, 12, 0, 4, 255}, {0, 12, 0, 5, 255}, {0, 12, 0, 6, 255}, {0, 12, 0, 7, 255}};
}

TEST_F(Heron, Raid6MembersAndDrives)
{
    heronUnit(2, raid6(223, 2, 256));
    HandleList128 members;
    // Two parity members are listed: the top and the extra record.
    ASSERT_EQ(qv_get_parity_list(heronUnitHandle(2), members), 0);
    ASSERT_EQ(members.count, 2u);
    ObjectHandle m1 = heronUnitHandle(2);
    m1.bytes[0] = 11;
    m1.bytes[2] = 1;
    // Member handles carry 11 in byte 0 and the member index in byte 2.
    EXPECT_EQ(members.handles[1], m1);
    std::int32_t parity = 0;
    ASSERT_EQ(qv_get_parity_count(heronUnitHandle(2), parity), 0);
    EXPECT_EQ(parity, 2);

    // The extra record's byte 3 is a member index, not a drive: port 0 is no member.
    HandleList128 drives;
    ASSERT_EQ(qv_get_unit_drive_list(heronUnitHandle(2), drives), 0);
    EXPECT_EQ(ports(drives), (std::vector<int>{4, 5, 6, 7}));

    std::uint8_t status = 0;
    ASSERT_EQ(qv_get_unit_status(members.handles[0], status), 0);
    EXPECT_EQ(status, 223);
    ASSERT_EQ(qv_get_unit_status(heronUnitHandle(2, 2), status), 0);
    EXPECT_EQ(status, 239);
    ASSERT_EQ(qv_get_unit_status(heronUnitHandle(2, 1), status), 0);
    EXPECT_EQ(status, 255);
    std::int32_t percent = 0;
    // Only the affected drive (index 2) has progress: 256*100/1024 = 25. An unaffected drive is
    // refused with 112.
    ASSERT_EQ(qv_get_unit_percent_complete(heronUnitHandle(2, 2), percent), 0);
    EXPECT_EQ(percent, 25);
    EXPECT_EQ(qv_get_unit_percent_complete(heronUnitHandle(2, 1), percent), -1);
    EXPECT_EQ(apiCode(), 112u);

    ObjectHandle rebuilding;
    ASSERT_EQ(qv_get_member_rebuild_drive(members.handles[0], rebuilding), 0);
    // Affected index 2 is the third drive record, the one reported 239 above.
    EXPECT_EQ(rebuilding, drive(0, 6));
    // A member index past byte 18 has no record.
    ObjectHandle m9 = m1;
    m9.bytes[2] = 9;
    // Member 9 has no record, so the status read fails.
    EXPECT_EQ(qv_get_unit_status(m9, status), -1);

    Raid6State state;
    // The first member's state takes status 223 from the top, and its drive is the one at the
    // affected index. The second member reports 255 because the extra record is still untouched.
    ASSERT_EQ(familyHeron().getRaid6State(heronUnitHandle(2), state), 0);
    EXPECT_EQ(state.firstStatus, 223);
    EXPECT_EQ(state.firstDrive, drive(0, 6));
    EXPECT_EQ(state.secondStatus, 255);

    // The extra record counts the RAID-6 records after itself (none here).
    std::vector<Rec> second = raid6(255, 0);
    // The extra record now marks member index 3 as affected with status 239. Index 3 among drive
    // records on ports 4 to 7 is port 7.
    second[1].port = 3;  // the affected member index
    second[1].status = 239;
    heronUnit(2, second);
    ASSERT_EQ(qv_get_member_rebuild_drive(m1, rebuilding), 0);
    EXPECT_EQ(rebuilding, drive(0, 7));
    ASSERT_EQ(familyHeron().getRaid6State(heronUnitHandle(2), state), 0);
    EXPECT_EQ(state.secondStatus, 239);
    EXPECT_EQ(state.secondDrive, drive(0, 7));

    // Not RAID-6: feature not supported.
    heronUnit(1, {{0, 11, 0, 5, 255}});
    EXPECT_EQ(qv_get_parity_list(heronUnitHandle(1), members), -1);
    EXPECT_EQ(apiCode(), 2u);
}

TEST_F(Heron, MemberRebuildDriveBeyondTheRecords)
{
    // The affected index points far past the array.
    heronUnit(2, raid6(239, 200));
    HandleList128 members;
    ASSERT_EQ(qv_get_parity_list(heronUnitHandle(2), members), 0);
    ObjectHandle d;
    // Index 200 lies past the drive records, so the lookup ends with error 13 instead of naming a
    // drive.
    EXPECT_EQ(qv_get_member_rebuild_drive(members.handles[0], d), -1);
    EXPECT_EQ(apiCode(), 13u);
}

TEST_F(Heron, VolumesOfAUnit)
{
    heronUnit(4, {{0, 11, 0, 5, 255}});
    // Table 0x8304 parameter 16 holds the volume count, and parameter 25 holds the 20-byte volume
    // records.
    script.set(0, 0x8304, 16, Bytes{2});
    script.set(0, 0x8304, 24, u16Bytes(0));
    Bytes v = records({{0, 0x80, 0, 0, 0}, {0, 0x80, 1, 0, 0}});
    // Volume size is split into a low 32-bit word at offset 12 and a high word at offset 16. The
    // second volume, with low 0 and high 2, therefore has size 2 << 32.
    putU32(&v[12], 1000);
    putU32(&v[20 + 12], 0);
    putU32(&v[20 + 16], 2);  // 2 << 32
    script.set(0, 0x8304, 25, v);

    HandleList128 volumes;
    ASSERT_EQ(qv_get_unit_volume_list(heronUnitHandle(4), volumes), 0);
    ASSERT_EQ(volumes.count, 2u);
    // Volume handles carry 12 in byte 0 and the volume index in byte 2.
    EXPECT_EQ(volumes.handles[1].bytes[0], 12);
    EXPECT_EQ(volumes.handles[1].bytes[2], 1);
    std::uint64_t size = 0;
    std::uint8_t number = 9, count = 0;
    ASSERT_EQ(qv_get_volume_size(volumes.handles[1], size), 0);
    EXPECT_EQ(size, 2ull << 32);
    ASSERT_EQ(qv_get_volume_number(volumes.handles[1], number), 0);
    EXPECT_EQ(number, 1);
    ASSERT_EQ(qv_get_unit_volume_count(heronUnitHandle(4), count), 0);
    EXPECT_EQ(count, 2);

    ObjectHandle beyond = volumes.handles[1];
    beyond.bytes[2] = 200;
    EXPECT_EQ(qv_get_volume_size(beyond, size), -1);
    EXPECT_EQ(apiCode(), 108u);

    // 70 records: asked for whole, 65 kept, 64 listed.
    Bytes many;
    for (int i = 0; i < 70; ++i) {
        Bytes one = records({{0, 0x80, static_cast<std::uint8_t>(i), 0, 0}});
        many.insert(many.end(), one.begin(), one.end());
    }
    script.set(0, 0x8304, 16, Bytes{70});
    script.set(0, 0x8304, 25, many);
    ASSERT_EQ(qv_get_unit_volume_list(heronUnitHandle(4), volumes), 0);
    EXPECT_EQ(volumes.count, 64u);
    // With 70 records only 64 handles are listed, and index 66 is still refused with 108 even
    // though it is below the count of 70.
    beyond.bytes[2] = 66;  // below the count, past the list
    EXPECT_EQ(qv_get_volume_size(beyond, size), -1);
    EXPECT_EQ(apiCode(), 108u);

    // A count of zero makes the volume list fail with 107 rather than return an empty list.
    script.set(0, 0x8304, 16, Bytes{0});
    EXPECT_EQ(qv_get_unit_volume_list(heronUnitHandle(4), volumes), -1);
    EXPECT_EQ(apiCode(), 107u);
}

TEST_F(Heron, AbsurdArrayCountsAndSizesAreRefused)
{
    heronUnit(0, {{0, 11, 0, 5, 255}});
    struct Case {
        std::uint16_t count;
        std::uint8_t size;
        bool ok;
    } cases[] = {{98, 20, true}, {99, 20, false}, {0xFFFF, 20, false}, {10, 255, false}, {1, 20, true}};
    for (const Case& c : cases) {
        // Parameter 9 is the record count and parameter 10 the record size. A count of 98 with
        // size 20 passes, while 99, 0xFFFF or size 255 fail with 13.
        script.set(0, 0x8300, 9, u16Bytes(c.count));
        script.set(0, 0x8300, 10, Bytes{c.size});
        std::int32_t type = -1;
        const int result = qv_get_unit_type(heronUnitHandle(0), type);
        EXPECT_EQ(result, c.ok ? 0 : -1) << c.count << "x" << int(c.size);
        if (!c.ok) {
            EXPECT_EQ(apiCode(), 13u);
        }
    }
    std::int32_t type = 0;
    // No unit 5 was scripted, so the type read fails with 63.
    EXPECT_EQ(qv_get_unit_type(heronUnitHandle(5), type), -1);
    EXPECT_EQ(apiCode(), 63u);
}

TEST_F(Heron, ChildCountsPastTheArrayAndTreesTooDeep)
{
    // The top claims 200 children; only two records follow.
    heronUnit(0, {{200, 5, 7, 0, 255}, {0, 12, 0, 8, 255}, {0, 12, 0, 9, 255}});
    HandleList128 drives, subs;
    // The children actually listed stop at the records present, so only ports 8 and 9 appear
    // despite the claimed 200.
    ASSERT_EQ(qv_get_unit_drive_list(heronUnitHandle(0), drives), 0);
    EXPECT_EQ(ports(drives), (std::vector<int>{8, 9}));
    ASSERT_EQ(qv_get_subunit_list(heronUnitHandle(0), subs), 0);
    EXPECT_EQ(subs.count, 2u);

    // Six nested levels: a drive below the fourth cannot be named.
    heronUnit(1, {{1, 5, 7, 0, 255}, {1, 5, 7, 0, 255}, {1, 5, 7, 0, 255}, {1, 5, 7, 0, 255},
                  {1, 5, 7, 0, 255}, {0, 12, 0, 10, 255}});
    // The drive sits under five nested type-5 records, one level deeper than a handle can name, so
    // locating its unit fails with 13.
    heronDrive(10, 0x81, 1);
    ObjectHandle where;
    EXPECT_EQ(qv_get_drive_unit(drive(0, 10), where), -1);
    EXPECT_EQ(apiCode(), 13u);
    // A handle with a depth the handles cannot have.
    ObjectHandle odd = heronUnitHandle(1);
    // Byte 3 set to 9 is a depth no unit handle can have, so it is refused with 34.
    odd.bytes[3] = 9;
    std::int32_t type = 0;
    EXPECT_EQ(qv_get_unit_type(odd, type), -1);
    EXPECT_EQ(apiCode(), 34u);
}

TEST_F(Heron, DriveStatusesAndTexts)
{
    heronDrive(3, 0x81, 0xFF);
    std::uint8_t status = 7;
    ASSERT_EQ(qv_get_drive_status(drive(0, 3), status), 0);
    EXPECT_EQ(status, 0x81);
    ObjectHandle none = drive(0, 3);
    // A drive handle whose port byte is 0xFF reads status 0 without sending any request.
    none.bytes[2] = 0xFF;
    sim::simPlatform().clearRequests();
    ASSERT_EQ(qv_get_drive_status(none, status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(sim::simPlatform().requests("ioctl").empty());

    HandleList128 list;
    clearHandleList(list);
    appendHandle(list, drive(0, 3));
    appendHandle(list, none);
    std::uint8_t statuses[2] = {9, 9};
    EXPECT_EQ(qv_get_drive_status_list(nullptr, 2, list), -1);
    EXPECT_EQ(apiCode(), 122u);
    // A status buffer counted shorter than the handle list is refused.
    EXPECT_EQ(qv_get_drive_status_list(statuses, 1, list), -1);
    ASSERT_EQ(qv_get_drive_status_list(statuses, 2, list), 0);
    EXPECT_EQ(statuses[0], 0x81);
    EXPECT_EQ(statuses[1], 0);

    // The model text is returned with leading and trailing spaces trimmed, and the 64-byte buffer
    // ends in a NUL.
    script.set(0, 0x8203, 3, os_test::textBytes("  Disk Model 500 " + std::string(23, ' ')));
    char model[64];
    std::fill(model, model + 64, 'x');
    ASSERT_EQ(qv_get_drive_model(drive(0, 3), model), 0);
    EXPECT_EQ(std::string(model), "Disk Model 500");
    EXPECT_EQ(model[63], 0);
    script.set(0, 0x8203, 22, u16Bytes(0xFFF6));
    std::int32_t temperature = 0;
    ASSERT_EQ(qv_get_drive_temperature(drive(0, 3), temperature), 0);
    // The temperature is read as a signed 16-bit value, so 0xFFF6 becomes -10.
    EXPECT_EQ(temperature, -10);
    script.set(0, 0x8203, 2, os_test::u32Bytes(0xFFFFFFFF));
    std::uint64_t capacity = 0;
    ASSERT_EQ(qv_get_drive_capacity(drive(0, 3), capacity), 0);
    // The capacity is widened without sign extension, so 0xFFFFFFFF stays 0xFFFFFFFF.
    EXPECT_EQ(capacity, 0xFFFFFFFFull);

    ObjectHandle where;
    // A drive whose unit byte is 0xFF still answers, returning a handle with 0xFF in byte 3.
    EXPECT_EQ(qv_get_drive_unit(drive(0, 3), where), 0);
    EXPECT_EQ(where.bytes[3], 0xFF);
    // No drive was scripted on port 9, so the unit lookup fails with 62.
    EXPECT_EQ(qv_get_drive_unit(drive(0, 9), where), -1);
    EXPECT_EQ(apiCode(), 62u);
}

}  // namespace
