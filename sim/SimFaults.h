#pragma once
// Faults injected from the machine file. An entry names a call and the fields
// a call must carry to match it; it fires on the nth matching call and for
// count calls from there on (count -1: for ever). Matching calls are counted
// in the machine's state, so a fault fires once over the life of a state
// directory, not once per run.
//
// Operating-system calls of SimPlatform are matched by "path" (for calls on
// an fd or a write handle: the path it was opened on), ioctl also by
// "request", write also by "text"; they fail with "errno".
//
//   {"call":"open","path":"/dev/qva0","errno":13,"nth":1,"count":1}
//
// The driver front-ends and the firmware ask hit() with calls of their own,
// "driver" and "controller", keyed by {"host", "code" or "request", "opcode",
// "table", "param"}, and read their action (a driver status; a controller
// error's status, flags, error code and texts) from Fault::entry; the
// enclosures' "enclosure" cuts an answer after its "bytes". Further
// kinds put their call names into kFaultCalls, their key fields into
// kFaultMatchers and their action fields into kFaultActions (SimFaults.cpp),
// so that the machine file accepts them.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace sim {

struct Fault {
    std::string call;
    nlohmann::json match = nlohmann::json::object();  // fields a call must carry, with these values
    int err = 0;                                      // errno of an operating-system call
    long nth = 1;
    long count = 1;
    long seen = 0;        // matching calls so far
    nlohmann::json entry;  // as written (without "seen")
};

class Faults {
public:
    // Counts the call against every fault that matches it; returns the first
    // (in file order) that fires, or nullptr.
    const Fault* hit(const std::string& call, const nlohmann::json& key);
    // Whether any fault names this call: most runs have none, and building
    // a call's key costs more than the call.
    bool any(const std::string& call) const;

    std::vector<Fault> list;
};

// Reads one entry of "faults"; throws MachineError naming where.
Fault faultFromJson(const nlohmann::json& j, const std::string& where);
nlohmann::json faultToJson(const Fault& f);

}  // namespace sim
