#pragma once
// A controller firmware's numbered parameter tables: one byte string per
// (table, parameter). The schema names the parameters the firmware knows,
// with their fixed sizes; a machine file may add others, drop known ones
// (a firmware without that parameter) or override any value.
//
// In the machine file a store is the "params" object of the firmware:
//
//   {"model": "QV-HR6000-16", "architectureId": 6, "lbaReordering": null,
//    "0x0407:6": {"hex": "00ff"}, "0x0403:99": "text"}
//
// A key is a schema name or "0xTTTT:P" (table in hexadecimal, parameter in
// decimal). A text parameter takes a string (NUL-padded to its size), a
// number parameter a number, a bytes parameter {"hex": ...} of its size; a
// log takes a string or hex of any length; null removes the parameter.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

enum class ParamKind {
    Text,    // fixed size, NUL-padded characters
    Number,  // fixed size 1, 2, 4 or 8, little-endian
    Bytes,   // fixed size, opaque
    Log,     // any size: a get returns as much as is asked, zero-padded
};

struct ParamSpec {
    std::uint16_t table;
    std::uint16_t param;
    std::uint32_t size;  // 0 for a log
    ParamKind kind;
    const char* name;
};

enum class ParamResult { Ok, NoTable, NoParam, BadSize };

// A stored value, read in place: valid until the store next changes.
class ParamBytes {
public:
    ParamBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::uint8_t operator[](std::size_t i) const { return data_[i]; }
    std::vector<std::uint8_t> copy() const { return std::vector<std::uint8_t>(data_, data_ + size_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

class ParamStore {
public:
    explicit ParamStore(std::vector<ParamSpec> schema);

    bool has(std::uint16_t table, std::uint16_t param) const;
    std::optional<ParamBytes> find(std::uint16_t table, std::uint16_t param) const;
    void put(std::uint16_t table, std::uint16_t param, const std::vector<std::uint8_t>& value);
    void put(std::uint16_t table, std::uint16_t param, const std::uint8_t* value, std::size_t size);
    void putText(std::uint16_t table, std::uint16_t param, const std::string& text);
    void putNumber(std::uint16_t table, std::uint16_t param, std::uint64_t value);
    void remove(std::uint16_t table, std::uint16_t param);
    // The parameter as a little-endian number; 0 when absent.
    std::uint64_t number(std::uint16_t table, std::uint16_t param) const;

    // What the get and set commands do: size bytes to or from the caller.
    // A fixed-size parameter must be asked with its own size.
    ParamResult get(std::uint16_t table, std::uint16_t param, std::uint8_t* out, std::size_t size) const;
    ParamResult set(std::uint16_t table, std::uint16_t param, const std::uint8_t* value, std::size_t size);

    // Applies a machine file's "params" on top of what the store holds;
    // throws MachineError naming where.
    void load(const nlohmann::json& params, const std::string& where);
    nlohmann::json save() const;

private:
    static std::uint32_t key(std::uint16_t table, std::uint16_t param) { return std::uint32_t(table) << 16 | param; }
    const ParamSpec* spec(std::uint16_t table, std::uint16_t param) const;
    std::size_t sizeOf(std::uint16_t table, std::uint16_t param) const;

    // Where a value lies in bytes_.
    struct Slot {
        std::uint32_t key;
        std::size_t at;
        std::size_t size;
    };
    std::vector<Slot>::const_iterator firstSlotFrom(std::uint32_t key) const;
    std::vector<Slot>::const_iterator slot(std::uint32_t key) const;
    // Ok when a value of size may be read or written there; v is the
    // stored value. Otherwise why not.
    ParamResult access(std::uint16_t table, std::uint16_t param, std::size_t size, std::optional<ParamBytes>& v) const;
    // Drops the bytes no slot points at any more.
    void compact();

    std::vector<ParamSpec> schema_;
    // The values back to back, in slots ordered by key: a firmware holds
    // hundreds, and every run copies the machine, so the store is kept in
    // two blocks rather than one per value.
    std::vector<Slot> slots_;
    std::vector<std::uint8_t> bytes_;
    std::size_t liveBytes_ = 0;
};

// {"hex": ...} or a plain string for bytes that are printable text.
nlohmann::json bytesToJson(const std::vector<std::uint8_t>& data, bool allowText);
// A string or {"hex": ...}; throws MachineError naming where.
std::vector<std::uint8_t> bytesFromJson(const nlohmann::json& v, const std::string& where);

}  // namespace sim
