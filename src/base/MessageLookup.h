#pragma once
// Renders one message by source and code, from the built-in tables, strerror
// or a per-language message file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class MessageLookup {
public:
    static constexpr std::size_t kRingSize = 10;

    // "(0x%02X:0x%04X): " and the text; "" when there is no text. The result
    // is owned by this ring and stays valid while nine more texts are
    // returned: callers copy it at once. Language 0 means the built-in
    // tables; any other tries the message file in the directory first.
    const char* lookup(std::uint32_t source, std::uint32_t code,
                       const std::string& directory = std::string(), std::uint8_t language = 0);

    static std::string lookupBuiltin(std::uint32_t source, std::uint32_t code);
    static std::string lookupFile(std::uint32_t source, std::uint32_t code,
                                  const std::string& directory, std::uint8_t language);

    // The last ten returned texts; null when empty.
    std::unique_ptr<char[]> texts[kRingSize];
    // The slot the next returned text goes into.
    std::uint8_t next = 0;
};

// The process-wide ring, built on first use.
MessageLookup& messageLookup();

// "de", "ja", ... for languages 1 to 7; null for any other index.
const char* messageLanguageName(std::uint8_t language);

// Message files are read up to this size; the rest is ignored.
constexpr std::size_t kMaxMessageFileBytes = 1u << 20;
// Longer lines make a message file malformed.
constexpr std::size_t kMaxMessageFileLine = 1023;

// Searches the sections of a message file's contents for the code of the
// source (see MessageFile.cpp); false when the file has no usable entry.
bool findInMessageFile(const std::string& contents, std::uint32_t source, std::uint32_t code,
                       std::string& text);
