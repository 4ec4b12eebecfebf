#pragma once
// The platform over a simulated machine. Every call is checked against the
// machine's faults, carried out on the machine (or, for ordinary files, on
// the real file system: see SimMachine.h) and recorded in the request log.
#include "platform/LinuxPlatform.h"
#include "platform/Platform.h"
#include "sim/Device.h"
#include "sim/SimMachine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sim {

// One call as the product made it.
struct Request {
    std::string call;   // "open", "ioctl", "readFile", ... (the fault call names)
    std::string path;   // the path; for calls on an fd or write handle, the path it was opened on
    int fd = -1;        // the fd or handle a call takes or returns
    unsigned long request = 0;  // ioctl request number
    int err = 0;        // the errno returned; 0 on success
    long long result = 0;  // ioctl result; usleep micros; uid; file size read
    std::string text;   // text written or read; variable name of getenv
    std::vector<std::uint8_t> in, out;  // ioctl buffer before and after the call

    // One line, for traces and failure messages: "open /dev/qva0 -> 19".
    std::string str() const;
};

class SimPlatform : public Platform {
public:
    explicit SimPlatform(std::unique_ptr<SimMachine> machine);

    SimMachine& machine() { return *machine_; }
    // The request log, kept while recording is on (from the start). A run
    // that no one inspects turns it off: copying every buffer would cost
    // more than answering the request.
    const std::vector<Request>& requests() const { return log_; }
    std::vector<Request> requests(const std::string& call) const;
    void clearRequests() { log_.clear(); }
    void setRecording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }
    // Device nodes and control files still open.
    std::size_t openCount() const { return devices_.size() + writes_.size() + newFiles_.size(); }
    // Replaces makeDevice (tests with a device of their own).
    void setDeviceFactory(DeviceFactory factory);
    // What a wait for input does (the prompt, a question, the pager, a
    // command file read from a pipe); qv_cli_sim: save the state and let
    // other runs at it; take it back, loading it into machine().
    void setPauseHooks(std::function<void()> release, std::function<void()> reacquire)
    {
        release_ = std::move(release);
        reacquire_ = std::move(reacquire);
    }

    int uname(UnameInfo& out) override;
    std::string buildArch() override;
    int readFile(const std::string& path, std::size_t maxBytes, std::string& out) override;
    int listDir(const std::string& path, std::vector<std::string>& names) override;
    int statNode(const std::string& path, NodeInfo& out) override;
    int mknodChar(const std::string& path, unsigned mode, unsigned major, unsigned minor) override;
    int unlink(const std::string& path) override;
    int openDevice(const std::string& path, int& fd) override;
    int closeDevice(int fd) override;
    int ioctl(int fd, unsigned long request, std::uint8_t* buf, std::size_t len, int& result) override;
    int openWrite(const std::string& path, int& handle) override;
    int writeText(int handle, const std::string& text) override;
    int closeWrite(int handle) override;
    int appendFile(const std::string& path, const std::string& text) override;
    int writeFile(const std::string& path, const std::vector<std::uint8_t>& data) override;
    int createNewFile(const std::string& path, int& handle) override;
    int writeBytes(int handle, const std::uint8_t* data, std::size_t size) override;
    int closeFile(int handle) override;
    int renameFile(const std::string& from, const std::string& to) override;
    int removeFile(const std::string& path) override;
    int statFile(const std::string& path, FileInfo& out) override;
    int readBinaryFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out) override;
    void sleepMicros(unsigned micros) override;
    std::time_t now() override;
    std::string ctimeText(std::time_t t) override;
    unsigned getUid() override;
    int hostName(std::string& out) override;
    bool getEnv(const std::string& name, std::string& out) override;
    void awaitingInput() override;
    void inputArrived() override;

private:
    // The errno of a fault that fires for this call, or 0. The key is built
    // only when a fault names the call: most runs have none.
    int fault(const std::string& call, const std::string& path);
    template <class Value>
    int fault(const std::string& call, const std::string& path, const char* field, const Value& value)
    {
        if (!machine_->faults.any(call)) return 0;
        return faultFor(call, {{"path", path}, {field, value}});
    }
    int faultFor(const std::string& call, const nlohmann::json& key);
    Request& record(const std::string& call, const std::string& path, int err);
    // As record, with a text made only while recording.
    template <class MakeText>
    Request& recordText(const std::string& call, const std::string& path, int err, MakeText makeText)
    {
        Request& r = record(call, path, err);
        if (recording_) r.text = makeText();
        return r;
    }
    Controller* controllerOf(int fd);

    std::unique_ptr<SimMachine> machine_;
    LinuxPlatform real_;
    DeviceFactory factory_ = makeDevice;
    std::function<void()> release_, reacquire_;
    std::vector<Request> log_;
    bool recording_ = true;
    Request unrecorded_;  // what record() fills while recording is off
    int nextFd_ = 3;
    struct OpenNode {
        std::string path;
        std::string driver;
        unsigned minor = 0;
    };
    // Few are open at once: a list reused from open to open costs less than
    // a map's node each time.
    std::vector<std::pair<int, OpenNode>> devices_;
    std::vector<std::pair<int, OpenNode>>::iterator openNode(int fd);
    std::map<int, std::string> writes_;
    // New plain files: the handle given out, the path and the real fd.
    struct NewFile {
        std::string path;
        int fd = -1;
    };
    std::map<int, NewFile> newFiles_;
};

}  // namespace sim
