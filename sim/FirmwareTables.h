#pragma once
// The parameters each command set's firmware knows, and the identity a
// controller has when its machine file names none. New tables and
// parameters (battery, schedules, statistics) are added to the two schemas
// in FirmwareTables.cpp. The drive and unit summaries (0x0002, 0x0003) and
// the drive and unit tables are rendered from the unit model (UnitModel.h).
#include "sim/ParamStore.h"

#include <string>
#include <vector>

namespace sim {

// Table ids as the command sets name them.
enum : std::uint16_t {
    kDriveSummaryTable = 0x0002,
    kUnitSummaryTable = 0x0003,
    kLbaTable = 0x000A,
    kInfoTable = 0x0402,
    kSettingsTable = 0x0403,
    kTaskRateTable = 0x0405,
    kBackgroundTaskTable = 0x840C,
};
enum : std::uint16_t { kArchitectureIdParam = 14 };
// The simulation's own record of the ports whose drive auto-detection is
// switched off (settings table, 32-byte port mask); a real firmware keeps it
// out of sight.
enum : std::uint16_t { kAutoDetectOffParam = 250 };

const std::vector<ParamSpec>& heronSchema();
const std::vector<ParamSpec>& classicSchema();

// Fills the store with a plausible controller: the older family when
// architectureId is 0, else the newer generation of that id. host makes the
// serial number the controller's own.
void putDefaultIdentity(ParamStore& store, unsigned architectureId, unsigned host);

// The newer firmware's battery table 0x8006 (HeronBattery.cpp): the schema
// with it added, and its defaults (switched on, no unit fitted).
std::vector<ParamSpec> withBattery(std::vector<ParamSpec> schema);
void putDefaultBattery(ParamStore& store);

// The background-task table 0x840C's schedule settings and the slot tables
// 0x8410 + slot (HeronSchedules.cpp): the schema with them added, and their
// defaults (basic verify on the generations that know it).
std::vector<ParamSpec> withSchedules(std::vector<ParamSpec> schema);
void putDefaultSchedules(ParamStore& store, unsigned architectureId);
// The later generations' phys, limits, enclosure link limits and iostat
// (HeronPhys.cpp): the schema with them added, and their defaults.
std::vector<ParamSpec> withExtensions(std::vector<ParamSpec> schema);
void putDefaultExtensions(ParamStore& store, unsigned architectureId);

}  // namespace sim
