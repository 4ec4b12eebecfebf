#pragma once
// Routes every controller operation of the access interface to the command
// set of the controller's family. The family code comes from the OS layer
// (byte 1 of the first handle); each operation's routing (api/ApiRouting.h)
// names, per family code, the command-set object that serves it or the
// refusal.
//
// Adding an operation: add one QV_OP row to the table of its topic
// (api/ops/*.def) and give each command set its routing reaches a method of
// the operation's name with the row's parameters. The row declares and
// defines the dispatcher operation and the public qv_ entry point. A policy
// byte behind an enable and a disable entry is one QV_POLICY row. Operations
// with steps of their own are written by hand below the tables.
#include <cstdint>

#include "api/ops/RowParams.h"
#include "base/EventRecord.h"
#include "base/FirmwareImage.h"
#include "base/HeronPackets.h"
#include "base/ObjectHandle.h"
#include "base/ScheduleTable.h"

class ApiDispatcher {
public:
    // 3, 4, 6 (also for 7), 8, 9 are written to family and give 0; any
    // other code gives -1 with family and the record untouched.
    static int getControllerFamily(ObjectHandle controller, std::int32_t& family);

    // Battery: stops the capacity test; no public entry calls it.
    static int stopBbuBatteryTest(ObjectHandle controller);

#define QV_OP(routes, name, entry, ...) static int name QV_PARAMS(__VA_ARGS__);
#define QV_POLICY(routes, name, onEntry, offEntry) static int name(ObjectHandle handle, std::uint8_t value);
#include "api/ops/AllOps.def"
#undef QV_POLICY
#undef QV_OP

    // ---- Written by hand: one operation behind several entries, or steps of its own ----

    // The schedule switches' disable writes state 2.
    static int disableRebuildSchedule(ObjectHandle controller);
    static int disableVerifySchedule(ObjectHandle controller);
    static int getBasicVerifySupport(ObjectHandle controller, std::int32_t& supported);
    // The source byte first (API error 131), then the controller (kind, family).
    static int postEvent(ObjectHandle controller, const EventPostRecord& record);
    // The family's AV mode method takes the byte by address.
    static int setAvMode(ObjectHandle controller, std::uint8_t mode);
    // AV mode on and LBA reordering off.
    static int enableAvMode(ObjectHandle controller);
    // Drive auto-detection of the listed ports; mode 0 on, 1 off.
    static int setAutoDetect(ObjectHandle controller, const HandleList128& ports, std::uint8_t mode);
    // The family of the list's first handle answers for all of them.
    static int getDriveStatusList(std::uint8_t* statuses, const HandleList128& drives);
    // The older family takes no time-out.
    static int sendAtaCommand(ObjectHandle drive, std::uint8_t flags, std::uint16_t protocol,
                              std::uint16_t& features, std::uint16_t& sectorCount, std::uint16_t& lbaLow,
                              std::uint16_t& lbaMid, std::uint16_t& lbaHigh, std::uint8_t& device,
                              std::uint8_t& command, std::uint8_t* data, std::int32_t timeoutSeconds);
    // ---- Unit maintenance (ApiUnitMaintenance.cpp) ----
    static int deleteUnit(ObjectHandle unit, std::uint8_t notify);
    static int exportUnit(ObjectHandle unit, std::uint8_t notify);
    static int removeUnit(ObjectHandle unit, std::uint8_t notify);
    static int importUnit(const HandleList128& drives, std::uint8_t notify, HandleList128& units);
    // stop: 0 start, 1 stop.
    static int verifyUnit(ObjectHandle unit, std::uint8_t stop);
    static int rebuildUnit(ObjectHandle unit, const HandleList128& drives, std::uint8_t ignoreEcc);
    static int pauseRebuild(ObjectHandle unit);
    static int resumeRebuild(ObjectHandle unit);
    static int startMediaScan(ObjectHandle controller);
    static int stopMediaScan(ObjectHandle controller);

    // ---- Unit properties of the later generations (ApiUnitPropsOps.cpp) ----

    // Families 6 and 8 above capability level 35; 3 and 4, or a lower level:
    // API error 2; other codes -1 without an error.
    static int getFastmendSetting(ObjectHandle unit, std::uint8_t& setting);
    static int setFastmendSetting(ObjectHandle unit, std::uint8_t setting);
    static int getWriteDpoPolicy(ObjectHandle unit, std::uint8_t& policy);
    static int setWriteDpoPolicy(ObjectHandle unit, std::uint8_t policy);

    // ---- Enclosures (api/ApiEnclosures.cpp) ----

    static int getAllEnclosureList(HandleList16& enclosures);
    static int getAllEnclosureCount(std::int32_t& count);
    static int sendEnclosureScsiCommand(ObjectHandle enclosure, const std::uint8_t* cdb, std::int32_t cdbLength,
                                        std::uint8_t& status, std::uint8_t* sense, std::int32_t senseLength,
                                        std::uint8_t* data, std::int32_t dataLength, std::int32_t unused,
                                        std::uint8_t lun);
    static int getIdentifyCapability(ObjectHandle object, std::int32_t& capable);
    static int locateElement(ObjectHandle& element);
    static int getFanStatusList(std::uint8_t* statuses, std::uint32_t length, const HandleList16& fans);
    static int getFanSpeedList(std::uint8_t* steps, std::uint32_t stepsLength, std::int32_t* rpms,
                               std::uint32_t rpmLength, const HandleList16& fans);
    static int getFanIdentifyList(std::uint8_t* states, std::uint32_t length, const HandleList16& fans);
    static int getPowerSupplyStatusList(std::uint8_t* statuses, std::uint32_t length, std::uint8_t* dc,
                                        std::uint32_t dcLength, const HandleList16& supplies);
    static int getPowerSupplyIdentifyList(std::uint8_t* states, std::uint32_t length, const HandleList16& supplies);
    static int getDriveSlotStatusList(std::int32_t* statuses, std::uint32_t length, const HandleList128& slots);
    static int getDriveSlotIdentifyList(std::uint8_t* states, std::uint32_t length, const HandleList128& slots);
    static int getTempSensorStatusList(std::uint8_t* statuses, std::uint32_t length, std::uint8_t* flags,
                                       std::uint32_t flagsLength, const HandleList32& sensors);
    static int getTemperatureList(std::int32_t* temperatures, std::uint32_t length, const HandleList32& sensors);
    static int getTempSensorIdentifyList(std::uint8_t* states, std::uint32_t length, const HandleList32& sensors);
    static int switchFan(ObjectHandle fan, std::uint8_t on);
    static int switchPowerSupply(ObjectHandle supply, std::uint8_t on);
    static int setAlarmSound(ObjectHandle alarm, std::int32_t sound);
    static int setDoorLock(ObjectHandle lock, std::int32_t locked);
    static int getPortIdentify(ObjectHandle port, std::uint8_t& on);
    static int identifyPort(ObjectHandle port, std::uint8_t on);
    static int identifyUnit(ObjectHandle unit, std::uint8_t on);
    static int getUnitIdentify(ObjectHandle unit, std::uint8_t& on);
    // ---- Drive pass-through, phys and limits (ApiDrivePassThrough.cpp) ----

    // A handle of another kind than a drive: API error 10.
    static int sendDriveScsiCommand(ObjectHandle drive, std::uint8_t unused, std::uint8_t direction,
                                    const std::uint8_t* cdb, std::int32_t cdbLength, std::uint8_t& status,
                                    std::uint8_t* sense, std::int32_t senseLength, std::uint8_t* data,
                                    std::int32_t dataLength, std::int32_t timeoutSeconds);
    // A 16-byte command block to the handle's SCSI target, copied back;
    // arguments checked before the family is asked.
    static int sendScsiCommand(ObjectHandle target, std::uint8_t* cdb, std::uint8_t* data, std::int32_t length,
                               std::uint8_t lun);
    // A handle of another kind than a phy: API error 120.
    static int getPhyPort(ObjectHandle phy, ObjectHandle& port);
    // Before the SAS generation each limit is the port count.
    static int getMaxUnits(ObjectHandle controller, std::int32_t& count);
    static int getMaxActiveUnits(ObjectHandle controller, std::int32_t& count);
    static int getMaxDrivesPerUnit(ObjectHandle controller, std::int32_t& count);
};
