/*
 * All three arguments are ignored; the call fails with the feature-not-supported API error.
 */
#include "api/os/OsInterface.h"

#include "base/ApiErrors.h"
#include "base/LastError.h"

int OsInterface::getDeviceUnit(const std::string&, std::int32_t&, std::int32_t&)
{
    return failWithApiError(kApiFeatureNotSupported);
}
