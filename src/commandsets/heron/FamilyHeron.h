#pragma once
// The newer families' command set. Its only state is the enclosure cache;
// every operation reaches the controller named by byte 1 of its handle
// through the OS layer, one request per parameter or command.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/EventRecord.h"
#include "base/FirmwareImage.h"
#include "base/HeronPackets.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/ScheduleTable.h"
#include "commandsets/ControllerIdentity.h"
#include "commandsets/ControllerInfo.h"
#include "commandsets/heron/EnclosureCache.h"
#include "commandsets/heron/UnitDescriptors.h"

// The RAID-6 statuses of a unit's top record and of the record after it,
// with the drives they name.
struct Raid6State {
    std::uint8_t firstStatus = 17;
    ObjectHandle firstDrive = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
    std::uint8_t secondStatus = 17;
    ObjectHandle secondDrive = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
};

class FamilyHeron : public ControllerIdentity<FamilyHeron> {
public:
    static constexpr std::size_t kEnclosureCacheRecords = kEnclosureCacheControllers * kEnclosureCacheTargets;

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

    int setControllerSerialNumber(ObjectHandle controller, const char* serial);
    int getCapabilityLevel(ObjectHandle controller, std::uint32_t& level);
    int getAvailableMemory(ObjectHandle controller, std::uint32_t& memory);
    int getErrorLog(ObjectHandle controller, char* log);       // 32768 bytes
    int getControllerLog(ObjectHandle controller, char* log);  // 32768 bytes

    // ---- Controller settings (table 0x403 unless named) ----

    int getControllerFeatures(ObjectHandle controller, std::uint8_t* features);  // 8 bytes
    // 0 when the controller has RAID-6; -1 with the features read's error,
    // or API error 2 "Feature not supported".
    int requireRaid6(ObjectHandle handle);
    int getNumberSpinupsAllowed(ObjectHandle controller, std::int32_t& count);
    int setNumberSpinupsAllowed(ObjectHandle controller, std::int32_t count);
    int getStaggerTime(ObjectHandle controller, std::int32_t& time);
    int setStaggerTime(ObjectHandle controller, std::int32_t time);
    int getControllerParam42(ObjectHandle controller, std::int32_t& value);
    int setControllerParam42(ObjectHandle controller, std::int32_t value);
    int getLunSize(ObjectHandle controller, std::uint64_t& size);
    int setLunSize(ObjectHandle controller, std::uint64_t size);
    // One byte each, passed through unchanged.
    int getAvMode(ObjectHandle controller, std::uint8_t& mode);
    int setAvMode(ObjectHandle controller, const std::uint8_t* mode);
    int getJbodExportPolicy(ObjectHandle controller, std::uint8_t& policy);
    int setJbodExportPolicy(ObjectHandle controller, std::int32_t policy);
    int getCacheOnDegradePolicy(ObjectHandle controller, std::uint8_t& policy);
    int setCacheOnDegradePolicy(ObjectHandle controller, std::int32_t policy);
    int getIgnoreFuaPolicy(ObjectHandle controller, std::uint8_t& policy);
    int setIgnoreFuaPolicy(ObjectHandle controller, std::int32_t policy);
    int getForceDriveCachePolicy(ObjectHandle controller, std::uint8_t& policy);
    int setForceDriveCachePolicy(ObjectHandle controller, std::int32_t policy);
    int getMultiLunPolicy(ObjectHandle controller, std::uint8_t& policy);
    int setMultiLunPolicy(ObjectHandle controller, std::int32_t policy);
    int getAutoRebuild(ObjectHandle controller, std::uint8_t& policy);
    int setAutoRebuild(ObjectHandle controller, std::int32_t policy);
    int getControllerParam35(ObjectHandle controller, std::uint8_t& value);
    int setControllerParam35(ObjectHandle controller, std::int32_t value);
    int getLbaReordering(ObjectHandle controller, std::uint8_t& setting);  // table 0x000A
    int setLbaReordering(ObjectHandle controller, std::int32_t setting);
    // Sums over the units' drive lists and over the drives; never fail on one element.
    int getActiveDriveCount(ObjectHandle controller, std::int32_t& count);
    int getConnectionCount(ObjectHandle controller, std::int32_t& count);
    // Port handles 0 .. port count - 1; always 0 (empty when the count is unreadable).
    int getPortList(ObjectHandle controller, HandleList128& ports);
    int getDriverVersion(ObjectHandle controller, char* version);  // 128 bytes
    int commitTransactions(ObjectHandle controller);
    // Command 0x06 with the listed ports' bit mask; mode 0 on, 1 off. An empty
    // list sends nothing.
    int setAutoDetect(const HandleList128& ports, std::uint8_t mode);
    // Table 0x403 parameter 26: the host bus flags.
    int getControllerBusInfo(ObjectHandle controller, std::uint32_t& info);

    // ---- Unit configuration model ----

    // Byte u of the unit status array (0 for u >= 32); -1 when it cannot be
    // read.
    int readUnitStatusByte(ObjectHandle handle, std::uint8_t unit, std::uint8_t& status);
    // 0 when the unit exists; -1 with the read's error, or API error absent
    // (63 "No unit" unless given).
    int requireUnit(ObjectHandle unit);
    int requireUnit(ObjectHandle unit, std::uint32_t absent);
    // Whether the port holds a drive (none for port >= 128); -1 when the
    // status cannot be read.
    int readDrivePresent(ObjectHandle handle, std::uint8_t port, bool& present);
    // 0 when the port holds a drive; -1 with the read's error, or API error
    // absent.
    int requireDrive(ObjectHandle handle, std::uint8_t port, std::uint32_t absent);
    int readUnitDescriptors(ObjectHandle unit, UnitArray& array);
    int readVolumeDescriptors(ObjectHandle unit, VolumeList& list);
    // The record of a unit (kind 2) or drive (kind 3) handle; -1 without an
    // error of its own when none matches. built receives the handle of the
    // record found.
    int findUnitRecord(ObjectHandle target, const UnitArray& array, std::size_t& position,
                       ObjectHandle* built = nullptr);
    int getMemberRecordAt(ObjectHandle member, const UnitArray& array, std::size_t& position);

    int getUnitList(ObjectHandle controller, HandleList128& units);
    int checkUnitId(ObjectHandle unit);
    int getUnitType(ObjectHandle unit, std::int32_t& type);
    int getUnitStatus(ObjectHandle unit, std::uint8_t& status);
    int getUnitPercentComplete(ObjectHandle unit, std::int32_t& percent);
    int getUnitCapacity(ObjectHandle unit, std::uint64_t& capacity);
    int getUnitStripeSize(ObjectHandle unit, std::int32_t& size);
    int getUnitFlags(ObjectHandle unit, std::uint8_t& flags);
    int getUnitInitialized(ObjectHandle unit, std::uint8_t& initialized);
    int getUnitTaskActive(ObjectHandle unit, std::uint8_t& active);
    // The subunits up to the first index without a record; -1 (the list up
    // to it kept) when a subunit's read fails rather than when they end.
    int getSubunitList(ObjectHandle unit, HandleList128& subunits);
    int getSubunitCount(ObjectHandle unit, std::int32_t& count);
    int getRaid6MemberList(ObjectHandle unit, HandleList128& members);
    int getParityList(ObjectHandle unit, HandleList128& members);
    int getParityCount(ObjectHandle unit, std::int32_t& count);
    int getMemberRebuildDrive(ObjectHandle member, ObjectHandle& drive);
    int getRaid6State(ObjectHandle unit, Raid6State& state);
    int getUnitDriveList(ObjectHandle unit, HandleList128& drives);
    int getDriveUnit(ObjectHandle drive, ObjectHandle& unit);
    int getDriveList(ObjectHandle controller, HandleList128& drives);
    // Table 0x300 + unit parameter 16.
    int getVolumeCount(ObjectHandle unit, std::int32_t& count);
    int getUnitVolumeCount(ObjectHandle unit, std::uint8_t& count);
    int getUnitVolumeList(ObjectHandle unit, HandleList128& volumes);
    int getVolumeSize(ObjectHandle volume, std::uint64_t& size);
    int getVolumeNumber(ObjectHandle volume, std::uint8_t& number);

    // ---- Task rates (table 0x840C) ----

    // Level 1 (fastest task) to 5 (fastest I/O); a stored byte above 220 reads as 0.
    int getRebuildRate(ObjectHandle controller, std::int32_t& level);
    int getVerifyRate(ObjectHandle controller, std::int32_t& level);
    // A level outside 1 to 5 (or none) fails with API error 45 and sends nothing.
    int setRebuildRate(ObjectHandle controller, const std::uint32_t* level);
    int setVerifyRate(ObjectHandle controller, const std::uint32_t* level);

    // ---- Background-task schedules (table 0x840C, slot tables 0x8410 + slot) ----

    // States: 1 enabled, 2 disabled. The disable operations write value's low byte.
    int getRebuildScheduleState(ObjectHandle controller, std::uint8_t& state);
    int getVerifyScheduleState(ObjectHandle controller, std::uint8_t& state);
    int enableRebuildSchedule(ObjectHandle controller);
    int disableRebuildSchedule(ObjectHandle controller, std::int32_t value);
    int enableVerifySchedule(ObjectHandle controller);
    int disableVerifySchedule(ObjectHandle controller, std::int32_t value);
    int getBackgroundTaskParam8(ObjectHandle controller, std::uint16_t& value);
    // Bit 0 UDMA, bit 1 SMART.
    int getSelftestFlags(ObjectHandle controller, std::uint16_t& flags);
    int setSelftestFlags(ObjectHandle controller, const std::uint16_t* flags);
    int getBasicVerifyPreferredStart(ObjectHandle controller, std::uint16_t& start);
    int setBasicVerifyPreferredStart(ObjectHandle controller, std::uint16_t start);
    // Slots 0 to 6; any other slot fails with API error 122 before a request.
    int getSelftestTask(ObjectHandle controller, std::uint16_t slot, std::uint16_t& start);
    int setSelftestTask(ObjectHandle controller, std::uint16_t slot, std::uint16_t start);
    int getRebuildTask(ObjectHandle controller, std::uint16_t slot, std::uint16_t& start, std::uint16_t& duration);
    int setRebuildTask(ObjectHandle controller, std::uint16_t slot, std::uint16_t start, std::uint16_t duration);
    int getVerifyTask(ObjectHandle controller, std::uint16_t slot, std::uint16_t& start, std::uint16_t& duration);
    int setVerifyTask(ObjectHandle controller, std::uint16_t slot, std::uint16_t start, std::uint16_t duration);
    // All 21 reads, the caller's table written only when every one succeeded.
    int getScheduleTable(ObjectHandle controller, ScheduleTable& table);
    // All 21 writes under the controller lock; a failing write stops there
    // (the slots before it keep their new values) and the lock is released.
    int setScheduleTable(ObjectHandle controller, const ScheduleTable& table);

    // ---- Unit settings (table 0x300 + unit) ----

    // Parameter 13: read cache on while bit 0 is clear, write cache on while bit 2 is set.
    int getReadCache(ObjectHandle unit, std::uint8_t& on);
    int getWriteCache(ObjectHandle unit, std::uint8_t& on);
    // Each changes its bit under the controller lock.
    int enableReadCache(ObjectHandle unit);
    int disableReadCache(ObjectHandle unit);
    int enableWriteCache(ObjectHandle unit);
    int disableWriteCache(ObjectHandle unit);
    // One byte each (parameters 14 and 20); the setters send the low byte.
    int getAutoVerifyPolicy(ObjectHandle unit, std::uint8_t& policy);
    int setAutoVerifyPolicy(ObjectHandle unit, std::int32_t policy);
    int getUnitQueuing(ObjectHandle unit, std::uint8_t& on);
    int setUnitQueuing(ObjectHandle unit, std::int32_t on);

    // ---- Unit properties (table 0x300 + unit; FamilyHeronUnitProps.cpp) ----

    // Parameter 15; both refuse a unit type without redundancy (API error 82).
    int getIgnoreEccPolicy(ObjectHandle unit, std::uint8_t& policy);
    int setIgnoreEccPolicy(ObjectHandle unit, std::int32_t policy);
    int getUnitName(ObjectHandle unit, char* name);            // 21 bytes
    int setUnitName(ObjectHandle unit, const char* name);      // 21 bytes
    int getUnitSerialNumber(ObjectHandle unit, char* serial);  // 21 bytes, the last one zero
    // The later generations' write-cache policy components (parameters 21,
    // 22, 23), Fastmend setting (28) and write DPO policy (27). Components
    // 2 and 3 store any value but 0 and 1 as 256 and read it back as 2.
    int getHoldfastComponent1(ObjectHandle unit, std::uint8_t& value);
    int setHoldfastComponent1(ObjectHandle unit, std::int32_t value);
    int getHoldfastComponent2(ObjectHandle unit, std::uint8_t& value);
    int setHoldfastComponent2(ObjectHandle unit, std::int32_t value);
    int getHoldfastComponent3(ObjectHandle unit, std::uint8_t& value);
    int setHoldfastComponent3(ObjectHandle unit, std::int32_t value);
    int getFastmendSetting(ObjectHandle unit, std::uint8_t& setting);
    int setFastmendSetting(ObjectHandle unit, std::int32_t setting);
    int getWriteDpoPolicy(ObjectHandle unit, std::uint8_t& policy);
    int setWriteDpoPolicy(ObjectHandle unit, std::int32_t policy);

    // ---- Drives ----

    int getDriveCapacity(ObjectHandle drive, std::uint64_t& capacity);
    int getDriveModel(ObjectHandle drive, char* model);             // 64 bytes
    int getDriveSerialNumber(ObjectHandle drive, char* serial);     // 32 bytes
    int getDriveFirmwareVersion(ObjectHandle drive, char* version); // 32 bytes
    int getDriveFlags(ObjectHandle drive, std::uint8_t& flags);
    int getDriveReallocatedSectors(ObjectHandle drive, std::int32_t& count);
    int getDrivePowerOnHours(ObjectHandle drive, std::int32_t& hours);
    int getDriveTemperature(ObjectHandle drive, std::int32_t& temperature);
    int getDriveInterfaceType(ObjectHandle drive, std::uint8_t& type);
    int getDrivePortCount(ObjectHandle drive, std::int32_t& count);
    int getDriveConnectionCount(ObjectHandle drive, std::int32_t& count);
    int getDriveParam30(ObjectHandle drive, std::int32_t& value);
    int getDriveParam31(ObjectHandle drive, std::int32_t& value);
    int getDriveSpindleSpeed(ObjectHandle drive, std::int32_t& speed);
    int getPhyDeviceType(ObjectHandle phy, std::uint8_t& type);
    int getDriveStatus(ObjectHandle drive, std::uint8_t& status);
    int getDriveStatusList(ObjectHandle controller, std::uint8_t* statuses, const HandleList128& drives);
    // The registers are copied back whatever the outcome. With data the
    // transfer is sectorCount * 512 bytes (131072 for 0).
    int sendAtaCommand(ObjectHandle drive, std::uint8_t flags, std::uint16_t protocol, std::uint16_t& features,
                       std::uint16_t& sectorCount, std::uint16_t& lbaLow, std::uint16_t& lbaMid,
                       std::uint16_t& lbaHigh, std::uint8_t& device, std::uint8_t& command, std::uint8_t* data,
                       std::uint32_t timeoutSeconds);
    int getDriveSmartData(ObjectHandle drive, std::uint8_t* data);     // 512 bytes
    int getDriveIdentifyData(ObjectHandle drive, std::uint8_t* data);  // 512 bytes
    int sendFirmwareCommand(ObjectHandle controller, std::uint8_t unused, HeronCommandPacket& packet,
                            std::uint8_t* data, std::uint32_t length);

    // ---- Unit maintenance (FamilyHeronUnitOps.cpp) ----

    // mode: 128 delete, 64 export, 0 for internal callers. withdrawn: the
    // kernel's LUNs the notice took away, for a caller that may have to give
    // them back.
    int deleteUnit(ObjectHandle unit, std::uint8_t notify, std::uint8_t mode, std::uint64_t* withdrawn = nullptr);
    // spares, when given, receives the spares among the units; unseen, when
    // given, is set by a failure that may have left units not in units.
    int importUnit(const HandleList128& drives, std::uint8_t notify, HandleList128& units,
                   HandleList128* spares = nullptr, bool* unseen = nullptr);
    // FamilyHeronCreate.cpp. group: drives per RAID-50 subunit as asked;
    // volumes: the sizes of the LUNs to carve, in KiB (the records carry
    // sectors); none gives one of the whole unit.
    int createUnit(const HandleList128& drives, std::int32_t type, std::int32_t stripe, std::uint8_t notify,
                   ObjectHandle& unit, std::int32_t group, const std::uint64_t* volumes, std::int32_t volumeCount);
    // migrate non-zero: the records reshape the unit of the in/out handle
    // (0x6F), whose own drives may be listed; no volumes.
    int createUnit(const HandleList128& drives, std::int32_t type, std::int32_t stripe, std::uint8_t notify,
                   ObjectHandle& unit, std::int32_t group, std::int32_t migrate, const std::uint64_t* volumes,
                   std::int32_t volumeCount);
    // ---- Migration (FamilyHeronMigrate.cpp) ----
    int startMigrateUnit(ObjectHandle unit, const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                         std::uint8_t notify, std::int32_t group);
    // units: the units the split made (the mirror itself keeps its number).
    int splitMirror(ObjectHandle unit, std::uint8_t notify, HandleList128& units);
    // stop: 0 start, 1 stop.
    int verifyUnit(ObjectHandle unit, std::uint8_t stop);
    // spare (when given) gets the number of the spare unit the replacement
    // was, or 0xFF.
    int rebuildUnit(ObjectHandle unit, const ObjectHandle* replacement, std::uint8_t* spare = nullptr);
    // The drive made a unit of its own of type 12 or 13, without an OS notice.
    int createDriveUnit(ObjectHandle drive, std::int32_t type, ObjectHandle& unit);
    int flushWriteCache(ObjectHandle unit);
    int addDrive(ObjectHandle drive, ObjectHandle& added);
    int removeDrive(ObjectHandle drive);
    int rescanController(ObjectHandle controller, std::uint8_t notify, HandleList128& units, HandleList128& drives);
    // ---- Later generations: drive links, phys, limits, iostat (FamilyHeronExtensions.cpp) ----

    // Always 0: a failed read leaves the byte as it was.
    int getDriveLinkSpeedSupported(ObjectHandle drive, std::uint8_t& speeds);
    int getDriveLinkSpeed(ObjectHandle drive, std::uint8_t& speed);
    int getDriveQueuingSupported(ObjectHandle drive, std::uint8_t& supported);
    int getDriveQueuingEnabled(ObjectHandle drive, std::uint8_t& enabled);
    int getDriveWwn(ObjectHandle drive, std::uint8_t* wwn);  // 8 bytes
    int getIostatEntryCount(ObjectHandle controller, std::uint16_t& count);
    int getIostatTable(ObjectHandle controller, std::uint16_t* table);  // 256 entries
    int getIostat(ObjectHandle controller, std::uint8_t* record);       // 514 bytes
    int getPhyCount(ObjectHandle controller, std::int32_t& count);
    int getSataEnclosureSpeedLimit(ObjectHandle controller, std::uint8_t& limit);
    int setSataEnclosureSpeedLimit(ObjectHandle controller, std::uint8_t limit);
    int getSasEnclosureSpeedLimit(ObjectHandle controller, std::uint8_t& limit);
    int setSasEnclosureSpeedLimit(ObjectHandle controller, std::uint8_t limit);
    // Selector 1 the first parameter of the pair, 2 the second; the getter
    // refuses other selectors without an error record, the setters take any
    // other selector as 2.
    int getControllerParam47Pair(ObjectHandle controller, std::uint8_t selector, std::uint32_t& value);
    int setControllerParam47Pair(ObjectHandle controller, std::uint8_t selector, std::uint32_t value);
    int getControllerParam49Pair(ObjectHandle controller, std::uint8_t selector, std::uint32_t& value);
    int setControllerParam49Pair(ObjectHandle controller, std::uint8_t selector, std::uint32_t value);
    int getMaxUnits(ObjectHandle controller, std::int32_t& count);
    int getMaxDrivesPerUnit(ObjectHandle controller, std::int32_t& count);
    int getMaxActiveUnits(ObjectHandle controller, std::int32_t& count);
    int getPhySasAddress(ObjectHandle phy, std::uint8_t* address);  // 8 bytes
    int getPhySupportedLinkSpeed(ObjectHandle phy, std::uint8_t& speeds);
    int getPhyEnabledLinkSpeed(ObjectHandle phy, std::uint8_t& speed);
    int getPhyLinkSpeedControl(ObjectHandle phy, std::uint8_t& control);
    int setPhyLinkSpeedControl(ObjectHandle phy, std::uint8_t control);
    // Phy handles 0 .. phy count - 1.
    int getPhyList(ObjectHandle controller, HandleList128& phys);
    // Whether the index is below the phy count; -1 when the count cannot be
    // read.
    int isPhyIndexValid(ObjectHandle controller, std::uint8_t index, bool& valid);
    int getDrivePhy(ObjectHandle drive, ObjectHandle& phy);
    // The present drive hanging directly on the phy.
    int getPhyPort(ObjectHandle phy, ObjectHandle& port);
    // Sense: at most min(senseLength, 18) bytes, only after a non-zero status.
    int sendDriveScsiCommand(ObjectHandle drive, std::uint8_t unused, std::uint8_t direction, const std::uint8_t* cdb,
                             std::int32_t cdbLength, std::uint8_t& status, std::uint8_t* sense,
                             std::int32_t senseLength, std::uint8_t* data, std::int32_t dataLength,
                             std::uint32_t timeoutSeconds);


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

    // ---- Events (the driver's queue; a code of 0 ends it) ----

    int getFirstEvent(ObjectHandle controller, EventRecord& event);
    int getLastEvent(ObjectHandle controller, EventRecord& event);
    int getNextEvent(ObjectHandle controller, std::uint32_t sequence, EventRecord& event);
    int getPreviousEvent(ObjectHandle controller, std::uint32_t sequence, EventRecord& event);
    // Firmware command 0x5B; the caller has checked the record's source byte.
    int postEvent(ObjectHandle controller, const EventPostRecord& record);

    // ---- Drive performance monitor and event capture (FamilyHeronStats.cpp) ----
    // Buffers: config 28 bytes, settings 20, summary 16, histogram 152,
    // extended 28; long command times at most capacity records of 40 bytes.

    int getPerfMonitorState(ObjectHandle controller, std::uint8_t& state);
    int setPerfMonitorState(ObjectHandle controller, std::uint8_t value);
    int getPerfMonitorConfig(ObjectHandle controller, std::uint8_t* config);
    int getPerfMonitorSettings(ObjectHandle controller, std::uint8_t* settings);
    int setPerfMonitorSettings(ObjectHandle controller, const std::uint8_t* settings);
    int getDriveInstantStats(ObjectHandle drive, std::uint32_t* summary);
    int getDriveRunningAverage(ObjectHandle drive, std::uint32_t* summary);
    int getDriveRunningAverageOnDisk(ObjectHandle drive, std::uint32_t* summary);
    int getDriveHistogram(ObjectHandle drive, std::uint32_t* bins);
    int getDriveHistogramOnDisk(ObjectHandle drive, std::uint32_t* bins);
    int getDriveLongCommandTimes(ObjectHandle drive, std::uint8_t* records, std::int32_t capacity);
    int getDriveLongCommandTimesOnDisk(ObjectHandle drive, std::uint8_t* records, std::int32_t capacity);
    int getDriveExtendedStats(ObjectHandle drive, std::uint32_t* stats);
    int readLongCommandTimes(ObjectHandle drive, int parameter, std::uint8_t* records, std::int32_t capacity);
    int clearDrivePerfStats(ObjectHandle drive, std::int32_t kind, std::int32_t which);

    int setEventCaptureCount(ObjectHandle controller, std::int32_t events);
    int disableEventCapture(ObjectHandle controller);
    int setEventCaptureMode(ObjectHandle controller, std::int32_t mode);
    int startEventCapture(ObjectHandle controller);
    int stopEventCapture(ObjectHandle controller);
    int getEventCaptureState(ObjectHandle controller, std::int32_t& enabled, std::int32_t& events);
    int getEventCaptureMode(ObjectHandle controller, std::int32_t& mode);
    int getEventCaptureControl(ObjectHandle controller, std::int32_t& control);
    int getEventCaptureHostMask(ObjectHandle controller, std::uint32_t& mask);
    int setEventCaptureHostMask(ObjectHandle controller, std::uint32_t mask);
    int getEventCaptureInternalUnmask(ObjectHandle controller, std::uint32_t& mask);
    int setEventCaptureInternalUnmask(ObjectHandle controller, std::uint32_t mask);
    int getEventCaptureInternalMask(ObjectHandle controller, std::uint32_t& mask);
    int setEventCaptureInternalMask(ObjectHandle controller, std::uint32_t mask);
    int getEventCaptureSegmentInfo(ObjectHandle controller, std::int32_t& size, std::int32_t& count);
    int readEventCaptureSegment(ObjectHandle controller, std::int32_t index, std::uint8_t* buffer,
                                std::int32_t length);

    // ---- Firmware images (FamilyHeronFirmware.cpp) ----

    // Driver request 0x101.
    int readDriverCompatibilityRecord(ObjectHandle controller, DriverCompatibilityRecord& record);
    // Only a regular file of 64 bytes to the int range whose size is the
    // header's image length is judged; the third argument is not read.
    int getFirmwareFileCompatibility(ObjectHandle controller, const char* path, const void* unused,
                                     FirmwareCompatibilityReport& report);
    int getFirmwareImageCompatibility(ObjectHandle controller, const FirmwareImageHeader& header, std::int32_t length,
                                      const void* unused, FirmwareCompatibilityReport& report);
    // The header at the start of the image, printed by image_check.
    int checkFirmwareImage(ObjectHandle controller, const std::uint8_t* image, std::int32_t size);
    // Prints how the header compares; fails only when the controller cannot be asked.
    int image_check(ObjectHandle controller, const FirmwareImageHeader& header);
    // 8192-byte chunks under the controller lock; a pass ending in a checksum
    // error is repeated once.
    int downloadFirmwareImage(ObjectHandle controller, const std::uint8_t* image, std::int32_t length);
    // ---- Enclosures (SES pages and SAF-TE buffers through opcode 0x10) ----

    int sendScsiCommand(ObjectHandle handle, std::uint8_t* cdb, std::uint8_t* data, int length, std::uint8_t lun);
    int sendEnclosureScsiCommand(ObjectHandle enclosure, const std::uint8_t* cdb, int cdbLength,
                                 std::uint8_t& status, std::uint8_t* sense, int senseLength, std::uint8_t* data,
                                 int dataLength, int unused, std::uint8_t lun);
    // The three reads give the number of bytes that arrived through
    // received when it is not null; the bytes past them read as zeros. An
    // answer is read a second time only when it ends in bytes of 0xFF
    // before its own end or the needed bytes its caller looks at, whichever
    // comes first (a SAF-TE buffer has no end of its own).
    int inquiry(ObjectHandle handle, std::uint8_t* data, int length, std::uint8_t lun,
                std::size_t* received = nullptr, std::size_t needed = SIZE_MAX);
    int readBuffer(ObjectHandle handle, std::uint8_t bufferId, std::uint8_t* data, int length,
                   std::size_t* received = nullptr, std::size_t needed = SIZE_MAX);
    int writeBuffer(ObjectHandle handle, std::uint8_t* data, int length);
    int receiveDiagnosticPage(ObjectHandle handle, std::uint8_t page, std::uint8_t* data, int length,
                              std::size_t* received = nullptr);
    int sendDiagnosticPage(ObjectHandle handle, std::uint8_t* page, int length);
    int getEnclosureKinds(ObjectHandle controller, std::uint8_t* kinds);  // 32 bytes
    // Non-zero when the target answers as an enclosure; stoppedAt, when
    // given, is the LUN whose inquiry failed and ended the probe (its error
    // in the record), else -1.
    int probeEnclosureTarget(ObjectHandle controller, std::uint8_t target, std::uint8_t protocol,
                             std::uint8_t kind, int& lunCount, int* stoppedAt = nullptr);
    int fillEnclosureCacheRecord(ObjectHandle enclosure, int lunCount);
    int parseSesConfiguration(ObjectHandle enclosure, SubenclosureRecord& record);
    // True when the last error is how the controller answers a request to
    // an enclosure target without a device: "Logical unit not present".
    static bool lastErrorIsAbsentTarget();
    // Keeps what it could not read until takeEnclosureDiscoveryFailures.
    int getEnclosureList(ObjectHandle controller, HandleList16& enclosures);
    // What the controller's lists could not read since this was last asked,
    // each target's latest failure; forgotten once given.
    int takeEnclosureDiscoveryFailures(ObjectHandle controller, EnclosureDiscoveryFailures& failures);
    // 1 and the failed probe when the enclosure's last discovery lost
    // sub-enclosures to it, else 0.
    int getLostSubenclosures(ObjectHandle enclosure, EnclosureProbeFailure& probe);
    int getEnclosureCount(ObjectHandle controller, std::int32_t& count);
    int locateElement(ObjectHandle& element);
    int findElementType(ObjectHandle handle, std::uint8_t type, int& first, int& count);
    int readElementStatus(ObjectHandle handle, std::uint8_t type, std::uint8_t* status);
    int sumElementCount(ObjectHandle enclosure, std::uint8_t type, std::int32_t& count);

    int getEnclosureProtocol(ObjectHandle controller, std::uint8_t& protocol);
    int setEnclosureProtocol(ObjectHandle controller, std::uint8_t protocol);
    int getEnclosureSettingsBlock(ObjectHandle controller, std::uint8_t* block);  // 1024 bytes
    int setEnclosureSettingsBlock(ObjectHandle controller, const std::uint8_t* block);
    int getEnclosureLogicalId(ObjectHandle enclosure, std::uint8_t* id);         // 8 bytes
    int getEnclosureSerialNumber(ObjectHandle enclosure, std::uint8_t* serial);  // 128 bytes
    int getEnclosureVendorId(ObjectHandle enclosure, char* vendor);              // 9 bytes
    int getEnclosureProductId(ObjectHandle enclosure, char* product);            // 17 bytes
    int getEnclosureProductRevision(ObjectHandle enclosure, char* revision);     // 5 bytes
    int getEnclosureHelpText(ObjectHandle enclosure, char* text, std::int32_t& length);
    int setEnclosureIdentify(ObjectHandle enclosure, std::uint8_t on);
    int getEnclosureIdentify(ObjectHandle enclosure, std::uint8_t& on);
    int getEnclosureStatus(ObjectHandle enclosure, std::uint32_t& status);
    int getIdentifyCapability(ObjectHandle handle, std::int32_t& capable);
    int setElementIdentify(ObjectHandle handle, std::uint8_t type, std::uint8_t on);
    int getElementIdentify(ObjectHandle handle, std::uint8_t type, std::uint8_t& on);

    int getFanCount(ObjectHandle enclosure, std::int32_t& count);
    int getFanList(ObjectHandle enclosure, HandleList16& fans);
    int getFanStatusList(const HandleList16& fans, std::uint8_t* statuses, std::uint32_t length);
    int getFanSpeedList(const HandleList16& fans, std::uint8_t* steps, std::uint32_t stepsLength,
                        std::int32_t* rpms, std::uint32_t rpmLength);
    int getFanIdentifyList(const HandleList16& fans, std::uint8_t* states, std::uint32_t length);
    int getFanStatus(ObjectHandle fan, std::uint8_t& status);
    int getFanSpeedStep(ObjectHandle fan, std::uint8_t& step);
    int getFanRpm(ObjectHandle fan, std::int32_t& rpm);
    int setFanSpeed(ObjectHandle fan, std::uint8_t step);
    int setFanIdentify(ObjectHandle fan, std::uint8_t on);
    int getFanIdentify(ObjectHandle fan, std::uint8_t& on);
    int switchFan(ObjectHandle fan, std::uint8_t on);
    int controlCoolingElement(ObjectHandle fan, int mask, const std::uint8_t* request);
    int writeSafteFanSpeed(ObjectHandle fan, std::uint8_t step);

    int getDoorLockCount(ObjectHandle enclosure, std::int32_t& count);
    int getDoorLockList(ObjectHandle enclosure, HandleList16& locks);
    int getDoorLockStatus(ObjectHandle lock, std::int32_t& status);
    int setDoorLock(ObjectHandle lock, std::int32_t locked);
    int setDoorLockIdentify(ObjectHandle lock, std::uint8_t on);
    int getAlarmCount(ObjectHandle enclosure, std::int32_t& count);
    int getAlarmList(ObjectHandle enclosure, HandleList16& alarms);
    int getAlarmStatus(ObjectHandle alarm, std::int32_t& status);
    int setAlarmSound(ObjectHandle alarm, std::int32_t sound);
    int controlAlarmElement(ObjectHandle alarm, int mask, const std::uint8_t* request);

    int getDriveSlotCount(ObjectHandle enclosure, std::int32_t& count);
    int getDriveSlotList(ObjectHandle enclosure, HandleList128& slots);
    int getDriveSlotStatusList(const HandleList128& slots, std::int32_t* statuses, std::uint32_t length);
    int getDriveSlotIdentifyList(const HandleList128& slots, std::uint8_t* states, std::uint32_t length);
    int getDriveSlotStatus(ObjectHandle slot, std::uint32_t& status);
    int getDriveSlotIdentify(ObjectHandle slot, std::uint8_t& on);
    int setDriveSlotIdentify(ObjectHandle slot, std::uint8_t on);
    int readSlotElement(ObjectHandle slot, std::uint8_t* element);
    int controlSlotElement(ObjectHandle slot, int mask, const std::uint8_t* request);
    int getPortSlot(ObjectHandle drive, ObjectHandle& slot);
    int getSlotPort(ObjectHandle slot, ObjectHandle& port);

    int getTempSensorCount(ObjectHandle enclosure, std::int32_t& count);
    int getTempSensorList(ObjectHandle enclosure, HandleList32& sensors);
    int getTempSensorStatusList(const HandleList32& sensors, std::uint8_t* statuses, std::uint32_t length,
                                std::uint8_t* flags, std::uint32_t flagsLength);
    int getTemperatureList(const HandleList32& sensors, std::int32_t* temperatures, std::uint32_t length);
    int getTempSensorIdentifyList(const HandleList32& sensors, std::uint8_t* states, std::uint32_t length);
    int getTempSensorStatus(ObjectHandle sensor, std::uint8_t& status);
    int getTempSensorThresholdFlags(ObjectHandle sensor, std::uint8_t& flags);
    int getTemperature(ObjectHandle sensor, std::int32_t& celsius);
    int setTempSensorIdentify(ObjectHandle sensor, std::uint8_t on);
    int getTempSensorIdentify(ObjectHandle sensor, std::uint8_t& on);
    int getPowerSupplyCount(ObjectHandle enclosure, std::int32_t& count);
    int getPowerSupplyList(ObjectHandle enclosure, HandleList16& supplies);
    int getPowerSupplyStatusList(const HandleList16& supplies, std::uint8_t* statuses, std::uint32_t length,
                                 std::uint8_t* dc, std::uint32_t dcLength);
    int getPowerSupplyIdentifyList(const HandleList16& supplies, std::uint8_t* states, std::uint32_t length);
    int getPowerSupplyStatus(ObjectHandle supply, std::uint8_t& status);
    int getPowerSupplyDcStatus(ObjectHandle supply, std::uint8_t& dc);
    int setPowerSupplyIdentify(ObjectHandle supply, std::uint8_t on);
    int getPowerSupplyIdentify(ObjectHandle supply, std::uint8_t& on);
    int switchPowerSupply(ObjectHandle supply, std::uint8_t on);
    int controlPowerSupplyElement(ObjectHandle supply, int mask, const std::uint8_t* request);

    // The cache record of an enclosure or element handle; nullptr (with
    // API error 130) when the handle names no record or it is not valid.
    const EnclosureCacheRecord* cachedEnclosure(const ObjectHandle& handle);
    int copyEnclosureText(ObjectHandle enclosure, const char* (*field)(const SubenclosureRecord&), std::size_t n,
                          char* out);

private:
    friend class ControllerIdentity<FamilyHeron>;
    // sequence: the reference event of next and previous, else null.
    int readEvent(ObjectHandle controller, std::uint32_t controlCode, const std::uint32_t* sequence,
                  EventRecord& event);
    int downloadPass(ObjectHandle controller, const std::uint8_t* image, std::uint32_t length);
    int getText(ObjectHandle controller, const TableParameter& text, char* out);
    int getNumber(ObjectHandle controller, int table, int parameter, int size, std::uint32_t& value);
    // getNumber's value as a count; count is untouched on failure.
    int getCount(ObjectHandle controller, int table, int parameter, int size, std::int32_t& count);
    int getCount(ObjectHandle controller, const TableParameter& number, std::int32_t& count)
    {
        return getCount(controller, number.table, number.parameter, number.size, count);
    }
    int getLog(ObjectHandle controller, int parameter, char* log);
    int getBytePolicy(ObjectHandle controller, int table, int parameter, std::uint8_t& value);
    int setBytePolicy(ObjectHandle controller, int table, int parameter, std::int32_t value);
    int getDriveNumber(ObjectHandle drive, int parameter, int size, std::uint32_t& value);
    int percentOfSubunits(ObjectHandle unit, std::int32_t& percent);
    int mergeSubunitStatus(ObjectHandle unit, std::uint8_t& status);
    int getTaskRate(ObjectHandle controller, int parameter, std::int32_t& level);
    int setTaskRate(ObjectHandle controller, int parameter, const std::uint32_t* level);
    int changeCacheBit(ObjectHandle unit, std::uint8_t bit, bool set);
    // A free drive made a CBOD unit for a rebuild; number is the new unit's.
    int makeReplacementUnit(ObjectHandle drive, std::uint8_t& number);
    // A single-drive unit joined by the first free drive of the list.
    int makeMirror(const HandleList128& drives, std::uint32_t count, ObjectHandle single);
    int sendMigrateRecords(ObjectHandle unit, std::uint8_t* records, std::uint32_t length);
    int getTaskWindow(ObjectHandle controller, std::uint16_t slot, int parameter, std::uint16_t& start,
                      std::uint16_t& duration);
    int setTaskWindow(ObjectHandle controller, std::uint16_t slot, int parameter, std::uint16_t start,
                      std::uint16_t duration);

    // The record of a controller's target; an empty (not valid) one while
    // nothing was cached for that controller.
    const EnclosureCacheRecord& enclosureCacheRecord(std::size_t controller, std::size_t target) const;
    // The record to fill, its controller's records made (zeroed) on first
    // use; nullptr when out of range or out of memory.
    EnclosureCacheRecord* writableEnclosureCacheRecord(std::size_t controller, std::size_t target);
    // The discovery itself: found receives only what this one could not read.
    int listEnclosures(ObjectHandle controller, HandleList16& enclosures, EnclosureDiscoveryFailures& found);

    // A controller's records are made when discovery first caches one of
    // its enclosures, or keeps a failure: most objects of this class never
    // see an enclosure.
    struct EnclosureCacheBlock {
        std::array<EnclosureCacheRecord, kEnclosureCacheTargets> records;
        EnclosureDiscoveryFailures untold;
    };
    EnclosureCacheBlock* writableCacheBlock(std::size_t controller);
    std::array<std::unique_ptr<EnclosureCacheBlock>, kEnclosureCacheControllers> enclosureCache_;
};

// The process's command-set object, built on first use.
FamilyHeron& familyHeron();
