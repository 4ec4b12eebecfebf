#pragma once
// Helpers both command sets build their requests with.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/LastError.h"
#include "base/ObjectHandle.h"

// Opcodes both command sets give the same meaning.
constexpr std::uint8_t kVerifyOpcode = 0x05;
constexpr std::uint8_t kFlushOpcode = 0x0E;
// The firmware download command, the count it carries, and the controller
// code with which it asks for the next piece of the image.
constexpr std::uint8_t kDownloadOpcode = 0x56;
constexpr std::uint16_t kDownloadCount = 8;
constexpr std::uint32_t kNextBufferExpected = 561;

// The controller handle of any handle: requests go to the controller's node.
inline ObjectHandle asController(ObjectHandle handle)
{
    handle.setKind(HandleKind::Controller);
    return handle;
}

// Entry i of a create or import drive list: on the list's controller (else
// foreignError) and on a port no other of the first count entries names
// (else duplicateError); -1 after recording the error, else 0.
int checkListedDrive(const HandleList128& drives, std::uint32_t count, std::uint32_t i, const ObjectHandle& controller,
                     std::uint32_t foreignError, std::uint32_t duplicateError);

// A zeroed parameter record of headSize + size bytes, or false after
// recording why there is none (a size no request can carry, or no memory).
bool allocateRecord(std::vector<std::uint8_t>& record, int size, std::size_t headSize);

// 0 when read(present) finds the unit or drive there; -1 with the read's own
// error when it fails, or with API error absent when it finds none: a read
// that failed is never taken for an absence.
template <class Read>
int requirePresent(Read read, std::uint32_t absent)
{
    bool present = false;
    if (read(present) != 0) return -1;
    return present ? 0 : failWithApiError(absent);
}
