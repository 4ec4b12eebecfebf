// Message texts, kept by hand: each is output exactly as it stands.
// Sibling product's interface texts (source 0x13); the codes only, no texts.
#include "base/messages/MessageTables.h"

namespace {

// 364 and 478 are not among them.
constexpr CodeRange kSiblingTextCodes[] = {{0, 363}, {365, 477}, {479, 537}};
constexpr auto kSiblingTextTable = textlessRows<codeCount(kSiblingTextCodes)>(kSiblingTextCodes);

}  // namespace

const MessageTableRow* const kSiblingTextRows = kSiblingTextTable.data();
