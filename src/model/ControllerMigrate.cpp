// Unit migration: the unit's entry holds a migrator (the unit and its
// target) while the migration is started, and holds the unit again
// afterwards, whatever happened.
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "units/LogicalDiskMigrator.h"
#include "units/LogicalDiskTypes.h"

namespace {

// Puts the unit back under its name when the migration is over; the
// migrator it replaces goes with its target.
class UnitLoan {
public:
    UnitLoan(std::unique_ptr<LogicalDisk>& entry, std::unique_ptr<LogicalDisk> stand) : entry(entry)
    {
        unit = std::move(entry);
        entry = std::move(stand);
    }
    ~UnitLoan() { entry = std::move(unit); }
    UnitLoan(const UnitLoan&) = delete;
    UnitLoan& operator=(const UnitLoan&) = delete;

private:
    std::unique_ptr<LogicalDisk>& entry;
    std::unique_ptr<LogicalDisk> unit;
};

}  // namespace

void Controller::migrateUnit(const std::string& unitName, const std::string& typeWord, std::stringstream& words)
{
    if (familyCode < 4) throw QV_Exception(kCliInvalidOperationForController);
    LogicalDisk* source = getUnit(unitName);
    std::unique_ptr<LogicalDisk> destination = makeMigrationTarget(typeWord, *this);
    if (!destination) throw QV_Exception(kCliInvalidUnitMigrationRaidType);
    auto migrator = std::make_unique<LogicalDiskMigrator>(*this, *source, std::move(destination));
    LogicalDiskMigrator& running = *migrator;
    UnitLoan loan(units.find(unitName)->second, std::move(migrator));
    running.startMigration(words);
}
