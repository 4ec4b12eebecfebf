// The older firmware's unit commands: verify, scan port, import, replacement,
// background tasks, remove drive, flush, delete and export, media scan;
// the create (0x54) is in ClassicUnitCreate.cpp.
#include "sim/Bytes.h"
#include "sim/ClassicFirmware.h"

#include <vector>

namespace sim {

namespace {

enum : unsigned {
    kInvalidUnit = 0x00CB,
    kNoDrive = 0x41C4,
    kBadReplacementType = 0x32C4,
    kNotMember = 0x3EC4,
    kTooSmall = 0x40C4,
};

// Bit p of the mask selects port p, and only bits 0-15 are read. Example: 0x05 gives ports 0 and
// 2, in rising order.
std::vector<unsigned> portsOfMask(std::uint32_t mask)
{
    std::vector<unsigned> ports;
    for (unsigned p = 0; p < 16; ++p)
        if (mask & (1u << p)) ports.push_back(p);
    return ports;
}

}  // namespace

// Byte 0 picks the command and byte 3 names the unit where one is taken. The result is true
// whenever the opcode is one of these, even if it was refused.
bool ClassicFirmware::unitCommand(Command& c)
{
    std::uint8_t* p = c.packet;
    const std::uint8_t unit = p[3];
    switch (p[0]) {
    case 0x05:
        // A byte 7 of 0x80 stops the verify, and any other value starts it.
        if (!units_.unit(unit)) refuse(c, classicRefusal(kInvalidUnit));
        else if (p[7] == 0x80) units_.stopVerify(unit);
        else units_.startVerify(unit);
        return true;
    case 0x06:
        for (unsigned port : portsOfMask(getU32(p + 8))) units_.bringOnline(port);
        return true;
    case 0x07:
        units_.importDrives(portsOfMask(getU32(p + 8)));
        return true;
    case 0x09: {
        // An empty or unrecognised reason word leaves the packet unrefused.
        const std::string why = units_.attachReplacement(unit, p[6], p[7]);
        if (why == "unit") refuse(c, classicRefusal(kInvalidUnit));
        else if (why == "replacement") refuse(c, classicRefusal(kBadReplacementType));
        else if (why == "degraded") refuse(c, classicRefusal(kNotMember));
        else if (why == "small") refuse(c, classicRefusal(kTooSmall));
        return true;
    }
    case 0x0A:
        // Here byte 7 is the drive's port, not a unit.
        if (!units_.takeOffline(p[7])) refuse(c, classicRefusal(kNoDrive));
        return true;
    case 0x0E:
    case 0x18:
        // Neither opcode changes the model, and only 0x0E checks that the unit exists.
        if (p[0] == 0x0E && !units_.unit(unit)) refuse(c, classicRefusal(kInvalidUnit));
        return true;
    case 0x15:
        // A byte 7 of 128 passes false, and any other value passes true.
        if (!units_.removeUnit(unit, p[7] != 128)) refuse(c, classicRefusal(kInvalidUnit));
        return true;
    case 0x17: {
        // Byte 6: the action in bits 0-5, the task in bits 6-7.
        const unsigned action = p[6] & 0x3F, task = p[6] >> 6;
        bool done = false;
        // Example: byte 6 = 0x84 gives action 4 and task 2, so a rebuild starts. 0x04 sets the
        // unit running and 0x02 stops it. Any other action leaves done false and is refused as an
        // invalid unit.
        if (action == 4 && (task == 2 || task == 3)) done = units_.startRebuild(unit);
        else if (action == 4) done = units_.setRunning(unit, true);
        else if (action == 2) done = units_.setRunning(unit, false);
        if (!done) refuse(c, classicRefusal(kInvalidUnit));
        return true;
    }
    case 0x54:
        createUnit(c);
        return true;
    default: return false;
    }
}

}  // namespace sim
