// The logged controller settings: LUN size, spin-ups, stagger time, the
// multi-LUN (auto-carve) policy, auto-rebuild and the task rates.
#include <cinttypes>
#include <cstdio>

#include "api/ManagementLog.h"
#include "api/ManagementLogText.h"
#include "api/qv_api.h"

namespace {

unsigned controllerNumber(ObjectHandle controller) { return mlog::controllerOf(controller); }

// format takes args, then the outcome.
template <class... Args>
void logCall(ManagementLog& log, int result, const char* format, Args... args)
{
    if (!log.isEnabled()) return;
    char message[mlog::kMessageSize];
    std::snprintf(message, sizeof message, format, args..., mlog::outcome(result));
    log.append(message);
}

}  // namespace

std::string ManagementLog::autoRebuildPolicyText(std::uint8_t policy)
{
    // 0xFF is checked before the bit loop, so it reads "ALL" rather than the three names. For
    // example, 5 sets bits 0 and 2 and gives "CBOD, FAILED DISK", while 8 sets none of bits 0 to 2
    // and gives "UNKNOWN".
    if (policy == 0) return "OFF";
    if (policy == 0xFF) return "ALL";
    static const char* const kNames[] = {"CBOD", "JBOD", "FAILED DISK"};
    std::string text;
    for (int bit = 0; bit < 3; ++bit) {
        if (!(policy & (1u << bit))) continue;
        if (!text.empty()) text += ", ";
        text += kNames[bit];
    }
    return text.empty() ? "UNKNOWN" : text;
}

// The size is a 64-bit value: printed whole, never cut to an int.
int ManagementLog::setLunSize(ObjectHandle controller, std::uint64_t size)
{
    const int result = qv_set_lun_size(controller, size);
    // PRIu64 matches the uint64_t argument on each platform.
    logCall(*this, result, "Set LUN Size(controller=%u, size=%" PRIu64 "): %s", controllerNumber(controller), size);
    return result;
}

int ManagementLog::setNumberSpinupsAllowed(ObjectHandle controller, std::int32_t count)
{
    const int result = qv_set_number_spinups_allowed(controller, count);
    logCall(*this, result, "Set Number Spinups Allowed(controller=%u, spinups allowed=%d): %s",
            controllerNumber(controller), static_cast<int>(count));
    return result;
}

int ManagementLog::setStaggerTime(ObjectHandle controller, std::int32_t time)
{
    const int result = qv_set_stagger_time(controller, time);
    logCall(*this, result, "Set Stagger Time(controller=%u, stagger time=%d): %s", controllerNumber(controller),
            static_cast<int>(time));
    return result;
}

int ManagementLog::enableMultiLunPolicy(ObjectHandle controller)
{
    const int result = qv_enable_multi_lun_policy(controller);
    logCall(*this, result, "Enable Multi-Lun Policy(controller=%u): %s", controllerNumber(controller));
    return result;
}

int ManagementLog::disableMultiLunPolicy(ObjectHandle controller)
{
    const int result = qv_disable_multi_lun_policy(controller);
    logCall(*this, result, "Disable Multi-Lun Policy(controller=%u): %s", controllerNumber(controller));
    return result;
}

int ManagementLog::setAutoRebuild(ObjectHandle controller, std::uint8_t policy)
{
    const int result = qv_set_auto_rebuild(controller, policy);
    logCall(*this, result, "Set Auto Rebuild (controller=%u, policy=%x(%s)): %s", controllerNumber(controller),
            static_cast<unsigned>(policy), autoRebuildPolicyText(policy).c_str());
    return result;
}

// The rate is the value after the call.
int ManagementLog::setRebuildRate(ObjectHandle controller, const std::uint32_t* level)
{
    const int result = qv_set_rebuild_rate(controller, level);
    logCall(*this, result, "Set Rebuild Rate(controller=%u, rate=%d): %s", controllerNumber(controller),
            level ? static_cast<int>(*level) : 0);
    return result;
}

int ManagementLog::setVerifyRate(ObjectHandle controller, const std::uint32_t* level)
{
    const int result = qv_set_verify_rate(controller, level);
    // The verify rate is logged in the same way as the rebuild rate.
    logCall(*this, result, "Set Verify Rate(controller=%u, rate=%d): %s", controllerNumber(controller),
            level ? static_cast<int>(*level) : 0);
    return result;
}
