#pragma once
// The ATA pass-through as both command sets carry it: the firmware command
// holds the protocol at byte 6, then the task-file registers (features,
// sector count, LBA low, mid and high as 16-bit words, device, command).
#include <cstdint>

#include "base/ObjectHandle.h"
#include "base/LittleEndian.h"

// Firmware opcodes of the pass-through.
constexpr std::uint8_t kAtaNoData = 0x11;
constexpr std::uint8_t kAtaWithData = 0xB1;

// The caller's register variables: sent as they stand and given back as
// the drive left them.
struct AtaRegisters {
    std::uint16_t& features;
    std::uint16_t& sectorCount;
    std::uint16_t& lbaLow;
    std::uint16_t& lbaMid;
    std::uint16_t& lbaHigh;
    std::uint8_t& device;
    std::uint8_t& command;

    // What a data command moves: whole sectors, and a count of 0 means 256.
    std::uint32_t transferLength() const
    {
        return sectorCount == 0 ? 131072 : std::uint32_t{sectorCount} * 512;
    }

    // A command without data always goes as protocol 8.
    void pack(std::uint8_t* cmd, std::uint16_t protocol, bool withData) const
    {
        putU16(cmd + 6, withData ? protocol : 8);
        putU16(cmd + 8, features);
        putU16(cmd + 10, sectorCount);
        putU16(cmd + 12, lbaLow);
        putU16(cmd + 14, lbaMid);
        putU16(cmd + 16, lbaHigh);
        cmd[18] = device;
        cmd[19] = command;
    }

    void unpack(const std::uint8_t* cmd)
    {
        features = getU16(cmd + 8);
        sectorCount = getU16(cmd + 10);
        lbaLow = getU16(cmd + 12);
        lbaMid = getU16(cmd + 14);
        lbaHigh = getU16(cmd + 16);
        device = cmd[18];
        command = cmd[19];
    }
};

// The one-sector page reads (PIO data-in) of the drive queries.
struct AtaPageRead {
    std::uint16_t features, lbaMid, lbaHigh;
    std::uint8_t command;
};
constexpr AtaPageRead kSmartReadData{0xD0, 0x4F, 0xC2, 0xB0};
constexpr AtaPageRead kIdentifyDevice{0, 0, 0, 0xEC};

// extra: what the family's sendAtaCommand takes after the data.
template <class Family, class... Extra>
int readAtaPage(Family& family, ObjectHandle drive, const AtaPageRead& read, std::uint8_t* data, Extra... extra)
{
    std::uint16_t features = read.features, count = 1, lbaLow = 0, lbaMid = read.lbaMid, lbaHigh = read.lbaHigh;
    std::uint8_t device = 0, command = read.command;
    return family.sendAtaCommand(drive, 1, 13, features, count, lbaLow, lbaMid, lbaHigh, device, command, data,
                                 extra...);
}
