// The firmware download from an image file: the file is read whole and
// handed to the download from memory.
#include <climits>
#include <new>
#include <vector>

#include "api/qv_api.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "platform/Platform.h"

namespace {

constexpr std::uint32_t kImageNotAFile = 86;  // "Firmware PROM image is invalid"
constexpr std::uint32_t kInvalidImageSize = 102;
constexpr std::uint32_t kMemoryAllocationFailed = 7;

}  // namespace

// Every failure records its reason, so the caller never prints an old or
// empty error text after "Failed.".
int qv_download_firmware(ObjectHandle controller, const char* path)
{
    if (!path) return failWithApiError(kApiInvalidArgument);
    Platform::FileInfo info;
    if (int e = platform().statFile(path, info)) {
        recordOsError(e);
        return -1;
    }
    // A FIFO or a device could block the read or never end.
    if (!info.isRegular) return failWithApiError(kImageNotAFile);
    if (info.size == 0 || info.size > static_cast<std::uint64_t>(INT_MAX)) return failWithApiError(kInvalidImageSize);
    const std::size_t size = static_cast<std::size_t>(info.size);

    std::vector<std::uint8_t> image;
    try {
        image.reserve(size);
        if (int e = platform().readBinaryFile(path, size, image)) {
            recordOsError(e);
            return -1;
        }
    } catch (const std::bad_alloc&) {
        return failWithApiError(kMemoryAllocationFailed);
    }
    // The file changed between the stat and the read.
    if (image.size() != size) return failWithApiError(kInvalidImageSize);
    return qv_download_firmware_image(controller, image.data(), static_cast<std::int32_t>(size)) == 0 ? 0 : -1;
}
