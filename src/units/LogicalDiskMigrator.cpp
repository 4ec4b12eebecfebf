#include "units/LogicalDiskMigrator.h"

#include <cstring>
#include <iostream>

#include "api/qv_api.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "units/LogicalDiskTypes.h"

LogicalDiskMigrator::LogicalDiskMigrator(Controller& controller, const std::string& id, int number,
                                         ObjectHandle handle)
    : LogicalDisk(controller, id, number, handle, 32, "Migrator", false)
{
    HandleList128 subunits;
    std::memset(&subunits, 0xFF, sizeof subunits);
    subunits.count = 0;
    if (qv_get_subunit_list(handle, subunits) != 0) Controller::throwLastError();
    if (subunits.count != 2) throw QV_Exception(std::string("I can not have more than 2 subunits for a migrator"));
    for (int side = 0; side < 2; ++side) {
        const ObjectHandle subunit = subunits.handles[side];
        std::int32_t type = -1;
        if (qv_get_unit_type(subunit, type) != 0) Controller::throwLastError();
        if (type == -1 || type == 12) continue;
        std::uint8_t c = 0, third = 0, unit = 0, first = 0, second = 0;
        if (qv_parse_unit_handle(subunit, c, third, unit, first, second) != 0) Controller::throwLastError();
        const std::string name = (side == 0 ? "su" : "du") + std::to_string(unit);
        // A migrating unit does not nest, and a dead one has no place here.
        std::unique_ptr<LogicalDisk> built;
        if (type != 32 && type != 64) built = makeDiscoveredUnit(type, controller, name, unit, subunit);
        if (!built) throw QV_Exception(18);
        (side == 0 ? source : destination) = std::move(built);
    }
    if (destination) redundant = destination->isRedundant();
}

void LogicalDiskMigrator::showDetail(bool withHeader)
{
    if (withHeader) showDetailHeader();
    std::string rebuild, other;
    getPercentTexts(rebuild, other);
    const std::string row = padRight(getId(), 9) + padRight("Migrator", 10) + padRight(getStatusText(), 15) +
                            padRight(rebuild, 8) + padRight(other, 8) + padRight("-", 6) + padRight(getStripeText(), 8) +
                            padRight("-", 10);
    std::cout << row << std::endl;
    // A side the controller reports without a type stays out of the display.
    for (LogicalDisk* side : {source.get(), destination.get()}) {
        std::cout << "\n";
        if (side) side->showDetail(false);
    }
    std::cout << std::flush;
}
