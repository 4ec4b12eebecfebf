// The firmware download from an image file: the file is read whole and
// handed to the download from memory.
#include <vector>

#include "api/qv_api.h"
#include "base/FirmwareImage.h"

// Every failure records its reason, so the caller never prints an old or
// empty error text after "Failed.".
int qv_download_firmware(ObjectHandle controller, const char* path)
{
    std::vector<std::uint8_t> image;
    if (readFirmwareImage(path, 1, image) != 0) return -1;
    return qv_download_firmware_image(controller, image.data(), static_cast<std::int32_t>(image.size())) == 0 ? 0
                                                                                                              : -1;
}
