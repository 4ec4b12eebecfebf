/*
 * Installs simulated machines as the process platform for in-process tests and reads back the
 * calls they log. Every install ends in the overload taking a SimMachine, which resets process
 * state before handing a new SimPlatform to installPlatform. simPlatform finds that platform again
 * by dynamic_cast, and trace and ioctlRequests filter its request log.
 */
#include "sim/TestSupport.h"

#include "base/ProcessState.h"
#include "sim/Device.h"

#include <cstdlib>

namespace sim {

SimPlatform& installMachine(std::unique_ptr<SimMachine> machine)
{
    resetProcessState();
    auto p = std::make_unique<SimPlatform>(std::move(machine));
    // The reference is taken before ownership moves into installPlatform, because p is empty after
    // the move.
    SimPlatform& installed = *p;
    installPlatform(std::move(p));
    return installed;
}

SimPlatform& installMachine(const std::string& machineJson)
{
    return installMachine(machineFromText(machineJson));
}

SimPlatform& installDemoMachine()
{
    // Read once: a copy is the machine as just read, and costs a fraction.
    static const std::unique_ptr<SimMachine> demo = machineFromText(demoMachineText());
    return installMachine(demo->copy());
}

SimPlatform& installStillDemoMachine()
{
    // A fresh parse, not the cached demo, so setting the task step here leaves the copy
    // installDemoMachine hands out untouched.
    std::unique_ptr<SimMachine> demo = machineFromText(demoMachineText());
    setTaskStep(*demo, 0);
    return installMachine(std::move(demo));
}

std::string testMachinePath(const std::string& name)
{
    const char* dir = std::getenv("QV_TEST_MACHINES");
    // Without QV_TEST_MACHINES the path is relative to the working directory, e.g. name "a.json"
    // gives tests/machines/a.json.
    return std::string(dir ? dir : "tests/machines") + "/" + name;
}

SimPlatform& installMachineFile(const std::string& name)
{
    return installMachine(loadMachineFile(testMachinePath(name)));
}

SimPlatform& simPlatform()
{
    auto* p = dynamic_cast<SimPlatform*>(&platform());
    // Any other installed platform is refused, so the helpers below need one of the installs above
    // to have run.
    if (!p) throw MachineError("the installed platform is not the simulated one");
    return *p;
}

SimMachine& simMachine()
{
    return simPlatform().machine();
}

std::vector<std::string> trace(const std::string& call)
{
    std::vector<std::string> out;
    for (const Request& r : simPlatform().requests())
        if (call.empty() || r.call == call) out.push_back(r.str());
    return out;
}

std::vector<unsigned long> ioctlRequests()
{
    std::vector<unsigned long> out;
    for (const Request& r : simPlatform().requests("ioctl")) out.push_back(r.request);
    return out;
}

}  // namespace sim
