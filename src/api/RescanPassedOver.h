#pragma once
// What the last rescan of a controller passed over (a port it could not
// read or scan, a unit it could not read or delete), with each failing
// step's error, for the command layer to name after the rescan's report.
// Internal to this system: no public entry carries it.
#include <vector>

#include "base/ObjectHandle.h"
#include "commandsets/RescanRecord.h"

std::vector<PassedOver> rescanPassedOver(ObjectHandle controller);
