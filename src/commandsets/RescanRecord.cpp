#include "commandsets/RescanRecord.h"

#include <memory>

#include "base/ProcessState.h"

namespace {

struct RescanRecordState {
    std::uint8_t controller = 0;
    std::vector<PassedOver> entries;
};

RescanRecordState& rescanRecordState()
{
    static auto* slot = new ProcessSlot<std::unique_ptr<RescanRecordState>>();
    return slot->getOrBuild([] { return std::make_unique<RescanRecordState>(); });
}

}  // namespace

void startRescanRecord(ObjectHandle controller)
{
    RescanRecordState& state = rescanRecordState();
    state.controller = controller.controller();
    state.entries.clear();
}

void notePassedOver(PassedOverStep step, std::uint8_t number, const LastErrorRecord& error)
{
    rescanRecordState().entries.push_back(PassedOver{step, number, error});
}

std::vector<PassedOver> rescanRecord(ObjectHandle controller)
{
    const RescanRecordState& state = rescanRecordState();
    if (state.controller != controller.controller()) return {};
    return state.entries;
}
