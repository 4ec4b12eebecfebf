/*
 * Represents a unit under migration (type 32) that joins two subunits: a source and a destination.
 * Built from a discovered handle, it reads both subunits and keeps a read failure as a stored
 * fault; showDetail rethrows that fault after printing its own row. Built for a new migration, it
 * borrows the source and owns the destination. startMigration checks the source's state and lets
 * the destination parse and validate the words against the source. It then either splits a mirror
 * (target type 11), setting cache and auto-verify afterwards, or sends the drive list with the
 * type, stripe, rescan flag and group size.
 */
#include "units/LogicalDiskMigrator.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/CommandRecord.h"
#include "base/UnitCodes.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "units/LogicalDiskTypes.h"

namespace {


HandleList128 emptyHandleList()
{
    HandleList128 list;
    // Every byte is set to 0xFF before the count is zeroed, so unused slots hold that pattern
    // rather than zeros.
    std::memset(&list, 0xFF, sizeof list);
    list.count = 0;
    return list;
}

}  // namespace

LogicalDiskMigrator::LogicalDiskMigrator(Controller& controller, const std::string& id, int number,
                                         ObjectHandle handle)
    : LogicalDisk(controller, id, number, handle, 32, "Migrator", false)
{
    // Subunits that cannot be read are this unit's fault alone: the
    // controller and its other units stay reachable.
    try {
        readSubunits();
    } catch (const QV_Exception& e) {
        fault = std::make_unique<QV_Exception>(e);
    }
}

void LogicalDiskMigrator::readSubunits()
{
    HandleList128 subunits = emptyHandleList();
    if (qv_get_subunit_list(getHandle(), subunits) != 0) Controller::throwLastError();
    // Exactly two subunits are required: side 0 is the source, side 1 the destination.
    if (subunits.count != 2) throw QV_Exception(std::string("I can not have more than 2 subunits for a migrator"));
    std::unique_ptr<LogicalDisk> sides[2];
    for (int side = 0; side < 2; ++side) {
        const ObjectHandle subunit = subunits.handles[side];
        std::int32_t type = -1;
        if (qv_get_unit_type(subunit, type) != 0) Controller::throwLastError();
        // A side without a type, or one that is a plain drive, stays empty and is not an error.
        if (type == -1 || type == kTypeDrive) continue;
        std::uint8_t c = 0, third = 0, unit = 0, first = 0, second = 0;
        if (qv_parse_unit_handle(subunit, c, third, unit, first, second) != 0) Controller::throwLastError();
        // The source side is named "su<n>", the destination "du<n>", where n is the unit number
        // from the handle.
        const std::string name = (side == 0 ? "su" : "du") + std::to_string(unit);
        // A migrating unit does not nest, and a dead one has no place here.
        if (type != 32 && type != 64) sides[side] = makeDiscoveredUnit(type, getController(), name, unit, subunit);
        if (!sides[side]) throw QV_Exception(kCliInvalidUnitConfigurationDetected);
    }
    // The source goes into the raw pointer that the destructor deletes unless sourceNotOwned is
    // set.
    source = sides[0].release();
    destination = std::move(sides[1]);
    if (destination) redundant = destination->isRedundant();
}

LogicalDiskMigrator::LogicalDiskMigrator(Controller& controller, LogicalDisk& source,
                                         std::unique_ptr<LogicalDisk> destination)
    : LogicalDisk(controller, "", -1, source.getHandle(), 32, "Migrator", destination && destination->isRedundant()),
      source(&source), destination(std::move(destination)), sourceNotOwned(true)
{
}

LogicalDiskMigrator::~LogicalDiskMigrator()
{
    // A borrowed source belongs to the caller and is not deleted.
    if (!sourceNotOwned) delete source;
}

void LogicalDiskMigrator::showDetail(bool withHeader)
{
    if (withHeader) showDetailHeader();
    std::string rebuild, other;
    getPercentTexts(rebuild, other);
    // The column widths 9, 10, 15, 8, 8, 6, 8, 10 line up with showDetailHeader's columns.
    const std::string row = padRight(getId(), 9) + padRight("Migrator", 10) + padRight(getStatusText(), 15) +
                            padRight(rebuild, 8) + padRight(other, 8) + padRight("-", 6) + padRight(stripeField(), 8) +
                            padRight("-", 10);
    std::cout << row << std::endl;
    // The subunits would follow.
    if (fault) throw QV_Exception(*fault);
    // A side the controller reports without a type stays out of the display.
    for (LogicalDisk* side : {source, destination.get()}) {
        std::cout << "\n";
        if (side) side->showDetail(false);
    }
    std::cout << std::flush;
}

std::vector<std::uint32_t> LogicalDiskMigrator::getMigrationPorts()
{
    // The destination holds only added drives. Each source port is inserted at the front, so
    // source ports come first in reverse order. Example: sources [0,1] and added [3,2] give [2,3],
    // then [0,2,3], then [1,0,2,3].
    std::vector<std::uint32_t> order = destination->getPorts(true);
    std::sort(order.begin(), order.end());
    for (std::uint32_t port : destination->getSourcePorts()) order.insert(order.begin(), port);
    return order;
}

void LogicalDiskMigrator::startMigration(std::stringstream& words)
{
    const std::string status = source->getStatusText();
    // Only a source reporting OK, VERIFYING or VERIFY-PAUSED may migrate.
    if (status != "OK" && status != "VERIFYING" && status != "VERIFY-PAUSED") {
        throw QV_Exception(kCliInvalidOperationForUnitState);
    }
    // Parsing comes first: validation checks the ports, stripe and group that parsing set.
    destination->parseMigrateArgs(*source, words);
    destination->validateMigrate(*source);
    if (destination->getTypeCode() == 11) {
        splitMirror();
        return;
    }
    const std::vector<std::uint32_t> order = getMigrationPorts();
    // The size is checked before filling, so drives.count never passes the list's capacity.
    if (order.size() > HandleList128::kCapacity) throw QV_Exception(kCliInvalidDrives);
    HandleList128 drives = emptyHandleList();
    const auto controllerNumber = static_cast<std::uint8_t>(getController().getNumber());
    for (std::uint32_t port : order) {
        // A port beyond one byte would be cut onto another drive.
        if (port > 0xFF) throw QV_Exception(kCliInvalidDrives);
        ObjectHandle drive;
        if (qv_make_drive_handle(controllerNumber, static_cast<std::uint8_t>(port), drive) != 0) {
            Controller::throwLastError();
        }
        drives.handles[drives.count++] = drive;
    }
    std::cout << "Sending migration message to /" << getControllerName() << "/" << source->getId() << " ... "
              << std::flush;
    const ObjectHandle unit = source->getHandle();
    const std::int32_t type = destination->getTypeCode();
    // The cached values are those parseMigrateArgs left, not values read back from the controller.
    const std::int32_t stripe = destination->getStripeCode(true);
    const std::uint8_t notify = destination->getRescanFlag() ? 1 : 0;
    const std::int32_t group = destination->getGroupSize(true);
    const int result = theManagementLog ? theManagementLog->startMigrateUnit(unit, drives, type, stripe, notify, group)
                                        : qv_start_migrate_unit(unit, drives, type, stripe, notify, group);
    if (result != 0) {
        std::cout << "Failed." << std::endl;
        Controller::throwLastError();
    }
    std::cout << "Done." << std::endl;
}

void LogicalDiskMigrator::printSplitUnits(const HandleList128& made)
{
    std::string list = source->getId();
    const std::uint32_t count = usedCount(made);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t c = 0, third = 0, number = 0, first = 0, second = 0;
        if (qv_parse_unit_handle(made.handles[i], c, third, number, first, second) != 0) Controller::throwLastError();
        list += ", u" + std::to_string(number);
    }
    std::cout << "Split or migrate " << source->getId() << " to [" << list << "]." << std::endl;
}

template <class Change>
void LogicalDiskMigrator::applySplitSetting(const char* opening, bool on, Change change)
{
    try {
        // On success nothing is printed here; on failure the setting's line ends in "Failed." and
        // the exception is passed on.
        change();
    } catch (const QV_Exception&) {
        std::cout << opening << getControllerName() << "/" << source->getId() << " to [" << (on ? "on" : "off")
                  << "] ... Failed." << std::endl;
        throw;
    }
}

void LogicalDiskMigrator::splitMirror()
{
    std::cout << "Sending migration message to /" << getControllerName() << "/" << source->getId() << " ... "
              << std::flush;
    const ObjectHandle unit = source->getHandle();
    const std::uint8_t notify = destination->getRescanFlag() ? 1 : 0;
    HandleList128 made = emptyHandleList();
    // The record size is taken before the call, so notes added by the split can be detected.
    const std::size_t notes = commandRecordSize();
    const int result = theManagementLog ? theManagementLog->splitMirror(unit, notify, made)
                                        : qv_split_mirror(unit, notify, made);
    if (result != 0) {
        // A step after the split may be what failed: the units it made are
        // named when they are known, else a unit that reads as a single now,
        // or a note of what the split left, tells that it was split. Then
        // "Done." and that step's error, as after a create; the notes follow.
        const std::string reason = Controller::lastErrorText();
        std::int32_t type = 0;
        const bool split = commandRecordSize() != notes || usedCount(made) != 0 ||
                           (qv_get_unit_type(unit, type) == 0 && type == kTypeSingle);
        std::cout << (split ? "Done." : "Failed.") << std::endl;
        if (usedCount(made) != 0) printSplitUnits(made);
        throw QV_Exception(reason.c_str());
    }
    std::cout << "Done." << std::endl;
    printSplitUnits(made);
    const bool cache = destination->getWriteCache(true);
    // The destination's parsed cache and auto-verify choices are applied through this unit's own
    // setters after the split.
    applySplitSetting("Setting Write Cache Policy on /", cache, [&] { setWriteCache(cache, "quiet_no_message"); });
    const bool verify = destination->getAutoVerify(true);
    applySplitSetting("Setting Auto-Verify Policy on /", verify, [&] { setAutoVerify(verify); });
}
