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
    void save(SimMachine& machine);
    // Whether machine.json is still the file the last save left (no other
    // run has replaced it since).
    bool unchangedSinceSave() const;

private:
    struct Stamp {
        bool valid = false;
        unsigned long long dev = 0, ino = 0, size = 0;
        long long mtimeSec = 0, mtimeNsec = 0;
        bool operator==(const Stamp& o) const
        {
            return valid && o.valid && dev == o.dev && ino == o.ino && size == o.size && mtimeSec == o.mtimeSec &&
                   mtimeNsec == o.mtimeNsec;
        }
    };
    Stamp stamp() const;

    std::string dir_;
    int lockFd_ = -1;
    Stamp saved_;
};

}  // namespace sim
