#pragma once
// The routing step every dispatcher operation shares: ask the family of the
// handle's controller and call the command-set object its routing names.
#include <type_traits>

#include "api/ApiDispatcher.h"
#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "commandsets/classic/FamilyClassic.h"
#include "commandsets/heron/FamilyHeron.h"

// What a family code leads to.
enum class Route {
    Classic,      // the FamilyClassic operation
    Heron,        // the FamilyHeron operation
    Unsupported,  // clear the record, API error 2, -1
    Silent,       // -1, the record left as it was
};

// The route of family codes 3, 4, 6, 8 and 9; every other code is Silent.
template <Route F3, Route F4, Route F6, Route F8, Route F9>
struct Routing {
    static constexpr Route family3 = F3;
    static constexpr Route family4 = F4;
    static constexpr Route family6 = F6;
    static constexpr Route family8 = F8;
    static constexpr Route family9 = F9;
};

namespace routing {
using R = Route;
// Mask routing: 4, 6, 8 and 9 to the newer command set; 3 to the older one
// (MaskBoth) or refused (MaskHeron).
using MaskBoth = Routing<R::Classic, R::Heron, R::Heron, R::Heron, R::Heron>;
using MaskHeron = Routing<R::Unsupported, R::Heron, R::Heron, R::Heron, R::Heron>;
// Switch routing: the codes listed; 9 is not served.
using SwitchBoth = Routing<R::Classic, R::Heron, R::Heron, R::Heron, R::Silent>;
using Switch468 = Routing<R::Unsupported, R::Heron, R::Heron, R::Heron, R::Silent>;
using Switch4 = Routing<R::Unsupported, R::Heron, R::Unsupported, R::Unsupported, R::Silent>;
using Switch68 = Routing<R::Unsupported, R::Unsupported, R::Heron, R::Heron, R::Silent>;
// Mask routing of the later generations: 6, 8 and 9; 3 and 4 refused.
using Mask689 = Routing<R::Unsupported, R::Unsupported, R::Heron, R::Heron, R::Heron>;

// Routing behind a kind check: byte 0 of the handle must be Kind, else the
// API error, before the family is asked.
template <class Routes, HandleKind Kind, std::uint32_t Error>
struct KindChecked : Routes {
    static constexpr std::uint8_t kind = static_cast<std::uint8_t>(Kind);
    static constexpr std::uint32_t kindError = Error;
};
template <class Routes, class = void>
struct HasKindCheck : std::false_type {};
template <class Routes>
struct HasKindCheck<Routes, std::void_t<decltype(Routes::kind)>> : std::true_type {};

using Enclosure68 = KindChecked<Switch68, HandleKind::Enclosure, kApiInvalidEnclosureId>;
using Enclosure8 = KindChecked<Routing<R::Unsupported, R::Unsupported, R::Unsupported, R::Heron, R::Silent>,
                               HandleKind::Enclosure, kApiInvalidEnclosureId>;
using Fan68 = KindChecked<Switch68, HandleKind::Fan, kApiInvalidFanId>;
using PowerSupply68 = KindChecked<Switch68, HandleKind::PowerSupply, kApiInvalidPowerSupplyId>;
using DoorLock68 = KindChecked<Switch68, HandleKind::DoorLock, kApiInvalidDoorLockId>;
using Alarm68 = KindChecked<Switch68, HandleKind::Alarm, kApiInvalidAlarmId>;
using DriveSlot68 = KindChecked<Switch68, HandleKind::DriveSlot, kApiInvalidDriveSlotId>;
using TempSensor68 = KindChecked<Switch68, HandleKind::TemperatureSensor, kApiInvalidTemperatureSensorId>;

// The SAS generation's own operations.
using SwitchOsprey = Routing<R::Unsupported, R::Unsupported, R::Unsupported, R::Heron, R::Silent>;

template <Route R, class Call>
int follow(Call& call)
{
    if constexpr (R == Route::Classic) {
        return call(familyClassic());
    } else if constexpr (R == Route::Heron) {
        return call(familyHeron());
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
    if constexpr (HasKindCheck<Routes>::value) {
        if (handle.kind() != Routes::kind) return failWithApiError(Routes::kindError);
    }
    switch (OsInterface::getControllerFamily(handle)) {
    case 3: return follow<Routes::family3>(call);
    case 4: return follow<Routes::family4>(call);
    case 6: return follow<Routes::family6>(call);
    case 8: return follow<Routes::family8>(call);
    case 9: return follow<Routes::family9>(call);
    default: return follow<Route::Silent>(call);
    }
}

// The drives or ports an operation takes beside its unit or controller are
// that controller's: the command set sends their numbers to the unit's
// controller, where one of another controller names another drive or port
// (or the unit made of it another unit). Refused before anything is sent.
inline int refuseForeignHandles(const ObjectHandle& owner, const HandleList128& list, std::uint32_t error)
{
    for (std::uint32_t i = 0; i < usedCount(list); ++i) {
        if (list.handles[i].controller() != owner.controller()) return failWithApiError(error);
    }
    return 0;
}

// A table row's arguments after its handle: every handle list it is given
// (a const one; the others are lists it fills).
inline int refuseIfForeign(const ObjectHandle& owner, const HandleList128& given)
{
    return refuseForeignHandles(owner, given, kApiInvalidDriveId);
}
inline int refuseIfForeign(const ObjectHandle&, HandleList128&) { return 0; }
template <class T>
int refuseIfForeign(const ObjectHandle&, const T&)
{
    return 0;
}
template <class... Args>
int refuseForeignInputs(const ObjectHandle& owner, Args&... args)
{
    return ((refuseIfForeign(owner, args) != 0) || ...) ? -1 : 0;
}

template <class Family>
constexpr bool isClassic = std::is_same_v<std::decay_t<Family>, FamilyClassic>;

}  // namespace routing
