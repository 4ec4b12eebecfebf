/*
 * Runs the command-line tool inside the fuzzing process against a simulated machine. startProcess
 * clears inherited QV_ variables on its first call, ends any earlier run and installs a
 * ConfinedPlatform over the machine. runTool then calls qvMain with the standard streams
 * redirected, and endProcess resets process state, unsets the variables set through setEnv and
 * deletes the scratch directory. Every ConfinedPlatform override calls SimPlatform through
 * guarded, which turns an escaping exception into an abort, and some of them first map real-file
 * paths into the per-input scratch directory. The scratch path and the set variable names are
 * function-local statics, so startProcess and endProcess must bracket each input.
 */
#include "fuzz/FuzzSupport.h"

#include "base/ProcessState.h"
#include "sim/MachineJson.h"
#include "shell/Main.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <iostream>
#include <sstream>
#include <unistd.h>

// Declared for clearInheritedEnv, which walks the whole environment block.
extern char** environ;

namespace fuzz {

namespace {

// Names passed to setenv by setEnv during the current input, so endProcess unsets exactly those; a
// name set twice appears twice, and unsetting it again does no harm.
std::vector<std::string>& envNames()
{
    static std::vector<std::string> names;
    return names;
}

// Callback for nftw: remove deletes files and empty directories alike, and returning 0 keeps the
// walk going even when one removal fails.
int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    ::remove(path);
    return 0;
}

// The current input's scratch directory, made when the tool first needs it
// (most inputs never write a file); "" until then.
std::string& scratchDir()
{
    static std::string dir;
    return dir;
}

const std::string& makeScratch()
{
    // An existing directory is returned as is, so all files of one input share a single directory
    // until removeScratch clears the name.
    if (!scratchDir().empty()) return scratchDir();
    const char* tmp = std::getenv("TMPDIR");
    // TMPDIR is used only when set and non-empty; mkdtemp overwrites the six X's in place, which
    // is why it gets the string's writable buffer.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qv-fuzz-XXXXXX";
    // Failure aborts instead of returning, because confine's callers take a non-empty result as a
    // usable path.
    if (!::mkdtemp(&pattern[0])) {
        std::perror("qv fuzz: mkdtemp");
        std::abort();
    }
    scratchDir() = pattern;
    return scratchDir();
}

void removeScratch()
{
    if (scratchDir().empty()) return;
    ::nftw(scratchDir().c_str(), removeEntry, 8, FTW_DEPTH | FTW_PHYS);
    // Cleared so the next input makes a fresh directory and confine again treats reads as finding
    // nothing.
    scratchDir().clear();
}

// Whether a relative path names the working directory itself ("." or
// "./."): the one path that exists in an empty scratch directory.
bool namesDirectory(const std::string& path)
{
    // Splits at '/' and skips empty components, so "./." and ".//" both give true, while "a/."
    // stops at "a" and gives false.
    for (std::size_t at = 0; at <= path.size();) {
        std::size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        if (end > at && path.compare(at, end - at, ".") != 0) return false;
        at = end + 1;
    }
    return true;
}

// An inherited QV_CLI_STYLE and the like would change every run.
void clearInheritedEnv()
{
    std::vector<std::string> names;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        // QV_FUZZ_ names, such as QV_FUZZ_SHOW, are the harness's own switches and are kept.
        if (entry.compare(0, 3, "QV_") == 0 && entry.compare(0, 8, "QV_FUZZ_") != 0)
            names.push_back(entry.substr(0, entry.find('=')));
    }
    // Unset only after the scan, because unsetenv changes the environ array the first loop walks.
    for (const std::string& n : names) ::unsetenv(n.c_str());
}

// Returns the call's own status; any exception leaves through simulatorFault, which never returns,
// so no path reaches the end without a value.
template <class Call>
int guarded(sim::SimPlatform&, const char* name, Call call)
{
    try {
        return call();
    } catch (const std::exception& e) {
        simulatorFault(name, e.what());
    } catch (...) {
        simulatorFault(name, "an exception of unknown type");
    }
}

// Stream buffer that swallows output: overflow reports success even for EOF, and xsputn claims
// every byte written, so the stream never enters a failed state.
class Sink : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

// Aborts so that libFuzzer records a crash, keeping simulator exceptions apart from the tool's own
// exit status.
void simulatorFault(const char* call, const char* what)
{
    std::fprintf(stderr, "qv fuzz: the simulator threw from %s: %s\n", call, what);
    std::abort();
}

ConfinedPlatform::ConfinedPlatform(std::unique_ptr<sim::SimMachine> machine) : SimPlatform(std::move(machine)) {}

std::string ConfinedPlatform::confine(const std::string& path, bool writing)
{
    // Paths the simulated machine owns pass through unchanged, before any of the relative-path
    // rules below apply.
    if (machine().isSimulated(path)) return path;
    // Absolute paths, the empty path and paths holding a NUL byte are refused.
    if (path.empty() || path[0] == '/' || path.find('\0') != std::string::npos) return "";
    std::size_t at = 0;
    // Any component exactly "..", as in "a/../b", refuses the path; a name such as "..." is
    // allowed because the comparison is exact.
    while (at <= path.size()) {
        std::size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        if (path.compare(at, end - at, "..") == 0) return "";
        at = end + 1;
    }
    // Before anything is written there, the scratch directory is empty:
    // only the directory itself would be found in it.
    if (!writing && scratchDir().empty() && !namesDirectory(path)) return "";
    // "logs/x" becomes the scratch directory plus "/logs/x"; no intermediate directory is created
    // here.
    return makeScratch() + "/" + path;
}

int ConfinedPlatform::uname(UnameInfo& out)
{
    return guarded(*this, "uname", [&] { return SimPlatform::uname(out); });
}

int ConfinedPlatform::readFile(const std::string& path, std::size_t maxBytes, std::string& out)
{
    std::string p = confine(path);
    // A refused path on the read side reports ENOENT, as if the file were absent; the write side
    // below reports EACCES.
    if (p.empty()) return ENOENT;
    return guarded(*this, "readFile", [&] { return SimPlatform::readFile(p, maxBytes, out); });
}

int ConfinedPlatform::listDir(const std::string& path, std::vector<std::string>& names)
{
    std::string p = confine(path);
    if (p.empty()) return ENOENT;
    return guarded(*this, "listDir", [&] { return SimPlatform::listDir(p, names); });
}

int ConfinedPlatform::statNode(const std::string& path, NodeInfo& out)
{
    return guarded(*this, "statNode", [&] { return SimPlatform::statNode(path, out); });
}

int ConfinedPlatform::mknodChar(const std::string& path, unsigned mode, unsigned major, unsigned minor)
{
    return guarded(*this, "mknodChar", [&] { return SimPlatform::mknodChar(path, mode, major, minor); });
}

int ConfinedPlatform::unlink(const std::string& path)
{
    return guarded(*this, "unlink", [&] { return SimPlatform::unlink(path); });
}

int ConfinedPlatform::openDevice(const std::string& path, int& fd)
{
    return guarded(*this, "openDevice", [&] { return SimPlatform::openDevice(path, fd); });
}

int ConfinedPlatform::closeDevice(int fd)
{
    return guarded(*this, "closeDevice", [&] { return SimPlatform::closeDevice(fd); });
}

int ConfinedPlatform::ioctl(int fd, unsigned long request, std::uint8_t* buf, std::size_t len, int& result)
{
    return guarded(*this, "ioctl", [&] { return SimPlatform::ioctl(fd, request, buf, len, result); });
}

int ConfinedPlatform::openWrite(const std::string& path, int& handle)
{
    return guarded(*this, "openWrite", [&] { return SimPlatform::openWrite(path, handle); });
}

int ConfinedPlatform::writeText(int handle, const std::string& text)
{
    return guarded(*this, "writeText", [&] { return SimPlatform::writeText(handle, text); });
}

int ConfinedPlatform::closeWrite(int handle)
{
    return guarded(*this, "closeWrite", [&] { return SimPlatform::closeWrite(handle); });
}

int ConfinedPlatform::appendFile(const std::string& path, const std::string& text)
{
    std::string p = confine(path, true);
    if (p.empty()) return EACCES;
    return guarded(*this, "appendFile", [&] { return SimPlatform::appendFile(p, text); });
}

int ConfinedPlatform::writeFile(const std::string& path, const std::vector<std::uint8_t>& data)
{
    std::string p = confine(path, true);
    if (p.empty()) return EACCES;
    return guarded(*this, "writeFile", [&] { return SimPlatform::writeFile(p, data); });
}

int ConfinedPlatform::createNewFile(const std::string& path, int& handle)
{
    std::string p = confine(path, true);
    if (p.empty()) return EACCES;
    return guarded(*this, "createNewFile", [&] { return SimPlatform::createNewFile(p, handle); });
}

int ConfinedPlatform::writeBytes(int handle, const std::uint8_t* data, std::size_t size)
{
    return guarded(*this, "writeBytes", [&] { return SimPlatform::writeBytes(handle, data, size); });
}

int ConfinedPlatform::closeFile(int handle)
{
    return guarded(*this, "closeFile", [&] { return SimPlatform::closeFile(handle); });
}

int ConfinedPlatform::renameFile(const std::string& from, const std::string& to)
{
    // Both paths are confined before either is checked, so a valid source can create the scratch
    // directory even when the destination is refused.
    std::string f = confine(from, true), t = confine(to, true);
    if (f.empty() || t.empty()) return EACCES;
    return guarded(*this, "renameFile", [&] { return SimPlatform::renameFile(f, t); });
}

int ConfinedPlatform::removeFile(const std::string& path)
{
    std::string p = confine(path, true);
    // Confined as a write, so a valid path makes the scratch directory; only a refused path yields
    // ENOENT.
    if (p.empty()) return ENOENT;
    return guarded(*this, "removeFile", [&] { return SimPlatform::removeFile(p); });
}

int ConfinedPlatform::statFile(const std::string& path, FileInfo& out)
{
    std::string p = confine(path);
    if (p.empty()) return ENOENT;
    return guarded(*this, "statFile", [&] { return SimPlatform::statFile(p, out); });
}

int ConfinedPlatform::readBinaryFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out)
{
    std::string p = confine(path);
    if (p.empty()) return ENOENT;
    return guarded(*this, "readBinaryFile", [&] { return SimPlatform::readBinaryFile(p, maxBytes, out); });
}

int ConfinedPlatform::hostName(std::string& out)
{
    return guarded(*this, "hostName", [&] { return SimPlatform::hostName(out); });
}

namespace {

// Reading the machine file and starting its controllers cost more than most
// inputs; a copy starts where they stand.
const sim::SimMachine& demo()
{
    // Built on the first call and kept for the life of the process; callers only receive copies,
    // so no run changes it.
    static const std::unique_ptr<sim::SimMachine> machine = sim::machineFromText(sim::demoMachineText());
    return *machine;
}

}  // namespace

std::unique_ptr<sim::SimMachine> demoMachine()
{
    return demo().copy();
}

std::unique_ptr<sim::SimMachine> runningDemoMachine()
{
    return demo().copyRunning();
}

ConfinedPlatform& startProcess(std::unique_ptr<sim::SimMachine> machine)
{
    // Runs clearInheritedEnv only on the first startProcess; after that, QV_ variables come only
    // from setEnv and are undone by endProcess.
    static const bool once = [] {
        clearInheritedEnv();
        return true;
    }();
    (void)once;
    // Tears down a run the previous input left open.
    endProcess();
    auto p = std::make_unique<ConfinedPlatform>(std::move(machine));
    p->setRecording(false);  // the log is for tests to read
    // The reference is taken before the move, because p is empty once installPlatform owns the
    // platform.
    ConfinedPlatform& installed = *p;
    installPlatform(std::move(p));
    return installed;
}

void endProcess()
{
    resetProcessState();
    installPlatform(nullptr);
    // Runs after the platform and process state are gone, so nothing running reads these variables
    // while they are removed.
    for (const std::string& n : envNames()) ::unsetenv(n.c_str());
    envNames().clear();
    removeScratch();
}

std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    // Splits only at the space character: "a  b" gives {"a", "b"}, an empty line gives no words,
    // and tabs stay inside words.
    while (at <= line.size()) {
        std::size_t end = line.find(' ', at);
        if (end == std::string::npos) end = line.size();
        if (end > at) out.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

void setEnv(const std::string& name, const std::string& value)
{
    // Only names beginning with QV_ and holding no '=' are accepted, including QV_FUZZ_ ones; a
    // value with a NUL is refused because setenv would cut it short.
    if (name.compare(0, 3, "QV_") != 0 || name.find('=') != std::string::npos) return;
    if (value.find('\0') != std::string::npos) return;
    ::setenv(name.c_str(), value.c_str(), 1);
    envNames().push_back(name);
}

int runTool(const std::vector<std::string>& words, const std::string& input)
{
    // argv points into the strings of args, which are not changed afterwards, so the pointers stay
    // valid through the qvMain call.
    std::vector<std::string> args = {"qv_cli"};
    args.insert(args.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);

    static const bool show = std::getenv("QV_FUZZ_SHOW") != nullptr;
    static Sink sink;
    std::istringstream in(input);
    std::ios* streams[] = {&std::cin, &std::cout, &std::cerr};
    // Each std::ios(nullptr) holds only formatting state; restoring it afterwards keeps flags or
    // widths the tool sets from reaching the next input.
    std::ios formats[] = {std::ios(nullptr), std::ios(nullptr), std::ios(nullptr)};
    for (int i = 0; i < 3; ++i) formats[i].copyfmt(*streams[i]);
    // Standard input is always redirected to the input text, even when output is shown.
    std::streambuf* oldIn = std::cin.rdbuf(in.rdbuf());
    std::streambuf* oldOut = show ? nullptr : std::cout.rdbuf(&sink);
    std::streambuf* oldErr = show ? nullptr : std::cerr.rdbuf(&sink);
    if (show) {
        std::cout << "$ qv_cli";
        for (const std::string& w : words) std::cout << " " << w;
        std::cout << std::endl;
    }
    int status = qvMain(static_cast<int>(argv.size() - 1), argv.data());
    // Flushed before the buffers are restored, so buffered output reaches the sink rather than the
    // terminal.
    std::cout.flush();
    std::cin.rdbuf(oldIn);
    if (!show) {
        std::cout.rdbuf(oldOut);
        std::cerr.rdbuf(oldErr);
    }
    for (int i = 0; i < 3; ++i) {
        // Clears end-of-file and failure bits, such as those left on cin after the input string is
        // read to the end.
        streams[i]->clear();
        streams[i]->copyfmt(formats[i]);
    }
    if (show) std::cout << "[exit " << status << "]" << std::endl;
    return status;
}

}  // namespace fuzz

// A run frees far more than the default quarantine's worth of small buffers
// soon after use; with a smaller one memory is reused and runs are cheaper,
// as they are with shorter allocation stacks.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=32:malloc_context_size=10";
}
