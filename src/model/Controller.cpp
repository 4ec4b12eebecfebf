#include "model/Controller.h"

#include "enclosures/Enclosure.h"
#include "errors/QV_Exception.h"
#include "model/BBU.h"
#include "model/Phy.h"
#include "model/Port.h"
#include "shell/Help.h"
#include "shell/Shell.h"
#include "units/LogicalDisk.h"

namespace {

template <class T>
T* find(const Controller::Registry<T>& registry, const std::string& key, int missing)
{
    auto it = registry.find(key);
    if (it == registry.end()) throw QV_Exception(missing);
    return it->second.get();
}

// Catalog message 24: the operation is not available on this controller.
[[noreturn]] void refuse()
{
    throw QV_Exception(24);
}

}  // namespace

Controller::Controller(const std::string& name, int number)
    : name(name), number(number), bbu(std::make_unique<BBU>(*this))
{
}

Controller::~Controller() = default;

int Controller::command(std::stringstream& words)
{
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(32);
    if (verb == "help" || verb == "?") {
        theShell->getHelp()->printControllerHelp("all");
        return 0;
    }
    throw QV_Exception(31);
}

LogicalDisk* Controller::getUnit(const std::string& unitName) const
{
    return find(units, unitName, 6);
}

Port* Controller::getPort(const std::string& portName) const
{
    return find(ports, portName, 9);
}

Phy* Controller::getPhy(const std::string& phyName) const
{
    return find(phys, phyName, 9);
}

Enclosure* Controller::getEnclosure(const std::string& enclosureName) const
{
    return find(enclosures, enclosureName, 112);
}

void Controller::addUnit(std::unique_ptr<LogicalDisk> unit)
{
    const std::string key = unit->getName();
    units[key] = std::move(unit);
}

void Controller::addPort(std::unique_ptr<Port> port)
{
    const std::string key = port->getName();
    ports[key] = std::move(port);
}

void Controller::addPhy(std::unique_ptr<Phy> phy)
{
    const std::string key = phy->getName();
    phys[key] = std::move(phy);
}

void Controller::addEnclosure(std::unique_ptr<Enclosure> enclosure)
{
    const std::string key = enclosure->getName();
    enclosures[key] = std::move(enclosure);
}

int Controller::infoCommand(std::stringstream&) { refuse(); }
int Controller::removeCommand(std::stringstream&) { refuse(); }
int Controller::deleteUnitCommand(std::stringstream&) { refuse(); }
int Controller::createUnitCommand(std::stringstream&) { refuse(); }
int Controller::flushCommand(std::stringstream&) { refuse(); }
int Controller::mediaScanCommand(std::stringstream&) { refuse(); }
int Controller::setRebuildRateCommand(std::stringstream&) { refuse(); }
int Controller::setVerifyRateCommand(std::stringstream&) { refuse(); }
int Controller::schedRebuildCommand(std::stringstream&) { refuse(); }
int Controller::schedVerifyCommand(std::stringstream&) { refuse(); }
int Controller::schedSelftestCommand(std::stringstream&) { refuse(); }
int Controller::updateCommand(std::stringstream&, bool) { refuse(); }
int Controller::commit() { refuse(); }
int Controller::rescan(bool) { refuse(); }
int Controller::getNumPorts() { refuse(); }
std::string Controller::getModel() { refuse(); }
void Controller::showSummaryRow() { refuse(); }
void Controller::showAlarms() { refuse(); }
void Controller::showAlarmsReverse() { refuse(); }
void Controller::showDiag() { refuse(); }
void Controller::showRebuildSchedule() { refuse(); }
void Controller::showVerifySchedule() { refuse(); }
void Controller::showSelftestSchedule() { refuse(); }
