// The logged unit settings: write cache, auto-verify, ignore-ECC, queuing,
// name and Holdfast mode.
#include <cstdio>

#include "api/ManagementLog.h"
#include "api/qv_api.h"

namespace {

constexpr int kNameLength = 21;

struct UnitNumbers {
    std::uint8_t controller = 0;
    std::uint8_t unit = 0;
};

UnitNumbers numbersOf(ObjectHandle unit)
{
    UnitNumbers n;
    std::uint8_t third = 0, first = 0, second = 0;
    qv_parse_unit_handle(unit, n.controller, third, n.unit, first, second);
    return n;
}

const char* outcome(int result) { return result == 0 ? "Success" : "Failed"; }

// format holds the controller and unit (%d each) and the outcome (%s).
int logUnitCall(ManagementLog& log, const char* format, ObjectHandle unit, int result)
{
    if (!log.isEnabled()) return result;
    const UnitNumbers n = numbersOf(unit);
    char message[256];
    std::snprintf(message, sizeof message, format, n.controller, n.unit, outcome(result));
    log.append(message);
    return result;
}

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
    if (!enabled) return result;
    const UnitNumbers n = numbersOf(unit);
    char message[256];
    std::snprintf(message, sizeof message, "Set Holdfast Mode(controller=%d, unit=%d, mode=%s): %s", n.controller,
                  n.unit, holdfastModeName(mode), outcome(result));
    append(message);
    return result;
}

int ManagementLog::setUnitName(ObjectHandle unit, const char* name)
{
    const int result = qv_set_unit_name(unit, name);
    if (!enabled) return result;
    const UnitNumbers n = numbersOf(unit);
    char message[256];
    // The name record need not end in a zero.
    std::snprintf(message, sizeof message, "Set Unit Name(controller=%d, unit=%d, name=%.*s): %s", n.controller,
                  n.unit, kNameLength, name ? name : "", outcome(result));
    append(message);
    return result;
}

int ManagementLog::enableUnitQueuing(ObjectHandle unit)
{
    return logUnitCall(*this, "Enabled Unit Queuing(controller=%d, unit=%d): %s", unit, qv_enable_unit_queuing(unit));
}

int ManagementLog::disableUnitQueuing(ObjectHandle unit)
{
    return logUnitCall(*this, "Disabled Unit Queuing(controller=%d, unit=%d): %s", unit,
                       qv_disable_unit_queuing(unit));
}

int ManagementLog::continueOnEccErrorsOnRebuild(ObjectHandle unit)
{
    return logUnitCall(*this, "Continue on ECC errors on rebuild(controller=%d, unit=%d): %s", unit,
                       qv_continue_on_ecc_errors_on_rebuild(unit));
}

int ManagementLog::haltOnEccErrorsOnRebuild(ObjectHandle unit)
{
    return logUnitCall(*this, "Halt on ECC errors on rebuild(controller=%d, unit=%d): %s", unit,
                       qv_halt_on_ecc_errors_on_rebuild(unit));
}

int ManagementLog::enableAutoVerify(ObjectHandle unit)
{
    return logUnitCall(*this, "Enable Auto Verify(controller=%d, unit=%d): %s", unit, qv_enable_auto_verify(unit));
}

int ManagementLog::disableAutoVerify(ObjectHandle unit)
{
    return logUnitCall(*this, "Disable Auto Verify(controller=%d, unit=%d): %s", unit, qv_disable_auto_verify(unit));
}

int ManagementLog::enableWriteCache(ObjectHandle unit)
{
    return logUnitCall(*this, "Enable Write Cache(controller=%d, unit=%d): %s", unit, qv_enable_write_cache(unit));
}

int ManagementLog::disableWriteCache(ObjectHandle unit)
{
    return logUnitCall(*this, "Disable Write Cache(controller=%d, unit=%d): %s", unit, qv_disable_write_cache(unit));
}
