#pragma once
// A listing's read that never reached the controller (the system or the
// driver failed it) is said as a failed read of the object, and true is
// returned: the listing shows the field as unread. A refusal is the
// controller's answer, which the listing renders as before.
#include <string>

#include "base/CommandRecord.h"
#include "base/LastError.h"

inline bool noteUnreadable(const std::string& object)
{
    if (!lastErrorFailedOnTheWay()) return false;
    noteFailedRead(object, lastErrorRecord());
    return true;
}
