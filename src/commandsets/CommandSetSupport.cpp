/*
 * Shared checks for building command-set requests: allocateRecord sizes a zeroed head-plus-data
 * record, and checkListedDrive vets one entry of a drive list; both record an API error when they
 * fail.
 */
#include "commandsets/CommandSetSupport.h"

#include <new>

#include "api/os/OsLinux.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"

bool allocateRecord(std::vector<std::uint8_t>& record, int size, std::size_t headSize)
{
    // Rejects a negative size, and one whose record of head plus data would go past what a
    // pass-through carries.
    if (size < 0 || static_cast<std::uint32_t>(size) > kMaxPassthroughData - headSize) {
        recordApiError(kApiInvalidArgument);
        return false;
    }
    try {
        record.assign(static_cast<std::size_t>(size) + headSize, 0);
    } catch (const std::bad_alloc&) {
        recordApiError(kApiMemoryAllocationFailed);
        return false;
    }
    return true;
}

int checkListedDrive(const HandleList128& drives, std::uint32_t count, std::uint32_t i, const ObjectHandle& controller,
                     std::uint32_t foreignError, std::uint32_t duplicateError)
{
    const ObjectHandle& drive = drives.handles[i];
    if (drive.controller() != controller.controller()) return failWithApiError(foreignError);
    for (std::uint32_t j = 0; j < count; ++j) {
        // Skips entry i itself; only the first count entries are compared.
        if (j != i && drives.handles[j].port() == drive.port()) return failWithApiError(duplicateError);
    }
    return 0;
}
