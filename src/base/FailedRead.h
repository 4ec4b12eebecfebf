#pragma once
// A listing's read that failed is said as a failed read of the object, and
// the listing shows the field as unread. A refusal is an answer only where
// its code means that answer at the read (an empty port, a drive in no unit,
// no enclosure at a target, a table or parameter the firmware does not have
// for a capability); any other refusal, like a failure on the way (the
// system or the driver), is a failed read.
#include <string>

#include "base/CommandRecord.h"
#include "base/LastError.h"

// What a refusal may mean where a read is made.
enum class RefusalMeans : unsigned {
    Failure,       // no refusal is an answer here
    NoDrive,       // the port is empty, or no drive or slot meets it
    NoUnit,        // the unit does not exist, or the drive is in none
    NoEnclosure,   // no enclosure answers at the target
    NoTask,        // the unit holds no task state of its own
    NotSupported,  // the firmware lacks the table, parameter or command
    NoReading,     // the enclosure element has no such value: not installed,
                   // at no port, of unknown status, or a reading it marks
                   // invalid
    NoBattery,     // the battery backup unit holds no battery
    NoSetting,     // the enclosure element does not take the setting; the
                   // controller's own refusals stay failures here
    NotOffered,    // the enclosure or its element offers no such value (a
                   // help text, an identify indication); a refusal of the
                   // firmware that carries the request is never that
    Sized,         // a read into no room answers the room its value needs
    NoIdentify,    // a unit's identify is shown through no slot: the family
                   // has none, or a member sits in no slot or in one its
                   // enclosure lacks
};

// True when the last failure is a refusal whose code means `meaning`; false
// for every other refusal and every failure on the way.
bool lastErrorMeans(RefusalMeans meaning);

// After a failed read: says it as a failed read of the object and returns
// true, unless the refusal is the answer `meaning` (false: render the answer).
inline bool noteUnreadable(const std::string& object, RefusalMeans meaning)
{
    if (lastErrorMeans(meaning)) return false;
    noteFailedRead(object, lastErrorRecord());
    return true;
}
