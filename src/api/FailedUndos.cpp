/*
 * Forwards to the undo record's takeFailedUndoRecord.
 */
#include "api/FailedUndos.h"

std::vector<FailedUndo> takeFailedUndos() { return takeFailedUndoRecord(); }
