#pragma once
// Helpers both command sets build their requests with.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/ObjectHandle.h"

// The controller handle of any handle: requests go to the controller's node.
inline ObjectHandle asController(ObjectHandle handle)
{
    handle.bytes[0] = static_cast<std::uint8_t>(HandleKind::Controller);
    return handle;
}

// A zeroed parameter record of headSize + size bytes, or false after
// recording why there is none (a size no request can carry, or no memory).
bool allocateRecord(std::vector<std::uint8_t>& record, int size, std::size_t headSize);
