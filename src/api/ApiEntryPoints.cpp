// The public entry points of the operation tables: each passes its
// arguments to the dispatcher operation of the same name.
#include "api/ApiDispatcher.h"
#include "api/qv_api.h"
#include "base/ApiErrors.h"
#include "api/os/OsInterface.h"

#define QV_OP(name, entry, routes, heronOp, classicOp, handle, params, args) \
    int entry params { return ApiDispatcher::name args; }
#include "api/ops/AllOps.def"
#undef QV_OP

int qv_get_controller_list(ControllerList& list) { return OsInterface::getControllerList(list); }

int qv_get_controller_family(ObjectHandle controller, std::int32_t& family)
{
    return ApiDispatcher::getControllerFamily(controller, family);
}

const char* qv_get_vendor_name() { return "Quvex"; }

int qv_get_reserved_controller_value(ObjectHandle, void*)
{
    return failWithApiError(kApiFeatureNotSupported);
}

int qv_reserved_controller_action(ObjectHandle) { return failWithApiError(kApiFeatureNotSupported); }

int qv_initialize_bbu(ObjectHandle) { return 0; }
