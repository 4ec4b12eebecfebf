// Runs the listings of a census on one simulated machine in this process and
// prints, or checks, what each printed: its standard output, standard error
// and exit status. Each line runs as a new run of qv_cli_sim would, on the
// machine as a first listing left it (its device nodes made), and a run that
// changes the machine says so, as a listing never may.
//
//   census_run record MACHINE COMMANDS        the record of every line of COMMANDS
//   census_run check MACHINE RECORD [MENDS [AWAITING]] [--sample N]
//
// A change to the management log is no change here: some reads are logged.
//
// MACHINE: a machine file or "still-demo" (the demo machine, its tasks
// standing). check runs each line of RECORD (every Nth with --sample) and
// compares what it prints with the record, or with the mend for that line
// when MENDS holds one for this record; it prints each difference and exits
// 1 when there is one. A line AWAITING names for this record (a known fault
// whose mend is under way) may differ from the record, and must: once it
// prints the record again, it is to leave AWAITING. The record and mends format is in tests/census/README.md.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/CommandLine.h"

namespace {

const std::string kRun = "=== $ ";
const std::string kStderr = "=== stderr";
const std::string kExit = "=== exit ";
const std::string kNoLineEnd = "=== (no line end)";
const std::string kChanged = "=== the machine changed (beyond the management log)";

std::unique_ptr<sim::SimMachine> loadMachine(const std::string& name)
{
    if (name != "still-demo") return sim::loadMachineFile(name);
    std::unique_ptr<sim::SimMachine> machine = sim::machineFromText(sim::demoMachineText());
    sim::setTaskStep(*machine, 0);
    return machine;
}

nlohmann::json state(sim::SimMachine& m)
{
    nlohmann::json j = sim::machineToJson(m);
    j.erase("faults");
    // Some reads are logged (a drive's SMART data, the controller's logs).
    if (j.contains("files")) j["files"].erase("/var/log/qv_mgmt.log");
    return j;
}

std::string asText(const std::string& out)
{
    if (out.empty() || out.back() == '\n') return out;
    return out + "\n" + kNoLineEnd + "\n";
}

struct Census {
    std::unique_ptr<sim::SimMachine> warm;
    nlohmann::json warmState;

    explicit Census(const std::string& machineName)
    {
        // A first listing makes the device nodes; every census line starts
        // from the machine it leaves, as saved and read back.
        sim::SimPlatform& platform = sim::installMachine(loadMachine(machineName));
        platform.setRecording(false);
        runCommandLine("show");
        warm = sim::machineFromJson(sim::machineToJson(platform.machine()));
        warmState = state(*warm);
    }

    // The block a line's run prints, as the record holds it.
    std::string run(const std::string& line)
    {
        sim::SimPlatform& platform = sim::installMachine(warm->copy());
        platform.setRecording(false);
        const OneShotResult r = runCommandLine(line);
        std::string block = kRun + line + "\n" + asText(r.out) + kStderr + "\n" + asText(r.err) + kExit +
                            std::to_string(r.status) + "\n";
        if (state(platform.machine()) != warmState) block += kChanged + "\n";
        return block;
    }
};

std::vector<std::string> readLines(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

struct Block {
    std::string line;
    std::string text;
    std::string why;
};

// The blocks of a record or of a mends file; a mends file's blocks each
// follow "=== mend MACHINE" and "=== why: ...", and only those of the
// machine given are kept.
std::vector<Block> readBlocks(const std::string& path, const std::string* machine)
{
    std::vector<Block> blocks;
    bool keep = machine == nullptr;
    std::string why;
    bool open = false;
    bool ended = false;
    for (const std::string& l : readLines(path)) {
        if (ended) {
            if (l == kChanged) blocks.back().text += l + "\n";
            open = false;
            ended = false;
        }
        if (machine != nullptr && l.rfind("=== mend ", 0) == 0) {
            keep = l.substr(9) == *machine;
            continue;
        }
        if (machine != nullptr && l.rfind("=== why: ", 0) == 0) {
            why = l.substr(9);
            continue;
        }
        if (l.rfind(kRun, 0) == 0 && keep) {
            blocks.push_back({l.substr(kRun.size()), "", why});
            open = true;
        }
        if (!open) continue;
        blocks.back().text += l + "\n";
        ended = l.rfind(kExit, 0) == 0;
    }
    return blocks;
}

// The lines AWAITING names for a record: "=== $ LINE" after "=== awaiting NAME".
std::map<std::string, std::string> readAwaiting(const std::string& path, const std::string& name)
{
    std::map<std::string, std::string> lines;
    bool keep = false;
    std::string why;
    for (const std::string& l : readLines(path)) {
        if (l.rfind("=== awaiting ", 0) == 0) keep = l.substr(13) == name;
        if (l.rfind("=== why: ", 0) == 0) why = l.substr(9);
        if (keep && l.rfind(kRun, 0) == 0) lines[l.substr(kRun.size())] = why;
    }
    return lines;
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// A line diff of two short blocks: the longest common subsequence, then
// " ", "-" (expected) and "+" (printed) lines.
void printDiff(const std::string& expected, const std::string& actual)
{
    const std::vector<std::string> a = splitLines(expected), b = splitLines(actual);
    std::vector<std::vector<unsigned>> l(a.size() + 1, std::vector<unsigned>(b.size() + 1, 0));
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            l[i][j] = a[i] == b[j] ? l[i + 1][j + 1] + 1 : std::max(l[i + 1][j], l[i][j + 1]);
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            std::cout << "  " << a[i++] << "\n";
            ++j;
        } else if (j < b.size() && (i == a.size() || l[i][j + 1] >= l[i + 1][j])) {
            std::cout << "+ " << b[j++] << "\n";
        } else {
            std::cout << "- " << a[i++] << "\n";
        }
    }
}

int record(const std::string& machine, const std::string& commands)
{
    Census census(machine);
    for (const std::string& line : readLines(commands)) {
        if (line.empty() || line[0] == '#') continue;
        std::cout << census.run(line);
    }
    return 0;
}

int check(const std::string& machine, const std::string& recordPath, const std::string& mendsPath,
          const std::string& awaitingPath, int sample)
{
    const std::vector<Block> recorded = readBlocks(recordPath, nullptr);
    // Mends name the record they mend by its file name less ".txt".
    std::string name = recordPath.substr(recordPath.find_last_of('/') + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) name.resize(name.size() - 4);
    std::map<std::string, Block> mends;
    if (!mendsPath.empty())
        for (const Block& b : readBlocks(mendsPath, &name)) mends[b.line] = b;
    const std::map<std::string, std::string> awaiting =
        awaitingPath.empty() ? std::map<std::string, std::string>() : readAwaiting(awaitingPath, name);
    Census census(machine);
    int runs = 0, differ = 0, mended = 0, awaited = 0;
    for (std::size_t n = 0; n < recorded.size(); n += static_cast<std::size_t>(sample)) {
        const Block& r = recorded[n];
        const auto mend = mends.find(r.line);
        const std::string& expected = mend == mends.end() ? r.text : mend->second.text;
        if (mend != mends.end()) ++mended;
        const std::string actual = census.run(r.line);
        ++runs;
        const auto wait = awaiting.find(r.line);
        if (wait != awaiting.end()) {
            if (actual != expected) {
                ++awaited;
                continue;
            }
            ++differ;
            std::cout << "--- " << name << ": " << r.line << " prints the record again; it is to leave " << awaitingPath
                      << " (" << wait->second << ")\n";
            continue;
        }
        if (actual == expected) continue;
        ++differ;
        std::cout << "--- " << name << ": " << r.line
                  << (mend == mends.end() ? " (as recorded)" : " (as mended: " + mend->second.why + ")") << "\n";
        printDiff(expected, actual);
    }
    // A mend or an awaited line of a line the record does not hold is a slip.
    auto held = [&recorded](const std::string& line) {
        for (const Block& r : recorded)
            if (r.line == line) return true;
        return false;
    };
    for (const auto& m : mends) {
        if (held(m.first)) continue;
        std::cout << "--- " << name << ": a mend names a line the record does not hold: " << m.first << "\n";
        ++differ;
    }
    for (const auto& w : awaiting) {
        if (held(w.first)) continue;
        std::cout << "--- " << name << ": an awaited line the record does not hold: " << w.first << "\n";
        ++differ;
    }
    std::cout << name << ": " << runs << " runs, " << mended << " mended, " << awaited << " awaiting their mend, "
              << differ << " differ\n";
    return differ == 0 ? 0 : 1;
}

int usage()
{
    std::cerr << "usage: census_run record MACHINE COMMANDS | check MACHINE RECORD [MENDS [AWAITING]] [--sample N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    int sample = 1;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--sample") {
            sample = std::atoi(args[i + 1].c_str());
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            break;
        }
    }
    if (sample < 1) return usage();
    try {
        if (args.size() == 3 && args[0] == "record") return record(args[1], args[2]);
        if (args.size() >= 3 && args.size() <= 5 && args[0] == "check")
            return check(args[1], args[2], args.size() >= 4 ? args[3] : "", args.size() == 5 ? args[4] : "", sample);
    } catch (const std::exception& e) {
        std::cerr << "census_run: " << e.what() << "\n";
        resetProcessState();
        return 2;
    }
    return usage();
}
