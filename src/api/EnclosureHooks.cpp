/*
 * Builds the default enclosure hooks, which forward to the dispatcher's protocol query and element
 * locator. The hooks in use are kept in a process slot that is filled from those defaults on first
 * access.
 */
#include "api/EnclosureHooks.h"

#include "api/ApiDispatcher.h"

#include <memory>

#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "base/ProcessState.h"

namespace {

int dispatchProtocol(const ObjectHandle& controller, std::uint8_t& protocol)
{
    return ApiDispatcher::getEnclosureProtocol(controller, protocol);
}

int dispatchLocate(ObjectHandle& element)
{
    return ApiDispatcher::locateElement(element);
}

ProcessSlot<std::unique_ptr<EnclosureHooks>>& hooksSlot()
{
    // Allocated once and never deleted.
    static auto* slot = new ProcessSlot<std::unique_ptr<EnclosureHooks>>();
    return *slot;
}

}  // namespace

EnclosureHooks defaultEnclosureHooks()
{
    return EnclosureHooks{dispatchProtocol, dispatchLocate};
}

EnclosureHooks& enclosureHooks()
{
    return hooksSlot().getOrBuild([] { return std::make_unique<EnclosureHooks>(defaultEnclosureHooks()); });
}
