/*
 * Keeps one process-wide record of the steps a controller rescan passed over, each with its error,
 * and turns each into a note in the command record that does not fail the command.
 * startRescanRecord must come first: it fixes the controller whose number the notes' paths use,
 * and it empties the list. rescanRecord gives the list back only for that controller.
 */
#include "commandsets/RescanRecord.h"

#include <memory>

#include "base/CommandRecord.h"
#include "base/LastError.h"
#include "base/ProcessState.h"
#include "base/WayBack.h"

namespace {

struct RescanRecordState {
    std::uint8_t controller = 0;
    std::vector<PassedOver> entries;
};

RescanRecordState& rescanRecordState()
{
    static auto* slot = new ProcessSlot<std::unique_ptr<RescanRecordState>>();
    // Built on first use and shared by every call in the process.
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
    RescanRecordState& state = rescanRecordState();
    state.entries.push_back(PassedOver{step, number, error});
    // Passed over, the step leaves the rescan's report true: no failure.
    CommandNote note;
    note.fails = false;
    const unsigned c = state.controller;
    switch (step) {
    // A passed-over import gets no sentence here; noteIncompleteUnit writes that one.
    case PassedOverStep::ImportUnit:
        break;
    case PassedOverStep::ScanPort:
        note.sentence = "Cannot scan " + objectPath(c, 'p', number);
        break;
    case PassedOverStep::DeleteUnit:
        note.sentence = "Cannot delete " + objectPath(c, 'u', number);
        break;
    case PassedOverStep::ReadUnit:
        note.sentence = "Cannot read " + objectPath(c, 'u', number);
        break;
    case PassedOverStep::ReadPort:
        note.sentence = "Cannot read " + objectPath(c, 'p', number);
        break;
    }
    note.error = error;
    noteInCommandRecord(std::move(note));
}

void noteIncompleteUnit(const std::vector<std::uint8_t>& ports)
{
    RescanRecordState& state = rescanRecordState();
    // The entry keeps the first port, or 0 for an empty list, and an empty error.
    state.entries.push_back(PassedOver{PassedOverStep::ImportUnit, ports.empty() ? std::uint8_t{0} : ports.front(), {}});
    CommandNote note;
    note.fails = false;
    const unsigned c = state.controller;
    std::string drives;
    for (std::size_t i = 0; i < ports.size(); ++i) drives += (i == 0 ? "" : ", ") + objectPath(c, 'p', ports[i]);
    // Two or more ports take the plural verb; one takes the singular.
    note.sentence = "Cannot import the unit that " + drives + (ports.size() == 1 ? " carries" : " carry") +
                    ": it came without a drive, which may be one passed over; a rescan that passes over nothing "
                    "imports it";
    noteInCommandRecord(std::move(note));
}

int failRescanOfNoPort(ObjectHandle controller)
{
    const RescanRecordState& state = rescanRecordState();
    // Walks the list newest first, so the last failed port read or scan sets the last error; with
    // no such entry, the last error stays as it was.
    for (auto entry = state.entries.rbegin(); entry != state.entries.rend(); ++entry) {
        if (entry->step == PassedOverStep::ReadPort || entry->step == PassedOverStep::ScanPort) {
            lastErrorRecord() = entry->error;
            break;
        }
    }
    const unsigned c = controller.controller();
    CommandNote note;
    note.sentence = controllerPath(c) + " was not rescanned: none of its ports could be read or scanned";
    note.wayBack = {wayBack::rescan(c)};
    noteInCommandRecord(std::move(note));
    return -1;
}

std::vector<PassedOver> rescanRecord(ObjectHandle controller)
{
    const RescanRecordState& state = rescanRecordState();
    // A record started for another controller yields an empty list.
    if (state.controller != controller.controller()) return {};
    return state.entries;
}
