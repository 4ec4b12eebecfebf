// Tells the kernel's SCSI layer that a unit's LUNs appeared or went away:
// through /proc/scsi/scsi where it exists, else through sysfs.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "api/os/OsLinux.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "base/UnitCodes.h"
#include "commandsets/heron/FamilyHeron.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kProcScsi = "/proc/scsi/scsi";

std::string format(const char* pattern, int a, int b, int c)
{
    char text[96];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// The control file open for writing, closed on every way out.
class ControlFile {
public:
    ~ControlFile() { close(); }
    bool open(const std::string& path)
    {
        close();
        open_ = platform().openWrite(path, handle_) == 0;
        return open_;
    }
    bool write(const std::string& text) { return open_ && platform().writeText(handle_, text) == 0; }
    // A failed close can lose what was written.
    bool close()
    {
        if (!open_) return true;
        open_ = false;
        return platform().closeWrite(handle_) == 0;
    }

private:
    int handle_ = -1;
    bool open_ = false;
};

LunSet lunBit(int lun) { return LunSet{1} << lun; }

// LUNs 0 to n - 1.
LunSet firstLuns(std::int32_t n)
{
    static_assert(kMaxUnitVolumes <= 64, "a LunSet holds every LUN of a unit");
    return n >= 64 ? ~LunSet{0} : lunBit(n) - 1;
}

std::string sysfsDevice(int host, int target, int lun)
{
    return "/sys/bus/scsi/devices/" + format("%d:0:%d:%d", host, target, lun);
}

// Whether the kernel lists the device; false when that could not be told.
bool sysfsDevicePresent(int host, int target, int lun, bool& present)
{
    Platform::NodeInfo node;
    const int e = platform().statNode(sysfsDevice(host, target, lun), node);
    present = e == 0;
    return e == 0 || e == ENOENT;
}

// Calls found(host, channel, id, lun) for each device /proc/scsi/scsi
// lists; false when the file cannot be read or a device line does not parse.
template <class Found>
bool eachProcDevice(Found found)
{
    std::string text;
    if (platform().readFile(kProcScsi, 1 << 20, text) != 0) return false;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find("Host: scsi") == std::string::npos) continue;
        int h = 0, channel = 0, i = 0, l = 0;
        if (std::sscanf(line.c_str(), "Host: scsi%d Channel: %d Id: %d Lun: %d", &h, &channel, &i, &l) != 4) {
            return false;
        }
        found(h, channel, i, l);
    }
    return true;
}

// The LUNs the kernel lists at the target, in the form the notice writes
// to; false when the listing could not be read. A unit's LUNs are on
// channel 0 only: a device of another channel at its target is not its own.
bool listedLuns(bool procfs, int host, int target, LunSet& luns)
{
    luns = 0;
    const auto note = [&](int h, int channel, int t, int lun) {
        if (h == host && channel == 0 && t == target && lun >= 0 && lun < kMaxUnitVolumes) luns |= lunBit(lun);
    };
    if (procfs) return eachProcDevice(note);
    std::vector<std::string> names;
    if (platform().listDir("/sys/bus/scsi/devices", names) != 0) return false;
    for (const std::string& name : names) {
        int h = 0, channel = 0, t = 0, lun = 0, end = 0;
        if (std::sscanf(name.c_str(), "%d:%d:%d:%d%n", &h, &channel, &t, &lun, &end) == 4 &&
            static_cast<std::size_t>(end) == name.size()) {
            note(h, channel, t, lun);
        }
    }
    return true;
}

}  // namespace

int OsLinux::isScsiDevicePresent(std::uint8_t host, std::uint8_t id, std::uint8_t lun, std::uint8_t& present)
{
    present = 0;
    // Only channel 0 holds a unit's LUNs, as the commands the notice writes say.
    const bool read = eachProcDevice([&](int h, int channel, int i, int l) {
        if (h == host && channel == 0 && i == id && l == lun) present = 1;
    });
    return read ? 0 : failWithApiError(kApiFailedToNotifyOsOfUnitChange);
}

int OsLinux::notifyUnitChange(const ObjectHandle& controller, const ObjectHandle& unit, std::uint8_t change,
                              LunSet* changed)
{
    if (changed) *changed = 0;
    std::unique_ptr<FamilyHeron> heron;
    try {
        heron = std::make_unique<FamilyHeron>();
    } catch (const std::bad_alloc&) {
        return failWithApiError(kApiMemoryAllocationFailed);
    }
    const int family = getControllerFamily(controller);
    std::int32_t luns = 1;
    if (family == 4 || family == 6 || family == 8) {
        // A controller that keeps no count refuses the read, and its unit is
        // one LUN. A read that never reached the controller tells nothing of
        // the unit: going on would tell the kernel of part of it only.
        std::int32_t count = 1;
        if (heron->getVolumeCount(unit, count) != 0) {
            if (lastErrorFailedOnTheWay()) return -1;
            // A refusal now does not prove the unit was ever one LUN: every
            // device at its target goes with it, or one would outlive it.
            if (change == 0) return changeLuns(controller, unit, change, 0, true, changed);
            count = 1;
        }
        // A unit without volumes is still one device; no unit has more
        // volumes than its descriptor list holds.
        luns = std::max(1, std::min(count, kMaxUnitVolumes));
    } else if (family != 3) {
        return -1;
    }
    return changeUnitLuns(controller, unit, change, firstLuns(luns), changed);
}

int OsLinux::changeUnitLuns(const ObjectHandle& controller, const ObjectHandle& unit, std::uint8_t change,
                            LunSet luns, LunSet* changed)
{
    return changeLuns(controller, unit, change, luns, false, changed);
}

int OsLinux::changeLuns(const ObjectHandle& controller, const ObjectHandle& unit, std::uint8_t change, LunSet luns,
                        bool listed, LunSet* changed)
{
    LunSet done = 0;
    if (changed == nullptr) changed = &done;
    *changed = 0;
    if (luns == 0 && !listed) return 0;
    const int host = controller.controller();
    const int target = unit.unit();

    ControlFile file;
    const bool procfs = file.open(kProcScsi);
    if (!procfs && !file.open("/sys/class/scsi_host/host" + std::to_string(host) + "/scan")) {
        return failWithApiError(kApiFailedToNotifyOsOfUnitChange);
    }
    if (listed && !listedLuns(procfs, host, target, luns)) return failWithApiError(kApiFailedToNotifyOsOfUnitChange);
    if (procfs) {
        if (change != 0 && change != 1) return failWithApiError(kApiFailedToNotifyOsOfUnitChange);
        const bool adding = change == 1;
        for (int lun = 0; lun < kMaxUnitVolumes; ++lun) {
            if ((luns & lunBit(lun)) == 0) continue;
            std::uint8_t present = 0;
            if (isScsiDevicePresent(static_cast<std::uint8_t>(host), static_cast<std::uint8_t>(target),
                                    static_cast<std::uint8_t>(lun), present) != 0) {
                return -1;
            }
            // A removal passes over a LUN the kernel does not hold, so that
            // none after it outlives the unit; an addition stops at one it holds.
            if (!adding && present == 0) continue;
            if (adding && present != 0) return 0;
            const std::string command =
                format(adding ? "scsi add-single-device %d 0 %d %d" : "scsi remove-single-device %d 0 %d %d",
                       host, target, lun);
            if (!file.write(command)) {
                return failWithApiError(adding ? kApiFailedToAddDeviceNode : kApiFailedToRemoveDeviceNode);
            }
            *changed |= lunBit(lun);
        }
        return file.close() ? 0 : failWithApiError(adding ? kApiFailedToAddDeviceNode : kApiFailedToRemoveDeviceNode);
    }
    if (change == 0) {
        file.close();
        for (int lun = 0; lun < kMaxUnitVolumes; ++lun) {
            if ((luns & lunBit(lun)) == 0) continue;
            // A LUN the kernel does not hold has no delete file: there is
            // nothing to let go of, as in the procfs form.
            bool present = false;
            if (!sysfsDevicePresent(host, target, lun, present)) return failWithApiError(kApiFailedToRemoveDeviceNode);
            if (!present) continue;
            ControlFile deleteFile;
            if (!deleteFile.open(sysfsDevice(host, target, lun) + "/delete") || !deleteFile.write("1")) {
                return failWithApiError(kApiFailedToRemoveDeviceNode);
            }
            // The kernel let go of the LUN on the write, whatever the close says.
            *changed |= lunBit(lun);
            if (!deleteFile.close()) return failWithApiError(kApiFailedToRemoveDeviceNode);
        }
        return 0;
    }
    if (change == 1) {
        for (int lun = 0; lun < kMaxUnitVolumes; ++lun) {
            if ((luns & lunBit(lun)) == 0) continue;
            // A scan of a LUN the kernel already holds adds nothing, and an
            // undo must not take that device away.
            bool present = false;
            if (!sysfsDevicePresent(host, target, lun, present)) {
                return failWithApiError(kApiFailedToNotifyOsOfUnitChange);
            }
            if (!file.write(format("0 %d %d", target, lun, 0))) return failWithApiError(kApiFailedToAddDeviceNode);
            if (!present) *changed |= lunBit(lun);
        }
        return file.close() ? 0 : failWithApiError(kApiFailedToAddDeviceNode);
    }
    return failWithApiError(kApiFailedToNotifyOsOfUnitChange);
}
