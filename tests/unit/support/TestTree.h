/*
 * Builds a fixed machine in memory for shell tests, so that routing of commands can be checked
 * without hardware. HandBuiltTree installs a discovery that adds nothing, and fillMachine then
 * adds the controllers, units, ports, phys and enclosures by hand. The recording controller and
 * unit replace command handlers with a line appended to a shared TreeEvents, always returning 0,
 * so a test compares events.calls with the expected text. TreeEvents must outlive every recording
 * object, which holds it by reference.
 */
#pragma once
// A machine for the shell's tests: controllers, units, ports, phys, the
// battery unit and enclosures entered through the registries, with doubles
// that record what the shell asks of them.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "enclosures/Enclosure.h"
#include "enclosures/EnclosureElements.h"
#include "model/Controller.h"
#include "model/ControllerMgr.h"
#include "model/Phy.h"
#include "model/Port.h"
#include "units/LogicalDisk.h"

// A controller that reads nothing.
class BareController : public Controller {
public:
    BareController() : Controller("c0", 0) {}
};

// Put before a hand-filled manager: the manager then reads no hardware.
struct HandBuiltTree {
    // The callback ignores the manager it receives, so the manager holds only what is added by
    // hand.
    HandBuiltTree() { ControllerMgr::setDiscovery([](ControllerMgr&) {}); }
};

struct TreeEvents {
    // Counts fillMachine calls, and RecordingController destructions, so a test can check how
    // often the tree was built and torn down.
    int discoveries = 0;
    int controllersDeleted = 0;
    std::vector<std::string> calls;
};

// "verb: the words left in the stream".
inline std::string describe(const std::string& what, std::stringstream& words)
{
    // The words are read with >>, which uses up the stream and collapses blanks: "c0 info" with "
    // a   b" left gives "c0 info: a b"; with nothing left it gives "c0 info:".
    std::string text = what + ":";
    std::string word;
    while (words >> word) text += " " + word;
    return text;
}

class RecordingUnit : public LogicalDisk {
public:
    RecordingUnit(Controller& c, const std::string& name, int number, TreeEvents& events)
        : LogicalDisk(c, name, number), events_(events)
    {
    }
    int rebuildCommand(std::stringstream& w) override { return note("rebuild", w); }
    int verifyCommand(std::stringstream& w) override { return note("verify", w); }

private:
    int note(const std::string& verb, std::stringstream& w)
    {
        // Prefixed with the controller's name, so verifying u1 on c0 records "c0/u1 verify: ...".
        events_.calls.push_back(describe(getController().getName() + "/" + getName() + " " + verb, w));
        return 0;
    }
    TreeEvents& events_;
};

class RecordingController : public Controller {
public:
    RecordingController(const std::string& name, int number, int family, TreeEvents& events)
        : Controller(name, number), events_(events)
    {
        // Assigned in the body because a base-class member cannot appear in this class's
        // initializer list.
        familyCode = family;
    }
    ~RecordingController() override { ++events_.controllersDeleted; }

    int infoCommand(std::stringstream& w) override { return note("info", w); }
    int removeCommand(std::stringstream& w) override { return note("remove", w); }
    int deleteUnitCommand(std::stringstream& w) override { return note("deleteunit", w); }
    int createUnitCommand(std::stringstream& w) override { return note("createunit", w); }
    int flushCommand(std::stringstream& w) override { return note("flush", w); }
    int mediaScanCommand(std::stringstream& w) override { return note("mediascan", w); }
    int setRebuildRateCommand(std::stringstream& w) override { return note("rebuildrate", w); }
    void updateFirmware(const std::string& path, bool force, bool first) override
    {
        // For example, c0 with path "fw.img", force and first gives "c0 update first: fw=fw.img
        // force".
        events_.calls.push_back(getName() + (first ? " update first: fw=" : " update: fw=") + path +
                                (force ? " force" : ""));
    }
    int commit() override
    {
        events_.calls.push_back(getName() + " commit");
        return 0;
    }
    int rescan(bool scan) override
    {
        // A rescan without scanning records "c12 rescan noscan".
        events_.calls.push_back(getName() + (scan ? " rescan" : " rescan noscan"));
        return 0;
    }

private:
    int note(const std::string& verb, std::stringstream& w)
    {
        events_.calls.push_back(describe(getName() + " " + verb, w));
        return 0;
    }
    TreeEvents& events_;
};

// c0 (family 4): u0 u1, p0 p1, phy1, e0 (SES) with slot3 fan1 temp0 pwrs0;
// c1 (family 3); c12 (family 8): e10 with slot3; stand-alone e0 with fan0 slot1.
inline void fillMachine(ControllerMgr& mgr, TreeEvents& events)
{
    // Counted before anything is added, once per fill.
    ++events.discoveries;
    auto c0 = std::make_unique<RecordingController>("c0", 0, 4, events);
    c0->addUnit(std::make_unique<RecordingUnit>(*c0, "u0", 0, events));
    c0->addUnit(std::make_unique<RecordingUnit>(*c0, "u1", 1, events));
    c0->addPort(std::make_unique<Port>(*c0, "p0", 0));
    c0->addPort(std::make_unique<Port>(*c0, "p1", 1));
    c0->addPhy(std::make_unique<Phy>(*c0, "phy1", 1));
    // This e0 belongs to c0; a second, stand-alone e0 is added below, so a lookup by name alone
    // cannot tell them apart.
    auto e0 = std::make_unique<Enclosure>("e0", 0);
    e0->setProtocol("SES");
    e0->addSlot(std::make_unique<Slot>(*e0, "slot3", 3));
    e0->addFan(std::make_unique<Fan>(*e0, "fan1", 1));
    e0->addTempSensor(std::make_unique<TempSensor>(*e0, "temp0", 0));
    e0->addPowerSupply(std::make_unique<PowerSupply>(*e0, "pwrs0", 0));
    c0->addEnclosure(std::move(e0));
    mgr.addController(std::move(c0));

    mgr.addController(std::make_unique<RecordingController>("c1", 1, 3, events));

    // Controller numbers skip from 1 to 12, and e10 reuses the slot name slot3 seen under c0's e0.
    auto c12 = std::make_unique<RecordingController>("c12", 12, 8, events);
    auto e10 = std::make_unique<Enclosure>("e10", 10);
    e10->addSlot(std::make_unique<Slot>(*e10, "slot3", 3));
    c12->addEnclosure(std::move(e10));
    mgr.addController(std::move(c12));

    auto standalone = std::make_unique<Enclosure>("e0", 0);
    // Unlike c0's e0, this enclosure gets a family code but no protocol.
    standalone->setFamilyCode(6);
    standalone->addFan(std::make_unique<Fan>(*standalone, "fan0", 0));
    standalone->addSlot(std::make_unique<Slot>(*standalone, "slot1", 1));
    mgr.addStandaloneEnclosure(std::move(standalone));
}
