// Message texts, kept by hand: each is output exactly as it stands.
// Sibling product's errors (source 0x0C); only code 0 carries a text.
#include "base/messages/MessageTables.h"

namespace {

constexpr CodeRange kSiblingErrorCodes[] = {{0, 29}};

constexpr std::array<MessageTableRow, codeCount(kSiblingErrorCodes) + 1> siblingErrorTable()
{
    auto rows = textlessRows<codeCount(kSiblingErrorCodes)>(kSiblingErrorCodes);
    rows[0].text = "NO ERROR";
    return rows;
}

constexpr auto kSiblingErrorTable = siblingErrorTable();

}  // namespace

const MessageTableRow* const kSiblingErrorRows = kSiblingErrorTable.data();
