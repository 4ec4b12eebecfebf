/*
 * Fixture for unit and drive tests on two scripted controllers. SetUp installs the simulated
 * machine, attaches the script and checks that both controllers are listed. It then sets the unit
 * and drive status tables of each controller to all-zero bytes. Helpers write unit records,
 * descriptors and drive entries into script.parameters, which is keyed by controller index and a
 * table-parameter pair, and they build the matching handles. TearDown checks that every opened
 * device was closed.
 */
#pragma once
// Scripted controllers for the unit and drive tests: a newer controller
// (family 6) at index 0 and an older one at index 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/qv_api.h"
#include "support/ScriptedDevice.h"

namespace unit_test {

using os_test::Bytes;

// One 20-byte unit descriptor record.
struct Rec {
    // The defaults give a record of type 12 with status 255 and flags19 of 0x80.
    std::uint8_t children = 0, type = 12, stripe = 0, port = 0, status = 255;
    std::uint16_t progress = 0;
    std::uint32_t capacity = 0;
    std::uint8_t raid6 = 0, flags19 = 0x80;
};

// Packs each Rec into 20 bytes: children, type, stripe and port in bytes 0 to 3, status at 5,
// progress at 6, capacity at 12, raid6 at 18 and flags19 at 19. Bytes 4, 8 to 11 and 16 to 17 stay
// zero.
inline Bytes records(const std::vector<Rec>& rs)
{
    Bytes b;
    for (const Rec& r : rs) {
        Bytes one(20, 0);
        one[0] = r.children;
        one[1] = r.type;
        one[2] = r.stripe;
        one[3] = r.port;
        one[5] = r.status;
        putU16(&one[6], r.progress);
        putU32(&one[12], r.capacity);
        one[18] = r.raid6;
        one[19] = r.flags19;
        b.insert(b.end(), one.begin(), one.end());
    }
    return b;
}

inline Bytes u16Bytes(std::uint16_t v)
{
    Bytes b(2);
    putU16(b.data(), v);
    return b;
}

class UnitScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::installMachine(R"({"controllers": [{"driver": "qv-heron", "host": 0}, {"driver": "qv-classic", "host": 1}]})");
        script.arch(0, 6);
        os_test::attach(script);
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        ASSERT_EQ(list.count, 2u);
        // Controller 0 gets tables of 32 and 128 bytes, and controller 1 gets 16 bytes for each
        // table, all zero.
        script.set(0, 0x8003, 3, Bytes(32, 0));
        script.set(0, 0x8002, 3, Bytes(128, 0));
        script.set(1, 3, 3, Bytes(16, 0));
        script.set(1, 2, 3, Bytes(16, 0));
        sim::simPlatform().clearRequests();
        clearLastError();
    }
    void TearDown() override { EXPECT_EQ(sim::simPlatform().openCount(), 0u); }

    // ---- Newer controller (index 0) ----

    void heronUnit(std::uint8_t unit, const std::vector<Rec>& rs)
    {
        // Byte unit of table 0x8003, parameter 3, is set to 0xFF. Table 0x8300 + unit then gets
        // the record count in parameter 9, the record size 20 in parameter 10 and the packed
        // records in parameter 11.
        script.parameters[0][{0x8003, 3}][unit] = 0xFF;
        const unsigned table = 0x8300 + unit;
        script.set(0, table, 9, u16Bytes(static_cast<std::uint16_t>(rs.size())));
        script.set(0, table, 10, Bytes{20});
        script.set(0, table, 11, records(rs));
    }
    void heronDrive(std::uint8_t port, std::uint8_t status, std::uint8_t unit)
    {
        // The port's byte in table 0x8002, parameter 3, holds its status. Table 0x8200 + port,
        // parameter 11, names its unit.
        script.parameters[0][{0x8002, 3}][port] = status;
        script.set(0, 0x8200 + port, 11, Bytes{unit});
    }
    ObjectHandle heronUnitHandle(std::uint8_t unit, std::uint8_t first = 0xFF, std::uint8_t second = 0xFF)
    {
        ObjectHandle h;
        // The unit tests pass a sub-unit or member index in first and a member within a sub-unit
        // in second. Both default to 0xFF.
        qv_make_unit_handle(0, 0xFF, unit, first, second, h);
        return h;
    }

    // ---- Older controller (index 1) ----

    void classicUnit(std::uint8_t unit, std::uint8_t rawStatus, const Bytes& descriptor)
    {
        script.parameters[1][{3, 3}][unit] = rawStatus;
        // Parameter 5 holds the descriptor size plus 3, so a 48-byte RAID-5 descriptor gives 51.
        script.set(1, 0x300 + unit, 5, u16Bytes(static_cast<std::uint16_t>(descriptor.size() + 3)));
        script.set(1, 0x300 + unit, 6, descriptor);
    }
    ObjectHandle classicUnitHandle(std::uint8_t unit, std::uint8_t first = 0xFF, std::uint8_t second = 0xFF)
    {
        ObjectHandle h;
        qv_make_unit_handle(1, 0xFF, unit, first, second, h);
        return h;
    }

    ObjectHandle controller(std::uint8_t index)
    {
        ObjectHandle h;
        qv_make_controller_handle(index, h);
        return h;
    }
    ObjectHandle drive(std::uint8_t index, std::uint8_t port)
    {
        ObjectHandle h;
        qv_make_drive_handle(index, port, h);
        return h;
    }
    static std::vector<int> ports(const HandleList128& list)
    {
        std::vector<int> out;
        // Byte 2 of each handle is read as the port number.
        for (std::uint32_t i = 0; i < list.count; ++i) out.push_back(list.handles[i].bytes[2]);
        return out;
    }
    static std::uint32_t apiCode()
    {
        LastErrorRecord r;
        qv_get_last_error(r);
        return r.apiCode;
    }

    os_test::Script script;
};

}  // namespace unit_test
