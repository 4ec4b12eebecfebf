#pragma once
// Handles and the last API error code, for tests of the public entries.
#include "api/qv_api.h"

namespace apitest {

inline ObjectHandle controller(std::uint8_t c)
{
    ObjectHandle h;
    qv_make_controller_handle(c, h);
    return h;
}

inline ObjectHandle drive(std::uint8_t c, std::uint8_t port)
{
    ObjectHandle h;
    qv_make_drive_handle(c, port, h);
    return h;
}

inline std::uint32_t apiCode()
{
    LastErrorRecord r;
    qv_get_last_error(r);
    return r.apiCode;
}

}  // namespace apitest
