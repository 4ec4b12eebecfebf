#pragma once
// Strict reading of the machine file: every value is checked for its type and
// range, unknown keys are refused, and each error names where it is
// ("controllers[1].host: ...") so that a typo in a test machine is caught.
#include <nlohmann/json.hpp>

#include <vector>
#include <stdexcept>
#include <string>

namespace sim {

class MachineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A machine file or state too large to be one (it is not read in).
class MachineFileTooLarge : public MachineError {
public:
    using MachineError::MachineError;
};

class Fields {
public:
    // where: the location of this object, "" for the top level.
    Fields(const nlohmann::json& j, std::string where);

    bool has(const char* key) const;
    // The value (null when absent), taken as read; the caller checks its type.
    const nlohmann::json& raw(const char* key);
    std::string text(const char* key, const std::string& dflt);
    std::uint64_t number(const char* key, std::uint64_t dflt, std::uint64_t max);
    std::int64_t integer(const char* key, std::int64_t dflt, std::int64_t min, std::int64_t max);
    bool flag(const char* key, bool dflt);

    // "where.key", for messages and nested readers.
    std::string at(const std::string& key) const;
    [[noreturn]] void fail(const std::string& key, const std::string& what) const;
    // Refuses keys that were never read ("comment" is always allowed).
    void finish() const;

private:
    const nlohmann::json& j_;
    std::string where_;
    // The keys of j_ that were read, by address: an object has few, and most
    // keys asked for are absent (their defaults apply).
    std::vector<const std::string*> used_;
};

// "where[i]"
std::string indexed(const std::string& where, std::size_t i);
[[noreturn]] void failAt(const std::string& where, const std::string& what);

}  // namespace sim
