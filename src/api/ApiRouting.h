#pragma once
// The routing step every dispatcher operation shares: ask the family of the
// handle's controller and call the command-set object its routing names.
#include <type_traits>

#include "api/ApiDispatcher.h"
#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "commandsets/classic/FamilyClassic.h"
#include "commandsets/heron/FamilyExtensions.h"

namespace routing {

template <Route R, class Call>
int follow(Call& call)
{
    if constexpr (R == Route::Classic) {
        return call(familyClassic());
    } else if constexpr (R == Route::Heron) {
        return call(familyHeron());
    } else if constexpr (R == Route::HeronB) {
        return call(familyHeronB());
    } else if constexpr (R == Route::Osprey) {
        return call(familyOsprey());
    } else if constexpr (R == Route::Nine) {
        return call(familyNine());
    } else if constexpr (R == Route::Unsupported) {
        return failWithApiError(kApiFeatureNotSupported);
    } else {
        return -1;
    }
}

// call receives the chosen command-set object.
template <class Routes, class Call>
int route(const ObjectHandle& handle, Call call)
{
    switch (OsInterface::getControllerFamily(handle)) {
    case 3: return follow<Routes::family3>(call);
    case 4: return follow<Routes::family4>(call);
    case 6: return follow<Routes::family6>(call);
    case 8: return follow<Routes::family8>(call);
    case 9: return follow<Routes::family9>(call);
    default: return follow<Routes::other>(call);
    }
}

template <class Family>
constexpr bool isClassic = std::is_same_v<std::decay_t<Family>, FamilyClassic>;

}  // namespace routing
