// Command 0x06: drive auto-detection of the ports of a 32-byte mask (command
// bytes 8 to 39); byte 6 is 1 to switch it off, 0 to switch it on, which
// also takes in the drives waiting in those ports (the rescan's add-drives).
// The ports switched off are kept in the settings table, so they persist.
#include "sim/FirmwareTables.h"
#include "sim/HeronFirmware.h"
#include "sim/Refusal.h"

namespace sim {

void HeronFirmware::autoDetect(Command& c)
{
    const std::uint8_t mode = c.cmd[6];
    if (mode > 1) {
        refuse(c, heronRefusal(kErrInvalidOpcode));
        return;
    }
    std::vector<std::uint8_t> off(32, 0);
    if (const auto kept = params_.find(kSettingsTable, kAutoDetectOffParam)) {
        for (std::size_t i = 0; i < off.size() && i < kept->size(); ++i) off[i] = (*kept)[i];
    }
    for (std::size_t i = 0; i < off.size(); ++i) {
        const std::uint8_t mask = c.cmd[8 + i];
        off[i] = mode == 1 ? static_cast<std::uint8_t>(off[i] | mask) : static_cast<std::uint8_t>(off[i] & ~mask);
    }
    if (mode == 0) {
        for (unsigned p = 0; p < 128; ++p)
            if (c.cmd[8 + p / 8] & (1u << (p % 8))) units_.bringOnline(p);
    }
    params_.put(kSettingsTable, kAutoDetectOffParam, off);
}

}  // namespace sim
