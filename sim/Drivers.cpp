/*
 * Decodes the two drivers' ioctl buffers and hands each command to the controller's firmware. Each
 * ioctl checks the request number first, then that the buffer holds the fixed head plus the data
 * length that head declares. Fault keys are built only when the machine lists faults, and on the
 * newer driver a "driver" fault can answer a whole request. flush writes the firmware state back
 * into the controller's slots, and the enclosures too for the newer driver. copyFor builds a
 * front-end for another controller from a copy of the current firmware object.
 */
#include "sim/Drivers.h"

#include "sim/Bytes.h"
#include "sim/SimMachine.h"

#include <cerrno>
#include <chrono>

namespace sim {

using nlohmann::json;

namespace {

const std::size_t kClassicHead = 1024;  // data length, packet
const std::size_t kHeronHead = 1536;    // header, packet
// Every event record has this size, and the newer driver's event requests need at least this much
// data.
const std::size_t kEventRecord = 112;

// Writes a driver event record: sequence, time, code, severity, two bytes
// passed through, then the parameter and the controller's text, each
// NUL-terminated, within bytes 14 to 111.
void putEvent(std::uint8_t* out, const HeronEvent& e)
{
    putU32(out, e.sequence);
    putU32(out + 4, e.time);
    putU16(out + 8, e.code);
    out[10] = e.severity;
    out[11] = e.byte11;
    out[12] = e.byte12;
    out[13] = 0;
    std::size_t at = 14;
    for (const std::string* t : {&e.parameter, &e.text}) {
        // Characters stop at byte 110 so that a terminator fits. For example, parameter "abc"
        // fills bytes 14 to 16, its NUL goes in byte 17, and the text starts at byte 18. If the
        // parameter reaches byte 110, its NUL takes byte 111 and the text is dropped.
        for (std::size_t i = 0; i < t->size() && at < kEventRecord - 1; ++i) out[at++] = static_cast<std::uint8_t>((*t)[i]);
        if (at < kEventRecord) out[at++] = 0;
    }
    while (at < kEventRecord) out[at++] = 0;
}

// The lock's time-out runs on the real clock, also across runs.
std::int64_t realTimeMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

ClassicDriver::ClassicDriver(SimMachine& machine, Controller& controller, const std::string& where)
    : machine_(machine), controller_(controller), firmware_(controller, where)
{
}

ClassicDriver::ClassicDriver(SimMachine& machine, Controller& controller, const ClassicFirmware& firmware)
    : machine_(machine), controller_(controller), firmware_(firmware)
{
}

std::unique_ptr<Device> ClassicDriver::copyFor(SimMachine& machine, Controller& controller) const
{
    return std::unique_ptr<Device>(new ClassicDriver(machine, controller, firmware_));
}

int ClassicDriver::ioctl(unsigned long request, std::uint8_t* buf, std::size_t len, int& result)
{
    if (request != 31 && request != 28) return ENOTTY;
    if (!buf || len < kClassicHead) return EINVAL;
    std::uint32_t dataLen = getU32(buf);
    // len is at least 1024 here, so the subtraction cannot wrap.
    if (dataLen > len - kClassicHead) return EINVAL;
    std::uint8_t* packet = buf + 512;
    std::uint8_t* data = buf + kClassicHead;
    // Fault keys are built only for a machine with faults: most have none.
    json key;
    if (!machine_.faults.list.empty()) {
        key = {{"host", controller_.host}, {"request", request}};
        ClassicFirmware::describe(packet, data, dataLen, key);
    }
    // A request 28 packet whose opcode is not 0x5C gets an unsupported-command status in packet
    // bytes 4 and 5, yet the ioctl itself still succeeds.
    if (request == 28 && packet[0] != 0x5C) {
        // The event request carries only the event fetch.
        packet[4] = kClassicUnsupportedCommand & 0xFF;
        packet[5] = 0;
    } else {
        // This is set on every call, so a repeat caused by an "events" fault applies only to that
        // one request 28.
        firmware_.repeatEvent = request == 28 && machine_.faults.hit("events", key);
        firmware_.execute(machine_.faults, key, packet, data, dataLen);
    }
    result = 0;
    return 0;
}

void ClassicDriver::flush()
{
    controller_.firmware = firmware_.save();
}

HeronDriver::HeronDriver(SimMachine& machine, Controller& controller, const std::string& where)
    : machine_(machine), controller_(controller), firmware_(controller, where)
{
}

HeronDriver::HeronDriver(SimMachine& machine, Controller& controller, const HeronFirmware& firmware)
    : machine_(machine), controller_(controller), firmware_(firmware)
{
}

std::unique_ptr<Device> HeronDriver::copyFor(SimMachine& machine, Controller& controller) const
{
    return std::unique_ptr<Device>(new HeronDriver(machine, controller, firmware_));
}

int HeronDriver::ioctl(unsigned long request, std::uint8_t* buf, std::size_t len, int& result)
{
    if (request < 0x101 || request > 0x108) return ENOTTY;
    if (!buf || len < kHeronHead) return EINVAL;
    if (getU32(buf) != request) return EINVAL;  // the header names the request it came with
    std::uint32_t dataLen = getU32(buf + 20);
    if (dataLen > len - kHeronHead) return EINVAL;
    std::uint8_t* packet = buf + 512;
    std::uint8_t* data = buf + kHeronHead;

    bool eventRequest = request >= 0x102 && request <= 0x105;
    // Event requests must have room for one 112-byte record, and 0x106 reads a u32 lock value from
    // its data.
    if ((eventRequest && dataLen < kEventRecord) || (request == 0x106 && dataLen < 12)) return EINVAL;

    json key;
    if (!machine_.faults.list.empty()) {
        key = {{"host", controller_.host}, {"code", request}};
        // Only 0x108 carries a firmware command, so only it passes its packet and data to describe
        // along with the key.
        if (request == 0x108) HeronFirmware::describe(packet, data, dataLen, key);
    }
    result = 0;
    // A matching "driver" fault replaces the whole request. The fault entry's "status" (0 when
    // absent) goes into the header, and nothing reaches the firmware.
    if (const Fault* f = machine_.faults.hit("driver", key)) {
        putU32(buf + 4, f->entry.value("status", 0u));
        return 0;
    }
    std::uint32_t status = 0;
    switch (request) {
    case 0x101:
        firmware_.compatibilityRecord(data, dataLen);
        break;
    case 0x102:
    case 0x103:
    case 0x104:
    case 0x105:
        status = event(request, data);
        break;
    case 0x106: {
        const std::int64_t now = realTimeMillis();
        // The lock is checked against the real clock. When it is free, startImage runs before
        // takeLock records the caller's value and the time.
        if (firmware_.lockHeld(now)) {
            status = kAlreadyLocked;
        } else {
            firmware_.startImage();
            firmware_.takeLock(getU32(data), now);
        }
        break;
    }
    case 0x107:
        if (!firmware_.lockHeld(realTimeMillis())) status = kNotLocked;
        // Unlocking clears the flag even when the lock was no longer held, for example after a
        // time-out; that case only changes the status.
        firmware_.locked = false;
        break;
    case 0x108:
        // Before each command, the firmware's clock is set to the machine's time, cut to 32 bits.
        firmware_.clock = static_cast<std::uint32_t>(machine_.now);
        firmware_.execute(machine_.faults, key, packet, data, dataLen);
        break;
    }
    putU32(buf + 4, status);
    return 0;
}

// The event queue as the driver reads it: oldest (0x103), newest (0x102),
// the one after (0x104) or before (0x105) the record's sequence number. When
// there is none the record is left alone and the status says so.
std::uint32_t HeronDriver::event(unsigned long code, std::uint8_t* data)
{
    const std::vector<HeronEvent>& events = firmware_.events();
    std::uint32_t ref = getU32(data);
    // For 0x104 and 0x105, an "events" fault makes the event whose sequence equals the record's
    // answer again. faults.any runs first, so the key is built only when such a fault exists.
    const HeronEvent* found = nullptr;
    // A stuck queue answers the event asked about again.
    if ((code == 0x104 || code == 0x105) && machine_.faults.any("events") &&
        machine_.faults.hit("events", {{"host", controller_.host}, {"code", code}}))
        for (const HeronEvent& e : events)
            if (e.sequence == ref) found = &e;
    if (found) {
        putEvent(data, *found);
        return 0;
    }
    if (code == 0x103 && !events.empty()) found = &events.front();
    if (code == 0x102 && !events.empty()) found = &events.back();
    // 0x104 takes the first event in queue order above ref, and 0x105 the last one below it. With
    // sequences 4, 5 and 7 and ref 5, they give 7 and 4.
    for (const HeronEvent& e : events) {
        if (code == 0x104 && e.sequence > ref && !found) found = &e;
        if (code == 0x105 && e.sequence < ref) found = &e;
    }
    if (!found) return kNoMoreEvents;
    putEvent(data, *found);
    return 0;
}

void HeronDriver::flush()
{
    controller_.firmware = firmware_.save();
    controller_.enclosures = firmware_.enclosures().save();
}

}  // namespace sim
