#include "base/EscapedText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

// The length of the well-formed UTF-8 sequence that starts at `at` (1 for
// ASCII), or 0 when the byte there starts none: a continuation byte, an
// overlong form, a surrogate, a code point above U+10FFFF or a sequence cut
// short.
std::size_t utf8Length(const std::string& text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return length;
}

// U+0080 to U+009F: C1 controls, which a terminal may act on (U+009B opens
// an escape sequence).
bool isC1Control(const std::string& text, std::size_t at)
{
    return static_cast<unsigned char>(text[at]) == 0xC2 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

void appendHex(std::string& out, unsigned char c)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", c);
    out += hex;
}

std::string escaped(const std::string& text, bool forLog, bool keepLines = false)
{
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80 && !forLog) {
            // Valid UTF-8 prints as it is; a C1 control, and every byte of
            // no valid sequence, is escaped byte by byte.
            const std::size_t length = utf8Length(text, at);
            if (length == 0) {
                appendHex(out, c);
                ++at;
            } else if (length == 2 && isC1Control(text, at)) {
                appendHex(out, c);
                appendHex(out, static_cast<unsigned char>(text[at + 1]));
                at += 2;
            } else {
                out.append(text, at, length);
                at += length;
            }
            continue;
        }
        ++at;
        if (keepLines && (c == '\n' || c == '\t')) {
            out += static_cast<char>(c);
            continue;
        }
        switch (c) {
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        case '\\': out += forLog ? "\\\\" : "\\"; continue;
        default: break;
        }
        if (c < 0x20 || c >= 0x7F)
            appendHex(out, c);
        else
            out += static_cast<char>(c);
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
        } else {
            // A character of several bytes is kept whole or not at all.
            step = std::max<std::size_t>(utf8Length(text, at), 1);
        }
        if (at + step > limit) break;
        at += step;
    }
    return at;
}
