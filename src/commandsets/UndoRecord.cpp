#include "commandsets/UndoRecord.h"

#include <memory>

#include "base/ProcessState.h"

namespace {

std::vector<FailedUndo>& failedUndos()
{
    static auto* slot = new ProcessSlot<std::unique_ptr<std::vector<FailedUndo>>>();
    return slot->getOrBuild([] { return std::make_unique<std::vector<FailedUndo>>(); });
}

}  // namespace

void noteFailedUndo(ObjectHandle controller, char object, std::uint8_t number, const std::string& left,
                    const std::vector<std::uint8_t>& carriers)
{
    failedUndos().push_back(FailedUndo{controller.controller(), object, number, left, carriers, lastErrorRecord()});
}

std::vector<FailedUndo> takeFailedUndoRecord()
{
    std::vector<FailedUndo> taken;
    taken.swap(failedUndos());
    return taken;
}
