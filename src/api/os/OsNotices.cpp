// Tells the kernel's SCSI layer that a unit's LUNs appeared or went away:
// through /proc/scsi/scsi where it exists, else through sysfs.
#include <cstdio>
#include <memory>
#include <new>
#include <sstream>
#include <string>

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

}  // namespace

int OsLinux::isScsiDevicePresent(std::uint8_t host, std::uint8_t id, std::uint8_t lun, std::uint8_t& present)
{
    present = 0;
    std::string text;
    if (platform().readFile(kProcScsi, 1 << 20, text) != 0) return failWithApiError(kApiFailedToNotifyOsOfUnitChange);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find("Host: scsi") == std::string::npos) continue;
        int h = 0, channel = 0, i = 0, l = 0;
        if (std::sscanf(line.c_str(), "Host: scsi%d Channel: %d Id: %d Lun: %d", &h, &channel, &i, &l) != 4) {
            return failWithApiError(kApiFailedToNotifyOsOfUnitChange);
        }
        if (h == host && i == id && l == lun) present = 1;
    }
    return 0;
}

int OsLinux::notifyUnitChange(const ObjectHandle& controller, const ObjectHandle& unit, std::uint8_t change,
                              std::uint32_t* changed)
{
    if (changed) *changed = 0;
    std::unique_ptr<FamilyHeron> heron;
    try {
        heron = std::make_unique<FamilyHeron>();
    } catch (const std::bad_alloc&) {
        return failWithApiError(kApiMemoryAllocationFailed);
    }
    const int family = getControllerFamily(controller);
    std::uint32_t luns = 1;
    if (family == 4 || family == 6 || family == 8) {
        // Without the count the kernel would learn of part of the unit only.
        std::int32_t count = 0;
        if (heron->getVolumeCount(unit, count) != 0) return -1;
        // A unit without volumes is still one device; no unit has more
        // volumes than its descriptor list holds.
        if (count > kMaxUnitVolumes) count = kMaxUnitVolumes;
        if (count > 1) luns = static_cast<std::uint32_t>(count);
    } else if (family != 3) {
        return -1;
    }
    return changeUnitLuns(controller, unit, change, luns, changed);
}

int OsLinux::changeUnitLuns(const ObjectHandle& controller, const ObjectHandle& unit, std::uint8_t change,
                            std::uint32_t luns, std::uint32_t* changed)
{
    std::uint32_t done = 0;
    if (changed == nullptr) changed = &done;
    *changed = 0;
    if (luns == 0) return 0;
    if (luns > static_cast<std::uint32_t>(kMaxUnitVolumes)) return failWithApiError(kApiFailedToNotifyOsOfUnitChange);
    const int host = controller.controller();
    const int target = unit.unit();

    ControlFile file;
    if (file.open(kProcScsi)) {
        if (change != 0 && change != 1) return failWithApiError(kApiFailedToNotifyOsOfUnitChange);
        const bool adding = change == 1;
        for (std::uint32_t lun = 0; lun < luns; ++lun) {
            std::uint8_t present = 0;
            if (isScsiDevicePresent(static_cast<std::uint8_t>(host), static_cast<std::uint8_t>(target),
                                    static_cast<std::uint8_t>(lun), present) != 0) {
                return -1;
            }
            if (adding == (present != 0)) return 0;
            const std::string command =
                format(adding ? "scsi add-single-device %d 0 %d %d" : "scsi remove-single-device %d 0 %d %d",
                       host, target, static_cast<int>(lun));
            if (!file.write(command)) {
                return failWithApiError(adding ? kApiFailedToAddDeviceNode : kApiFailedToRemoveDeviceNode);
            }
            ++*changed;
        }
        return file.close() ? 0 : failWithApiError(adding ? kApiFailedToAddDeviceNode : kApiFailedToRemoveDeviceNode);
    }

    if (!file.open("/sys/class/scsi_host/host" + std::to_string(host) + "/scan")) {
        return failWithApiError(kApiFailedToNotifyOsOfUnitChange);
    }
    if (change == 0) {
        file.close();
        for (std::uint32_t lun = 0; lun < luns; ++lun) {
            ControlFile deleteFile;
            const std::string path =
                "/sys/bus/scsi/devices/" + format("%d:0:%d:%d", host, target, static_cast<int>(lun)) + "/delete";
            if (!deleteFile.open(path) || !deleteFile.write("1") || !deleteFile.close()) {
                return failWithApiError(kApiFailedToRemoveDeviceNode);
            }
            ++*changed;
        }
        return 0;
    }
    if (change == 1) {
        for (std::uint32_t lun = 0; lun < luns; ++lun) {
            if (!file.write(format("0 %d %d", target, static_cast<int>(lun), 0))) {
                return failWithApiError(kApiFailedToAddDeviceNode);
            }
            ++*changed;
        }
        return file.close() ? 0 : failWithApiError(kApiFailedToAddDeviceNode);
    }
    return failWithApiError(kApiFailedToNotifyOsOfUnitChange);
}
