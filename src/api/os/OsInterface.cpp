#include "api/os/OsInterface.h"

#include "api/ApiErrors.h"
#include "api/LastError.h"

int OsInterface::getDeviceUnit(const std::string&, std::int32_t&, std::int32_t&)
{
    return failWithApiError(kApiFeatureNotSupported);
}
