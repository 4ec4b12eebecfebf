#pragma once
// Whether a failed command names the failure that ended it. The command is
// run with an I/O error (EIO) on each request of its run in turn and, before
// that request, the latest firmware refusal that the command passes over (a
// run with that refusal alone succeeds): a step that fails without recording
// its own error would print the refusal left in the last-error record. Every
// run that fails must print the I/O error, and leave the machine with nothing
// wrong that it did not have before (findings, FaultSweep.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sim/TestSupport.h"
#include "support/FaultSweep.h"

namespace fault_sweep {

constexpr const char* kIoErrorText = "(0x09:0x0005): Input/output error";

// Standard error and, on standard output, what follows "Failed.".
inline std::string errorOf(const OneShotResult& o)
{
    const std::size_t failed = o.out.find("Failed.");
    return o.err + (failed == std::string::npos ? "" : o.out.substr(failed));
}

// Whether the driver or the firmware refused a request (newer family) with
// anything but "Logical unit not present", how an enclosure target without
// a device answers.
inline bool refused(const sim::Request& r)
{
    constexpr std::size_t kPacket = 512, kStatus = kPacket + 128 + 4, kCode = kPacket + 22;
    if (r.err != 0 || r.out.size() <= kStatus) return false;
    if (r.out[4] != 0 || r.out[5] != 0) return true;
    return r.request == 0x108 && r.out[kStatus] != 0 && !(r.out[kCode] == 0x0A && r.out[kCode + 1] == 0x01);
}

// Returns the number of runs with the I/O error.
inline long ioErrorAfterRefusal(const std::function<void()>& install, unsigned host, const std::string& command)
{
    const nlohmann::json io = {{"call", "ioctl"}, {"errno", 5}};
    const nlohmann::json refusal = {{"call", "controller"}, {"host", host}, {"error", 0x010D}};
    const CleanRun clean = runCounting(install, {io, refusal}, command);
    EXPECT_EQ(clean.result.status, 0) << command << "\n" << clean.result.out << clean.result.err;
    if (clean.result.status != 0) return 0;

    // Each refusal the command passes over, by the request that carried it
    // (the j-th firmware command is the j-th request 0x108), and the number
    // of requests of its run.
    struct Passed {
        long at, nth, requests;
    };
    std::vector<Passed> passed;
    long limit = clean.requests[0];
    for (long j = 1; j <= clean.requests[1]; j += kOnceStep) {
        install();
        nlohmann::json fault = refusal;
        fault["nth"] = j;
        addFault(fault);
        if (runOneShotLine(command).status != 0) continue;
        const std::vector<sim::Request> ioctls = sim::simPlatform().requests("ioctl");
        long commands = 0;
        for (std::size_t i = 0; i < ioctls.size(); ++i) {
            if (ioctls[i].request != 0x108 || ++commands != j) continue;
            passed.push_back({static_cast<long>(i) + 1, j, static_cast<long>(ioctls.size())});
            limit = std::max(limit, static_cast<long>(ioctls.size()));
            break;
        }
    }

    install();
    const std::vector<Finding> found = findings(viewMachine());
    long runs = 0;
    for (long k = 1; k <= limit; k += kOnceStep) {
        const Passed* before = nullptr;
        for (const Passed& p : passed)
            if (p.at < k && k <= p.requests && (!before || p.at > before->at)) before = &p;
        if (!before && k > clean.requests[0]) continue;
        install();
        std::string where = command + ", I/O error on request " + std::to_string(k);
        if (before) {
            nlohmann::json fault = refusal;
            fault["nth"] = before->nth;
            addFault(fault);
            where += " after a refusal of request " + std::to_string(before->at);
        }
        nlohmann::json fault = io;
        fault["nth"] = k;
        addFault(fault);
        const OneShotResult o = runOneShotLine(command);
        ++runs;
        for (const Finding& f : findings(viewMachine())) {
            EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Finding& was) { return was.text == f.text; }))
                << where << ": " << f.text << "\n" << o.out << o.err;
        }
        if (o.status == 0) continue;
        // A request refused after the I/O error is the failure the command
        // may have ended on (a lock the failed release left held).
        const std::vector<sim::Request> ioctls = sim::simPlatform().requests("ioctl");
        bool later = false;
        for (std::size_t i = static_cast<std::size_t>(k); i < ioctls.size(); ++i) later = later || refused(ioctls[i]);
        if (later) continue;
        EXPECT_NE(errorOf(o).find(kIoErrorText), std::string::npos)
            << where << ": the error is not the I/O error's\n" << o.out << o.err;
    }
    return runs;
}

struct StaleErrorCase {
    std::function<void()> install;
    unsigned host;  // the controller whose firmware refuses
    std::string command;
};

// A case on a test's machine (its install and its refusing host).
template <class Machine>
StaleErrorCase on(const Machine& machine, const std::string& command)
{
    return StaleErrorCase{machine.install, machine.host, command};
}

// Every case swept; the number of runs is recorded as the test's "runs".
inline void ioErrorAfterRefusal(const std::vector<StaleErrorCase>& cases)
{
    long runs = 0;
    for (const StaleErrorCase& c : cases) runs += ioErrorAfterRefusal(c.install, c.host, c.command);
    ::testing::Test::RecordProperty("runs", std::to_string(runs));
}

}  // namespace fault_sweep
