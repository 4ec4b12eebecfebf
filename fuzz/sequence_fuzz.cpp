// A sequence of one-shot commands on one demo machine, each a run of its own
// as qv_cli_sim makes it: the machine is saved after each and the next run
// starts from what was saved. Between runs the saved state must read back
// as it was written: the machine loaded from it, every controller's live
// state included, saves to the same state again.
//
// Input: one command a line, split into words at blanks; at most kMaxRuns
// lines are run.
#include "fuzz/FuzzSupport.h"
#include "sim/Device.h"
#include "sim/MachineJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::size_t kMaxRuns = 8;

// Background tasks move on each time a controller starts; still ones read
// back exactly as saved.
nlohmann::json withTasksStill(nlohmann::json state)
{
    for (nlohmann::json& c : state["controllers"])
        if (c.contains("firmware") && c["firmware"].is_object()) c["firmware"].erase("taskStep");
    return state;
}

bool imagePending(const nlohmann::json& state)
{
    for (const nlohmann::json& c : state["controllers"])
        if (c.contains("firmware") && c["firmware"].contains("pendingFirmware")) return true;
    return false;
}

// The machine saved with every controller's live state rendered, not only
// the slots of those a run reached: the state as it stands in memory.
nlohmann::json rendered(sim::SimMachine& m)
{
    for (sim::Controller& c : m.controllers) {
        if (!c.device) c.device = sim::makeDevice(m, c);
        c.requested = true;
    }
    return sim::machineToJson(m);
}

// The state loaded and saved again.
nlohmann::json reloaded(const nlohmann::json& state)
{
    try {
        return rendered(*sim::machineFromJson(state));
    } catch (const std::exception& e) {
        fuzz::simulatorFault("loading the saved machine", e.what());
    }
}

void checkRoundTrip(const nlohmann::json& saved)
{
    nlohmann::json reference = withTasksStill(saved);
    // A flashed image takes effect when the controller starts: compare
    // from there.
    if (imagePending(reference)) reference = reloaded(reference);
    const nlohmann::json again = reloaded(reference);
    if (again != reference) {
        nlohmann::json patch = nlohmann::json::diff(reference, again);
        std::fprintf(stderr, "qv fuzz: the saved machine reads back otherwise: %s\n", patch[0].dump().c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<sim::SimMachine> machine = fuzz::runningDemoMachine();
    std::size_t at = 0;
    for (std::size_t run = 0; run < kMaxRuns && at < text.size(); ++run) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;

        fuzz::ConfinedPlatform& p = fuzz::startProcess(std::move(machine));
        fuzz::runTool(fuzz::words(line));
        nlohmann::json saved;
        try {
            saved = rendered(p.machine());
        } catch (const std::exception& e) {
            fuzz::simulatorFault("saving the machine", e.what());
        }
        checkRoundTrip(saved);
        try {
            machine = sim::machineFromJson(saved);
        } catch (const std::exception& e) {
            fuzz::simulatorFault("loading the saved machine", e.what());
        }
    }
    fuzz::endProcess();
    return 0;
}
