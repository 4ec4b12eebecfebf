// The logged unit maintenance operations: flush, verify, rebuild, remove,
// delete, export, single drives and the controller rescan.
#include <cstdio>
#include <cstring>

#include "api/ManagementLog.h"
#include "api/ManagementLogText.h"
#include "api/qv_api.h"

namespace {

using mlog::logUnitCall;
using mlog::outcome;
using mlog::yesNo;


// format holds the controller and unit numbers, the make-aware flag, then the outcome.
void logUnitFlagCall(ManagementLog& log, const char* format, ObjectHandle unit, std::uint8_t flag, int result)
{
    // Leaves before any formatting when the log is off; the controller call has already run in the
    // caller, so only the record is skipped.
    if (!log.isEnabled()) return;
    const mlog::Numbers n = mlog::unitOf(unit);
    char message[mlog::kMessageSize];
    // The arguments follow the order the format expects: controller number, unit number, the flag
    // as yes/no text, then the outcome text of the result.
    std::snprintf(message, sizeof message, format, n.controller, n.number, yesNo(flag), outcome(result));
    log.append(message);
}


}  // namespace

// Maps a unit type code to its logged name: 1 and 2 both read RAID 1, 12 and 14 both read DISK,
// and any unlisted code reads UNKNOWN. It returns 1 only for a null buffer and 0 otherwise. For
// example, type 8 with 16 bytes gives RAID 50.
int ManagementLog::unitTypeText(unsigned type, char* out, std::size_t size)
{
    if (!out) return 1;
    const char* name = "UNKNOWN";
    switch (type) {
    case 0: name = "RAID 0"; break;
    case 1:
    case 2: name = "RAID 1"; break;
    case 5: name = "RAID 5"; break;
    case 6: name = "RAID 10"; break;
    case 7: name = "RAID 6"; break;
    case 8: name = "RAID 50"; break;
    case 11: name = "SINGLE DISK"; break;
    case 12:
    case 14: name = "DISK"; break;
    case 13: name = "SPARE"; break;
    case 15: name = "JBOD"; break;
    default: break;
    }
    std::snprintf(out, size, "%s", name);
    return 0;
}

// A list longer than the buffer is cut at the buffer's end.
int ManagementLog::driveListText(const HandleList128& drives, char* out, std::size_t size)
{
    // A zero-sized buffer cannot hold even the terminator, so it is left untouched; otherwise the
    // text starts empty, which is the result for a list with no used handles.
    if (!out || size == 0) return 0;
    out[0] = '\0';
    const std::uint32_t count = usedCount(drives);
    std::size_t used = 0;
    // snprintf returns the length it wanted, so after a cut used reaches size and the loop ends.
    // Example with size 8 and drives 10, 20, 30: used goes to 2, then 5, then the third piece fits
    // only as a space and 3, used becomes 8, and the text is 10 20 3.
    for (std::uint32_t i = 0; i < count && used + 1 < size; ++i) {
        const int n = std::snprintf(out + used, size - used, i == 0 ? "%u" : " %u",
                                    mlog::driveOf(drives.handles[i]).number);
        if (n < 0) break;
        used += static_cast<std::size_t>(n);
    }
    return 0;
}

int ManagementLog::flushWriteCache(ObjectHandle unit)
{
    // The controller call runs first and its result is returned unchanged; logging never alters
    // what the caller sees.
    const int result = qv_flush_write_cache(unit);
    logUnitCall(*this, "Flush Write Cache(controller=%u, unit=%u): %s", unit, result);
    return result;
}

int ManagementLog::verifyUnit(ObjectHandle unit)
{
    const int result = qv_verify_unit(unit);
    logUnitCall(*this, "Veify Unit(controller=%u, unit=%u): %s", unit, result);
    return result;
}

int ManagementLog::rebuildUnit(ObjectHandle unit, const HandleList128& drives, std::uint8_t ignoreEcc)
{
    const int result = qv_rebuild_unit(unit, drives, ignoreEcc);
    if (!isEnabled()) return result;
    const mlog::Numbers n = mlog::unitOf(unit);
    char list[512];
    // Drive numbers beyond the 512-byte list are cut there before the message is built.
    driveListText(drives, list, sizeof list);
    char message[mlog::kMessageSize];
    // The formatter prints whatever drive text fitMessage hands it, not list itself, so the
    // message carries the text as fitMessage passes it.
    mlog::fitMessage(message, sizeof message, list, [&](char* out, std::size_t size, const char* text) {
        return std::snprintf(out, size, "Rebuild Unit(controller=%u, unit=%u, drives=%s, ignore ecc=%s): %s",
                             n.controller, n.number, text, yesNo(ignoreEcc), outcome(result));
    });
    append(message);
    return result;
}

int ManagementLog::removeUnit(ObjectHandle unit, std::uint8_t notify)
{
    const int result = qv_remove_unit(unit, notify);
    logUnitFlagCall(*this, "Remove Unit(controller=%u, unit=%u, make os aware=%s): %s", unit, notify, result);
    return result;
}

int ManagementLog::deleteUnit(ObjectHandle unit, std::uint8_t notify)
{
    const int result = qv_delete_unit(unit, notify);
    logUnitFlagCall(*this, "Delete Unit(controller=%u, unit=%u, make os aware=%s): %s", unit, notify, result);
    return result;
}

int ManagementLog::exportUnit(ObjectHandle unit, std::uint8_t notify)
{
    const int result = qv_export_unit(unit, notify);
    logUnitFlagCall(*this, "Export Unit(controller=%u, unit=%u, make os aware=%s): %s", unit, notify, result);
    return result;
}

int ManagementLog::removeDrive(ObjectHandle drive)
{
    const int result = qv_remove_drive(drive);
    logDriveCall("Remove Drive(controller=%u, drive=%u): %s", drive, result);
    return result;
}

int ManagementLog::addDrive(ObjectHandle drive, ObjectHandle& added)
{
    const int result = qv_add_drive(drive, added);
    // The handle logged is the one qv_add_drive wrote to added.
    logDriveCall("Add Drive(controller=%u, drive=%u): %s", added, result);
    return result;
}

int ManagementLog::rescanController(ObjectHandle controller, std::uint8_t notify, HandleList128& units,
                                    HandleList128& drives)
{
    // units and drives are filled by the rescan and read back below for the per-item lines.
    const int result = qv_rescan_controller(controller, notify, units, drives);
    if (!isEnabled()) return result;
    const unsigned number = mlog::controllerOf(controller);
    const std::uint32_t unitCount = usedCount(units);
    const std::uint32_t driveCount =
        usedCount(drives);
    char message[mlog::kMessageSize];
    // The summary line is written whenever logging is on, success or not, and gains (nothing
    // found) when both lists are empty.
    std::snprintf(message, sizeof message, "Rescan Controller(controller=%u, make os aware=%s): %s%s", number,
                  yesNo(notify), outcome(result), unitCount + driveCount == 0 ? " (nothing found)" : "");
    append(message);
    // Found units and drives are listed only after a successful rescan.
    if (result != 0) return result;
    const mlog::LastErrorKept kept;
    for (std::uint32_t i = 0; i < unitCount; ++i) {
        std::int32_t type = -1;
        // A type that cannot be read is logged as the unknown type.
        qv_get_unit_type(units.handles[i], type);
        char name[16];
        // A type left at -1 becomes a large unsigned value and falls to UNKNOWN; 16 bytes hold the
        // longest name, SINGLE DISK.
        unitTypeText(static_cast<unsigned>(type), name, sizeof name);
        std::snprintf(message, sizeof message, "    Rescan found unit %u (%s)", mlog::unitOf(units.handles[i]).number,
                      name);
        append(message);
    }
    for (std::uint32_t i = 0; i < driveCount; ++i) {
        std::snprintf(message, sizeof message, "    Rescan found drive on port%u", mlog::driveOf(drives.handles[i]).number);
        append(message);
    }
    return result;
}
