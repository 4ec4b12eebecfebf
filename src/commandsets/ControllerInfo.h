#pragma once
// What identifies a controller, its drives and what it holds, where both
// command sets read it.
#include <cstddef>
#include <cstdint>

#include "commandsets/ParameterTables.h"

// One parameter as a getter reads it.
struct TableParameter {
    std::uint16_t table;
    std::uint8_t parameter;
    int size;            // as the controller keeps it
    std::size_t buffer;  // what the caller's out holds
};

constexpr TableParameter kMonitorVersionInfo{kControllerInfoTable, 2, 16, 32};
constexpr TableParameter kFirmwareVersionInfo{kControllerInfoTable, 3, 16, 32};
constexpr TableParameter kBiosVersionInfo{kControllerInfoTable, 4, 16, 32};
constexpr TableParameter kPcbVersionInfo{kControllerInfoTable, 5, 8, 32};
constexpr TableParameter kAchipVersionInfo{kControllerInfoTable, 6, 8, 32};
constexpr TableParameter kPchipVersionInfo{kControllerInfoTable, 7, 8, 32};
constexpr TableParameter kModelInfo{kControllerInfoTable, 8, 16, 64};
constexpr TableParameter kSerialNumberInfo{kControllerInfoTable, 9, 20, 32};
constexpr TableParameter kAvailableMemoryInfo{kControllerInfoTable, 10, 4, 4};
constexpr TableParameter kPortCountInfo{kSettingsTable, 3, 1, 4};
constexpr TableParameter kDriveCountInfo{kPortTable, 2, 2, 4};
constexpr TableParameter kUnitCountInfo{kUnitSummaryTable, 2, 2, 4};

// The drive on a port keeps its texts in its own table (onPort).
constexpr TableParameter kDriveModelInfo{kDriveTableBase, 3, 40, 64};
constexpr TableParameter kDriveSerialNumberInfo{kDriveTableBase, 4, 20, 32};
constexpr TableParameter kDriveFirmwareVersionInfo{kDriveTableBase, 14, 8, 32};

constexpr TableParameter onPort(TableParameter driveText, std::uint8_t port)
{
    driveText.table = static_cast<std::uint16_t>(driveText.table + port);
    return driveText;
}
