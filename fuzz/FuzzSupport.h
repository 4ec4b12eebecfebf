#pragma once
// What both fuzz targets share: a simulated platform that keeps the tool
// inside a scratch directory and turns a simulator exception into a crash,
// a fresh process per input, and the tool run in process with its streams
// captured.
#include "sim/SimPlatform.h"

#include <memory>
#include <string>
#include <vector>

namespace fuzz {

// Paths the simulation does not own go to the real file system; here only
// relative ones do, and they land in a scratch directory of the input's own,
// made when the tool first writes there.
class ConfinedPlatform : public sim::SimPlatform {
public:
    explicit ConfinedPlatform(std::unique_ptr<sim::SimMachine> machine);

    int uname(UnameInfo& out) override;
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
    int hostName(std::string& out) override;

private:
    // "" when the path may not be used (or, when not writing, names nothing
    // yet); else the path to hand on.
    std::string confine(const std::string& path, bool writing = false);
};

// A fresh copy of the demo machine, read once per process.
std::unique_ptr<sim::SimMachine> demoMachine();
// The same, for a run whose devices are never built again from the slots
// (no device factory of its own): the controllers' slots are not copied,
// and a save renders every controller.
std::unique_ptr<sim::SimMachine> runningDemoMachine();

// Starts a fresh process on this machine (ending the last one first).
ConfinedPlatform& startProcess(std::unique_ptr<sim::SimMachine> machine);
// Ends it: process-wide objects and the machine freed, the input's
// environment variables unset, the scratch directory removed. Ending every
// input this way keeps libFuzzer from taking the objects for leaks.
void endProcess();

// The words of a command line, split at blanks.
std::vector<std::string> words(const std::string& line);

// Sets QV_* variables for the current input only.
void setEnv(const std::string& name, const std::string& value);

// Runs the tool as `qv_cli words...` with this standard input; returns its
// status. Output is dropped unless QV_FUZZ_SHOW is set.
int runTool(const std::vector<std::string>& words, const std::string& input = "");

// A failure of the simulator, not of the tool: reported as a crash.
[[noreturn]] void simulatorFault(const char* call, const char* what);

}  // namespace fuzz
