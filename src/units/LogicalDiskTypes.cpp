/*
 * Gives each unit class its discovery constructor and its stripe and write-cache texts through one
 * macro, then maps a discovered unit's type code to the class to build. Every class passes its
 * fixed type code, display name and redundancy flag to LogicalDisk, and sets its stripe code from
 * whether the type is striped. Types without a stripe show "-" for it, and the spare type shows
 * "-" for its write cache too. The other types fall back to LogicalDisk's own reads for these
 * texts.
 */
#include "units/LogicalDiskTypes.h"

#include "units/LogicalDiskMigrator.h"

namespace {

// A discovered striped unit's stripe code stands for "read it from the
// controller"; any code but 0 does.
constexpr int kStriped = 7;

}  // namespace

// The two text arguments are pasted in as the bodies of the overrides, so either a fixed "-" or a
// call to the LogicalDisk base version. The striped flag sets stripeCode to kStriped or 0 after
// the base constructor has run.
#define QV_UNIT_BODY(Class, code, name, isRedundant, striped, stripeText, cacheText)                        \
    Class::Class(Controller& controller, const std::string& id, int number, ObjectHandle handle)          \
        : LogicalDisk(controller, id, number, handle, code, name, isRedundant)                             \
    {                                                                                                      \
        stripeCode = striped ? kStriped : 0;                                                               \
    }                                                                                                      \
    std::string Class::getStripeText() { return stripeText; }                                              \
    std::string Class::getWriteCacheText() { return cacheText; }

// Each row is class, type code, name, redundant, striped, stripe text, write-cache text. RAID-1,
// SINGLE, SPARE, JBOD and the UNKNOWN class never query the stripe size.
QV_UNIT_BODY(LogicalDiskRaid0, 0, "RAID-0", false, true, LogicalDisk::getStripeText(), LogicalDisk::getWriteCacheText())
QV_UNIT_BODY(LogicalDiskRaid1, 2, "RAID-1", true, false, "-", LogicalDisk::getWriteCacheText())
QV_UNIT_BODY(LogicalDiskRaid5, 5, "RAID-5", true, true, LogicalDisk::getStripeText(), LogicalDisk::getWriteCacheText())
QV_UNIT_BODY(LogicalDiskRaid10, 6, "RAID-10", true, true, LogicalDisk::getStripeText(), LogicalDisk::getWriteCacheText())
QV_UNIT_BODY(LogicalDiskRaid6, 7, "RAID-6", true, true, LogicalDisk::getStripeText(), LogicalDisk::getWriteCacheText())
QV_UNIT_BODY(LogicalDiskRaid50, 8, "RAID-50", true, true, LogicalDisk::getStripeText(), LogicalDisk::getWriteCacheText())
QV_UNIT_BODY(LogicalDiskSingle, 11, "SINGLE", false, false, "-", LogicalDisk::getWriteCacheText())
QV_UNIT_BODY(LogicalDiskSpare, 13, "SPARE", false, false, "-", "-")
QV_UNIT_BODY(LogicalDiskJBOD, 15, "JBOD", false, false, "-", LogicalDisk::getWriteCacheText())
QV_UNIT_BODY(LogicalDiskDead, 64, "UNKNOWN", false, false, "-", LogicalDisk::getWriteCacheText())

#undef QV_UNIT_BODY

std::unique_ptr<LogicalDisk> makeDiscoveredUnit(int typeCode, Controller& controller, const std::string& id,
                                                int number, ObjectHandle handle)
{
    // Code 32 builds the migrating unit class from its own header. Any code not listed returns
    // null, so every caller must check the pointer before use.
    switch (typeCode) {
    case 0: return std::make_unique<LogicalDiskRaid0>(controller, id, number, handle);
    case 2: return std::make_unique<LogicalDiskRaid1>(controller, id, number, handle);
    case 5: return std::make_unique<LogicalDiskRaid5>(controller, id, number, handle);
    case 6: return std::make_unique<LogicalDiskRaid10>(controller, id, number, handle);
    case 7: return std::make_unique<LogicalDiskRaid6>(controller, id, number, handle);
    case 8: return std::make_unique<LogicalDiskRaid50>(controller, id, number, handle);
    case 11: return std::make_unique<LogicalDiskSingle>(controller, id, number, handle);
    case 13: return std::make_unique<LogicalDiskSpare>(controller, id, number, handle);
    case 15: return std::make_unique<LogicalDiskJBOD>(controller, id, number, handle);
    case 32: return std::make_unique<LogicalDiskMigrator>(controller, id, number, handle);
    case 64: return std::make_unique<LogicalDiskDead>(controller, id, number, handle);
    default: return nullptr;
    }
}
