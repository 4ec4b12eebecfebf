// A port's identify indication lives on the enclosure slot holding its
// drive: the port is mapped to its slot first. The slot's own indication
// belongs to the enclosure element operations; until a controller's
// enclosure answers for its slots, a port with a slot reports that the
// feature is not there.
#include "api/ApiRouting.h"
#include "api/qv_api.h"

namespace {

constexpr std::uint32_t kApiNoDriveSlot = 101;

int onPortSlot(ObjectHandle port)
{
    if (!port.isKind(HandleKind::DrivePort)) return failWithApiError(kApiInvalidPortId);
    using R = Route;
    return routing::route<Routing<R::Unsupported, R::Unsupported, R::Heron, R::Heron, R::Silent>>(
        port, [&](FamilyHeron& family) {
            ObjectHandle slot;
            if (family.getPortSlot(port, slot) != 0) return -1;
            if (slot.bytes[2] == kNoId) return failWithApiError(kApiNoDriveSlot);
            return failWithApiError(kApiFeatureNotSupported);
        });
}

}  // namespace

int qv_get_port_identify(ObjectHandle port, std::uint8_t&) { return onPortSlot(port); }
int qv_identify_port(ObjectHandle port, std::uint8_t) { return onPortSlot(port); }
