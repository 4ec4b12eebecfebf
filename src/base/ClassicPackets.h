#pragma once
// The older families' 512-byte command packet and the record of the
// parameter commands.
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/LittleEndian.h"

// Driver request numbers.
constexpr std::uint8_t kClassicCommandRequest = 31;
constexpr std::uint8_t kClassicEventRequest = 28;

// Firmware opcodes (the ones both families share are in
// commandsets/CommandSetSupport.h).
constexpr std::uint8_t kClassicScanPort = 0x06;
constexpr std::uint8_t kClassicImportDrives = 0x07;
constexpr std::uint8_t kClassicReplaceDrive = 0x09;
constexpr std::uint8_t kClassicRemoveDrive = 0x0A;
constexpr std::uint8_t kClassicDeleteUnit = 0x15;
constexpr std::uint8_t kClassicBackgroundTask = 0x17;
constexpr std::uint8_t kClassicMediaScan = 0x18;
constexpr std::uint8_t kClassicGetParameter = 0x52;
constexpr std::uint8_t kClassicSetParameter = 0x53;
constexpr std::uint8_t kClassicCreateUnit = 0x54;
constexpr std::uint8_t kClassicReadErrorLog = 0x59;
constexpr std::uint8_t kClassicFetchEvent = 0x5C;

struct ClassicCommandPacket {
    static constexpr std::size_t kSize = 512;
    static constexpr std::size_t kOpcode = 0;   // opcode in bits 0-4, SGL offset in bits 5-7
    static constexpr std::size_t kCommandSize = 1;
    static constexpr std::size_t kRequestId = 2;
    static constexpr std::size_t kUnit = 3;
    static constexpr std::size_t kStatus = 4;
    static constexpr std::size_t kFlags = 5;
    static constexpr std::size_t kCount = 6;    // u16
    static constexpr std::size_t kFields = 8;

    std::array<std::uint8_t, kSize> bytes{};

    std::uint8_t status() const { return bytes[kStatus]; }
    std::uint8_t flags() const { return bytes[kFlags]; }
};
static_assert(sizeof(ClassicCommandPacket) == ClassicCommandPacket::kSize, "packet is 512 bytes");

// u16 table, parameter id, low byte of the size, then the value.
struct ClassicParameterRecord {
    static constexpr std::size_t kHeadSize = 4;
    static void writeHead(std::uint8_t* p, std::uint16_t table, std::uint8_t parameter, int size)
    {
        putU16(p, table);
        p[2] = parameter;
        p[3] = static_cast<std::uint8_t>(size & 0xFF);
    }
};

// A unit's descriptor as the controller keeps it (at most 512 bytes).
struct ClassicUnitDescriptor {
    static constexpr std::size_t kSize = 512;
    std::array<std::uint8_t, kSize> bytes{};
};
