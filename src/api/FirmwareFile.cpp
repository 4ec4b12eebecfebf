// The firmware download from an image file: the file is read whole and
// handed to the download from memory.
#include <new>
#include <vector>

#include "api/qv_api.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "platform/Platform.h"

namespace {

constexpr std::uint32_t kMemoryAllocationFailed = 7;

}  // namespace

// Every failure records its reason, so the caller never prints an old or
// empty error text after "Failed.".
int qv_download_firmware(ObjectHandle controller, const char* path)
{
    std::size_t size = 0;
    if (statFirmwareImage(path, 1, size) != 0) return -1;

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
    if (image.size() != size) return failWithApiError(kApiInvalidImageSize);
    return qv_download_firmware_image(controller, image.data(), static_cast<std::int32_t>(size)) == 0 ? 0 : -1;
}
