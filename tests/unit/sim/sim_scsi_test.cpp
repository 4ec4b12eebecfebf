// The SCSI mid-layer: /proc/scsi/scsi and the sysfs scan and delete files
// change one set of attached devices.
#include <gtest/gtest.h>

#include "sim/TestSupport.h"

#include <cerrno>

namespace {

// Opens, writes once, closes; the write's errno.
int writeControl(const std::string& path, const std::string& text)
{
    // An open error is returned as is. Otherwise the write's errno is returned, and the close is
    // expected to succeed either way.
    int h = -1;
    int e = platform().openWrite(path, h);
    if (e != 0) return e;
    int w = platform().writeText(h, text);
    EXPECT_EQ(platform().closeWrite(h), 0);
    return w;
}

std::string procScsiScsi()
{
    std::string text;
    // The large limit keeps the whole device list.
    EXPECT_EQ(platform().readFile("/proc/scsi/scsi", 200000, text), 0);
    return text;
}

TEST(SimScsi, ProcScsiScsiRendersTheAttachedDevices)
{
    sim::installMachineFile("procfs-two-heron.json");
    // A header line, then three lines per device. Channel, Id and Lun are printed as two digits.
    EXPECT_EQ(procScsiScsi(),
              "Attached devices:\n"
              "Host: scsi5 Channel: 00 Id: 00 Lun: 00\n"
              "  Vendor: QUVEX    Model: Logical Disk     Rev: 1.00\n"
              "  Type:   Direct-Access                    ANSI  SCSI revision: 05\n"
              "Host: scsi5 Channel: 00 Id: 00 Lun: 01\n"
              "  Vendor: QUVEX    Model: Volume 1         Rev: 1.00\n"
              "  Type:   Direct-Access                    ANSI  SCSI revision: 05\n");
}

TEST(SimScsi, ProcfsAddAndRemoveChangeTheSet)
{
    sim::installMachineFile("procfs-two-heron.json");
    sim::SimMachine& m = sim::simMachine();
    // The command takes host, channel, id and lun.
    EXPECT_EQ(writeControl("/proc/scsi/scsi", "scsi add-single-device 2 0 3 0"), 0);
    EXPECT_TRUE(m.scsiPresent(2, 0, 3, 0));
    EXPECT_NE(procScsiScsi().find("Host: scsi2 Channel: 00 Id: 03 Lun: 00\n"), std::string::npos);
    // Adding a device that is present still returns 0 and leaves the set at 3: the two from the
    // file plus the new one.
    EXPECT_EQ(writeControl("/proc/scsi/scsi", "scsi add-single-device 2 0 3 0"), 0);  // already there
    EXPECT_EQ(m.scsiDevices.size(), 3u);
    EXPECT_EQ(writeControl("/proc/scsi/scsi", "scsi remove-single-device 5 0 0 1\n"), 0);
    EXPECT_FALSE(m.scsiPresent(5, 0, 0, 1));
    // Removing an absent device or adding on an unknown host gives ENXIO. Three numbers or an
    // unknown verb give EINVAL.
    EXPECT_EQ(writeControl("/proc/scsi/scsi", "scsi remove-single-device 5 0 0 1"), ENXIO);
    EXPECT_EQ(writeControl("/proc/scsi/scsi", "scsi add-single-device 9 0 0 0"), ENXIO);  // no such host
    EXPECT_EQ(writeControl("/proc/scsi/scsi", "scsi add-single-device 2 0 3"), EINVAL);
    EXPECT_EQ(writeControl("/proc/scsi/scsi", "scsi frobnicate 2 0 3 0"), EINVAL);
    // The procfs form has no sysfs scan file.
    EXPECT_EQ(writeControl("/sys/class/scsi_host/host2/scan", "0 3 0"), ENOENT);  // no sysfs here
}

TEST(SimScsi, SysfsScanAddsAndDeleteRemoves)
{
    sim::installMachineFile("sysfs-mixed.json");
    sim::SimMachine& m = sim::simMachine();
    int h;
    // In the sysfs form, /proc/scsi/scsi cannot be opened.
    EXPECT_EQ(platform().openWrite("/proc/scsi/scsi", h), ENOENT);
    // The scan file takes channel, id and lun, and the host comes from the directory name.
    EXPECT_EQ(writeControl("/sys/class/scsi_host/host3/scan", "0 4 0"), 0);
    EXPECT_EQ(writeControl("/sys/class/scsi_host/host3/scan", "0 4 1"), 0);
    EXPECT_TRUE(m.scsiPresent(3, 0, 4, 0));
    EXPECT_TRUE(m.scsiPresent(3, 0, 4, 1));
    std::vector<std::string> names;
    ASSERT_EQ(platform().listDir("/sys/bus/scsi/devices", names), 0);
    // Devices are listed as host:channel:id:lun.
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "0:0:0:0", "3:0:4:0", "3:0:4:1"}));

    // Writing the delete file removes the device and its delete file with it.
    EXPECT_EQ(writeControl("/sys/bus/scsi/devices/3:0:4:1/delete", "1"), 0);
    EXPECT_FALSE(m.scsiPresent(3, 0, 4, 1));
    EXPECT_EQ(platform().openWrite("/sys/bus/scsi/devices/3:0:4:1/delete", h), ENOENT);
    // Dash wildcards are refused with EINVAL, and an unknown host has no scan file (ENOENT).
    EXPECT_EQ(writeControl("/sys/class/scsi_host/host3/scan", "- - -"), EINVAL);
    EXPECT_EQ(writeControl("/sys/class/scsi_host/host42/scan", "0 1 0"), ENOENT);
    EXPECT_EQ(sim::simPlatform().openCount(), 0u);
}

// A handle opened before the delete stays usable after its device is gone.
TEST(SimScsi, ADeleteFileGoesAwayWhileOpen)
{
    sim::installMachineFile("sysfs-mixed.json");
    int h;
    ASSERT_EQ(platform().openWrite("/sys/bus/scsi/devices/0:0:0:0/delete", h), 0);
    EXPECT_EQ(platform().writeText(h, "1"), 0);
    // The second write finds the device gone (ENODEV), and a write after close gives EBADF.
    EXPECT_EQ(platform().writeText(h, "1"), ENODEV);
    EXPECT_EQ(platform().closeWrite(h), 0);
    EXPECT_EQ(platform().writeText(h, "1"), EBADF);
}

TEST(SimScsi, ExtraTextCanSeedALineTheKernelWouldNotWrite)
{
    // The extra text goes right after the header, taken verbatim.
    sim::installMachine(R"({"kernel":{"procScsiScsiExtra":"Host: scsiX Channel: 00\n"}})");
    EXPECT_EQ(procScsiScsi(), "Attached devices:\nHost: scsiX Channel: 00\n");
}

}  // namespace
