// Removing a drive from the newer firmware's configuration (opcode 0x0A,
// the port in byte 7): the port is empty afterwards, as if the drive had
// been pulled, until a rescan finds what the machine file still holds.
#include "sim/HeronFirmware.h"

#include <algorithm>

namespace sim {

void HeronFirmware::removeDrive(Command& c)
{
    const unsigned port = c.cmd[7];
    auto& drives = units_.drives();
    auto it = std::find_if(drives.begin(), drives.end(), [&](const Drive& d) { return d.port == port; });
    if (it == drives.end()) {
        Refusal r = heronRefusal(0x010E);
        r.message = "(0x03:0x010E): Invalid operation for specified port";
        refuse(c, r);
        return;
    }
    // A drive still serving a unit stays: the unit operations take it out.
    if (units_.unitOfPort(port)) {
        Refusal r = heronRefusal(0x010E);
        r.message = "(0x03:0x010E): Invalid operation for specified port";
        refuse(c, r);
        return;
    }
    drives.erase(it);
}

}  // namespace sim
