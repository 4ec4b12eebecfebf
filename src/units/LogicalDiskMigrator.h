#pragma once
// A unit being migrated: its source (subunit 0) and destination (subunit 1).
// Found by discovery it owns both; built by the migrate command it borrows
// the source from the controller and owns only the destination.
#include <memory>
#include <sstream>
#include <vector>

#include "errors/QV_Exception.h"
#include "units/LogicalDisk.h"

class LogicalDiskMigrator : public LogicalDisk {
public:
    // Discovery: reads the two subunits. When they cannot be read (there are
    // not two, a read fails) the unit is still built and its detail display
    // ends with that error.
    LogicalDiskMigrator(Controller& controller, const std::string& id, int number, ObjectHandle handle);
    // The migrate command: pairs the controller's unit with its target.
    LogicalDiskMigrator(Controller& controller, LogicalDisk& source, std::unique_ptr<LogicalDisk> destination);
    ~LogicalDiskMigrator() override;
    LogicalDiskMigrator(const LogicalDiskMigrator&) = delete;
    LogicalDiskMigrator& operator=(const LogicalDiskMigrator&) = delete;

    std::string getStripeText() override { return "-"; }
    // Its own row, then the source's and the destination's detail.
    void showDetail(bool withHeader) override;

    // The target reads and judges the words, then the controller is asked
    // to migrate (or, for a single-disk target, to split the mirror).
    void startMigration(std::stringstream& words);
    void splitMirror();
    // "Split or migrate u1 to [u1, u2]." for the units the split made.
    void printSplitUnits(const HandleList128& made);
    // The source's drives in reverse order of the controller's list, then
    // the added ones ascending.
    std::vector<std::uint32_t> getMigrationPorts();

    LogicalDisk* getSource() const { return source; }
    LogicalDisk* getDestination() const { return destination.get(); }

private:
    void readSubunits();
    // A setting the split applies afterwards; when it fails, its line names
    // the setting and the unit, then the error goes on.
    template <class Change>
    void applySplitSetting(const char* opening, bool on, Change change);

    std::unique_ptr<QV_Exception> fault;
    LogicalDisk* source = nullptr;
    std::unique_ptr<LogicalDisk> destination;
    bool sourceNotOwned = false;
};
