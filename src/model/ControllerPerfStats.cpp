// The drive performance monitor's configuration and its per-drive tables
// over all ports of the controller.
#include <iostream>

#include "api/qv_api.h"
#include "base/FailedRead.h"
#include "base/LittleEndian.h"
#include "model/Controller.h"
#include "model/Port.h"

namespace {

// The monitor configuration buffer is 28 bytes; the fields shown from it sit at byte offsets 0, 2,
// 12 and 14, all inside that size.
constexpr int kPerfConfigSize = 28;

}  // namespace

// "ext" takes its own path without reading the monitor configuration. Any other type prints the
// configuration first and stops if that returns -1. "ra" selects running averages, and every other
// word selects instantaneous statistics.
void Controller::showPerfStats(const std::string& type)
{
    if (type == "ext") {
        if (extendedStatsSupported())
            showExtendedStats();
        else
            std::cout << "Extended drive statistics is not supported for this controller model/type.\n";
        return;
    }
    std::cout << "Drive Performance Monitor Configuration for /" << name << " ...\n";
    if (showPerfMonitorConfig() == -1) {
        std::cout << "Performance Monitor not supported." << std::endl;
        return;
    }
    if (type == "ra")
        showRunningAverageStats();
    else
        showInstantStats();
}

int Controller::getPerfMonitorConfig(std::uint8_t* config)
{
    // Families below 4 return -1 without asking the controller; for the rest a failed read throws,
    // so -1 only ever means the family.
    if (familyCode < 4) return -1;
    if (qv_get_perf_monitor_config(handle, config) != 0) throwLastError();
    return 0;
}

int Controller::showPerfMonitorConfig()
{
    std::cout << "Performance Monitor: ";
    // "Not supported" would pass for any failure; only a family or firmware
    // without the monitor is that answer, any other is a failed read.
    std::uint8_t state = 0;
    if (qv_get_perf_monitor_state(handle, state) == 0) {
        std::cout << (state != 0 ? "ON" : "OFF") << std::endl;
    } else if (noteUnreadable("/" + name, RefusalMeans::NotSupported)) {
        std::cout << "-" << std::endl;
    } else {
        std::cout << "...API pmstat enable state interface failed." << std::endl;
        // Returning -1 makes showPerfStats print "Performance Monitor not supported." and skip the
        // per-drive tables.
        return -1;
    }
    std::uint8_t config[kPerfConfigSize] = {};
    if (qv_get_perf_monitor_config(handle, config) != 0) {
        if (noteUnreadable("/" + name, RefusalMeans::NotSupported)) {
            std::cout << "Version: -" << std::endl
                      << "Capability: -" << std::endl
                      << "Max commands for averaging: -" << std::endl
                      << "Max latency commands to save: -" << std::endl;
            // Returning 0 after the dashes lets the caller still print the tables when only the
            // configuration is refused as unsupported.
            return 0;
        }
        std::cout << "API pmstat config interface failed." << std::endl;
        return -1;
    }
    std::cout << "Version: " << static_cast<unsigned>(config[0]) << std::endl;
    // The Capability line is left out entirely when the 16-bit value at bytes 2 and 3 is zero.
    if (getU16(config + 2) != 0) std::cout << "Capability: " << getU16(config + 2) << std::endl;
    std::cout << "Max commands for averaging: " << getU16(config + 12) << std::endl
              << "Max latency commands to save: " << getU16(config + 14) << std::endl;
    return 0;
}

bool Controller::extendedStatsSupported() const
{
    std::int32_t supported = 0;
    if (qv_is_extended_drive_statistics_supported(handle, supported) == 0) return supported != 0;
    // "Not supported" would pass for any failed question; only a family or
    // firmware without the capability level is that answer.
    if (lastErrorMeans(RefusalMeans::NotSupported)) return false;
    throwLastError();
}

namespace {

// One row per port, in port-number order.
template <class Row>
void forEachPort(Controller& controller, Row row)
{
    // Ports are looked up by the names "p0" to "p(count-1)", where count is getNumPorts rather
    // than the map size. With a count of 4 and a map holding p0 and p2, two rows print and the
    // missing names are skipped.
    const int count = controller.getNumPorts();
    const auto& ports = controller.getPorts();
    for (int i = 0; i < count; ++i) {
        auto it = ports.find("p" + std::to_string(i));
        if (it != ports.end()) row(*it->second);
    }
}

}  // namespace

void Controller::showInstantStats()
{
    std::cout << "Requested data: Instantaneous Drive Statistics" << std::endl;
    printPerfStatsHeader();
    forEachPort(*this, [](Port& port) { port.showInstantStats(false); });
}

void Controller::showRunningAverageStats()
{
    std::cout << "Requested data: Running Average Drive Statistics" << std::endl;
    printPerfStatsHeader();
    forEachPort(*this, [](Port& port) { port.showRunningAverage(0, false); });
}

void Controller::showExtendedStats()
{
    std::cout << "Extended Drive Statistics for /c" << number << " ...\n";
    printExtendedStatsHeader();
    forEachPort(*this, [](Port& port) { port.showExtendedStats(false); });
}

void Controller::printPerfStatsHeader()
{
    std::cout << "\n"
              << "                               Queue           Xfer         Resp\n"
              << "Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)\n"
              << std::string(72, '-') << std::endl;
}

void Controller::printExtendedStatsHeader()
{
    std::cout << "\n"
              << "                  Sectors                            Commands           \n"
              << "       -----------------------------  ---------------------------------------  \n"
              << "Port   Read      Write     Write-FUA  Read      Write     Write-FUA  Flush\n"
              << "------------------------------------------------------------------------------\n";
}
