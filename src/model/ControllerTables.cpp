// The controller's tables in the new output style and the code-to-text
// converters every table uses.
#include <cstdio>
#include <iostream>

#include "api/qv_api.h"
#include "base/FailedRead.h"
#include "errors/QV_Exception.h"
#include "errors/UnreadValue.h"
#include "model/BBU.h"
#include "model/Controller.h"
#include "model/Port.h"
#include "platform/Platform.h"
#include "text/ShellServices.h"
#include "units/LogicalDisk.h"

namespace {

// Prints a blank line, then picks a layout by family code: family 8 has paged and unpaged headings
// that differ in the first column title and spacing, both ruled with 78 dashes, while any other
// family gets the single 63-dash layout whatever paged says.
void printPortHeader(int family, bool paged)
{
    std::cout << std::endl;
    if (family == 8) {
        std::cout << (paged ? "Port Status         Unit Size      Type  Phy  Encl-Slot    Model"
                            : "VPort Status         Unit Size      Type  Phy Encl-Slot    Model")
                  << std::endl
                  << std::string(78, '-') << std::endl;
    } else {
        std::cout << "Port   Status           Unit   Size        Blocks        Serial" << std::endl
                  << std::string(63, '-') << std::endl;
    }
}

// True when the answer asks to stop.
bool pause()
{
    std::cout << std::endl << "<CR> to continue, q to quit..." << std::endl << std::flush;
    std::string answer;
    // The read blocks, so the platform is told before it starts and after it ends.
    platform().awaitingInput();
    std::getline(std::cin, answer);
    platform().inputArrived();
    // The answer is cut to 254 characters before lowercasing, and only an exact "quit", "exit" or
    // "q" in any case stops; a bare Enter, any other text or a failed read leaves answer not
    // matching and the listing continues.
    if (answer.size() > 254) answer.resize(254);
    ShellServices::lowerCaseToken(answer);
    return answer == "quit" || answer == "exit" || answer == "q";
}

}  // namespace

void Controller::showSummaryRow()
{
    // A value that cannot be read shows unread, said once for its object;
    // the row and the rows after it go on.
    const auto column = [](auto read, unsigned width, const std::string& object) {
        return readOrUnread(object, [&] { return ShellServices::padColumn(read(), static_cast<int>(width)); },
                            ShellServices::padColumn(std::string("-"), width));
    };
    const std::string object = "/" + name;
    std::string row = ShellServices::padColumn(name, 6);
    row += ShellServices::padColumn(getModel(), 13);
    row += ShellServices::padColumn(portCountText(), 10);
    row += column([this] { return getNumDrives(); }, 9, object);
    row += column([this] { return getNumUnits(); }, 8, object);
    row += column([this] { return getNumNotOptimalUnits(); }, 8, object);
    row += column([this] { return getRebuildRate(); }, 8, object);
    row += column([this] { return getVerifyRate(); }, 7, object);
    // The battery column reports its failure against the controller path plus "/bbu", not the
    // controller itself.
    row += column([this] { return bbu->getSummaryText(); }, 9, object + "/bbu");
    std::cout << row << std::endl;
}

void Controller::showUnitTable()
{
    std::cout << std::endl
              << "Unit  UnitType  Status         %RCmpl  %V/I/M  Stripe  Size(GB)  Cache  AVrfy" << std::endl
              << std::string(78, '-') << std::endl;
    // Ascending unit numbers: u10 after u9.
    std::size_t shown = 0;
    // Map order would be lexical, putting "u10" before "u2", so numbers 0 to 255 are probed in
    // turn; the loop ends once every unit has been shown, so with u0, u2 and u10 it stops at k =
    // 10. A key outside u0..u255 is never printed.
    for (int k = 0; shown < units.size() && k <= 255; ++k) {
        auto it = units.find("u" + std::to_string(k));
        if (it == units.end()) continue;
        it->second->showRow();
        ++shown;
    }
}

void Controller::showPortTable()
{
    printPortHeader(familyCode, false);
    // Zero lines per page turns pausing off.
    showPortRows(0);
}

// The paged form keeps its own header even when it never pauses.
void Controller::showPortTablePaged(int linesPerPage)
{
    printPortHeader(familyCode, true);
    showPortRows(linesPerPage);
}

void Controller::showPortRows(int linesPerPage)
{
    // A count that cannot be read is no table without ports.
    std::int32_t count = 0;
    // The count comes from the live controller; a nonzero return is raised through throwLastError
    // rather than printing a partial table.
    if (qv_get_port_count(handle, count) != 0) throwLastError();
    int rows = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        // A port the controller reports now but not at discovery has no row.
        auto it = ports.find("p" + std::to_string(i));
        if (it == ports.end()) continue;
        // Only a printed row fills the page.
        if (!it->second->showRow(false)) continue;
        // With 20 lines per page the pause comes after rows 20, 40 and so on; quitting returns at
        // once, leaving the remaining ports unprinted.
        if (linesPerPage > 0 && ++rows == linesPerPage) {
            rows = 0;
            if (pause()) return;
        }
    }
}

void Controller::showUnitStatusSummary()
{
    int notOptimal = 0;
    for (auto& entry : units) {
        const std::string status = entry.second->getStatusText();
        // Only OK, VERIFYING and VERIFY-PAUSED count as optimal; every other text, UNKNOWN
        // included, counts as not optimal.
        if (status != "OK" && status != "VERIFYING" && status != "VERIFY-PAUSED") ++notOptimal;
    }
    const int total = static_cast<int>(units.size());
    std::cout << "/" << name << " Total Optimal Units = " << (total - notOptimal) << std::endl;
    std::cout << "/" << name << " Not Optimal Units = " << notOptimal << " " << std::endl;
}

std::string Controller::getUnitTypeName(int typeCode)
{
    switch (typeCode) {
    case 0: return "RAID-0";
    // Codes 1 and 2 both read RAID-1; any code not listed reads UNKNOWN.
    case 1:
    case 2: return "RAID-1";
    case 5: return "RAID-5";
    case 6: return "RAID-10";
    case 7: return "RAID-6";
    case 8: return "RAID-50";
    case 11: return "SINGLE";
    case 12: return "DISK";
    case 13: return "SPARE";
    case 14: return "SUBUNIT";
    case 15: return "JBOD";
    case 64: return "DEAD";
    default: return "UNKNOWN";
    }
}

// Unlike the shell's capacity text, a last thousandth of 5 or more adds one
// thousandth only, so 0.996 MB reads 0.99 MB.
std::string Controller::getCapacityText(std::uint64_t sectors)
{
    ShellServices::CapacityParts parts = ShellServices::splitCapacity(sectors);
    std::uint64_t whole = parts.whole;
    std::uint64_t thousandths = parts.thousandths;
    // Tracing 1.999: 999 rounds to 1000, so whole becomes 2 and hundredths stay 0, giving "2.00";
    // 0.995 becomes 996 and reads 0.99.
    if (thousandths % 10 >= 5) ++thousandths;
    std::uint64_t hundredths = 0;
    if (thousandths >= 1000)
        ++whole;
    else
        hundredths = thousandths / 10;
    char text[64];
    // The unit text comes from splitCapacity unchanged; the 64-byte buffer bounds the result
    // through snprintf.
    std::snprintf(text, sizeof text, "%d.%02d %s", static_cast<int>(whole), static_cast<int>(hundredths), parts.unit);
    return text;
}

std::string Controller::getUnitStatusText(std::uint8_t status)
{
    // Only the eight listed bytes have names; the same byte can mean something else in the drive
    // table, 0xDF for one, so a caller must pick the converter that matches the object.
    switch (status) {
    case 0x00: return "INOPERABLE";
    case 0xAF: return "MIGRATING";
    case 0xBF: return "RECOVERY";
    case 0xDF: return "REBUILDING";
    case 0xEF: return "DEGRADED";
    case 0xF7: return "INITIALIZING";
    case 0xFB: return "VERIFYING";
    case 0xFF: return "OK";
    default: return "UNKNOWN";
    }
}

std::string Controller::getDriveStatusText(std::uint8_t status)
{
    // Fourteen bytes have names here; any other value reads UNKNOWN.
    switch (status) {
    case 0x00: return "NOT-PRESENT";
    case 0x01: return "OFFLINE-JBOD";
    case 0x02: return "DRIVE-REMOVED";
    case 0xD9: return "UNCONV-DCB";
    case 0xDB: return "UNSUPP-DCB";
    case 0xDD: return "DCB-DATA-CHECK";
    case 0xDF: return "ORPHAN";
    case 0xEC: return "READ-FAILURE";
    case 0xEE: return "READ-TIMEOUT";
    case 0xF1: return "DEVICE-ERROR";
    case 0xF5: return "SMART-FAILURE";
    case 0xF9: return "ECC-ERROR";
    case 0xFE: return "NOT-SUPPORTED";
    case 0xFF: return "OK";
    default: return "UNKNOWN";
    }
}
