// The older firmware's image download, packet byte 0 = 0x56: the whole image
// in one command. An image it cannot take is refused as "Error in upgrade
// image" (0x2DC1); a good one is flashed, to run from the controller's next
// start. Older images carry architecture id 3.
#include "sim/ClassicFirmware.h"
#include "sim/FlashImage.h"

namespace sim {

namespace {

const std::uint32_t kClassicArchitecture = 3;

}  // namespace

void ClassicFirmware::downloadImage(Command& c)
{
    if (c.dataLen > kFlashSize) {
        refuse(c, classicRefusal(kClassicUpgradeImageError));
        return;
    }
    const std::vector<std::uint8_t> image(c.data, c.data + c.dataLen);
    if (checkImage(image, kClassicArchitecture) != ImageFault::None) {
        refuse(c, classicRefusal(kClassicUpgradeImageError));
        return;
    }
    pendingVersion_ = imageVersion(image);
}

}  // namespace sim
