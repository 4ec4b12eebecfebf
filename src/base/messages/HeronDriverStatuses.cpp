// Message texts, kept by hand: each is output exactly as it stands.
// Newer driver's statuses (source 0x06).
#include "base/messages/MessageTables.h"

const MessageTableRow kHeronDriverStatusRows[] = {
    {0x1001, "Not locked"},
    {0x1002, "Already locked"},
    {0x1003, "No more events"},
    {0x1004, "AEN clobber occurred"},
    {-1, ""},
};
