/*
 * Maps each message source to its built-in row table and searches that table in order, up to its
 * {-1, ""} end row.
 */
#include "base/messages/MessageTables.h"

#include "base/MessageSource.h"

const MessageTableRow* messageTableFor(std::uint32_t source)
{
    // Sources 0x02, 0x05, 0x07 to 0x0A, 0x10, 0x12 and out-of-range values get null. Check for
    // null before searching, since findTableText reads the table directly.
    switch (source) {
    case kSourceNames: return kSourceNameRows;
    case kSourceHeronController: return kHeronControllerErrorRows;
    case kSourceHeronEvent: return kHeronControllerEventRows;
    case kSourceHeronDriver: return kHeronDriverStatusRows;
    case kSourceApi: return kApiErrorRows;
    case kSourceSibling: return kSiblingErrorRows;
    case kSourceCli: return kClassicCliMessageRows;
    case kSourceClassicController: return kClassicControllerErrorRows;
    case kSourceClassicEvent: return kClassicControllerEventRows;
    case kSourceClassicDriver: return kClassicDriverStatusRows;
    case kSourceSiblingText: return kSiblingTextRows;
    default: return nullptr;
    }
}

const char* findTableText(const MessageTableRow* table, std::int64_t code)
{
    // The first match wins, so a repeated code hides later rows. A missing code and a row with
    // empty text both give "".
    for (const MessageTableRow* row = table; row->code != -1; ++row) {
        if (row->code == code) return row->text;
    }
    return "";
}

std::size_t messageTableRowCount(const MessageTableRow* table)
{
    // Relies on the end row being present.
    std::size_t n = 0;
    while (table[n].code != -1) ++n;
    return n;
}
