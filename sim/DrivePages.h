#pragma once
// The ATA pass-through as a simulated drive carries it out, for both
// command sets' firmware.
#include "sim/UnitModel.h"

#include <cstddef>
#include <cstdint>

namespace sim {

enum class AtaResult { Ok, NoDrive, ShortData, Aborted };

// taskFile: the 12 register bytes of the command (its bytes 8 to 19),
// written back as the drive leaves them. A data command fills the data area,
// at most dataLen bytes; it needs the sector count's length (131072 bytes
// for a count of 0).
AtaResult runAta(const UnitModel& model, unsigned port, std::uint8_t* taskFile, bool withData, std::uint8_t* data,
                 std::size_t dataLen);

}  // namespace sim
