#pragma once
// How a simulated controller refuses a command. The newer firmware writes
// the status byte of the command, the 16-bit error code at packet byte 22 and
// two NUL-terminated texts from byte 26 (an additional text, then its own
// message); the older firmware writes the status and flags bytes.
#include "sim/SimFaults.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace sim {

struct Refusal {
    unsigned status = 0xC1;    // command status byte; never 0
    unsigned flags = 0;        // older family: the flags byte
    unsigned error = 0;        // newer family: the firmware error code
    std::string extra;         // newer: first text
    std::string message;       // newer: second text, the controller's own words
    bool unterminated = false; // newer: texts fill the packet to its end with no NUL
};

// A newer-family refusal of code, worded as the tool's table renders it:
// "(0x03:0x010C): Parameter index does not exist", no additional text.
Refusal heronRefusal(unsigned code);
// An older-family refusal of code (flags * 256 + status).
Refusal classicRefusal(unsigned code);
// What a "controller" fault entry asks for.
Refusal refusalFromFault(const Fault& f);

// Writes the refusal into a 1024-byte newer packet.
void writeHeronRefusal(std::uint8_t* packet, std::size_t size, const Refusal& r);

// Newer firmware error codes the simulated firmware answers with.
enum : unsigned {
    kErrInvalidOpcode = 0x0101,
    kErrSglSize = 0x0103,
    kErrUnitNotPresent = 0x010A,
    kErrNoTable = 0x010B,
    kErrNoParam = 0x010C,
    kErrInvalidField = 0x010D,  // of the command, or of an enclosure's CDB
    kErrParamSize = 0x010F,
    // The image download (HeronFlash.cpp).
    kErrNextImageBuffer = 0x0231,
    kErrImageArchitecture = 0x0232,
    kErrImageSignature = 0x0233,
    kErrImageChecksum = 0x0234,
    kErrImageOverflow = 0x0235,
};
// Older controller codes (flags * 256 + status).
enum : unsigned {
    kClassicUnsupportedOpcode = 0x00D2,
    kClassicUnsupportedCommand = 0x00DB,
    kClassicBadSize = 0x0EC1,
    kClassicNoTable = 0x15C1,
    kClassicNoParam = 0x16C1,
    kClassicUpgradeImageError = 0x2DC1,
};

}  // namespace sim
