// The newer firmware's 0x6F: byte 10 0 migrates the unit of byte 3 to the
// descriptor records of the data, 8 joins the CBOD unit of byte 11 to the
// single-drive unit as its mirror, 2 splits a mirror.
#include "sim/HeronFirmware.h"

namespace sim {

namespace {

enum : std::uint8_t { kMigrate = 0, kSplit = 2, kJoin = 8 };

// What refused a reshaping, as the controller reports it; config is the
// operation's own refusal.
unsigned refusalOf(const std::string& why, unsigned config)
{
    if (why == "unit") return kErrUnitNotPresent;
    if (why == "busy") return kErrUnitOffline;
    if (why == "config") return config;
    return kErrInvalidField;
}

}  // namespace

void HeronFirmware::reconfigureUnit(Command& c)
{
    const std::uint8_t unit = c.cmd[3];
    std::string why;
    switch (c.cmd[10]) {
    case kMigrate: {
        nlohmann::json target;
        // A migration carries no volume records: the unit keeps its LUNs.
        if (!unitFromRecords(c, target) || target.contains("volumes")) why = "drives";
        else why = units_.migrateUnit(unit, target);
        break;
    }
    case kSplit: {
        unsigned made = 0;
        why = units_.splitMirror(unit, made);
        if (why.empty()) return;
        refuse(c, heronRefusal(refusalOf(why, kErrSplit)));
        return;
    }
    case kJoin: why = units_.joinMirror(unit, c.cmd[11]); break;
    default: why = "drives"; break;
    }
    if (!why.empty()) refuse(c, heronRefusal(refusalOf(why, kErrJoin)));
}

}  // namespace sim
