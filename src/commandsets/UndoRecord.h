#pragma once
// What a failing step could not take back: a unit it made and could not
// delete again, a unit it exported and could not import again, a drive it
// scanned in and could not take out, the kernel's devices it could not give
// back. Each entry keeps the undo's own error. The command layer names every
// entry after the command's own report, so no failed undo goes unsaid. Both
// command sets and the driver layer keep it the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "base/LastError.h"
#include "base/ObjectHandle.h"

struct FailedUndo {
    std::uint8_t controller;
    char object;                       // 'u' a unit, 'p' a port, 'c' the controller itself
    std::uint8_t number;               // the unit or the port (none for the controller)
    std::string left;                  // what is left, ending the sentence after the path
    std::vector<std::uint8_t> carriers;  // ports whose drives still carry the unit
    LastErrorRecord error;             // the undo's own
};

// Adds an entry; the error is the last error as the failed undo left it.
// The last error itself is not changed.
void noteFailedUndo(ObjectHandle controller, char object, std::uint8_t number, const std::string& left,
                    const std::vector<std::uint8_t>& carriers = {});
// The entries since this was last asked, in the order met, then forgotten.
std::vector<FailedUndo> takeFailedUndoRecord();
