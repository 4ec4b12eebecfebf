#include "sim/Device.h"

namespace sim {

// The drivers' pass-through and the controllers' firmware plug in here, keyed
// by controller.driver ("qv-classic", "qv-heron", "qv-nv").
std::unique_ptr<Device> makeDevice(SimMachine&, Controller&)
{
    return nullptr;
}

}  // namespace sim
