// The value parsers of the create words: stripe, group, volume sizes and
// Fastmend. Every number is read with its bound checked digit by digit, so
// no typed value wraps into an accepted one.
#include <iostream>

#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "text/CommandWords.h"
#include "units/LogicalDisk.h"

namespace {

// Upper bound in gigabytes; volumeKb shifts by kVolumeShift, so the largest stored value is 32768
// << 20 = 2^35.
constexpr std::uint64_t kMaxVolumeGb = 32768;
constexpr int kVolumeShift = 20;
constexpr std::size_t kListedVolumes = 4;

// The leading digits of text as a number, or limit + 1 once it passes the
// limit.
std::uint64_t boundedNumber(const std::string& text, std::uint64_t limit)
{
    // Reading stops at the first non-digit, so empty text or text starting with a letter gives 0.
    std::uint64_t value = 0;
    for (char c : text) {
        if (!isDecimalDigit(c)) break;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // The check after each digit keeps value at most limit * 10 + 9, so it cannot wrap.
        // Example: limit 1024 and "20000" read as 2, 20, 200, 2000, then return 1025.
        if (value > limit) return limit + 1;
    }
    return value;
}

std::uint64_t volumeKb(const std::string& gigabytes)
{
    const std::uint64_t size = boundedNumber(gigabytes, kMaxVolumeGb);
    // Zero, empty or non-numeric text and anything past 32768 are refused. "2" gives 2 << 20 =
    // 2097152.
    if (size < 1 || size > kMaxVolumeGb) throw QV_Exception(kCliInvalidLunSize);
    return size << kVolumeShift;
}

}  // namespace

void LogicalDisk::toLowerCase(std::string& word) { Controller::toLowerCase(word); }

std::string LogicalDisk::getControllerName() const { return controller.getName(); }

int LogicalDisk::parseStripeSize(const std::string& word)
{
    // The first character is a prefix letter (the migrate words add "k") and is skipped. An empty
    // word reads as 0 and is refused.
    const std::uint64_t kb = boundedNumber(word.substr(word.empty() ? 0 : 1), 1024);
    int code = 0;
    // Pairs 8→4, 16→5 … 1024→11, so code = log2(size) + 1, the same scheme getStripeCode decodes.
    // Example: "k64" gives code 7.
    for (std::uint64_t size = 8, c = 4; size <= 1024; size *= 2, ++c) {
        if (kb == size) code = static_cast<int>(c);
    }
    if (code == 0) throw QV_Exception(kCliInvalidStripeSizeSpecified);
    // stripeCode changes only after the size has been accepted.
    stripeCode = code;
    return 1;
}

int LogicalDisk::setNoScan(const std::string& word)
{
    // Any non-empty word clears the flag; an empty one leaves it as it was.
    if (!word.empty()) rescan = 0;
    return 1;
}

int LogicalDisk::setNoCache(const std::string& word)
{
    if (!word.empty()) writeCache = false;
    return 1;
}

int LogicalDisk::parseGroupSize(const std::string& word)
{
    // The text is compared with "3" to "16" exactly, so "03" or "4x" is refused.
    const std::string size = word.substr(word.empty() ? 0 : 1);
    for (int g = 3; g <= 16; ++g) {
        if (size == std::to_string(g)) {
            groupSize = g;
            groupGiven = true;
            return 1;
        }
    }
    throw QV_Exception(kCliInvalidRaid50DiskGroup);
}

int LogicalDisk::parseVolumeSizes(const std::string& word, int mode)
{
    if (mode == 0) {
        // Without '=', npos + 1 wraps to 0 and the whole word is read. An empty value passes the
        // digit check but is then refused as a size of 0.
        const std::size_t equals = word.find('=');
        const std::string value = word.substr(equals + 1);
        if (value.find_first_not_of("0123456789") != std::string::npos) throw QV_Exception(kCliSyntaxError);
        volumeSizes[0] = volumeKb(value);
        return 1;
    }
    // The first four characters are the word's prefix.
    const std::string value = word.size() > 4 ? word.substr(4) : std::string();
    if (value.empty()) throw QV_Exception(kCliInvalidCommand);
    // "2::3" passes this check, but its empty middle size reads as 0 and is refused.
    if (value.find_first_not_of(":0123456789") != std::string::npos || value.front() == ':' || value.back() == ':') {
        throw QV_Exception(kCliSyntaxError);
    }
    std::size_t from = 0;
    // At most four sizes are stored; any text after the fourth is not read.
    for (std::size_t i = 0; i < kListedVolumes && from <= value.size(); ++i) {
        const std::size_t colon = value.find(':', from);
        volumeSizes[i] = volumeKb(value.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    return 1;
}

void LogicalDisk::parseFastmendValue(const std::string& value)
{
    // A support query that fails counts as no support.
    std::int32_t supported = 0;
    if (qv_is_fastmend_supported(controller.getHandle(), supported) != 0 || supported != 1) {
        std::cout << "Fastmend is not supported.\n";
        // Without support, the message is printed and fastmend stays unchanged; nothing is thrown.
        return;
    }
    // A code of 0 marks a value fastmendCode does not know.
    if (fastmendCode(value) == 0) throw QV_Exception(kCliInvalidCommand);
    fastmend = fastmendCode(value);
}
