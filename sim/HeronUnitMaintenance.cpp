// The newer firmware's unit commands: verify, add and remove drives, import,
// replacement and rebuild, flush, delete and export, and the single-drive
// units a rebuild makes of a free drive.
#include "sim/Bytes.h"
#include "sim/HeronFirmware.h"

#include <vector>

namespace sim {

namespace {

std::vector<unsigned> portsOfMask(const std::uint8_t* mask)
{
    std::vector<unsigned> ports;
    for (unsigned p = 0; p < 128; ++p)
        if (mask[p / 8] & (1u << (p % 8))) ports.push_back(p);
    return ports;
}

}  // namespace

bool HeronFirmware::unitCommand(Command& c)
{
    const std::uint8_t unit = c.cmd[3];
    switch (c.cmd[0]) {
    case 0x05:  // verify: byte 7 1 start, 0x80 stop
        if (!units_.unit(unit)) refuse(c, heronRefusal(kErrUnitNotPresent));
        else if (c.cmd[7] == 0x80) units_.stopVerify(unit);
        else units_.startVerify(unit);
        return true;
    case 0x07:
        units_.importDrives(portsOfMask(c.cmd + 8));
        return true;
    case 0x09: {
        const std::string why = units_.attachReplacement(unit, c.cmd[6], std::nullopt);
        if (why == "unit") refuse(c, heronRefusal(kErrUnitNotPresent));
        else if (why == "replacement") refuse(c, heronRefusal(kErrReplaceRefused));
        else if (why == "degraded") refuse(c, heronRefusal(kErrNotDegraded));
        else if (why == "small") refuse(c, heronRefusal(kErrTooSmall));
        return true;
    }
    case 0x0A:  // no data
        if (c.dataLen != 0) refuse(c, heronRefusal(kErrSglSize));
        else if (!units_.takeOffline(c.cmd[7])) refuse(c, heronRefusal(kErrInvalidPort));
        return true;
    case 0x0E:
        if (!units_.unit(unit)) refuse(c, heronRefusal(kErrUnitNotPresent));
        return true;
    case 0x15:  // byte 7: 64 export; 128 (and the rescan's and drive removal's 0) delete
        if (!units_.removeUnit(unit, c.cmd[7] == 64)) refuse(c, heronRefusal(kErrUnitNotPresent));
        return true;
    case 0x17:
        if (!units_.startRebuild(unit)) refuse(c, heronRefusal(kErrNotDegraded));
        return true;
    case 0x6F: reconfigureUnit(c); return true;
    case 0x74: {
        const int made = createFromRecords(c);
        if (made < 0) refuse(c, heronRefusal(kErrInvalidField));
        else c.cmd[3] = static_cast<std::uint8_t>(made);
        return true;
    }
    default: return false;
    }
}

}  // namespace sim
