// Message texts, kept by hand: each is output exactly as it stands.
// Source names (source 0x01).
#include "base/messages/MessageTables.h"

const MessageTableRow kSourceNameRows[] = {
    {0, "None"},
    {1, "Source"},
    {2, "Severity"},
    {3, "Controller"},
    {4, "Controller"},
    {5, "qva"},
    {6, "qv-heron"},
    {7, "QuvexDrv"},
    {8, "FreeBSD"},
    {9, "Linux"},
    {10, "Windows"},
    {11, "API"},
    {12, "Webmonplus"},
    {13, "CLI"},
    {14, "Controller"},
    {15, "Controller"},
    {16, "qve"},
    {17, "qv-classic"},
    {18, "qvDrv100"},
    {21, "Darwin"},
    {22, "qv-heron"},
    {23, "qv-classic"},
    {-1, ""},
};
