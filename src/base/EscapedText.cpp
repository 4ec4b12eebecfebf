#include "base/EscapedText.h"

#include <cstdio>

namespace {

std::string escaped(const std::string& text, bool forLog)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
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
