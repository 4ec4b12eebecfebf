#pragma once
// One class per unit type, built by the controller's unit discovery from the
// unit's type code.
#include <memory>

#include "units/LogicalDisk.h"

#define QV_UNIT_CLASS(Class)                                                                  \
    class Class : public LogicalDisk {                                                        \
    public:                                                                                   \
        Class(Controller& controller, const std::string& id, int number, ObjectHandle handle); \
        explicit Class(Controller& controller);                                               \
        std::string getStripeText() override;                                                 \
        std::string getWriteCacheText() override;                                             \
    };

QV_UNIT_CLASS(LogicalDiskRaid0)
QV_UNIT_CLASS(LogicalDiskRaid1)
QV_UNIT_CLASS(LogicalDiskRaid5)
QV_UNIT_CLASS(LogicalDiskRaid10)
QV_UNIT_CLASS(LogicalDiskRaid6)
QV_UNIT_CLASS(LogicalDiskRaid50)
QV_UNIT_CLASS(LogicalDiskSingle)
QV_UNIT_CLASS(LogicalDiskSpare)
QV_UNIT_CLASS(LogicalDiskJBOD)
QV_UNIT_CLASS(LogicalDiskDead)

#undef QV_UNIT_CLASS

// The creation constructor of a RAID word ("raid0" .. "raid6", "single" or
// "singledisk", "spare", "jbod"); null for any other word.
std::unique_ptr<LogicalDisk> makeCreationUnit(const std::string& raidWord, Controller& controller);
// The creation constructor of a migration's target type word ("raid0",
// "raid1", "raid10", "raid5", "raid50", "single", "raid6"); null for any other.
std::unique_ptr<LogicalDisk> makeMigrationTarget(const std::string& typeWord, Controller& controller);

// The discovery constructor of a type code with a class (the migrating unit's
// included); null for a code without one.
std::unique_ptr<LogicalDisk> makeDiscoveredUnit(int typeCode, Controller& controller, const std::string& id,
                                                int number, ObjectHandle handle);
