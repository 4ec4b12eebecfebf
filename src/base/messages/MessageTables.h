#pragma once
// The built-in message texts, one table per message source. A table is
// searched in order and ends with the row {-1, ""}; a row whose text is empty
// counts as no text.
#include <array>
#include <cstddef>
#include <cstdint>

struct MessageTableRow {
    std::int32_t code;
    const char* text;
};

extern const MessageTableRow kSourceNameRows[];              // 0x01
extern const MessageTableRow kHeronControllerErrorRows[];    // 0x03
extern const MessageTableRow kHeronControllerEventRows[];    // 0x04
extern const MessageTableRow kHeronDriverStatusRows[];       // 0x06
extern const MessageTableRow kApiErrorRows[];                // 0x0B
extern const MessageTableRow* const kSiblingErrorRows;       // 0x0C
extern const MessageTableRow kClassicCliMessageRows[];       // 0x0D
extern const MessageTableRow kClassicControllerErrorRows[];  // 0x0E
extern const MessageTableRow kClassicControllerEventRows[];  // 0x0F, texts led by a severity digit
extern const MessageTableRow kClassicDriverStatusRows[];     // 0x11, empty
extern const MessageTableRow* const kSiblingTextRows;        // 0x13

// Codes first to last, all of them.
struct CodeRange {
    std::int32_t first;
    std::int32_t last;
};

template <std::size_t N>
constexpr std::size_t codeCount(const CodeRange (&ranges)[N])
{
    std::size_t n = 0;
    for (const CodeRange& r : ranges) n += static_cast<std::size_t>(r.last - r.first + 1);
    return n;
}

// A table of known codes none of which has a text: a row per code, in the
// ranges' order, then the end row; searched like any other table.
template <std::size_t Rows, std::size_t N>
constexpr std::array<MessageTableRow, Rows + 1> textlessRows(const CodeRange (&ranges)[N])
{
    std::array<MessageTableRow, Rows + 1> rows{};
    std::size_t at = 0;
    for (const CodeRange& r : ranges) {
        for (std::int32_t code = r.first; code <= r.last; ++code) rows[at++] = MessageTableRow{code, ""};
    }
    rows[at] = MessageTableRow{-1, ""};
    return rows;
}

// Source 0x02 is a plain array: codes 1 to 4.
constexpr std::size_t kSeverityNameCount = 4;
extern const char* const kSeverityNames[kSeverityNameCount];

// The row table of a source, or null when the source has none.
const MessageTableRow* messageTableFor(std::uint32_t source);
// The text of the first row with the code; "" when there is none.
const char* findTableText(const MessageTableRow* table, std::int64_t code);
// Rows before the end row.
std::size_t messageTableRowCount(const MessageTableRow* table);
