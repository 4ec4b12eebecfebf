#include "sim/FlashImage.h"

#include "sim/Bytes.h"

namespace sim {

namespace {

const std::uint32_t kMagic = 0xBADDECAF;
const std::size_t kChecksumAt = 8;

}  // namespace

std::uint32_t imageChecksum(const std::uint8_t* image, std::size_t size)
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        if (i < kChecksumAt || i >= kChecksumAt + 4) sum += image[i];
    return sum;
}

std::uint32_t imageLength(const std::vector<std::uint8_t>& image)
{
    return image.size() < kImageHeaderSize ? 0 : getU32(image.data() + 4);
}

ImageFault checkImage(const std::vector<std::uint8_t>& image, std::uint32_t architecture)
{
    if (image.size() < kImageHeaderSize || imageLength(image) != image.size()) return ImageFault::Length;
    const std::uint8_t* h = image.data();
    if (getU32(h + 28) != kMagic) return ImageFault::Signature;
    if (getU32(h + 12) != architecture) return ImageFault::Architecture;
    if (getU32(h + kChecksumAt) != imageChecksum(h, image.size())) return ImageFault::Checksum;
    return ImageFault::None;
}

std::string imageVersion(const std::vector<std::uint8_t>& image)
{
    std::string v;
    for (std::size_t i = 48; i < 64 && i < image.size() && image[i] != 0; ++i) v.push_back(static_cast<char>(image[i]));
    return v;
}

}  // namespace sim
