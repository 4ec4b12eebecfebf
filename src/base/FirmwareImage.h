#pragma once
// The records of a firmware download: the image's 64-byte header, the newer
// driver's compatibility record and the report the compatibility check fills.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/LittleEndian.h"

constexpr std::uint32_t kFirmwareImageMagic = 0xBADDECAF;
// The range of firmware SRLs this access interface works with.
constexpr std::uint16_t kApiSrlLowest = 24;
constexpr std::uint16_t kApiSrlHighest = 29;
// The newer families' download chunk.
constexpr std::size_t kFirmwareChunk = 8192;

struct FirmwareImageHeader {
    static constexpr std::size_t kSize = 64;
    static constexpr std::size_t kImageLength = 4;   // u32, the file's size
    static constexpr std::size_t kArchitecture = 12; // u32
    static constexpr std::size_t kWordA = 20;        // u16
    static constexpr std::size_t kWordB = 22;        // u16
    static constexpr std::size_t kSrlHigh = 24;      // u16
    static constexpr std::size_t kSrlLow = 26;       // u16
    static constexpr std::size_t kMagic = 28;        // u32
    static constexpr std::size_t kVersion = 48;      // 16 bytes, not necessarily terminated
    static constexpr std::size_t kVersionSize = 16;

    std::array<std::uint8_t, kSize> bytes{};

    std::uint32_t imageLength() const { return getU32(&bytes[kImageLength]); }
    std::uint32_t architecture() const { return getU32(&bytes[kArchitecture]); }
    std::uint16_t wordA() const { return getU16(&bytes[kWordA]); }
    std::uint16_t wordB() const { return getU16(&bytes[kWordB]); }
    std::uint16_t srlHigh() const { return getU16(&bytes[kSrlHigh]); }
    std::uint16_t srlLow() const { return getU16(&bytes[kSrlLow]); }
    std::uint32_t magic() const { return getU32(&bytes[kMagic]); }
};
static_assert(sizeof(FirmwareImageHeader) == FirmwareImageHeader::kSize, "header is 64 bytes");

struct DriverCompatibilityRecord {
    static constexpr std::size_t kSize = 128;
    static constexpr std::size_t kVersionSize = 38;  // the text's room, terminator included when short
    static constexpr std::size_t kSrlHighest = 38;
    static constexpr std::size_t kSrlLowest = 44;
    static constexpr std::size_t kSrl = 50;
    static constexpr std::size_t kWordA = 52;
    static constexpr std::size_t kWordB = 54;

    std::array<std::uint8_t, kSize> bytes{};

    std::uint16_t srlHighest() const { return getU16(&bytes[kSrlHighest]); }
    std::uint16_t srlLowest() const { return getU16(&bytes[kSrlLowest]); }
    std::uint16_t srl() const { return getU16(&bytes[kSrl]); }
    std::uint16_t wordA() const { return getU16(&bytes[kWordA]); }
    std::uint16_t wordB() const { return getU16(&bytes[kWordB]); }
    // The version text, ending at its terminator or at the end of its field.
    std::string version() const;
};
static_assert(sizeof(DriverCompatibilityRecord) == DriverCompatibilityRecord::kSize, "record is 128 bytes");

// Zero-filled, and filled only by a check that passed. Every text field ends
// with a zero byte within the field.
struct FirmwareCompatibilityReport {
    static constexpr std::size_t kSize = 227;
    static constexpr std::size_t kApiCompatible = 0;
    static constexpr std::size_t kApiVersion = 1;
    static constexpr std::size_t kApiVersionSize = 32;
    static constexpr std::size_t kDriverCompatible = 33;
    static constexpr std::size_t kDriverVersion = 34;
    static constexpr std::size_t kDriverVersionSize = 128;
    static constexpr std::size_t kImageCompatible = 162;
    static constexpr std::size_t kFirmwareVersion = 163;
    static constexpr std::size_t kFirmwareVersionSize = 32;
    static constexpr std::size_t kImageVersion = 195;
    static constexpr std::size_t kImageVersionSize = 17;  // 16 bytes and the terminator

    std::array<std::uint8_t, kSize> bytes{};

    std::uint8_t apiCompatible() const { return bytes[kApiCompatible]; }
    std::uint8_t driverCompatible() const { return bytes[kDriverCompatible]; }
    std::uint8_t imageCompatible() const { return bytes[kImageCompatible]; }
    std::string apiVersion() const { return text(kApiVersion, kApiVersionSize); }
    std::string driverVersion() const { return text(kDriverVersion, kDriverVersionSize); }
    std::string firmwareVersion() const { return text(kFirmwareVersion, kFirmwareVersionSize); }
    std::string imageVersion() const { return text(kImageVersion, kImageVersionSize); }

    // Copies at most size - 1 bytes of the text, up to its first zero byte,
    // and terminates it within the field.
    void putText(std::size_t at, std::size_t size, const char* text, std::size_t textSize);

private:
    std::string text(std::size_t at, std::size_t size) const;
};
static_assert(sizeof(FirmwareCompatibilityReport) == FirmwareCompatibilityReport::kSize, "report is 227 bytes");

// The size of an image file, checked before any of it is read: only a
// regular file (a FIFO or a device could block the read or never end) of
// minimum bytes to the int range. -1 with the reason in the last-error record.
int statFirmwareImage(const char* path, std::size_t minimum, std::size_t& size);

// The whole image file, read once after statFirmwareImage: the bytes a
// caller examines are the bytes it downloads. -1 with the reason in the
// last-error record, also when the file changed size between the two.
int readFirmwareImage(const char* path, std::size_t minimum, std::vector<std::uint8_t>& image);
