// The SCSI command to a drive (opcode 0x11 without data, 0xF1 with data):
// the drive on the command's port answers the few commands every SAS drive
// and every SATA drive behind the controller's translation knows; anything
// else ends in CHECK CONDITION with ILLEGAL REQUEST sense in the packet's
// status area.
#include "sim/Bytes.h"
#include "sim/HeronFirmware.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

const std::size_t kSenseLength = 18;

void putText(std::uint8_t* p, std::size_t n, const std::string& s)
{
    for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<std::uint8_t>(i < s.size() ? s[i] : ' ');
}

}  // namespace

void HeronFirmware::noDataCommand(Command& c)
{
    if (c.cmd[6] >= 0x80 && c.cmd[6] <= 0x83)
        scsiCommand(c);
    else
        ataCommand(c);
}

void HeronFirmware::scsiCommand(Command& c)
{
    const Drive* d = units_.drive(c.cmd[3]);
    if (!d || (d->status && !(*d->status & 0x80))) {
        refuse(c, heronRefusal(kErrInvalidPort));
        return;
    }
    const std::uint8_t* cdb = c.cmd + 12;
    std::vector<std::uint8_t> reply;
    switch (cdb[0]) {
    case 0x00: break;  // TEST UNIT READY
    case 0x12:         // INQUIRY
        reply.assign(36, 0);
        reply[2] = 5;
        reply[3] = 2;
        reply[4] = 31;
        putText(&reply[8], 8, (d->interface & 2) ? "QUVEX" : "ATA");
        putText(&reply[16], 16, d->model);
        putText(&reply[32], 4, d->firmware);
        break;
    case 0x25:  // READ CAPACITY (10)
        reply.assign(8, 0);
        putBe32(&reply[0], d->capacity ? d->capacity - 1 : 0);
        putBe32(&reply[4], 512);
        break;
    default: {
        // Fixed-format sense: ILLEGAL REQUEST, invalid command operation code.
        std::uint8_t sense[kSenseLength] = {0x70, 0, 0x05, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0x20, 0x00};
        std::memcpy(c.packet, sense, kSenseLength);
        Refusal r = heronRefusal(kErrDriveAborted);
        r.status = 0x02;
        refuse(c, r);
        return;
    }
    }
    if (c.data && c.dataLen) std::memcpy(c.data, reply.data(), std::min(reply.size(), c.dataLen));
}

}  // namespace sim
