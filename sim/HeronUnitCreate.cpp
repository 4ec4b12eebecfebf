// The newer firmware's create (0x74): the descriptor records in pre-order
// become a unit of the model on free drives, then the LUN records carve it.
#include "sim/Bytes.h"
#include "sim/HeronFirmware.h"

#include <nlohmann/json.hpp>

namespace sim {

namespace {

// Every descriptor, drive and LUN record is this many bytes, so the data length in the command
// must be a whole number of records.
constexpr std::size_t kRecordSize = 20;

// Walks the records in order. take consumes a record and peek only looks; both give null past
// count, so a parser never reads beyond the stated length.
struct RecordReader {
    const std::uint8_t* data;
    std::size_t count;
    std::size_t next = 0;
    const std::uint8_t* take() { return next < count ? data + kRecordSize * next++ : nullptr; }
    const std::uint8_t* peek() const { return next < count ? data + kRecordSize * next : nullptr; }
};

// children drive records of type 12; false when one is missing.
bool readDrives(RecordReader& r, unsigned children, nlohmann::json& node)
{
    // Each drive record gives its type in byte 1 and its port in byte 3; any other record type
    // ends the unit as malformed.
    node["drives"] = nlohmann::json::array();
    for (unsigned i = 0; i < children; ++i) {
        const std::uint8_t* d = r.take();
        if (!d || d[1] != 12) return false;
        node["drives"].push_back(d[3]);
    }
    return true;
}

}  // namespace

// Gives the number of the unit the model made, or -1 when the records do not describe a unit.
int HeronFirmware::createFromRecords(const Command& c)
{
    nlohmann::json unit;
    if (!unitFromRecords(c, unit)) return -1;
    return units_.createUnit(unit);
}

bool HeronFirmware::unitFromRecords(const Command& c, nlohmann::json& out)
{
    const std::size_t length = getU16(c.cmd + 6);
    // After this check there is at least one whole record within the data, so top below is never
    // null.
    if (length == 0 || length % kRecordSize != 0 || length > c.dataLen) return false;
    RecordReader r{c.data, length / kRecordSize};
    const std::uint8_t* top = r.take();
    // The top record holds the child count in byte 0, the type in byte 1, the stripe in byte 2
    // and, for a childless unit, the drive port in byte 3.
    const unsigned children = top[0], type = top[1], stripe = top[2];
    nlohmann::json unit;
    if (children == 0) {
        const char* kind = type == 11 ? "single" : type == 12 ? "cbod" : type == 13 ? "spare" : type == 15 ? "jbod" : nullptr;
        if (!kind) return false;
        unit = {{"type", kind}, {"drives", {top[3]}}};
    } else if (type == 0 && r.peek() && (r.peek()[1] == 2 || r.peek()[1] == 5)) {
        const bool raid10 = r.peek()[1] == 2;
        unit = {{"type", raid10 ? "raid10" : "raid50"}, {"stripe", raid10 ? stripe : r.peek()[2]}, {"subunits", nlohmann::json::array()}};
        for (unsigned s = 0; s < children; ++s) {
            const std::uint8_t* sub = r.take();
            if (!sub || sub[1] != (raid10 ? 2 : 5)) return false;
            nlohmann::json node = {{"type", raid10 ? "raid1" : "raid5"}};
            if (!raid10) node["stripe"] = sub[2];
            if (!readDrives(r, sub[0], node)) return false;
            unit["subunits"].push_back(node);
        }
    } else if (type == 0 || type == 2 || type == 5 || type == 7) {
        unit = {{"type", type == 0 ? "raid0" : type == 2 ? "raid1" : type == 5 ? "raid5" : "raid6"}};
        if (type != 2) unit["stripe"] = stripe;
        // raid6 carries one record of type 0x30 before its drives, which is checked and skipped.
        if (type == 7) {
            const std::uint8_t* extra = r.take();
            if (!extra || extra[1] != 0x30) return false;
        }
        if (!readDrives(r, children, unit)) return false;
    } else {
        return false;
    }
    // Any records left are LUNs of type 0x80, each with a 64-bit size. Example: 0x1000 at byte 12
    // and 1 at byte 16 give 0x100001000.
    if (r.peek()) {
        unit["volumes"] = nlohmann::json::array();
        while (const std::uint8_t* v = r.take()) {
            if (v[1] != 0x80) return false;
            unit["volumes"].push_back(static_cast<std::uint64_t>(getU32(v + 12)) |
                                      static_cast<std::uint64_t>(getU32(v + 16)) << 32);
        }
    }
    // out is written only on success.
    out = unit;
    return true;
}

}  // namespace sim
