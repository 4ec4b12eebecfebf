#pragma once
// What the last split left the operating system without (the new units it
// could not tell the kernel of), for the command layer to name after the
// split's error. Internal to this system: no public entry carries it.
#include "commandsets/heron/SplitRecord.h"

// The record of the last split, then forgotten.
SplitUntold takeSplitUntold();
