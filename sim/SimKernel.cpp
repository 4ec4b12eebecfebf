// The simulated system paths: /proc, /sys, /dev and the state's plain files.
#include "sim/SimMachine.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <tuple>

namespace sim {

namespace {

const char* const kRoots[] = {"/dev", "/proc", "/sys", "/var/log"};

// Whether path begins with dir + "/" (compared in place: paths are looked
// at on every call the tool makes).
bool inDir(const std::string& path, const char* dir, std::size_t dirSize)
{
    // Requires a character after dir and that it be '/', so "/devices" is not inside "/dev".
    // Example: "/dev/qva0" with "/dev" (size 4) has size 9 > 4, its first four characters match,
    // and path[4] is '/'.
    return path.size() > dirSize && path.compare(0, dirSize, dir, dirSize) == 0 && path[dirSize] == '/';
}

// A path counts as under root when it is the root itself or anything beneath it; isSimulated uses
// this with kRoots.
bool under(const std::string& path, const char* root)
{
    const std::size_t n = std::strlen(root);
    return path.compare(root) == 0 || inDir(path, root, n);
}

// The part of path from `at` to `end`, when it is one name (no '/').
bool nameBetween(const std::string& path, std::size_t at, std::size_t end, std::string& name)
{
    // Fails on an empty span or one holding a '/'. A non-empty span is still copied into name on
    // failure, so callers read name only after true.
    if (end <= at || path.find('/', at) < end) {
        if (end > at) name.assign(path, at, end - at);
        return false;
    }
    name.assign(path, at, end - at);
    return true;
}

// The rest of path after dir + "/", when it names something directly in dir.
bool childOf(const std::string& path, const std::string& dir, std::string& name)
{
    // Example: "/proc/scsi/qva" with dir "/proc/scsi" gives "qva"; "/proc/scsi/qva/0" fails
    // because the rest holds a '/'.
    if (path.size() <= dir.size() + 1 || !inDir(path, dir.data(), dir.size())) return false;
    return nameBetween(path, dir.size() + 1, path.size(), name);
}

// As childOf, for the directory dir + "/" + sub.
bool childOf(const std::string& path, const std::string& dir, const std::string& sub, std::string& name)
{
    // Example: "/proc/scsi/qva/3" with dir "/proc/scsi" and sub "qva" gives "3"; both the sub name
    // and the '/' after it must match.
    const std::size_t at = dir.size() + 1;
    if (path.size() <= at + sub.size() + 1 || !inDir(path, dir.data(), dir.size())) return false;
    if (path.compare(at, sub.size(), sub) != 0 || path[at + sub.size()] != '/') return false;
    return nameBetween(path, at + sub.size() + 1, path.size(), name);
}

// dir/<name>/<leaf>
bool leafOf(const std::string& path, const std::string& dir, const char* leaf, std::string& name)
{
    // The leaf suffix is checked first, then the dir prefix. Example:
    // "/sys/class/scsi_host/host2/scan" with leaf "scan" puts end at the '/' before "scan" and
    // yields "host2"; end <= dir.size() + 1 rejects an empty middle name.
    const std::size_t leafSize = std::strlen(leaf);
    if (path.size() <= leafSize + 1) return false;
    const std::size_t end = path.size() - leafSize - 1;
    if (path[end] != '/' || path.compare(end + 1, leafSize, leaf) != 0) return false;
    if (end <= dir.size() + 1 || !inDir(path, dir.data(), dir.size())) return false;
    return nameBetween(path, dir.size() + 1, end, name);
}

// Digits only, with no sign, space or "-". At most 9 digits keeps the value at or below 999999999,
// which fits an unsigned, so stoul cannot overflow it.
bool parseNumber(const std::string& s, unsigned& out)
{
    if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    out = static_cast<unsigned>(std::stoul(s));
    return true;
}

// Needs exactly four ':'-separated numbers: "0:0:1" stops at n == 3 and fails, "0:0:1:0:5" fails
// on its fifth part, and an empty part fails in parseNumber.
bool parseAddress(const std::string& s, unsigned a[4])
{
    std::istringstream in(s);
    std::string part;
    int n = 0;
    while (std::getline(in, part, ':')) {
        if (n == 4 || !parseNumber(part, a[n])) return false;
        ++n;
    }
    return n == 4;
}

// Builds the "host:channel:id:lun" form that parseAddress reads, used as a device's directory name
// under kScsiDevices.
std::string address(const ScsiDevice& d)
{
    return std::to_string(d.host) + ":" + std::to_string(d.channel) + ":" + std::to_string(d.id) + ":" +
           std::to_string(d.lun);
}

// Example: "host3" gives 3; "host" alone fails because parseNumber rejects an empty string.
bool hostNumber(const std::string& name, unsigned& host)
{
    return name.compare(0, 4, "host") == 0 && parseNumber(name.substr(4), host);
}

// Splits on any whitespace, so extra spaces and a trailing newline in a written command are
// ignored.
std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

const std::string kProcScsi = "/proc/scsi";
const std::string kScsiHost = "/sys/class/scsi_host";
const std::string kScsiDevices = "/sys/bus/scsi/devices";
const std::string kLogDir = "/var/log";

}  // namespace

std::string procHostText(const Driver& driver)
{
    return "Quvex storage controller (" + driver.name + ")\nDriver version: " + driver.version + "\n";
}

std::string sysfsStatsText(const Driver& driver)
{
    return driver.name + " Driver version: " + driver.version + "\n";
}

// Returns the first driver with that name, or nullptr; readFile falls back to empty text on
// nullptr.
const Driver* SimMachine::driverByName(const std::string& name) const
{
    for (const Driver& d : drivers)
        if (d.name == name) return &d;
    return nullptr;
}

const Driver* SimMachine::driverByMajor(unsigned major) const
{
    for (const Driver& d : drivers)
        if (d.major == major) return &d;
    return nullptr;
}

// A controller is found by its driver name and device minor together; nullptr when none matches.
Controller* SimMachine::controllerOn(const std::string& driver, unsigned minor)
{
    for (Controller& c : controllers)
        if (c.driver == driver && c.minor == minor) return &c;
    return nullptr;
}

// Everything under a root counts as simulated even when it does not exist there, so such a path
// gets the simulation's answer (often ENOENT) rather than the real filesystem's.
bool SimMachine::isSimulated(const std::string& path) const
{
    for (const char* root : kRoots)
        if (under(path, root)) return true;
    return files.count(path) != 0;
}

// /proc/scsi children exist only for listed procScsiDirs; the whole sysfs tree exists only with
// hasSysfs, and a device directory only while scsiPresent holds for its parsed address.
bool SimMachine::isDirectory(const std::string& path) const
{
    std::string name;
    if (path == "/dev" || path == "/proc" || path == kProcScsi || path == kLogDir) return true;
    if (childOf(path, kProcScsi, name))
        return std::any_of(procScsiDirs.begin(), procScsiDirs.end(), [&](const auto& d) { return d.first == name; });
    if (!hasSysfs) return false;
    if (path == "/sys" || path == "/sys/class" || path == kScsiHost || path == "/sys/bus" || path == "/sys/bus/scsi" ||
        path == kScsiDevices)
        return true;
    if (childOf(path, kScsiHost, name))
        return std::any_of(sysfsHosts.begin(), sysfsHosts.end(), [&](const SysfsHost& h) { return h.name == name; });
    unsigned a[4];
    return childOf(path, kScsiDevices, name) && parseAddress(name, a) && scsiPresent(a[0], a[1], a[2], a[3]);
}

// Returns 0 or an errno value. Stored plain files win over generated ones, then directories give
// EISDIR, then the generated /proc and sysfs texts are tried in turn.
int SimMachine::readFile(const std::string& path, std::string& out) const
{
    std::string name;
    auto f = files.find(path);
    if (f != files.end()) {
        out.assign(f->second.begin(), f->second.end());
        return 0;
    }
    if (isDirectory(path)) return EISDIR;
    if (path == "/proc/devices") {
        out = procDevices();
        return 0;
    }
    if (path == "/proc/scsi/scsi") {
        if (!hasProcScsiScsi) return ENOENT;
        out = procScsiScsi();
        return 0;
    }
    // A file under /proc/scsi/<driver> exists only when its name is in that directory's list; its
    // text comes from the driver of that name, or is empty when no driver has it.
    for (const auto& d : procScsiDirs) {
        if (!childOf(path, kProcScsi, d.first, name)) continue;
        if (std::find(d.second.begin(), d.second.end(), name) == d.second.end()) return ENOENT;
        const Driver* driver = driverByName(d.first);
        if (driver)
            out = procHostText(*driver);
        else
            out.clear();
        return 0;
    }
    if (hasSysfs && leafOf(path, kScsiHost, "stats", name)) {
        for (const SysfsHost& h : sysfsHosts) {
            if (h.name != name || !h.hasStats) continue;
            out = h.stats;
            return 0;
        }
        return ENOENT;
    }
    // The scan and delete files can only be written.
    if (path != "/proc/scsi/scsi" && openControl(path) != ENOENT) return EACCES;
    return ENOENT;
}

// A path that is not a directory gives ENOTDIR when it exists as a file (any readFile result but
// ENOENT) and ENOENT otherwise. The list always starts with "." and "..", followed by entries in
// the order of the containers they come from.
int SimMachine::listDir(const std::string& path, std::vector<std::string>& names) const
{
    if (!isDirectory(path)) {
        std::string ignored;
        return readFile(path, ignored) == ENOENT ? ENOENT : ENOTDIR;
    }
    names = {".", ".."};
    std::string name;
    if (path == "/dev") {
        for (const auto& n : nodes)
            if (childOf(n.first, "/dev", name)) names.push_back(name);
    } else if (path == kProcScsi) {
        for (const auto& d : procScsiDirs) names.push_back(d.first);
        if (hasProcScsiScsi) names.push_back("scsi");
    } else if (childOf(path, kProcScsi, name)) {
        for (const auto& d : procScsiDirs)
            if (d.first == name) names.insert(names.end(), d.second.begin(), d.second.end());
    } else if (path == kScsiHost) {
        for (const SysfsHost& h : sysfsHosts) names.push_back(h.name);
    } else if (childOf(path, kScsiHost, name)) {
        // Every host directory lists "scan"; "stats" appears only for a host that has it.
        names.push_back("scan");
        for (const SysfsHost& h : sysfsHosts)
            if (h.name == name && h.hasStats) names.push_back("stats");
    } else if (path == kScsiDevices) {
        for (const ScsiDevice& d : scsiDevices) names.push_back(address(d));
    } else if (childOf(path, kScsiDevices, name)) {
        names.push_back("delete");
    } else if (path == kLogDir) {
        for (const auto& f : files)
            if (childOf(f.first, kLogDir, name)) names.push_back(name);
    }
    return 0;
}

// Device nodes come first. Any other simulated path that readFile does not report as ENOENT
// (including EISDIR and EACCES) reports as a non-character node with mode 0.
int SimMachine::statNode(const std::string& path, Node& out) const
{
    auto n = nodes.find(path);
    if (n != nodes.end()) {
        out = n->second;
        return 0;
    }
    std::string ignored;
    if (!isSimulated(path) || readFile(path, ignored) == ENOENT) return ENOENT;
    out = Node();
    out.isChar = false;
    out.mode = 0;
    return 0;
}

// Checks in order: root only (EPERM), an existing path (EEXIST), then only directly inside /dev;
// elsewhere EACCES when the parent is a simulated directory, ENOENT otherwise. The mode keeps only
// its permission and special bits (07777).
int SimMachine::mknod(const std::string& path, unsigned mode, unsigned major, unsigned minor)
{
    std::string name;
    Node ignored;
    if (uid != 0) return EPERM;
    if (statNode(path, ignored) == 0) return EEXIST;
    if (!childOf(path, "/dev", name)) return isDirectory(path.substr(0, path.rfind('/'))) ? EACCES : ENOENT;
    Node n;
    n.isChar = true;
    n.major = major;
    n.minor = minor;
    n.mode = mode & 07777;
    nodes[path] = n;
    return 0;
}

// Checks run in order: directory, existence, root. Generated files exist but live in neither map,
// so removing them falls through to EACCES.
int SimMachine::unlink(const std::string& path)
{
    if (isDirectory(path)) return EISDIR;
    Node ignored;
    if (statNode(path, ignored) != 0) return ENOENT;
    if (uid != 0) return EACCES;
    if (nodes.erase(path) || files.erase(path)) return 0;
    return EACCES;  // the kernel's own files
}

namespace {

// Whether a plain file may be created at path: only in /var/log, by root.
int creatable(const SimMachine& m, const std::string& path)
{
    // An existing directory gives EISDIR. A name directly in /var/log needs uid 0; any other path
    // gives EACCES when its parent is a simulated directory, ENOENT otherwise.
    std::string name;
    if (m.isDirectory(path)) return EISDIR;
    if (childOf(path, kLogDir, name)) return m.uid == 0 ? 0 : EACCES;
    std::string dir = path.substr(0, path.rfind('/'));
    return m.isDirectory(dir) ? EACCES : ENOENT;
}

}  // namespace

// A missing file is first created empty, after the creatable check, then the text is appended to
// it.
int SimMachine::appendFile(const std::string& path, const std::string& text)
{
    auto f = files.find(path);
    if (f == files.end()) {
        if (int e = creatable(*this, path)) return e;
        f = files.emplace(path, std::vector<std::uint8_t>()).first;
    }
    f->second.insert(f->second.end(), text.begin(), text.end());
    return 0;
}

// Replaces the whole content. Only a new path goes through creatable; an existing plain file is
// overwritten without it.
int SimMachine::writeFile(const std::string& path, const std::vector<std::uint8_t>& data)
{
    if (!files.count(path))
        if (int e = creatable(*this, path)) return e;
    files[path] = data;
    return 0;
}

// Decides whether a path may be opened for writing. Only the three control files open, and only
// when they exist and uid is 0. Other simulated directories and plain files give EACCES, and
// everything else gives ENOENT.
int SimMachine::openControl(const std::string& path) const
{
    std::string name;
    unsigned a[4];
    bool exists = false;
    if (path == "/proc/scsi/scsi") {
        exists = hasProcScsiScsi;
    } else if (hasSysfs && leafOf(path, kScsiHost, "scan", name)) {
        exists = std::any_of(sysfsHosts.begin(), sysfsHosts.end(), [&](const SysfsHost& h) { return h.name == name; });
    } else if (hasSysfs && leafOf(path, kScsiDevices, "delete", name)) {
        exists = parseAddress(name, a) && scsiPresent(a[0], a[1], a[2], a[3]);
    } else {
        return isSimulated(path) && (isDirectory(path) || files.count(path)) ? EACCES : ENOENT;
    }
    if (!exists) return ENOENT;
    return uid == 0 ? 0 : EACCES;
}

int SimMachine::writeControl(const std::string& path, const std::string& text)
{
    std::string name;
    unsigned a[4];
    std::vector<std::string> w = words(text);
    // Expects six words, as in "scsi add-single-device 2 0 1 0", which calls scsiAdd(2, 0, 1, 0).
    // Any other count, first word, action or non-number gives EINVAL. No uid check is made here;
    // openControl makes it.
    if (path == "/proc/scsi/scsi") {
        if (!hasProcScsiScsi) return ENOENT;
        if (w.size() != 6 || w[0] != "scsi") return EINVAL;
        for (int i = 0; i < 4; ++i)
            if (!parseNumber(w[2 + i], a[i])) return EINVAL;
        if (w[1] == "add-single-device") return scsiAdd(a[0], a[1], a[2], a[3]);
        if (w[1] == "remove-single-device") return scsiRemove(a[0], a[1], a[2], a[3]);
        return EINVAL;
    }
    // The host comes from the directory name and the text gives channel, id and lun. Writing "0 1
    // 0" to host2/scan adds 2:0:1:0; a "-" in place of a number gives EINVAL.
    if (hasSysfs && leafOf(path, kScsiHost, "scan", name)) {
        unsigned host;
        if (!hostNumber(name, host) || w.size() != 3) return EINVAL;
        for (int i = 0; i < 3; ++i)
            if (!parseNumber(w[i], a[i])) return EINVAL;
        return scsiAdd(host, a[0], a[1], a[2]);
    }
    if (hasSysfs && leafOf(path, kScsiDevices, "delete", name)) {
        // Any write deletes, as the kernel's does.
        if (!parseAddress(name, a) || !scsiPresent(a[0], a[1], a[2], a[3])) return ENODEV;
        return scsiRemove(a[0], a[1], a[2], a[3]);
    }
    return EINVAL;
}

// An override text is returned as it stands. Otherwise each driver's major and device name is
// added to the built-in list. The stable sort orders by major while keeping entries with the same
// major in list order, built-ins before drivers. "%3u " right-aligns, so major 4 prints as "  4
// tty".
std::string SimMachine::procDevices() const
{
    if (hasProcDevicesText) return procDevicesText;
    std::vector<std::pair<unsigned, std::string>> chars = {
        {1, "mem"},    {4, "/dev/vc/0"}, {4, "tty"},  {4, "ttyS"},  {5, "/dev/tty"},
        {5, "/dev/console"}, {5, "/dev/ptmx"}, {7, "vcs"}, {10, "misc"}, {13, "input"},
        {21, "sg"},    {29, "fb"},  {128, "ptm"}, {136, "pts"}, {180, "usb"}, {189, "usb_device"}, {226, "drm"},
    };
    for (const Driver& d : drivers) chars.emplace_back(d.major, d.device);
    std::stable_sort(chars.begin(), chars.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::pair<unsigned, const char*> blocks[] = {
        {8, "sd"}, {9, "md"}, {11, "sr"}, {65, "sd"}, {253, "device-mapper"}, {254, "mdp"}, {259, "blkext"},
    };
    std::string out = "Character devices:\n";
    char line[64];
    for (const auto& c : chars) {
        std::snprintf(line, sizeof line, "%3u ", c.first);
        out += line + c.second + "\n";
    }
    out += "\nBlock devices:\n";
    for (const auto& b : blocks) {
        std::snprintf(line, sizeof line, "%3u %s\n", b.first, b.second);
        out += line;
    }
    return out;
}

// Vendor, model, rev and type are each padded and cut to fixed widths (8, 16, 4, 17), and
// procScsiScsiExtra is appended after every device.
std::string SimMachine::procScsiScsi() const
{
    std::string out = "Attached devices:\n";
    char line[256];
    for (const ScsiDevice& d : scsiDevices) {
        std::snprintf(line, sizeof line, "Host: scsi%u Channel: %02u Id: %02u Lun: %02u\n", d.host, d.channel, d.id,
                      d.lun);
        out += line;
        std::snprintf(line, sizeof line, "  Vendor: %-8.8s Model: %-16.16s Rev: %-4.4s\n", d.vendor.c_str(),
                      d.model.c_str(), d.rev.c_str());
        out += line;
        std::snprintf(line, sizeof line, "  Type:   %-17.17s                ANSI  SCSI revision: 05\n",
                      d.type.c_str());
        out += line;
    }
    return out + procScsiScsiExtra;
}

bool SimMachine::scsiPresent(unsigned host, unsigned channel, unsigned id, unsigned lun) const
{
    return std::any_of(scsiDevices.begin(), scsiDevices.end(), [&](const ScsiDevice& d) {
        return d.host == host && d.channel == channel && d.id == id && d.lun == lun;
    });
}

// A host number exists when any controller, sysfs host name ("hostN") or present device uses it.
bool SimMachine::hostExists(unsigned host) const
{
    unsigned n;
    for (const Controller& c : controllers)
        if (c.host == host) return true;
    for (const SysfsHost& h : sysfsHosts)
        if (hostNumber(h.name, n) && n == host) return true;
    for (const ScsiDevice& d : scsiDevices)
        if (d.host == host) return true;
    return false;
}

// Unknown hosts give ENXIO, and adding a device already present succeeds without change. The list
// is re-sorted by host, channel, id and lun, so /proc/scsi/scsi and the sysfs listing come out in
// that order.
int SimMachine::scsiAdd(unsigned host, unsigned channel, unsigned id, unsigned lun)
{
    if (!hostExists(host)) return ENXIO;
    if (scsiPresent(host, channel, id, lun)) return 0;
    ScsiDevice d;
    d.host = host;
    d.channel = channel;
    d.id = id;
    d.lun = lun;
    scsiDevices.push_back(d);
    std::sort(scsiDevices.begin(), scsiDevices.end(), [](const ScsiDevice& a, const ScsiDevice& b) {
        return std::tie(a.host, a.channel, a.id, a.lun) < std::tie(b.host, b.channel, b.id, b.lun);
    });
    return 0;
}

// Removes the first matching device; ENXIO when none matches.
int SimMachine::scsiRemove(unsigned host, unsigned channel, unsigned id, unsigned lun)
{
    auto it = std::find_if(scsiDevices.begin(), scsiDevices.end(), [&](const ScsiDevice& d) {
        return d.host == host && d.channel == channel && d.id == id && d.lun == lun;
    });
    if (it == scsiDevices.end()) return ENXIO;
    scsiDevices.erase(it);
    return 0;
}

// Copies the whole machine, then replaces each controller's device with one made by copyFor for
// the new machine and its controller, carrying requested over. Controllers without a device keep
// what the copy gave them.
std::unique_ptr<SimMachine> SimMachine::copy() const
{
    auto m = std::make_unique<SimMachine>(*this);
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        const Controller& from = controllers[i];
        Controller& to = m->controllers[i];
        if (from.device) to.device = from.device->copyFor(*m, to);
        to.requested = from.requested;
    }
    return m;
}

// Only the MachineBase part is copied whole. Each controller gets driver, host and minor. One with
// a device gets a copyFor device and requested set true, but not its firmware or enclosures. One
// without a device takes firmware, enclosures and requested from the source.
std::unique_ptr<SimMachine> SimMachine::copyRunning() const
{
    auto m = std::make_unique<SimMachine>();
    static_cast<MachineBase&>(*m) = *this;
    m->controllers.resize(controllers.size());
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        const Controller& from = controllers[i];
        Controller& to = m->controllers[i];
        to.driver = from.driver;
        to.host = from.host;
        to.minor = from.minor;
        if (from.device) to.device = from.device->copyFor(*m, to);
        if (to.device) {
            to.requested = true;
        } else {
            to.firmware = from.firmware;
            to.enclosures = from.enclosures;
            to.requested = from.requested;
        }
    }
    return m;
}

// Only devices that exist and have been requested are flushed.
void SimMachine::flushDevices()
{
    for (Controller& c : controllers)
        if (c.device && c.requested) c.device->flush();
}

// Formats t in UTC in ctime's layout with the day of the month space-padded to three characters: t
// = 0 gives "Thu Jan  1 00:00:00 1970\n". The range checks guard the name tables, and failure
// gives an empty string.
std::string ctimeText(std::time_t t)
{
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    struct tm tm;
    if (!gmtime_r(&t, &tm) || tm.tm_wday < 0 || tm.tm_wday > 6 || tm.tm_mon < 0 || tm.tm_mon > 11) return "";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", days[tm.tm_wday], months[tm.tm_mon], tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
    return buf;
}

}  // namespace sim
