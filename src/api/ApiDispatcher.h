#pragma once
// Routes every controller operation of the access interface to the command
// set of the controller's family. The family code comes from the OS layer
// (byte 1 of the first handle); each operation's routing names, per family
// code, the command-set object that serves it or the refusal.
//
// Adding an operation: add one QV_OP row to the operation table of its topic
// (api/ops/*.def). The row declares the dispatcher operation and the public
// qv_ entry point and defines both. Operations with steps of their own are
// written by hand below the table.
#include <cstdint>

#include "base/ObjectHandle.h"
#include "base/HeronPackets.h"

class FamilyClassic;
class FamilyHeron;

// What a family code leads to.
enum class Route {
    Classic,      // the FamilyClassic operation
    Heron,        // the FamilyHeron operation
    HeronB,       // the FamilyHeronB operation
    Osprey,       // the FamilyOsprey operation
    Nine,         // the FamilyNine operation
    Unsupported,  // clear the record, API error 2, -1
    Silent,       // -1, the record left as it was
};

// The route of family codes 3, 4, 6, 8 and 9, and of every other code.
template <Route F3, Route F4, Route F6, Route F8, Route F9, Route Other = Route::Silent>
struct Routing {
    static constexpr Route family3 = F3;
    static constexpr Route family4 = F4;
    static constexpr Route family6 = F6;
    static constexpr Route family8 = F8;
    static constexpr Route family9 = F9;
    static constexpr Route other = Other;
};

namespace routing {
using R = Route;
// Mask routing: 4, 6, 8 and 9 to the newer command set; 3 to the older one
// (MaskBoth) or refused (MaskHeron).
using MaskBoth = Routing<R::Classic, R::Heron, R::Heron, R::Heron, R::Heron>;
using MaskHeron = Routing<R::Unsupported, R::Heron, R::Heron, R::Heron, R::Heron>;
// Switch routing: the codes listed; 9 is not served unless listed.
using SwitchBoth = Routing<R::Classic, R::Heron, R::Heron, R::Heron, R::Silent>;
using Switch468 = Routing<R::Unsupported, R::Heron, R::Heron, R::Heron, R::Silent>;
using Switch4 = Routing<R::Unsupported, R::Heron, R::Unsupported, R::Unsupported, R::Silent>;
using Switch68 = Routing<R::Unsupported, R::Unsupported, R::Heron, R::Heron, R::Silent>;
using Switch68B = Routing<R::Unsupported, R::Unsupported, R::HeronB, R::HeronB, R::Silent>;
using Switch8 = Routing<R::Unsupported, R::Unsupported, R::Unsupported, R::Osprey, R::Silent>;
using BusInfo = Routing<R::Unsupported, R::Unsupported, R::HeronB, R::HeronB, R::HeronB>;
using NineOnly = Routing<R::Unsupported, R::Unsupported, R::Unsupported, R::Unsupported, R::Nine>;
using ClassicOnly = Routing<R::Classic, R::Unsupported, R::Unsupported, R::Unsupported, R::Unsupported,
                            R::Unsupported>;
}  // namespace routing

class ApiDispatcher {
public:
    // 3, 4, 6 (also for 7), 8, 9 are written to family and give 0; any
    // other code gives -1 with family and the record untouched.
    static int getControllerFamily(ObjectHandle controller, std::int32_t& family);

    // Battery: stops the capacity test; no public entry calls it.
    static int stopBbuBatteryTest(ObjectHandle controller);

#define QV_OP(name, entry, routing, heronOp, classicOp, handle, params, args) static int name params;
#include "api/ops/AllOps.def"
#undef QV_OP

    // ---- Written by hand: one operation behind several entries, or steps of its own ----

    // Controller policy bytes, each behind an enable and a disable entry.
    static int setJbodExportPolicy(ObjectHandle controller, std::uint8_t policy);
    static int setIgnoreFuaPolicy(ObjectHandle controller, std::uint8_t policy);
    static int setForceDriveCachePolicy(ObjectHandle controller, std::uint8_t policy);
    static int setMultiLunPolicy(ObjectHandle controller, std::uint8_t policy);
    static int setCacheOnDegradePolicy(ObjectHandle controller, std::uint8_t policy);
    static int setLbaReordering(ObjectHandle controller, std::uint8_t setting);
    static int setControllerParam35(ObjectHandle controller, std::uint8_t value);
    static int setAvMode(ObjectHandle controller, std::uint8_t mode);
    // Unit policy bytes, each behind an enable and a disable entry.
    static int setAutoVerifyPolicy(ObjectHandle unit, std::uint8_t policy);
    static int setUnitQueuing(ObjectHandle unit, std::uint8_t on);
    // AV mode on and LBA reordering off.
    static int enableAvMode(ObjectHandle controller);
    // The family of the list's first handle answers for all of them.
    static int getDriveStatusList(std::uint8_t* statuses, const HandleList128& drives);
    // The older family takes no time-out.
    static int sendAtaCommand(ObjectHandle drive, std::uint8_t flags, std::uint16_t protocol,
                              std::uint16_t& features, std::uint16_t& sectorCount, std::uint16_t& lbaLow,
                              std::uint16_t& lbaMid, std::uint16_t& lbaHigh, std::uint8_t& device,
                              std::uint8_t& command, std::uint8_t* data, std::int32_t timeoutSeconds);
};
