// Schedule operations with steps of their own: the disable switches and the
// basic-verify capability.
#include "api/ApiDispatcher.h"
#include "api/ApiRouting.h"
#include "api/qv_api.h"

namespace {
// The schedule value both disable switches hand to the controller family.
constexpr std::int32_t kScheduleDisabled = 2;
// Controllers above this capability level know basic verify.
constexpr std::uint32_t kBasicVerifyLevel = 35;
}  // namespace

int ApiDispatcher::disableRebuildSchedule(ObjectHandle controller)
{
    // The lambda is written for any family type route supplies; its result is returned as is.
    return routing::route<routing::Switch468>(
        controller, [&](auto& family) { return family.disableRebuildSchedule(controller, kScheduleDisabled); });
}

int ApiDispatcher::disableVerifySchedule(ObjectHandle controller)
{
    return routing::route<routing::Switch468>(
        controller, [&](auto& family) { return family.disableVerifySchedule(controller, kScheduleDisabled); });
}

int ApiDispatcher::getBasicVerifySupport(ObjectHandle controller, std::int32_t& supported)
{
    const int family = OsInterface::getControllerFamily(controller);
    // Families other than 6 and 8 report no basic verify and still succeed.
    if (family != 6 && family != 8) {
        supported = 0;
        return 0;
    }
    std::uint32_t level = 30;
    // A failed capability read returns -1 and leaves supported as it was.
    if (familyHeron().getCapabilityLevel(controller, level) != 0) return -1;
    // Example: level 36 gives 1, level 35 gives 0.
    supported = level > kBasicVerifyLevel ? 1 : 0;
    return 0;
}

// The qv_ entries forward to the dispatcher unchanged.
int qv_disable_rebuild_schedule(ObjectHandle c) { return ApiDispatcher::disableRebuildSchedule(c); }
int qv_disable_verify_schedule(ObjectHandle c) { return ApiDispatcher::disableVerifySchedule(c); }
int qv_get_basic_verify_support(ObjectHandle c, std::int32_t& supported)
{
    return ApiDispatcher::getBasicVerifySupport(c, supported);
}
