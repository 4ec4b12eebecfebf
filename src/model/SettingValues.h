#pragma once
// Values typed in setting words. In a number only decimal digits count: a
// sign, a blank or any other character ends it, and a value too large for
// the caller's range reads as cap + 1 instead of wrapping.
#include <cstddef>
#include <string>

// The number formed by the leading digits of text, held at cap + 1; the
// count of digits read (0: text does not begin with a digit).
inline std::size_t leadingNumber(const std::string& text, unsigned cap, unsigned& value)
{
    std::size_t i = 0;
    unsigned long long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (n <= cap) n = n * 10 + static_cast<unsigned>(text[i] - '0');
    }
    value = n > cap ? cap + 1 : static_cast<unsigned>(n);
    return i;
}

// True when text is digits only and their number lies in low..high.
inline bool wholeNumberIn(const std::string& text, unsigned low, unsigned high, unsigned& value)
{
    return !text.empty() && leadingNumber(text, high, value) == text.size() && value >= low && value <= high;
}

// The text after the first "="; a word without one is its own value.
inline std::string valueAfterEquals(const std::string& word)
{
    const auto at = word.find('=');
    return at == std::string::npos ? word : word.substr(at + 1);
}
