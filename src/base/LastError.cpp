/*
 * Keeps the process-wide record of the last failure and composes its text. The record is built
 * zeroed on first use. Each record* shorthand clears it and calls setLastError, which stores the
 * code of each part in the mask and appends that part's line through appendLine, in the order API,
 * OS, driver, controller. A line is the message lookup's text, or a not-found line with the
 * hexadecimal source and code when the lookup gives nothing or the line would not fit.
 * renderLastError rebuilds the text from the stored codes for a given language and copies the
 * record out; copyLastError does so only for a nonzero language.
 */
#include "base/LastError.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/Bytes.h"
#include "base/EscapedText.h"
#include "base/MessageLookup.h"
#include "base/MessageSource.h"
#include "base/ProcessState.h"

namespace {

ProcessSlot<std::unique_ptr<LastErrorRecord>>& recordSlot()
{
    // Never destroyed: failures may be recorded by code that runs at exit.
    static auto* slot = new ProcessSlot<std::unique_ptr<LastErrorRecord>>();
    return *slot;
}

std::string idText(std::uint32_t source, std::uint32_t code)
{
    char id[32];
    // Source 0x3 and code 0x1F4 give "(0x03:0x01F4): "; the longest this format can produce is 25
    // characters, so 32 bytes always hold it.
    std::snprintf(id, sizeof id, "(0x%02X:0x%04X): ", source, code);
    return id;
}

// A lookup that found nothing, or a line too long for the record, gives the
// part's not-found line instead.
std::string pick(const std::string& line, bool found, const std::string& notFound)
{
    // With kMaxErrorText at 1023, a 1023-character line is kept and a 1024-character one is
    // replaced by the not-found line.
    return found && line.size() <= kMaxErrorText ? line : notFound;
}

std::string lookupText(std::uint32_t source, std::uint32_t code, const std::string& directory,
                       std::uint8_t language)
{
    // The lookup returns a pointer into its ring of stored texts, and later lookups free those
    // texts, so the text is copied into a string here.
    return messageLookup().lookup(source, code, directory, language);  // copied at once
}

void appendLine(LastErrorRecord& r, const std::string& line)
{
    // Capping at kMaxErrorText keeps the write inside text even if textLength holds a larger
    // value.
    std::size_t length = std::min<std::size_t>(r.textLength, kMaxErrorText);
    std::string addition;
    if (length > 0) {
        // No room for any of the line: leave out the separator as well, so
        // the text never ends in a newline.
        if (kMaxErrorText - length < 2) return;
        addition = "\n";
    }
    addition += line;
    // With 1020 characters stored, 3 remain: the newline and the line's first 2 characters are
    // copied, length becomes 1023 and the zero goes into text[1023], the buffer's last byte.
    const std::size_t n = std::min(addition.size(), kMaxErrorText - length);
    copyBytes(r.text + length, addition.data(), n);
    length += n;
    r.text[length] = '\0';
    r.textLength = static_cast<std::uint32_t>(length);
}

std::string storedExtraText(const LastErrorRecord& r)
{
    // strnlen stops at the field's end, so an extraText with no zero byte is read to its 128 bytes
    // and no further.
    return std::string(r.extraText, strnlen(r.extraText, kExtraTextSize));
}

std::string apiLine(std::uint32_t code, const std::string& dir, std::uint8_t lang)
{
    const std::string t = lookupText(kSourceApi, code, dir, lang);
    return pick(t, !t.empty(), idText(kSourceApi, code) + "API message not found");
}

std::string osLine(std::uint32_t code, const std::string& dir, std::uint8_t lang)
{
    const std::string t = lookupText(kSourceOs, code, dir, lang);
    return pick(t, !t.empty(), idText(kSourceOs, code) + "OS message not found");
}

std::string classicDriverLine(std::uint32_t code, const std::string& dir, std::uint8_t lang)
{
    const std::string t = lookupText(kSourceClassicDriver, code, dir, lang);
    return pick(t, !t.empty(), idText(kSourceClassicDriver, code) + "Lark driver message not found");
}

std::string classicControllerLine(std::uint32_t code, const std::string& dir, std::uint8_t lang)
{
    const std::string t = lookupText(kSourceClassicController, code, dir, lang);
    return pick(t, !t.empty(),
                idText(kSourceClassicController, code) + "Lark controller message not found");
}

std::string heronControllerNotFound(std::uint32_t code, const std::string& extra)
{
    return idText(kSourceHeronController, code) + "Heron-family controller message not found " + extra;
}

std::string heronControllerLine(std::uint32_t code, const std::string& extra, const std::string& dir,
                                std::uint8_t lang)
{
    const std::string t = lookupText(kSourceHeronController, code, dir, lang);
    // Found depends on the table text alone, so a missing code never gives a line that is only the
    // extra text; the found line and the not-found line both end with the extra text.
    return pick(t + " " + extra, !t.empty(), heronControllerNotFound(code, extra));
}

}  // namespace

LastErrorRecord& lastErrorRecord()
{
    // Built on the first call in the process. All-zero flags and codes mean that no failure is
    // recorded.
    return recordSlot().getOrBuild([] {
        auto record = std::make_unique<LastErrorRecord>();
        fillBytes(record.get(), 0, sizeof(LastErrorRecord));
        return record;
    });
}

void clearLastError()
{
    fillBytes(&lastErrorRecord(), 0, sizeof(LastErrorRecord));
}

void setLastError(std::uint32_t mask, std::uint32_t apiCode, std::uint32_t osCode,
                  std::uint32_t driverCode, std::uint32_t controllerCode,
                  const char* extraText, const char* controllerText)
{
    LastErrorRecord& r = lastErrorRecord();
    // The unescaped extra text is what extraText stores; renderLastError escapes it again when it
    // rebuilds the lines.
    const std::string rawExtra = extraText ? extraText : "";
    // The controller's words reach a terminal: their control bytes escaped.
    const std::string extra = escapeControlBytes(rawExtra);
    const std::string ownText = escapeControlBytes(controllerText ? controllerText : "");
    const bool classic = (mask & kErrorFamilyClassic) != 0;
    // Flags accumulate. Only the shorthands clear the record first, so a direct call adds its
    // parts to what is already there.
    r.flags |= mask;

    if (mask & kErrorPartApi) {
        r.apiCode = apiCode;
        // An empty directory with language 0 gives the built-in text, never a message file.
        appendLine(r, apiLine(apiCode, std::string(), 0));
    }
    if (mask & kErrorPartOs) {
        r.osCode = osCode;
        appendLine(r, osLine(osCode, std::string(), 0));
    }
    if (mask & kErrorPartDriver) {
        r.driverCode = driverCode;
        if (classic) {
            appendLine(r, classicDriverLine(driverCode, std::string(), 0));
        } else {
            // At record time the Heron driver line carries no extra text; renderLastError adds it.
            const std::string t = lookupText(kSourceHeronDriver, driverCode, std::string(), 0);
            appendLine(r, pick(t, !t.empty(),
                               idText(kSourceHeronDriver, driverCode) +
                                   "Heron-family driver message not found"));
        }
    }
    if (mask & kErrorPartController) {
        r.controllerCode = controllerCode;
        if (classic) {
            appendLine(r, classicControllerLine(controllerCode, std::string(), 0));
        } else if (!ownText.empty()) {
            // The controller's failure in its own words, without an identifier.
            // An empty text from the controller would leave a line that names
            // no cause; the table names it instead.
            appendLine(r, pick(ownText + " " + extra, true, heronControllerNotFound(controllerCode, extra)));
        } else {
            appendLine(r, heronControllerLine(controllerCode, extra, std::string(), 0));
        }
    }
    if (extraText) {
        // At most 127 bytes are written after the field is zero-filled, so the stored text always
        // ends with a zero inside the field. A null extraText leaves the field as it was.
        const std::size_t n = std::min(rawExtra.size(), kExtraTextSize - 1);
        fillBytes(r.extraText, 0, kExtraTextSize);
        copyBytes(r.extraText, rawExtra.data(), n);
    }
}

void renderLastError(LastErrorRecord& out, const std::string& directory, std::uint8_t language)
{
    LastErrorRecord& r = lastErrorRecord();
    const std::string extra = escapeControlBytes(storedExtraText(r));
    const bool classic = (r.flags & kErrorFamilyClassic) != 0;
    // Lines are rebuilt for each nonzero code, not from the flags, so a part recorded with code 0
    // gets no line here.
    fillBytes(r.text, 0, kErrorTextSize);
    r.textLength = 0;

    if (r.apiCode != 0) appendLine(r, apiLine(r.apiCode, directory, language));
    if (r.osCode != 0) appendLine(r, osLine(r.osCode, directory, language));
    if (r.driverCode != 0) {
        if (classic) {
            appendLine(r, classicDriverLine(r.driverCode, directory, language));
        } else {
            const std::string t = lookupText(kSourceHeronDriver, r.driverCode, directory, language);
            appendLine(r, pick(t + " " + extra, !t.empty(),
                               idText(kSourceHeronDriver, r.driverCode) +
                                   "Heron-family driver message not found " + extra));
        }
    }
    if (r.controllerCode != 0) {
        if (classic) {
            appendLine(r, classicControllerLine(r.controllerCode, directory, language));
        } else {
            appendLine(r, heronControllerLine(r.controllerCode, extra, directory, language));
        }
    }
    // The process-wide record keeps the rebuilt text too, so a later copy with language 0 returns
    // that text.
    out = r;
}

void copyLastError(LastErrorRecord& out, const std::string& directory, std::uint8_t language)
{
    if (language != 0) {
        renderLastError(out, directory, language);
        return;
    }
    out = lastErrorRecord();
}

void recordApiError(std::uint32_t code)
{
    clearLastError();
    setLastError(kErrorPartApi, code, 0, 0, 0, nullptr, nullptr);
}

void recordOsError(int err)
{
    clearLastError();
    setLastError(kErrorPartOs, 0, static_cast<std::uint32_t>(err), 0, 0, nullptr, nullptr);
}

void recordHeronDriverError(std::uint32_t status)
{
    clearLastError();
    setLastError(kErrorFamilyHeron | kErrorPartDriver, 0, 0, status, 0, nullptr, nullptr);
}

void recordClassicControllerError(std::uint32_t code)
{
    clearLastError();
    setLastError(kErrorFamilyClassic | kErrorPartController, 0, 0, 0, code, nullptr, nullptr);
}

void recordHeronControllerError(std::uint32_t code, const char* extraText, const char* controllerText)
{
    clearLastError();
    setLastError(kErrorFamilyHeron | kErrorPartController, 0, 0, 0, code, extraText, controllerText);
}

int failWithApiError(std::uint32_t code)
{
    recordApiError(code);
    return -1;
}
