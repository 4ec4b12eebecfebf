#include "model/ControllerMgr.h"

#include "enclosures/Enclosure.h"
#include "errors/ObjectRegistry.h"
#include "errors/QV_Exception.h"
#include <algorithm>
#include <cstring>
#include <iostream>

#include "api/qv_api.h"
#include "base/ProcessState.h"
#include "errors/CliErrors.h"
#include "model/Controller.h"
#include "model/ControllerHeron.h"
#include "model/ControllerLark.h"
#include "model/ControllerOsprey.h"

namespace {

ProcessSlot<ControllerMgr::Discovery>& standIn()
{
    static ProcessSlot<ControllerMgr::Discovery> discovery;
    return discovery;
}

}  // namespace

void ControllerMgr::setDiscovery(Discovery discovery)
{
    standIn().install(std::move(discovery));
}

ControllerMgr::ControllerMgr()
{
    discover();
}

ControllerMgr::~ControllerMgr()
{
    tellDiscoveryFailures();
    clearInKeyOrder(controllers);
    clearInKeyOrder(attachedEnclosures);
    clearInKeyOrder(standaloneEnclosures);
}

namespace {

std::unique_ptr<Controller> makeController(ObjectHandle handle)
{
    std::uint8_t number = 0;
    if (qv_parse_controller_handle(handle, number) != 0) Controller::throwLastError();
    std::int32_t family = -1;
    if (qv_get_controller_family(handle, family) != 0) Controller::throwLastError();
    const std::string key = "c" + std::to_string(number);
    switch (family) {
    case 3: return std::make_unique<ControllerLark>(key, number, handle);
    case 4: return std::make_unique<ControllerHeron>(key, number, handle);
    case 6: return std::make_unique<ControllerHeronB>(key, number, handle);
    case 8: return std::make_unique<ControllerOsprey>(key, number, handle);
    default: throw QV_Exception(kCliFirmwareNotCompatible);
    }
}

}  // namespace

// The one place where the machine's controllers are read. A controller that
// cannot be built is reported and left out; the others are listed, and the
// commands that change every controller fail at their end.
void ControllerMgr::discover()
{
    if (standIn().get()) {
        standIn().get()(*this);
        return;
    }
    ControllerList list;
    std::memset(&list, 0xFF, sizeof list);
    list.count = 0;
    if (qv_get_controller_list(list) != 0) Controller::throwLastError();
    const std::uint32_t count = usedCount(list);
    for (std::uint32_t i = 0; i < count; ++i) {
        try {
            addController(makeController(list.handles[i]));
        } catch (const QV_Exception& e) {
            std::cerr << e.getMessage() << std::endl << std::endl;
            ++lostControllers;
            std::uint8_t number = 0;
            if (qv_parse_controller_handle(list.handles[i], number) == 0) lostReasons[number] = e.getMessage();
        }
    }
    discoverEnclosures(list, count);
}

// The enclosures behind family-8 controllers become listing rows; those of
// family-6 controllers stand alone.
void ControllerMgr::discoverEnclosures(const ControllerList& list, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int32_t family = -1;
        if (qv_get_controller_family(list.handles[i], family) != 0 || (family != 6 && family != 8)) continue;
        HandleList16 enclosures;
        std::memset(&enclosures, 0, sizeof enclosures);
        const bool listed = qv_get_enclosure_list(list.handles[i], enclosures) == 0;
        const std::string error = listed ? std::string() : Controller::lastErrorText();
        std::string listNotice;
        std::vector<std::uint8_t> unprobed;
        for (std::string& notice : Enclosure::takeDiscoveryNotices(list.handles[i], listNotice, unprobed))
            untoldNotices.push_back(std::move(notice));
        if (!listed) ++unlistedEnclosures;
        // A path into the list ends with its notice, which is then not told
        // apart from it.
        if (!listed && family == 6) standaloneListFailure = listNotice.empty() ? error : listNotice;
        const std::uint32_t n = usedCount(enclosures);
        for (std::uint32_t k = 0; k < n; ++k) {
            std::uint8_t controller = 0, number = 0;
            qv_get_enclosure_location(enclosures.handles[k], controller, number);
            // A target an earlier list of this command could not probe and
            // this one found is listed after all.
            unprobed.erase(std::remove(unprobed.begin(), unprobed.end(), number), unprobed.end());
            // An enclosure that cannot be built is listed with its error;
            // it takes no other object down with it.
            if (family == 8) {
                const std::string key = "/c" + std::to_string(controller) + "/e" + std::to_string(number);
                try {
                    addAttachedEnclosure(std::make_unique<Enclosure>(key, number, enclosures.handles[k]));
                } catch (const QV_Exception& e) {
                    addAttachedEnclosure(Enclosure::failed(key, number, 0, e.getMessage()));
                }
            } else {
                const std::string key = "e" + std::to_string(number);
                try {
                    addStandaloneEnclosure(
                        std::make_unique<EnclosureHeronC>(*this, key, number, controller, enclosures.handles[k]));
                } catch (const QV_Exception& e) {
                    // Through a controller that was lost, the read that lost
                    // it is what the enclosure cannot be read for.
                    const auto lost = lostReasons.find(controller);
                    addStandaloneEnclosure(Enclosure::failed(key, number, controller,
                                                             lost != lostReasons.end() ? lost->second : e.getMessage()));
                }
            }
        }
        unlistedEnclosures += unprobed.size();
    }
}

void ControllerMgr::tellDiscoveryFailures(const std::string& said)
{
    for (const std::string& notice : untoldNotices) {
        if (notice + "\n" != said) std::cerr << notice << "\n" << std::endl;
    }
    untoldNotices.clear();
}

Controller* ControllerMgr::getController(const std::string& name) const
{
    auto it = controllers.find(name);
    if (it == controllers.end()) throw QV_Exception(kCliSpecifiedControllerDoesNotExist);
    return it->second.get();
}

Enclosure* ControllerMgr::getEnclosure(const std::string& name) const
{
    return findByName(standaloneEnclosures, name, kCliSpecifiedEnclosureDoesNotExist, standaloneListFailure);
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
