// Battery operations with no row in the operation tables.
#include "api/ApiDispatcher.h"
#include "api/ApiRouting.h"

int ApiDispatcher::stopBbuBatteryTest(ObjectHandle controller)
{
    return routing::route<routing::MaskHeron>(controller,
                                              [&](auto& family) { return family.stopBbuBatteryTest(controller); });
}
