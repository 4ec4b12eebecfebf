// Command lines, command files and interactive sessions on the demo machine.
//
// Input: any number of leading "env: NAME=value" lines (QV_ names only), then
//   "-f\n" FILE      the rest is a command file, run as `qv_cli -f FILE`;
//   "<\n" INPUT      the rest is standard input of the interactive prompt;
//   WORDS            otherwise a one-shot command, split into words at blanks.
#include "fuzz/FuzzSupport.h"
#include "sim/MachineJson.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

const char kCommandFile[] = "/var/log/qv-fuzz.cmds";


bool takePrefix(std::string& text, const std::string& prefix)
{
    if (text.compare(0, prefix.size(), prefix) != 0) return false;
    text.erase(0, prefix.size());
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::ConfinedPlatform& p = fuzz::startProcess(fuzz::runningDemoMachine());

    while (takePrefix(text, "env: ")) {
        std::size_t end = text.find('\n');
        std::string line = text.substr(0, end);
        text.erase(0, end == std::string::npos ? text.size() : end + 1);
        std::size_t eq = line.find('=');
        if (eq != std::string::npos) fuzz::setEnv(line.substr(0, eq), line.substr(eq + 1));
    }

    if (takePrefix(text, "-f\n")) {
        p.machine().files[kCommandFile] = std::vector<std::uint8_t>(text.begin(), text.end());
        fuzz::runTool({"-f", kCommandFile});
    } else if (takePrefix(text, "<\n")) {
        fuzz::runTool({}, text);
    } else {
        fuzz::runTool(fuzz::words(text));
    }
    fuzz::endProcess();
    return 0;
}
