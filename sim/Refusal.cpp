/*
 * Builds Refusal records, which describe how a simulated controller turns down a command. Their
 * field values come from a table of error texts, from a code packed as status and flags, or from a
 * fault's JSON entry. writeHeronRefusal then lays a Refusal's error, texts and status into a
 * response packet.
 */
#include "sim/Refusal.h"

#include "sim/Bytes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace sim {

const std::vector<std::pair<unsigned, const char*>>& heronErrorTexts()
{
    // A function-local static, built once on first use.
    static const std::vector<std::pair<unsigned, const char*>> texts = {
        {kErrInvalidOpcode, "Invalid command opcode"},
        {kErrSglSize, "SGL size does not match command"},
        {kErrUnitNotPresent, "Logical unit not present"},
        {kErrNoTable, "Parameter table does not exist"},
        {kErrNoParam, "Parameter index does not exist"},
        {kErrInvalidField, "Invalid field in CDB"},
        {kErrInvalidPort, "Invalid operation for specified port"},
        {kErrParamSize, "Parameter item size mismatch"},
        {kErrNotDegraded, "Drive not degraded"},
        {kErrReplaceRefused, "Replace not accepted"},
        {kErrTooSmall, "Drive capacity too small"},
        {kErrUnitOffline, "Unit offline"},
        {kErrSplit, "Invalid configuration for split"},
        {kErrJoin, "Invalid configuration for join"},
        {kErrDriveAborted, "Drive aborted command"},
        {kErrNextImageBuffer, "Next image buffer expected"},
        {kErrImageArchitecture, "Binary image architecture ID incompatible"},
        {kErrImageSignature, "Binary image no signature detected"},
        {kErrImageChecksum, "Binary image checksum error detected"},
        {kErrImageOverflow, "Binary image buffer overflow detected"},
        {kErrBbuStateChange, "Invalid BBU state change request"},
        {kErrBbuInUse, "The BBU resource needed is in use; retry command after a delay"},
        {kErrBbuNotAvailable, "BBU operating state not available"},
        {kErrBbuNotPresent, "BBU not present"},
    };
    return texts;
}

Refusal heronRefusal(unsigned code)
{
    Refusal r;
    r.error = code;
    // An unknown code leaves the message empty. A known one reads "(0x03:0x0123): " followed by
    // its text, for example.
    for (const auto& [known, text] : heronErrorTexts()) {
        if (known != code) continue;
        char buf[128];
        std::snprintf(buf, sizeof buf, "(0x03:0x%04X): %s", code, text);
        r.message = buf;
    }
    return r;
}

Refusal classicRefusal(unsigned code)
{
    Refusal r;
    // The low byte is the status and the next byte the flags: 0x02C1 gives status 0xC1 and flags
    // 0x02; higher bits are dropped.
    r.status = code & 0xFF;
    r.flags = (code >> 8) & 0xFF;
    return r;
}

Refusal refusalFromFault(const Fault& f)
{
    Refusal r;
    const nlohmann::json& e = f.entry;
    // Each field is optional, and status defaults to 0xC1. nlohmann's value() throws type_error
    // when a field has the wrong type.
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
    // The status byte goes at offset 132, so packets under 133 bytes are left untouched.
    if (size < 133) return;
    putU16(packet + 22, static_cast<std::uint16_t>(r.error));
    std::size_t at = 26;
    // Fills every byte from 26 to the end with extra followed by message, repeated, with 'X' in
    // place of NULs, so no terminator appears. Empty texts give all 'X'.
    if (r.unterminated) {
        std::string fill = r.extra + r.message;
        if (fill.empty()) fill = "X";
        for (std::size_t i = 0; at < size; ++at, ++i) packet[at] = static_cast<std::uint8_t>(fill[i % fill.size()] ? fill[i % fill.size()] : 'X');
    } else {
        // Writes extra, then message, each cut at the packet's end and NUL-terminated while there
        // is room.
        for (const std::string* t : {&r.extra, &r.message}) {
            std::size_t n = std::min(t->size(), size - at);
            std::memcpy(packet + at, t->data(), n);
            at += n;
            if (at < size) packet[at++] = 0;
        }
    }
    // Written last, so it overrides any text that reached offset 132. A zero status becomes 0xC1.
    packet[128 + 4] = static_cast<std::uint8_t>(r.status ? r.status : 0xC1);
}

}  // namespace sim
