#pragma once
// The one event format of the whole system (369 bytes, copied whole), the
// newer driver's 112-byte event record and the newer family's post-event
// input. Every reader bounds its texts by the field that holds them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/LittleEndian.h"

struct EventRecord {
    static constexpr std::size_t kSize = 369;
    static constexpr std::size_t kSequence = 0;    // u32
    static constexpr std::size_t kTime = 4;        // u32, seconds since 1970 (UTC)
    static constexpr std::size_t kCode = 8;        // u16; 0: no further event
    static constexpr std::size_t kSeverity = 10;   // 1 error .. 4 debug
    static constexpr std::size_t kByte11 = 11;
    static constexpr std::size_t kByte12 = 12;
    static constexpr std::size_t kParameterLength = 13;
    static constexpr std::size_t kParameter = 14;  // 98 bytes, NUL-terminated
    static constexpr std::size_t kParameterSize = 98;
    static constexpr std::size_t kTextLength = 112;
    static constexpr std::size_t kText = 113;      // 256 bytes, NUL-terminated
    static constexpr std::size_t kTextSize = 256;

    std::array<std::uint8_t, kSize> bytes{};

    std::uint32_t sequence() const { return getU32(&bytes[kSequence]); }
    std::uint32_t time() const { return getU32(&bytes[kTime]); }
    std::uint16_t code() const { return getU16(&bytes[kCode]); }
    std::uint8_t severity() const { return bytes[kSeverity]; }
    // Its length byte, held to the field: at most 255 characters.
    std::string text() const { return field(kText, bytes[kTextLength], kTextSize); }
    std::string parameter() const { return field(kParameter, bytes[kParameterLength], kParameterSize); }

    // The texts are cut to their fields (leaving room for the NUL) and their
    // length bytes set.
    void setText(const std::string& text) { setField(kText, kTextLength, kTextSize, text); }
    void setParameter(const std::string& text) { setField(kParameter, kParameterLength, kParameterSize, text); }

private:
    std::string field(std::size_t at, std::size_t length, std::size_t size) const
    {
        if (length > size - 1) length = size - 1;
        std::size_t n = 0;
        while (n < length && bytes[at + n] != 0) ++n;
        return std::string(bytes.begin() + at, bytes.begin() + at + n);
    }
    void setField(std::size_t at, std::size_t lengthAt, std::size_t size, const std::string& text)
    {
        std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
        for (std::size_t i = 0; i < size; ++i) bytes[at + i] = i < n ? static_cast<std::uint8_t>(text[i]) : 0;
        bytes[lengthAt] = static_cast<std::uint8_t>(n);
    }
};
static_assert(sizeof(EventRecord) == EventRecord::kSize, "event record is 369 bytes");

// As the newer driver hands an event out: sequence, time, code, severity,
// two bytes passed through, then the parameter and the controller's own text
// as two NUL-terminated strings within bytes 14 to 111.
struct DriverEventRecord {
    static constexpr std::size_t kSize = 112;
    static constexpr std::size_t kStrings = 14;

    std::array<std::uint8_t, kSize> bytes{};

    // The string starting at the offset, read no further than the record.
    std::string stringAt(std::size_t at) const
    {
        std::size_t n = 0;
        while (at + n < kSize && bytes[at + n] != 0) ++n;
        return at < kSize ? std::string(bytes.begin() + at, bytes.begin() + at + n) : std::string();
    }
};
static_assert(sizeof(DriverEventRecord) == DriverEventRecord::kSize, "driver event record is 112 bytes");

// The input of the newer family's post-event operation.
struct EventPostRecord {
    static constexpr std::size_t kSize = 390;
    static constexpr std::size_t kCode = 0;          // i16
    static constexpr std::size_t kByte2 = 2;
    static constexpr std::size_t kSource = 3;        // 0 to 3, or 128 (bit 7: sense sent as given)
    static constexpr std::size_t kWord = 4;          // u32; its low 16 bits are sent
    static constexpr std::size_t kParameter = 16;    // 98 bytes
    static constexpr std::size_t kParameterLength = 114;
    static constexpr std::size_t kText = 115;        // 256 bytes
    static constexpr std::size_t kTextLength = 371;
    static constexpr std::size_t kSense = 372;       // 18 bytes, fixed sense format
    static constexpr std::size_t kSenseSize = 18;

    std::array<std::uint8_t, kSize> bytes{};
};
static_assert(sizeof(EventPostRecord) == EventPostRecord::kSize, "post-event record is 390 bytes");
