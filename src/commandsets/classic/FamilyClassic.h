#pragma once
// The older families' command set: 512-byte command packets through the
// older driver, one request per parameter or command. No state.
#include <cstdint>
#include <string>

#include "base/ClassicPackets.h"
#include "base/EventRecord.h"
#include "base/ObjectHandle.h"
#include "commandsets/ControllerIdentity.h"
#include "commandsets/ControllerInfo.h"

class FamilyClassic : public ControllerIdentity<FamilyClassic> {
public:
    // ---- Core ----

    // Reads size bytes of one parameter into out; out is untouched on
    // failure. unit goes into packet byte 3 (only table 0x406 uses it).
    int getParameter(ObjectHandle controller, std::uint16_t table, std::uint8_t parameter, int size, void* out,
                     std::uint8_t unit);
    int setParameter(ObjectHandle controller, std::uint16_t table, std::uint8_t parameter, int size,
                     const void* in, std::uint8_t unit);
    // Opens the controller, sends the packet (request 31 unless given) and
    // closes it again; the packet comes back as the driver returned it.
    int sendCommand(ObjectHandle controller, ClassicCommandPacket& packet, std::uint8_t* data = nullptr,
                    std::uint32_t dataLength = 0, std::uint8_t request = kClassicCommandRequest);
    // A zeroed packet with byte 0 (opcode and SGL offset) and the size.
    static ClassicCommandPacket makeCommand(std::uint8_t firstByte, std::uint8_t size);

    // ---- One-shot commands ----

    int sendScanPortCommand(ObjectHandle drive);
    int sendImportDrivesCommand(ObjectHandle controller, std::uint32_t portMask);
    int sendReplaceDriveCommand(ObjectHandle controller, std::uint8_t unit, std::uint8_t failedMember,
                                std::uint8_t replacementUnit);
    int sendRemoveDriveCommand(ObjectHandle controller, std::uint8_t byte6, std::uint8_t byte7, std::uint8_t byte3);
    // mode: 128 delete, 0 export.
    int sendDeleteUnitCommand(ObjectHandle unit, std::uint8_t mode);
    int sendBackgroundTaskCommand(ObjectHandle controller, std::uint8_t unit, std::uint8_t action,
                                  std::uint8_t task, std::uint8_t subunit);
    // On success the depth-1 handle of the unit the controller created.
    int sendCreateUnitCommand(ObjectHandle controller, int dataLength, std::uint8_t* descriptor,
                              std::uint16_t usedLength, ObjectHandle& unit);
    int sendReadErrorLogCommand(ObjectHandle controller, char* log);  // 32768 bytes

    // ---- Controller information ----

    int setControllerSerialNumber(ObjectHandle controller, const char* serial);
    int getAvailableMemory(ObjectHandle controller, std::uint32_t& memory);
    int getErrorLog(ObjectHandle controller, char* log);  // 32768 bytes
    int getPortList(ObjectHandle controller, HandleList128& ports);
    // Level 1 to 5 (-1 for an unknown pair); one rate serves rebuild and verify.
    int getTaskRate(ObjectHandle controller, std::int32_t& level);
    int setTaskRate(ObjectHandle controller, const std::uint32_t* level);
    int getRebuildRate(ObjectHandle controller, std::int32_t& level) { return getTaskRate(controller, level); }
    int getVerifyRate(ObjectHandle controller, std::int32_t& level) { return getTaskRate(controller, level); }
    int setRebuildRate(ObjectHandle controller, const std::uint32_t* level) { return setTaskRate(controller, level); }
    int setVerifyRate(ObjectHandle controller, const std::uint32_t* level) { return setTaskRate(controller, level); }
    int getDriverVersion(ObjectHandle controller, char* version);  // 128 bytes
    int commitTransactions(ObjectHandle controller);

    // ---- Units ----

    // Whether the unit's folded status is not 0; -1 when it cannot be read.
    int readUnitExists(ObjectHandle controller, std::uint8_t unit, bool& exists);
    // 0 when the unit exists; -1 with the read's error, or API error absent.
    int requireUnit(ObjectHandle controller, std::uint8_t unit, std::uint32_t absent);
    // The record the handle's depth selects, at the start of 512 zeroed bytes.
    int getUnitDescriptor(ObjectHandle unit, std::uint8_t* out);
    int getRawUnitStatus(ObjectHandle unit, std::uint8_t& status);
    int getUnitStatus(ObjectHandle unit, std::uint8_t& status);
    int getUnitFlags(ObjectHandle unit, std::uint8_t& flags);
    int getUnitType(ObjectHandle unit, std::int32_t& type);
    int getUnitCapacity(ObjectHandle unit, std::uint64_t& capacity);
    int getSubunitCount(ObjectHandle unit, std::int32_t& count);
    int getUnitStripeSize(ObjectHandle unit, std::int32_t& size);
    int getUnitList(ObjectHandle controller, HandleList128& units);
    int getSubunitList(ObjectHandle unit, HandleList128& subunits);
    int getUnitPercentComplete(ObjectHandle unit, std::int32_t& percent);
    // type, when given, receives the unit's type from the same read.
    int getUnitDriveList(ObjectHandle unit, HandleList128& drives, std::int32_t* type = nullptr);
    int getWriteCache(ObjectHandle unit, std::uint8_t& on);
    int enableWriteCache(ObjectHandle unit);
    int disableWriteCache(ObjectHandle unit);

    // ---- Drives ----

    int getDriveStatus(ObjectHandle drive, std::uint8_t& status);
    // Whether the port holds a drive (none for port >= 16); -1 when the
    // status cannot be read.
    int readDrivePresent(ObjectHandle controller, std::uint8_t port, bool& present);
    // 0 when the port holds a drive; -1 with the read's error, or API error
    // absent.
    int requireDrive(ObjectHandle controller, std::uint8_t port, std::uint32_t absent);
    int getDriveList(ObjectHandle controller, HandleList128& drives);
    int getDriveUnit(ObjectHandle drive, ObjectHandle& unit);
    int getDriveCapacity(ObjectHandle drive, std::uint64_t& capacity);
    int getDriveModel(ObjectHandle drive, char* model);              // 64 bytes
    int getDriveSerialNumber(ObjectHandle drive, char* serial);      // 32 bytes
    int getDriveFirmwareVersion(ObjectHandle drive, char* version);  // 32 bytes
    int sendAtaCommand(ObjectHandle drive, std::uint8_t flags, std::uint16_t protocol, std::uint16_t& features,
                       std::uint16_t& sectorCount, std::uint16_t& lbaLow, std::uint16_t& lbaMid,
                       std::uint16_t& lbaHigh, std::uint8_t& device, std::uint8_t& command, std::uint8_t* data);
    int getDriveSmartData(ObjectHandle drive, std::uint8_t* data);     // 512 bytes
    int getDriveIdentifyData(ObjectHandle drive, std::uint8_t* data);  // 512 bytes

    // ---- Unit maintenance (FamilyClassicUnitOps.cpp) ----

    // mode: 128 delete, 0 export. withdrawn: the kernel's LUNs the notice
    // took away, for a caller that may have to give them back.
    int deleteUnit(ObjectHandle unit, std::uint8_t notify, std::uint8_t mode, std::uint64_t* withdrawn = nullptr);
    // unseen, when given, is set by a failure that may have left units not
    // in units.
    int importUnit(const HandleList128& drives, std::uint8_t notify, HandleList128& units, bool* unseen = nullptr);
    // The first drive of the list replaces the failed member.
    // spare (when given) gets the number of the spare unit the replacement
    // was, or 0xFF.
    int rebuildUnit(ObjectHandle unit, const HandleList128& drives, std::uint8_t ignoreEcc,
                    std::uint8_t* spare = nullptr);
    // The drive made a unit of its own of type 12 or 13, without an OS notice.
    int createDriveUnit(ObjectHandle drive, std::int32_t type, ObjectHandle& unit);
    int pauseRebuild(ObjectHandle unit);
    int resumeRebuild(ObjectHandle unit);
    // stop: 0 start, 1 stop.
    int verifyUnit(ObjectHandle unit, std::uint8_t stop);
    int flushWriteCache(ObjectHandle unit);
    int startMediaScan(ObjectHandle controller);
    int stopMediaScan(ObjectHandle controller);
    int addDrive(ObjectHandle drive, ObjectHandle& added);
    int removeDrive(ObjectHandle drive);
    // -1 when what it found cannot be told true: no port read, or a list
    // or an import that failed.
    int rescanController(ObjectHandle controller, std::uint8_t notify, HandleList128& units, HandleList128& drives);
    // ---- Unit creation (FamilyClassicCreate.cpp) ----

    // Types 0, 2, 5, 6, 12, 13, 15 from free drives (a drive's CBOD unit
    // gives way); notify: tell the operating system of the new unit. Once
    // the unit exists its handle is written, even when a later step fails.
    // rebuild: the rebuild a unit of type 12 is made for, as typed, named
    // as the way back of such a unit left (noteUnitLeft).
    int createUnit(const HandleList128& drives, std::int32_t type, std::int32_t stripe, std::uint8_t notify,
                   ObjectHandle& unit, const std::string& rebuild = {});
    // 1 when accepted, else 0 with the API error recorded.
    int checkUnitType(std::int32_t type);
    int checkDriveCount(std::int32_t type, std::uint32_t count);
    int checkStripeSize(std::int32_t type, std::int32_t stripe);
    // The builders: capacity is the drive's own (single-drive units) or the
    // usable capacity per drive (the smallest less the reserved sectors).
    int createSingleDriveUnit(ObjectHandle drive, std::int32_t type, std::uint64_t capacity, ObjectHandle& unit);
    int createRaid0Unit(const HandleList128& drives, std::int32_t stripe, std::uint64_t usable, ObjectHandle& unit);
    int createRaid1Unit(const HandleList128& drives, std::uint64_t usable, ObjectHandle& unit);
    int createRaid5Unit(const HandleList128& drives, std::int32_t stripe, std::uint64_t usable, ObjectHandle& unit);
    int createRaid10Unit(const HandleList128& drives, std::int32_t stripe, std::uint64_t usable, ObjectHandle& unit);
    // ---- Events ----

    // Dequeues the controller's next event (request 28); code 0: none left.
    int getEvent(ObjectHandle controller, EventRecord& event);
    // The first and the next event are the same dequeue; no sequence number.
    int getFirstEvent(ObjectHandle controller, EventRecord& event) { return getEvent(controller, event); }
    int getNextEvent(ObjectHandle controller, std::uint32_t, EventRecord& event) { return getEvent(controller, event); }
    // ---- Firmware images (FamilyClassicFirmware.cpp) ----

    // The older firmware judges the image itself: every image passes.
    int checkFirmwareImage(ObjectHandle controller, const std::uint8_t* image, std::int32_t size);
    // The whole image in one command; no lock.
    int downloadFirmwareImage(ObjectHandle controller, const std::uint8_t* image, std::int32_t length);

private:
    friend class ControllerIdentity<FamilyClassic>;
    int usableCapacity(const HandleList128& drives, std::uint64_t& usable);
    int createFlatUnit(const HandleList128& drives, std::int32_t type, std::int32_t stripe, std::uint64_t usable,
                       ObjectHandle& unit);
    int makeReplacementUnit(ObjectHandle drive, std::uint8_t& number, const std::string& rebuild);
    int readDescriptor(ObjectHandle unit, ClassicUnitDescriptor& descriptor);
    int selectRecord(ObjectHandle unit, ClassicUnitDescriptor& descriptor, std::size_t& offset,
                     std::size_t& length);
    int writeCacheUnit(ObjectHandle unit);
    int setWriteCache(ObjectHandle unit, std::uint8_t on);
    int getText(ObjectHandle controller, const TableParameter& text, char* out);
    int getCount(ObjectHandle controller, const TableParameter& number, std::int32_t& count);
};

FamilyClassic& familyClassic();

// The older controllers' raw unit status folded to the shared status codes.
std::uint8_t foldUnitStatus(std::uint8_t raw);
