// The ATA pass-through commands of both firmwares (0x11 without data, 0xB1
// with data), carried out by the drive on the command's port.
#include "sim/ClassicFirmware.h"
#include "sim/DrivePages.h"
#include "sim/HeronFirmware.h"

namespace sim {

namespace {

Refusal heronAtaRefusal(unsigned code, const char* text)
{
    Refusal r = heronRefusal(code);
    r.message = std::string(r.message, 0, r.message.find(": ") + 2) + text;
    return r;
}

}  // namespace

void HeronFirmware::ataCommand(Command& c)
{
    bool withData = c.cmd[0] == 0xB1;
    switch (runAta(units_, c.cmd[3], c.cmd + 8, withData, c.data, withData ? c.dataLen : 0)) {
    case AtaResult::Ok: return;
    case AtaResult::NoDrive: refuse(c, heronAtaRefusal(0x010E, "Invalid operation for specified port")); return;
    case AtaResult::ShortData: refuse(c, heronRefusal(kErrSglSize)); return;
    case AtaResult::Aborted: refuse(c, heronAtaRefusal(0x020A, "Drive aborted command")); return;
    }
}

void ClassicFirmware::ataCommand(Command& c)
{
    bool withData = c.packet[0] == 0xB1;
    switch (runAta(units_, c.packet[3], c.packet + 8, withData, c.data, withData ? c.dataLen : 0)) {
    case AtaResult::Ok: return;
    case AtaResult::NoDrive: refuse(c, classicRefusal(0x00C4)); return;
    case AtaResult::ShortData: refuse(c, classicRefusal(kClassicBadSize)); return;
    case AtaResult::Aborted: refuse(c, classicRefusal(0x09C7)); return;
    }
}

}  // namespace sim
