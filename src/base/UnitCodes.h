#pragma once
// The unit type and status codes both command sets report, as the unit
// objects read them through the access interface.
#include <cstdint>

constexpr int kTypeRaid0 = 0;
constexpr int kTypeRaid10 = 6;
constexpr int kTypeRaid6 = 7;
constexpr int kTypeRaid50 = 8;
constexpr int kTypeSingle = 11;
constexpr int kTypeDrive = 12;
constexpr int kTypeSpare = 13;
constexpr int kTypeJbod = 15;
constexpr int kTypeMigrating = 32;

// The most volumes (LUNs) a unit of the newer families carries.
constexpr std::int32_t kMaxUnitVolumes = 64;

constexpr std::uint8_t kStatusOk = 255;
constexpr std::uint8_t kStatusVerifying = 251;
constexpr std::uint8_t kStatusInitializing = 247;
constexpr std::uint8_t kStatusDegraded = 239;
constexpr std::uint8_t kStatusRebuilding = 223;
constexpr std::uint8_t kStatusRecovery = 191;
constexpr std::uint8_t kStatusMigrating = 175;
constexpr std::uint8_t kStatusUnknown = 17;
constexpr std::uint8_t kStatusInoperable = 0;

// A background task (verify, initialize, rebuild, migrate) runs on the unit.
inline bool isBusyStatus(std::uint8_t status)
{
    return status == kStatusVerifying || status == kStatusInitializing || status == kStatusRebuilding ||
           status == kStatusMigrating;
}
