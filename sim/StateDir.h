#pragma once
// A state directory: the machine as JSON in machine.json, replaced atomically
// (temporary file, rename), and a lock file held from loading to saving so
// that runs on one state follow one another: a second run waits for the first.
#include "sim/SimMachine.h"

#include <memory>
#include <string>

namespace sim {

class StateDir {
public:
    explicit StateDir(std::string dir);
    ~StateDir();
    StateDir(const StateDir&) = delete;
    StateDir& operator=(const StateDir&) = delete;

    const std::string& dir() const { return dir_; }
    std::string statePath() const { return dir_ + "/machine.json"; }
    bool hasState() const;

    // Creates the directory when needed and takes the lock, waiting for it.
    // Throws MachineError "<dir>: <reason>".
    void lock();
    void unlock();

    // Throws MachineError "<dir>/machine.json: <reason>".
    std::unique_ptr<SimMachine> load() const;
    void save(SimMachine& machine) const;

private:
    std::string dir_;
    int lockFd_ = -1;
};

}  // namespace sim
