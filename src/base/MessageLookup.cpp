/*
 * Turns a message source and code into a rendered line and keeps that line in a ring of kRingSize
 * owned buffers inside the process-wide MessageLookup. lookup tries the language's message file
 * when the language is nonzero and both the language name and the source's file prefix are known.
 * Otherwise, or when the file gives nothing, it uses the built-in texts: severity names, strerror
 * for OS codes, or the source's table. render puts the hexadecimal source and code before the
 * text, and the result is copied into the ring slot at next. Each call frees that slot first, so a
 * returned pointer survives kRingSize - 1 further stored texts.
 */
#include "base/MessageLookup.h"

#include <cstdio>
#include <cstring>

#include "base/MessageSource.h"
#include "base/ProcessState.h"
#include "base/messages/MessageTables.h"
#include "platform/Platform.h"

namespace {

ProcessSlot<std::unique_ptr<MessageLookup>>& ringSlot()
{
    // Never destroyed: a text may still be read by code that runs at exit.
    static auto* slot = new ProcessSlot<std::unique_ptr<MessageLookup>>();
    return *slot;
}

const char* filePrefix(std::uint32_t source)
{
    switch (source) {
    case kSourceHeronController:
    case kSourceHeronEvent:
    case kSourceQva:
    case kSourceHeronDriver:
    case kSourceQuvexDrv:
    case kSourceApi:
    case kSourceClassicController:
    case kSourceClassicEvent:
    case kSourceQve:
    case kSourceClassicDriver:
    case kSourceQvDrv100:
        return "qv_msg_";
    case kSourceSibling:
    case kSourceSiblingText:
        return "wbm_msg_";
    default:
        return nullptr;
    }
}

// Texts from firmware and files are arguments here, never the format.
std::string render(std::uint32_t source, std::uint32_t code, const std::string& text)
{
    if (source == kSourceSiblingText) return text;
    char id[40];
    // Only a classic event text that starts with a digit moves that digit in front of the
    // identifier, with the rest of the text after it. text[0] can be read because lookup never
    // renders an empty text.
    const bool severityFirst = source == kSourceClassicEvent && text[0] >= '0' && text[0] <= '9';
    if (severityFirst) {
        std::snprintf(id, sizeof id, "%c(0x%02X:0x%04X): ", text[0], source, code);
        return id + text.substr(1);
    }
    std::snprintf(id, sizeof id, "(0x%02X:0x%04X): ", source, code);
    return id + text;
}

}  // namespace

MessageLookup& messageLookup()
{
    return ringSlot().getOrBuild([] { return std::make_unique<MessageLookup>(); });
}

const char* messageLanguageName(std::uint8_t language)
{
    static const char* const names[] = {"de", "ja", "tzh", "szh", "fr", "es", "it"};
    // Language 1 gives "de" and 7 gives "it"; 0, and 8 or above, have no file name.
    if (language < 1 || language > 7) return nullptr;
    return names[language - 1];
}

const char* MessageLookup::lookup(std::uint32_t source, std::uint32_t code,
                                  const std::string& directory, std::uint8_t language)
{
    // An out-of-range source returns at once and leaves the ring untouched.
    if (source == 0 || source > kLastMessageSource) return "";

    // The oldest text goes first, found or not.
    texts[next].reset();

    std::string text;
    if (language != 0) text = lookupFile(source, code, directory, language);
    // An empty text from the file, as from an entry with no closing quote, also falls back to the
    // built-in texts.
    if (text.empty()) text = lookupBuiltin(source, code);
    if (text.empty()) return "";

    const std::string rendered = render(source, code, text);
    std::unique_ptr<char[]> stored(new char[rendered.size() + 1]);
    std::memcpy(stored.get(), rendered.c_str(), rendered.size() + 1);
    texts[next] = std::move(stored);
    const char* result = texts[next].get();
    // next advances only when a text is stored, so after a failed lookup the next call frees the
    // same slot again.
    next = static_cast<std::uint8_t>((next + 1) % kRingSize);
    return result;
}

std::string MessageLookup::lookupBuiltin(std::uint32_t source, std::uint32_t code)
{
    if (source == kSourceSeverity) {
        if (code < 1 || code > kSeverityNameCount) return std::string();
        return kSeverityNames[code - 1];
    }
    if (source == kSourceOs) {
        const char* text = std::strerror(static_cast<int>(code));
        return text ? std::string(text) : std::string();
    }
    const MessageTableRow* table = messageTableFor(source);
    if (!table) return std::string();
    return findTableText(table, code);
}

std::string MessageLookup::lookupFile(std::uint32_t source, std::uint32_t code,
                                      const std::string& directory, std::uint8_t language)
{
    const char* name = messageLanguageName(language);
    const char* prefix = filePrefix(source);
    if (!name || !prefix) return std::string();

    std::string contents;
    // The file path is the directory, "/", the source's prefix and the language name; at most
    // kMaxMessageFileBytes are read.
    if (platform().readFile(directory + "/" + prefix + name, kMaxMessageFileBytes, contents) != 0) {
        return std::string();
    }
    if (contents.size() > kMaxMessageFileBytes) contents.resize(kMaxMessageFileBytes);
    std::string text;
    if (!findInMessageFile(contents, source, code, text)) return std::string();
    return text;
}
