#include "sim/Session.h"

#include "sim/Device.h"
#include "sim/MachineJson.h"

#include <cstdlib>

namespace sim {

namespace {

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

}  // namespace

SessionPaths sessionPathsFromEnvironment()
{
    SessionPaths p;
    p.stateDir = env("QV_SIM_DIR");
    p.machineFile = env("QV_SIM_MACHINE");
    if (p.stateDir.empty()) {
        std::string base = env("XDG_STATE_HOME");
        if (base.empty() && !env("HOME").empty()) base = env("HOME") + "/.local/state";
        p.stateDir = base.empty() ? ".sim-state" : base + "/qv_cli_sim";
    }
    return p;
}

std::unique_ptr<SimMachine> seedMachine(const std::string& machineFile)
{
    std::unique_ptr<SimMachine> seed;
    if (!machineFile.empty()) {
        seed = loadMachineFile(machineFile);
    } else {
        try {
            seed = machineFromText(demoMachineText());
        } catch (const MachineError& e) {
            throw MachineError(std::string("built-in demo machine: ") + e.what());
        }
    }
    // A transcript that shows tasks standing still, or one that wants them
    // done in a few runs, sets the pace for the whole state.
    const std::string step = env("QV_SIM_TASK_STEP");
    if (!step.empty()) {
        if (step.size() > 3 || step.find_first_not_of("0123456789") != std::string::npos || std::stoul(step) > 100)
            throw MachineError("QV_SIM_TASK_STEP: expected a number from 0 to 100");
        setTaskStep(*seed, static_cast<unsigned>(std::stoul(step)));
    }
    return seed;
}

std::unique_ptr<SimMachine> Session::open(const SessionPaths& paths)
{
    paths_ = paths;
    state_ = std::make_unique<StateDir>(paths.stateDir);
    // Read the seed before touching the directory, so a bad machine file
    // creates nothing.
    std::unique_ptr<SimMachine> seed;
    if (!state_->hasState()) seed = seedMachine(paths.machineFile);
    state_->lock();
    if (state_->hasState()) return state_->load();
    return seed ? std::move(seed) : seedMachine(paths.machineFile);
}

void Session::save(SimMachine& machine)
{
    if (!state_) return;
    state_->save(machine);
    state_->unlock();
}

void Session::reopen(SimMachine& machine)
{
    if (!state_) return;
    state_->lock();
    // Untouched by others: the machine in memory is the state, and its
    // controllers keep running (a flashed image still waits for a restart).
    if (state_->unchangedSinceSave()) return;
    machine = std::move(*(state_->hasState() ? state_->load() : seedMachine(paths_.machineFile)));
    // Devices built by the load belong to the machine object it made: they
    // are built again, for this one, on their first request.
    for (Controller& c : machine.controllers) c.device.reset();
}

}  // namespace sim
