#pragma once
// The newer families' command set. Its only state is the enclosure cache;
// every operation reaches the controller named by byte 1 of its handle
// through the OS layer, one request per parameter or command.
#include <array>
#include <cstddef>
#include <cstdint>

#include "api/ObjectHandle.h"
#include "commandsets/heron/HeronPackets.h"

// One enclosure's cached description (filled by enclosure discovery).
struct EnclosureCacheRecord {
    static constexpr std::size_t kSize = 736;
    std::array<std::uint8_t, kSize> bytes;
};
static_assert(sizeof(EnclosureCacheRecord) == EnclosureCacheRecord::kSize, "cache record is 736 bytes");

class FamilyHeron {
public:
    static constexpr std::size_t kEnclosureCacheRecords = 64;

    FamilyHeron();

    // ---- Core ----

    // Reads one parameter into out. outLength bytes of out are zeroed first;
    // at most outLength bytes of the value are delivered.
    int getParameter(ObjectHandle handle, void* out, int outLength, int table, int parameter, int size);
    // Writes size bytes of in; length is not looked at.
    int setParameter(ObjectHandle handle, const void* in, int length, int table, int parameter, int size);
    // Ten attempts at the controller lock, back to back.
    int lockController(ObjectHandle handle, std::uint32_t timeout);
    int unlockController(ObjectHandle handle);
    // 3 on machines named exactly "x86_64" or "ppc64", else 2; asked anew each time.
    int getAddressWordCount();
    // Base size of a data-carrying command plus the address words.
    std::uint8_t commandSize(int base) { return static_cast<std::uint8_t>(base + getAddressWordCount()); }

    // One driver request on the handle's controller: open, send, close. The
    // header is zeroed here and given the control code; the packet is sent
    // as the caller built it and comes back as the driver returned it.
    int sendRequest(ObjectHandle handle, std::uint32_t controlCode, HeronCommandPacket& packet,
                    std::uint8_t* data, std::uint32_t dataLength, HeronDriverHeader* headerOut = nullptr);
    // A zeroed packet with the firmware command's opcode and size.
    static HeronCommandPacket makeCommand(std::uint8_t opcode, std::uint8_t size);

    // ---- Controller information ----

    int getControllerModel(ObjectHandle controller, char* model);          // 64 bytes
    int getControllerSerialNumber(ObjectHandle controller, char* serial);  // 32 bytes
    int setControllerSerialNumber(ObjectHandle controller, const char* serial);
    int getPcbVersion(ObjectHandle controller, char* version);             // 32 bytes each
    int getAchipVersion(ObjectHandle controller, char* version);
    int getPchipVersion(ObjectHandle controller, char* version);
    int getFirmwareVersion(ObjectHandle controller, char* version);
    int getBiosVersion(ObjectHandle controller, char* version);
    int getMonitorVersion(ObjectHandle controller, char* version);
    int getCapabilityLevel(ObjectHandle controller, std::uint32_t& level);
    int getAvailableMemory(ObjectHandle controller, std::uint32_t& memory);
    int getPortCount(ObjectHandle controller, std::int32_t& count);
    int getDriveCount(ObjectHandle controller, std::int32_t& count);
    int getUnitCount(ObjectHandle controller, std::int32_t& count);
    int getErrorLog(ObjectHandle controller, char* log);       // 32768 bytes
    int getControllerLog(ObjectHandle controller, char* log);  // 32768 bytes

    // ---- Units ----

    // Table 0x300 + unit parameter 16.
    int getVolumeCount(ObjectHandle unit, std::uint32_t& count);

    // ---- Battery backup unit (table 0x8006) ----

    // Parameter 64, without looking at the status word.
    int getBbuOnlineState(ObjectHandle controller, std::int32_t& state);
    // A unit switched off fails with API error 90; an unreadable word is 0.
    int getBbuStatusWord(ObjectHandle controller, std::uint32_t& word);
    int getBbuPresence(ObjectHandle controller, std::int32_t& present);    // 1 or 0
    int getBatteryPresence(ObjectHandle controller, std::int32_t& present);
    int getBbuReady(ObjectHandle controller, std::int32_t& ready);         // 8 or 0
    int getBatteryVoltageStatus(ObjectHandle controller, std::int32_t& status);      // 0..4, -1
    int getBatteryTemperatureStatus(ObjectHandle controller, std::int32_t& status);  // 0..4, -1
    int getBbuStatusBit11(ObjectHandle controller, std::int32_t& flag);
    int getBbuStatusBit14(ObjectHandle controller, std::int32_t& flag);
    int getBbuSerialNumber(ObjectHandle controller, char* serial);        // 32 bytes
    int getBbuFirmwareVersion(ObjectHandle controller, char* version);    // 32 bytes
    int getBbuBootloaderVersion(ObjectHandle controller, char* version);  // 32 bytes
    int getBbuPcbRevision(ObjectHandle controller, std::int32_t& revision);
    int getBbuParam7(ObjectHandle controller, char* value);               // 64 bytes
    int getBatteryInstallationDate(ObjectHandle controller, char* date);  // 16 bytes
    int getLastCapacityTestDate(ObjectHandle controller, char* date);     // 16 bytes
    int getEstimatedBackupCapacity(ObjectHandle controller, std::uint32_t& hours);
    int getBbuParam11(ObjectHandle controller, std::int32_t& value);
    int getBbuParam16(ObjectHandle controller, std::int32_t& value);
    int getBbuStatus(ObjectHandle controller, std::int32_t& status);      // 0..9, -1
    int enableBbu(ObjectHandle controller);
    int disableBbu(ObjectHandle controller);
    int startBbuBatteryTest(ObjectHandle controller);
    int stopBbuBatteryTest(ObjectHandle controller);
    int sendFirmwareSubcommand24(ObjectHandle controller);

protected:
    int getText(ObjectHandle controller, int parameter, int size, char* out, std::size_t delivered);
    int getNumber(ObjectHandle controller, int table, int parameter, int size, std::uint32_t& value);
    int getLog(ObjectHandle controller, int parameter, char* log);

    std::array<EnclosureCacheRecord, kEnclosureCacheRecords> enclosureCache_;
};

// The process's command-set objects, built on first use.
FamilyHeron& familyHeron();
