#pragma once
// What a failing step could not take back: a unit it made and could not
// delete again, a unit it exported and could not import again, a drive it
// scanned in and could not take out, the kernel's devices it could not give
// back. Each goes into the command's record with the undo's own error, what
// it left and the commands that put it right, so no failed undo goes
// unsaid. Both command sets and the driver layer note them the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "base/CommandRecord.h"
#include "base/ObjectHandle.h"

// Notes "<path> <left>" ('u' a unit, 'p' a port, 'c' the controller itself),
// then the drives that still carry the unit, then the way back. The error is
// the last error as the failed undo left it; the last error itself is not
// changed.
void noteFailedUndo(ObjectHandle controller, char object, std::uint8_t number, const std::string& left,
                    const std::vector<std::uint8_t>& carriers = {}, const std::vector<std::string>& wayBack = {});
