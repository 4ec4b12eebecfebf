#include "commandsets/CommandSetSupport.h"

#include <new>

#include "api/os/OsLinux.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"

bool allocateRecord(std::vector<std::uint8_t>& record, int size, std::size_t headSize)
{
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
