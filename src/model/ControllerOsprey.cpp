/*
 * Answers the family-8 controller's limit and count queries by overriding ControllerSolvane
 * getters. Most of them read one value through a qv_ call and return it as decimal text. Two
 * getters map an enclosure speed-limit code to a label, and getNumActiveUnits counts the units by
 * their type. Any failed read prints "Failed." and then throws the last error, so a caller never
 * gets placeholder text for a value that could not be read. getMaxConnections and getUnitLimit
 * return fixed text without asking the controller.
 */
#include "model/ControllerOsprey.h"

#include <cstring>
#include <iostream>

#include "api/qv_api.h"
#include "base/UnitCodes.h"

ControllerOsprey::ControllerOsprey(const std::string& name, int number, ObjectHandle handle)
    : ControllerSolvane(name, number, handle)
{
    // This is set after the base constructor runs, so family checks elsewhere see 8 for this
    // class, such as the 16-spinup and 6-second stagger limits in the setters.
    familyCode = 8;
}

std::string ControllerOsprey::getMaxConnections() { return "128"; }

namespace {

// A count or limit whose failed read ends the show: "Failed." first.
std::string readCount(int (*read)(ObjectHandle, std::int32_t&), ObjectHandle handle)
{
    std::int32_t count = 0;
    if (read(handle, count) != 0) {
        std::cout << "Failed." << std::endl;
        Controller::throwLastError();
    }
    return std::to_string(count);
}

std::string readLinkLimit(int (*read)(ObjectHandle, std::uint8_t&), ObjectHandle handle)
{
    std::uint8_t code = 0;
    if (read(handle, code) != 0) {
        std::cout << "Failed." << std::endl;
        Controller::throwLastError();
    }
    // Only a failed read throws; a readable but unknown code, such as 7, shows as "N/A".
    switch (code) {
    case 0: return "Auto";
    case 1: return "1.5 Gbps";
    case 2: return "3.0 Gbps";
    default: return "N/A";
    }
}

}  // namespace

std::string ControllerOsprey::getMaxUnits() { return readCount(qv_get_max_unit_count, getHandle()); }
std::string ControllerOsprey::getUnitLimit() { return "-"; }
std::string ControllerOsprey::getMaxDrives() { return readCount(qv_get_max_drive_count, getHandle()); }
std::string ControllerOsprey::getMaxActiveUnits() { return readCount(qv_get_max_active_units, getHandle()); }
std::string ControllerOsprey::getMaxDrivesPerUnit() { return readCount(qv_get_max_drives_per_unit, getHandle()); }
std::string ControllerOsprey::getNumPhys() { return readCount(qv_get_phy_count, getHandle()); }
std::string ControllerOsprey::getNumActiveDrives() { return readCount(qv_get_active_drive_count, getHandle()); }
std::string ControllerOsprey::getSasLinkLimitInEnclosures() { return readLinkLimit(qv_get_sas_enclosure_speed_limit, getHandle()); }
std::string ControllerOsprey::getSataLinkLimitInEnclosures()
{
    return readLinkLimit(qv_get_sata_enclosure_speed_limit, getHandle());
}

// Spares and plain disks are not active units.
std::string ControllerOsprey::getNumActiveUnits()
{
    HandleList128 list;
    // The 0xFF fill marks unused handle slots, and count starts at 0 so a call that writes nothing
    // yields an empty list.
    std::memset(&list, 0xFF, sizeof list);
    list.count = 0;
    // An unreadable list is no count of none, as with the other counts.
    if (qv_get_unit_list(getHandle(), list) != 0) {
        std::cout << "Failed." << std::endl;
        throwLastError();
    }
    // The reported count is clamped so the loop never indexes past the fixed handle array.
    if (list.count > HandleList128::kCapacity) list.count = HandleList128::kCapacity;
    int count = 0;
    for (std::uint32_t i = 0; i < list.count; ++i) {
        std::int32_t type = -1;
        if (qv_get_unit_type(list.handles[i], type) != 0) throwLastError();
        // A unit whose type call succeeds but leaves -1 is not counted; for units typed drive,
        // spare and one other kind, the result is "1".
        if (type != -1 && type != kTypeDrive && type != kTypeSpare) ++count;
    }
    return std::to_string(count);
}
