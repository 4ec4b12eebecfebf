/*
 * Defines the family lookup and, by expanding the operation tables through QV_ROUTED, one
 * dispatcher definition per QV_OP or QV_POLICY row. Each definition routes by the row's handle,
 * returns -1 when refuseForeignInputs finds an input handle list of another controller, and
 * otherwise calls the family method of the row's name.
 */
#include "api/ApiDispatcher.h"

#include "api/ApiRouting.h"

int ApiDispatcher::getControllerFamily(ObjectHandle controller, std::int32_t& family)
{
    switch (OsInterface::getControllerFamily(controller)) {
    // Families 6 and 7 both report 6, so callers never see 7.
    case 3: family = 3; return 0;
    case 4: family = 4; return 0;
    case 6:
    case 7: family = 6; return 0;
    case 8: family = 8; return 0;
    case 9: family = 9; return 0;
    default: return -1;
    }
}

// Each row's operation calls the family method of its own name, once the
// handle lists it is given are found to be of the handle's controller.
#define QV_ROUTED(routes, name, ...)                                                                 \
    int ApiDispatcher::name QV_PARAMS(__VA_ARGS__)                                                  \
    {                                                                                               \
        return routing::route<routing::routes>(QV_HANDLE(__VA_ARGS__), [&](auto& family) {         \
            if (routing::refuseForeignInputs QV_ARGS(__VA_ARGS__) != 0) return -1;                  \
            return family.name QV_ARGS(__VA_ARGS__);                                                \
        });                                                                                         \
    }
// The row's entry name is dropped here; only routes, name and parameters shape the definition.
#define QV_OP(routes, name, entry, ...) QV_ROUTED(routes, name, __VA_ARGS__)
// A policy row becomes an operation taking a handle and one value byte; its on and off entry names
// play no part here.
#define QV_POLICY(routes, name, onEntry, offEntry) \
    QV_ROUTED(routes, name, (ObjectHandle, handle), (std::uint8_t, value))
#include "api/ops/AllOps.def"
#undef QV_POLICY
#undef QV_OP
#undef QV_ROUTED
