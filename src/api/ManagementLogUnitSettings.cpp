// The logged unit settings: write cache, auto-verify, ignore-ECC, queuing,
// name and Holdfast mode.
#include <cstdio>
#include <cstring>
#include <string>

#include "api/ManagementLog.h"
#include "api/ManagementLogText.h"
#include "api/qv_api.h"

namespace {

// The most characters of a unit name copied into the log.
constexpr std::size_t kLoggedNameLength = 21;

using mlog::logUnitCall;
using mlog::outcome;

// Modes above 2 are logged as illegal; the mode itself still goes to the controller unchanged.
const char* holdfastModeName(std::uint8_t mode)
{
    switch (mode) {
    case 0: return "protect";
    case 1: return "balance";
    case 2: return "perform";
    default: return "illegal";
    }
}

}  // namespace

int ManagementLog::setHoldfastMode(ObjectHandle unit, std::uint8_t mode)
{
    const int result = qv_set_holdfast_mode(unit, mode);
    // The setting is applied before the enabled flag is checked, so a log that is off changes
    // nothing about the call.
    if (!enabled) return result;
    const mlog::Numbers n = mlog::unitOf(unit);
    char message[mlog::kMessageSize];
    std::snprintf(message, sizeof message, "Set Holdfast Mode(controller=%u, unit=%u, mode=%s): %s", n.controller,
                  n.number, holdfastModeName(mode), outcome(result));
    append(message);
    return result;
}

int ManagementLog::setUnitName(ObjectHandle unit, const char* name)
{
    const int result = qv_set_unit_name(unit, name);
    if (!enabled) return result;
    const mlog::Numbers n = mlog::unitOf(unit);
    // The name record need not end in a zero.
    const std::string text = name ? std::string(name, strnlen(name, kLoggedNameLength)) : std::string();
    char message[mlog::kMessageSize];
    // The clipped name is what fitMessage gets to place after name=.
    mlog::fitMessage(message, sizeof message, text, [&](char* out, std::size_t size, const char* value) {
        return std::snprintf(out, size, "Set Unit Name(controller=%u, unit=%u, name=%s): %s", n.controller, n.number,
                             value, outcome(result));
    });
    append(message);
    return result;
}

int ManagementLog::enableUnitQueuing(ObjectHandle unit)
{
    // The controller call runs as the argument, before logUnitCall; what logUnitCall returns is
    // passed straight back.
    return logUnitCall(*this, "Enabled Unit Queuing(controller=%u, unit=%u): %s", unit, qv_enable_unit_queuing(unit));
}

int ManagementLog::disableUnitQueuing(ObjectHandle unit)
{
    return logUnitCall(*this, "Disabled Unit Queuing(controller=%u, unit=%u): %s", unit,
                       qv_disable_unit_queuing(unit));
}

// Each one-line setter below follows the queuing pattern, differing only in the controller call
// and the logged title.
int ManagementLog::continueOnEccErrorsOnRebuild(ObjectHandle unit)
{
    return logUnitCall(*this, "Continue on ECC errors on rebuild(controller=%u, unit=%u): %s", unit,
                       qv_continue_on_ecc_errors_on_rebuild(unit));
}

int ManagementLog::haltOnEccErrorsOnRebuild(ObjectHandle unit)
{
    return logUnitCall(*this, "Halt on ECC errors on rebuild(controller=%u, unit=%u): %s", unit,
                       qv_halt_on_ecc_errors_on_rebuild(unit));
}

int ManagementLog::enableAutoVerify(ObjectHandle unit)
{
    return logUnitCall(*this, "Enable Auto Verify(controller=%u, unit=%u): %s", unit, qv_enable_auto_verify(unit));
}

int ManagementLog::disableAutoVerify(ObjectHandle unit)
{
    return logUnitCall(*this, "Disable Auto Verify(controller=%u, unit=%u): %s", unit, qv_disable_auto_verify(unit));
}

int ManagementLog::enableWriteCache(ObjectHandle unit)
{
    return logUnitCall(*this, "Enable Write Cache(controller=%u, unit=%u): %s", unit, qv_enable_write_cache(unit));
}

int ManagementLog::disableWriteCache(ObjectHandle unit)
{
    return logUnitCall(*this, "Disable Write Cache(controller=%u, unit=%u): %s", unit, qv_disable_write_cache(unit));
}
