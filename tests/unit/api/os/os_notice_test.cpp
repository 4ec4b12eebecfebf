#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "api/os/OsInterface.h"
#include "api/qv_api.h"
#include "support/ApiHandles.h"
#include "support/ScriptedDevice.h"

namespace {

using os_test::lastErrorText;
using os_test::Script;

using apitest::controller;

ObjectHandle unit(std::uint8_t c, std::uint8_t u)
{
    ObjectHandle h;
    qv_make_unit_handle(c, 0xFF, u, 0xFF, 0xFF, h);
    return h;
}

std::vector<std::string> writes()
{
    std::vector<std::string> w;
    for (const sim::Request& r : sim::simPlatform().requests("write")) w.push_back(r.path + ": " + r.text);
    return w;
}

class UnitNotice : public ::testing::Test {
protected:
    void install(const std::string& machine)
    {
        sim::installMachine(machine);
        os_test::attach(script);
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        sim::simPlatform().clearRequests();
    }
    void TearDown() override { EXPECT_EQ(sim::simPlatform().openCount(), 0u); }
    Script script;
};

TEST_F(UnitNotice, ProcfsRemovesEachListedLun)
{
    script.arch(5, 4);
    script.set(5, 0x8302, 16, {2});  // unit 2 has two volumes
    install(R"({"controllers": [{"driver": "qv-heron", "host": 5}],
        "scsiDevices": [{"host": 5, "id": 2, "lun": 0}, {"host": 5, "id": 2, "lun": 1}, {"host": 5, "id": 3, "lun": 0}]})");
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(5), unit(5, 2), 0), 0);
    EXPECT_EQ(writes(), (std::vector<std::string>{"/proc/scsi/scsi: scsi remove-single-device 5 0 2 0",
                                                  "/proc/scsi/scsi: scsi remove-single-device 5 0 2 1"}));
    EXPECT_FALSE(sim::simMachine().scsiPresent(5, 0, 2, 1));
    EXPECT_TRUE(sim::simMachine().scsiPresent(5, 0, 3, 0));

    // LUN 0 already gone: nothing to write.
    sim::simPlatform().clearRequests();
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(5), unit(5, 2), 0), 0);
    EXPECT_TRUE(writes().empty());

    // Adding stops at the first LUN already present.
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(5), unit(5, 2), 1), 0);
    EXPECT_EQ(writes(), (std::vector<std::string>{"/proc/scsi/scsi: scsi add-single-device 5 0 2 0",
                                                  "/proc/scsi/scsi: scsi add-single-device 5 0 2 1"}));
    EXPECT_TRUE(sim::simMachine().scsiPresent(5, 0, 2, 1));
}

// A device of another channel at the unit's target is not the unit's: it
// neither stops an addition nor is taken for a LUN to remove.
TEST_F(UnitNotice, ProcfsLunsAreOnChannelZero)
{
    script.arch(5, 6);
    script.set(5, 0x8302, 16, {1});
    install(R"({"controllers": [{"driver": "qv-heron", "host": 5}],
        "scsiDevices": [{"host": 5, "channel": 1, "id": 2, "lun": 0}]})");
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(5), unit(5, 2), 1), 0);
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(5), unit(5, 2), 0), 0);
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(5), unit(5, 2), 0), 0);
    EXPECT_EQ(writes(), (std::vector<std::string>{"/proc/scsi/scsi: scsi add-single-device 5 0 2 0",
                                                  "/proc/scsi/scsi: scsi remove-single-device 5 0 2 0"}));
    EXPECT_TRUE(sim::simMachine().scsiPresent(5, 1, 2, 0));
}

// The older family has one LUN a unit, and so has a newer unit whose
// controller keeps no volume count (it refuses the read) when it is added;
// its removal takes every LUN the kernel lists at its target. A count that
// cannot be read because the request failed on its way (errno, driver) is
// no such answer: the notice fails with that error and tells the kernel
// nothing.
TEST_F(UnitNotice, OneLunUnlessTheVolumeCountReadFailsOnItsWay)
{
    script.arch(1, 6);
    install(R"({"controllers": [{"driver": "qv-classic", "host": 0}, {"driver": "qv-heron", "host": 1}],
        "scsiDevices": [{"host": 1, "id": 2, "lun": 0}, {"host": 1, "id": 2, "lun": 1}]})");
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(0), unit(0, 4), 1), 0);
    EXPECT_TRUE(sim::simPlatform().requests("ioctl").empty());
    // No volume count parameter on controller 1.
    LunSet changed = 7;
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(1), unit(1, 0), 1, &changed), 0);
    EXPECT_EQ(changed, 1u);
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(1), unit(1, 2), 0, &changed), 0);
    EXPECT_EQ(changed, 3u);
    EXPECT_EQ(writes(), (std::vector<std::string>{"/proc/scsi/scsi: scsi add-single-device 0 0 4 0",
                                                  "/proc/scsi/scsi: scsi add-single-device 1 0 0 0",
                                                  "/proc/scsi/scsi: scsi remove-single-device 1 0 2 0",
                                                  "/proc/scsi/scsi: scsi remove-single-device 1 0 2 1"}));
    EXPECT_FALSE(sim::simMachine().scsiPresent(1, 0, 2, 1));
    EXPECT_EQ(OsInterface::changeUnitLuns(controller(1), unit(1, 2), 1, changed), 0);
    EXPECT_TRUE(sim::simMachine().scsiPresent(1, 0, 2, 1));

    sim::simPlatform().clearRequests();
    script.set(1, 0x8302, 16, {2});
    script.errnos = {EIO};
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(1), unit(1, 2), 0, &changed), -1);
    EXPECT_EQ(lastErrorText(), "(0x09:0x0005): Input/output error");
    EXPECT_EQ(changed, 0u);
    script.driverStatuses = {0x1001};
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(1), unit(1, 0), 0, &changed), -1);
    EXPECT_EQ(changed, 0u);
    EXPECT_TRUE(writes().empty());
    EXPECT_TRUE(sim::simMachine().scsiPresent(1, 0, 0, 0));
}

// A removal whose volume count the controller refuses takes, in either form,
// exactly the LUNs the kernel lists at the unit's target (here LUNs 1 and 3,
// not LUN 0), none of another target, host or channel; a listing that cannot
// be read takes none.
TEST_F(UnitNotice, RefusedCountRemovesWhatTheKernelListsAtTheTarget)
{
    script.arch(1, 8);
    for (const char* form : {"procfs", "sysfs"}) {
        const std::string kernel = std::string(R"({"kernel": {"form": ")") + form +
                                   R"("}, "controllers": [{"driver": "qv-heron", "host": 1}],
            "scsiDevices": [{"host": 1, "id": 2, "lun": 1}, {"host": 1, "id": 2, "lun": 3},
                            {"host": 1, "id": 3, "lun": 0}, {"host": 1, "id": 21, "lun": 0},
                            {"host": 0, "id": 2, "lun": 0}, {"host": 1, "id": 2, "lun": 200},
                            {"host": 1, "channel": 1, "id": 2, "lun": 0}]})";
        install(kernel);
        LunSet changed = 0;
        EXPECT_EQ(OsInterface::notifyUnitChange(controller(1), unit(1, 2), 0, &changed), 0) << form;
        EXPECT_EQ(changed, 0xAu) << form;
        EXPECT_EQ(writes().size(), 2u) << form;
        EXPECT_FALSE(sim::simMachine().scsiPresent(1, 0, 2, 1)) << form;
        EXPECT_FALSE(sim::simMachine().scsiPresent(1, 0, 2, 3)) << form;
        for (const auto& d : {std::array<unsigned, 3>{1, 3, 0}, {1, 21, 0}, {0, 2, 0}, {1, 2, 200}}) {
            EXPECT_TRUE(sim::simMachine().scsiPresent(d[0], 0, d[1], d[2])) << form << " " << d[1];
        }
        EXPECT_TRUE(sim::simMachine().scsiPresent(1, 1, 2, 0)) << form;
        // Nothing listed: nothing to remove.
        sim::simPlatform().clearRequests();
        EXPECT_EQ(OsInterface::notifyUnitChange(controller(1), unit(1, 4), 0, &changed), 0) << form;
        EXPECT_EQ(changed, 0u) << form;
        EXPECT_TRUE(writes().empty()) << form;

        const bool procfs = std::string(form) == "procfs";
        install(kernel.substr(0, kernel.size() - 1) +
                (procfs ? R"(, "faults": [{"call": "readFile", "path": "/proc/scsi/scsi", "errno": 5}]})"
                        : R"(, "faults": [{"call": "listDir", "path": "/sys/bus/scsi/devices", "errno": 5}]})"));
        changed = 7;
        EXPECT_EQ(OsInterface::notifyUnitChange(controller(1), unit(1, 2), 0, &changed), -1) << form;
        EXPECT_EQ(lastErrorText(), "(0x0B:0x0015): Failed to notify OS of unit change") << form;
        EXPECT_EQ(changed, 0u) << form;
        EXPECT_TRUE(writes().empty()) << form;
        EXPECT_TRUE(sim::simMachine().scsiPresent(1, 0, 2, 1)) << form;
    }
}

// The LUNs a volume count gives: at least one, never more than a unit's 64
// volumes (the highest LUN fits the 8-bit field).
TEST_F(UnitNotice, VolumeCountBounds)
{
    const struct {
        std::uint8_t count;
        std::size_t luns;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {64, 64}, {65, 64}, {255, 64}};
    for (const auto& c : cases) {
        script.parameters.clear();
        script.arch(2, 6);
        script.set(2, 0x8303, 16, {c.count});
        install(R"({"controllers": [{"driver": "qv-heron", "host": 2}]})");
        LunSet changed = 0;
        EXPECT_EQ(OsInterface::notifyUnitChange(controller(2), unit(2, 3), 1, &changed), 0) << int(c.count);
        const std::vector<std::string> w = writes();
        ASSERT_EQ(w.size(), c.luns) << int(c.count);
        EXPECT_EQ(changed, c.luns == 64 ? ~LunSet{0} : (LunSet{1} << c.luns) - 1) << int(c.count);
        EXPECT_EQ(w.back(), "/proc/scsi/scsi: scsi add-single-device 2 0 3 " + std::to_string(c.luns - 1));
    }
}

// What a notice changed, also when it fails part-way, and the undo that
// changes exactly those LUNs back.
TEST_F(UnitNotice, TellsWhichLunsItChanged)
{
    script.arch(4, 6);
    script.set(4, 0x8301, 16, {2});
    for (const char* form : {"procfs", "sysfs"}) {
        install(std::string(R"({"kernel": {"form": ")") + form +
                R"("}, "controllers": [{"driver": "qv-heron", "host": 4}],
            "scsiDevices": [{"host": 4, "id": 1, "lun": 0}]})");
        // LUN 1 is not in the kernel: both forms pass over it.
        LunSet changed = 0;
        EXPECT_EQ(OsInterface::notifyUnitChange(controller(4), unit(4, 1), 0, &changed), 0) << form;
        EXPECT_EQ(changed, 1u) << form;
        EXPECT_FALSE(sim::simMachine().scsiPresent(4, 0, 1, 0)) << form;
        EXPECT_EQ(OsInterface::changeUnitLuns(controller(4), unit(4, 1), 1, changed), 0) << form;
        EXPECT_TRUE(sim::simMachine().scsiPresent(4, 0, 1, 0)) << form;
        EXPECT_FALSE(sim::simMachine().scsiPresent(4, 0, 1, 1)) << form;
        // Nothing to undo touches nothing.
        sim::simPlatform().clearRequests();
        EXPECT_EQ(OsInterface::changeUnitLuns(controller(4), unit(4, 1), 1, 0), 0) << form;
        EXPECT_TRUE(sim::simPlatform().requests("openWrite").empty()) << form;
    }
    // An add whose second write fails added one.
    install(R"({"controllers": [{"driver": "qv-heron", "host": 4}],
        "faults": [{"call": "write", "path": "/proc/scsi/scsi", "nth": 2, "errno": 5}]})");
    LunSet changed = 0;
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(4), unit(4, 1), 1, &changed), -1);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0046): Failed to add device node for new unit");
    EXPECT_EQ(changed, 1u);
}

// Both kernel forms count only what the kernel did not have before, and a
// device whose delete write went through is gone even when the close fails:
// an undo puts back exactly those and takes away none the kernel held.
TEST_F(UnitNotice, BothFormsCountWhatChanged)
{
    script.arch(4, 6);
    script.set(4, 0x8301, 16, {3});
    script.set(4, 0x8302, 16, {3});
    for (const char* form : {"procfs", "sysfs"}) {
        // LUN 0 was there before the unit's notice; a LUN 2 write fails.
        const std::string kernel = std::string(R"({"kernel": {"form": ")") + form +
                                   R"("}, "controllers": [{"driver": "qv-heron", "host": 4}],
            "scsiDevices": [{"host": 4, "id": 1, "lun": 1}, {"host": 4, "id": 2, "lun": 0}]})";
        install(kernel);
        LunSet changed = 0;
        EXPECT_EQ(OsInterface::notifyUnitChange(controller(4), unit(4, 2), 1, &changed), 0) << form;
        // procfs stops at the first LUN the kernel has; sysfs scans them all.
        EXPECT_EQ(changed, std::string(form) == "procfs" ? 0u : 6u) << form;
        EXPECT_EQ(OsInterface::changeUnitLuns(controller(4), unit(4, 2), 0, changed), 0) << form;
        EXPECT_TRUE(sim::simMachine().scsiPresent(4, 0, 2, 0)) << form;
        EXPECT_FALSE(sim::simMachine().scsiPresent(4, 0, 2, 1)) << form;

        // Unit 1's LUN 1 is the only one the kernel has: both forms pass
        // over the absent LUN 0 and remove LUN 1, so it does not outlive
        // the unit.
        install(kernel);
        EXPECT_EQ(OsInterface::notifyUnitChange(controller(4), unit(4, 1), 0, &changed), 0) << form;
        EXPECT_EQ(changed, 2u) << form;
        EXPECT_FALSE(sim::simMachine().scsiPresent(4, 0, 1, 1)) << form;
    }
    install(R"({"kernel": {"form": "sysfs"}, "controllers": [{"driver": "qv-heron", "host": 4}],
        "scsiDevices": [{"host": 4, "id": 2, "lun": 0}, {"host": 4, "id": 2, "lun": 1}, {"host": 4, "id": 2, "lun": 2}],
        "faults": [{"call": "closeWrite", "path": "/sys/bus/scsi/devices/4:0:2:1/delete", "errno": 5}]})");
    LunSet changed = 0;
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(4), unit(4, 2), 0, &changed), -1);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0045): Failed to remove device node; Are all filesystems unmounted?");
    EXPECT_EQ(changed, 3u);
    EXPECT_EQ(OsInterface::changeUnitLuns(controller(4), unit(4, 2), 1, changed), 0);
    for (unsigned lun : {0u, 1u, 2u}) EXPECT_TRUE(sim::simMachine().scsiPresent(4, 0, 2, lun)) << lun;
    // A device that cannot be looked up is not scanned.
    install(R"({"kernel": {"form": "sysfs"}, "controllers": [{"driver": "qv-heron", "host": 4}],
        "faults": [{"call": "stat", "path": "/sys/bus/scsi/devices/4:0:2:1", "errno": 5}]})");
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(4), unit(4, 2), 1, &changed), -1);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0015): Failed to notify OS of unit change");
    EXPECT_EQ(changed, 1u);
}

TEST_F(UnitNotice, SysfsScanAndDeleteFiles)
{
    script.arch(3, 8);
    script.set(3, 0x8301, 16, {2});
    install(R"({"kernel": {"form": "sysfs"}, "controllers": [{"driver": "qv-heron", "host": 3}]})");
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(3), unit(3, 1), 1), 0);
    EXPECT_EQ(writes(), (std::vector<std::string>{"/sys/class/scsi_host/host3/scan: 0 1 0",
                                                  "/sys/class/scsi_host/host3/scan: 0 1 1"}));
    sim::simPlatform().clearRequests();
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(3), unit(3, 1), 0), 0);
    EXPECT_EQ(writes(), (std::vector<std::string>{"/sys/bus/scsi/devices/3:0:1:0/delete: 1",
                                                  "/sys/bus/scsi/devices/3:0:1:1/delete: 1"}));
    EXPECT_FALSE(sim::simMachine().scsiPresent(3, 0, 1, 0));
    // Removing what is not there writes nothing, so a unit without devices
    // can still go; a device the kernel cannot be asked about fails.
    sim::simPlatform().clearRequests();
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(3), unit(3, 1), 0), 0);
    EXPECT_TRUE(writes().empty());
    install(R"({"kernel": {"form": "sysfs"}, "controllers": [{"driver": "qv-heron", "host": 3}],
        "scsiDevices": [{"host": 3, "id": 1, "lun": 0}],
        "faults": [{"call": "stat", "path": "/sys/bus/scsi/devices/3:0:1:0", "errno": 5}]})");
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(3), unit(3, 1), 0), -1);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0045): Failed to remove device node; Are all filesystems unmounted?");
    EXPECT_TRUE(sim::simMachine().scsiPresent(3, 0, 1, 0));
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(3), unit(3, 1), 2), -1);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0015): Failed to notify OS of unit change");
}

TEST_F(UnitNotice, Failures)
{
    script.arch(0, 4);
    script.set(0, 0x8300, 16, {1});
    script.arch(1, 10);
    install(R"({"controllers": [{"driver": "qv-heron", "host": 0}, {"driver": "qv-heron", "host": 1}],
        "kernel": {"procScsiScsiExtra": "Host: scsiX Channel: 00\n"},
        "faults": [{"call": "write", "path": "/proc/scsi/scsi", "errno": 5, "count": -1}]})");
    // A family no notice serves: -1, the record as it was.
    recordApiError(9);
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(1), unit(1, 0), 1), -1);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0009): Invalid unit ID");
    // A malformed line of /proc/scsi/scsi.
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(0), unit(0, 0), 1), -1);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0015): Failed to notify OS of unit change");
}

TEST_F(UnitNotice, FailedWriteIsReported)
{
    script.arch(0, 4);
    script.set(0, 0x8300, 16, {1});
    install(R"({"controllers": [{"driver": "qv-heron", "host": 0}],
        "faults": [{"call": "write", "path": "/proc/scsi/scsi", "errno": 5}]})");
    EXPECT_EQ(OsInterface::notifyUnitChange(controller(0), unit(0, 0), 1), -1);
    EXPECT_EQ(lastErrorText(), "(0x0B:0x0046): Failed to add device node for new unit");
}

}  // namespace
