#pragma once
// The simulated machine: its identity, its kernel (drivers, device nodes, the
// SCSI host directories, the attached SCSI devices), its controllers and the
// plain files kept in the state. It answers the file-system side of the
// simulated system paths; SimPlatform adds descriptors, faults and the log.
//
// Which paths are simulated: every absolute path under /dev, /proc, /sys and
// /var/log, and any path the state holds a file for. Every other path is the
// real file system's (a firmware image or message file in a test directory,
// a file the tool writes into its working directory). Device and kernel
// control calls (stat, mknod, unlink, open, ioctl, openWrite) never reach the
// real system.
#include "sim/Device.h"
#include "sim/SimFaults.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sim {

struct Driver {
    std::string name;    // SCSI driver name: "qv-classic", "qv-heron", "qv-nv"
    std::string device;  // character-device name and node prefix: "qve", "qva", "qvn"
    unsigned major = 0;
    std::string version;  // what the driver's /proc and /sys texts report
};

struct Controller {
    std::string driver;
    unsigned host = 0;   // SCSI host number
    unsigned minor = 0;  // the node minor the driver answers on for it
    nlohmann::json firmware = nlohmann::json::object();   // the firmware's state
    nlohmann::json enclosures = nlohmann::json::array();  // enclosures behind it
    // Built when the machine is read (or on the first request); written back
    // into firmware when the machine is saved, if a request reached it.
    std::unique_ptr<Device> device;
    bool requested = false;

    Controller() = default;
    Controller(Controller&&) = default;
    Controller& operator=(Controller&&) = default;
    // A copy takes the slots as they stand, without the device: its own is
    // built from them.
    Controller(const Controller& o)
        : driver(o.driver), host(o.host), minor(o.minor), firmware(o.firmware), enclosures(o.enclosures)
    {
    }
    Controller& operator=(const Controller& o)
    {
        if (this != &o) *this = Controller(o);
        return *this;
    }
};

struct Node {
    bool isChar = true;
    unsigned major = 0;
    unsigned minor = 0;
    unsigned mode = 0600;
};

struct ScsiDevice {
    unsigned host = 0, channel = 0, id = 0, lun = 0;
    std::string vendor = "QUVEX";
    std::string model = "Logical Disk";
    std::string rev = "1.00";
    std::string type = "Direct-Access";
};

struct SysfsHost {
    std::string name;        // directory entry, "host3"
    bool hasStats = true;
    std::string stats;       // the stats file's text
};

// The text a driver's /proc/scsi/<driver>/<host> entry reads: a banner line,
// then "Driver version: <version>".
std::string procHostText(const Driver& driver);
// The default text of a driver's sysfs stats file: it begins with the driver's
// name, which is how the host is told apart from other drivers' hosts.
std::string sysfsStatsText(const Driver& driver);

// Everything of a machine but its controllers.
struct MachineBase {
    // Identity and process services.
    unsigned uid = 0;
    std::string hostName = "localhost";
    std::string release = "5.10.0-18-amd64";
    std::string machineName = "x86_64";
    std::string buildArch = "x86_64";
    std::time_t now = 0;

    // Kernel.
    std::string kernelForm = "procfs";  // how the defaults below were filled
    std::vector<Driver> drivers;
    bool hasProcDevicesText = false;
    std::string procDevicesText;        // replaces the rendered /proc/devices
    std::map<std::string, Node> nodes;  // by path, "/dev/qva0"
    // /proc/scsi/<driver> directories (those that exist) and their entries, in directory order.
    std::vector<std::pair<std::string, std::vector<std::string>>> procScsiDirs;
    bool hasSysfs = false;              // /sys/class/scsi_host and /sys/bus/scsi/devices exist
    std::vector<SysfsHost> sysfsHosts;  // in directory order
    bool hasProcScsiScsi = true;
    std::string procScsiScsiExtra;      // appended to /proc/scsi/scsi as it stands
    std::vector<ScsiDevice> scsiDevices;

    std::map<std::string, std::vector<std::uint8_t>> files;
    Faults faults;

    // Counted, never waited.
    unsigned long sleepCalls = 0;
    unsigned long long sleptMicros = 0;
};

class SimMachine : public MachineBase {
public:
    std::vector<Controller> controllers;

    const Driver* driverByName(const std::string& name) const;
    const Driver* driverByMajor(unsigned major) const;
    Controller* controllerOn(const std::string& driver, unsigned minor);

    // Simulated paths (see above).
    bool isSimulated(const std::string& path) const;
    bool isDirectory(const std::string& path) const;

    // The kernel's and the state's files; each returns 0 or an errno.
    int readFile(const std::string& path, std::string& out) const;
    int listDir(const std::string& path, std::vector<std::string>& names) const;
    int statNode(const std::string& path, Node& out) const;
    int mknod(const std::string& path, unsigned mode, unsigned major, unsigned minor);
    int unlink(const std::string& path);
    int appendFile(const std::string& path, const std::string& text);
    int writeFile(const std::string& path, const std::vector<std::uint8_t>& data);

    // Kernel control files: /proc/scsi/scsi, /sys/class/scsi_host/host<n>/scan,
    // /sys/bus/scsi/devices/<h>:<c>:<t>:<l>/delete.
    int openControl(const std::string& path) const;
    int writeControl(const std::string& path, const std::string& text);

    // The SCSI mid-layer.
    std::string procDevices() const;
    std::string procScsiScsi() const;
    bool scsiPresent(unsigned host, unsigned channel, unsigned id, unsigned lun) const;
    bool hostExists(unsigned host) const;
    int scsiAdd(unsigned host, unsigned channel, unsigned id, unsigned lun);
    int scsiRemove(unsigned host, unsigned channel, unsigned id, unsigned lun);

    // A copy whose controllers run on from where these stand: their devices
    // are copied (or, where one cannot be, built again from the slots).
    std::unique_ptr<SimMachine> copy() const;
    // As copy, for a run that never builds a device again from its slots:
    // a controller whose device is copied leaves its slots behind (the
    // device holds its whole state) and counts as requested, so that a save
    // renders it. Copying the slots would cost most of the copy.
    std::unique_ptr<SimMachine> copyRunning() const;

    // Lets every device that served a request write its live state back
    // (before saving); the others' slots are as they were read.
    void flushDevices();
};

// "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n" of the time in UTC, as ctime prints it.
std::string ctimeText(std::time_t t);

}  // namespace sim
