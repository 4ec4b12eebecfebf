// The ATA pass-through commands of both firmwares (0x11 without data, 0xB1
// with data), carried out by the drive on the command's port.
#include "sim/ClassicFirmware.h"
#include "sim/DrivePages.h"
#include "sim/HeronFirmware.h"

namespace sim {

void HeronFirmware::ataCommand(Command& c)
{
    bool withData = c.cmd[0] == 0xB1;
    switch (runAta(units_, c.cmd[3], c.cmd + 8, withData, c.data, withData ? c.dataLen : 0)) {
    case AtaResult::Ok: return;
    case AtaResult::NoDrive: refuse(c, heronRefusal(kErrInvalidPort)); return;
    case AtaResult::ShortData: refuse(c, heronRefusal(kErrSglSize)); return;
    case AtaResult::Aborted: refuse(c, heronRefusal(kErrDriveAborted)); return;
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
