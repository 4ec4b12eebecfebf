#pragma once
// In-process tests on a simulated machine:
//
//   sim::SimPlatform& p = sim::installMachine(R"({"controllers":[{"driver":"qv-heron","host":2}]})");
//   ... call the product ...
//   EXPECT_EQ(sim::trace("open"), (std::vector<std::string>{"open /dev/qva0 fd=3 -> 0"}));
//
// Every install first discards the process-wide objects (resetProcessState),
// so each test starts from a fresh process on its own machine.
#include "sim/JsonFields.h"
#include "sim/MachineJson.h"
#include "sim/SimPlatform.h"

#include <string>
#include <vector>

namespace sim {

// Throws MachineError when the text is not a valid machine.
SimPlatform& installMachine(const std::string& machineJson);
SimPlatform& installMachine(std::unique_ptr<SimMachine> machine);
SimPlatform& installDemoMachine();
// The demo machine with every task standing still, for tests that read the
// progress it starts with.
SimPlatform& installStillDemoMachine();
// A machine file of tests/machines (the directory named by QV_TEST_MACHINES).
std::string testMachinePath(const std::string& name);
SimPlatform& installMachineFile(const std::string& name);

// The installed simulated platform.
SimPlatform& simPlatform();
SimMachine& simMachine();

// Request::str() of every logged call, or of the calls with this name.
std::vector<std::string> trace(const std::string& call = "");
// The request numbers of the logged ioctl calls, in order.
std::vector<unsigned long> ioctlRequests();

}  // namespace sim
