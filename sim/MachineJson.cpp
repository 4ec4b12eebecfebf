/*
 * Builds a SimMachine from a machine file and writes one back as JSON. loadMachineFile reads the
 * file under a size bound, machineFromText checks bracket depth before parsing, and
 * machineFromJson reads the sections in a fixed order: identity, kernel form, drivers,
 * controllers, SCSI devices, kernel entries, nodes, files, faults. The order matters, because the
 * default drivers follow the controllers' driver names, the controllers need loaded drivers, and
 * the default minors and kernel entries follow the form, drivers and controllers. machineToJson
 * writes every section out explicitly.
 */
#include "sim/MachineJson.h"

#include "sim/Drivers.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <tuple>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {

using nlohmann::json;

namespace {

// The release the product's discovery counts its sysfs nodes down for: each
// of its first three numbers below 3, 7 and 24 respectively.
bool isOldKernel(const std::string& release)
{
    // Each number is read up to the next dot, and a missing part reads as 0: "2.6" gives 2, 6, 0
    // and is old, while "2.6.24" stops at 24 and "3.0" stops at 3.
    const long limits[3] = {3, 7, 24};
    std::size_t at = 0;
    for (long limit : limits) {
        long value = std::strtol(release.c_str() + at, nullptr, 10);
        if (value >= limit) return false;
        at = release.find('.', at);
        at = at == std::string::npos ? release.size() : at + 1;
    }
    return true;
}

// The defaults for device, major and version when a listed driver gives only its name. The table
// order is also the load order of the default driver list.
const Driver kKnownDrivers[] = {
    {"qv-classic", "qve", 252, "1.26.02.002"},
    {"qv-heron", "qva", 251, "3.00.04.070"},
    {"qv-nv", "qvn", 250, "4.00.01.012"},
};

const Driver* knownDriver(const std::string& name)
{
    for (const Driver& d : kKnownDrivers)
        if (d.name == name) return &d;
    return nullptr;
}

// Gives null for an absent key, so callers test is_array before walking the list.
const json& arrayAt(Fields& in, const char* key)
{
    const json& v = in.raw(key);
    if (!v.is_null() && !v.is_array()) in.fail(key, "expected an array");
    return v;
}

void readIdentity(Fields& in, SimMachine& m)
{
    // The range stops one below the 32-bit maximum.
    m.uid = static_cast<unsigned>(in.number("uid", 0, 4294967294u));
    m.hostName = in.text("hostName", "localhost");
    m.buildArch = in.text("buildArch", "x86_64");
    if (in.has("uname")) {
        Fields u(in.raw("uname"), in.at("uname"));
        m.release = u.text("release", m.release);
        m.machineName = u.text("machine", m.machineName);
        u.finish();
    }
    if (in.has("clock")) {
        Fields c(in.raw("clock"), in.at("clock"));
        m.now = static_cast<std::time_t>(c.integer("now", 0, 0, 253402300799));  // up to the year 9999
        c.finish();
    }
}

void readDrivers(Fields& in, SimMachine& m, const json& controllers)
{
    const json& list = arrayAt(in, "drivers");
    if (list.is_null()) {
        // Loaded: the drivers the controllers need, in the kernel's load order.
        for (const Driver& d : kKnownDrivers) {
            // The controllers are still raw JSON here, so malformed entries are skipped rather
            // than refused; readControllers reports them afterwards.
            bool used = controllers.is_array() && std::any_of(controllers.begin(), controllers.end(), [&](const json& c) {
                return c.is_object() && c.value("driver", json()) == d.name;
            });
            if (used) m.drivers.push_back(d);
        }
        return;
    }
    // An explicit list replaces the default one entirely, even when it is empty.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Fields f(list[i], indexed(in.at("drivers"), i));
        Driver d;
        d.name = f.text("name", "");
        if (d.name.empty()) f.fail("name", "expected a driver name");
        const Driver* known = knownDriver(d.name);
        d.device = f.text("device", known ? known->device : "");
        if (d.device.empty()) f.fail("device", "expected a device name");
        d.major = static_cast<unsigned>(f.number("major", known ? known->major : 0, 4095));
        if (d.major == 0) f.fail("major", "expected a number from 1 to 4095");
        d.version = f.text("version", known ? known->version : "1.00.00.000");
        f.finish();
        // Both duplicate checks run only against the drivers accepted so far, so the later entry
        // is the one reported.
        if (m.driverByName(d.name)) f.fail("name", "driver listed twice");
        if (m.driverByMajor(d.major)) f.fail("major", "major taken by another driver");
        m.drivers.push_back(d);
    }
}

void readControllers(Fields& in, SimMachine& m, const std::string& form)
{
    const json& list = arrayAt(in, "controllers");
    std::vector<bool> explicitMinor;
    for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
        Fields f(list[i], indexed(in.at("controllers"), i));
        Controller c;
        c.driver = f.text("driver", "");
        // A controller may only name a driver already in m.drivers, so readDrivers must run first.
        if (!m.driverByName(c.driver)) f.fail("driver", "no loaded driver \"" + c.driver + "\"");
        if (!f.has("host")) f.fail("host", "expected a number");
        c.host = static_cast<unsigned>(f.number("host", 0, 65535));
        // Remembered per controller, so the minor pass below can tell a given minor from the 0
        // that number returns by default.
        explicitMinor.push_back(f.has("minor"));
        c.minor = static_cast<unsigned>(f.number("minor", 0, 1048575));
        if (f.has("firmware")) c.firmware = f.raw("firmware");
        if (f.has("enclosures")) c.enclosures = f.raw("enclosures");
        f.finish();
        for (const Controller& o : m.controllers)
            if (o.host == c.host) f.fail("host", "host " + std::to_string(c.host) + " taken by another controller");
        m.controllers.push_back(std::move(c));
    }
    // Each firmware slot is checked by building the controller's device,
    // which the run then uses (devices refer to their controller: the list
    // is complete).
    for (std::size_t i = 0; i < m.controllers.size(); ++i)
        m.controllers[i].device = makeDeviceAt(m, m.controllers[i], indexed(in.at("controllers"), i) + ".firmware");
    // Default minors: the nodes the discovery probes first (from 15 down in
    // the procfs form and on an old kernel, else from 0 up), so that each
    // controller is found on its own node.
    bool down = form == "procfs" || isOldKernel(m.release);
    // Minors are assigned per driver. Example: in the procfs form, with the first controller given
    // minor 15 and the second left to default, 15 is taken, so the search steps down and the
    // second gets 14.
    for (const Driver& d : m.drivers) {
        std::set<unsigned> taken;
        for (std::size_t i = 0; i < m.controllers.size(); ++i)
            if (m.controllers[i].driver == d.name && explicitMinor[i]) taken.insert(m.controllers[i].minor);
        long next = down ? 15 : 0;
        for (std::size_t i = 0; i < m.controllers.size(); ++i) {
            if (m.controllers[i].driver != d.name) continue;
            std::string where = indexed(in.at("controllers"), i) + ".minor";
            if (explicitMinor[i]) {
                // A given minor is checked only against earlier controllers of the same driver, so
                // the second of two equal ones is reported. Given minors may lie above 15 and then
                // take no default slot.
                for (std::size_t j = 0; j < i; ++j)
                    if (m.controllers[j].driver == d.name && m.controllers[j].minor == m.controllers[i].minor)
                        failAt(where, "minor taken by another controller");
                continue;
            }
            while (next >= 0 && next <= 15 && taken.count(static_cast<unsigned>(next))) next += down ? -1 : 1;
            // Default minors come only from 0 to 15. When all sixteen are taken, the controller
            // must give its minor.
            if (next < 0 || next > 15) failAt(where, "no free minor from 0 to 15; give one");
            m.controllers[i].minor = static_cast<unsigned>(next);
            taken.insert(static_cast<unsigned>(next));
        }
    }
}

// An entry may be a string or an unsigned number, which becomes its decimal text.
std::string entryName(const json& v, const std::string& where)
{
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_unsigned()) return std::to_string(v.get<std::uint64_t>());
    failAt(where, "expected a name");
}

void readKernel(Fields& top, SimMachine& m)
{
    static const json empty = json::object();
    // An absent "kernel" is read as an empty object, so its defaults apply. A "kernel" that is not
    // an object fails here with its location.
    Fields in(top.has("kernel") ? top.raw("kernel") : empty, top.at("kernel"));
    if (in.has("procDevices")) {
        // The flag keeps an explicit empty text apart from having no text at all.
        m.hasProcDevicesText = true;
        m.procDevicesText = in.text("procDevices", "");
    }
    if (in.has("procScsi")) {
        const json& dirs = in.raw("procScsi");
        if (!dirs.is_object()) in.fail("procScsi", "expected an object of directories");
        for (auto it = dirs.begin(); it != dirs.end(); ++it) {
            std::string where = in.at("procScsi") + "." + it.key();
            if (!it.value().is_array()) failAt(where, "expected an array of entry names");
            std::vector<std::string> entries;
            for (std::size_t i = 0; i < it.value().size(); ++i) entries.push_back(entryName(it.value()[i], indexed(where, i)));
            m.procScsiDirs.emplace_back(it.key(), entries);
        }
    } else if (m.kernelForm == "procfs") {
        // In the procfs form, each driver that has controllers gets a directory named after it,
        // listing its controllers' host numbers. Drivers without controllers get none.
        for (const Driver& d : m.drivers) {
            std::vector<std::string> entries;
            for (const Controller& c : m.controllers)
                if (c.driver == d.name) entries.push_back(std::to_string(c.host));
            if (!entries.empty()) m.procScsiDirs.emplace_back(d.name, entries);
        }
    }
    const json& hosts = arrayAt(in, "sysfsHosts");
    if (hosts.is_array()) {
        for (std::size_t i = 0; i < hosts.size(); ++i) {
            Fields h(hosts[i], indexed(in.at("sysfsHosts"), i));
            SysfsHost s;
            s.name = h.text("name", "");
            // Refuses an empty name, a name with a slash, and any name starting with a dot, so
            // each name is one plain directory entry.
            if (s.name.empty() || s.name.find('/') != std::string::npos || s.name[0] == '.')
                h.fail("name", "expected a directory entry name");
            const json& stats = h.raw("stats");
            // A null or absent stats value means the host has no stats file, which is different
            // from an empty one.
            s.hasStats = !stats.is_null();
            if (s.hasStats && !stats.is_string()) h.fail("stats", "expected a string, or null for no stats file");
            if (s.hasStats) s.stats = stats.get<std::string>();
            h.finish();
            m.sysfsHosts.push_back(s);
        }
    } else if (m.kernelForm == "sysfs") {
        // In the sysfs form each controller gets "host<N>". Its stats text comes from its driver,
        // or is the driver name and a newline when no loaded driver matches.
        for (const Controller& c : m.controllers) {
            const Driver* d = m.driverByName(c.driver);
            m.sysfsHosts.push_back({"host" + std::to_string(c.host), true, d ? sysfsStatsText(*d) : c.driver + "\n"});
        }
    }
    // An explicit sysfsHosts list turns sysfs on by default, even in the procfs form.
    m.hasSysfs = in.flag("sysfs", m.kernelForm == "sysfs" || hosts.is_array());
    m.hasProcScsiScsi = in.flag("procScsiScsi", m.kernelForm == "procfs");
    m.procScsiScsiExtra = in.text("procScsiScsiExtra", "");
    // The form was already read by machineFromJson through another reader, so it is only marked as
    // read here, where finish would otherwise refuse it.
    in.raw("form");
    in.finish();
}

unsigned readMode(Fields& f)
{
    const json& v = f.raw("mode");
    // Only a string of one to five octal digits is accepted, so a JSON number such as 600 is
    // refused. Example: "0600" gives 384.
    if (v.is_null()) return 0600;
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (!s.empty() && s.size() <= 5 && s.find_first_not_of("01234567") == std::string::npos)
            return static_cast<unsigned>(std::stoul(s, nullptr, 8));
    }
    f.fail("mode", "expected an octal mode such as \"0600\"");
}

void readNodes(Fields& in, SimMachine& m)
{
    const json& list = arrayAt(in, "nodes");
    for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
        Fields f(list[i], indexed(in.at("nodes"), i));
        std::string path = f.text("path", "");
        // The path must be /dev/ followed by a single non-empty name: "/dev/" and "/dev/a/b" are
        // refused.
        if (path.compare(0, 5, "/dev/") != 0 || path.size() == 5 || path.find('/', 5) != std::string::npos)
            f.fail("path", "expected a path in /dev");
        Node n;
        n.isChar = f.flag("char", true);
        n.major = static_cast<unsigned>(f.number("major", 0, 4095));
        n.minor = static_cast<unsigned>(f.number("minor", 0, 1048575));
        n.mode = readMode(f);
        f.finish();
        if (m.nodes.count(path)) f.fail("path", "node listed twice");
        m.nodes[path] = n;
    }
}

void readScsiDevices(Fields& in, SimMachine& m)
{
    const json& list = arrayAt(in, "scsiDevices");
    for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
        Fields f(list[i], indexed(in.at("scsiDevices"), i));
        ScsiDevice d;
        // Both host and id are required. When both are missing, host is reported.
        if (!f.has("host") || !f.has("id")) f.fail(f.has("host") ? "id" : "host", "expected a number");
        d.host = static_cast<unsigned>(f.number("host", 0, 65535));
        d.channel = static_cast<unsigned>(f.number("channel", 0, 65535));
        d.id = static_cast<unsigned>(f.number("id", 0, 65535));
        d.lun = static_cast<unsigned>(f.number("lun", 0, 65535));
        // Each text field defaults to the value a ScsiDevice starts with.
        d.vendor = f.text("vendor", d.vendor);
        d.model = f.text("model", d.model);
        d.rev = f.text("rev", d.rev);
        d.type = f.text("type", d.type);
        f.finish();
        // The duplicate check sees only entries already accepted; the list is sorted only after
        // every entry is in.
        if (m.scsiPresent(d.host, d.channel, d.id, d.lun)) failAt(indexed(in.at("scsiDevices"), i), "device listed twice");
        m.scsiDevices.push_back(d);
    }
    std::sort(m.scsiDevices.begin(), m.scsiDevices.end(), [](const ScsiDevice& a, const ScsiDevice& b) {
        return std::tie(a.host, a.channel, a.id, a.lun) < std::tie(b.host, b.channel, b.id, b.lun);
    });
}

// Gives -1 for any other character, which the caller treats as an error.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void readFiles(Fields& in, SimMachine& m)
{
    const json& files = in.raw("files");
    if (files.is_null()) return;
    if (!files.is_object()) in.fail("files", "expected an object of paths");
    for (auto it = files.begin(); it != files.end(); ++it) {
        std::string where = in.at("files") + "." + it.key();
        // Keys must be absolute paths, and an empty key is refused before its first character is
        // read.
        if (it.key().empty() || it.key()[0] != '/') failAt(where, "expected an absolute path");
        // The entry is created before its value is checked, but any refusal throws, so no machine
        // is returned with it.
        std::vector<std::uint8_t>& data = m.files[it.key()];
        if (it.value().is_string()) {
            std::string s = it.value().get<std::string>();
            data.assign(s.begin(), s.end());
            continue;
        }
        Fields f(it.value(), where);
        std::string hex = f.text("hex", "");
        f.finish();
        // The odd-length check comes first, so hex[i + 1] below always exists. Example: "0a1B"
        // gives the bytes 0x0a and 0x1b; an empty string gives an empty file.
        if (hex.size() % 2) f.fail("hex", "expected pairs of hexadecimal digits");
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            int hi = hexValue(hex[i]), lo = hexValue(hex[i + 1]);
            if (hi < 0 || lo < 0) f.fail("hex", "expected pairs of hexadecimal digits");
            data.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
        }
    }
}

json fileToJson(const std::vector<std::uint8_t>& data)
{
    // Printable ASCII plus newline, tab and carriage return is written as plain text, and empty
    // data also counts as text. Any other byte, such as part of a UTF-8 sequence, makes the whole
    // file lowercase hex in {"hex": ...}, which readFiles reads back to the same bytes.
    bool text = std::all_of(data.begin(), data.end(), [](std::uint8_t b) {
        return (b >= 0x20 && b < 0x7F) || b == '\n' || b == '\t' || b == '\r';
    });
    if (text) return std::string(data.begin(), data.end());
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t b : data) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return json{{"hex", hex}};
}

std::string octal(unsigned mode)
{
    char buf[16];
    // Four digits with a leading zero: 384 gives "0600", the form readMode accepts.
    std::snprintf(buf, sizeof buf, "%04o", mode);
    return buf;
}

}  // namespace

std::unique_ptr<SimMachine> machineFromJson(const json& j)
{
    auto m = std::make_unique<SimMachine>();
    Fields in(j, "");
    readIdentity(in, *m);
    // The form is needed before the controllers, for their default minors. The rest of "kernel" is
    // read and finished later by readKernel.
    if (in.has("kernel") && in.raw("kernel").is_object()) {
        Fields k(in.raw("kernel"), in.at("kernel"));
        m->kernelForm = k.text("form", "procfs");
        if (m->kernelForm != "procfs" && m->kernelForm != "sysfs") k.fail("form", "expected \"procfs\" or \"sysfs\"");
    }
    readDrivers(in, *m, in.raw("controllers"));
    readControllers(in, *m, m->kernelForm);
    readScsiDevices(in, *m);
    readKernel(in, *m);
    readNodes(in, *m);
    readFiles(in, *m);
    const json& faults = arrayAt(in, "faults");
    for (std::size_t i = 0; faults.is_array() && i < faults.size(); ++i)
        m->faults.list.push_back(faultFromJson(faults[i], indexed(in.at("faults"), i)));
    // Every top-level key must have been read by now, so this check comes last.
    in.finish();
    return m;
}

namespace {

// Far deeper than any machine needs, and shallow enough that copying,
// comparing, writing and freeing the tree (all recursive) cannot exhaust the
// stack.
constexpr int kMaxNesting = 100;

// Counted on the text, before the tree is built; brackets inside strings do
// not count.
void checkNesting(const std::string& text)
{
    // The depth may go below zero on a stray closing bracket; the parser then reports the error
    // itself. Column counts characters from the start of the line, and a newline resets it to 0.
    int depth = 0;
    bool inString = false, escaped = false;
    std::size_t line = 1, column = 0;
    for (const char c : text) {
        ++column;
        if (c == '\n') {
            ++line;
            column = 0;
        }
        if (inString) {
            // A backslash in a string escapes the next character, so \" does not end the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting)
                throw MachineError("parse error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                                   ": nested deeper than " + std::to_string(kMaxNesting) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace

std::unique_ptr<SimMachine> machineFromText(const std::string& text)
{
    checkNesting(text);
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {
        // A syntax error, or a number beyond a double's range. Drop the
        // library's "[json.exception.parse_error.101] " tag.
        std::string what = e.what();
        // Everything up to and including the first "] " is dropped. A message without one is kept
        // whole.
        std::size_t tag = what.find("] ");
        throw MachineError(tag == std::string::npos ? what : what.substr(tag + 2));
    }
    return machineFromJson(j);
}

std::unique_ptr<SimMachine> loadMachineFile(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw MachineError(path + ": " + std::strerror(errno));
    struct stat st;
    std::string text;
    // A failed fstat and a directory both become an error before anything is read.
    int err = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    // A regular file says its size; anything else (a device, a pipe) is
    // read up to one byte past the bound.
    bool tooLarge = err == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > kMaxMachineFileBytes;
    char buf[65536];
    while (err == 0 && !tooLarge) {
        // Each read asks for at most one byte past the bound, counting what is already held, so
        // the text never holds more than the bound plus one. That extra byte is what proves a
        // non-regular file too large.
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, kMaxMachineFileBytes + 1 - text.size()));
        // A read broken by a signal is retried. Zero bytes means end of file.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        tooLarge = text.size() > kMaxMachineFileBytes;
    }
    ::close(fd);
    if (err) throw MachineError(path + ": " + std::strerror(err));
    // MiB comes from integer division of the bound, and this error is thrown outside the try
    // below, so it keeps its own type.
    if (tooLarge)
        throw MachineFileTooLarge(path + ": larger than " + std::to_string(kMaxMachineFileBytes / (1024 * 1024)) +
                                  " MiB, the most a machine file may hold");
    try {
        return machineFromText(text);
    } catch (const MachineError& e) {
        // Parse and field errors get the path in front of the location, as "path: where: what".
        throw MachineError(path + ": " + e.what());
    }
}

json machineToJson(SimMachine& m, bool takeRendered)
{
    // Flushes the devices before any field is copied.
    m.flushDevices();
    json j;
    j["uid"] = m.uid;
    j["hostName"] = m.hostName;
    j["uname"] = {{"release", m.release}, {"machine", m.machineName}};
    j["buildArch"] = m.buildArch;
    j["clock"] = {{"now", static_cast<std::int64_t>(m.now)}};

    json kernel;
    kernel["form"] = m.kernelForm;
    if (m.hasProcDevicesText) kernel["procDevices"] = m.procDevicesText;
    // procScsi and sysfsHosts are always written, even when empty, so reading the result back
    // takes neither from the kernel form's defaults.
    kernel["procScsi"] = json::object();
    for (const auto& d : m.procScsiDirs) kernel["procScsi"][d.first] = d.second;
    kernel["sysfs"] = m.hasSysfs;
    kernel["sysfsHosts"] = json::array();
    for (const SysfsHost& h : m.sysfsHosts)
        kernel["sysfsHosts"].push_back({{"name", h.name}, {"stats", h.hasStats ? json(h.stats) : json()}});
    kernel["procScsiScsi"] = m.hasProcScsiScsi;
    kernel["procScsiScsiExtra"] = m.procScsiScsiExtra;
    j["kernel"] = kernel;

    j["drivers"] = json::array();
    for (const Driver& d : m.drivers) j["drivers"].push_back({{"name", d.name}, {"device", d.device}, {"major", d.major}, {"version", d.version}});
    j["controllers"] = json::array();
    for (Controller& c : m.controllers) {
        // With takeRendered, a slot whose device exists and has requested set is moved out of the
        // controller rather than copied, so the controller no longer holds that slot's contents
        // afterwards.
        json slot = takeRendered && c.device && c.requested ? std::move(c.firmware) : c.firmware;
        j["controllers"].push_back({{"driver", c.driver}, {"host", c.host}, {"minor", c.minor},
                                    {"firmware", std::move(slot)}, {"enclosures", c.enclosures}});
    }
    j["nodes"] = json::array();
    for (const auto& n : m.nodes) {
        j["nodes"].push_back({{"path", n.first}, {"char", n.second.isChar}, {"major", n.second.major},
                              {"minor", n.second.minor}, {"mode", octal(n.second.mode)}});
    }
    j["scsiDevices"] = json::array();
    for (const ScsiDevice& d : m.scsiDevices) {
        j["scsiDevices"].push_back({{"host", d.host}, {"channel", d.channel}, {"id", d.id}, {"lun", d.lun},
                                    {"vendor", d.vendor}, {"model", d.model}, {"rev", d.rev}, {"type", d.type}});
    }
    j["files"] = json::object();
    // Each file is written as text or hex by fileToJson.
    for (const auto& f : m.files) j["files"][f.first] = fileToJson(f.second);
    j["faults"] = json::array();
    for (const Fault& f : m.faults.list) j["faults"].push_back(faultToJson(f));
    return j;
}

}  // namespace sim
