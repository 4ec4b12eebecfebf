/*
 * Keeps a firmware's parameters as byte strings keyed by (table, parameter) and converts them to
 * and from a machine file's "params" object. Each put that changes a value's size appends the new
 * bytes to bytes_ and repoints its slot, leaving the old bytes unused until compact repacks them.
 * slots_ stays sorted by the combined key, so lookups are binary searches. The schema does not
 * hold values: it fixes sizes for putText, putNumber, access and load, and gives the names save
 * writes. Views from find point into bytes_ and go stale at the next put or compact.
 */
#include "sim/ParamStore.h"

#include "sim/Bytes.h"
#include "sim/JsonFields.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace sim {

using nlohmann::json;

namespace {

// "0x0402:9" -> table 0x402, parameter 9.
bool parseKey(const std::string& s, std::uint16_t& table, std::uint16_t& param)
{
    unsigned t = 0, p = 0;
    int used = 0;
    // Requires the literal "0x" prefix, so a bare name never parses as a key.
    if (s.size() < 4 || s.compare(0, 2, "0x") != 0) return false;
    // %n records how many characters were consumed, and the count must equal the whole length, so
    // trailing text is refused; "0x0402:9" consumes all 8 characters.
    if (std::sscanf(s.c_str(), "0x%4x:%5u%n", &t, &p, &used) != 2 || used != static_cast<int>(s.size())) return false;
    // Five decimal digits allow up to 99999, so values above 0xFFFF are refused here.
    if (p > 0xFFFF) return false;
    table = static_cast<std::uint16_t>(t);
    param = static_cast<std::uint16_t>(p);
    return true;
}

std::string keyText(std::uint16_t table, std::uint16_t param)
{
    // The longest result, "0xFFFF:65535", is 12 characters plus NUL. It is upper-case hex, which
    // parseKey also reads back.
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%04X:%u", table, param);
    return buf;
}

// Printable characters followed by NUL padding only.
bool isPaddedText(const std::vector<std::uint8_t>& data, std::string& text)
{
    // Strips only trailing NULs; a NUL before the last printable byte fails the check below.
    // "ab\0\0" gives "ab", and an all-NUL value gives empty text.
    std::size_t end = data.size();
    while (end > 0 && data[end - 1] == 0) --end;
    for (std::size_t i = 0; i < end; ++i) {
        std::uint8_t b = data[i];
        if (!((b >= 0x20 && b < 0x7F) || b == '\n' || b == '\t')) return false;
    }
    text.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
}

}  // namespace

json bytesToJson(const std::vector<std::uint8_t>& data, bool allowText)
{
    std::string text;
    // Text is used only when nothing was trimmed, so a string read back by bytesFromJson yields
    // exactly the same bytes; padded values go to hex instead.
    if (allowText && isPaddedText(data, text) && text.size() == data.size()) return text;
    // Two lower-case digits per byte, high nibble first: 0x0F becomes "0f".
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t b : data) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return json{{"hex", hex}};
}

std::vector<std::uint8_t> bytesFromJson(const json& v, const std::string& where)
{
    // A plain string is taken byte for byte, not parsed as hex.
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        return std::vector<std::uint8_t>(s.begin(), s.end());
    }
    if (!v.is_object()) failAt(where, "expected a string or {\"hex\": ...}");
    Fields f(v, where);
    std::string hex = f.text("hex", "");
    f.finish();
    std::vector<std::uint8_t> out;
    // Checking for an even length first keeps hex[i + 1] in range in the loop below.
    if (hex.size() % 2) f.fail("hex", "expected pairs of hexadecimal digits");
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) f.fail("hex", "expected pairs of hexadecimal digits");
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

ParamStore::ParamStore(std::vector<ParamSpec> schema) : schema_(std::move(schema)) {}

const ParamSpec* ParamStore::spec(std::uint16_t table, std::uint16_t param) const
{
    // A linear scan; the first schema entry with that table and parameter wins.
    for (const ParamSpec& s : schema_)
        if (s.table == table && s.param == param) return &s;
    return nullptr;
}

std::size_t ParamStore::sizeOf(std::uint16_t table, std::uint16_t param) const
{
    const ParamSpec* s = spec(table, param);
    // For a fixed-size schema entry, returns the schema size even when the value is absent. For a
    // log or an unknown key, returns the stored length, or 0 when absent.
    if (s && s->kind != ParamKind::Log) return s->size;
    std::optional<ParamBytes> v = find(table, param);
    return v ? v->size() : 0;
}

std::vector<ParamStore::Slot>::const_iterator ParamStore::firstSlotFrom(std::uint32_t k) const
{
    // Depends on slots_ being sorted by key. Since key is table << 16 | param, all of a table's
    // parameters sit together in parameter order.
    return std::lower_bound(slots_.begin(), slots_.end(), k, [](const Slot& s, std::uint32_t x) { return s.key < x; });
}

std::vector<ParamStore::Slot>::const_iterator ParamStore::slot(std::uint32_t k) const
{
    auto it = firstSlotFrom(k);
    return it != slots_.end() && it->key == k ? it : slots_.end();
}

bool ParamStore::has(std::uint16_t table, std::uint16_t param) const
{
    return slot(key(table, param)) != slots_.end();
}

std::optional<ParamBytes> ParamStore::find(std::uint16_t table, std::uint16_t param) const
{
    auto it = slot(key(table, param));
    if (it == slots_.end()) return std::nullopt;
    return ParamBytes(bytes_.data() + it->at, it->size);
}

void ParamStore::put(std::uint16_t table, std::uint16_t param, const std::vector<std::uint8_t>& value)
{
    put(table, param, value.data(), value.size());
}

void ParamStore::put(std::uint16_t table, std::uint16_t param, const std::uint8_t* value, std::size_t size)
{
    std::less<const std::uint8_t*> before;
    // std::less gives a total order even between unrelated pointers. A source inside bytes_ (for
    // example, from find) is copied first, because the insert or compact below can move those
    // bytes.
    if (size && !before(value, bytes_.data()) && before(value, bytes_.data() + bytes_.size())) {
        const std::vector<std::uint8_t> own(value, value + size);  // the store's own bytes move as it grows
        put(table, param, own);
        return;
    }
    const std::uint32_t k = key(table, param);
    // Turns the const_iterator from firstSlotFrom into a mutable one at the same position.
    auto it = slots_.begin() + (firstSlotFrom(k) - slots_.cbegin());
    // A new key gets an empty slot at its sorted position, which keeps slots_ ordered for
    // lower_bound.
    if (it == slots_.end() || it->key != k) it = slots_.insert(it, Slot{k, 0, 0});
    // When the size is unchanged, the value is overwritten in place. A new zero-length value just
    // keeps its empty slot.
    if (it->size == size) {
        if (size) std::memmove(bytes_.data() + it->at, value, size);
        return;
    }
    // The old bytes become unused. liveBytes_ stays equal to the sum of all slot sizes.
    liveBytes_ = liveBytes_ - it->size + size;
    it->size = size;
    it->at = bytes_.size();
    bytes_.insert(bytes_.end(), value, value + size);
    // Bounds the unused bytes: with 1000 live bytes, compaction runs once bytes_ exceeds 6096.
    if (bytes_.size() > 2 * liveBytes_ + 4096) compact();
}

void ParamStore::compact()
{
    std::vector<std::uint8_t> packed;
    packed.reserve(liveBytes_);
    // Copies each slot's bytes in key order into a fresh buffer, so unused bytes are dropped and
    // the offsets become dense.
    for (Slot& s : slots_) {
        const std::size_t at = packed.size();
        packed.insert(packed.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(s.at),
                      bytes_.begin() + static_cast<std::ptrdiff_t>(s.at + s.size));
        s.at = at;
    }
    bytes_ = std::move(packed);
}

void ParamStore::putText(std::uint16_t table, std::uint16_t param, const std::string& text)
{
    std::vector<std::uint8_t> v(text.begin(), text.end());
    const ParamSpec* s = spec(table, param);
    // Fixed-size kinds are NUL-padded or truncated to the schema size; logs and unknown keys keep
    // the text's length.
    if (s && s->kind != ParamKind::Log) v.resize(s->size, 0);
    put(table, param, v);
}

void ParamStore::putNumber(std::uint16_t table, std::uint16_t param, std::uint64_t value)
{
    const ParamSpec* s = spec(table, param);
    // An unknown parameter is stored as 4 bytes. At most 8 bytes get the value and any wider
    // remainder stays zero; 0x1234 at width 2 gives 34 12.
    std::size_t width = s ? s->size : 4;
    std::vector<std::uint8_t> v(width, 0);
    putLe(v.data(), value, std::min<std::size_t>(width, 8));
    put(table, param, v);
}

void ParamStore::remove(std::uint16_t table, std::uint16_t param)
{
    auto it = slot(key(table, param));
    // Removing an absent parameter does nothing. Its bytes stay in bytes_ until the next compact.
    if (it == slots_.end()) return;
    liveBytes_ -= it->size;
    slots_.erase(it);
}

std::uint64_t ParamStore::number(std::uint16_t table, std::uint16_t param) const
{
    std::optional<ParamBytes> v = find(table, param);
    // Reads at most the first 8 bytes.
    return v ? getLe(v->data(), std::min<std::size_t>(v->size(), 8)) : 0;
}

ParamResult ParamStore::access(std::uint16_t table, std::uint16_t param, std::size_t size,
                               std::optional<ParamBytes>& v) const
{
    v = find(table, param);
    if (!v) {
        // If the parameter is absent, the first slot at or after (table, 0) shows whether any
        // parameter of that table is stored. The schema also counts, so a removed known parameter
        // gives NoParam.
        auto first = firstSlotFrom(key(table, 0));
        bool tableExists = first != slots_.end() && (first->key >> 16) == table;
        for (const ParamSpec& sp : schema_) tableExists = tableExists || sp.table == table;
        return tableExists ? ParamResult::NoParam : ParamResult::NoTable;
    }
    const ParamSpec* s = spec(table, param);
    bool log = s && s->kind == ParamKind::Log;
    // Only logs accept any size; schema and unknown parameters alike must be asked with their
    // stored length.
    return !log && size != v->size() ? ParamResult::BadSize : ParamResult::Ok;
}

ParamResult ParamStore::get(std::uint16_t table, std::uint16_t param, std::uint8_t* out, std::size_t size) const
{
    std::optional<ParamBytes> v;
    ParamResult r = access(table, param, size, v);
    if (r != ParamResult::Ok) return r;
    // Only a log can differ in size here: a 10-byte log asked for 16 gets 10 bytes and 6 zeros,
    // and asked for 4 gets its first 4.
    std::size_t n = std::min(size, v->size());
    if (n) std::memcpy(out, v->data(), n);
    if (size > n) std::memset(out + n, 0, size - n);
    return ParamResult::Ok;
}

ParamResult ParamStore::set(std::uint16_t table, std::uint16_t param, const std::uint8_t* value, std::size_t size)
{
    std::optional<ParamBytes> v;
    // Set cannot create a parameter. A log may change length, but any other parameter keeps its
    // size.
    ParamResult r = access(table, param, size, v);
    if (r != ParamResult::Ok) return r;
    put(table, param, value, size);
    return ParamResult::Ok;
}

void ParamStore::load(const json& params, const std::string& where)
{
    if (params.is_null()) return;
    if (!params.is_object()) failAt(where, "expected an object of parameters");
    for (auto it = params.begin(); it != params.end(); ++it) {
        std::string at = where + "." + it.key();
        std::uint16_t table = 0, param = 0;
        const ParamSpec* s = nullptr;
        // The loop does not stop at a match, so if two schema entries share a name, the last one
        // wins.
        for (const ParamSpec& c : schema_)
            if (it.key() == c.name) s = &c;
        if (s) {
            table = s->table;
            param = s->param;
        } else if (parseKey(it.key(), table, param)) {
            s = spec(table, param);
        } else {
            failAt(at, "unknown parameter (a name or \"0xTTTT:P\")");
        }
        const json& v = it.value();
        // Null removes the parameter even when the key is an unknown "0xTTTT:P".
        if (v.is_null()) {
            remove(table, param);
            continue;
        }
        if (s && s->kind == ParamKind::Number) {
            // Accepts unsigned or non-negative integers only; floats and negatives are refused.
            if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<std::int64_t>() >= 0))
                failAt(at, "expected a number");
            std::uint64_t n = v.get<std::uint64_t>();
            // For a 2-byte parameter, 70000 >> 16 is nonzero and is refused. Size 8 skips the
            // test, which also avoids shifting by 64.
            if (s->size < 8 && n >> (8 * s->size)) failAt(at, "does not fit in " + std::to_string(s->size) + " bytes");
            putNumber(table, param, n);
            continue;
        }
        // Unknown keys land here too, so they cannot take a number.
        if (!v.is_string() && !v.is_object()) failAt(at, "expected a string or {\"hex\": ...}");
        std::vector<std::uint8_t> data = bytesFromJson(v, at);
        // Shorter text is NUL-padded; bytes must match exactly; logs and unknown keys take any
        // length.
        if (s && s->kind == ParamKind::Text) {
            if (data.size() > s->size) failAt(at, "longer than " + std::to_string(s->size) + " characters");
            data.resize(s->size, 0);
        } else if (s && s->kind == ParamKind::Bytes && data.size() != s->size) {
            failAt(at, "expected " + std::to_string(s->size) + " bytes");
        }
        put(table, param, std::move(data));
    }
}

json ParamStore::save() const
{
    json out = json::object();
    // Every schema name appears, with absent ones as null, so loading the result back removes them
    // again.
    for (const ParamSpec& s : schema_) {
        std::optional<ParamBytes> v = find(s.table, s.param);
        if (!v) {
            out[s.name] = nullptr;
            continue;
        }
        std::string text;
        const std::vector<std::uint8_t> value = v->copy();
        // Text loses its padding here and load pads it again. Text that is not printable falls
        // back to hex of the exact size, which load accepts.
        if (s.kind == ParamKind::Number) out[s.name] = number(s.table, s.param);
        else if (s.kind == ParamKind::Text && isPaddedText(value, text)) out[s.name] = text;
        else out[s.name] = bytesToJson(value, s.kind == ParamKind::Log);
    }
    // Values without a schema entry are written under "0xTTTT:P" keys, which parseKey reads back.
    for (const Slot& slot : slots_) {
        auto table = static_cast<std::uint16_t>(slot.key >> 16);
        auto param = static_cast<std::uint16_t>(slot.key & 0xFFFF);
        if (!spec(table, param)) out[keyText(table, param)] = bytesToJson(ParamBytes(bytes_.data() + slot.at, slot.size).copy(), true);
    }
    return out;
}

}  // namespace sim
