#pragma once
// Pieces shared by the management log's wrappers: outcome words, the numbers
// of handles and messages that always fit their buffers.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "base/LastError.h"
#include "base/ObjectHandle.h"

class ManagementLog;

namespace mlog {

// The message between "[" and "]", terminator included.
constexpr std::size_t kMessageSize = 256;
// The line of the unit list, terminator included.
constexpr std::size_t kUnitListSize = 512;
// A number that cannot be decoded from a handle of another kind.
constexpr unsigned kNoNumber = 255;

const char* outcome(int result);
const char* yesNo(unsigned flag);

// Decoding goes through the public parsers, which record a failure; the
// operation's own last error must survive the log, so it is kept.
class LastErrorKept {
public:
    LastErrorKept() : saved(lastErrorRecord()) {}
    ~LastErrorKept() { lastErrorRecord() = saved; }
    LastErrorKept(const LastErrorKept&) = delete;
    LastErrorKept& operator=(const LastErrorKept&) = delete;

private:
    LastErrorRecord saved;
};

unsigned controllerOf(ObjectHandle controller);
struct Numbers {
    unsigned controller = kNoNumber;
    unsigned number = kNoNumber;  // the unit or the port
};
Numbers unitOf(ObjectHandle unit);
Numbers driveOf(ObjectHandle drive);

// Cuts text to at most max characters, the last three then "...".
void cutToFit(std::string& text, std::size_t max);

// format writes the message with text as its one variable part and returns
// what snprintf returns. When the message would not fit `size`, text is cut
// so that the rest of the message, the outcome last, still does.
// Logs format with the unit's controller and unit number (%u each) and the
// outcome (%s), when the log is on; returns result.
int logUnitCall(ManagementLog& log, const char* format, ObjectHandle unit, int result);

void fitMessage(char* out, std::size_t size, std::string text,
                const std::function<int(char*, std::size_t, const char*)>& format);

}  // namespace mlog
