// The old output style's controller report, unit and port lists and port
// report, and the diagnostic report with the controller's logs.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/EscapedText.h"
#include "base/FailedRead.h"
#include "base/UnitCodes.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/BBU.h"
#include "model/Controller.h"
#include "model/ControllerSolvane.h"
#include "platform/Platform.h"
#include "text/ShellServices.h"

namespace {

// Answers -1 unless the API sets the type; a failed read throws the last error.
std::int32_t readType(ObjectHandle unit)
{
    std::int32_t type = -1;
    if (qv_get_unit_type(unit, type) != 0) Controller::throwLastError();
    return type;
}

// Keeps only the unit-number part of the parsed handle; a handle that does not parse throws.
std::uint8_t unitNumberOf(ObjectHandle unit)
{
    std::uint8_t c = 0, third = 0, number = 0, first = 0, second = 0;
    if (qv_parse_unit_handle(unit, c, third, number, first, second) != 0) Controller::throwLastError();
    return number;
}

std::string capacityText(std::uint64_t sectors)
{
    char text[64] = {};
    ShellServices::formatCapacity(sectors, text);
    return text;
}

// A text read into a preset buffer of the given size; the buffer's preset
// shows when the read writes nothing. Control bytes escaped.
std::string readText(int (*read)(ObjectHandle, char*), ObjectHandle handle, std::size_t size, const char* preset)
{
    // The byte past size is set to zero again after the read, so the text ends within size bytes
    // even when the read or a long preset fills the whole buffer.
    std::string buffer(size + 1, '\0');
    // strncpy pads the rest with zeros. For example, with size 32 and preset "N/A", bytes 3 to 31
    // are zero, so a read that writes nothing leaves exactly N/A.
    std::strncpy(&buffer[0], preset, size);
    if (read(handle, &buffer[0]) != 0) Controller::throwLastError();
    buffer[size] = '\0';
    return escapeControlBytes(buffer.c_str());
}

// The read calls get only a pointer and no length; this is the size of the buffer each log read
// receives.
constexpr std::size_t kOldLogBuffer = 32768;

using LogRead = int (ManagementLog::*)(ObjectHandle, char*);

// A controller log as it prints: the text before the first zero byte (never
// beyond the buffer), each CR LF turned into LF. A failed read throws.
std::string readLog(LogRead logged, int (*direct)(ObjectHandle, char*), ObjectHandle controller)
{
    std::vector<char> buffer(kOldLogBuffer, 0);
    // With a management log installed, the text comes from it through the member pointer;
    // otherwise it comes from the direct API call.
    const int result = theManagementLog != nullptr ? (theManagementLog->*logged)(controller, buffer.data())
                                                   : direct(controller, buffer.data());
    if (result != 0) Controller::throwLastError();
    std::string text(buffer.begin(), std::find(buffer.begin(), buffer.end(), '\0'));
    std::string::size_type at = 0;
    while ((at = text.find("\r\n", at)) != std::string::npos) text.erase(at, 1);
    return text;
}

// "%H:%M.%S %d-%b-%Y" of the local time now, taken from its ctime text
// ("Mon Dec 14 01:39:18 2026"); empty when that text is not in its form.
std::string diagTimeStamp()
{
    // For example, "Mon Dec 14 01:39:18 2026" gives "01:39" and "18" for the time, "14" for the
    // day, "Dec" for the month and "2026" for the year, which makes "01:39.18 14-Dec-2026".
    std::string c = platform().ctimeText(platform().now());
    while (!c.empty() && c.back() == '\n') c.pop_back();
    // The positions checked are the separators of the fixed ctime layout; a text that is shorter
    // or shaped differently yields an empty stamp.
    if (c.size() < 24 || c[10] != ' ' || c[13] != ':' || c[16] != ':' || c[19] != ' ') return "";
    std::string day = c.substr(8, 2);
    // ctime pads a one-digit day with a space, so " 4" becomes "04".
    if (day[0] == ' ') day[0] = '0';
    return c.substr(11, 5) + "." + c.substr(17, 2) + " " + day + "-" + c.substr(4, 3) + "-" + c.substr(20);
}

}  // namespace

// Every identity text is read before printing, so a failed read throws before the report's first
// line. A text that is never written shows its preset: N/A, or NOT COMPATIBLE for the model. The
// unit and port lists follow.
void Controller::showOldInfo()
{
    const std::string driver = readText(qv_get_driver_version, handle, 128, "N/A");
    const std::string modelText = readText(qv_get_controller_model, handle, 64, "NOT COMPATIBLE");
    const std::string firmware = readText(qv_get_firmware_version, handle, 32, "N/A");
    const std::string bios = readText(qv_get_bios_version, handle, 32, "N/A");
    const std::string monitor = readText(qv_get_monitor_version, handle, 32, "N/A");
    const std::string serial = readText(qv_get_controller_serial_number, handle, 32, "N/A");
    const std::string pcb = readText(qv_get_pcb_version, handle, 32, "N/A");
    const std::string pchip = readText(qv_get_pchip_version, handle, 32, "N/A");
    const std::string achip = readText(qv_get_achip_version, handle, 32, "N/A");
    std::cout << "Controller: c" << number << "\n"
              << "-------------\n"
              << "Driver:   " << driver << "\n"
              << "Model:    " << modelText << "\n"
              << "FW:       " << firmware << "\n"
              << "BIOS:     " << bios << "\n"
              << "Monitor:  " << monitor << "\n"
              << "Serial #: " << serial << "\n"
              << "PCB:      " << pcb << "\n"
              << "PCHIP:    " << pchip << "\n"
              << "ACHIP:    " << achip << "\n"
              << "\n"
              << std::endl;
    showOldUnitList();
    std::cout << std::endl;
    showOldPortList();
}

// Walks the unit list twice, first to count and then to print, reading each type again. Handles of
// type -1 or kTypeDrive are neither counted nor printed.
void Controller::showOldUnitList()
{
    const HandleList128 list = readUnitList();
    int count = 0;
    for (std::uint32_t i = 0; i < list.count; ++i) {
        const std::int32_t type = readType(list.handles[i]);
        if (type != -1 && type != kTypeDrive) ++count;
    }
    std::cout << "# of units: " << count << std::endl;
    for (std::uint32_t i = 0; i < list.count; ++i) {
        const ObjectHandle unit = list.handles[i];
        const std::int32_t type = readType(unit);
        if (type == -1 || type == kTypeDrive) continue;
        char typeText[64] = {};
        ShellServices::getRaidTypeName(static_cast<unsigned>(type), typeText);
        std::uint64_t sectors = 0;
        if (qv_get_unit_capacity(unit, sectors) != 0) throwLastError();
        std::uint8_t status = 0;
        if (qv_get_unit_status(unit, status) != 0) throwLastError();
        char statusText[32] = {};
        ShellServices::getUnitStatusName(status, statusText);
        std::string progress;
        // For these four status codes the unit's percent complete is appended, for example "
        // (42%)"; a failed read of it throws.
        if (status == 0xFB || status == 0xF7 || status == 0xDF || status == 0xAF) {
            std::int32_t percent = 0;
            if (qv_get_unit_percent_complete(unit, percent) != 0) throwLastError();
            progress = " (" + std::to_string(percent) + "%)";
        }
        const int unitNumber = unitNumberOf(unit);
        std::cout << "\tUnit " << unitNumber << ": " << typeText << " " << capacityText(sectors) << " "
                  << "( " << sectors << " blocks): " << statusText << progress << std::endl;
    }
}

// Prints one line for each port index from 0 to below the port count. Each port is reached by
// building a drive handle from the controller number and the index, not from a drive list.
void Controller::showOldPortList()
{
    std::int32_t count = 0;
    if (qv_get_port_count(handle, count) != 0) throwLastError();
    std::cout << "# of ports: " << count << std::endl;
    for (std::int32_t p = 0; p < count; ++p) {
        ObjectHandle drive;
        if (qv_make_drive_handle(static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(p), drive) != 0)
            throwLastError();
        // The status comes first: the controller refuses the drive reads of
        // a port without a drive, and such a port is no failure.
        std::uint8_t status = 0;
        if (qv_get_drive_status(drive, status) != 0) throwLastError();
        const std::string statusText = getDriveStatusText(status);
        if (status == 0) {
            std::cout << "\tPort " << p << ": " << statusText << std::endl;
            continue;
        }
        const std::string model = readText(qv_get_drive_model, drive, 64, "N/A");
        const std::string serial = readText(qv_get_drive_serial_number, drive, 32, "N/A");
        std::uint64_t sectors = 0;
        if (qv_get_drive_capacity(drive, sectors) != 0) throwLastError();
        ObjectHandle unit;
        unit.clear();
        // The line is built once and then ends with one of three unit markers: (-), (NO UNIT) or
        // (unit n).
        const std::string line = "\tPort " + std::to_string(p) + ": " + model + " " + serial + " " +
                                 capacityText(sectors) + " " + "(" + std::to_string(sectors) + " blocks): " + statusText;
        // A drive whose unit cannot be read keeps its line rather than being
        // left out, the unit shown unread; a refusal meaning no unit is that
        // answer.
        if (qv_get_drive_unit(drive, unit) != 0) {
            const bool unread = noteUnreadable("/" + name + "/p" + std::to_string(p), RefusalMeans::NoUnit);
            std::cout << line << (unread ? "(-)" : "(NO UNIT)") << std::endl;
            continue;
        }
        const std::uint8_t unitNumber = unitNumberOf(unit);
        ObjectHandle made;
        // The unit handle is rebuilt from only the controller number and the unit number, with
        // 0xFF in the other three parts, before its type is read.
        if (qv_make_unit_handle(static_cast<std::uint8_t>(number), 0xFF, unitNumber, 0xFF, 0xFF, made) != 0)
            throwLastError();
        // A unit whose type cannot be read may be a CBOD, which is no unit.
        std::int32_t type = -1;
        // The type counts as read when the call succeeds, when the unit number is 0xFF, or when
        // noteUnreadable answers false. Because of short-circuiting, noteUnreadable is called only
        // after a failed read for a unit number other than 0xFF.
        const bool typeRead = qv_get_unit_type(made, type) == 0 || unitNumber == 0xFF ||
                              !noteUnreadable("/" + name + "/u" + std::to_string(unitNumber), RefusalMeans::NoUnit);
        if (!typeRead)
            std::cout << line << "(-)" << std::endl;
        else if (unitNumber == 0xFF || type == kTypeDrive)
            std::cout << line << "(NO UNIT)" << std::endl;
        else
            std::cout << line << "(unit " << static_cast<int>(unitNumber) << ")" << std::endl;
    }
}

// Prints one drive's report. A port that has no drive (status 0) throws
// kCliInvalidOperationForPortState before any text is printed.
void Controller::showPortReport(const std::string& portName)
{
    // The caller lets only "p" and digits through; a number too large for
    // the controller fails the count check below.
    const unsigned long long port = std::strtoull(portName.c_str() + 1, nullptr, 10);
    std::int32_t count = 0;
    if (qv_get_port_count(handle, count) != 0) throwLastError();
    // count <= 0 rejects every port, so the unsigned comparison never sees a negative count. port
    // > 0xFF keeps the narrowing cast below exact.
    if (count <= 0 || port >= static_cast<unsigned long long>(count) || port > 0xFF) throw QV_Exception(kCliInvalidPortSpecified);
    ObjectHandle drive;
    if (qv_make_drive_handle(static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(port), drive) != 0)
        throwLastError();
    std::uint8_t status = 0;
    if (qv_get_drive_status(drive, status) != 0) throwLastError();
    if (status == 0) throw QV_Exception(kCliInvalidOperationForPortState);
    // The presets are empty here, unlike in the port list, so a text that is never written prints
    // as nothing after its label.
    const std::string model = readText(qv_get_drive_model, drive, 64, "");
    const std::string serial = readText(qv_get_drive_serial_number, drive, 32, "");
    const std::string firmware = readText(qv_get_drive_firmware_version, drive, 32, "");
    ObjectHandle unit;
    unit.clear();
    // Here a failed unit read throws instead of marking the unit unread, and every read finishes
    // before the report starts printing.
    if (qv_get_drive_unit(drive, unit) != 0) throwLastError();
    std::uint64_t sectors = 0;
    if (qv_get_drive_capacity(drive, sectors) != 0) throwLastError();
    std::cout << "Controller " << number << ", Port " << port << std::endl
              << std::string(22, '-') << std::endl
              << "Status:    " << getDriveStatusText(status) << std::endl
              << "Model:     " << model << std::endl
              << "Size:      " << capacityText(sectors) << " (" << sectors << " blocks)" << std::endl
              << "Serial #:  " << serial << std::endl
              << "FW:        " << firmware << std::endl;
    const std::uint8_t unitNumber = unitNumberOf(unit);
    if (unitNumber == 0xFF)
        std::cout << "Unit:      NO UNIT" << std::endl;
    else
        std::cout << "Unit:      " << static_cast<int>(unitNumber) << std::endl;
}

void Controller::showDiagHeader()
{
    auto line = [](const char* label, const std::string& value) { std::cout << label << value << std::endl; };
    // The version line is a constant text, not read from anywhere.
    line("### CLI Version:      ", "x86_64 (64 bit)");
    // When the time text is not in ctime form, the stamp is empty and the label has nothing after
    // it.
    line("### Time Stamp:       ", diagTimeStamp());
    line("### Host Name:        ", shellServices()->getShortHostName(false));
    line("### OS Version:       ", ShellServices::getOsVersion());
    // Each value is read before its label, so a getter's own error text
    // comes out on the line before.
    std::string value = getDriverVersion();
    line("### Driver Version:   ", value);
    line("### Controller ID:    ", std::to_string(number));
    value = getModel();
    line("### Model:            ", value);
    value = getFirmwareVersion();
    line("### Firmware:         ", value);
    value = getBiosVersion();
    line("### BIOS:             ", value);
    value = getSerialNumber();
    line("### Serial #:         ", value);
    value = getAvailableMemoryText();
    line("### Available Memory: ", value);
}

// The error log is read before anything prints, so a failed read throws with no partial report.
// The header, banner and log follow, and for a controller with family code above 3 and a BBU, its
// status word.
void Controller::showDiagReport()
{
    const std::string log = readLog(&ManagementLog::getErrorLog, qv_get_error_log, handle);
    std::cout << std::endl;
    showDiagHeader();
    std::cout << std::endl
              << std::string(74, '=') << std::endl
              << "Diagnostic Information on Controller //" << shellServices()->getShortHostName(false) << "/"
              << name << " ..." << std::endl
              << std::string(74, '-') << std::endl
              << std::endl
              << log << std::endl;
    if (familyCode <= 3 || !bbu) return;
    // The unknown word prints only when the state is "-" and noteUnreadable answers true. The
    // status word itself is read only when the state is On.
    const std::string state = bbu->getOnlineState();
    // A state not read leaves the word unknown, not absent.
    if (state == "-" && noteUnreadable("/" + name + "/bbu", RefusalMeans::Failure))
        std::cout << "BBU status word : -" << std::endl;
    if (state == "On") {
        std::uint32_t word = 0;
        if (qv_get_bbu_status_word(handle, word) != 0) throwLastError();
        // The stream is set back to decimal after the hex word so later numbers print in decimal.
        std::cout << "BBU status word : 0x" << std::hex << word << std::dec << std::endl;
    }
}

// Reads the controller log the same way the diagnostic report reads its error log, before any
// output, so a failed read leaves no banner behind.
void ControllerSolvane::showControllerLog()
{
    const std::string log = readLog(&ManagementLog::getControllerLog, qv_get_controller_log, getHandle());
    const std::string rule(74, '-');
    std::cout << std::endl
              << rule << "\n"
              << "//" << shellServices()->getShortHostName(false) << "/" << getName()
              << " Controller Log Information ..." << std::endl
              << rule << "\n"
              << std::endl
              << log << std::endl;
}
