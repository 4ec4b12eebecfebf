/*
 * Builds the family 4 and family 6 controllers on the ControllerSolvane base, each constructor
 * only setting familyCode, and gives family 4 its ignore-FUA-write and cache-on-degrade policies.
 * Each getter reads one policy byte through the access interface and maps it to display text. Each
 * setter checks its words, prints a progress line, makes one access call and ends with Done or
 * Failed, throwing the last error on failure. setIgnoreFuaWrite hands off to enableIgnoreFuaWrite
 * or disableIgnoreFuaWrite, which share switchPolicy.
 */
#include "model/ControllerHeron.h"

#include <iostream>

#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"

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
    // Only policy 1 shows ON; any other value shows OFF.
    return policy == 1 ? "ON" : "OFF";
}

std::string ControllerHeron::getCacheOnDegrade()
{
    std::uint8_t policy = 0;
    if (qv_get_cache_on_degrade_policy(getHandle(), policy) != 0) throwLastError();
    return policy == 0 ? "Follow Unit Policy" : "Cache Off";
}

// The value must stand alone and be exactly "on" or "off".
void ControllerHeron::setIgnoreFuaWrite(std::stringstream& words, const std::string& value)
{
    // Skipping whitespace and then testing eof refuses any further word, so "on now" fails before
    // the value is checked.
    words >> std::ws;
    if (!words.eof()) throw QV_Exception(kCliInvalidSetCommand);
    if (value == "on")
        enableIgnoreFuaWrite();
    else if (value == "off")
        disableIgnoreFuaWrite();
    else
        throw QV_Exception(kCliInvalidSetCommand);
}

namespace {

void switchPolicy(const char* progress, int number, int (*call)(ObjectHandle), ObjectHandle handle)
{
    // Prints, for example, "Enabling controller /c0 ignore FUA write policy ... " before the call.
    std::cout << progress << number << " ignore FUA write policy ... " << std::flush;
    if (call(handle) != 0) {
        std::cout << "Failed." << std::endl;
        Controller::throwLastError();
    }
    std::cout << "Done." << std::endl;
}

}  // namespace

void ControllerHeron::enableIgnoreFuaWrite()
{
    switchPolicy("Enabling controller /c", getNumber(), qv_enable_ignore_fua_policy, getHandle());
}

void ControllerHeron::disableIgnoreFuaWrite()
{
    switchPolicy("Disabling controller /c", getNumber(), qv_disable_ignore_fua_policy, getHandle());
}

void ControllerHeron::setCacheOnDegrade(const std::string& word)
{
    // The whole word must match, prefix included, so "cacheoff" alone is refused.
    const bool cacheOff = word == "ondegrade=cacheoff";
    if (!cacheOff && word != "ondegrade=follow") throw QV_Exception(kCliInvalidControllerCommandValue);
    std::cout << (cacheOff ? "Disabling Cache On Degrade Policy on /" : "Unsetting Disable Cache On Degrade Policy on /")
              << getName() << "... " << std::flush;
    const int result =
        cacheOff ? qv_set_cache_off_on_degrade(getHandle()) : qv_set_cache_follow_on_degrade(getHandle());
    if (result != 0) {
        std::cout << "Failed." << std::endl;
        throwLastError();
    }
    std::cout << "Done." << std::endl;
}
