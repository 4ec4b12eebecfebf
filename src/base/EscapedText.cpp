#include "base/EscapedText.h"

#include <cctype>
#include <cstdio>

namespace {

std::string escaped(const std::string& text, bool forLog, bool keepLines = false)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (keepLines && (c == '\n' || c == '\t')) {
            out += ch;
            continue;
        }
        switch (c) {
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        case '\\': out += forLog ? "\\\\" : "\\"; continue;
        default: break;
        }
        if (c < 0x20 || c == 0x7F || (forLog && c > 0x7F)) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace

std::string escapeControlBytes(const std::string& text)
{
    return escaped(text, false);
}

std::string escapeForLog(const std::string& text)
{
    return escaped(text, true);
}

std::string escapeControlBytesKeepingLines(const std::string& text)
{
    return escaped(text, false, true);
}

std::size_t escapedPrefixLength(const std::string& text, std::size_t limit)
{
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t step = 1;
        if (text[at] == '\\' && at + 1 < text.size()) {
            const char next = text[at + 1];
            if (next == 'n' || next == 'r' || next == 't' || next == '\\')
                step = 2;
            else if (next == 'x' && at + 3 < text.size() && std::isxdigit(static_cast<unsigned char>(text[at + 2])) &&
                     std::isxdigit(static_cast<unsigned char>(text[at + 3])))
                step = 4;
        }
        if (at + step > limit) break;
        at += step;
    }
    return at;
}
