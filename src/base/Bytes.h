#pragma once
// The memory copy and fill the access interface uses for its fixed-size
// records and buffers.
#include <cstddef>
#include <cstdint>

void copyBytes(void* destination, const void* source, std::size_t length);
void fillBytes(void* buffer, std::uint8_t value, std::size_t length);
