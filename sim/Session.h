#pragma once
// What qv_cli_sim runs on. QV_SIM_DIR names the state directory (default
// ${XDG_STATE_HOME:-$HOME/.local/state}/qv_cli_sim, or ./.sim-state without
// either); QV_SIM_MACHINE names the machine file a new state directory starts
// from (default: the built-in demo machine). Once a state directory holds a
// machine, the machine file is not read again.
#include "sim/SimMachine.h"
#include "sim/JsonFields.h"  // MachineError
#include "sim/StateDir.h"

#include <memory>
#include <string>

namespace sim {

struct SessionPaths {
    std::string stateDir;
    std::string machineFile;  // empty: the demo machine
};

SessionPaths sessionPathsFromEnvironment();

class Session {
public:
    // Locks the state directory (waiting for another run) and returns its
    // machine, or the seed machine when the directory holds none. A machine
    // file that cannot be read leaves nothing behind. Throws MachineError
    // "<file>: <reason>".
    std::unique_ptr<SimMachine> open(const SessionPaths& paths);
    // Saves the machine and releases the lock. Throws MachineError.
    void save(SimMachine& machine);
    // After a save: takes the lock again (waiting for another run) and, when
    // another run has changed the state meanwhile, loads it into machine in
    // place of what it held. Throws MachineError.
    void reopen(SimMachine& machine);

private:
    SessionPaths paths_;
    std::unique_ptr<StateDir> state_;
};

// The machine file's machine, or the demo machine for an empty name.
std::unique_ptr<SimMachine> seedMachine(const std::string& machineFile);

}  // namespace sim
