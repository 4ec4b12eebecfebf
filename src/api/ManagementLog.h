#pragma once
// The record of configuration and maintenance operations: one line per
// operation appended to a plain text file, opened and closed for every line.
// The operation wrappers join it together with the controller access
// interface.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/ObjectHandle.h"

class ManagementLog {
public:
    ManagementLog(const std::string& name, const std::string& path, bool enabled);

    // Appends "<ctime text> <name> [<message>]". 0 when written; 1 when the
    // file could not be opened, which is reported on standard error. Writes
    // even when logging is off: the wrappers decide whether to call it.
    // Control characters, bytes outside ASCII and backslash in the message
    // are written as \n, \r, \t, \xNN and \\, so no text splits a line.
    int append(const char* message);

    const std::string& getName() const { return name; }
    const std::string& getPath() const { return path; }
    bool isEnabled() const { return enabled; }

    // Battery backup unit wrappers: the access call, then the line.
    int enableBbu(ObjectHandle controller);
    int disableBbu(ObjectHandle controller);
    int startBbuBatteryTest(ObjectHandle controller);
    // Drive wrappers (ManagementLogDrives.cpp).
    int getDriveSmartData(ObjectHandle drive, std::uint8_t* data);

    // Controller setting wrappers.
    int setLunSize(ObjectHandle controller, std::uint64_t size);
    int setNumberSpinupsAllowed(ObjectHandle controller, std::int32_t count);
    int setStaggerTime(ObjectHandle controller, std::int32_t time);
    int enableMultiLunPolicy(ObjectHandle controller);
    int disableMultiLunPolicy(ObjectHandle controller);
    int setAutoRebuild(ObjectHandle controller, std::uint8_t policy);
    int setRebuildRate(ObjectHandle controller, const std::uint32_t* level);
    int setVerifyRate(ObjectHandle controller, const std::uint32_t* level);
    // "OFF", "ALL" or the names of bits 0 to 2 joined by ", "; "UNKNOWN" for none of them.
    static std::string autoRebuildPolicyText(std::uint8_t policy);
    // Unit maintenance wrappers (ManagementLogUnitMaint.cpp).
    int flushWriteCache(ObjectHandle unit);
    int verifyUnit(ObjectHandle unit);
    int rebuildUnit(ObjectHandle unit, const HandleList128& drives, std::uint8_t ignoreEcc);
    int removeUnit(ObjectHandle unit, std::uint8_t notify);
    int deleteUnit(ObjectHandle unit, std::uint8_t notify);
    int exportUnit(ObjectHandle unit, std::uint8_t notify);
    int removeDrive(ObjectHandle drive);
    int addDrive(ObjectHandle drive, ObjectHandle& added);
    // One line for the rescan, then one per unit and drive found.
    int rescanController(ObjectHandle controller, std::uint8_t notify, HandleList128& units, HandleList128& drives);
    // The log's names of unit types; 1 for a null buffer.
    static int unitTypeText(unsigned type, char* out, std::size_t size);
    // Port numbers separated by blanks.
    static int driveListText(const HandleList128& drives, char* out, std::size_t size);
    // Unit creation wrappers (ManagementLogUnitCreate.cpp).
    int createUnit(const HandleList128& drives, std::int32_t type, std::int32_t stripe, std::uint8_t notify,
                   ObjectHandle& unit);
    int createUnitWithGroup(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                            std::uint8_t notify, ObjectHandle& unit, std::int32_t group);
    // The stripe size in KiB for the striped types, else "n/a"; out holds 8 bytes.
    static int stripeText(std::int32_t type, std::int32_t stripe, char* out);
    // Unit migration wrappers (ManagementLogUnitMigrate.cpp).
    int startMigrateUnit(ObjectHandle unit, const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                         std::uint8_t notify, std::int32_t group);
    int splitMirror(ObjectHandle unit, std::uint8_t notify, HandleList128& units);
    // Unit setting wrappers (ManagementLogUnitSettings.cpp).
    int setHoldfastMode(ObjectHandle unit, std::uint8_t mode);
    int setUnitName(ObjectHandle unit, const char* name);
    int enableUnitQueuing(ObjectHandle unit);
    int disableUnitQueuing(ObjectHandle unit);
    int continueOnEccErrorsOnRebuild(ObjectHandle unit);
    int haltOnEccErrorsOnRebuild(ObjectHandle unit);
    int enableAutoVerify(ObjectHandle unit);
    int disableAutoVerify(ObjectHandle unit);
    int enableWriteCache(ObjectHandle unit);
    int disableWriteCache(ObjectHandle unit);
    // Background-task schedule wrappers.
    int setSelftestFlags(ObjectHandle controller, const std::uint16_t* flags);
    int setSelftestTask(ObjectHandle controller, std::uint16_t slot, std::uint16_t start);
    int setRebuildTask(ObjectHandle controller, std::uint16_t slot, std::uint16_t start, std::uint16_t duration);
    int setVerifyTask(ObjectHandle controller, std::uint16_t slot, std::uint16_t start, std::uint16_t duration);
    int enableRebuildSchedule(ObjectHandle controller);
    int disableRebuildSchedule(ObjectHandle controller);
    int enableVerifySchedule(ObjectHandle controller);
    int disableVerifySchedule(ObjectHandle controller);
    // The controller's error log and controller log (32768 bytes each).
    int getErrorLog(ObjectHandle controller, char* log);
    int getControllerLog(ObjectHandle controller, char* log);
    // Firmware download wrappers (ManagementLogFirmware.cpp): from the file,
    // or from the file's bytes already read, logged under its name.
    int downloadFirmware(ObjectHandle controller, const char* path);
    int downloadFirmware(ObjectHandle controller, const char* path, const std::uint8_t* image, std::int32_t length);
    // Enclosure wrappers.
    int identifyPort(ObjectHandle drive, std::uint8_t enable);
    // One line naming the controller's units and their types; always 0.
    int logUnitList(ObjectHandle controller);

private:
    void logDownload(ObjectHandle controller, const char* path, int result);
    // format holds one %d (the controller number) and one %s (the outcome).
    void logControllerCall(const char* format, ObjectHandle controller, int result);
    // format holds the controller and port numbers, then the outcome.
    void logDriveCall(const char* format, ObjectHandle drive, int result);

    std::string name;
    std::string path;
    bool enabled;
};

// The one log, created by the shell; null before that.
extern ManagementLog* theManagementLog;
// Replaces the one log (deleting an earlier one) and sets theManagementLog.
void installManagementLog(std::unique_ptr<ManagementLog> log);
