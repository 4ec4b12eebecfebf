/*
 * Builds and holds the process's controller directory on Linux. For each of three drivers it finds
 * the driver's character major in /proc/devices, makes sure nodes 0 to 15 exist with that major,
 * then matches SCSI hosts to nodes by opening them in turn, storing each host's node path and open
 * error by host number. start runs once through osLinux: a kernel and architecture check,
 * discovery, then a family fill that asks Heron-style controllers for their architecture.
 * getControllerFamily retries that fill until it succeeds. A failing discovery step adds to the
 * last-error record and leaves the other drivers to run, and openController and closeController
 * work from the stored paths.
 */
#include "api/os/OsLinux.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <sstream>
#include <vector>

#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "base/LittleEndian.h"
#include "base/ProcessState.h"
#include "commandsets/heron/FamilyHeron.h"
#include "platform/Platform.h"

namespace {

struct DriverRow {
    const char* device;
    const char* driver;
};
// Searched in this order; the last letter of the device name tells the
// drivers apart in a stored node path.
constexpr DriverRow kDrivers[] = {{"qve", "qv-classic"}, {"qva", "qv-heron"}, {"qvn", "qv-nv"}};
// /dev/qv is 7 characters, so index 7 is the driver letter: /dev/qve3 gives e.
constexpr std::size_t kNodeLetter = 7;  // "/dev/qv" then the letter
// Each driver has minors 0 to 15, sixteen nodes.
constexpr int kLastMinor = 15;
constexpr unsigned kNodeMode = 0600;
constexpr const char* kScsiHostDir = "/sys/class/scsi_host";

// Discovery adds one line per failing pass without clearing the record.
void addApiError(std::uint32_t code)
{
    // Only the API code is filled in; the other parts stay zero.
    setLastError(kErrorPartApi, code, 0, 0, 0, nullptr, nullptr);
}

void addOsError(int err)
{
    setLastError(kErrorPartOs, 0, static_cast<std::uint32_t>(err), 0, 0, nullptr, nullptr);
}

std::string nodePath(const char* device, int minor)
{
    // Example: qva and 3 give /dev/qva3.
    return std::string("/dev/") + device + std::to_string(minor);
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// A host number of at most three digits and nothing else; larger numbers
// could never be a directory index anyway.
bool parseHostDigits(const std::string& digits, unsigned& host)
{
    // Example: 12 gives host 12, while 1000 and 1a are rejected.
    if (digits.empty() || digits.size() > 3) return false;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
    }
    host = static_cast<unsigned>(std::atoi(digits.c_str()));
    return true;
}

// Leading decimal digits as atoi reads them (held to the int range); a
// missing part counts as 0.
long releasePart(const std::vector<std::string>& parts, std::size_t i)
{
    // Example: release 2.6.18-x splits into 2, 6 and 18-x, read as 2, 6 and 18 since strtol stops
    // at the dash.
    if (i >= parts.size()) return 0;
    const long value = std::strtol(parts[i].c_str(), nullptr, 10);
    return std::max<long>(INT_MIN, std::min<long>(INT_MAX, value));
}

int mapArchitecture(std::uint32_t arch)
{
    // Architectures 4 and 5 share family 4, 6 and 7 share family 6; any other value gives -1, the
    // unknown family.
    switch (arch) {
    case 4:
    case 5: return 4;
    case 6:
    case 7: return 6;
    case 8: return 8;
    case 9: return 9;
    default: return -1;
    }
}

ProcessSlot<std::unique_ptr<OsLinux>>& slot()
{
    // The slot is allocated and never freed, so it stays valid even while static objects are being
    // destroyed.
    static auto* s = new ProcessSlot<std::unique_ptr<OsLinux>>();
    return *s;
}

}  // namespace

OsLinux& osLinux()
{
    return slot().getOrBuild([] { return std::make_unique<OsLinux>(); }, [](OsLinux& os) { os.start(); });
}

OsLinux::OsLinux() = default;

void OsLinux::start()
{
    // On a mismatch the directory stays empty and getControllerList fails with the architecture
    // error.
    if (!checkRuntime()) {
        archMismatch_ = true;
        return;
    }
    archMismatch_ = false;
    familiesKnown_ = false;
    // Later drivers write over earlier ones, so a host number found by two drivers keeps the later
    // driver's node.
    for (std::string& p : devicePath_) p.clear();
    nodeError_.fill(0);
    for (const DriverRow& d : kDrivers) discoverControllers(d.device, d.driver);
    // With no controller found, the family fill is skipped and familiesKnown_ stays false.
    if (controllerCount() == 0) {
        recordApiError(kApiNoController);
        return;
    }
    identifyAllFamilies();
}

bool OsLinux::checkRuntime()
{
    Platform::UnameInfo info;
    if (platform().uname(info) != 0) return false;

    std::vector<std::string> parts;
    std::stringstream release(info.release);
    for (std::string part; std::getline(release, part, '.');) parts.push_back(part);
    // True only when all three parts are below 3, 7 and 24: 2.6.18 is old, 2.6.32 and 3.0.0 are
    // not.
    oldKernel_ = releasePart(parts, 0) < 3 && releasePart(parts, 1) < 7 && releasePart(parts, 2) < 24;

    // Fails only when the machine is x86_64 and the build is not.
    return !(info.machine == "x86_64" && platform().buildArch() != "x86_64");
}

int OsLinux::controllerCount() const
{
    int n = 0;
    for (const std::string& p : devicePath_) n += p.empty() ? 0 : 1;
    return n;
}

std::string OsLinux::devicePath(std::size_t index) const
{
    return index < devicePath_.size() ? devicePath_[index] : std::string();
}

int OsLinux::nodeError(std::size_t index) const
{
    return index < nodeError_.size() ? nodeError_[index] : 0;
}

int OsLinux::findMajor(const char* deviceName, unsigned& major)
{
    std::string text;
    // Reads up to 1 MiB; the text is then taken as number and name pairs, and the first name
    // starting with deviceName wins.
    const int e = platform().readFile("/proc/devices", 1 << 20, text);
    if (e != 0) {
        addOsError(e);
        return -1;
    }
    std::istringstream in(text);
    std::string number, name;
    major = 0;
    while (in >> number >> name) {
        if (startsWith(name, deviceName)) {
            // Majors have 12 bits; anything else (or no number) counts as none.
            char* end = nullptr;
            const unsigned long value = std::strtoul(number.c_str(), &end, 10);
            // Example: 4096 exceeds 0xFFF and becomes 0, so the driver counts as absent.
            major = value <= 0xFFF ? static_cast<unsigned>(value) : 0;
            break;
        }
    }
    if (major == 0) {
        addApiError(kApiNoController);
        return -1;
    }
    return 0;
}

int OsLinux::repairNodes(const char* deviceName, unsigned major)
{
    // A missing node is created, and a node that is not a character device with this major and
    // minor is removed and recreated; the first failure stops the driver.
    for (int minor = 0; minor <= kLastMinor; ++minor) {
        const std::string path = nodePath(deviceName, minor);
        Platform::NodeInfo node;
        int e = 0;
        if (platform().statNode(path, node) != 0) {
            e = platform().mknodChar(path, kNodeMode, major, static_cast<unsigned>(minor));
        } else if (!node.isCharDevice || node.major != major || node.minor != static_cast<unsigned>(minor)) {
            e = platform().unlink(path);
            if (e == 0) e = platform().mknodChar(path, kNodeMode, major, static_cast<unsigned>(minor));
        }
        if (e != 0) {
            addOsError(e);
            return -1;
        }
    }
    return 0;
}

int OsLinux::probeNode(const char* deviceName, int& counter, int step, int& err)
{
    err = 0;
    // Every probed minor is used up, whether it opens or not, so the next host starts past it.
    while (counter >= 0 && counter <= kLastMinor) {
        const int minor = counter;
        counter += step;
        int fd = -1;
        const int e = platform().openDevice(nodePath(deviceName, minor), fd);
        if (e == 0) {
            // The node is opened only to test it and is closed at once.
            platform().closeDevice(fd);
            return minor;
        }
        // Only a node with nothing behind it is passed over. Passing over one
        // that failed otherwise (permissions, say) would hand this host the
        // next host's controller, and every later host the one after.
        if (e != ENODEV && e != ENXIO) {
            err = e;
            return minor;
        }
    }
    return -1;
}

void OsLinux::storeHost(unsigned host, const char* deviceName, int& counter, int step)
{
    // A host beyond the directory has no place in it and uses up no node.
    if (!isValidControllerIndex(host)) return;
    int err = 0;
    const int minor = probeNode(deviceName, counter, step, err);
    // The counter ran out, so this host gets no entry.
    if (minor < 0) return;
    devicePath_[host] = nodePath(deviceName, minor);
    nodeError_[host] = err;
}

void OsLinux::discoverControllers(const char* deviceName, const char* driverName)
{
    unsigned major = 0;
    // A driver absent from /proc/devices or whose nodes could not be repaired is skipped; its
    // error is already recorded.
    if (findMajor(deviceName, major) != 0) return;
    if (repairNodes(deviceName, major) != 0) return;

    std::vector<std::string> entries;
    const std::string procDir = std::string("/proc/scsi/") + driverName;
    if (platform().listDir(procDir, entries) == 0) {
        // Hosts listed under /proc/scsi take nodes in listing order, counting down from minor 15.
        int counter = kLastMinor;
        for (const std::string& name : entries) {
            unsigned host = 0;
            if (name.empty() || name[0] == '.' || !parseHostDigits(name, host)) continue;
            storeHost(host, deviceName, counter, -1);
        }
        return;
    }
    entries.clear();
    const int e = platform().listDir(kScsiHostDir, entries);
    if (e != 0) {
        addOsError(e);
        return;
    }
    // Without /proc/scsi, old kernels count down from 15 and newer ones up from 0.
    const int step = oldKernel_ ? -1 : 1;
    int counter = oldKernel_ ? kLastMinor : 0;
    const bool acceptsDriverText = std::strcmp(driverName, "qv-heron") == 0;
    for (const std::string& name : entries) {
        if (name.empty() || name[0] == '.') continue;
        std::string stats;
        // Only the first 16 bytes of stats are compared; a host whose stats cannot be read is
        // skipped.
        if (platform().readFile(std::string(kScsiHostDir) + "/" + name + "/stats", 16, stats) != 0) continue;
        if (stats.size() > 16) stats.resize(16);
        // The Heron driver also accepts stats starting with Driver.
        if (!startsWith(stats, driverName) && !(acceptsDriverText && startsWith(stats, "Driver"))) continue;
        unsigned host = 0;
        // Example: host3 gives host 3.
        if (!startsWith(name, "host") || !parseHostDigits(name.substr(4), host)) continue;
        storeHost(host, deviceName, counter, step);
    }
}

int OsLinux::identifyAllFamilies()
{
    if (controllerCount() == 0) {
        familiesKnown_ = false;
        recordApiError(kApiNoController);
        return -1;
    }
    for (std::size_t i = 0; i < devicePath_.size(); ++i) {
        if (devicePath_[i].empty()) continue;
        const ObjectHandle controller = blankHandle(HandleKind::Controller, static_cast<std::uint8_t>(i));
        int family = -1;
        // One failed read stops the fill and leaves familiesKnown_ false, so the next
        // getControllerFamily runs the whole fill again; families already written stay.
        if (identifyFamily(controller, family) != 0) {
            familiesKnown_ = false;
            return -1;
        }
        family_[i] = family;
    }
    familiesKnown_ = true;
    return 0;
}

int OsLinux::identifyFamily(const ObjectHandle& controller, int& family)
{
    const std::string& path = devicePath_[controller.controller()];
    const char letter = path.size() > kNodeLetter ? path[kNodeLetter] : '\0';
    // Letter e gives family 3 with no request; a and n ask the controller; any other letter gives
    // -1.
    if (letter == 'e') {
        family = 3;
        return 0;
    }
    if (letter != 'a' && letter != 'n') {
        family = -1;
        return 0;
    }
    std::unique_ptr<FamilyHeron> heron;
    try {
        heron = std::make_unique<FamilyHeron>();
    } catch (const std::bad_alloc&) {
        return failWithApiError(kApiMemoryAllocationFailed);
    }
    std::uint8_t arch[4] = {0, 0, 0, 0};
    // A fresh FamilyHeron reads four bytes, which getU32 turns into the architecture; on failure
    // family is left unchanged.
    if (heron->getParameter(controller, arch, sizeof arch, 0x402, 14, 4) != 0) return -1;
    family = mapArchitecture(getU32(arch));
    return 0;
}

int OsLinux::getControllerFamily(ObjectHandle controller)
{
    // The fill is retried here until it succeeds once.
    if (!familiesKnown_ && identifyAllFamilies() != 0) return -1;
    const std::uint8_t index = controller.controller();
    // An index past the directory gives 0, as does a listed index without a controller, since
    // family_ starts zeroed.
    return isValidControllerIndex(index) ? family_[index] : 0;
}

int OsLinux::getControllerList(ControllerList& list)
{
    if (archMismatch_) return failWithApiError(kApiInvalidApiBinaryArch);
    ControllerList local;
    clearHandleList(local);
    for (std::size_t i = 0; i < devicePath_.size(); ++i) {
        if (devicePath_[i].empty()) continue;
        appendHandle(local, blankHandle(HandleKind::Controller, static_cast<std::uint8_t>(i)));
    }
    // The list is built locally and copied only on success.
    list = local;
    return 0;
}

int OsLinux::openController(const ObjectHandle& controller, int& fd)
{
    const std::uint8_t index = controller.controller();
    // No directory entry, or an empty one: there is no node to open.
    if (!isValidControllerIndex(index) || devicePath_[index].empty()) {
        recordOsError(ENOENT);
        return -1;
    }
    // The node this host was given at discovery did not open: its requests
    // fail the same way for the life of the directory, and never reach
    // another node.
    if (nodeError_[index] != 0) {
        recordOsError(nodeError_[index]);
        return -1;
    }
    int opened = -1;
    // Each call opens the node anew; the caller closes the fd through closeController.
    const int e = platform().openDevice(devicePath_[index], opened);
    if (e != 0) {
        recordOsError(e);
        return -1;
    }
    fd = opened;
    return 0;
}

int OsLinux::closeController(int fd)
{
    const int e = platform().closeDevice(fd);
    if (e != 0) {
        recordOsError(e);
        return -1;
    }
    return 0;
}

// Example: with two spaces, ab, a space and a newline (length 6), the trailing pair is zeroed, ab
// moves to the front, positions 2 and 3 are zeroed and 4 is returned.
int trimString(char* text)
{
    if (!text) return 1;
    const std::size_t length = std::strlen(text);
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    std::size_t first = 0;
    while (first < length && isSpace(text[first])) ++first;
    std::size_t end = length;
    while (end > first && isSpace(text[end - 1])) text[--end] = '\0';
    std::string kept;
    try {
        kept.assign(text + first, end - first);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    std::memmove(text, kept.c_str(), kept.size() + 1);
    // What moved forward leaves no stale characters behind the terminator.
    std::memset(text + kept.size(), 0, end - kept.size());
    return static_cast<int>(length - kept.size());
}
