// The logged schedule operations: the rebuild and verify switches, the
// self-test flags and the slot tasks.
#include <cstdio>

#include "api/ManagementLog.h"
#include "api/ManagementLogText.h"
#include "api/qv_api.h"

namespace {

// A start above this empties the slot.
constexpr std::uint16_t kLastStart = 10065;

// Only the values 0 to 3 have names; 3 reads "DMA|SMART". Any higher value, including one with
// another bit set, reads UNKNOWN.
const char* flagsName(std::uint16_t flags)
{
    switch (flags) {
    case 0: return "DISABLED";
    case 1: return "DMA";
    case 2: return "SMART";
    case 3: return "DMA|SMART";
    default: return "UNKNOWN";
    }
}

using mlog::outcome;

// task: "Selftest", "Rebuild" or "Verify"; a negative duration is left out.
void logTask(ManagementLog& log, const char* task, ObjectHandle controller, std::uint16_t slot,
             std::uint16_t start, int duration, int result)
{
    if (!log.isEnabled()) return;
    // start is split as start / 1440 for the day entry and (start % 1440) / 60 for the hour. For
    // example, 2970 gives 2 ("Tue.") and 90 / 60 = 1, so "Tue.01:00". Leftover minutes are
    // dropped. kLastStart 10065 gives day 6 and hour 23, so the index stays inside kDays.
    static const char* const kDays[] = {"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."};
    char message[mlog::kMessageSize];
    const unsigned c = mlog::controllerOf(controller);
    // Any start above 10065 is logged as a delete, with no day or time.
    if (start > kLastStart) {
        std::snprintf(message, sizeof message, "Set %s Task(controller=%u, slot=%d, start=delete: %s", task, c, slot,
                      outcome(result));
    } else if (duration < 0) {
        std::snprintf(message, sizeof message, "Set %s Task(controller=%u, slot=%d, start=%s%02d:00): %s", task, c,
                      slot, kDays[start / 1440], (start % 1440) / 60, outcome(result));
    } else {
        std::snprintf(message, sizeof message, "Set %s Task(controller=%u, slot=%d, start=%s%02d:00, duration=%d): %s",
                      task, c, slot, kDays[start / 1440], (start % 1440) / 60, duration, outcome(result));
    }
    log.append(message);
}

}  // namespace

int ManagementLog::setSelftestFlags(ObjectHandle controller, const std::uint16_t* flags)
{
    const int result = qv_set_selftest_flags(controller, flags);
    if (!enabled) return result;
    // A null flags pointer is logged as 0, which reads DISABLED. The value is read after the
    // access call.
    const std::uint16_t value = flags ? *flags : 0;
    char message[mlog::kMessageSize];
    std::snprintf(message, sizeof message, "Set Selftest Flags(controller=%u, flags=%x(%s)): %s",
                  mlog::controllerOf(controller), value, flagsName(value), outcome(result));
    append(message);
    return result;
}

int ManagementLog::setSelftestTask(ObjectHandle controller, std::uint16_t slot, std::uint16_t start)
{
    const int result = qv_set_selftest_task(controller, slot, start);
    // Passing -1 leaves the duration out of the selftest line.
    logTask(*this, "Selftest", controller, slot, start, -1, result);
    return result;
}

int ManagementLog::setRebuildTask(ObjectHandle controller, std::uint16_t slot, std::uint16_t start,
                                  std::uint16_t duration)
{
    const int result = qv_set_rebuild_task(controller, slot, start, duration);
    logTask(*this, "Rebuild", controller, slot, start, duration, result);
    return result;
}

int ManagementLog::setVerifyTask(ObjectHandle controller, std::uint16_t slot, std::uint16_t start,
                                 std::uint16_t duration)
{
    const int result = qv_set_verify_task(controller, slot, start, duration);
    logTask(*this, "Verify", controller, slot, start, duration, result);
    return result;
}

int ManagementLog::enableRebuildSchedule(ObjectHandle controller)
{
    const int result = qv_enable_rebuild_schedule(controller);
    // The schedule switches log only the controller number and the outcome, through
    // logControllerCall.
    logControllerCall("Enable Rebuild Schedule(controller=%d): %s", controller, result);
    return result;
}

int ManagementLog::disableRebuildSchedule(ObjectHandle controller)
{
    const int result = qv_disable_rebuild_schedule(controller);
    logControllerCall("Disable Rebuild Schedule(controller=%d): %s", controller, result);
    return result;
}

int ManagementLog::enableVerifySchedule(ObjectHandle controller)
{
    const int result = qv_enable_verify_schedule(controller);
    logControllerCall("Enable Verify Schedule(controller=%d): %s", controller, result);
    return result;
}

int ManagementLog::disableVerifySchedule(ObjectHandle controller)
{
    const int result = qv_disable_verify_schedule(controller);
    logControllerCall("Disable Verify Schedule(controller=%d): %s", controller, result);
    return result;
}
