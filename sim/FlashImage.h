#pragma once
// What the simulated firmwares check of an image before they flash it. The
// header is the tool's 64-byte image header; the firmware adds its own
// checksum: the u32 at byte 8 is the sum of every other byte of the image,
// modulo 2^32 (tests/tools/make_image.cpp builds images this way).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

constexpr std::size_t kImageHeaderSize = 64;
// The flash the controllers hold.
constexpr std::size_t kFlashSize = 16u * 1024 * 1024;

enum class ImageFault { None, Length, Signature, Architecture, Checksum };

// The sum the u32 at byte 8 must hold.
std::uint32_t imageChecksum(const std::uint8_t* image, std::size_t size);
// The u32 image length at byte 4; 0 for a buffer shorter than the header.
std::uint32_t imageLength(const std::vector<std::uint8_t>& image);
// Checks, in order: the header's length is the image's, the magic, the
// architecture id, the checksum.
ImageFault checkImage(const std::vector<std::uint8_t>& image, std::uint32_t architecture);
// The version text at byte 48, up to 16 characters.
std::string imageVersion(const std::vector<std::uint8_t>& image);

// An image for the tests, good unless a field says otherwise.
struct ImageFields {
    std::size_t size = 4096;         // bytes; below 64 the header is cut short
    bool lengthGiven = false;        // else the header's length is size
    std::uint32_t length = 0;
    std::uint32_t architecture = 4;
    std::uint32_t magic = 0xBADDECAF;
    std::uint16_t srlHigh = 29, srlLow = 24, wordA = 0, wordB = 0;
    std::string version = "FW 9.99.00.001";  // up to 16 characters
    bool checksumGiven = false;      // else the right one
    std::uint32_t checksum = 0;
};
std::vector<std::uint8_t> buildImage(const ImageFields& fields);

}  // namespace sim
