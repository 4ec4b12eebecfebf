// The public side of the last-error record and the message lookup.
#include <algorithm>
#include <cstring>

#include "api/qv_api.h"
#include "base/MessageLookup.h"
#include "base/MessageSource.h"

int qv_get_last_error(LastErrorRecord& record)
{
    copyLastError(record, std::string(), 0);
    return 0;
}

int qv_get_last_error_localized(LastErrorRecord& record, std::uint8_t language, const std::string& directory)
{
    copyLastError(record, directory, language);
    return 0;
}

std::uint64_t qv_get_error_message_id(const LastErrorRecord& record)
{
    const std::uint32_t f = record.flags;
    std::uint32_t source = 0;
    std::uint32_t code = 0;
    if ((f & kErrorPartController) && (f & kErrorFamilyHeron)) {
        source = kSourceHeronController;
        code = record.controllerCode;
    } else if ((f & kErrorPartController) && (f & kErrorFamilyClassic)) {
        source = kSourceClassicController;
        code = record.controllerCode;
    } else if ((f & kErrorPartDriver) && (f & kErrorFamilyHeron)) {
        source = kSourceHeronDriver;
        code = record.driverCode;
    } else if ((f & kErrorPartDriver) && (f & kErrorFamilyClassic)) {
        source = kSourceClassicDriver;
        code = record.driverCode;
    } else if (f & kErrorPartOs) {
        source = kSourceOs;
        code = record.osCode;
    } else if (f & kErrorPartApi) {
        source = kSourceApi;
        code = record.apiCode;
    } else {
        return 0;
    }
    return (static_cast<std::uint64_t>(source) << 32) | code;
}

void qv_split_message_id(std::uint64_t id, std::uint32_t& source, std::uint32_t& code)
{
    source = static_cast<std::uint32_t>(id >> 32);
    code = static_cast<std::uint32_t>(id & 0xFFFFFFFFu);
}

void qv_get_message_text(std::uint64_t id, char* text, std::size_t size)
{
    if (!text || size == 0) return;
    std::uint32_t source = 0;
    std::uint32_t code = 0;
    qv_split_message_id(id, source, code);
    // A ring of its own, gone when this call returns: copy before then.
    MessageLookup lookup;
    const char* found = lookup.lookup(source, code);
    const std::size_t n = std::min(std::strlen(found), size - 1);
    std::memcpy(text, found, n);
    text[n] = '\0';
}

const char* qv_get_api_version()
{
    return "2.05.00.009";
}

const char* qv_get_copyright_text()
{
    return "Copyright (c) Quvex. All rights reserved.";
}
