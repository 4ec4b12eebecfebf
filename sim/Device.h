#pragma once
// What stands behind a controller's device node: the driver front-end with the
// controller's firmware and enclosures. SimPlatform hands it every ioctl made
// on an open node of that controller.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sim {

class SimMachine;
struct Controller;

class Device {
public:
    virtual ~Device() = default;

    // One request on the controller's node. buf holds len bytes (null when len
    // is 0); the device must not touch bytes past len. Returns 0 or an errno;
    // result is the ioctl's return value when it succeeds.
    virtual int ioctl(unsigned long request, std::uint8_t* buf, std::size_t len, int& result) = 0;

    // Writes live state back into the controller's JSON slots (firmware,
    // enclosures); called before the machine is saved.
    virtual void flush() {}

    // The device as it stands, for the same controller in a copy of the
    // machine; nullptr when it cannot be copied (it is built from the slots).
    virtual std::unique_ptr<Device> copyFor(SimMachine&, Controller&) const { return nullptr; }
};

using DeviceFactory = std::function<std::unique_ptr<Device>(SimMachine&, Controller&)>;

// The drivers' front-ends, chosen by the controller's driver. Built on the
// controller's first request; nullptr while nothing answers for it (its
// requests then fail with ENOTTY).
std::unique_ptr<Device> makeDevice(SimMachine& machine, Controller& controller);
// As makeDevice; a bad firmware slot's MachineError names where it is.
std::unique_ptr<Device> makeDeviceAt(SimMachine& machine, Controller& controller, const std::string& where);

// Every controller with firmware moves its running tasks on by step percent
// each run (the firmware slot's "taskStep").
void setTaskStep(SimMachine& machine, unsigned step);

}  // namespace sim
