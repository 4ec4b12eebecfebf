#pragma once
// Fields of the pass-through buffers, little-endian unless named big-endian,
// read and written byte by byte. Callers check that the field lies inside
// the buffer.
#include <cstddef>
#include <cstdint>

namespace sim {

inline std::uint64_t getLe(const std::uint8_t* p, std::size_t width)
{
    std::uint64_t v = 0;
    for (std::size_t i = width; i-- > 0;) v = (v << 8) | p[i];
    return v;
}

inline void putLe(std::uint8_t* p, std::uint64_t v, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i, v >>= 8) p[i] = static_cast<std::uint8_t>(v & 0xFF);
}

inline std::uint16_t getU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(getLe(p, 2)); }
inline std::uint32_t getU32(const std::uint8_t* p) { return static_cast<std::uint32_t>(getLe(p, 4)); }
inline void putU16(std::uint8_t* p, std::uint16_t v) { putLe(p, v, 2); }
inline void putU32(std::uint8_t* p, std::uint32_t v) { putLe(p, v, 4); }

// SCSI fields are big-endian.
inline void putBe32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// The value of a hex digit of the machine and state files, or -1.
inline int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace sim
