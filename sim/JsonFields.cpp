/*
 * Reads one JSON object of the machine file strictly. A Fields wraps the object with its location,
 * and the typed readers (text, number, integer, flag) all go through raw, which records each key
 * read. finish then refuses any key no reader asked for. Errors are thrown as MachineError with
 * the location prefixed, so the callers must read every accepted key before calling finish.
 */
#include "sim/JsonFields.h"

#include <algorithm>

namespace sim {

using nlohmann::json;

// At the top level the location is empty and the message stands alone; otherwise it becomes
// "where: what".
void failAt(const std::string& where, const std::string& what)
{
    throw MachineError(where.empty() ? what : where + ": " + what);
}

std::string indexed(const std::string& where, std::size_t i)
{
    return where + "[" + std::to_string(i) + "]";
}

// The object is held by reference, so it must outlive this reader, and the addresses kept in used_
// stay valid only while it is not changed.
Fields::Fields(const json& j, std::string where) : j_(j), where_(std::move(where))
{
    if (!j_.is_object()) failAt(where_, "expected an object");
}

std::string Fields::at(const std::string& key) const
{
    return where_.empty() ? key : where_ + "." + key;
}

void Fields::fail(const std::string& key, const std::string& what) const
{
    failAt(at(key), what);
}

bool Fields::has(const char* key) const
{
    return j_.contains(key);
}

// An absent key and an explicit null both come back as null, so every typed reader gives its
// default for either. Only a found key is marked as read.
const json& Fields::raw(const char* key)
{
    static const json null;
    auto it = j_.find(key);
    if (it == j_.end()) return null;
    if (std::find(used_.begin(), used_.end(), &it.key()) == used_.end()) used_.push_back(&it.key());
    return *it;
}

std::string Fields::text(const char* key, const std::string& dflt)
{
    const json& v = raw(key);
    if (v.is_null()) return dflt;
    if (!v.is_string()) fail(key, "expected a string");
    return v.get<std::string>();
}

std::uint64_t Fields::number(const char* key, std::uint64_t dflt, std::uint64_t max)
{
    const json& v = raw(key);
    if (v.is_null()) return dflt;
    // Floats and negative integers are refused. A non-negative signed value is accepted, because
    // the parser may store small positive numbers either way.
    if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<std::int64_t>() >= 0))
        fail(key, "expected a number from 0 to " + std::to_string(max));
    std::uint64_t n = v.get<std::uint64_t>();
    if (n > max) fail(key, "expected a number from 0 to " + std::to_string(max));
    return n;
}

std::int64_t Fields::integer(const char* key, std::int64_t dflt, std::int64_t min, std::int64_t max)
{
    const json& v = raw(key);
    if (v.is_null()) return dflt;
    // An unsigned value above max is refused before get<std::int64_t>, which would wrap it: 2^63
    // would read as negative and could pass the min and max tests.
    const bool fits = v.is_number_integer() &&
                      !(v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) &&
                      v.get<std::int64_t>() >= min && v.get<std::int64_t>() <= max;
    if (!fits) fail(key, "expected a number from " + std::to_string(min) + " to " + std::to_string(max));
    return v.get<std::int64_t>();
}

bool Fields::flag(const char* key, bool dflt)
{
    const json& v = raw(key);
    if (v.is_null()) return dflt;
    if (!v.is_boolean()) fail(key, "expected true or false");
    return v.get<bool>();
}

void Fields::finish() const
{
    // Keys are matched by address against those raw recorded, so only keys of this very object
    // count.
    for (auto it = j_.begin(); it != j_.end(); ++it) {
        if (it.key() != "comment" && std::find(used_.begin(), used_.end(), &it.key()) == used_.end())
            fail(it.key(), "unknown key");
    }
}

}  // namespace sim
