#pragma once
// A disk enclosure reached through a controller, with its elements: drive
// slots, fans, temperature sensors and power supplies.
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "errors/Object.h"

class Controller;
class ControllerMgr;
class Fan;
class PowerSupply;
class Slot;
class TempSensor;

// One enclosure's status and element counts, built afresh for each row. A
// count whose list, or a status it counts, could not be read is unread.
struct EnclosureSummary {
    std::string status;
    unsigned slots = 0;
    unsigned drives = 0;
    unsigned fans = 0;
    unsigned tempSensors = 0;
    unsigned powerSupplies = 0;
    bool slotsRead = true, drivesRead = true, fansRead = true, tempSensorsRead = true, powerSuppliesRead = true;
};

class Enclosure : public Object {
public:
    template <class T>
    using Registry = std::map<std::string, std::unique_ptr<T>>;

    // name: "e" + number below a controller or stand-alone; "/cN/eM" for the
    // manager's listing objects. Reads the protocol and discovers the
    // elements through the access interface.
    Enclosure(const std::string& name, int number, ObjectHandle handle);
    // Without hardware: tests enter the elements themselves.
    Enclosure(const std::string& name, int number);
    // What the controller's enclosure lists could not read, each as the
    // notice that tells it ("Error: Cannot ..." and the error), taken once:
    // a list itself (also given through listNotice), or each target whose
    // probe failed. Missing from every list (or counted short of
    // sub-enclosures), its enclosures would otherwise drop out unsaid.
    // unprobedTargets receives the targets whose probe failed at LUN 0,
    // where no enclosure was found.
    static std::vector<std::string> takeDiscoveryNotices(ObjectHandle controller, std::string& listNotice,
                                                         std::vector<std::uint8_t>& unprobedTargets);
    // The notice of a list of controller N's enclosures that failed.
    static std::string listFailureNotice(int controllerNumber, const std::string& error);
    // An enclosure that could not be built: its listing row shows the error
    // instead of its counts, and every command on it ends with that error.
    static std::unique_ptr<Enclosure> failed(const std::string& name, int number, int controllerNumber,
                                             const std::string& error);
    ~Enclosure() override;
    Enclosure(const Enclosure&) = delete;
    Enclosure& operator=(const Enclosure&) = delete;

    int command(std::stringstream& words) override;

    std::string getName() const { return name; }
    int getNumber() const { return number; }
    std::string getPath() const { return path; }
    ObjectHandle getHandle() const { return handle; }
    // "SES", "SAF-TE" or "Unknown".
    const std::string& getProtocol() const { return protocol; }
    int getControllerNumber() const { return controllerNumber; }
    // 6 only for a stand-alone enclosure, else 0.
    int getFamilyCode() const { return familyCode; }
    bool getDiscoveryFailed() const { return discoveryFailed; }

    // Exact-name lookups; an absent name throws (113, 114, 127, 129).
    Slot* getSlot(const std::string& elementName) const;
    Fan* getFan(const std::string& elementName) const;
    TempSensor* getTempSensor(const std::string& elementName) const;
    PowerSupply* getPowerSupply(const std::string& elementName) const;
    // No alarm and no door is ever discovered: always message 111.
    Object* getAlarm(const std::string& elementName) const;
    Object* getDoor(const std::string& elementName) const;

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

    // The rows of the host's enclosure listing.
    virtual void printControllerSummary(bool withHeader);
    virtual void printSummary(bool withHeader);

    EnclosureSummary getSummary();
    // The name the enclosure's reads are said under: "/cN/eM".
    std::string readName() const;
    // The access interface's last-error text, thrown.
    [[noreturn]] static void throwLastError();
    // "SAF-TE", "SES" or "Unknown" from the protocol query; throws on failure.
    std::string readProtocol() const;

private:
    int showCommand(std::stringstream& words);
    void showAttribute(const std::string& word);
    void showAll();
    void showStatusTable();
    void showSlots();
    void showFans();
    void showTempSensors();
    void showPowerSupplies();
    void showHelpText();
    void printHelp();
    void printListingRow(bool withHeader, const char* firstWord, bool markFailure);
    std::string longPrefix() const;
    void discover();
    const std::string& unread(const std::string& kindFailure) const;
    // Says a kind whose discovery failed as a failed read of the enclosure.
    void noteUnreadKind(const std::string& kindFailure, const LastErrorRecord& error) const;

    std::string protocol = "Unknown";
    int controllerNumber = 0;
    bool discoveryFailed = false;
    std::string path;
    std::string name;
    int number;
    ObjectHandle handle;
    int familyCode = 0;
    Registry<Fan> fans;
    Registry<Slot> slots;
    Registry<TempSensor> tempSensors;
    Registry<PowerSupply> powerSupplies;
    std::string failure;  // why the enclosure could not be built; empty when built
    // Why a kind's discovery failed; empty when it did not.
    struct KindFailures {
        std::string fans, slots, tempSensors, powerSupplies;
    } failures;
    // The failed reads themselves, to say them where a listing shows them.
    struct KindErrors {
        LastErrorRecord fans{}, slots{}, tempSensors{}, powerSupplies{};
    } errors;
    LastErrorRecord failureError{};
};

// An enclosure attached to a family-8 controller, reached as /cN/eM.
class EnclosureOsprey : public Enclosure {
public:
    EnclosureOsprey(Controller& owner, const std::string& name, int number, ObjectHandle handle);
};

// A stand-alone enclosure found through a family-6 controller, reached as /eM.
class EnclosureHeronC : public Enclosure {
public:
    EnclosureHeronC(ControllerMgr& manager, const std::string& name, int number, int controller,
                    ObjectHandle handle);
};
