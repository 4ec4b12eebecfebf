/*
 * Turns one failed undo into a note in the command record: the object's path and what it left, any
 * drives still carrying it, the way back, and the current last error.
 */
#include "commandsets/UndoRecord.h"

void noteFailedUndo(ObjectHandle controller, char object, std::uint8_t number, const std::string& left,
                    const std::vector<std::uint8_t>& carriers, const std::vector<std::string>& wayBack)
{
    const unsigned c = controller.controller();
    CommandNote note;
    note.sentence = objectPath(c, object, number) + " " + left;
    const bool one = carriers.size() == 1;
    for (std::size_t i = 0; i < carriers.size(); ++i) {
        // With one carrier the sentence gets ". The drive /cC/pN"; with more it gets ". The drives
        // " followed by the paths, separated by commas.
        note.sentence += (i != 0 ? ", " : one ? ". The drive " : ". The drives ") + objectPath(c, 'p', carriers[i]);
    }
    if (!carriers.empty()) note.sentence += one ? " still carries it" : " still carry it";
    note.wayBack = wayBack;
    note.error = lastErrorRecord();
    noteInCommandRecord(std::move(note));
}
