// The controller's identity values, counts, memory and auto-carve texts.
#include <cstring>
#include <iostream>
#include <vector>

#include "api/qv_api.h"
#include "base/EscapedText.h"
#include "base/FailedRead.h"
#include "base/UnitCodes.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"

namespace {

// A failed identity read is said on standard error, never inside the
// listing's line; the value shows unread.
std::string unreadField(const std::string& name)
{
    // The name is reported with a leading slash, and the returned "-" is what the listing shows in
    // place of the value.
    noteUnreadable("/" + name, RefusalMeans::Failure);
    return "-";
}

}  // namespace

// An empty field is read again at every call; a failed read keeps it empty.
// The controller's text is kept with its control bytes escaped, as it prints.
std::string Controller::cachedText(std::string& field, int (*read)(ObjectHandle, char*), std::size_t size)
{
    if (!field.empty()) return field;
    // One extra byte beyond size is zeroed and the terminator is forced at size after the read, so
    // the text ends inside the buffer whatever the read wrote there.
    std::vector<char> buffer(size + 1, '\0');
    if (read(handle, buffer.data()) == 0) {
        buffer[size] = '\0';
        field = escapeControlBytes(buffer.data());
    } else {
        // A failure returns "-" without storing it, so the next call reads again.
        return unreadField(name);
    }
    return field;
}

std::string Controller::getModel() { return cachedText(model, qv_get_controller_model, 64); }
std::string Controller::getFirmwareVersion() { return cachedText(firmwareVersion, qv_get_firmware_version, 32); }
std::string Controller::getBiosVersion() { return cachedText(biosVersion, qv_get_bios_version, 32); }
std::string Controller::getMonitorVersion() { return cachedText(monitorVersion, qv_get_monitor_version, 32); }
std::string Controller::getSerialNumber()
{
    return cachedText(serialNumber, qv_get_controller_serial_number, 32);
}
std::string Controller::getPcbVersion() { return cachedText(pcbVersion, qv_get_pcb_version, 32); }
std::string Controller::getPchipVersion() { return cachedText(pchipVersion, qv_get_pchip_version, 32); }
std::string Controller::getAchipVersion() { return cachedText(achipVersion, qv_get_achip_version, 32); }

std::string Controller::getDriverVersion() { return cachedText(driverVersion, qv_get_driver_version, 128); }

int Controller::getNumPorts()
{
    // A count of 0 is never cached, so a controller reporting no ports is read on every call.
    if (numPorts != 0) return numPorts;
    std::int32_t count = 0;
    // Family 8 counts connections instead of ports.
    const int result =
        familyCode == 8 ? qv_get_connection_count(handle, count) : qv_get_port_count(handle, count);
    if (result != 0) {
        unreadField(name);
        // A failure gives -1 rather than throwing, after the note on standard error.
        return -1;
    }
    numPorts = count;
    return numPorts;
}

int Controller::getNumDrives()
{
    std::int32_t count = 0;
    if (qv_get_drive_count(handle, count) != 0) throwLastError();
    return count;
}

HandleList128 Controller::readUnitList() const
{
    HandleList128 list;
    // Handles are filled with all-one bytes and the count reset before the read; a count above
    // kCapacity is cut to it so the loops stay inside handles.
    std::memset(&list, 0xFF, sizeof list);
    list.count = 0;
    if (qv_get_unit_list(handle, list) != 0) throwLastError();
    if (list.count > HandleList128::kCapacity) list.count = HandleList128::kCapacity;
    return list;
}

int Controller::getNumUnits()
{
    const HandleList128 list = readUnitList();
    int count = 0;
    for (std::uint32_t i = 0; i < list.count; ++i) {
        std::int32_t type = -1;
        if (qv_get_unit_type(list.handles[i], type) != 0) throwLastError();
        // Entries of type -1 or kTypeDrive are not counted as units.
        if (type != -1 && type != kTypeDrive) ++count;
    }
    return count;
}

// A unit of type 12 counts here when its status is not optimal.
int Controller::getNumNotOptimalUnits()
{
    const HandleList128 list = readUnitList();
    int count = 0;
    for (std::uint32_t i = 0; i < list.count; ++i) {
        std::uint8_t status = 0;
        if (qv_get_unit_status(list.handles[i], status) != 0) throwLastError();
        // Every listed unit is counted unless its status byte is 0xFF or 0xFB.
        if (status != 0xFF && status != 0xFB) ++count;
    }
    return count;
}

int Controller::getRebuildRate()
{
    std::int32_t level = 0;
    if (qv_get_rebuild_rate(handle, level) != 0) throwLastError();
    return level;
}

std::uint32_t Controller::getAvailableMemory()
{
    if (memorySize != 0) return memorySize;
    std::uint32_t value = 0;
    if (qv_get_available_memory(handle, value) != 0) throwLastError();
    // Stored shifted down by 10 bits, and getAvailableMemoryText treats the stored value as KB: a
    // read of 268435456 becomes 262144 and shows as 256MB.
    memorySize = value >> 10;
    return memorySize;
}

std::string Controller::getAvailableMemoryText()
{
    if (memorySize == 0) {
        try {
            getAvailableMemory();
        } catch (const QV_Exception&) {
            return unreadField(name);
        }
    }
    const std::uint32_t kb = memorySize;
    const std::uint32_t mb = kb >> 10;
    // Whole units only: 1536 MB gives gb = 1 and shows as "1GB"; below 1 MB the KB value shows.
    const std::uint32_t gb = mb / 1024;
    if (gb > 0) return std::to_string(gb) + "GB";
    if (mb > 0) return std::to_string(mb) + "MB";
    return std::to_string(kb) + "KB";
}

std::uint8_t Controller::getAutoCarvePolicy()
{
    if (familyCode < 4) throw QV_Exception(kCliInvalidOperationForController);
    std::uint8_t policy = 0;
    if (qv_get_multi_lun_policy(handle, policy) != 0) throwLastError();
    return policy;
}

std::string Controller::getAutoCarvePolicyText(const std::string& mode)
{
    if (familyCode < 4) return "Not Supported.";
    try {
        const std::uint8_t policy = getAutoCarvePolicy();
        // Codes other than 1 and 0 show as an empty text; the result is also kept in
        // autoCarvePolicy.
        autoCarvePolicy = policy == 1 ? "on" : policy == 0 ? "off" : "";
        return autoCarvePolicy;
    } catch (const QV_Exception& e) {
        // Outside the showmessage mode, any failure yields an empty text with nothing said.
        if (mode != "showmessage") return "";
        // Firmware without the policy shows it empty, its message said; any
        // other failure would show the same, so it is said as unread.
        if (lastErrorMeans(RefusalMeans::NotSupported)) {
            std::cerr << e.getMessage() << std::endl;
            return "";
        }
        return unreadField(name);
    }
}

std::string Controller::getJbodExportPolicy()
{
    // Family 3 answers without reading; other families print "Failed." before throwing on a read
    // failure.
    if (familyCode == 3) return "Not Supported";
    std::uint8_t policy = 0;
    if (qv_get_jbod_export_policy(handle, policy) != 0) {
        std::cout << "Failed." << std::endl;
        throwLastError();
    }
    return policy != 0 ? "on" : "off";
}

std::string Controller::getSpinupPolicy()
{
    if (familyCode == 3) return "Not Supported";
    std::int32_t count = 0;
    if (qv_get_number_spinups_allowed(handle, count) != 0) throwLastError();
    // A spin-up count of 255 shows as Disabled; any other count shows as its number.
    if (count == 255) return "Disabled";
    return std::to_string(count);
}

// Stagger time 0 means nothing only while spin-up control is off (255).
std::string Controller::getStaggerPolicy()
{
    if (familyCode == 3) return "Not Supported";
    std::int32_t time = 0;
    if (qv_get_stagger_time(handle, time) != 0) throwLastError();
    std::int32_t spinups = 0;
    // A failed spin-up read is only noted; spinups stays 0, so a stagger time of 0 then shows as
    // "0" rather than N/A.
    if (qv_get_number_spinups_allowed(handle, spinups) != 0) noteUnreadable("/" + name, RefusalMeans::Failure);
    if (time == 0 && spinups == 255) return "N/A";
    return std::to_string(time);
}
