#pragma once
// Handles and the last API error code, for tests of the public entries.
#include "api/qv_api.h"

#include <initializer_list>
#include <vector>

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

// Drive handles of controller 0's ports; controller rewrites the handles'
// controller byte, to name drives of another controller.
inline HandleList128 driveList(std::initializer_list<std::uint8_t> ports, std::uint8_t controller = 0)
{
    HandleList128 list;
    clearHandleList(list);
    for (std::uint8_t p : ports) {
        ObjectHandle h;
        qv_make_drive_handle(0, p, h);
        h.bytes[1] = controller;
        appendHandle(list, h);
    }
    return list;
}

inline ObjectHandle unitHandle(std::uint8_t number, std::uint8_t first = 0xFF)
{
    ObjectHandle h;
    qv_make_unit_handle(0, 0xFF, number, first, 0xFF, h);
    return h;
}

// The ports of the unit's drives, or {-1} when the list cannot be read.
inline std::vector<int> unitPorts(ObjectHandle u)
{
    HandleList128 list;
    clearHandleList(list);
    std::vector<int> ports;
    if (qv_get_unit_drive_list(u, list) != 0) return {-1};
    for (std::uint32_t i = 0; i < list.count; ++i) ports.push_back(list.handles[i].bytes[2]);
    return ports;
}

// Controller 0's unit numbers, or {-1} when the list cannot be read.
inline std::vector<int> unitNumbers()
{
    HandleList128 units;
    clearHandleList(units);
    ObjectHandle c;
    qv_make_controller_handle(0, c);
    std::vector<int> numbers;
    if (qv_get_unit_list(c, units) != 0) return {-1};
    for (std::uint32_t i = 0; i < units.count; ++i) numbers.push_back(units.handles[i].bytes[4]);
    return numbers;
}

}  // namespace apitest
