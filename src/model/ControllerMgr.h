#pragma once
// The root of one command's object tree: the registry of controllers and of
// the enclosures reached through them. Built afresh for every command.
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/ObjectHandle.h"

class Controller;
class Enclosure;

class ControllerMgr {
public:
    template <class T>
    using Registry = std::map<std::string, std::unique_ptr<T>>;

    // Discovers the controllers of the machine.
    ControllerMgr();
    virtual ~ControllerMgr();
    ControllerMgr(const ControllerMgr&) = delete;
    ControllerMgr& operator=(const ControllerMgr&) = delete;

    // Exact-name lookups: "c" + number (else message 3), stand-alone "e" +
    // number (else message 112).
    Controller* getController(const std::string& name) const;
    Enclosure* getEnclosure(const std::string& name) const;
    std::size_t getControllerCount() const { return controllers.size(); }

    // Tells on standard error what the enclosure lists could not read, each
    // once, but for the notice that said, the error that ends the command
    // (a path into a list that failed), already tells. Whatever is left
    // untold is told when the manager goes.
    void tellDiscoveryFailures(const std::string& said = "");

    // A-Z to a-z in place.
    static void toLowerCase(std::string& text);

    // Discovery enters its objects under their names; tests stand in for the
    // hardware through the same calls. A stand-alone enclosure replaces an
    // earlier one of the same name.
    void addController(std::unique_ptr<Controller> controller);
    void addAttachedEnclosure(std::unique_ptr<Enclosure> enclosure);
    void addStandaloneEnclosure(std::unique_ptr<Enclosure> enclosure);

    const Registry<Controller>& getControllers() const { return controllers; }
    const Registry<Enclosure>& getAttachedEnclosures() const { return attachedEnclosures; }
    const Registry<Enclosure>& getStandaloneEnclosures() const { return standaloneEnclosures; }

    // Commands over every controller, in name order (c0, c1, c10, c2 ...).
    // The walks that change controllers answer 1 when a controller was lost
    // in discovery: the others are done, that one was not reached.
    int showControllers();
    // 1 when discovery could not read an enclosure list or probe a target
    // (its notice told): the listing may lack enclosures.
    int showEnclosures();
    void showAlarms();
    void showAlarmsCommand(const std::string& word);
    void showDiag();
    void showRebuildSchedules();
    void showVerifySchedules();
    void showSelftestSchedules();
    int flushAll();
    int commitAll();
    int rescanAll(bool scan);
    // 1 also when a controller's update failed (its error already printed).
    int updateFirmwareAll(std::stringstream& words);
    // The old-style verbs, given the words behind the verb.
    void alarmsCommand(std::stringstream& words);
    int schedCommand(std::stringstream& words);
    int rescanCommand(std::stringstream& words);
    int setCommand(std::stringstream& words);

    // A seam for in-process tests of the executor and resolver: when set,
    // every new manager is filled by it instead of discovery, so tests can
    // hand it recording doubles. Nothing in the tool sets it; the process
    // reset clears it.
    using Discovery = std::function<void(ControllerMgr&)>;
    static void setDiscovery(Discovery discovery);

private:
    // Fills the registries from the machine.
    void discover();
    void discoverEnclosures(const ControllerList& list, std::uint32_t count);
    void showSchedules(void (Controller::*show)());
    int reachedAll() const { return lostControllers == 0 ? 0 : 1; }

    Registry<Controller> controllers;
    Registry<Enclosure> attachedEnclosures;
    Registry<Enclosure> standaloneEnclosures;
    // Controllers discovery found but could not build (each reported then).
    std::size_t lostControllers = 0;
    // Why each of them was lost, by controller number: the reason its
    // stand-alone enclosures cannot be read either.
    std::map<unsigned, std::string> lostReasons;
    // Why a stand-alone enclosure list could not be read; empty when all were.
    std::string standaloneListFailure;
    // Enclosure lists not read, and targets whose probe failed that the
    // last list left out: the enclosure listing may then lack some.
    std::size_t unlistedEnclosures = 0;
    // What discovery could not read, not yet told.
    std::vector<std::string> untoldNotices;
};
