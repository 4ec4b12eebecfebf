/*
 * Reads firmware image files, and writes and reads the zero-terminated text fields of the
 * compatibility records. readFirmwareImage checks the file with statFirmwareImage before it reads
 * anything. It then reads exactly the size that check reported into the caller's vector. Each
 * failure returns -1 and leaves its cause in the last-error record.
 */
#include "base/FirmwareImage.h"

#include <climits>
#include <new>

#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "platform/Platform.h"

namespace {

// The API code recorded when reserving or reading the image throws std::bad_alloc.
constexpr std::uint32_t kMemoryAllocationFailed = 7;

// The bytes up to the first zero, never past the field.
std::size_t boundedLength(const std::uint8_t* p, std::size_t size)
{
    std::size_t n = 0;
    while (n < size && p[n] != 0) ++n;
    return n;
}

}  // namespace

std::string DriverCompatibilityRecord::version() const
{
    return std::string(reinterpret_cast<const char*>(bytes.data()), boundedLength(bytes.data(), kVersionSize));
}

void FirmwareCompatibilityReport::putText(std::size_t at, std::size_t size, const char* text, std::size_t textSize)
{
    if (size == 0 || at + size > kSize) return;
    std::size_t n = text ? boundedLength(reinterpret_cast<const std::uint8_t*>(text), textSize) : 0;
    // A 40-byte text put into a 32-byte field keeps 31 bytes and puts the zero in the field's last
    // byte.
    if (n > size - 1) n = size - 1;
    for (std::size_t i = 0; i < n; ++i) bytes[at + i] = static_cast<std::uint8_t>(text[i]);
    // Zero-fills the rest of the field, so a shorter text leaves nothing of an earlier, longer
    // one.
    for (std::size_t i = n; i < size; ++i) bytes[at + i] = 0;
}

std::string FirmwareCompatibilityReport::text(std::size_t at, std::size_t size) const
{
    return std::string(reinterpret_cast<const char*>(&bytes[at]), boundedLength(&bytes[at], size));
}

int statFirmwareImage(const char* path, std::size_t minimum, std::size_t& size)
{
    if (!path) return failWithApiError(kApiInvalidArgument);
    Platform::FileInfo info;
    if (int e = platform().statFile(path, info)) {
        recordOsError(e);
        return -1;
    }
    if (!info.isRegular) return failWithApiError(kApiFirmwareImageInvalid);
    // A zero-byte file fails even with minimum 0, and the INT_MAX cap keeps the size within the
    // int range.
    if (info.size < minimum || info.size == 0 || info.size > static_cast<std::uint64_t>(INT_MAX))
        return failWithApiError(kApiInvalidFirmwareImageSize);
    size = static_cast<std::size_t>(info.size);
    return 0;
}

int readFirmwareImage(const char* path, std::size_t minimum, std::vector<std::uint8_t>& image)
{
    std::size_t size = 0;
    if (statFirmwareImage(path, minimum, size) != 0) return -1;
    try {
        image.clear();
        image.reserve(size);
        if (int e = platform().readBinaryFile(path, size, image)) {
            recordOsError(e);
            return -1;
        }
    } catch (const std::bad_alloc&) {
        return failWithApiError(kMemoryAllocationFailed);
    }
    // A file that changed size after the check fails here with the size error.
    if (image.size() != size) return failWithApiError(kApiInvalidFirmwareImageSize);
    return 0;
}
