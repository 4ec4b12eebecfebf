#pragma once
// The controllers' parameter tables that more than one file of the command
// sets names, in one list. A drive port, a unit and a phy each have a table
// of their own: a base plus their number.
#include <cstdint>

#include "base/ObjectHandle.h"

constexpr int kPortTable = 0x0002;
constexpr int kUnitSummaryTable = 0x0003;
// The drive performance monitor and the I/O statistics settings share it.
constexpr int kBusStatisticsTable = 0x0009;
constexpr int kControllerInfoTable = 0x0402;
constexpr int kSettingsTable = 0x0403;
constexpr int kTaskTable = 0x840C;

constexpr int kPhyTableBase = 0x0080;
constexpr int kDriveTableBase = 0x0200;
constexpr int kUnitTableBase = 0x0300;

constexpr int driveTable(std::uint8_t port) { return kDriveTableBase + port; }
inline int driveTable(const ObjectHandle& drive) { return driveTable(drive.port()); }
// A subunit's handle names its top unit, whose table it reads.
inline int unitTable(const ObjectHandle& unit) { return kUnitTableBase + unit.unit(); }
inline int phyTable(const ObjectHandle& phy) { return kPhyTableBase + phy.phy(); }
