#pragma once
// How a simulated controller refuses a command. The newer firmware writes
// the status byte of the command, the 16-bit error code at packet byte 22 and
// two NUL-terminated texts from byte 26 (an additional text, then its own
// message); the older firmware writes the status and flags bytes.
#include "sim/SimFaults.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sim {

struct Refusal {
    unsigned status = 0xC1;    // command status byte; never 0
    unsigned flags = 0;        // older family: the flags byte
    unsigned error = 0;        // newer family: the firmware error code
    std::string extra;         // newer: first text
    std::string message;       // newer: second text, the controller's own words
    bool unterminated = false; // newer: texts fill the packet to its end with no NUL
};

// A newer-family refusal of code, worded as the newer controllers word it
// (heronErrorTexts): "(0x03:0x010C): Parameter index does not exist", no
// additional text. A code missing from that table goes without a text of
// its own, so the tool words it from its table.
Refusal heronRefusal(unsigned code);
// Every newer error code the simulated firmware refuses with, in ascending
// order, with the controller's text for it.
const std::vector<std::pair<unsigned, const char*>>& heronErrorTexts();
// An older-family refusal of code (flags * 256 + status).
Refusal classicRefusal(unsigned code);
// What a "controller" fault entry asks for.
Refusal refusalFromFault(const Fault& f);

// Writes the refusal into a 1024-byte newer packet.
void writeHeronRefusal(std::uint8_t* packet, std::size_t size, const Refusal& r);

// Newer firmware error codes the simulated firmware answers with; each has
// its text in heronErrorTexts.
enum : unsigned {
    kErrInvalidOpcode = 0x0101,
    kErrSglSize = 0x0103,
    kErrUnitNotPresent = 0x010A,
    kErrNoTable = 0x010B,
    kErrNoParam = 0x010C,
    kErrInvalidField = 0x010D,  // of the command, or of an enclosure's CDB
    kErrInvalidPort = 0x010E,
    kErrParamSize = 0x010F,
    // Unit maintenance and reshaping.
    kErrNotDegraded = 0x0121,
    kErrReplaceRefused = 0x0123,
    kErrTooSmall = 0x0124,
    kErrUnitOffline = 0x0128,
    kErrSplit = 0x012A,
    kErrJoin = 0x012B,
    kErrDriveAborted = 0x020A,
    // The image download (HeronFlash.cpp).
    kErrNextImageBuffer = 0x0231,
    kErrImageArchitecture = 0x0232,
    kErrImageSignature = 0x0233,
    kErrImageChecksum = 0x0234,
    kErrImageOverflow = 0x0235,
    // The battery backup unit (HeronBattery.cpp).
    kErrBbuStateChange = 0x0301,
    kErrBbuInUse = 0x0302,
    kErrBbuNotAvailable = 0x0381,
    kErrBbuNotPresent = 0x0382,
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
