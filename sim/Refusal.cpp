#include "sim/Refusal.h"

#include "sim/Bytes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace sim {

namespace {

const char* heronText(unsigned code)
{
    switch (code) {
    case kErrInvalidOpcode: return "Invalid command opcode";
    case kErrSglSize: return "SGL size does not match command";
    case kErrNoTable: return "Parameter table does not exist";
    case kErrNoParam: return "Parameter index does not exist";
    case kErrParamSize: return "Parameter item size mismatch";
    case kErrNextImageBuffer: return "Next image buffer expected";
    case kErrImageArchitecture: return "Binary image architecture ID incompatible";
    case kErrImageSignature: return "Binary image no signature detected";
    case kErrImageChecksum: return "Binary image checksum error detected";
    case kErrImageOverflow: return "Binary image buffer overflow detected";
    }
    return "Unclassified error";
}

}  // namespace

Refusal heronRefusal(unsigned code)
{
    Refusal r;
    r.error = code;
    char buf[96];
    std::snprintf(buf, sizeof buf, "(0x03:0x%04X): %s", code, heronText(code));
    r.message = buf;
    return r;
}

Refusal classicRefusal(unsigned code)
{
    Refusal r;
    r.status = code & 0xFF;
    r.flags = (code >> 8) & 0xFF;
    return r;
}

Refusal refusalFromFault(const Fault& f)
{
    Refusal r;
    const nlohmann::json& e = f.entry;
    r.status = e.value("status", 0xC1u);
    r.flags = e.value("flags", 0u);
    r.error = e.value("error", 0u);
    r.extra = e.value("extra", std::string());
    r.message = e.value("message", std::string());
    r.unterminated = e.value("unterminated", false);
    return r;
}

void writeHeronRefusal(std::uint8_t* packet, std::size_t size, const Refusal& r)
{
    if (size < 133) return;
    putU16(packet + 22, static_cast<std::uint16_t>(r.error));
    std::size_t at = 26;
    if (r.unterminated) {
        std::string fill = r.extra + r.message;
        if (fill.empty()) fill = "X";
        for (std::size_t i = 0; at < size; ++at, ++i) packet[at] = static_cast<std::uint8_t>(fill[i % fill.size()] ? fill[i % fill.size()] : 'X');
    } else {
        for (const std::string* t : {&r.extra, &r.message}) {
            std::size_t n = std::min(t->size(), size - at);
            std::memcpy(packet + at, t->data(), n);
            at += n;
            if (at < size) packet[at++] = 0;
        }
    }
    packet[128 + 4] = static_cast<std::uint8_t>(r.status ? r.status : 0xC1);
}

}  // namespace sim
