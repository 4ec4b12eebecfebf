/*
 * Chooses the pass-through front-end for a controller by its driver name, and rebuilds every
 * front-end when the task step changes. The three driver names tested here get a device; any other
 * driver gets nullptr.
 */
#include "sim/Device.h"

#include "sim/Drivers.h"
#include "sim/SimMachine.h"

namespace sim {

std::unique_ptr<Device> makeDevice(SimMachine& machine, Controller& controller)
{
    return makeDeviceAt(machine, controller, "firmware");
}

std::unique_ptr<Device> makeDeviceAt(SimMachine& machine, Controller& controller, const std::string& where)
{
    if (controller.driver == "qv-classic") return std::make_unique<ClassicDriver>(machine, controller, where);
    if (controller.driver == "qv-heron" || controller.driver == "qv-nv")
        return std::make_unique<HeronDriver>(machine, controller, where);
    return nullptr;
}

void setTaskStep(SimMachine& machine, unsigned step)
{
    for (Controller& c : machine.controllers) {
        if (c.driver != "qv-classic" && c.driver != "qv-heron" && c.driver != "qv-nv") continue;
        // A missing or non-object firmware slot becomes an empty object so that taskStep can be
        // set in it.
        if (!c.firmware.is_object()) c.firmware = nlohmann::json::object();
        c.firmware["taskStep"] = step;
        // The device was built from the slots when the machine was read.
        c.device = makeDevice(machine, c);
    }
}

}  // namespace sim
