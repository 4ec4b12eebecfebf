#include "base/Bytes.h"

#include <cstring>

void copyBytes(void* destination, const void* source, std::size_t length)
{
    if (length == 0) return;  // null pointers are allowed with nothing to copy
    std::memmove(destination, source, length);
}

void fillBytes(void* buffer, std::uint8_t value, std::size_t length)
{
    if (length == 0) return;
    std::memset(buffer, value, length);
}
