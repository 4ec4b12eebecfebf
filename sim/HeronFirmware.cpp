/*
 * Builds the newer-family firmware from its machine-file slot, saves it back, and carries out each
 * command packet. The constructor stacks the schema extensions, fills every default and only then
 * loads the file's parameters, so a value in the file overrides any default. execute checks the
 * fault lists, then the opcode table, then the unit commands, and refuses anything else as an
 * invalid opcode. Parameter reads and writes go first to the extension renderers, then to the unit
 * model, and last to the plain parameter store.
 */
#include "sim/HeronFirmware.h"

#include "sim/Bytes.h"
#include "sim/FirmwareTables.h"
#include "sim/JsonFields.h"
#include "sim/SimMachine.h"

#include <cstring>

namespace sim {

using nlohmann::json;

namespace {

// Refusals are written across the whole 1024-byte packet, not just the command area.
const std::size_t kPacketSize = 1024;
const std::size_t kHeronRecordHead = 8;  // ParameterRecord before the value

}  // namespace

HeronFirmware::HeronFirmware(const Controller& c, const std::string& where)
    : params_(withExtensions(withEnclosureParams(withSchedules(withBattery(heronSchema()))))),
      host_(c.host),
      units_(UnitFamily::Heron, c.host),
      enclosures_(c.enclosures, "enclosures")
{
    const json& slot = c.firmware;
    Fields in(slot, where);
    const json& params = in.raw("params");
    // The architecture is read before params_.load so that the identity defaults match the
    // generation the file names.
    unsigned arch = c.driver == "qv-nv" ? 8 : 4;
    if (params.is_object() && params.contains("architectureId") && params["architectureId"].is_number_unsigned())
        arch = params["architectureId"].get<unsigned>();
    putDefaultIdentity(params_, arch, c.host);
    putDefaultBattery(params_);
    putDefaultSchedules(params_, arch);
    putEnclosureDefaults(params_, enclosures_);
    putDefaultExtensions(params_, arch);
    params_.load(params, in.at("params"));
    units_.load(in.raw("drives"), in.raw("units"), where);
    // taskStep is limited to 0–100 and moves every running task on once, at start.
    taskStep_ = static_cast<unsigned>(in.number("taskStep", 0, 100));
    units_.advanceTasks(taskStep_);
    // The controller starts with the image flashed last time.
    const std::string pending = in.text("pendingFirmware", "");
    // pendingVersion_ is not set from this key, so save writes "pendingFirmware" only after
    // another download in this run.
    if (!pending.empty()) params_.putText(kInfoTable, 3, pending);

    const json& events = in.raw("events");
    if (!events.is_null() && !events.is_array()) in.fail("events", "expected an array");
    for (std::size_t i = 0; events.is_array() && i < events.size(); ++i) {
        Fields f(events[i], indexed(in.at("events"), i));
        HeronEvent e;
        e.sequence = static_cast<std::uint32_t>(f.number("sequence", 0, 0xFFFFFFFF));
        e.time = static_cast<std::uint32_t>(f.number("time", 0, 0xFFFFFFFF));
        e.code = static_cast<std::uint16_t>(f.number("code", 0, 0xFFFF));
        e.severity = static_cast<std::uint8_t>(f.number("severity", 3, 255));
        e.byte11 = static_cast<std::uint8_t>(f.number("byte11", 0, 255));
        e.byte12 = static_cast<std::uint8_t>(f.number("byte12", 0, 255));
        e.parameter = f.text("parameter", "");
        e.text = f.text("text", "");
        f.finish();
        // A sequence of 0 takes the next number, so a 0 after an event numbered 5 becomes 6.
        if (e.sequence == 0) e.sequence = events_.empty() ? 1 : events_.back().sequence + 1;
        // Sequences must rise strictly; an explicit number equal to or below the previous one
        // fails.
        if (!events_.empty() && e.sequence <= events_.back().sequence)
            f.fail("sequence", "expected a sequence number above the one before");
        // The check comes before the push, so a file with 257 events fails on the 257th.
        if (events_.size() == kEventCapacity)
            in.fail("events", "more than " + std::to_string(kEventCapacity) + " events");
        events_.push_back(e);
    }

    // A slot without "driver" still goes through Fields with an empty object, so every driver
    // value falls back to its default.
    static const json empty = json::object();
    Fields d(in.has("driver") ? in.raw("driver") : empty, in.at("driver"));
    driverVersion_ = d.text("version", driverVersion_);
    if (driverVersion_.size() > 38) d.fail("version", "longer than 38 characters");
    // Each default is the member's current value, so an absent key leaves the initializer's value.
    srlLowest_ = static_cast<unsigned>(d.number("srlLowest", srlLowest_, 0xFFFF));
    srlHighest_ = static_cast<unsigned>(d.number("srlHighest", srlHighest_, 0xFFFF));
    srl_ = static_cast<unsigned>(d.number("srl", srl_, 0xFFFF));
    wordA_ = static_cast<unsigned>(d.number("wordA", wordA_, 0xFFFF));
    wordB_ = static_cast<unsigned>(d.number("wordB", wordB_, 0xFFFF));
    locked = d.flag("locked", false);
    lockedUntil = d.integer("lockedUntil", -1, 0, INT64_MAX);
    d.finish();
    in.finish();
}

json HeronFirmware::save() const
{
    json j;
    j["params"] = params_.save();
    j["drives"] = units_.saveDrives();
    j["units"] = units_.saveUnits();
    // A zero taskStep is left out, and loading treats the absent key as 0.
    if (taskStep_) j["taskStep"] = taskStep_;
    j["events"] = json::array();
    for (const HeronEvent& e : events_) {
        j["events"].push_back({{"sequence", e.sequence}, {"time", e.time}, {"code", e.code},
                               {"severity", e.severity}, {"byte11", e.byte11}, {"byte12", e.byte12},
                               {"parameter", e.parameter}, {"text", e.text}});
    }
    j["driver"] = {{"version", driverVersion_}, {"srlLowest", srlLowest_}, {"srlHighest", srlHighest_},
                   {"srl", srl_}, {"wordA", wordA_}, {"wordB", wordB_}, {"locked", locked}};
    // lockedUntil is saved only with a held lock; when absent, it loads as -1, a lock that never
    // lapses.
    if (locked && lockedUntil >= 0) j["driver"]["lockedUntil"] = lockedUntil;
    if (!pendingVersion_.empty()) j["pendingFirmware"] = pendingVersion_;
    return j;
}

void HeronFirmware::postEvent(HeronEvent e)
{
    // Any sequence the caller set is replaced. With 256 events numbered 1 to 256, the new one gets
    // 257 and event 1 is dropped.
    e.sequence = events_.empty() ? 1 : events_.back().sequence + 1;
    events_.push_back(std::move(e));
    if (events_.size() > kEventCapacity) events_.erase(events_.begin());
}

void HeronFirmware::compatibilityRecord(std::uint8_t* out, std::size_t size) const
{
    // The record starts zeroed, so the bytes between the written fields (40–43, 46–49, 56 onward)
    // stay 0.
    std::uint8_t record[128] = {};
    // A version of 38 characters fills its field with no terminator.
    std::memcpy(record, driverVersion_.data(), std::min<std::size_t>(driverVersion_.size(), 38));
    putU16(record + 38, static_cast<std::uint16_t>(srlHighest_));
    putU16(record + 44, static_cast<std::uint16_t>(srlLowest_));
    putU16(record + 50, static_cast<std::uint16_t>(srl_));
    putU16(record + 52, static_cast<std::uint16_t>(wordA_));
    putU16(record + 54, static_cast<std::uint16_t>(wordB_));
    // A caller's buffer shorter than 128 bytes receives only the record's first size bytes.
    std::memcpy(out, record, std::min(size, sizeof record));
}

std::uint16_t HeronFirmware::tableOf(std::uint16_t wireTable)
{
    // Every table id goes out with bit 15 set; only the battery table and the
    // schedule tables carry it in their own ids.
    auto t = static_cast<std::uint16_t>(wireTable & 0x7FFF);
    // Wire 0x8006 becomes 0x0006, a high table, and goes back to 0x8006; wire 0x8403 becomes
    // 0x0403.
    bool high = t == 0x0006 || t == 0x040C || (t >= 0x0410 && t <= 0x0416);
    return high ? static_cast<std::uint16_t>(t | 0x8000) : t;
}

void HeronFirmware::describe(const std::uint8_t* packet, const std::uint8_t* data, std::size_t dataLen, json& key)
{
    std::uint8_t opcode = packet[128];
    key["opcode"] = opcode;
    // An add-drives or import command of one port is matched by that port.
    if (opcode == 0x06 || opcode == 0x07) {
        unsigned bits = 0, port = 0;
        for (unsigned p = 0; p < 256; ++p) {
            // The port mask starts at command byte 8; port p is bit p % 8 of byte 8 + p / 8.
            if ((packet[128 + 8 + p / 8] & (1u << (p % 8))) == 0) continue;
            ++bits;
            port = p;
        }
        // A mask naming several ports, or none, adds no port to the key.
        if (bits == 1) key["port"] = port;
    }
    // The table and parameter come from the record header, so they are added only when the data
    // holds its 8 bytes.
    if ((opcode == 0x52 || opcode == 0x53) && dataLen >= kHeronRecordHead) {
        key["table"] = tableOf(getU16(data));
        key["param"] = getU16(data + 2);
    }
    if (opcode == 0x10) describeEnclosureCommand(packet + 128, key);
}

const std::vector<std::pair<std::uint8_t, HeronFirmware::Handler>>& HeronFirmware::handlers()
{
    static const std::vector<std::pair<std::uint8_t, Handler>> table = {
        {0x52, &HeronFirmware::getParameter},
        {0x53, &HeronFirmware::setParameter},
        {0x1E, &HeronFirmware::batteryTest},
        {0x11, &HeronFirmware::noDataCommand},
        {0xF1, &HeronFirmware::scsiCommand},
        {0xB1, &HeronFirmware::ataCommand},
        {0x06, &HeronFirmware::autoDetect},
        {0x5B, &HeronFirmware::postEventCommand},
        {0x56, &HeronFirmware::downloadImage},
        {0x10, &HeronFirmware::enclosureCommand},
    };
    return table;
}

void HeronFirmware::execute(Faults& faults, const json& key, std::uint8_t* packet, std::uint8_t* data, std::size_t dataLen)
{
    // answerBytes starts at SIZE_MAX, meaning an enclosure answer is not cut short.
    Command c{packet, packet + 128, data, dataLen, SIZE_MAX};
    c.cmd[4] = 0;
    // A matching "controller" fault refuses the command before any handler runs.
    if (const Fault* f = faults.hit("controller", key)) {
        refuse(c, refusalFromFault(*f));
        return;
    }
    if (c.cmd[0] == 0x10 && faults.any("enclosure")) {
        // An "enclosure" fault without "bytes" cuts the answer to 0 bytes.
        if (const Fault* f = faults.hit("enclosure", key)) c.answerBytes = f->entry.value("bytes", 0u);
    }
    for (const auto& h : handlers()) {
        if (h.first == c.cmd[0]) {
            (this->*h.second)(c);
            return;
        }
    }
    // Opcodes missing from the table may still be unit commands; only when those decline is the
    // command refused.
    if (unitCommand(c)) return;
    refuse(c, heronRefusal(kErrInvalidOpcode));
}

void HeronFirmware::refuse(Command& c, const Refusal& r)
{
    writeHeronRefusal(c.packet, kPacketSize, r);
}

namespace {

unsigned heronCodeOf(ParamResult r)
{
    switch (r) {
    case ParamResult::NoTable: return kErrNoTable;
    case ParamResult::NoParam: return kErrNoParam;
    case ParamResult::BadSize: return kErrParamSize;
    case ParamResult::Ok: break;
    }
    // Only reached for Ok, which the callers never pass here since they refuse only on other
    // results.
    return 0;
}

// 0 when the data area holds a whole ParameterRecord, else the refusal.
unsigned recordError(const std::uint8_t* data, std::size_t dataLen)
{
    // The size at byte 4 must fit in the data after the header: with dataLen 12, a size of 4
    // passes and 5 is refused. The first test keeps the subtraction from wrapping.
    if (dataLen < kHeronRecordHead || getU16(data + 4) > dataLen - kHeronRecordHead) return kErrSglSize;
    if (!(getU16(data) & 0x8000)) return kErrNoTable;
    return 0;
}

}  // namespace

// The data area is a ParameterRecord: u16 table | 0x8000, u16 parameter,
// u16 size, u16 0, then the value. A table id without bit 15 names no table.
void HeronFirmware::getParameter(Command& c)
{
    if (unsigned e = recordError(c.data, c.dataLen)) {
        refuse(c, heronRefusal(e));
        return;
    }
    std::uint16_t table = tableOf(getU16(c.data)), param = getU16(c.data + 2);
    // Extensions win over the unit model, and the unit model over the store, so a parameter
    // rendered by two of them is answered by the first.
    ParamResult r = rendersExtension(table, param) ? getExtension(table, param, c.data + kHeronRecordHead, getU16(c.data + 4))
                    : units_.answers(params_, table, param)
                        ? units_.get(table, param, c.data + kHeronRecordHead, getU16(c.data + 4))
                        : params_.get(table, param, c.data + kHeronRecordHead, getU16(c.data + 4));
    if (r != ParamResult::Ok) refuse(c, heronRefusal(heronCodeOf(r)));
}

void HeronFirmware::setParameter(Command& c)
{
    if (unsigned e = recordError(c.data, c.dataLen)) {
        refuse(c, heronRefusal(e));
        return;
    }
    std::uint16_t table = tableOf(getU16(c.data)), param = getU16(c.data + 2);
    // Writes follow the same order as reads, so a set reaches the same owner a get would read
    // from.
    ParamResult r = rendersExtension(table, param) ? setExtension(table, param, c.data + kHeronRecordHead, getU16(c.data + 4))
                    : units_.answers(params_, table, param)
                        ? units_.set(table, param, c.data + kHeronRecordHead, getU16(c.data + 4))
                        : params_.set(table, param, c.data + kHeronRecordHead, getU16(c.data + 4));
    if (r != ParamResult::Ok) refuse(c, heronRefusal(heronCodeOf(r)));
}

}  // namespace sim
