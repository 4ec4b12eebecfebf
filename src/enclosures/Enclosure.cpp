#include "enclosures/Enclosure.h"

#include "enclosures/EnclosureElements.h"
#include "errors/QV_Exception.h"
#include "shell/ShellServices.h"

namespace {

template <class T>
T* find(const Enclosure::Registry<T>& registry, const std::string& key, int missing)
{
    auto it = registry.find(key);
    if (it == registry.end()) throw QV_Exception(missing);
    return it->second.get();
}

template <class T>
void enter(Enclosure::Registry<T>& registry, std::unique_ptr<T> element)
{
    const std::string key = element->getName();
    registry[key] = std::move(element);
}

}  // namespace

Enclosure::Enclosure(const std::string& name, int number) : name(name), number(number)
{
}

Enclosure::~Enclosure() = default;

int Enclosure::command(std::stringstream& words)
{
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(115);
    if (verb == "help" || verb == "?") {
        if (familyCode == 6)
            shellServices()->getHelp()->printEnclosureHelp("all");
        else
            shellServices()->getHelp()->printControllerEnclosureHelp("all");
        return 0;
    }
    throw QV_Exception(116);
}

Slot* Enclosure::getSlot(const std::string& elementName) const
{
    return find(slots, elementName, 113);
}

Fan* Enclosure::getFan(const std::string& elementName) const
{
    return find(fans, elementName, 114);
}

TempSensor* Enclosure::getTempSensor(const std::string& elementName) const
{
    return find(tempSensors, elementName, 127);
}

PowerSupply* Enclosure::getPowerSupply(const std::string& elementName) const
{
    return find(powerSupplies, elementName, 129);
}

Object* Enclosure::getAlarm(const std::string&) const
{
    throw QV_Exception(111);
}

Object* Enclosure::getDoor(const std::string&) const
{
    throw QV_Exception(111);
}

void Enclosure::addSlot(std::unique_ptr<Slot> slot) { enter(slots, std::move(slot)); }
void Enclosure::addFan(std::unique_ptr<Fan> fan) { enter(fans, std::move(fan)); }
void Enclosure::addTempSensor(std::unique_ptr<TempSensor> sensor) { enter(tempSensors, std::move(sensor)); }
void Enclosure::addPowerSupply(std::unique_ptr<PowerSupply> supply) { enter(powerSupplies, std::move(supply)); }

void Enclosure::printControllerSummary(bool) { throw QV_Exception(24); }
void Enclosure::printSummary(bool) { throw QV_Exception(24); }
