#include "model/ControllerHeron.h"

#include <iostream>

#include "api/qv_api.h"

ControllerHeron::ControllerHeron(const std::string& name, int number, ObjectHandle handle)
    : ControllerSolvane(name, number, handle)
{
    familyCode = 4;
}

ControllerHeronB::ControllerHeronB(const std::string& name, int number, ObjectHandle handle)
    : ControllerSolvane(name, number, handle)
{
    familyCode = 6;
}

std::string ControllerHeron::getIgnoreFuaWrite()
{
    std::uint8_t policy = 0;
    if (qv_get_ignore_fua_policy(getHandle(), policy) != 0) {
        std::cout << "Failed." << std::endl;
        throwLastError();
    }
    return policy == 1 ? "ON" : "OFF";
}

std::string ControllerHeron::getCacheOnDegrade()
{
    std::uint8_t policy = 0;
    if (qv_get_cache_on_degrade_policy(getHandle(), policy) != 0) throwLastError();
    return policy == 0 ? "Follow Unit Policy" : "Cache Off";
}
