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

std::unique_ptr<EnclosureHooks>& hooksSlot()
{
    static auto* slot = new std::unique_ptr<EnclosureHooks>();
    return *slot;
}

}  // namespace

EnclosureHooks defaultEnclosureHooks()
{
    return EnclosureHooks{unsupportedProtocol, unsupportedLocate};
}

EnclosureHooks& enclosureHooks()
{
    std::unique_ptr<EnclosureHooks>& slot = hooksSlot();
    if (!slot) {
        slot = std::make_unique<EnclosureHooks>(defaultEnclosureHooks());
        registerProcessReset([] { hooksSlot().reset(); });
    }
    return *slot;
}
