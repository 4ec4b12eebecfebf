// Message files: sections of a header line "#0x<source>:<count>" followed by
// <count> entry lines "0x<four hex digits>:"<text>"". Anything else ends the
// search; the caller then falls back to the built-in text.
#include <string_view>

#include "base/MessageLookup.h"

namespace {

class LineReader {
public:
    explicit LineReader(const std::string& contents) : rest_(contents) {}

    // False at the end of the file and at a line too long to be one.
    bool next(std::string_view& line)
    {
        if (rest_.empty()) return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        return line.size() <= kMaxMessageFileLine;
    }

private:
    std::string_view rest_;
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#0x" one or two hex digits ":" and a decimal count; the count is bounded
// so that a huge one cannot overflow.
bool parseHeader(std::string_view line, std::uint32_t& source, std::uint32_t& count)
{
    if (line.substr(0, 3) != "#0x") return false;
    std::size_t i = 3;
    source = 0;
    while (i < line.size() && i < 5 && hexDigit(line[i]) >= 0) source = source * 16 + hexDigit(line[i++]);
    if (i == 3 || i >= line.size() || line[i] != ':') return false;
    ++i;
    const std::size_t digits = i;
    count = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        if (i - digits >= 9) return false;
        count = count * 10 + static_cast<std::uint32_t>(line[i++] - '0');
    }
    return i > digits;
}

// "0x" exactly four hex digits ":" and the opening quote.
bool parseEntry(std::string_view line, std::uint32_t& code)
{
    if (line.size() < 8 || line.substr(0, 2) != "0x" || line[6] != ':' || line[7] != '"') return false;
    code = 0;
    for (std::size_t i = 2; i < 6; ++i) {
        const int d = hexDigit(line[i]);
        if (d < 0) return false;
        code = code * 16 + static_cast<std::uint32_t>(d);
    }
    return true;
}

}  // namespace

bool findInMessageFile(const std::string& contents, std::uint32_t source, std::uint32_t code,
                       std::string& text)
{
    LineReader in(contents);
    std::string_view line;
    for (;;) {
        std::uint32_t sectionSource = 0;
        std::uint32_t count = 0;
        if (!in.next(line) || !parseHeader(line, sectionSource, count)) return false;
        for (std::uint32_t i = 0; i < count; ++i) {
            if (!in.next(line)) return false;
            if (sectionSource != source) continue;
            std::uint32_t entryCode = 0;
            if (!parseEntry(line, entryCode)) return false;
            if (entryCode != code) continue;
            // From the character after the opening quote to the last quote;
            // with no closing quote the text is empty.
            const std::size_t lastQuote = line.rfind('"');
            text = lastQuote > 8 ? std::string(line.substr(8, lastQuote - 8)) : std::string();
            return true;
        }
        // A section that ran out without the code: a later one may hold it.
    }
}
