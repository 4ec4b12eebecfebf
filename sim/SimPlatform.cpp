/*
 * Carries every Platform call through the same steps: a fault check (fault, faultFor), then the
 * work on the simulated machine or on real_ for plain real files, then an entry in log_ through
 * record or recordText. Device fds (devices_), control-write handles (writes_) and new-file
 * handles (newFiles_) all come from the one counter nextFd_, starting at 3, so a number never
 * stands for two kinds of handle at once. ioctl goes from fd to OpenNode to a controller found by
 * driver name and minor, and builds that controller's Device through factory_ on its first
 * request. release_ and reacquire_ bracket reads that wait on a pipe.
 */
#include "sim/SimPlatform.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace sim {

using nlohmann::json;

// Builds one trace line; for example, a successful open of /dev/qva0 that got fd 3 reads "open
// /dev/qva0 fd=3 -> 0". Only write, appendFile, getenv and mknod add their text, with each newline
// escaped as \n so the entry stays on one line.
std::string Request::str() const
{
    std::string s = call;
    if (!path.empty()) s += " " + path;
    if (call == "ioctl") {
        char buf[32];
        std::snprintf(buf, sizeof buf, " request=0x%lx", request);
        s += buf;
    }
    if (fd >= 0) s += " fd=" + std::to_string(fd);
    if (call == "write" || call == "appendFile" || call == "getenv" || call == "mknod") {
        s += " \"";
        for (char c : text) s += c == '\n' ? std::string("\\n") : std::string(1, c);
        s += "\"";
    }
    return s + " -> " + std::to_string(err);
}

SimPlatform::SimPlatform(std::unique_ptr<SimMachine> machine) : machine_(std::move(machine)) {}

// Devices built when the machine was read give way to the factory's.
void SimPlatform::setDeviceFactory(DeviceFactory factory)
{
    // Devices write their live state into their firmware slots first; they are then dropped, so
    // the next ioctl builds its device through the new factory from those slots.
    machine_->flushDevices();
    for (Controller& c : machine_->controllers) c.device.reset();
    factory_ = std::move(factory);
}

std::vector<Request> SimPlatform::requests(const std::string& call) const
{
    std::vector<Request> out;
    for (const Request& r : log_)
        if (r.call == call) out.push_back(r);
    return out;
}

int SimPlatform::fault(const std::string& call, const std::string& path)
{
    // Most runs name no fault for a call, so the JSON key is built only when one does.
    if (!machine_->faults.any(call)) return 0;
    return faultFor(call, {{"path", path}});
}

int SimPlatform::faultFor(const std::string& call, const json& key)
{
    const Fault* f = machine_->faults.hit(call, key);
    return f ? f->err : 0;
}

Request& SimPlatform::record(const std::string& call, const std::string& path, int err)
{
    // With recording off, callers still get a Request they can set fd or result on; it is a reset
    // scratch entry that the next call overwrites.
    if (!recording_) {
        unrecorded_ = Request();
        return unrecorded_;
    }
    Request r;
    r.call = call;
    r.path = path;
    r.err = err;
    log_.push_back(std::move(r));
    return log_.back();
}

int SimPlatform::uname(UnameInfo& out)
{
    int e = fault("uname", "");
    if (e == 0) {
        out.release = machine_->release;
        out.machine = machine_->machineName;
    }
    // On success the text is the release and the machine name joined by a space, for example
    // "5.10.0-18-amd64 x86_64"; on failure it is empty.
    recordText("uname", "", e, [&] { return e ? std::string() : out.release + " " + out.machine; });
    return e;
}

std::string SimPlatform::buildArch()
{
    recordText("buildArch", "", 0, [&] { return machine_->buildArch; });
    return machine_->buildArch;
}

int SimPlatform::readFile(const std::string& path, std::size_t maxBytes, std::string& out)
{
    int e = fault("readFile", path);
    if (e == 0 && machine_->isSimulated(path)) {
        e = machine_->readFile(path, out);
        // The machine gives the whole text, which is then cut to maxBytes; a 100-byte file read
        // with maxBytes 40 gives its first 40 bytes.
        if (e == 0 && out.size() > maxBytes) out.resize(maxBytes);
    } else if (e == 0) {
        // A pipe (a command file another program writes) keeps the run
        // waiting for its writer, as a person keeps it at a question: the
        // machine is let go meanwhile.
        struct stat st;
        // Only a path that exists and is neither a regular file nor a directory counts as a wait,
        // and only when a release hook is set; the hooks then bracket the real read.
        const bool waits = release_ && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
        if (waits) awaitingInput();
        e = real_.readFile(path, maxBytes, out);
        if (waits) inputArrived();
    }
    recordText("readFile", path, e, [&] { return e == 0 ? out : std::string(); });
    return e;
}

int SimPlatform::listDir(const std::string& path, std::vector<std::string>& names)
{
    int e = fault("listDir", path);
    if (e == 0) e = machine_->isSimulated(path) ? machine_->listDir(path, names) : real_.listDir(path, names);
    recordText("listDir", path, e, [&] {
        std::string text;
        for (std::size_t i = 0; e == 0 && i < names.size(); ++i) text += (i ? " " : "") + names[i];
        return text;
    });
    return e;
}

int SimPlatform::statNode(const std::string& path, NodeInfo& out)
{
    int e = fault("stat", path);
    Node n;
    // Node lookups never reach the real file system; every path is answered by the machine.
    if (e == 0) e = machine_->statNode(path, n);
    if (e == 0) {
        out.isCharDevice = n.isChar;
        out.major = n.major;
        out.minor = n.minor;
    }
    record("stat", path, e);
    return e;
}

int SimPlatform::mknodChar(const std::string& path, unsigned mode, unsigned major, unsigned minor)
{
    int e = fault("mknod", path);
    if (e == 0) e = machine_->mknod(path, mode, major, minor);
    recordText("mknod", path, e, [&] { return std::to_string(major) + ":" + std::to_string(minor); });
    return e;
}

int SimPlatform::unlink(const std::string& path)
{
    int e = fault("unlink", path);
    if (e == 0) e = machine_->unlink(path);
    record("unlink", path, e);
    return e;
}

int SimPlatform::openDevice(const std::string& path, int& fd)
{
    int e = fault("open", path);
    OpenNode open;
    open.path = path;
    if (e == 0) {
        auto n = machine_->nodes.find(path);
        // Checks run in this order: a missing node gives ENOENT; a non-root uid without both world
        // read and write bits gives EACCES (mode 0600 fails for uid 1000, 0666 passes, root skips
        // the check); a block node or an unknown major gives ENXIO; no controller on the minor
        // gives ENODEV.
        const Driver* driver = n == machine_->nodes.end() ? nullptr : machine_->driverByMajor(n->second.major);
        if (n == machine_->nodes.end()) {
            e = ENOENT;
        } else if (machine_->uid != 0 && (n->second.mode & 0006) != 0006) {
            e = EACCES;
        } else if (!n->second.isChar || !driver) {
            e = ENXIO;  // nothing registered behind the node
        } else if (!machine_->controllerOn(driver->name, n->second.minor)) {
            e = ENODEV;  // the driver has no controller on this minor
        } else {
            open.driver = driver->name;
            open.minor = n->second.minor;
        }
    }
    if (e == 0) {
        fd = nextFd_++;
        devices_.emplace_back(fd, std::move(open));
    }
    // A failed open records fd -1, so the log never shows a number that was not handed out.
    record("open", path, e).fd = e == 0 ? fd : -1;
    return e;
}

int SimPlatform::closeDevice(int fd)
{
    auto it = openNode(fd);
    if (it == devices_.end()) {
        record("close", "", EBADF).fd = fd;
        return EBADF;
    }
    std::string path = it->second.path;
    devices_.erase(it);  // gone even when close reports an error, as with the kernel
    // The fault is checked after the erase, so a close that reports a fault still frees the fd.
    int e = fault("close", path);
    record("close", path, e).fd = fd;
    return e;
}

std::vector<std::pair<int, SimPlatform::OpenNode>>::iterator SimPlatform::openNode(int fd)
{
    return std::find_if(devices_.begin(), devices_.end(), [fd](const auto& d) { return d.first == fd; });
}

Controller* SimPlatform::controllerOf(int fd)
{
    auto it = openNode(fd);
    // The controller is looked up again on each call, so one removed after the open gives nullptr
    // here and ENODEV in ioctl.
    return it == devices_.end() ? nullptr : machine_->controllerOn(it->second.driver, it->second.minor);
}

int SimPlatform::ioctl(int fd, unsigned long request, std::uint8_t* buf, std::size_t len, int& result)
{
    auto it = openNode(fd);
    std::string path = it == devices_.end() ? "" : it->second.path;
    std::vector<std::uint8_t> in;
    // The buffer is copied before the call only while recording; together with the copy taken
    // after it, the log shows what the device changed.
    if (buf && recording_) in.assign(buf, buf + len);
    // An unknown fd gives EBADF; the fault key carries the request number, so a fault can target
    // one ioctl request.
    int e = it == devices_.end() ? EBADF : fault("ioctl", path, "request", request);
    Controller* c = e == 0 ? controllerOf(fd) : nullptr;
    if (e == 0 && !c) e = ENODEV;  // the controller went away
    // A controller's device is built on its first request; a factory that returns null makes the
    // call fail with ENOTTY.
    if (e == 0 && !c->device) c->device = factory_(*machine_, *c);
    if (e == 0 && !c->device) e = ENOTTY;
    // Marks the controller so that flushDevices writes this device's state back into its slots.
    if (e == 0) c->requested = true;
    if (e == 0) e = c->device->ioctl(request, buf, len, result);
    Request& r = record("ioctl", path, e);
    r.fd = fd;
    r.request = request;
    // The result is logged as -1 when the call failed, because result may not have been set then.
    r.result = e == 0 ? result : -1;
    r.in = std::move(in);
    if (buf && recording_) r.out.assign(buf, buf + len);
    return e;
}

int SimPlatform::openWrite(const std::string& path, int& handle)
{
    int e = fault("openWrite", path);
    // The machine only checks here that the path is a control file it accepts; the text reaches it
    // later, in writeText.
    if (e == 0) e = machine_->openControl(path);
    if (e == 0) {
        handle = nextFd_++;
        writes_[handle] = path;
    }
    record("openWrite", path, e).fd = e == 0 ? handle : -1;
    return e;
}

int SimPlatform::writeText(int handle, const std::string& text)
{
    auto it = writes_.find(handle);
    std::string path = it == writes_.end() ? "" : it->second;
    // The written text is part of the fault key, so a fault can target one command written to a
    // control file.
    int e = it == writes_.end() ? EBADF : fault("write", path, "text", text);
    if (e == 0) e = machine_->writeControl(path, text);
    recordText("write", path, e, [&] { return text; }).fd = handle;
    return e;
}

int SimPlatform::closeWrite(int handle)
{
    auto it = writes_.find(handle);
    if (it == writes_.end()) {
        record("closeWrite", "", EBADF).fd = handle;
        return EBADF;
    }
    std::string path = it->second;
    writes_.erase(it);
    int e = fault("closeWrite", path);
    record("closeWrite", path, e).fd = handle;
    return e;
}

int SimPlatform::appendFile(const std::string& path, const std::string& text)
{
    int e = fault("appendFile", path);
    if (e == 0) e = machine_->isSimulated(path) ? machine_->appendFile(path, text) : real_.appendFile(path, text);
    recordText("appendFile", path, e, [&] { return text; });
    return e;
}

int SimPlatform::writeFile(const std::string& path, const std::vector<std::uint8_t>& data)
{
    int e = fault("writeFile", path);
    if (e == 0) e = machine_->isSimulated(path) ? machine_->writeFile(path, data) : real_.writeFile(path, data);
    // The logged result is the requested byte count, whether or not the write succeeded.
    record("writeFile", path, e).result = static_cast<long long>(data.size());
    return e;
}

// New plain files live on the real file system only; the simulated tree
// takes none.
int SimPlatform::createNewFile(const std::string& path, int& handle)
{
    int e = fault("createNewFile", path);
    int fd = -1;
    // A simulated path is refused with EACCES; the real fd is kept apart from the handle given
    // out.
    if (e == 0) e = machine_->isSimulated(path) ? EACCES : real_.createNewFile(path, fd);
    if (e == 0) {
        handle = nextFd_++;
        newFiles_[handle] = NewFile{path, fd};
    }
    record("createNewFile", path, e).fd = e == 0 ? handle : -1;
    return e;
}

int SimPlatform::writeBytes(int handle, const std::uint8_t* data, std::size_t size)
{
    auto it = newFiles_.find(handle);
    std::string path = it == newFiles_.end() ? "" : it->second.path;
    int e = it == newFiles_.end() ? EBADF : fault("writeBytes", path);
    // This runs only when e is 0, which requires the handle to have been found, so it->second is
    // valid here.
    if (e == 0) e = real_.writeBytes(it->second.fd, data, size);
    Request& r = record("writeBytes", path, e);
    r.fd = handle;
    r.result = static_cast<long long>(size);
    return e;
}

int SimPlatform::closeFile(int handle)
{
    auto it = newFiles_.find(handle);
    if (it == newFiles_.end()) {
        record("closeFile", "", EBADF).fd = handle;
        return EBADF;
    }
    const NewFile file = it->second;
    newFiles_.erase(it);
    // The entry is erased whatever happens; a fault is consulted only when the real close
    // succeeded, so a real error is never masked.
    int e = real_.closeFile(file.fd);
    if (e == 0) e = fault("closeFile", file.path);
    record("closeFile", file.path, e).fd = handle;
    return e;
}

int SimPlatform::renameFile(const std::string& from, const std::string& to)
{
    int e = fault("renameFile", from);
    // The fault is keyed on the source path only; if either path is simulated, the rename is
    // refused.
    if (e == 0) e = machine_->isSimulated(from) || machine_->isSimulated(to) ? EACCES : real_.renameFile(from, to);
    recordText("renameFile", from, e, [&] { return to; });
    return e;
}

int SimPlatform::removeFile(const std::string& path)
{
    int e = fault("removeFile", path);
    if (e == 0) e = machine_->isSimulated(path) ? EACCES : real_.removeFile(path);
    record("removeFile", path, e);
    return e;
}

int SimPlatform::statFile(const std::string& path, FileInfo& out)
{
    int e = fault("statFile", path);
    // A file held in the state wins over the kernel's view; otherwise the machine's node lookup
    // decides whether the path exists, and size stays 0 from the reset.
    if (e == 0 && machine_->isSimulated(path)) {
        std::string text;
        auto f = machine_->files.find(path);
        Node node;
        out = FileInfo();
        if (f != machine_->files.end()) {
            out.isRegular = true;
            out.size = f->second.size();
        } else if (machine_->statNode(path, node) != 0) {
            e = ENOENT;
        } else {
            // Kernel files are regular files that report no size; nodes and directories are not regular.
            out.isRegular = !machine_->nodes.count(path) && !machine_->isDirectory(path);
        }
    } else if (e == 0) {
        e = real_.statFile(path, out);
    }
    record("statFile", path, e).result = e == 0 ? static_cast<long long>(out.size) : 0;
    return e;
}

int SimPlatform::readBinaryFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out)
{
    int e = fault("readBinaryFile", path);
    if (e == 0 && machine_->isSimulated(path)) {
        std::string text;
        e = machine_->readFile(path, text);
        // The whole text is read and then at most maxBytes bytes are copied, as readFile cuts its
        // result.
        if (e == 0) out.assign(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(text.size(), maxBytes)));
    } else if (e == 0) {
        e = real_.readBinaryFile(path, maxBytes, out);
    }
    record("readBinaryFile", path, e).result = e == 0 ? static_cast<long long>(out.size()) : 0;
    return e;
}

void SimPlatform::sleepMicros(unsigned micros)
{
    // Sleeps only add to the machine's counters and return at once, so a run never waits in real
    // time.
    ++machine_->sleepCalls;
    machine_->sleptMicros += micros;
    record("usleep", "", 0).result = micros;
}

std::time_t SimPlatform::now()
{
    record("time", "", 0).result = machine_->now;
    return machine_->now;
}

std::string SimPlatform::ctimeText(std::time_t t)
{
    std::string text = sim::ctimeText(t);
    recordText("ctime", "", 0, [&] { return text; });
    return text;
}

unsigned SimPlatform::getUid()
{
    record("getuid", "", 0).result = machine_->uid;
    return machine_->uid;
}

int SimPlatform::hostName(std::string& out)
{
    int e = fault("gethostname", "");
    if (e == 0) out = machine_->hostName;
    recordText("gethostname", "", e, [&] { return e ? std::string() : out; });
    return e;
}

bool SimPlatform::getEnv(const std::string& name, std::string& out)
{
    // The value comes from the real process environment, not from the machine; the log keeps the
    // variable name as text and 1 or 0 as result.
    const char* v = std::getenv(name.c_str());
    if (v) out = v;
    recordText("getenv", "", 0, [&] { return name; }).result = v != nullptr;
    return v != nullptr;
}

void SimPlatform::awaitingInput()
{
    // Both hooks are optional; without them, a wait for input leaves the machine held.
    if (release_) release_();
}

void SimPlatform::inputArrived()
{
    if (reacquire_) reacquire_();
}

}  // namespace sim
