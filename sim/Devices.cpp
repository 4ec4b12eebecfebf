#include "sim/Device.h"

#include "sim/Drivers.h"
#include "sim/SimMachine.h"

namespace sim {

std::unique_ptr<Device> makeDevice(SimMachine& machine, Controller& controller)
{
    if (controller.driver == "qv-classic") return std::make_unique<ClassicDriver>(machine, controller);
    if (controller.driver == "qv-heron" || controller.driver == "qv-nv")
        return std::make_unique<HeronDriver>(machine, controller);
    return nullptr;
}

}  // namespace sim
