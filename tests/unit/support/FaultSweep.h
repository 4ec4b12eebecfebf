#pragma once
// A command run once per request of its run, that request failing: each
// fault of a list (without "nth") is tried on the first, second, ... of the
// requests it matches in a run without faults.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/MachineJson.h"
#include "sim/TestSupport.h"
#include "support/OneShot.h"

namespace fault_sweep {

inline void addFault(nlohmann::json fault)
{
    sim::simMachine().faults.list.push_back(sim::faultFromJson(fault, "test"));
}

// The run without faults, after install, and how many requests each fault
// matches in it.
struct CleanRun {
    OneShotResult result;
    std::vector<long> requests;
};

inline CleanRun runCounting(const std::function<void()>& install, const std::vector<nlohmann::json>& faults,
                            const std::string& command)
{
    install();
    for (nlohmann::json counter : faults) {
        counter["nth"] = 1000000;
        addFault(counter);
    }
    CleanRun clean;
    clean.result = runOneShotLine(command);
    for (const sim::Fault& f : sim::simMachine().faults.list) clean.requests.push_back(f.seen);
    return clean;
}

// check(where, result) after each run, on the machine the run left.
inline void failEachRequest(const std::function<void()>& install, const std::vector<nlohmann::json>& faults,
                            const std::vector<long>& requests, const std::string& command,
                            const std::function<void(const std::string&, const OneShotResult&)>& check)
{
    for (std::size_t f = 0; f < faults.size(); ++f) {
        for (long k = 1; k <= requests[f]; ++k) {
            install();
            nlohmann::json fault = faults[f];
            fault["nth"] = k;
            addFault(fault);
            const OneShotResult o = runOneShotLine(command);
            check(command + ", " + fault["call"].get<std::string>() + " fault on request " + std::to_string(k) +
                      " of " + std::to_string(requests[f]),
                  o);
        }
    }
}

// One controller of a family on a machine of its own, with the firmware
// refusal its family words and the commands run on it. UNITS in its text
// stands for three drives and a mirror on the first two.
struct Family {
    const char* name;
    const char* controller;
    const char* refusal;
    std::vector<const char*> commands;
};

inline void PrintTo(const Family& family, std::ostream* os) { *os << family.name; }

inline std::string machineOf(const Family& family)
{
    std::string c = family.controller;
    c.replace(c.find("UNITS"), 5, R"("drives": [{"port": 0}, {"port": 1}, {"port": 2}],
                                     "units": [{"unit": 0, "type": "raid1", "drives": [0, 1]}])");
    return R"({"controllers": [)" + c + "]}";
}

// The faults of a sweep: an ioctl error, and the family's refusal.
inline std::vector<nlohmann::json> faultsOf(const Family& family)
{
    return {{{"call", "ioctl"}, {"errno", 5}}, nlohmann::json::parse(family.refusal)};
}

// The reason of a failed run: on standard error, or after "Failed." (the
// controller's reason follows the step it ended).
inline bool hasError(const OneShotResult& o)
{
    const std::size_t failed = o.out.find("Failed.");
    const std::string reason = failed == std::string::npos ? "" : o.out.substr(failed + 7);
    return (o.err + reason).find_first_not_of(" \n") != std::string::npos;
}

// A run ends with status 0 and the state of a run without faults, or with
// status 1 and an error. True when it failed: the caller judges what it left.
inline bool failedWithError(const std::string& where, const OneShotResult& o, const nlohmann::json& state,
                            const nlohmann::json& clean)
{
    if (o.status == 0) {
        EXPECT_EQ(state, clean) << where << ": success, but not the change asked for\n" << o.out;
        return false;
    }
    EXPECT_EQ(o.status, 1) << where;
    EXPECT_TRUE(hasError(o)) << where << ": failure without an error\n" << o.out << o.err;
    return true;
}

}  // namespace fault_sweep
