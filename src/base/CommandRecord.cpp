/*
 * Keeps the process's one command record, a vector of notes built on first use and shared by every
 * layer. Callers append notes, a failed read is noted once per object, and takeCommandRecord hands
 * the notes out and empties the record.
 */
#include "base/CommandRecord.h"

#include <memory>

#include "base/ProcessState.h"

namespace {

std::vector<CommandNote>& commandNotes()
{
    static auto* slot = new ProcessSlot<std::unique_ptr<std::vector<CommandNote>>>();
    return slot->getOrBuild([] { return std::make_unique<std::vector<CommandNote>>(); });
}

}  // namespace

void noteInCommandRecord(CommandNote note) { commandNotes().push_back(std::move(note)); }

void noteFailedRead(const std::string& object, const LastErrorRecord& error)
{
    for (const CommandNote& note : commandNotes()) {
        // A later failed read of the same object adds nothing, so its first error is kept.
        if (note.object == object) return;
    }
    CommandNote note;
    note.sentence = "Cannot read " + object;
    note.error = error;
    note.object = object;
    noteInCommandRecord(std::move(note));
}

std::vector<CommandNote> takeCommandRecord()
{
    std::vector<CommandNote> taken;
    // The swap leaves the record empty, so the next take returns only newer notes.
    taken.swap(commandNotes());
    return taken;
}

std::size_t commandRecordSize() { return commandNotes().size(); }

std::string controllerPath(unsigned controller) { return "/c" + std::to_string(controller); }

std::string objectPath(unsigned controller, char object, unsigned number)
{
    // For 'c' the number is ignored: (0,'c',5) gives "/c0", (0,'u',1) gives "/c0/u1".
    if (object == 'c') return controllerPath(controller);
    return controllerPath(controller) + "/" + object + std::to_string(number);
}
