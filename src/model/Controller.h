#pragma once
// One RAID controller of the current command's tree, with the objects below
// it: battery unit, units, ports, phys and controller-attached enclosures.
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "errors/Object.h"

class BBU;
class Enclosure;
class LogicalDisk;
class Phy;
class Port;

class Controller : public Object {
public:
    template <class T>
    using Registry = std::map<std::string, std::unique_ptr<T>>;

    // name is the registry key, "c" + number.
    Controller(const std::string& name, int number);
    ~Controller() override;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // The verbs after a controller path.
    int command(std::stringstream& words) override;

    std::string getName() const { return name; }
    int getNumber() const { return number; }
    int getFamilyCode() const { return familyCode; }

    // Exact-name lookups; an absent name throws (6, 9, 9, 112).
    LogicalDisk* getUnit(const std::string& unitName) const;
    Port* getPort(const std::string& portName) const;
    Phy* getPhy(const std::string& phyName) const;
    Enclosure* getEnclosure(const std::string& enclosureName) const;
    BBU* getBBU() const { return bbu.get(); }

    // Children are entered under their own names by discovery; tests stand in
    // for the hardware through the same calls.
    void addUnit(std::unique_ptr<LogicalDisk> unit);
    void addPort(std::unique_ptr<Port> port);
    void addPhy(std::unique_ptr<Phy> phy);
    void addEnclosure(std::unique_ptr<Enclosure> enclosure);

    const Registry<LogicalDisk>& getUnits() const { return units; }
    const Registry<Port>& getPorts() const { return ports; }
    const Registry<Phy>& getPhys() const { return phys; }
    const Registry<Enclosure>& getEnclosures() const { return enclosures; }

    // Operations the shell and the manager call. The family classes give them
    // their bodies; this class refuses each with catalog message 24.
    virtual int infoCommand(std::stringstream& words);
    virtual int removeCommand(std::stringstream& words);
    virtual int deleteUnitCommand(std::stringstream& words);
    virtual int createUnitCommand(std::stringstream& words);
    virtual int flushCommand(std::stringstream& words);
    virtual int mediaScanCommand(std::stringstream& words);
    virtual int setRebuildRateCommand(std::stringstream& words);
    virtual int setVerifyRateCommand(std::stringstream& words);
    virtual int schedRebuildCommand(std::stringstream& words);
    virtual int schedVerifyCommand(std::stringstream& words);
    virtual int schedSelftestCommand(std::stringstream& words);
    // first: the firmware warning is shown only for the first controller updated.
    virtual int updateCommand(std::stringstream& words, bool first);
    virtual int commit();
    virtual int rescan(bool scan);
    virtual int getNumPorts();
    virtual std::string getModel();
    virtual void showSummaryRow();
    virtual void showAlarms();
    virtual void showAlarmsReverse();
    virtual void showDiag();
    virtual void showRebuildSchedule();
    virtual void showVerifySchedule();
    virtual void showSelftestSchedule();

protected:
    // Set by the family classes: 3, 4, 6 or 8.
    int familyCode = 0;

private:
    std::string name;
    int number;
    std::unique_ptr<BBU> bbu;
    Registry<LogicalDisk> units;
    Registry<Port> ports;
    Registry<Phy> phys;
    Registry<Enclosure> enclosures;
};
