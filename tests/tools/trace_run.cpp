// Runs command lines of the tool in this process on a simulated machine, each
// as a new run of qv_cli_sim would (the machine saved and read back, the
// process state fresh), and prints what each run printed, its exit status
// and every request it made, then the machine as the runs left it. The
// output depends on nothing but the machine, the commands and the code, so
// the outputs of two builds can be compared line by line
// (tests/tools/compare-runs.sh).
//
//   trace_run MACHINE [--state-each] [--no-buffers] LINE...
//
// MACHINE: a machine file, "demo" (the built-in demo machine) or "still-demo"
// (the same with every task standing). A LINE is the words after the tool's
// name, split at blanks ('...' and "..." keep blanks); "NAME=value " before
// the words sets an environment variable for that run; " <<< TEXT" after
// them is its standard input ("\n" in TEXT is a line end; a line end is
// added). --state-each prints the whole machine after every run, not only
// at the end; --no-buffers leaves the command bytes and buffer digests out
// of the ioctl lines.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "shell/Main.h"
#include "sim/Device.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/CommandLine.h"

namespace {

struct Options {
    bool stateEach = false;
    bool buffers = true;
};

std::uint64_t fnv(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ULL;
    return h;
}

std::uint64_t fnv(const std::string& s) { return fnv(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()); }

std::string hex(std::uint64_t v)
{
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

std::string bytesAt(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t count)
{
    std::string s;
    char b[3];
    for (std::size_t i = from; i < bytes.size() && i < from + count; ++i) {
        std::snprintf(b, sizeof b, "%02x", bytes[i]);
        s += b;
    }
    return s;
}

// Both drivers put the firmware command packet at byte 512 of the buffer;
// its data (a parameter command's table and parameter) follows at 1024 on
// the older driver (requests 28 and 31), at 1536 on the newer.
std::string requestLine(const sim::Request& r, const Options& o)
{
    std::string s = r.str();
    if (r.call != "ioctl" || !o.buffers) return s;
    s += " len=" + std::to_string(r.in.size());
    if (r.in.size() > 512) s += " cmd=" + bytesAt(r.in, 512, 32);
    const std::size_t data = r.request == 28 || r.request == 31 ? 1024 : 1536;
    if (r.in.size() > data) s += " data=" + bytesAt(r.in, data, 16);
    s += " in#" + hex(fnv(r.in.data(), r.in.size())) + " out#" + hex(fnv(r.out.data(), r.out.size()));
    return s;
}

// A lock's lapse is kept in real time: only whether one is set is state.
void dropRealTime(nlohmann::json& j)
{
    if (j.is_object()) {
        if (j.contains("lockedUntil")) j["lockedUntil"] = "(set)";
        for (auto& item : j.items()) dropRealTime(item.value());
    } else if (j.is_array()) {
        for (auto& item : j) dropRealTime(item);
    }
}

nlohmann::json machineState(sim::SimMachine& m)
{
    nlohmann::json j = sim::machineToJson(m);
    dropRealTime(j);
    // What a fault matched is the run's bookkeeping, not the machine.
    j.erase("faults");
    return j;
}

void printText(const std::string& title, const std::string& text)
{
    std::cout << "--- " << title << "\n" << text;
    if (!text.empty() && text.back() != '\n') std::cout << "\\ (no line end)\n";
}

int usage()
{
    std::cerr << "usage: trace_run MACHINE|demo|still-demo [--state-each] [--no-buffers] LINE...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return usage();
    const std::string machineName = argv[1];
    Options options;
    std::vector<std::string> lines;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--state-each")
            options.stateEach = true;
        else if (a == "--no-buffers")
            options.buffers = false;
        else
            lines.push_back(a);
    }
    std::unique_ptr<sim::SimMachine> machine;
    try {
        if (machineName == "demo" || machineName == "still-demo") {
            machine = sim::machineFromText(sim::demoMachineText());
            if (machineName == "still-demo") sim::setTaskStep(*machine, 0);
        } else {
            machine = sim::loadMachineFile(machineName);
        }
    } catch (const sim::MachineError& e) {
        std::cerr << "trace_run: " << e.what() << "\n";
        return 2;
    }
    nlohmann::json state = machineState(*machine);
    std::cout << "=== machine " << machineName << " state#" << hex(fnv(state.dump())) << "\n";
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // A new run reads the state the last one saved.
        sim::SimPlatform& platform = sim::installMachine(sim::machineFromJson(sim::machineToJson(*machine)));
        platform.setRecording(true);
        std::cout << "=== run " << n + 1 << ": " << lines[n] << "\n";
        const OneShotResult c = runCommandLine(lines[n]);
        printText("stdout", c.out);
        printText("stderr", c.err);
        std::cout << "--- exit " << c.status << "\n";
        const std::vector<sim::Request>& log = platform.requests();
        std::cout << "--- requests " << log.size() << "\n";
        for (const sim::Request& r : log) std::cout << requestLine(r, options) << "\n";
        std::cout << "--- open at the end " << platform.openCount() << "\n";
        machine = sim::machineFromJson(sim::machineToJson(platform.machine()));
        state = machineState(*machine);
        std::cout << "--- state#" << hex(fnv(state.dump())) << "\n";
        if (options.stateEach) std::cout << state.dump(1) << "\n";
    }
    resetProcessState();
    std::cout << "=== machine at the end\n" << state.dump(1) << "\n";
    return 0;
}
