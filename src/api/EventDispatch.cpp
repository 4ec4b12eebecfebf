// Posting an event to a controller's queue: only the later generations take one.
#include "api/ApiDispatcher.h"
#include "api/ApiRouting.h"
#include "api/qv_api.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"

namespace {
// The one source value above 3 that postEvent accepts.
constexpr std::uint8_t kSenseAsGiven = 128;
using Controller68 = routing::KindChecked<routing::Switch68, HandleKind::Controller, kApiInvalidControllerId>;
}  // namespace

int ApiDispatcher::postEvent(ObjectHandle controller, const EventPostRecord& record)
{
    // The source is checked before any routing, so sources 0 to 3 and 128 pass, while 4, for
    // example, gets kApiAenSourceNotSupported with no controller contacted.
    const std::uint8_t source = record.bytes[EventPostRecord::kSource];
    if (source > 3 && source != kSenseAsGiven) return failWithApiError(kApiAenSourceNotSupported);
    return routing::route<Controller68>(controller,
                                        [&](auto& family) { return family.postEvent(controller, record); });
}

int qv_post_event(ObjectHandle controller, const EventPostRecord& record)
{
    return ApiDispatcher::postEvent(controller, record);
}
