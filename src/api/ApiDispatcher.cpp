#include "api/ApiDispatcher.h"

#include "api/ApiRouting.h"

int ApiDispatcher::getControllerFamily(ObjectHandle controller, std::int32_t& family)
{
    switch (OsInterface::getControllerFamily(controller)) {
    case 3: family = 3; return 0;
    case 4: family = 4; return 0;
    case 6:
    case 7: family = 6; return 0;
    case 8: family = 8; return 0;
    case 9: family = 9; return 0;
    default: return -1;
    }
}

#define QV_OP(name, entry, routes, heronOp, classicOp, handle, params, args)       \
    int ApiDispatcher::name params                                                \
    {                                                                             \
        return routing::route<routes>(handle, [&](auto& family) -> int {         \
            if constexpr (routing::isClassic<decltype(family)>) {                 \
                return family.classicOp args;                                     \
            } else {                                                              \
                return family.heronOp args;                                       \
            }                                                                     \
        });                                                                       \
    }
#include "api/ops/AllOps.def"
#undef QV_OP
