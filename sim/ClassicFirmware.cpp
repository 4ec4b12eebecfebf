/*
 * Emulates the classic controller firmware's pass-through commands. The constructor loads
 * parameters, drives and units, the task step, the event queue, the error log and a pending image
 * from the controller's firmware JSON, and save writes those fields back. execute clears the
 * packet's status bytes, lets a matching injected fault refuse the command, and otherwise
 * dispatches on packet[0] through the handlers table, then unitCommand, then an unsupported-opcode
 * refusal. describe builds the key that faults are matched against from the same packet and data
 * layout the handlers read.
 */
#include "sim/ClassicFirmware.h"

#include "sim/Bytes.h"
#include "sim/FirmwareTables.h"
#include "sim/JsonFields.h"
#include "sim/SimMachine.h"

#include <algorithm>
#include <cstring>

namespace sim {

using nlohmann::json;

namespace {

// Table id in data bytes 0–1, parameter number in byte 2, the size's low byte in byte 3.
const std::size_t kClassicRecordHead = 4;  // ClassicParameterRecord before the value

// Gives 0 for Ok; callers use it only once the result is not Ok.
unsigned classicCodeOf(ParamResult r)
{
    switch (r) {
    case ParamResult::NoTable: return kClassicNoTable;
    case ParamResult::NoParam: return kClassicNoParam;
    case ParamResult::BadSize: return kClassicBadSize;
    case ParamResult::Ok: break;
    }
    return 0;
}

}  // namespace

ClassicFirmware::ClassicFirmware(const Controller& c, const std::string& where)
    : params_(classicSchema()), units_(UnitFamily::Classic, c.host)
{
    Fields in(c.firmware, where);
    putDefaultIdentity(params_, 0, c.host);
    params_.load(in.raw("params"), in.at("params"));
    units_.load(in.raw("drives"), in.raw("units"), where);
    // Accepted from 0 to 100, defaulting to 0; the step is applied to the units' background tasks
    // as soon as they are loaded.
    taskStep_ = static_cast<unsigned>(in.number("taskStep", 0, 100));
    units_.advanceTasks(taskStep_);
    const json& events = in.raw("events");
    if (!events.is_null() && !events.is_array()) in.fail("events", "expected an array");
    for (std::size_t i = 0; events.is_array() && i < events.size(); ++i) {
        Fields f(events[i], indexed(in.at("events"), i));
        ClassicEvent e;
        e.code = static_cast<std::uint8_t>(f.number("code", 0, 255));
        e.parameter = static_cast<std::uint8_t>(f.number("parameter", 0, 255));
        f.finish();
        // A list longer than kEventCapacity fails the load instead of dropping events.
        if (events_.size() == kEventCapacity)
            in.fail("events", "more than " + std::to_string(kEventCapacity) + " events");
        events_.push_back(e);
    }
    errorLog_ = in.text("errorLog", errorLog_);
    // The controller starts with the image flashed last time.
    const std::string pending = in.text("pendingFirmware", "");
    // The image goes into info table parameter 3; pendingVersion_ is not set here, so save leaves
    // pendingFirmware out unless it has been set since.
    if (!pending.empty()) params_.putText(kInfoTable, 3, pending);
    in.finish();
}

json ClassicFirmware::save() const
{
    json j;
    j["params"] = params_.save();
    j["drives"] = units_.saveDrives();
    j["units"] = units_.saveUnits();
    // Omitted when zero, which loads back as the same default.
    if (taskStep_) j["taskStep"] = taskStep_;
    j["events"] = json::array();
    for (const ClassicEvent& e : events_) j["events"].push_back({{"code", e.code}, {"parameter", e.parameter}});
    j["errorLog"] = errorLog_;
    if (!pendingVersion_.empty()) j["pendingFirmware"] = pendingVersion_;
    return j;
}

void ClassicFirmware::describe(const std::uint8_t* packet, const std::uint8_t* data, std::size_t dataLen, json& key)
{
    key["opcode"] = packet[0];
    // A scan or an import of one port is matched by that port.
    const std::uint32_t mask = getU32(packet + 8);
    if ((packet[0] == 0x06 || packet[0] == 0x07) && mask != 0 && (mask & (mask - 1)) == 0) {
        unsigned port = 0;
        while ((mask >> port) != 1) ++port;
        key["port"] = port;
    }
    // Table and parameter come from the record head, and only when the data area is large enough
    // to hold it.
    if ((packet[0] == 0x52 || packet[0] == 0x53) && dataLen >= kClassicRecordHead) {
        key["table"] = getU16(data);
        key["param"] = data[2];
    }
}

const std::vector<std::pair<std::uint8_t, ClassicFirmware::Handler>>& ClassicFirmware::handlers()
{
    // Scanned in order with the first match taken; opcodes 0x11 and 0xB1 share one handler.
    static const std::vector<std::pair<std::uint8_t, Handler>> table = {
        {0x52, &ClassicFirmware::getParameter},
        {0x53, &ClassicFirmware::setParameter},
        {0x59, &ClassicFirmware::readErrorLog},
        {0x5C, &ClassicFirmware::fetchEvent},
        {0x11, &ClassicFirmware::ataCommand},
        {0xB1, &ClassicFirmware::ataCommand},
        {0x56, &ClassicFirmware::downloadImage},
    };
    return table;
}

void ClassicFirmware::execute(Faults& faults, const json& key, std::uint8_t* packet, std::uint8_t* data, std::size_t dataLen)
{
    Command c{packet, data, dataLen};
    // Status and flags start at zero, so a handler that does not refuse leaves a success.
    packet[4] = 0;
    packet[5] = 0;
    // A matching fault replaces the command entirely: no handler runs.
    if (const Fault* f = faults.hit("controller", key)) {
        refuse(c, refusalFromFault(*f));
        return;
    }
    for (const auto& h : handlers()) {
        if (h.first == packet[0]) {
            (this->*h.second)(c);
            return;
        }
    }
    if (unitCommand(c)) return;
    refuse(c, classicRefusal(kClassicUnsupportedOpcode));
}

void ClassicFirmware::refuse(Command& c, const Refusal& r)
{
    // A status of 0 is written as 0xC1, so a refused command never reads as a success.
    c.packet[4] = static_cast<std::uint8_t>(r.status ? r.status : 0xC1);
    c.packet[5] = static_cast<std::uint8_t>(r.flags);
}

// The record carries only the low byte of the size; the size is what the
// data area holds past the record's head.
void ClassicFirmware::getParameter(Command& c)
{
    // A data area shorter than the record head is refused as a bad size; packet byte 3 is passed
    // on only to the unit parameters.
    if (c.dataLen < kClassicRecordHead) {
        refuse(c, classicRefusal(kClassicBadSize));
        return;
    }
    std::uint16_t table = getU16(c.data), param = c.data[2];
    ParamResult r = units_.answers(params_, table, param)
                        ? units_.get(table, param, c.data + kClassicRecordHead, c.dataLen - kClassicRecordHead, c.packet[3])
                        : params_.get(table, param, c.data + kClassicRecordHead, c.dataLen - kClassicRecordHead);
    if (r != ParamResult::Ok) refuse(c, classicRefusal(classicCodeOf(r)));
}

void ClassicFirmware::setParameter(Command& c)
{
    if (c.dataLen < kClassicRecordHead) {
        refuse(c, classicRefusal(kClassicBadSize));
        return;
    }
    std::uint16_t table = getU16(c.data), param = c.data[2];
    ParamResult r = units_.answers(params_, table, param)
                        ? units_.set(table, param, c.data + kClassicRecordHead, c.dataLen - kClassicRecordHead)
                        : params_.set(table, param, c.data + kClassicRecordHead, c.dataLen - kClassicRecordHead);
    if (r != ParamResult::Ok) refuse(c, classicRefusal(classicCodeOf(r)));
}

void ClassicFirmware::readErrorLog(Command& c)
{
    // A 10-byte log in a 16-byte buffer gives the log followed by 6 zero bytes; a longer log is
    // cut at the buffer's end.
    std::size_t n = std::min(errorLog_.size(), c.dataLen);
    if (n) std::memcpy(c.data, errorLog_.data(), n);
    if (c.dataLen > n) std::memset(c.data + n, 0, c.dataLen - n);
}

// Dequeues the oldest event; an empty queue answers code 0, "AEN queue empty".
void ClassicFirmware::fetchEvent(Command& c)
{
    if (c.dataLen < 2) {
        refuse(c, classicRefusal(kClassicBadSize));
        return;
    }
    // e keeps its default value when the queue is empty; with repeatEvent set, the front event is
    // answered but stays queued.
    ClassicEvent e;
    if (!events_.empty()) {
        e = events_.front();
        if (!repeatEvent) events_.pop_front();
    }
    c.data[0] = e.code;
    c.data[1] = e.parameter;
}

}  // namespace sim
