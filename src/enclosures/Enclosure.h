#pragma once
// A disk enclosure reached through a controller, with its elements: drive
// slots, fans, temperature sensors and power supplies.
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "errors/Object.h"

class Fan;
class PowerSupply;
class Slot;
class TempSensor;

class Enclosure : public Object {
public:
    template <class T>
    using Registry = std::map<std::string, std::unique_ptr<T>>;

    // name: "e" + number below a controller or stand-alone; "/cN/eM" for the
    // manager's listing objects.
    Enclosure(const std::string& name, int number);
    ~Enclosure() override;
    Enclosure(const Enclosure&) = delete;
    Enclosure& operator=(const Enclosure&) = delete;

    int command(std::stringstream& words) override;

    std::string getName() const { return name; }
    int getNumber() const { return number; }
    std::string getPath() const { return "/" + name; }
    // "SES", "SAF-TE" or "Unknown".
    const std::string& getProtocol() const { return protocol; }
    int getControllerNumber() const { return controllerNumber; }
    // 6 only for a stand-alone enclosure, else 0.
    int getFamilyCode() const { return familyCode; }

    // Exact-name lookups; an absent name throws (113, 114, 127, 129).
    Slot* getSlot(const std::string& elementName) const;
    Fan* getFan(const std::string& elementName) const;
    TempSensor* getTempSensor(const std::string& elementName) const;
    PowerSupply* getPowerSupply(const std::string& elementName) const;
    // No alarm and no door is ever discovered: always message 111.
    Object* getAlarm(const std::string& elementName) const;
    Object* getDoor(const std::string& elementName) const;

    // Filled by discovery; tests stand in for the hardware through the same calls.
    void setProtocol(const std::string& text) { protocol = text; }
    void setControllerNumber(int value) { controllerNumber = value; }
    void setFamilyCode(int value) { familyCode = value; }
    void addSlot(std::unique_ptr<Slot> slot);
    void addFan(std::unique_ptr<Fan> fan);
    void addTempSensor(std::unique_ptr<TempSensor> sensor);
    void addPowerSupply(std::unique_ptr<PowerSupply> supply);

    const Registry<Slot>& getSlots() const { return slots; }
    const Registry<Fan>& getFans() const { return fans; }
    const Registry<TempSensor>& getTempSensors() const { return tempSensors; }
    const Registry<PowerSupply>& getPowerSupplies() const { return powerSupplies; }

    // The manager's listing rows; the enclosure reports give them their
    // bodies, until then they refuse with catalog message 24.
    virtual void printControllerSummary(bool withHeader);
    virtual void printSummary(bool withHeader);

private:
    std::string protocol = "Unknown";
    int controllerNumber = 0;
    std::string name;
    int number;
    int familyCode = 0;
    Registry<Fan> fans;
    Registry<Slot> slots;
    Registry<TempSensor> tempSensors;
    Registry<PowerSupply> powerSupplies;
};
