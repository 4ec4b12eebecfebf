#pragma once
// A listing's value read by a call that throws on a failed read: the
// failure is said once for its object, the value shows as unread, and the
// listing goes on.
#include <string>

#include "base/FailedRead.h"
#include "errors/QV_Exception.h"

template <class Read, class Value>
Value readOrUnread(const std::string& object, Read read, Value unread)
{
    try {
        return read();
    } catch (const QV_Exception&) {
        noteUnreadable(object, RefusalMeans::Failure);
        return unread;
    }
}
