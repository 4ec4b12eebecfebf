#pragma once
// The newer command set's limits that more than one of its files uses; its
// opcodes are in base/HeronPackets.h, its parameter tables in
// commandsets/ParameterTables.h.
#include <cstdint>

#include "commandsets/ParameterTables.h"

constexpr std::uint8_t kMaxPorts = 128;
// What a request that takes the controller's lock waits for it.
constexpr std::uint32_t kLockTimeout = 5000;
