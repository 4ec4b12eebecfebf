// The unit detail table (flat, nested and one-line layouts with the volume
// lines) and the old-style unit report.
#include <algorithm>
#include <iostream>
#include <sstream>

#include "api/qv_api.h"
#include "base/FailedRead.h"
#include "base/UnitCodes.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "text/ShellServices.h"
#include "units/LogicalDisk.h"

namespace {

// Widths of the eight detail columns, in header order; showDetailLine pads each column to its
// width.
constexpr std::size_t kDetailWidths[] = {9, 10, 15, 8, 8, 6, 8, 10};
// A port of 255 is printed as "-" in the detail and "N/A" in the old report, never as a number.
constexpr std::uint32_t kNoPort = 255;
// A member whose status is OK keeps it only while its drive reports this status; any other value
// shows WARNING.
constexpr std::uint8_t kDriveOk = 0xFF;
// When this bit is clear in the unit flags, the status is shown with a "*".
constexpr std::uint8_t kFlagOsAware = 0x04;

HandleList128 readList(int (*read)(ObjectHandle, HandleList128&), ObjectHandle handle)
{
    HandleList128 list;
    // The list is cleared before the read, and a failed read throws instead of returning a partial
    // list.
    clearHandleList(list);
    if (read(handle, list) != 0) Controller::throwLastError();
    return list;
}

std::uint8_t readStatusCode(ObjectHandle unit)
{
    std::uint8_t status = 0;
    if (qv_get_unit_status(unit, status) != 0) Controller::throwLastError();
    return status;
}

std::string percentSuffix(ObjectHandle unit, std::uint8_t status)
{
    // Only busy statuses add a suffix, e.g. " (42%)"; other statuses read no percentage.
    if (!isBusyStatus(status)) return "";
    std::int32_t percent = 0;
    if (qv_get_unit_percent_complete(unit, percent) != 0) Controller::throwLastError();
    return " (" + std::to_string(percent) + "%)";
}

std::string statusName(std::uint8_t status)
{
    // The name buffer starts zeroed, so an empty fill still yields an empty string.
    char name[64] = {};
    ShellServices::getUnitStatusName(status, name);
    return name;
}

std::string raidTypeText(int type)
{
    char name[64] = {};
    ShellServices::getRaidTypeName(static_cast<unsigned>(type), name);
    return name;
}

// The first drive's port of a list whose reads may fail; "-" then, said as
// a failed read of the unit.
std::string oldPortText(ObjectHandle unit, int (*read)(ObjectHandle, HandleList128&), const std::string& path)
{
    HandleList128 drives;
    clearHandleList(drives);
    std::uint8_t controller = 0, port = 0;
    // Only the first drive is used. A failed list read or parse does not throw: it is noted
    // against the unit's path and shown as "-", so the report goes on.
    if (read(unit, drives) != 0 || qv_parse_drive_handle(drives.handles[0], controller, port) != 0) {
        noteUnreadable(path, RefusalMeans::Failure);
        return "-";
    }
    return port == kNoPort ? "N/A" : std::to_string(port);
}

}  // namespace

int LogicalDisk::show(std::stringstream& words)
{
    words >> std::ws;
    // With no words the whole unit is shown; otherwise each word names one attribute for
    // showAttribute.
    if (words.eof()) {
        if (shellServices()->isNewOutputStyle())
            showDetail(true);
        else
            showOldStyleReport(controller.getHandle(), handle);
        return 0;
    }
    std::string word;
    while (words >> word) showAttribute(word);
    return 0;
}

// The layout goes by the unit type: the mirrors and parity units list their
// members, RAID-10 and RAID-50 their subunits with members, the rest one line.
void LogicalDisk::showDetail(bool withHeader)
{
    // Types 0, 2, 5 and 7 list their members, 6 and 8 list subunits with members, and every other
    // type is a single row.
    switch (typeCode) {
    case 0:
    case 2:
    case 5:
    case 7: return showFlatDetail(withHeader);
    case 6:
    case 8: return showNestedDetail(withHeader);
    default: break;
    }
    if (withHeader) showDetailHeader();
    // The port is that of the first drive in the unit's list, e.g. port 3 prints "p3".
    const std::uint32_t port = firstDrivePort(handle);
    std::string rebuild, other;
    getPercentTexts(rebuild, other);
    showDetailLine({id, typeName, unitLineStatus(), rebuild, other, "p" + std::to_string(port), stripeField(),
                    sizeField()});
}

void LogicalDisk::showDetailHeader()
{
    std::cout << "\n";
    // Family 8 labels the port column VPort; the widths stay the same.
    if (controller.getFamilyCode() == 8)
        std::cout << "Unit     UnitType  Status         %RCmpl  %V/I/M  VPort Stripe  Size(GB)\n";
    else
        std::cout << "Unit     UnitType  Status         %RCmpl  %V/I/M  Port  Stripe  Size(GB)\n";
    // The rule is 72 dashes wide.
    std::cout << std::string(72, '-') << std::endl;
}

void LogicalDisk::showDetailLine(const std::vector<std::string>& columns)
{
    std::string line;
    // Columns past the eighth are dropped; a shorter list simply prints fewer columns.
    for (std::size_t i = 0; i < columns.size() && i < std::size(kDetailWidths); ++i)
        line += padRight(columns[i], kDetailWidths[i]);
    std::cout << line << std::endl;
}

std::string LogicalDisk::unitLineStatus()
{
    std::string status = getStatusText();
    if (isStatusMarked()) status += "*";
    return status;
}

bool LogicalDisk::isStatusMarked()
{
    // Family 3 is never marked and no flags are read for it.
    if (controller.getFamilyCode() == 3) return false;
    std::uint8_t flags = 0;
    // A flag read that failed leaves the status unmarked, but is said.
    if (qv_get_unit_flags(handle, flags) != 0) {
        noteUnreadable(getPath(), RefusalMeans::Failure);
        return false;
    }
    // For example, flags 0x01 mark the status, while 0x05 do not.
    return (flags & kFlagOsAware) == 0;
}

int LogicalDisk::getTypeCodeOf(ObjectHandle unit)
{
    std::int32_t type = -1;
    if (qv_get_unit_type(unit, type) != 0) Controller::throwLastError();
    return type;
}

std::uint32_t LogicalDisk::firstDrivePort(ObjectHandle unit)
{
    const HandleList128 drives = readList(qv_get_unit_drive_list, unit);
    // Only the first handle in the list is used.
    return portOf(drives.handles[0]);
}

std::uint32_t LogicalDisk::portOf(ObjectHandle drive)
{
    std::uint8_t controllerIndex = 0, port = 0;
    // Only the port is kept; the controller index is discarded.
    if (qv_parse_drive_handle(drive, controllerIndex, port) != 0) Controller::throwLastError();
    return port;
}

void LogicalDisk::showMemberLine(const std::string& name, ObjectHandle member)
{
    const std::string type = Controller::getUnitTypeName(getTypeCodeOf(member));
    const ObjectHandle drive = readList(qv_get_unit_drive_list, member).handles[0];
    const std::uint32_t port = portOf(drive);
    std::string status = getStatusTextOf(member);
    // The drive is read only for a member that is OK on a real port, so an OK member whose drive
    // reports anything other than 0xFF shows WARNING.
    if (status == "OK" && port != kNoPort) {
        std::uint8_t driveStatus = 0;
        if (qv_get_drive_status(drive, driveStatus) != 0) Controller::throwLastError();
        if (driveStatus != kDriveOk) status = "WARNING";
    }
    const std::string portText = port == kNoPort ? "-" : "p" + std::to_string(port);
    // The size goes through fieldOrUnread, so a failed size read does not stop the table.
    showDetailLine({name, type, status, getPercentTextOf(member), "-", portText, "-",
                    fieldOrUnread([&] { return getSizeTextOf(member); })});
}

void LogicalDisk::showFlatDetail(bool withHeader)
{
    if (withHeader) showDetailHeader();
    std::string rebuild, other;
    getPercentTexts(rebuild, other);
    // The unit's own row has no port; each subunit follows as a member row named like u0-0, u0-1.
    showDetailLine({id, typeName, unitLineStatus(), rebuild, other, "-", stripeField(), sizeField()});
    const HandleList128 subunits = readList(qv_get_subunit_list, handle);
    for (std::uint32_t i = 0; i < usedCount(subunits); ++i)
        showMemberLine(id + "-" + std::to_string(i), subunits.handles[i]);
    showVolumeLines();
}

void LogicalDisk::showNestedDetail(bool withHeader)
{
    // RAID-50 (type 8) shows the stripe on each subunit row and "-" on the unit row; RAID-10 does
    // the reverse.
    const bool raid50 = typeCode == 8;
    if (withHeader) showDetailHeader();
    std::string rebuild, other;
    getPercentTexts(rebuild, other);
    showDetailLine({id, typeName, unitLineStatus(), rebuild, other, "-", raid50 ? "-" : stripeField(), sizeField()});
    const HandleList128 subunits = readList(qv_get_subunit_list, handle);
    for (std::uint32_t i = 0; i < usedCount(subunits); ++i) {
        const ObjectHandle subunit = subunits.handles[i];
        const std::string name = id + "-" + std::to_string(i);
        const std::string type = Controller::getUnitTypeName(getTypeCodeOf(subunit));
        showDetailLine({name, type, getStatusTextOf(subunit), getPercentTextOf(subunit), "-", "-",
                        raid50 ? fieldOrUnread([&] { return getStripeTextOf(subunit); }) : "-", "-"});
        // Each subunit's members are named one level deeper, e.g. u0-1-0.
        const HandleList128 members = readList(qv_get_subunit_list, subunit);
        for (std::uint32_t j = 0; j < usedCount(members); ++j)
            showMemberLine(name + "-" + std::to_string(j), members.handles[j]);
    }
    showVolumeLines();
}

void LogicalDisk::showVolumeLines()
{
    // Families 4 and below show no volume lines.
    if (controller.getFamilyCode() <= 4) return;
    const HandleList128 volumes = readList(qv_get_unit_volume_list, handle);
    // A migrating unit's destination side has no volume sizes of its own yet.
    const bool destination = id.compare(0, 2, "du") == 0;
    for (std::uint32_t i = 0; i < usedCount(volumes); ++i) {
        const std::string size = destination ? "N/A" : getVolumeSizeText(volumes.handles[i]);
        // Volumes are named after the unit, e.g. u0/v1.
        showDetailLine({id + "/v" + std::to_string(i), "Volume", "-", "-", "-", "-", "-", size});
    }
}

std::string LogicalDisk::getVolumeSizeText(ObjectHandle volume)
{
    std::uint64_t blocks = 0;
    if (qv_get_volume_size(volume, blocks) != 0) Controller::throwLastError();
    return gbText(blocks);
}

void LogicalDisk::showOldStyleReport(ObjectHandle, ObjectHandle unit)
{
    std::uint8_t flags = 0;
    if (qv_get_unit_flags(unit, flags) != 0) Controller::throwLastError();
    // Units whose flags are all zero, and units of the drive type, are reported as nonexistent.
    if (flags == 0) throw QV_Exception(kCliSpecifiedUnitDoesNotExist);
    const int type = getTypeCodeOf(unit);
    if (type == kTypeDrive) throw QV_Exception(kCliSpecifiedUnitDoesNotExist);

    const std::uint8_t status = readStatusCode(unit);
    std::uint64_t blocks = 0;
    if (qv_get_unit_capacity(unit, blocks) != 0) Controller::throwLastError();
    const HandleList128 subunits = readList(qv_get_subunit_list, unit);
    std::int32_t stripe = 0;
    // The stripe is read only for types 0, 5, 6, 7 and 8; others keep 0 and print "N/A", while 64
    // prints "64k".
    if (type == 0 || type == 5 || type == 6 || type == 7 || type == 8) {
        if (qv_get_unit_stripe_size(unit, stripe) != 0) Controller::throwLastError();
    }

    char capacity[64] = {};
    ShellServices::formatCapacity(blocks, capacity);
    // Types 6 and 8 show no percentage on the unit line.
    const std::string progress = (type == 6 || type == 8) ? "" : percentSuffix(unit, status);
    std::ostringstream out;
    out << "Unit /c" << controller.getNumber() << "/u" << number << "\n";
    out << "---------------------\n";
    out << "Status:        " << statusName(status) << progress << "\n";
    out << "Unit Type:     " << raidTypeText(type) << "\n";
    out << "Stripe Size:   " << (stripe == 0 ? std::string("N/A") : std::to_string(stripe) + "k") << "\n";
    out << "Size:          " << capacity << " (" << blocks << " blocks)\n";
    // The count is printed as read, while the loops below use usedCount.
    out << "# of subunits: " << subunits.count << "\n";
    std::cout << out.str() << std::flush;

    if (subunits.count == 0) {
        // A unit with no subunits prints the port of its first drive, and a failed read here
        // throws, unlike oldPortText.
        std::cout << "\tPhysical Port: " << firstDrivePort(unit) << std::endl;
        return;
    }
    for (std::uint32_t i = 0; i < usedCount(subunits); ++i) {
        const ObjectHandle subunit = subunits.handles[i];
        std::cout << "\n";
        const int subType = getTypeCodeOf(subunit);
        const std::uint8_t subStatus = readStatusCode(subunit);
        const std::string subProgress = percentSuffix(subunit, subStatus);
        std::cout << "\tSubunit " << i << ":    " << raidTypeText(subType) << ": " << statusName(subStatus)
                  << subProgress << "\n";
        // Single, drive and type-14 subunits show a port pair, and the logical port is the
        // subunit's index.
        if (subType == kTypeSingle || subType == kTypeDrive || subType == 14) {
            std::cout << "\tPhysical Port: " << oldPortText(subunit, qv_get_unit_drive_list, getPath()) << "\n";
            std::cout << "\tLogical  Port: " << i << "\n";
        } else if (subType == 1 || subType == 2 || subType == 5 || subType == 7) {
            HandleList128 members;
            clearHandleList(members);
            // Members that cannot be listed are not left out unsaid.
            if (qv_get_subunit_list(subunit, members) != 0) Controller::throwLastError();
            for (std::uint32_t j = 0; j < usedCount(members); ++j) {
                const ObjectHandle member = members.handles[j];
                // A member whose port cannot be read is noted under the unit's path, not the
                // member's.
                const std::string port = oldPortText(member, qv_get_unit_drive_list, getPath());
                std::cout << "\n";
                const int memberType = getTypeCodeOf(member);
                const std::uint8_t memberStatus = readStatusCode(member);
                std::cout << "\t\tSubunit " << j << ":    " << raidTypeText(memberType) << ": "
                          << statusName(memberStatus) << "\n";
                std::cout << "\t\tPhysical Port: " << port << "\n";
                std::cout << "\t\tLogical  Port: " << j << "\n";
            }
        }
        std::cout << std::flush;
    }
}
