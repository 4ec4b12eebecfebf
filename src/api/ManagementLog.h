#pragma once
// The record of configuration and maintenance operations: one line per
// operation appended to a plain text file, opened and closed for every line.
// The operation wrappers join it together with the controller access
// interface.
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
    int append(const char* message);

    const std::string& getName() const { return name; }
    const std::string& getPath() const { return path; }
    bool isEnabled() const { return enabled; }

    // Battery backup unit wrappers: the access call, then the line.
    int enableBbu(ObjectHandle controller);
    int disableBbu(ObjectHandle controller);
    int startBbuBatteryTest(ObjectHandle controller);
    // Drive and port wrappers (ManagementLogDrives.cpp).
    int getDriveSmartData(ObjectHandle drive, std::uint8_t* data);
    int removeDrive(ObjectHandle drive);
    int identifyPort(ObjectHandle drive, std::uint8_t on);

private:
    std::string name;
    std::string path;
    bool enabled;
};

// The one log, created by the shell; null before that.
extern ManagementLog* theManagementLog;
// Replaces the one log (deleting an earlier one) and sets theManagementLog.
void installManagementLog(std::unique_ptr<ManagementLog> log);
