#pragma once
// The process-wide record of the most recent failure of the access
// interface. A failing path clears it and then records its cause; a
// successful call leaves it untouched, so it is read only after a -1.
#include <cstddef>
#include <cstdint>
#include <string>

// Which parts reported, and for the driver and controller which family.
constexpr std::uint32_t kErrorPartApi = 0x1;
constexpr std::uint32_t kErrorPartOs = 0x2;
constexpr std::uint32_t kErrorPartDriver = 0x4;
constexpr std::uint32_t kErrorPartController = 0x8;
constexpr std::uint32_t kErrorFamilyClassic = 0x10000;
constexpr std::uint32_t kErrorFamilyHeron = 0x20000;

constexpr std::size_t kExtraTextSize = 128;
constexpr std::size_t kErrorTextSize = 1024;
// Characters of rendered text the record holds, without the terminator.
constexpr std::size_t kMaxErrorText = kErrorTextSize - 1;

struct LastErrorRecord {
    std::uint32_t flags;
    std::uint32_t apiCode;
    std::uint32_t osCode;          // errno
    std::uint32_t driverCode;      // driver status
    std::uint32_t controllerCode;  // older families: flags byte * 256 + status byte
    char extraText[kExtraTextSize];  // the newer controller's additional text
    std::uint32_t textLength;
    char text[kErrorTextSize];     // one line per part, "\n" between, no trailing newline
};
static_assert(sizeof(LastErrorRecord) == 1176, "LastErrorRecord is copied out whole");

// The process-wide record, all zero until a failure is recorded.
LastErrorRecord& lastErrorRecord();

void clearLastError();
// Records one failure: each part of the mask, always in the order API, OS,
// driver, controller, adds its code and its line. Null texts count as empty;
// an empty controller text counts as not given.
void setLastError(std::uint32_t mask, std::uint32_t apiCode, std::uint32_t osCode,
                  std::uint32_t driverCode, std::uint32_t controllerCode,
                  const char* extraText, const char* controllerText);
// Renders the text again from the stored codes in the language, then copies
// the record out; the new text stays in the process-wide record.
void renderLastError(LastErrorRecord& out, const std::string& directory, std::uint8_t language);
// Language 0 copies the record as it is.
void copyLastError(LastErrorRecord& out, const std::string& directory, std::uint8_t language);

// Shorthands: clear the record, then record one cause.
void recordApiError(std::uint32_t code);
void recordOsError(int err);
void recordHeronDriverError(std::uint32_t status);
void recordClassicControllerError(std::uint32_t code);
// extraText is the controller's first text, controllerText its second.
void recordHeronControllerError(std::uint32_t code, const char* extraText, const char* controllerText);
// recordApiError and -1, for `return failWithApiError(...)`.
int failWithApiError(std::uint32_t code);
// The last failure never reached the controller: the system or the driver
// failed the request, so it tells nothing of what the controller holds.
inline bool lastErrorFailedOnTheWay()
{
    return (lastErrorRecord().flags & (kErrorPartOs | kErrorPartDriver)) != 0;
}
