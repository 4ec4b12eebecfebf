// The unit maintenance operations on simulated controllers: the rebuild's
// drive at a time, the OS notices of a delete, the rescan's deletion of units
// not in use, the import of exported units, and the checks that come before a
// drive is changed.
#include <gtest/gtest.h>

#include <string>

#include "api/qv_api.h"
#include "sim/SimMachine.h"
#include "sim/SimPlatform.h"
#include "sim/TestSupport.h"

namespace {

// c0: a newer controller (host 0), c1: an older one (host 1).
const char* kMaintenanceMachine = R"({
  "kernel": {"form": "procfs"},
  "controllers": [
    {"driver": "qv-heron", "host": 0, "firmware": {
      "drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}, {"port": 4}, {"port": 5, "capacity": 1000},
                 {"port": 6}],
      "units": [{"unit": 0, "type": "raid5", "status": "degraded", "drives": [0, 1, null]},
                {"unit": 1, "type": "raid0", "drives": [2], "flags": 4},
                {"unit": 2, "type": "raid1", "drives": [3, 4]}]}},
    {"driver": "qv-classic", "host": 1, "firmware": {
      "drives": [{"port": 0}, {"port": 1}, {"port": 2, "capacity": 1000}, {"port": 3},
                 {"port": 4, "capacity": 488397167}],
      "units": [{"unit": 0, "type": "raid1", "status": "degraded", "drives": [0, null]}]}}
  ],
  "scsiDevices": [{"host": 0, "id": 0, "lun": 0}, {"host": 0, "id": 2, "lun": 0}],
  "faults": [FAULTS]
})";

class UnitMaintenance : public ::testing::Test {
protected:
    void start(const std::string& faults = "")
    {
        std::string text = kMaintenanceMachine;
        text.replace(text.find("FAULTS"), 6, faults);
        sim::installMachine(text);
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
    }
    void TearDown() override { EXPECT_EQ(sim::simPlatform().openCount(), 0u); }

    static ObjectHandle unit(std::uint8_t controller, std::uint8_t number)
    {
        ObjectHandle h;
        qv_make_unit_handle(controller, 0xFF, number, 0xFF, 0xFF, h);
        return h;
    }
    static HandleList128 drives(std::uint8_t controller, std::initializer_list<std::uint8_t> ports)
    {
        HandleList128 list;
        clearHandleList(list);
        for (std::uint8_t p : ports) {
            ObjectHandle h;
            qv_make_drive_handle(controller, p, h);
            appendHandle(list, h);
        }
        return list;
    }
    // The unit number drive parameter 11 names; 0xFF none.
    static unsigned unitOfDrive(std::uint8_t controller, std::uint8_t port)
    {
        ObjectHandle owner;
        ObjectHandle drive = drives(controller, {port}).handles[0];
        if (qv_get_drive_unit(drive, owner) != 0) return 1000;
        return owner.bytes[4];
    }
    static bool scsiPresent(unsigned host, unsigned id) { return sim::simMachine().scsiPresent(host, 0, id, 0); }
    static std::uint32_t apiCode()
    {
        LastErrorRecord record;
        qv_get_last_error(record);
        return record.apiCode;
    }
};

TEST_F(UnitMaintenance, RebuildStopsAtTheSecondDriveWhenTheUnitIsAlreadyRebuilding)
{
    start();
    ASSERT_EQ(qv_rebuild_unit(unit(0, 0), drives(0, {6, 4}), 0), 0);
    std::uint8_t status = 0;
    ASSERT_EQ(qv_get_unit_status(unit(0, 0), status), 0);
    EXPECT_EQ(status, 0xDF);
    EXPECT_EQ(unitOfDrive(0, 6), 0u);
    EXPECT_EQ(unitOfDrive(0, 4), 2u);  // still the mirror's
}

TEST_F(UnitMaintenance, RebuildWithNoDriveFailsAndLeavesTheRecord)
{
    start();
    ASSERT_EQ(qv_pause_rebuild(unit(0, 0)), -1);  // API error 2 on a newer controller
    ASSERT_EQ(apiCode(), 2u);
    EXPECT_EQ(qv_rebuild_unit(unit(0, 0), drives(0, {}), 0), -1);
    EXPECT_EQ(apiCode(), 2u);
}

// A list whose count passes its 128 handles is refused whole, before the
// first drive is handed over.
TEST_F(UnitMaintenance, RebuildRefusesACountBeyondTheList)
{
    start();
    for (std::uint8_t c : {0, 1}) {
        HandleList128 list = drives(c, {c == 0 ? std::uint8_t{6} : std::uint8_t{1}});
        for (std::uint32_t count : {129u, 4294967295u}) {
            list.count = count;
            EXPECT_EQ(qv_rebuild_unit(unit(c, 0), list, 0), -1);
            EXPECT_EQ(apiCode(), 26u) << int(c) << " " << count;
        }
    }
    EXPECT_EQ(unitOfDrive(0, 6), 0xFFu);
    EXPECT_EQ(unitOfDrive(1, 1), 0xFFu);
    std::uint8_t status = 0;
    ASSERT_EQ(qv_get_unit_status(unit(0, 0), status), 0);
    EXPECT_NE(status, 0xDF);  // not rebuilding
}

// A replacement the controller finds too small goes back to being a free drive.
TEST_F(UnitMaintenance, RefusedReplacementLeavesTheDriveFree)
{
    start();
    EXPECT_EQ(qv_rebuild_unit(unit(0, 0), drives(0, {5}), 0), -1);
    EXPECT_EQ(unitOfDrive(0, 5), 0xFFu);
    HandleList128 units;
    ASSERT_EQ(qv_get_unit_list(ObjectHandle{{1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}, units), 0);
    EXPECT_EQ(units.count, 3u);
}

// The older family checks the size before it makes the free drive a unit; a
// drive under the controller's reserved sectors does not wrap into a pass.
// The member records carry the drive less those sectors, so a drive as large
// as the surviving one is taken and one sector less is not.
TEST_F(UnitMaintenance, OlderRebuildChecksTheSizeBeforeTouchingTheDrive)
{
    start();
    EXPECT_EQ(qv_rebuild_unit(unit(1, 0), drives(1, {2}), 0), -1);
    EXPECT_EQ(apiCode(), 54u);
    EXPECT_EQ(unitOfDrive(1, 2), 0xFFu);
    EXPECT_EQ(qv_rebuild_unit(unit(1, 0), drives(1, {4}), 0), -1);
    EXPECT_EQ(apiCode(), 54u);
    EXPECT_EQ(unitOfDrive(1, 4), 0xFFu);
    EXPECT_EQ(qv_rebuild_unit(unit(1, 0), drives(1, {3}), 0), 0);
    EXPECT_EQ(unitOfDrive(1, 3), 0u);
}

TEST_F(UnitMaintenance, DeleteTellsTheKernelFirstAndGivesTheDeviceBackWhenRefused)
{
    start(R"({"call": "controller", "host": 0, "opcode": 21, "error": 266})");
    ASSERT_TRUE(scsiPresent(0, 0));
    EXPECT_EQ(qv_delete_unit(unit(0, 0), 1), -1);
    EXPECT_TRUE(scsiPresent(0, 0));
    std::uint8_t status = 0;
    EXPECT_EQ(qv_get_unit_status(unit(0, 0), status), 0);
    // The fault fired once: now it goes, and so does its device.
    EXPECT_EQ(qv_delete_unit(unit(0, 0), 1), 0);
    EXPECT_FALSE(scsiPresent(0, 0));
}

TEST_F(UnitMaintenance, DeleteIsNotSentWhenTheKernelCannotBeTold)
{
    start(R"({"call": "openWrite", "path": "/proc/scsi/scsi", "errno": 13})");
    EXPECT_EQ(qv_delete_unit(unit(0, 2), 1), -1);
    EXPECT_TRUE(scsiPresent(0, 2));
    EXPECT_EQ(unitOfDrive(0, 3), 2u);
}

// u1 is flagged as not in use (flags 4): the rescan deletes it; when its
// flags cannot be read, the rescan passes it over and deletes nothing.
TEST_F(UnitMaintenance, RescanDeletesUnitsNotInUseOnlyWhenTheirFlagsWereRead)
{
    const ObjectHandle c0{{1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
    HandleList128 units;
    HandleList128 found;
    start(R"({"call": "controller", "host": 0, "opcode": 82, "table": 769, "param": 3, "count": -1})");
    ASSERT_EQ(qv_rescan_controller(c0, 1, units, found), 0);
    EXPECT_EQ(units.count, 0u);
    EXPECT_EQ(found.count, 0u);
    EXPECT_EQ(unitOfDrive(0, 2), 1u);

    start();
    ASSERT_EQ(qv_rescan_controller(c0, 1, units, found), 0);
    EXPECT_EQ(units.count, 0u);
    ASSERT_EQ(found.count, 1u);
    EXPECT_EQ(found.handles[0].bytes[2], 2u);
    EXPECT_EQ(unitOfDrive(0, 2), 0xFFu);
}

// The same refusals on both families, each before anything is imported.
TEST_F(UnitMaintenance, ImportRefusesABadListOnBothFamilies)
{
    start();
    for (std::uint8_t c : {0, 1}) {
        const std::uint8_t free = c == 0 ? 5 : 1;
        const std::uint8_t empty = c == 0 ? 7 : 5;
        HandleList128 mixed = drives(c, {free});
        appendHandle(mixed, drives(static_cast<std::uint8_t>(1 - c), {2}).handles[0]);
        const struct {
            HandleList128 list;
            std::uint32_t code;
        } cases[] = {
            {drives(c, {}), 36},
            {mixed, 38},
            {drives(c, {free, free}), 65},
            {drives(c, {free, empty}), 39},
            {drives(c, {0}), 41},
        };
        for (const auto& k : cases) {
            HandleList128 units;
            clearHandleList(units);
            EXPECT_EQ(qv_import_unit(k.list, 0, units), -1) << int(c) << " " << k.code;
            EXPECT_EQ(apiCode(), k.code) << int(c);
            EXPECT_EQ(units.count, 0u);
        }
    }
}

// An exported unit comes back on import. The older family imports drive by
// drive, so a refused later drive leaves the earlier one's unit imported; the
// newer one checks the whole list before its single command.
TEST_F(UnitMaintenance, ImportBringsAnExportedUnitBack)
{
    start();
    for (std::uint8_t c : {0, 1}) {
        const std::uint8_t number = c == 0 ? 2 : 0;
        const std::uint8_t port = c == 0 ? 3 : 0;
        const std::uint8_t empty = c == 0 ? 7 : 5;
        ASSERT_EQ(qv_export_unit(unit(c, number), 0), 0);
        ASSERT_EQ(unitOfDrive(c, port), 0xFFu);
        HandleList128 units;
        clearHandleList(units);
        EXPECT_EQ(qv_import_unit(drives(c, {port, empty}), 0, units), -1);
        EXPECT_EQ(apiCode(), 39u);
        EXPECT_EQ(unitOfDrive(c, port), c == 0 ? 0xFFu : unsigned{number}) << int(c);
        if (c == 0) {
            ASSERT_EQ(qv_import_unit(drives(c, {port}), 0, units), 0);
            ASSERT_EQ(units.count, 1u);
            EXPECT_EQ(units.handles[0].bytes[4], number);
            EXPECT_EQ(unitOfDrive(c, port), unsigned{number});
        }
    }
}

// A unit of two volumes on a newer controller (c0) and a unit on an older
// one (c1), on either kernel form, with none, the first or all of their LUNs
// in the kernel. A delete or export that fails (the volume count read failing
// in the driver, a LUN the sysfs form cannot delete, the request refused)
// leaves the unit
// and exactly the devices the kernel had; one that goes through leaves none.
TEST(UnitWithdrawal, AFailedDeleteLeavesTheKernelAsItWas)
{
    const char* machine = R"({"kernel": {"form": "FORM"}, "controllers": [
        {"driver": "qv-heron", "host": 0, "firmware": {"drives": [{"port": 0}, {"port": 1}],
            "units": [{"unit": 0, "type": "raid1", "drives": [0, 1], "volumes": [200000000, 200000000]}]}},
        {"driver": "qv-classic", "host": 1, "firmware": {"drives": [{"port": 0}, {"port": 1}],
            "units": [{"unit": 0, "type": "raid1", "drives": [0, 1]}]}}],
      "scsiDevices": [DEVICES], "faults": [FAULT]})";
    const std::string refused = R"({"call": "controller", "host": HOST, "opcode": 21, "error": 266, "status": 1})";
    const std::string noCount = R"({"call": "driver", "host": 0, "table": 768, "param": 16, "status": 4097})";
    const struct {
        unsigned host;
        unsigned had;  // LUNs 0 to had - 1 in the kernel
        std::string fault;
        bool deleted;
    } cases[] = {
        {0, 2, refused, false}, {0, 1, refused, false}, {0, 0, refused, false},
        {0, 2, noCount, false}, {0, 1, noCount, false}, {0, 2, "", true},
        {1, 1, refused, false}, {1, 0, refused, false}, {1, 1, "", true},
    };
    for (const char* form : {"procfs", "sysfs"}) {
        for (const auto& c : cases) {
            for (bool exporting : {false, true}) {
                std::string text = machine;
                std::string devices;
                for (unsigned lun = 0; lun < c.had; ++lun) {
                    devices += (lun ? ", " : "") + std::string(R"({"host": )") + std::to_string(c.host) +
                               R"(, "id": 0, "lun": )" + std::to_string(lun) + "}";
                }
                std::string fault = c.fault;
                const std::size_t host = fault.find("HOST");
                if (host != std::string::npos) fault.replace(host, 4, std::to_string(c.host));
                text.replace(text.find("FORM"), 4, form);
                text.replace(text.find("DEVICES"), 7, devices);
                text.replace(text.find("FAULT"), 5, fault);
                sim::installMachine(text);
                ControllerList list;
                ASSERT_EQ(qv_get_controller_list(list), 0);
                ObjectHandle unit;
                ASSERT_EQ(qv_make_unit_handle(static_cast<std::uint8_t>(c.host), 0xFF, 0, 0xFF, 0xFF, unit), 0);
                const std::string where = std::string(form) + " c" + std::to_string(c.host) + " had " +
                                          std::to_string(c.had) + " " + fault + (exporting ? " export" : " delete");
                const int result = exporting ? qv_export_unit(unit, 1) : qv_delete_unit(unit, 1);
                // The sysfs form cannot delete a LUN the kernel does not have.
                const bool deleted = c.deleted && (std::string(form) == "procfs" || c.had > 0);
                EXPECT_EQ(result, deleted ? 0 : -1) << where;
                HandleList128 units;
                ASSERT_EQ(qv_get_unit_list(list.handles[c.host], units), 0) << where;
                EXPECT_EQ(units.count, deleted ? 0u : 1u) << where;
                for (unsigned lun = 0; lun < 2; ++lun) {
                    EXPECT_EQ(sim::simMachine().scsiPresent(c.host, 0, 0, lun), !deleted && lun < c.had)
                        << where << ", LUN " << lun;
                }
                EXPECT_EQ(sim::simPlatform().openCount(), 0u) << where;
            }
        }
    }
}

}  // namespace
