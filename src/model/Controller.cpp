/*
 * Builds one controller's object tree and gives the base bodies of its operations. The handle
 * constructor reads units, then ports, then on family 8 phys and enclosures, and finally the
 * basic-verify capability. It keeps each child in a registry keyed by a short name such as "u3",
 * "p0" or "e1". Lookups by exact name throw catalog errors for absent names. Most family
 * operations here either return a fixed text or refuse with message 24, leaving the family classes
 * to give real bodies.
 */
#include "model/Controller.h"

#include <cstring>
#include <iostream>

#include "api/qv_api.h"
#include "base/UnitCodes.h"
#include "enclosures/Enclosure.h"
#include "errors/CliErrors.h"
#include "errors/ObjectRegistry.h"
#include "errors/QV_Exception.h"
#include "model/BBU.h"
#include "model/Phy.h"
#include "model/Port.h"
#include "text/ShellServices.h"
#include "units/LogicalDisk.h"
#include "units/LogicalDiskTypes.h"

namespace {




// Catalog message 24: the operation is not available on this controller.
[[noreturn]] void refuse()
{
    throw QV_Exception(kCliInvalidOperationForController);
}

}  // namespace

Controller::Controller(const std::string& name, int number, ObjectHandle handle)
    : name(name), number(number), handle(handle)
{
    // The family is not ours yet: the family class sets it last.
    std::int32_t family = -1;
    // A failed family read leaves -1 without throwing, so such a controller gets units and ports
    // but no phys or enclosures.
    if (qv_get_controller_family(handle, family) != 0) family = -1;
    discoverUnits();
    discoverPorts();
    if (family == 8) {
        discoverPhys();
        discoverEnclosures();
    }
    std::int32_t basicVerify = 0;
    // Only an answer of exactly 1 counts as support. A failed inquiry is kept as text rather than
    // thrown, so construction still completes and requireBasicVerifyKnown can raise the failure
    // later.
    if (qv_get_basic_verify_support(handle, basicVerify) == 0) {
        basicVerifySupported = basicVerify == 1;
    } else {
        basicVerifyRead = false;
        basicVerifyFailure = lastErrorText();
        std::cout << "Basic Verify support inquiry error!\n";
    }
}

void Controller::requireBasicVerifyKnown() const
{
    // After a failed inquiry basicVerifySupported stays false. Throwing here keeps a caller from
    // reading that false as a real absence of the capability.
    if (!basicVerifyRead) throw QV_Exception(basicVerifyFailure.c_str());
}

// The handle is made from the controller number alone. No child lists are read; only the battery
// unit is created.
Controller::Controller(const std::string& name, int number)
    : name(name), number(number), handle(blankHandle(HandleKind::Controller, static_cast<std::uint8_t>(number)))
{
    createBBU();
}

Controller::~Controller()
{
    // The battery unit and the ports were built with a reference to this controller. Releasing
    // them and the registries in the body ends them while every member of the controller still
    // exists.
    bbu.reset();
    clearInKeyOrder(units);
    clearInKeyOrder(ports);
    clearInKeyOrder(phys);
    clearInKeyOrder(enclosures);
}

void Controller::createBBU()
{
    bbu = std::make_unique<BBU>(*this);
}

std::string Controller::lastErrorText()
{
    LastErrorRecord record;
    std::memset(&record, 0, sizeof record);
    qv_get_last_error(record);
    // Forcing the final byte to NUL bounds the copy to the buffer, even when the reported text
    // fills it.
    record.text[sizeof record.text - 1] = '\0';
    return record.text;
}

void Controller::throwLastError() { throw QV_Exception(lastErrorText().c_str()); }

void Controller::discoverUnits()
{
    const HandleList128 list = readUnitList();
    // A failed type read or handle parse throws and aborts the whole construction. Entries of type
    // -1 and drives are skipped.
    for (std::uint32_t i = 0; i < list.count; ++i) {
        const ObjectHandle unit = list.handles[i];
        std::int32_t type = -1;
        if (qv_get_unit_type(unit, type) != 0) throwLastError();
        if (type == -1 || type == kTypeDrive) continue;
        std::uint8_t c = 0, third = 0, number = 0, first = 0, second = 0;
        if (qv_parse_unit_handle(unit, c, third, number, first, second) != 0) throwLastError();
        // Only the parsed unit number names the unit; for example, number 3 gives the key "u3".
        const std::string key = "u" + std::to_string(number);
        std::unique_ptr<LogicalDisk> object = makeDiscoveredUnit(type, *this, key, number, unit);
        // A type the factory cannot build is reported on standard error with its path, such as
        // "[/c0/u3]", and left out of the registry.
        if (!object) {
            std::cerr << QV_Exception(kCliInvalidUnitConfigurationDetected).getMessage() << "[/" << name << "/" << key << "]" << std::endl
                      << std::endl;
            continue;
        }
        // Plain assignment means a second handle with the same unit number replaces the earlier
        // entry.
        units[key] = std::move(object);
    }
}

void Controller::discoverPorts()
{
    std::int32_t count = 0;
    if (qv_get_port_count(handle, count) != 0) throwLastError();
    // Ports are numbered 0 to count-1 as "p0", "p1" and so on. A count of zero or less gives no
    // ports. A failed handle build throws.
    for (std::int32_t i = 0; i < count; ++i) {
        ObjectHandle drive;
        if (qv_make_drive_handle(static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(i), drive) != 0)
            throwLastError();
        enterByName(ports, std::make_unique<Port>(*this, "p" + std::to_string(i), i, drive));
    }
}

// A list that cannot be read gives no enclosures (a path to one ends with
// the notice of the list's error). An enclosure that cannot be built is kept with its error;
// the controller stands either way.
void Controller::discoverEnclosures()
{
    HandleList16 list;
    std::memset(&list, 0, sizeof list);
    // A failed list read is stored rather than thrown, so getEnclosure can report it later. The
    // list is zeroed beforehand so its fields are defined even then.
    if (qv_get_enclosure_list(handle, list) != 0)
        enclosureListFailure = Enclosure::listFailureNotice(number, lastErrorText());
    const std::uint32_t count = usedCount(list);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t controller = 0, enclosure = 0;
        qv_get_enclosure_location(list.handles[i], controller, enclosure);
        // The key comes from the enclosure number reported for the handle; for example, enclosure
        // 2 gives "e2".
        const std::string key = "e" + std::to_string(enclosure);
        // An enclosure whose construction throws is replaced by a failed entry that carries the
        // message, so the path still resolves and the remaining enclosures are still read.
        try {
            enclosures[key] = std::make_unique<EnclosureOsprey>(*this, key, enclosure, list.handles[i]);
        } catch (const QV_Exception& e) {
            enclosures[key] = Enclosure::failed(key, enclosure, number, e.getMessage());
        }
    }
}


LogicalDisk* Controller::getUnit(const std::string& unitName) const
{
    // The phys share the port error message. getEnclosure also passes the stored list failure, so
    // a lookup can report why the list was unreadable.
    return findByName(units, unitName, kCliSpecifiedUnitDoesNotExist);
}

Port* Controller::getPort(const std::string& portName) const
{
    return findByName(ports, portName, kCliInvalidPortSpecified);
}

Phy* Controller::getPhy(const std::string& phyName) const
{
    return findByName(phys, phyName, kCliInvalidPortSpecified);
}

Enclosure* Controller::getEnclosure(const std::string& enclosureName) const
{
    return findByName(enclosures, enclosureName, kCliSpecifiedEnclosureDoesNotExist, enclosureListFailure);
}

// Each object is entered under its own name.
void Controller::addUnit(std::unique_ptr<LogicalDisk> unit) { enterByName(units, std::move(unit)); }
void Controller::addPort(std::unique_ptr<Port> port) { enterByName(ports, std::move(port)); }
void Controller::addPhy(std::unique_ptr<Phy> phy) { enterByName(phys, std::move(phy)); }
void Controller::addEnclosure(std::unique_ptr<Enclosure> enclosure) { enterByName(enclosures, std::move(enclosure)); }

void Controller::toLowerCase(std::string& text)
{
    for (char& c : text) {
        // Only ASCII capitals change; every other byte, including non-ASCII ones, is left as is.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

// Bodies of the families that cannot report a value.
std::string Controller::getIgnoreFuaWrite() { return "Not Supported"; }
// These fixed texts are what the reports show for families without the setting; the verify rate
// shows "-".
std::string Controller::getForceDriveCacheOn() { return "Not Supported"; }
std::string Controller::getCacheOnDegrade() { return "Not Supported"; }
std::string Controller::getAvMode() { return "Not Supported"; }
std::string Controller::getVerifyRate() { return "-"; }
std::string Controller::getLbaReordering() { return "Not Supported"; }

// refuse is declared noreturn, so these value-returning bodies need no return statement.
std::string Controller::getAutoRebuild(const std::string&) { refuse(); }
std::string Controller::getCarveSize(const std::string&) { refuse(); }
void Controller::showControllerBus() { refuse(); }
std::string Controller::getMaxConnections() { refuse(); }
std::string Controller::getUnitLimit() { refuse(); }
std::string Controller::getMaxUnits() { refuse(); }
std::string Controller::getMaxDrives() { refuse(); }
std::string Controller::getMaxActiveUnits() { refuse(); }
std::string Controller::getMaxDrivesPerUnit() { refuse(); }
std::string Controller::getNumPhys() { refuse(); }
std::string Controller::getNumActiveDrives() { refuse(); }
std::string Controller::getSasLinkLimitInEnclosures() { refuse(); }
std::string Controller::getSataLinkLimitInEnclosures() { refuse(); }
std::string Controller::getNumActiveUnits() { refuse(); }

void Controller::showAlarms() { refuse(); }
void Controller::showAlarmsReverse() { refuse(); }
// The command entry points refuse the same way until a family overrides them.
int Controller::createUnitCommand(std::stringstream&) { refuse(); }
int Controller::schedRebuildCommand(std::stringstream&) { refuse(); }
int Controller::schedVerifyCommand(std::stringstream&) { refuse(); }
int Controller::schedSelftestCommand(std::stringstream&) { refuse(); }
void Controller::showDiag() { refuse(); }
void Controller::showRebuildSchedule() { refuse(); }
void Controller::showVerifySchedule() { refuse(); }
void Controller::showSelftestSchedule() { refuse(); }

// The setters refuse before reading any words or values.
void Controller::setCacheOnDegrade(const std::string&) { refuse(); }
void Controller::setCarveSize(const std::string&) { refuse(); }
void Controller::setAutoRebuild(const std::string&) { refuse(); }
void Controller::setRebuildPolicy(std::stringstream&, const std::string&) { refuse(); }
void Controller::setVerifyPolicy(std::stringstream&, const std::string&) { refuse(); }
void Controller::setSelftestPolicy(std::stringstream&, const std::string&) { refuse(); }
void Controller::setIgnoreFuaWrite(std::stringstream&, const std::string&) { refuse(); }
void Controller::setForceDriveCacheOn(std::stringstream&, const std::string&) { refuse(); }
void Controller::setAvMode(const std::string&) { refuse(); }
void Controller::setLbaReordering(const std::string&) { refuse(); }
void Controller::setPerfMonitor(std::stringstream&, const std::string&) { refuse(); }
void Controller::updateFirmware(const std::string&, bool, bool) { refuse(); }
void Controller::addScheduleSlot(const std::string&, const std::string&, bool) { refuse(); }
void Controller::deleteScheduleSlot(int, const std::string&) { refuse(); }
void Controller::createUnit(std::stringstream&, const std::string&, const std::string&) { refuse(); }
