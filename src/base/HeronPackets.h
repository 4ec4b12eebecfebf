#pragma once
// The newer families' driver request: a 24-byte header, a 1024-byte command
// packet and the data. The packet's first 128 bytes are a status area; the
// firmware command starts at byte 128.
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/LittleEndian.h"

// Driver requests (also the ioctl request numbers).
constexpr std::uint32_t kHeronCompatibilityRecord = 0x101;
constexpr std::uint32_t kHeronLastEvent = 0x102;
constexpr std::uint32_t kHeronFirstEvent = 0x103;
constexpr std::uint32_t kHeronNextEvent = 0x104;
constexpr std::uint32_t kHeronPreviousEvent = 0x105;
constexpr std::uint32_t kHeronLock = 0x106;
constexpr std::uint32_t kHeronUnlock = 0x107;
constexpr std::uint32_t kHeronFirmwareCommand = 0x108;

// Driver statuses.
constexpr std::uint32_t kHeronNotLocked = 0x1001;
constexpr std::uint32_t kHeronAlreadyLocked = 0x1002;
constexpr std::uint32_t kHeronNoMoreEvents = 0x1003;
constexpr std::uint32_t kHeronAenClobber = 0x1004;

// Firmware opcodes (the ones both families share are in
// commandsets/CommandSetSupport.h).
constexpr std::uint8_t kHeronAddDrives = 0x06;
constexpr std::uint8_t kHeronImport = 0x07;
constexpr std::uint8_t kHeronAttach = 0x09;
constexpr std::uint8_t kHeronRemoveDrive = 0x0A;
constexpr std::uint8_t kHeronEnclosureCommand = 0x10;
constexpr std::uint8_t kHeronScsiNoData = 0x11;
constexpr std::uint8_t kHeronDelete = 0x15;
constexpr std::uint8_t kHeronRebuild = 0x17;
constexpr std::uint8_t kHeronBatteryTest = 0x1E;
constexpr std::uint8_t kHeronSubcommand = 0x1F;
constexpr std::uint8_t kHeronGetParameter = 0x52;
constexpr std::uint8_t kHeronSetParameter = 0x53;
constexpr std::uint8_t kHeronPostEvent = 0x5B;
constexpr std::uint8_t kHeronReconfigure = 0x6F;
constexpr std::uint8_t kHeronCreate = 0x74;
constexpr std::uint8_t kHeronScsiWithData = 0xF1;

struct HeronDriverHeader {
    static constexpr std::size_t kSize = 24;
    static constexpr std::size_t kControlCode = 0;
    static constexpr std::size_t kDriverStatus = 4;
    static constexpr std::size_t kRequestBytes = 8;  // 12 bytes of the request's own
    static constexpr std::size_t kDataLength = 20;

    std::array<std::uint8_t, kSize> bytes{};

    std::uint32_t controlCode() const { return getU32(&bytes[kControlCode]); }
    void setControlCode(std::uint32_t v) { putU32(&bytes[kControlCode], v); }
    std::uint32_t driverStatus() const { return getU32(&bytes[kDriverStatus]); }
    std::uint32_t dataLength() const { return getU32(&bytes[kDataLength]); }
    void setDataLength(std::uint32_t v) { putU32(&bytes[kDataLength], v); }
};
static_assert(sizeof(HeronDriverHeader) == HeronDriverHeader::kSize, "header is 24 bytes");

struct HeronCommandPacket {
    static constexpr std::size_t kSize = 1024;
    static constexpr std::size_t kErrorCode = 22;    // u16, after a refusal
    static constexpr std::size_t kErrorTexts = 26;   // two NUL-terminated texts
    static constexpr std::size_t kSendFlag = 124;    // 0x80 when sent
    static constexpr std::size_t kCommand = 128;     // the firmware command
    // Offsets within the command.
    static constexpr std::size_t kOpcode = 0;
    static constexpr std::size_t kCommandSize = 1;   // in 32-bit words
    static constexpr std::size_t kRequestId = 2;
    static constexpr std::size_t kTarget = 3;
    static constexpr std::size_t kStatus = 4;
    static constexpr std::size_t kFlags = 5;
    static constexpr std::size_t kCount = 6;         // u16

    std::array<std::uint8_t, kSize> bytes{};

    std::uint8_t* command() { return &bytes[kCommand]; }
    const std::uint8_t* command() const { return &bytes[kCommand]; }
    std::uint8_t commandStatus() const { return bytes[kCommand + kStatus]; }
    std::uint16_t errorCode() const { return getU16(&bytes[kErrorCode]); }
};
static_assert(sizeof(HeronCommandPacket) == HeronCommandPacket::kSize, "packet is 1024 bytes");

// The data of a parameter get or set: table id with bit 15 set, parameter
// id, size, 0, then the value.
struct ParameterRecord {
    static constexpr std::size_t kHeadSize = 8;
    static void writeHead(std::uint8_t* p, std::uint16_t table, std::uint16_t parameter, std::uint16_t size)
    {
        putU16(p, static_cast<std::uint16_t>(table | 0x8000));
        putU16(p + 2, parameter);
        putU16(p + 4, size);
        putU16(p + 6, 0);
    }
};

// The lock request's data: u32 time-out, then 8 zero bytes.
constexpr std::size_t kHeronLockRecordSize = 12;
