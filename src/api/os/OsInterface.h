/*
 * Gives the command sets static entry points that each fetch the process's OsLinux through
 * osLinux() and forward the call, so the first use of any of them builds and starts the driver
 * layer. No state is kept here; the controller directory and family table live in OsLinux. A
 * caller opens a controller to get an fd, passes that fd to the send calls, then closes it with
 * closeController.
 */
#pragma once
// The facade through which the command sets reach the operating system.
// Each operation forwards to the process's OsLinux.
#include <cstdint>
#include <string>

#include "api/os/OsLinux.h"
#include "base/ObjectHandle.h"

class OsInterface {
public:
    static int getControllerList(ControllerList& list) { return osLinux().getControllerList(list); }
    static int openController(const ObjectHandle& controller, int& fd)
    {
        return osLinux().openController(controller, fd);
    }
    static int closeController(int fd) { return osLinux().closeController(fd); }
    static int getControllerFamily(ObjectHandle controller) { return osLinux().getControllerFamily(controller); }
    static int sendClassicCommand(int& fd, ClassicCommandPacket& packet, std::uint8_t* data,
                                  std::uint32_t dataLength, std::uint8_t request)
    {
        return osLinux().sendClassicCommand(fd, packet, data, dataLength, request);
    }
    static int sendHeronCommand(int& fd, HeronDriverHeader& header, HeronCommandPacket& packet,
                                std::uint8_t* data, std::uint32_t dataLength, std::uint8_t option1 = 0,
                                std::uint8_t option2 = 255)
    {
        // The two options default here to 0 and 255 when a caller leaves them out.
        return osLinux().sendHeronCommand(fd, header, packet, data, dataLength, option1, option2);
    }
    static int notifyUnitChange(const ObjectHandle& controller, const ObjectHandle& unit, std::uint8_t change,
                                LunSet* changed = nullptr)
    {
        return osLinux().notifyUnitChange(controller, unit, change, changed);
    }
    // No changed set is passed on, so callers through this facade do not learn which LUNs the
    // kernel changed.
    static int changeUnitLuns(const ObjectHandle& controller, const ObjectHandle& unit, std::uint8_t change,
                              LunSet luns)
    {
        return osLinux().changeUnitLuns(controller, unit, change, luns);
    }
    // Linux has no mapping from a device name to a unit: always API error 2.
    static int getDeviceUnit(const std::string& deviceName, std::int32_t& controller, std::int32_t& unit);
};
