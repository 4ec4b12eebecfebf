#pragma once
// The newer command set's parameter tables, opcodes and limits that more
// than one of its files uses.
#include <cstdint>

#include "base/ObjectHandle.h"

constexpr int kPortTable = 0x0002;
constexpr int kSettingsTable = 0x0403;
constexpr int kTaskTable = 0x840C;
inline int driveTable(const ObjectHandle& drive) { return 0x200 + drive.port(); }
inline int unitTable(const ObjectHandle& unit) { return 0x300 + unit.unit(); }

constexpr std::uint8_t kAddDrivesOpcode = 0x06;
constexpr std::uint8_t kMaxPorts = 128;
// What a request that takes the controller's lock waits for it.
constexpr std::uint32_t kLockTimeout = 5000;
