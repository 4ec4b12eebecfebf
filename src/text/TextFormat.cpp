// Column padding, sizes, names and lower-casing: text fitting that keeps no state.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "base/EscapedText.h"
#include "text/ShellServices.h"

namespace {

// Only the bytes A to Z change. Every other byte passes through unchanged, including those above
// 127.
char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The match is exact. Codes 1 and 2 both give "RAID 1", and a code not listed, such as 3, 9 or 10,
// gives "UNKNOWN".
const char* raidTypeName(unsigned type)
{
    switch (type) {
    case 0: return "RAID 0";
    case 1: return "RAID 1";
    case 2: return "RAID 1";
    case 5: return "RAID 5";
    case 6: return "RAID 10";
    case 7: return "RAID 6";
    case 8: return "RAID 50";
    case 11: return "Single Disk";
    case 12: return "CBOD";
    case 13: return "SPARE";
    case 14: return "RAID SUBUNIT";
    case 15: return "JBOD";
    default: return "UNKNOWN";
    }
}

// The whole byte must match. A value such as 0xFE falls to "UNKNOWN MODE".
const char* unitStatusName(std::uint8_t status)
{
    switch (status) {
    case 0x00: return "INOPERABLE";
    case 0xAF: return "MIGRATING";
    case 0xDF: return "REBUILDING";
    case 0xEF: return "DEGRADED";
    case 0xF7: return "INITIALIZING";
    case 0xFB: return "VERIFYING";
    case 0xFF: return "OK";
    default: return "UNKNOWN MODE";
    }
}

// Fills exactly n bytes: the name, then zero bytes.
void copyZeroFilled(char* out, const char* name, std::size_t n)
{
    // The longest name in either table has 12 characters. With n of 63 or 31, zero bytes always
    // follow the name, so the text ends within the n bytes.
    std::size_t len = std::min(std::strlen(name), n);
    std::memcpy(out, name, len);
    std::memset(out + len, 0, n - len);
}

// The number is left-aligned: "42" at width 5 gives "42   ". A width of zero or less, or one the
// digits already fill, returns the digits unchanged.
std::string padNumber(std::string digits, int width)
{
    if (width > 0 && digits.size() < static_cast<std::size_t>(width))
        digits.append(static_cast<std::size_t>(width) - digits.size(), ' ');
    return digits;
}

}  // namespace

int ShellServices::getRaidTypeName(unsigned type, char* name)
{
    if (name == nullptr) return -1;
    // Exactly 63 bytes are written, never the 64th.
    copyZeroFilled(name, raidTypeName(type), 63);
    return 0;
}

int ShellServices::getUnitStatusName(std::uint8_t status, char* name)
{
    if (name == nullptr) return -1;
    copyZeroFilled(name, unitStatusName(status), 31);
    return 0;
}

ShellServices::CapacityParts ShellServices::splitCapacity(std::uint64_t sectors)
{
    // A count whose byte size does not fit 64 bits shows as the largest size
    // that does, instead of wrapping round to a small one.
    const std::uint64_t maxSectors = std::numeric_limits<std::uint64_t>::max() >> 9;
    // The cap is 2^55 - 1 sectors, which gives 2^64 - 512 bytes. For example, 2^20 sectors give
    // 2^29 bytes, which is 512 MB.
    const std::uint64_t bytes = std::min(sectors, maxSectors) << 9;

    unsigned shift = 20;
    const char* unit = "MB";
    if (bytes >= (std::uint64_t(1) << 40)) {
        shift = 40;
        unit = "TB";
    } else if (bytes >= (std::uint64_t(1) << 30)) {
        shift = 30;
        unit = "GB";
    }
    // For 3,000,000 sectors there are 1,536,000,000 bytes, which is at least 2^30, so the unit is
    // GB. The whole part is 1, the fraction is 462,258,176 bytes, and (fraction * 1000) >> 30
    // gives 430 thousandths. The fraction is below 2^40, so times 1000 it stays within 64 bits.
    const std::uint64_t fraction = bytes & ((std::uint64_t(1) << shift) - 1);
    return {bytes >> shift, (fraction * 1000) >> shift, unit};
}

int ShellServices::formatCapacity(std::uint64_t sectors, char* text)
{
    if (text == nullptr) return -1;
    CapacityParts parts = splitCapacity(sectors);
    std::uint64_t whole = parts.whole;
    // The thousandths are rounded half up to hundredths, so 430 becomes 43 and the text is "1.43
    // GB". Values from 995 to 999 reach 100 and carry into the whole units, so 1.996 shows as
    // "2.00".
    std::uint64_t hundredths = parts.thousandths / 10 + (parts.thousandths % 10 >= 5 ? 1 : 0);
    if (hundredths >= 100) {
        ++whole;
        hundredths = 0;
    }
    // whole is at most 2^24 here, so the text never passes 14 characters.
    std::snprintf(text, 15, "%d.%02d %s", static_cast<int>(whole), static_cast<int>(hundredths), parts.unit);
    return 0;
}

std::string ShellServices::padColumn(const char* text, unsigned width)
{
    // A null text pads like an empty one, giving width blanks.
    return padColumn(std::string(text != nullptr ? text : ""), width);
}

std::string ShellServices::padColumn(const std::string& text, unsigned width)
{
    // Blanks fill from the kept length up to width. A cut that stops early, to keep an escape
    // whole, therefore still makes a full column.
    if (text.size() > width) {
        // A cut text keeps one blank before the next column, and never ends
        // inside an escaped control byte.
        if (width == 0) return " ";
        const std::size_t kept = escapedPrefixLength(text, width - 1);
        return text.substr(0, kept) + std::string(width - kept, ' ');
    }
    // An empty text gives width blanks, and a text of exactly width characters gets none.
    return text + std::string(width - text.size(), ' ');
}

std::string ShellServices::padColumn(int value, int width)
{
    return padNumber(std::to_string(value), width);
}

std::string ShellServices::padColumn(unsigned value, int width)
{
    return padNumber(std::to_string(value), width);
}

std::string ShellServices::padColumn(unsigned long value, int width)
{
    return padNumber(std::to_string(value), width);
}

void ShellServices::lowerCaseToken(std::string& word)
{
    // Only the first two letters are lowered. "FWupdate.IMG" becomes "fwupdate.IMG", while a word
    // of one letter goes through the loop.
    if (word.size() >= 2 && (word[0] == 'f' || word[0] == 'F') && (word[1] == 'w' || word[1] == 'W')) {
        word[0] = 'f';
        word[1] = 'w';
        return;
    }
    for (char& c : word) c = lowerAscii(c);
}
