#pragma once
// What failing commands could not take back, each with its undo's error, for
// the command layer to name. Internal to this system: no public entry
// carries it.
#include <vector>

#include "commandsets/UndoRecord.h"

// The failed undos since this was last asked, then forgotten, so each is
// named once.
std::vector<FailedUndo> takeFailedUndos();
