#pragma once
// The kernel drivers' pass-through front-ends. Each decodes the ioctl buffer
// the way the driver lays it out and hands the command to the controller's
// firmware; a buffer shorter than its layout says answers EINVAL, a request
// number the driver does not know ENOTTY.
//
// Older driver ("qv-classic"), requests 31 (firmware command) and 28 (next
// queued event): u32 data length @0, the 512-byte packet @512, data @1024.
//
// Newer driver and third variant ("qv-heron", "qv-nv"), control codes 0x101
// to 0x108 (also the request number): header @0 (u32 control code, u32 driver
// status @4, u32 data length @20), the 1024-byte packet @512, data @1536.
#include "sim/ClassicFirmware.h"
#include "sim/Device.h"
#include "sim/HeronFirmware.h"

namespace sim {

class ClassicDriver : public Device {
public:
    ClassicDriver(SimMachine& machine, Controller& controller, const std::string& where = "firmware");
    int ioctl(unsigned long request, std::uint8_t* buf, std::size_t len, int& result) override;
    void flush() override;
    ClassicFirmware& firmware() { return firmware_; }
    std::unique_ptr<Device> copyFor(SimMachine& machine, Controller& controller) const override;

private:
    ClassicDriver(SimMachine& machine, Controller& controller, const ClassicFirmware& firmware);

    SimMachine& machine_;
    Controller& controller_;
    ClassicFirmware firmware_;
};

class HeronDriver : public Device {
public:
    HeronDriver(SimMachine& machine, Controller& controller, const std::string& where = "firmware");
    int ioctl(unsigned long request, std::uint8_t* buf, std::size_t len, int& result) override;
    void flush() override;
    HeronFirmware& firmware() { return firmware_; }
    std::unique_ptr<Device> copyFor(SimMachine& machine, Controller& controller) const override;

    // Driver statuses.
    enum : std::uint32_t { kNotLocked = 0x1001, kAlreadyLocked = 0x1002, kNoMoreEvents = 0x1003, kAenClobber = 0x1004 };

private:
    HeronDriver(SimMachine& machine, Controller& controller, const HeronFirmware& firmware);
    std::uint32_t event(unsigned long code, std::uint8_t* data);

    SimMachine& machine_;
    Controller& controller_;
    HeronFirmware firmware_;
};

}  // namespace sim
