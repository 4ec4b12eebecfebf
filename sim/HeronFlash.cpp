// The newer firmware's image download, opcode 0x56: the image arrives in
// chunks of at most 8192 bytes after the controller lock was taken. Until the
// header's length has arrived each chunk is answered "Next image buffer
// expected" (0x0231); the last one is checked and the image flashed, to run
// from the controller's next start.
#include "sim/FirmwareTables.h"
#include "sim/FlashImage.h"
#include "sim/HeronFirmware.h"

namespace sim {

namespace {

const std::size_t kChunk = 8192;

}  // namespace

void HeronFirmware::startImage()
{
    image_.clear();
}

void HeronFirmware::downloadImage(Command& c)
{
    if (c.dataLen == 0) {
        refuse(c, heronRefusal(kErrSglSize));
        return;
    }
    if (c.dataLen > kChunk || image_.size() + c.dataLen > kFlashSize) {
        image_.clear();
        refuse(c, heronRefusal(kErrImageOverflow));
        return;
    }
    image_.insert(image_.end(), c.data, c.data + c.dataLen);
    if (image_.size() < kImageHeaderSize) {
        refuse(c, heronRefusal(kErrNextImageBuffer));
        return;
    }
    const std::uint32_t length = imageLength(image_);
    if (length < kImageHeaderSize || length > kFlashSize || image_.size() > length) {
        image_.clear();
        refuse(c, heronRefusal(kErrImageOverflow));
        return;
    }
    if (image_.size() < length) {
        refuse(c, heronRefusal(kErrNextImageBuffer));
        return;
    }
    const auto architecture = static_cast<std::uint32_t>(params_.number(kInfoTable, kArchitectureIdParam));
    const ImageFault fault = checkImage(image_, architecture);
    const std::string version = imageVersion(image_);
    image_.clear();
    switch (fault) {
    case ImageFault::None: pendingVersion_ = version; return;
    case ImageFault::Signature: refuse(c, heronRefusal(kErrImageSignature)); return;
    case ImageFault::Architecture: refuse(c, heronRefusal(kErrImageArchitecture)); return;
    case ImageFault::Checksum: refuse(c, heronRefusal(kErrImageChecksum)); return;
    case ImageFault::Length: refuse(c, heronRefusal(kErrImageOverflow)); return;
    }
}

}  // namespace sim
