// Drive auto-detection: two entries over one dispatcher operation that adds
// the mode, and the query the newer families answer without the controller.
#include "api/ApiDispatcher.h"
#include "api/ApiRouting.h"
#include "api/qv_api.h"
#include "base/ApiErrors.h"

int ApiDispatcher::setAutoDetect(ObjectHandle controller, const HandleList128& ports, std::uint8_t mode)
{
    return routing::route<routing::Switch468>(controller, [&](auto& family) {
        // The command set takes its controller from the list.
        if (routing::refuseForeignHandles(controller, ports, kApiScanInvalidPort) != 0) return -1;
        return family.setAutoDetect(ports, mode);
    });
}

int qv_enable_auto_detect(ObjectHandle controller, const HandleList128& ports)
{
    return ApiDispatcher::setAutoDetect(controller, ports, 0);
}

int qv_disable_auto_detect(ObjectHandle controller, const HandleList128& ports)
{
    return ApiDispatcher::setAutoDetect(controller, ports, 1);
}

int qv_get_auto_detect(ObjectHandle controller, const HandleList128& ports, std::uint8_t& setting)
{
    return routing::route<routing::Switch468>(controller, [&](auto&) {
        if (routing::refuseForeignHandles(controller, ports, kApiScanInvalidPort) != 0) return -1;
        setting = 0;
        return 0;
    });
}
