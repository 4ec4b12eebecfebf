// The public entry points of the operation tables: each passes its
// arguments to the dispatcher operation of the same name; a policy row's
// entries pass 1 and 0.
#include "api/ApiDispatcher.h"
#include "api/qv_api.h"
#include "base/ApiErrors.h"
#include "api/os/OsInterface.h"

#define QV_OP(routes, name, entry, ...) \
    int entry QV_PARAMS(__VA_ARGS__) { return ApiDispatcher::name QV_ARGS(__VA_ARGS__); }
#define QV_POLICY(routes, name, onEntry, offEntry)                           \
    int onEntry(ObjectHandle handle) { return ApiDispatcher::name(handle, 1); } \
    int offEntry(ObjectHandle handle) { return ApiDispatcher::name(handle, 0); }
#include "api/ops/AllOps.def"
#undef QV_POLICY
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
