// The controller's identity values, counts, memory and auto-carve texts.
#include <iostream>
#include <vector>

#include "api/qv_api.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"

namespace {

// The error of an identity read goes to standard output; the listing goes on.
void printLastError(std::ostream& out)
{
    try {
        Controller::throwLastError();
    } catch (const QV_Exception& e) {
        out << e.getMessage() << std::endl;
    }
}

}  // namespace

// An empty field is read again at every call; a failed read keeps it empty.
std::string Controller::cachedText(std::string& field, int (*read)(ObjectHandle, char*), std::size_t size)
{
    if (!field.empty()) return field;
    std::vector<char> buffer(size + 1, '\0');
    if (read(handle, buffer.data()) == 0) {
        buffer[size] = '\0';
        field = buffer.data();
    } else {
        printLastError(std::cout);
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

// The driver version query arrives with the controller policies.
std::string Controller::getDriverVersion()
{
    return "Not Supported";
}

int Controller::getNumPorts()
{
    if (numPorts != 0) return numPorts;
    // Family 8 reports its connection count here, which arrives with the
    // phy queries; until then its port count stands unread.
    if (familyCode == 8) return numPorts;
    std::int32_t count = 0;
    if (qv_get_port_count(handle, count) == 0)
        numPorts = count;
    else
        printLastError(std::cout);
    return numPorts;
}

int Controller::getNumDrives()
{
    std::int32_t count = 0;
    if (qv_get_drive_count(handle, count) != 0) throwLastError();
    return count;
}

// The unit walks arrive with the unit queries: no units until then.
int Controller::getNumUnits()
{
    return 0;
}

int Controller::getNumNotOptimalUnits()
{
    return 0;
}

// The task rates arrive with the schedules.
std::string Controller::getRebuildRateText()
{
    return "-";
}

std::uint32_t Controller::getAvailableMemory()
{
    if (memorySize != 0) return memorySize;
    std::uint32_t value = 0;
    if (qv_get_available_memory(handle, value) != 0) throwLastError();
    memorySize = value >> 10;
    return memorySize;
}

std::string Controller::getAvailableMemoryText()
{
    if (memorySize == 0) {
        try {
            getAvailableMemory();
        } catch (const QV_Exception& e) {
            std::cerr << e.getMessage() << std::endl;
            return "";
        }
    }
    const std::uint32_t kb = memorySize;
    const std::uint32_t mb = kb >> 10;
    const std::uint32_t gb = mb / 1024;
    if (gb > 0) return std::to_string(gb) + "GB";
    if (mb > 0) return std::to_string(mb) + "MB";
    return std::to_string(kb) + "KB";
}

// The policy read arrives with the controller policies; until then every
// family shows what family 3 shows.
std::string Controller::getAutoCarvePolicyText(const std::string&)
{
    return "Not Supported.";
}
