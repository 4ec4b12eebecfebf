// Message texts, kept by hand: each is output exactly as it stands.
// Older driver's statuses (source 0x11): none; only the end row.
#include "base/messages/MessageTables.h"

const MessageTableRow kClassicDriverStatusRows[] = {
    {-1, ""},
};
