#pragma once
// The two enclosure services the handle makers need. They belong to the
// enclosure operations; the makers reach them only through here, so those
// operations can take them over without the makers changing.
#include <cstdint>

#include "base/ObjectHandle.h"

struct EnclosureHooks {
    // The enclosure protocol of the handle's controller (1 SES, 0 SAF-TE):
    // 0, or -1 with the cause in the last-error record (or none, for a
    // family no routing serves).
    int (*getEnclosureProtocol)(const ObjectHandle& controller, std::uint8_t& protocol);
    // Completes bytes 3 and 5 of an SES element handle whose byte 2 is the
    // index over the whole enclosure: 0, or -1 as above.
    int (*locateElement)(ObjectHandle& element);
};

// The services in use; tests may replace them, resetProcessState restores
// the defaults.
EnclosureHooks& enclosureHooks();
EnclosureHooks defaultEnclosureHooks();
