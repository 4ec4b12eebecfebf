#pragma once
// What a controller's enclosure lists could not read, handed to the command
// layer to tell: an internal accessor, no public entry.
#include "base/ObjectHandle.h"
#include "commandsets/heron/EnclosureCache.h"

// 0 and what the lists could not read since this was last asked (all clear
// when they read everything), then forgotten, so each failure is told once;
// -1 for a controller whose family has no enclosures.
int takeEnclosureDiscoveryFailures(ObjectHandle controller, EnclosureDiscoveryFailures& failures);

// 1 when the enclosure's last discovery lost sub-enclosures to a failed
// probe: their elements were not read, and its element lists hold only the
// others'. probe then names the LUN that failed and its error. 0 when it
// lost none; -1 for a family without enclosures.
int getLostSubenclosures(ObjectHandle enclosure, EnclosureProbeFailure& probe);
