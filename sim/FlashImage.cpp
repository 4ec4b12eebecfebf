/*
 * Checks and builds firmware images by the 64-byte header's fields: the length at byte 4, the
 * checksum at byte 8, the architecture at 12, the magic at 28 and the version text at 48.
 * checkImage and imageVersion read what buildImage writes, and imageChecksum is shared so both
 * sides agree on the sum.
 */
#include "sim/FlashImage.h"

#include "sim/Bytes.h"

#include <algorithm>
#include <cstring>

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
    // Returning 0 for a short buffer makes checkImage report Length, since no image is 0 bytes
    // long.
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

std::vector<std::uint8_t> buildImage(const ImageFields& fields)
{
    // The buffer is at least the header's size so the header writes below stay in bounds even when
    // fields.size is smaller; the resize after them cuts it back.
    std::vector<std::uint8_t> image(std::max(fields.size, kImageHeaderSize), 0);
    // Body bytes follow i * 7 + 3 truncated to a byte, so byte 64 holds 195.
    for (std::size_t i = kImageHeaderSize; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    std::uint8_t* h = image.data();
    putU32(h + 4, fields.lengthGiven ? fields.length : static_cast<std::uint32_t>(fields.size));
    putU32(h + 12, fields.architecture);
    putU16(h + 20, fields.wordA);
    putU16(h + 22, fields.wordB);
    putU16(h + 24, fields.srlHigh);
    putU16(h + 26, fields.srlLow);
    putU32(h + 28, fields.magic);
    std::memcpy(h + 48, fields.version.data(), std::min<std::size_t>(fields.version.size(), 16));
    image.resize(fields.size);
    // An image shorter than 12 bytes has no room for the checksum and gets none.
    if (image.size() >= kChecksumAt + 4)
        putU32(image.data() + kChecksumAt,
               fields.checksumGiven ? fields.checksum : imageChecksum(image.data(), image.size()));
    return image;
}

}  // namespace sim
