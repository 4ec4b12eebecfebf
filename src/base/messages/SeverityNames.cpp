// Message texts, kept by hand: each is output exactly as it stands.
// Severity names (source 0x02), codes 1 to 4.
#include "base/messages/MessageTables.h"

const char* const kSeverityNames[kSeverityNameCount] = {
    "ERROR",
    "WARNING",
    "INFO",
    "DEBUG",
};
