#pragma once
// A unit being migrated: its source (subunit 0) and destination (subunit 1).
#include <memory>

#include "units/LogicalDisk.h"

class LogicalDiskMigrator : public LogicalDisk {
public:
    // Discovery: reads the two subunits; throws when there are not two.
    LogicalDiskMigrator(Controller& controller, const std::string& id, int number, ObjectHandle handle);

    std::string getStripeText() override { return "-"; }
    // Its own row, then the source's and the destination's detail.
    void showDetail(bool withHeader) override;

    LogicalDisk* getSource() const { return source.get(); }
    LogicalDisk* getDestination() const { return destination.get(); }

private:
    std::unique_ptr<LogicalDisk> source;
    std::unique_ptr<LogicalDisk> destination;
};
