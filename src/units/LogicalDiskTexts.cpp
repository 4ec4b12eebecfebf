// The texts every unit report is made of, and the unit's table row.
#include <cstring>
#include <iostream>
#include <sstream>

#include "api/qv_api.h"
#include "base/FailedRead.h"
#include "base/UnitCodes.h"
#include "model/Controller.h"
#include "text/WholeLine.h"
#include "units/LogicalDisk.h"

namespace {

// Only verify, init, rebuild and migrate have a paused form. A status code outside the listed
// constants prints "UNKNOWN" rather than failing.
std::string statusText(std::uint8_t status, bool paused)
{
    switch (status) {
    case kStatusOk: return "OK";
    case kStatusVerifying: return paused ? "VERIFY-PAUSED" : "VERIFYING";
    case kStatusInitializing: return paused ? "INIT-PAUSED" : "INITIALIZING";
    case kStatusDegraded: return "DEGRADED";
    case kStatusRebuilding: return paused ? "REBUILD-PAUSED" : "REBUILDING";
    case kStatusRecovery: return "RECOVERY";
    case kStatusMigrating: return paused ? "MIGRATE-PAUSED" : "MIGRATING";
    case kStatusInoperable: return "INOPERABLE";
    default: return "UNKNOWN";
    }
}

// The fill sets every handle slot to all-ones bytes, and the count is zeroed afterwards. The list
// therefore reads as empty until a query fills it.
HandleList128 emptyList()
{
    HandleList128 list;
    std::memset(&list, 0xFF, sizeof list);
    list.count = 0;
    return list;
}

// The number of handles a list may be trusted with.
}  // namespace

// Text at or past the width comes back whole, not cut. For example, "RAID-5" at width 10 gets four
// trailing spaces.
std::string LogicalDisk::padRight(const std::string& text, std::size_t width)
{
    if (text.size() >= width) return text;
    return text + std::string(width - text.size(), ' ');
}

// Any nonzero result from the API throws through Controller::throwLastError, so a failed read
// never shows up as a status value.
std::uint8_t LogicalDisk::readStatus(ObjectHandle unit)
{
    std::uint8_t status = 0;
    if (qv_get_unit_status(unit, status) != 0) Controller::throwLastError();
    return status;
}

std::int32_t LogicalDisk::readPercent(ObjectHandle unit)
{
    std::int32_t percent = 0;
    if (qv_get_unit_percent_complete(unit, percent) != 0) Controller::throwLastError();
    return percent;
}

// Type code 7 units take a status combined from their parity members instead of their own single
// status.
std::string LogicalDisk::getStatusText()
{
    if (typeCode == 7) return getRaid6StatusText();
    return getStatusTextOf(handle);
}

std::string LogicalDisk::getStatusTextOf(ObjectHandle unit)
{
    const std::uint8_t status = readStatus(unit);
    bool paused = false;
    // The paused state is looked up only on family codes above 3 and for busy statuses; everywhere
    // else paused stays false.
    if (controller.getFamilyCode() > 3 && isBusyStatus(status)) {
        // A subunit line of another type shows the unit's own task state.
        const ObjectHandle task = (status == kStatusRebuilding && typeCode == 7) ? unit : handle;
        // A task counts as paused whenever its active flag is anything but exactly 1.
        paused = !isTaskActiveOf(task);
    }
    return statusText(status, paused);
}

bool LogicalDisk::isTaskActiveOf(ObjectHandle unit)
{
    std::uint8_t active = 0;
    if (qv_get_unit_task_active(unit, active) != 0) Controller::throwLastError();
    return active == 1;
}

// With raise set, a failed parity-list read throws. Otherwise the unit is noted unreadable and
// shows "-". An empty member list also gives "-".
std::string LogicalDisk::getRaid6StatusText(bool raise)
{
    HandleList128 members = emptyList();
    if (qv_get_parity_list(handle, members) != 0) {
        if (raise) Controller::throwLastError();
        noteUnreadable(getPath(), RefusalMeans::Failure);
        return "-";
    }
    if (members.count == 0) return "-";
    // Each flag records whether at least one member has that status; all other statuses are
    // ignored.
    bool v = false, i = false, r = false, m = false, d = false, x = false;
    for (std::uint32_t n = 0; n < usedCount(members); ++n) {
        switch (readStatus(members.handles[n])) {
        case kStatusVerifying: v = true; break;
        case kStatusInitializing: i = true; break;
        case kStatusRebuilding: r = true; break;
        case kStatusMigrating: m = true; break;
        case kStatusDegraded: d = true; break;
        case kStatusInoperable: x = true; break;
        default: break;
        }
    }
    // Three-way combinations are tested before pairs, and pairs before single states, so the first
    // match wins. Members rebuilding, degraded and verifying give "DGRD-RBLD-VRFY", not
    // "REBUILD-VERIFY". An inoperable member loses to any matching pair: degraded plus rebuilding
    // plus inoperable prints "DEGRADED-RBLD".
    if (v && r && d) return "DGRD-RBLD-VRFY";
    if (i && r && d) return "DGRD-RBLD-INIT";
    if (r && m && d) return "DGRD-RBLD-MGRT";
    if (v && r) return "REBUILD-VERIFY";
    if (v && d) return "DEGRADED-VRFY";
    if (r && d) return "DEGRADED-RBLD";
    if (i && r) return "REBUILD-INIT";
    if (i && d) return "DEGRADED-INIT";
    if (m && d) return "DEGRADED-MGRT";
    if (r && m) return "REBUILD-MGRT";
    if (x) return "INOPERABLE";
    if (v) return "VERIFYING";
    if (i) return "INITIALIZING";
    if (r) return "REBUILDING";
    if (m) return "MIGRATING";
    if (d) return "DEGRADED";
    return "OK";
}

// Both outputs start at "-". A rebuild percent fills the first and any other busy task fills the
// second. For example, a unit rebuilding at 42 gives "42%" and "-". A unit that is not a single
// drive keeps "-" when its subunit list fails or is empty.
void LogicalDisk::getPercentTexts(std::string& rebuild, std::string& other)
{
    rebuild = "-";
    other = "-";
    if (typeCode == 7) return getRaid6PercentTexts(rebuild, other);
    if (!isSingleDrive()) {
        HandleList128 subunits = emptyList();
        if (qv_get_subunit_list(handle, subunits) != 0) {
            noteUnreadable(getPath(), RefusalMeans::Failure);
            return;
        }
        if (subunits.count == 0) return;
    }
    const std::uint8_t status = readStatus(handle);
    if (!isBusyStatus(status)) return;
    const std::string text = std::to_string(readPercent(handle)) + "%";
    if (status == kStatusRebuilding)
        rebuild = text;
    else
        other = text;
}

// Busy members are split into rebuilding and other sides, and each side's percents are averaged
// with integer division. The mark is "(A)" if any member on that side has an active task, else
// "(P)". For example, members rebuilding at 30 and 51, one of them active, give "40%(A)".
void LogicalDisk::getRaid6PercentTexts(std::string& rebuild, std::string& other)
{
    HandleList128 members = emptyList();
    if (qv_get_parity_list(handle, members) != 0) {
        noteUnreadable(getPath(), RefusalMeans::Failure);
        return;
    }
    if (members.count == 0) return;
    struct Side {
        std::uint64_t sum = 0;
        std::uint32_t count = 0;
        bool active = false;
    } rebuilding, busy;
    for (std::uint32_t n = 0; n < usedCount(members); ++n) {
        const ObjectHandle member = members.handles[n];
        const std::uint8_t status = readStatus(member);
        if (!isBusyStatus(status)) continue;
        const std::int32_t percent = readPercent(member);
        const bool active = isTaskActiveOf(member);
        Side& side = status == kStatusRebuilding ? rebuilding : busy;
        side.sum += static_cast<std::uint32_t>(percent);
        ++side.count;
        side.active = side.active || active;
    }
    auto text = [](const Side& side) {
        return std::to_string(static_cast<std::uint32_t>(side.sum / side.count)) + "%" + (side.active ? "(A)" : "(P)");
    };
    // The count guard keeps the division in the lambda from ever running on zero members.
    if (rebuilding.count > 0) rebuild = text(rebuilding);
    if (busy.count > 0) other = text(busy);
}

std::string LogicalDisk::getPercentTextOf(ObjectHandle unit)
{
    if (!isSingleDrive()) {
        HandleList128 subunits = emptyList();
        if (qv_get_subunit_list(unit, subunits) != 0) {
            noteUnreadable(getPath(), RefusalMeans::Failure);
            return "-";
        }
        // Type code 7 units go on to read the unit's status even when the subunit list is empty.
        if (subunits.count == 0 && typeCode != 7) return "-";
    }
    const std::uint8_t status = readStatus(unit);
    if (!isBusyStatus(status)) return "-";
    return std::to_string(readPercent(unit)) + "%";
}

std::string LogicalDisk::getStripeTextOf(ObjectHandle unit)
{
    std::int32_t kb = 0;
    if (qv_get_unit_stripe_size(unit, kb) != 0) Controller::throwLastError();
    // A stripe size of 0 or -1 shows "-"; any other size prints as, for example, "64K".
    if (kb == 0 || kb == -1) return "-";
    return std::to_string(kb) + "K";
}

std::string LogicalDisk::getSizeTextOf(ObjectHandle unit)
{
    std::uint64_t blocks = 0;
    if (qv_get_unit_capacity(unit, blocks) != 0) Controller::throwLastError();
    return gbText(blocks);
}

std::string LogicalDisk::gbText(std::uint64_t blocks)
{
    std::ostringstream text;
    // The ostream default of six significant digits applies. For example, 4194304 blocks prints
    // "2" and 1000000 blocks prints "0.476837".
    text << static_cast<double>(blocks) / 2097152.0;
    return text.str();
}

std::string LogicalDisk::getWriteCacheText()
{
    std::uint8_t on = 0;
    if (qv_get_write_cache(handle, on) != 0) Controller::throwLastError();
    // Only a flag of exactly 1 reads as ON.
    return on == 1 ? "ON" : "OFF";
}

// The older families have no auto-verify policy.
std::string LogicalDisk::getAutoVerifyText()
{
    if (controller.getFamilyCode() == 3) return "-";
    std::uint8_t policy = 0;
    if (qv_get_auto_verify_policy(handle, policy) != 0) Controller::throwLastError();
    return policy == 1 ? "ON" : "OFF";
}

void LogicalDisk::showRow()
{
    // The status, percent and field reads interleave with the printing.
    WholeLine line;
    std::string rebuild;
    std::string other;
    // The percent texts are read before anything is printed, while the status is read in the
    // middle of printing the row. The columns are 6, 10, 15, 8, 8, 8, 10, 7 and 7 characters wide.
    getPercentTexts(rebuild, other);
    std::cout << padRight(id, 6) << padRight(typeName, 10);
    std::cout << padRight(getStatusText(), 15);
    std::cout << padRight(rebuild, 8) << padRight(other, 8);
    std::cout << padRight(fieldOrUnread([this] { return getStripeText(); }), 8);
    std::cout << padRight(fieldOrUnread([this] { return getSizeText(); }), 10);
    std::cout << padRight(fieldOrUnread([this] { return getWriteCacheText(); }), 7);
    std::cout << padRight(fieldOrUnread([this] { return getAutoVerifyText(); }), 7) << std::endl;
}

std::vector<std::uint32_t> LogicalDisk::getPorts(bool cached)
{
    // With cached set, the stored ports come back without any query.
    if (cached) return ports;
    HandleList128 drives = emptyList();
    if (qv_get_unit_drive_list(handle, drives) != 0) Controller::throwLastError();
    std::vector<std::uint32_t> result;
    for (std::uint32_t n = 0; n < usedCount(drives); ++n) {
        std::uint8_t controllerIndex = 0;
        std::uint8_t port = 0;
        if (qv_parse_drive_handle(drives.handles[n], controllerIndex, port) != 0) Controller::throwLastError();
        // Only the port is kept and the controller index is dropped. Any failed list or parse read
        // throws.
        result.push_back(port);
    }
    return result;
}
