#include "model/ControllerMgr.h"

#include "enclosures/Enclosure.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "platform/ProcessState.h"

namespace {

ControllerMgr::Discovery& standIn()
{
    static ControllerMgr::Discovery discovery;
    return discovery;
}

bool& resetRegistered()
{
    static bool registered = false;
    return registered;
}

template <class T>
void clearInKeyOrder(ControllerMgr::Registry<T>& registry)
{
    for (auto& entry : registry) entry.second.reset();
    registry.clear();
}

}  // namespace

void ControllerMgr::setDiscovery(Discovery discovery)
{
    if (!resetRegistered()) {
        resetRegistered() = true;
        registerProcessReset([] {
            standIn() = nullptr;
            resetRegistered() = false;
        });
    }
    standIn() = std::move(discovery);
}

ControllerMgr::ControllerMgr()
{
    discover();
}

ControllerMgr::~ControllerMgr()
{
    clearInKeyOrder(controllers);
    clearInKeyOrder(attachedEnclosures);
    clearInKeyOrder(standaloneEnclosures);
}

// The one place where the machine's controllers are read. Until the
// controller access interface exists there is nothing to read.
void ControllerMgr::discover()
{
    if (standIn()) standIn()(*this);
}

Controller* ControllerMgr::getController(const std::string& name) const
{
    auto it = controllers.find(name);
    if (it == controllers.end()) throw QV_Exception(3);
    return it->second.get();
}

Enclosure* ControllerMgr::getEnclosure(const std::string& name) const
{
    auto it = standaloneEnclosures.find(name);
    if (it == standaloneEnclosures.end()) throw QV_Exception(112);
    return it->second.get();
}

void ControllerMgr::toLowerCase(std::string& text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

void ControllerMgr::addController(std::unique_ptr<Controller> controller)
{
    const std::string key = controller->getName();
    controllers[key] = std::move(controller);
}

void ControllerMgr::addAttachedEnclosure(std::unique_ptr<Enclosure> enclosure)
{
    const std::string key = enclosure->getName();
    attachedEnclosures[key] = std::move(enclosure);
}

void ControllerMgr::addStandaloneEnclosure(std::unique_ptr<Enclosure> enclosure)
{
    const std::string key = enclosure->getName();
    standaloneEnclosures[key] = std::move(enclosure);
}
