#pragma once
// What a command leaves that its own report does not say: a step it passed
// over, an undo that failed with what it left and the way back, a read that
// failed. One record per command; every layer notes into it and the shell
// prints it in one place, after the command's own report, one note each:
//
//   Error: <sentence>.[ To put it right: <command>, then <command>.]
//   <the failing step's error>
//   (an empty line)
#include <cstddef>
#include <string>
#include <vector>

#include "base/LastError.h"

struct CommandNote {
    std::string sentence;              // without its full stop
    std::vector<std::string> wayBack;  // the tool's commands that put it right, in order
    LastErrorRecord error{};           // the failing step's own; an empty text when there is none
    bool fails = true;                 // the command then exits 1; a step passed over does not
    std::string object;                // a failed read: the object, named once
};

void noteInCommandRecord(CommandNote note);
// A read that failed in a listing: "Cannot read <object>", once per object.
void noteFailedRead(const std::string& object, const LastErrorRecord& error);
// The notes since this was last asked, in the order met, then forgotten.
std::vector<CommandNote> takeCommandRecord();
// How many notes the record holds now: a step that notes what it left
// tells its caller so by the count.
std::size_t commandRecordSize();
// The text of a controller, unit or port path, "/c0", "/c0/u1", "/c0/p2".
std::string controllerPath(unsigned controller);
std::string objectPath(unsigned controller, char object, unsigned number);
