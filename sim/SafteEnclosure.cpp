// The SAF-TE side of the simulated enclosures: the configuration, status,
// slot status and global flag buffers, and the slot, fan and flag writes.
#include "sim/Bytes.h"
#include "sim/JsonFields.h"
#include "sim/SesEnclosure.h"

#include <algorithm>

namespace sim {

using nlohmann::json;

namespace {

// Reads the optional byte array at key. An absent or null key gives an empty list; anything but an
// array of at most max entries, each from 0 to 255, fails, and a bad entry is named by its index.
std::vector<std::uint8_t> byteList(Fields& f, const char* key, std::size_t max)
{
    std::vector<std::uint8_t> out;
    const json& v = f.raw(key);
    if (v.is_null()) return out;
    if (!v.is_array() || v.size() > max) f.fail(key, "expected an array of at most " + std::to_string(max) + " bytes");
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number_unsigned() || v[i].get<unsigned>() > 255) failAt(indexed(f.at(key), i), "expected a byte");
        out.push_back(static_cast<std::uint8_t>(v[i].get<unsigned>()));
    }
    return out;
}

}  // namespace

void loadSafte(const json& j, const std::string& where, SafteState& s)
{
    Fields f(j, where);
    const json& fans = f.raw("fans");
    // Fans may be absent. Each fan's status and speed (default 0 and 1) go to fans and fanSpeeds
    // at the same index, and saveSafte and the fan speed write rely on the two lists matching.
    if (!fans.is_null() && (!fans.is_array() || fans.size() > 16)) f.fail("fans", "expected up to 16 fans");
    for (std::size_t i = 0; fans.is_array() && i < fans.size(); ++i) {
        Fields ff(fans[i], indexed(f.at("fans"), i));
        s.fans.push_back(static_cast<std::uint8_t>(ff.number("status", 0, 255)));
        s.fanSpeeds.push_back(static_cast<std::uint8_t>(ff.number("speed", 1, 255)));
        ff.finish();
    }
    s.supplies = byteList(f, "supplies", 16);
    s.temps = byteList(f, "temperatures", 32);
    const json& slots = f.raw("slots");
    if (!slots.is_null() && (!slots.is_array() || slots.size() > 64)) f.fail("slots", "expected up to 64 slots");
    for (std::size_t i = 0; slots.is_array() && i < slots.size(); ++i) {
        Fields sf(slots[i], indexed(f.at("slots"), i));
        SafteSlot slot;
        slot.port = static_cast<unsigned>(sf.number("port", 0xFF, 255));
        // A drive in the slot: present and operational; else nothing there.
        slot.status = static_cast<std::uint32_t>(sf.number("status", slot.port == 0xFF ? 0 : 5, 0xFFFFFFFFu));
        slot.identify = sf.flag("identify", false);
        sf.finish();
        s.slots.push_back(slot);
    }
    // An absent door lock or alarm stays -1, and buffer 0 then reports it as missing.
    s.doorLock = f.has("doorLock") ? static_cast<int>(f.number("doorLock", 0, 255)) : -1;
    s.alarm = f.has("alarm") ? static_cast<int>(f.number("alarm", 0, 255)) : -1;
    s.celsius = f.flag("celsius", true);
    // Given fewer than three flag bytes, the rest keep what s.flags already held.
    std::vector<std::uint8_t> flags = byteList(f, "flags", 3);
    for (std::size_t i = 0; i < flags.size(); ++i) s.flags[i] = flags[i];
}

json saveSafte(const SafteState& s)
{
    json j;
    j["fans"] = json::array();
    for (std::size_t i = 0; i < s.fans.size(); ++i) j["fans"].push_back({{"status", s.fans[i]}, {"speed", s.fanSpeeds[i]}});
    j["supplies"] = s.supplies;
    j["temperatures"] = s.temps;
    j["slots"] = json::array();
    for (const SafteSlot& slot : s.slots)
        j["slots"].push_back({{"port", slot.port}, {"status", slot.status}, {"identify", slot.identify}});
    // An absent door lock or alarm is left out, so loading the result gives -1 again.
    if (s.doorLock >= 0) j["doorLock"] = s.doorLock;
    if (s.alarm >= 0) j["alarm"] = s.alarm;
    j["celsius"] = s.celsius;
    j["flags"] = {s.flags[0], s.flags[1], s.flags[2]};
    return j;
}

bool EnclosureBay::safteRead(SimEnclosure& e, unsigned buffer, std::vector<std::uint8_t>& out, Refusal& r)
{
    // A raw "bufferN" entry is answered as given, in place of the built buffer.
    auto it = e.raw.find("buffer" + std::to_string(buffer));
    if (it != e.raw.end()) {
        out = it->second;
        return true;
    }
    const SafteState& s = e.safte;
    switch (buffer) {
    // Buffer 0 is 64 bytes, zero past byte 6. It holds the counts of fans, supplies, slots and
    // temperature sensors, 1 for a door lock or alarm that exists, and 0x80 in byte 6 for Celsius.
    case 0:
        out.assign(64, 0);
        out[0] = static_cast<std::uint8_t>(s.fans.size());
        out[1] = static_cast<std::uint8_t>(s.supplies.size());
        out[2] = static_cast<std::uint8_t>(s.slots.size());
        out[3] = s.doorLock >= 0 ? 1 : 0;
        out[4] = static_cast<std::uint8_t>(s.temps.size());
        out[5] = s.alarm >= 0 ? 1 : 0;
        out[6] = s.celsius ? 0x80 : 0;
        return true;
    // Buffer 1 holds one byte per fan, supply and slot (its port), a door lock byte and an alarm
    // byte (0 when absent), then one byte per sensor. 2 fans, 1 supply, 3 slots and 2 sensors give
    // 10 bytes.
    case 1:
        out.assign(s.fans.begin(), s.fans.end());
        out.insert(out.end(), s.supplies.begin(), s.supplies.end());
        for (const SafteSlot& slot : s.slots) out.push_back(static_cast<std::uint8_t>(slot.port));
        out.push_back(static_cast<std::uint8_t>(s.doorLock >= 0 ? s.doorLock : 0));
        out.push_back(static_cast<std::uint8_t>(s.alarm >= 0 ? s.alarm : 0));
        out.insert(out.end(), s.temps.begin(), s.temps.end());
        return true;
    // Buffer 4 holds a big-endian word per slot, one zero byte, then one identify byte per slot.
    // For 3 slots that is 16 bytes: words at 0, 4 and 8, byte 12 zero, identify at 13 to 15.
    case 4:
        out.assign(s.slots.size() * 5 + 1, 0);
        for (std::size_t i = 0; i < s.slots.size(); ++i) {
            putBe32(&out[4 * i], s.slots[i].status);
            out[4 * s.slots.size() + i + 1] = s.slots[i].identify ? 1 : 0;
        }
        return true;
    case 5:
        out.assign(s.flags.begin(), s.flags.end());
        return true;
    }
    r = heronRefusal(kErrInvalidField);
    return false;
}

bool EnclosureBay::safteWrite(SimEnclosure& e, const std::uint8_t* in, std::size_t len, Refusal& r)
{
    SafteState& s = e.safte;
    // Every write reads in[0] to in[3], so shorter data is refused first.
    if (len < 4) {
        r = heronRefusal(kErrInvalidField);
        return false;
    }
    switch (in[0]) {
    case 0x12:  // device slot operation: bit 2 of the flags asks for identify
        // A slot or fan number past the configured ones falls through to the refusal below.
        if (in[1] >= s.slots.size()) break;
        s.slots[in[1]].identify = (in[2] & 4) != 0;
        return true;
    case 0x13:  // fan speed
        if (in[1] >= s.fans.size()) break;
        // Only the stored speed changes. Buffer 1 reports the status bytes, so the speed shows
        // only in saveSafte's output.
        s.fanSpeeds[in[1]] = in[2];
        return true;
    case 0x15:  // global flags
        // The three bytes become the flags that buffer 5 returns. An alarm that exists follows bit
        // 0 of the first byte, and the door lock is left as it is.
        std::copy(in + 1, in + 4, s.flags.begin());
        if (s.alarm >= 0) s.alarm = (in[1] & 1) ? 1 : 0;
        return true;
    }
    r = heronRefusal(kErrInvalidField);
    return false;
}

}  // namespace sim
