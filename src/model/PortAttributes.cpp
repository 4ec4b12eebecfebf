// The attribute lines of a port's show verb.
#include <cstdio>
#include <cstring>
#include <iostream>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/EscapedText.h"
#include "base/FailedRead.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/CommandSteps.h"
#include "model/Controller.h"
#include "model/ControllerLog.h"
#include "model/Port.h"
#include "text/ShellServices.h"

// With onlyEight set, the family code must be exactly 8; otherwise it must be at least lowest. So
// requireFamily(6) on family 5 throws the invalid-port-command error, and requireFamily(8, true)
// refuses family 9 as well as family 7.
void Port::requireFamily(int lowest, bool onlyEight)
{
    const int family = controller.getFamilyCode();
    if (onlyEight ? family != 8 : family < lowest) throw QV_Exception(kCliInvalidPortCommandOfController);
}

// A failed status query throws the controller's last error. A status of 0 is what guardPresent and
// showStatus treat as an empty port.
std::uint8_t Port::readStatus()
{
    std::uint8_t status = 0;
    if (qv_get_drive_status(handle, status) != 0) Controller::throwLastError();
    return status;
}

void Port::guardPresent()
{
    if (readStatus() == 0) throw QV_Exception(kCliInvalidOperationForPortState);
}

// Each word leads to one show method, tried in order, and an unknown word throws the invalid-show
// error. The last argument of showNumber picks its formatting: 0 plain, 1 power-on hours, 2
// temperature, 3 spindle speed.
void Port::showAttribute(const std::string& word)
{
    if (word == "status") return showStatus();
    if (word == "model") return showModel();
    if (word == "serial") return showSerial();
    if (word == "capacity") return showCapacity();
    if (word == "smart") return showSmart();
    if (word == "unit") return showUnit();
    if (word == "firmware") return showFirmware();
    if (word == "drvintf") return showDriveInterface();
    if (word == "ports") return showNumber(" Drive Ports = ", qv_get_drive_port_count, 0);
    if (word == "connections") return showNumber(" Drive Connections = ", qv_get_drive_connection_count, 0);
    if (word == "wwn") return showWwn();
    if (word == "rasect") return showNumber(" Reallocated Sectors = ", qv_get_drive_reallocated_sectors, 0);
    if (word == "pohrs") return showNumber(" Power On Hours = ", qv_get_drive_power_on_hours, 1);
    if (word == "temperature") return showNumber(" Temperature = ", qv_get_drive_temperature, 2);
    if (word == "spindlespd") return showNumber(" Spindle Speed = ", qv_get_drive_spindle_speed, 3);
    if (word == "identify") return showIdentify();
    if (word == "ncq") return showNcq();
    if (word == "iostat") return showIostat();
    if (word == "lspeed") return showLinkSpeed();
    throw QV_Exception(kCliInvalidPortShowCommand);
}

// Unlike showAttribute, a word outside these six is not an error here: it prints nothing and
// returns false, leaving the caller to decide.
bool Port::showAttributeLine(const std::string& word)
{
    if (word == "status") showStatus();
    else if (word == "model") showModel();
    else if (word == "serial") showSerial();
    else if (word == "capacity") showCapacity();
    else if (word == "smart") showSmart();
    else if (word == "firmware") showFirmware();
    else return false;
    return true;
}

// Every family gets the five basic words and unit. Families above 5 add the drive-statistics
// words, and only family 8 adds wwn, drvintf, ports and connections. smart is listed only while
// the drive-type text is "SATA"; for families 5 and below it stays "SATA", since no interface read
// is made.
void Port::listAllAttributes(std::stringstream& list)
{
    const int family = controller.getFamilyCode();
    list << "status model firmware serial capacity ";
    std::string driveType = "SATA";
    if (family > 5) {
        if (family == 8) list << "wwn drvintf ports connections ";
        list << "rasect pohrs temperature spindlespd lspeed ncq identify ";
        std::uint8_t code = 0;
        // A failed interface read throws before getInterfaceText is consulted.
        if (qv_get_drive_interface_type(handle, code) != 0) Controller::throwLastError();
        driveType = getInterfaceText(0);
    }
    list << "unit ";
    if (driveType == "SATA") list << "smart";
}

void Port::showStatus()
{
    const std::uint8_t status = readStatus();
    // The refusal comes before any output, so an empty port prints no Status line.
    if (status == 0) throw QV_Exception(kCliInvalidOperationForPortState);
    std::cout << path << " Status = " << Controller::getDriveStatusText(status) << std::endl;
}

void Port::showModel()
{
    guardPresent();
    const std::string model = readDriveText(qv_get_drive_model, 64, "N/A");
    std::cout << path << " Model = " << model << std::endl;
}

void Port::showSerial()
{
    guardPresent();
    const std::string serial = readDriveText(qv_get_drive_serial_number, 32, "N/A");
    std::cout << path << " Serial = " << serial << std::endl;
}

void Port::showFirmware()
{
    guardPresent();
    // Firmware passes an empty string where model and serial pass "N/A".
    const std::string version = readDriveText(qv_get_drive_firmware_version, 32, "");
    std::cout << path << " Firmware Version = " << version << std::endl;
}

void Port::showCapacity()
{
    guardPresent();
    std::uint64_t sectors = 0;
    // Capacity is read as a 64-bit sector count. formatCapacity renders it into the 64-byte
    // buffer, and the raw count follows in parentheses as Blocks.
    if (qv_get_drive_capacity(handle, sectors) != 0) Controller::throwLastError();
    char text[64] = {};
    ShellServices::formatCapacity(sectors, text);
    std::cout << path << " Capacity = " << text << " (" << sectors << " Blocks)" << std::endl;
}

void Port::showSmart()
{
    // An empty port's refusal follows the heading; a data read that fails
    // leaves no heading cut off: the listing ends before it.
    if (readStatus() == 0) {
        std::cout << std::endl << path << " Drive Smart Data:";
        throw QV_Exception(kCliInvalidOperationForPortState);
    }
    std::uint8_t data[512] = {};
    if (controllerLog().getDriveSmartData(handle, data) != 0) {
        std::string text = lastErrorText();
        // An empty last-error text is replaced by a fixed drive-not-ready message, so the
        // exception always carries a reason.
        if (text.empty()) text = "(0x03:0x0208): Drive not ready";
        throw QV_Exception(text);
    }
    std::cout << std::endl << path << " Drive Smart Data:" << std::endl;
    // The 512 bytes print as 32 rows of 16 two-digit hex values. A newline follows each byte that
    // ends a row (index 15, 31 and so on up to 511), and the final endl leaves a blank line after
    // the dump.
    for (std::size_t i = 0; i < sizeof data; ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X ", data[i]);
        std::cout << hex;
        if (i % 16 == 15) std::cout << std::endl;
    }
    std::cout << std::endl;
}

void Port::showUnit()
{
    const std::string unit = getUnitText();
    std::cout << path << " Belongs to Unit = " << unit << std::endl;
}

void Port::showDriveInterface()
{
    // Needs family 6 or later and a present drive. The interface read must succeed before the
    // drive-type line (text 0) and the interface-type line (text 1) are printed.
    requireFamily(6);
    guardPresent();
    std::uint8_t code = 0;
    if (qv_get_drive_interface_type(handle, code) != 0) Controller::throwLastError();
    std::cout << path << " Drive Type = " << getInterfaceText(0) << std::endl;
    std::cout << path << " Interface Type = " << getInterfaceText(1) << std::endl;
}

// kind: 0 the number, 1 power-on hours, 2 temperature, 3 spindle speed.
// A value that cannot be read shows unread, said once for the port.
void Port::showNumber(const char* label, int (*read)(ObjectHandle, std::int32_t&), int kind)
{
    requireFamily(6);
    guardPresent();
    std::int32_t value = 0;
    std::string text;
    // A failed read prints "-" instead of throwing, so one unreadable value does not end the
    // listing.
    if (read(handle, value) != 0) {
        noteUnreadable(path, RefusalMeans::Failure);
        text = "-";
    } else if (kind == 1 && value == 65535) {
        text = "N/A";
    } else if (kind == 2 && value == -1) {
        text = "Not available";
    } else {
        text = std::to_string(value) + (kind == 2 ? " deg C" : kind == 3 ? " RPM" : "");
    }
    std::cout << path << label << text << std::endl;
}

void Port::showIdentify()
{
    requireFamily(6);
    guardPresent();
    // Slot 0 leaves "N/A". A negative slot counts as unreadable and shows "-" without reading the
    // identify state. A positive slot reads it, and only the value 1 shows "on".
    const int slot = findSlot();
    std::uint8_t on = 0;
    std::string text = "N/A";
    if (slot != 0) {
        if (slot > 0 && qv_get_port_identify(handle, on) == 0) {
            text = on == 1 ? "on" : "off";
        } else {
            noteUnreadable(path, RefusalMeans::Failure);
            text = "-";
        }
    }
    std::cout << path << " Identify Status = " << text << std::endl;
}

void Port::showNcq()
{
    requireFamily(6);
    guardPresent();
    // Family 8 labels the lines "Queuing" and the others "NCQ". Each line reads and prints on its
    // own, so a failed first read still lets the second line print.
    const bool eight = controller.getFamilyCode() == 8;
    const auto line = [this](const char* label, int (*read)(ObjectHandle, std::uint8_t&)) {
        std::uint8_t value = 0;
        std::string text = "-";
        if (read(handle, value) == 0)
            text = value ? "Yes" : "No";
        else
            noteUnreadable(path, RefusalMeans::Failure);
        std::cout << path << label << text << std::endl;
    };
    line(eight ? " Queuing Supported = " : " NCQ Supported = ", qv_get_drive_queuing_supported);
    line(eight ? " Queuing Enabled = " : " NCQ Enabled = ", qv_get_drive_queuing_enabled);
}

void Port::showLinkSpeed()
{
    requireFamily(6);
    guardPresent();
    // The reads keep their preset when the controller's answer does not
    // come; the last error then tells a read that never arrived, shown
    // unread. Each value is read before its label goes out, so a read that
    // ends the listing leaves no line cut.
    const auto answerNotCome = [this] {
        // True only when the last error carries flags and noteUnreadable agrees; the value just
        // read is then shown as "-".
        return lastErrorRecord().flags != 0 && noteUnreadable(path, RefusalMeans::Failure);
    };
    std::uint8_t speeds = 0;
    // Clearing before each read means the flags checked afterwards belong to that read alone, not
    // to the one before.
    clearLastError();
    if (qv_get_drive_link_speed_supported(handle, speeds) != 0) Controller::throwLastError();
    // Supported code 3 means both speeds, and any code outside 1 to 3 prints "unknown". The
    // current speed below knows only codes 1 and 2.
    const char* supported = speeds == 1   ? "1.5 Gbps"
                            : speeds == 2 ? "3.0 Gbps"
                            : speeds == 3 ? "1.5 Gbps and 3.0 Gbps"
                                          : "unknown";
    if (answerNotCome()) supported = "-";
    std::cout << path << " Link Speed Supported = " << supported << std::endl;
    std::uint8_t speed = 0;
    clearLastError();
    if (qv_get_drive_link_speed(handle, speed) != 0) Controller::throwLastError();
    const char* current = speed == 1 ? "1.5 Gbps" : speed == 2 ? "3.0 Gbps" : "unknown";
    if (answerNotCome()) current = "-";
    std::cout << path << " Link Speed = " << current << std::endl;
}

void Port::showWwn()
{
    // Only family 8 shows a WWN. The label goes out before the read, so a failed read completes
    // the line with "... Error." before throwing.
    requireFamily(8, true);
    std::cout << path << " WWN = ";
    std::uint8_t wwn[8] = {};
    if (qv_get_drive_wwn(handle, wwn) != 0) {
        std::cout << "... Error." << std::endl;
        Controller::throwLastError();
    }
    char hex[3];
    // The 8 bytes print as 16 lowercase hex digits with no separators; hex holds two digits and
    // the terminator.
    for (std::uint8_t b : wwn) {
        std::snprintf(hex, sizeof hex, "%02x", b);
        std::cout << hex;
    }
    std::cout << std::endl;
}
