#include "api/EnclosureHooks.h"

#include <memory>

#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "base/ProcessState.h"

namespace {

// Until the enclosure operations are in place no family serves enclosures.
int unsupportedProtocol(const ObjectHandle&, std::uint8_t&)
{
    return failWithApiError(kApiFeatureNotSupported);
}

int unsupportedLocate(ObjectHandle&)
{
    return failWithApiError(kApiFeatureNotSupported);
}

ProcessSlot<std::unique_ptr<EnclosureHooks>>& hooksSlot()
{
    static auto* slot = new ProcessSlot<std::unique_ptr<EnclosureHooks>>();
    return *slot;
}

}  // namespace

EnclosureHooks defaultEnclosureHooks()
{
    return EnclosureHooks{unsupportedProtocol, unsupportedLocate};
}

EnclosureHooks& enclosureHooks()
{
    return hooksSlot().getOrBuild([] { return std::make_unique<EnclosureHooks>(defaultEnclosureHooks()); });
}
