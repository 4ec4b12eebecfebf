// Enclosure elements: fans, door locks, alarms, drive slots, temperature
// sensors and power supplies, over SES pages or SAF-TE buffers.
#include <algorithm>

#include "api/qv_api.h"
#include "base/Bytes.h"
#include "base/EnclosureProtocols.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/ParameterTables.h"
#include "commandsets/heron/EnclosurePages.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/HeronTables.h"

namespace {

// Reports and controls enclosure elements whose handles carry an element index, using SES or
// SAF-TE as the handle's protocol says. For SES, findElement gives an element's position and
// elementAt finds its four bytes in the status diagnostic page; controls rewrite those bytes in
// the page and send it back. For SAF-TE, configuration bytes 0 to 5 give the counts of fans,
// supplies, slots, door lock, sensors and alarm. States sit at fixed offsets in the enclosure
// status and slot status buffers. SAF-TE read-modify-writes hold the controller lock across both
// steps.
constexpr int kSafteConfigLength = 64;

bool isSes(const ObjectHandle& h) { return h.protocol() == kProtocolSes; }

// Byte 2 of an element handle against its kind's range; 0xFF never passes.
int checkIndex(const ObjectHandle& h, unsigned max, std::uint32_t error)
{
    // kNoId is refused first; otherwise a slot passes 0 to 127, a sensor 0 to 31 and every other
    // kind 0 to 15.
    if (h.element() == kNoId || h.element() > max) return failWithApiError(error);
    return 0;
}

// Per element kind: the SES element type searched for, the highest accepted index and the error
// reported when the element is missing.
struct Kind {
    std::uint8_t type;
    unsigned maxIndex;
    std::uint32_t missing;
};
constexpr Kind kFan{enclosure::kTypeCooling, 15, kApiFanDoesNotExist};
constexpr Kind kDoorLock{enclosure::kTypeDoorLock, 15, kApiDoorLockDoesNotExist};
constexpr Kind kAlarm{enclosure::kTypeAlarm, 15, kApiAlarmDoesNotExist};
constexpr Kind kSlot{enclosure::kTypeSlot, 127, kApiDriveSlotDoesNotExist};
constexpr Kind kSensor{enclosure::kTypeTempSensor, 31, kApiTemperatureSensorDoesNotExist};
constexpr Kind kSupply{enclosure::kTypePowerSupply, 15, kApiPowerSupplyDoesNotExist};

// The low four bits of an element's first byte. Most decoders below turn code 5 into 2 or into the
// kind's missing error, and code 1 into 0.
unsigned statusCode(const std::uint8_t* e) { return e[0] & 0x0F; }

// Fans and power supplies share their status coding.
std::uint8_t switchedStatus(const std::uint8_t* e)
{
    // The order settles overlaps: code 5 gives 2 whatever else is set. Next, bit 0x40 of byte 3
    // gives 1 ahead of bit 0x10 giving 3; only then does code 1 give 0, and any other code 128.
    // For example, code 1 with byte 3 = 0x50 gives 1.
    const unsigned c = statusCode(e);
    if (c == 5) return 2;
    if (e[3] & 0x40) return 1;
    if (e[3] & 0x10) return 3;
    return c == 1 ? 0 : 128;
}

std::int32_t doorLockStatus(const std::uint8_t* e)
{
    const unsigned c = statusCode(e);
    if (c == 5) return 2;
    // Only code 1 reports the lock bit, bit 0 of byte 3; any code other than 1 and 5 gives 128.
    return c == 1 ? (e[3] & 1) : 128;
}

std::int32_t alarmStatus(const std::uint8_t* e)
{
    const unsigned c = statusCode(e);
    if (c == 5) return 2;
    if (c == 1) return 0;
    // For codes other than 1 and 5, bit 0x40 of byte 3 wins over the low four bits. For example,
    // code 3 with byte 3 = 0x41 gives 3, and with 0x01 gives 1.
    if (e[3] & 0x40) return 3;
    if (c == 2 || (e[3] & 0x0F)) return 1;
    return 128;
}

std::uint8_t sensorStatus(const std::uint8_t* e)
{
    const unsigned c = statusCode(e);
    if (c == 5) return 2;
    if (c == 1) return 0;
    if (c == 2 || (e[3] & 0x0F)) return 1;
    return 128;
}

std::uint32_t sesSlotStatus(const std::uint8_t* e)
{
    // Code 1 gives 9 before the other bits are looked at. Otherwise bit 0x08 of byte 2 gives 2,
    // ahead of bit 0x04 giving 4.
    if (statusCode(e) == 1) return 9;
    if (e[2] & 0x08) return 2;
    if (e[2] & 0x04) return 4;
    return 0;
}

std::uint32_t safteSlotStatus(std::uint32_t word)
{
    std::uint32_t v = 0;
    // The bits are ORed, so several can be set at once. For example, word 3 gives 1 | 6 = 7 and
    // word 6 gives 8 | 6 = 14.
    if (word & 1) v |= 1;
    if (word & 4) v |= 8;
    if (word & 2) v |= 6;
    return v;
}

// The temperature rule; 0 and the degrees, or the API error.
std::uint32_t sesTemperature(const std::uint8_t* e, std::int32_t& celsius)
{
    const unsigned c = statusCode(e);
    if (c >= 1 && c <= 4) {
        // A raw 0 is refused as an invalid reading; otherwise the byte is offset by 20, so 45
        // gives 25 °C and 1 gives -19.
        if (e[2] == 0) return kApiTemperatureSensorInvalidValue;
        celsius = static_cast<std::int32_t>(e[2]) - 20;
        return 0;
    }
    // Code 0 and codes 6 to 15 give the status-unknown error; code 5 gives the missing-sensor
    // error.
    return c == 5 ? kApiTemperatureSensorDoesNotExist : kApiTemperatureSensorStatusUnknown;
}

std::uint32_t beWord(const std::uint8_t* p)
{
    // Most significant byte first; the SAF-TE slot words are read with it.
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

}  // namespace

// ---- Shared steps ----

namespace {

// The configuration buffer of a SAF-TE enclosure, with the seven bytes
// its counts and temperature unit are read from.
int safteConfig(FamilyHeron& f, const ObjectHandle& h, enclosure::Page& config)
{
    // All seven bytes must arrive, because callers index count bytes 0 to 5 and the
    // temperature-unit byte 6 with no further check.
    if (enclosure::readSafteBuffer(f, h, kSafteConfiguration, config, kSafteConfigLength, 7) != 0) return -1;
    return enclosure::arrived(config, 7) ? 0 : -1;
}

// The byte at of a SAF-TE buffer; -1 also when it did not arrive.
int safteByte(FamilyHeron& f, const ObjectHandle& h, std::uint8_t buffer, unsigned at, std::uint8_t& out)
{
    enclosure::Page b;
    // Asking for at + 1 bytes and checking that they arrived keeps a short answer from being read
    // as data.
    if (enclosure::readSafteBuffer(f, h, buffer, b, enclosure::kPageSize, at + 1u) != 0) return -1;
    if (!enclosure::arrived(b, at + 1u)) return -1;
    out = b[at];
    return 0;
}

// Count of a kind: SES from the cache, SAF-TE from configuration byte at.
int countOf(FamilyHeron& f, const ObjectHandle& enclosure, std::uint8_t type, int safteByte, bool safteFlag,
            std::int32_t& count)
{
    if (isSes(enclosure)) return f.sumElementCount(enclosure, type, count);
    enclosure::Page config;
    if (safteConfig(f, enclosure, config) != 0) return -1;
    const std::uint8_t v = config[static_cast<std::size_t>(safteByte)];
    // For the door lock and the alarm the byte is a flag: any non-zero value counts as one
    // element.
    count = safteFlag ? (v != 0 ? 1 : 0) : v;
    return 0;
}

template <std::size_t N>
int buildList(const ObjectHandle& enclosure, std::int32_t count,
              int (*maker)(ObjectHandle, std::uint8_t, ObjectHandle&), HandleList<N>& out)
{
    HandleList<N> list;
    // Unused handles are left as all-0xFF bytes before count is reset to 0.
    fillBytes(&list, 0xFF, sizeof list);
    list.count = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        ObjectHandle h;
        // The maker refuses an index beyond the kind's range, so the list
        // never fills past its room.
        if (maker(enclosure, static_cast<std::uint8_t>(std::min(i, 255)), h) != 0) return -1;
        // A count beyond N is refused rather than written past the list.
        if (list.count >= N) return failWithApiError(kApiInvalidArgument);
        list.handles[list.count++] = h;
    }
    // out is written only once every handle was made, so a failure leaves the caller's list
    // untouched.
    out = list;
    return 0;
}

template <std::size_t N>
int listOf(FamilyHeron& f, const ObjectHandle& enclosure, std::uint8_t type, int safteByte, bool safteFlag,
           int (*maker)(ObjectHandle, std::uint8_t, ObjectHandle&), HandleList<N>& out)
{
    std::uint8_t c = 0, e = 0;
    // Parsing rejects a malformed enclosure handle before any count is read.
    if (qv_parse_enclosure_handle(enclosure, c, e) != 0) return -1;
    std::int32_t count = 0;
    if (countOf(f, enclosure, type, safteByte, safteFlag, count) != 0) return -1;
    return buildList(enclosure, count, maker, out);
}

// Calls each(i, element bytes) for every handle of an SES element list,
// reading the status page once per sub-enclosure met.
template <std::size_t N, class Each>
int forEachElement(FamilyHeron& f, const HandleList<N>& list, const Kind& kind, Each each)
{
    // At most N handles are visited even if the list's count says more; an empty list returns
    // success without calling each.
    const std::uint32_t count = std::min<std::uint32_t>(list.count, N);
    if (count == 0) return 0;
    // Only the first handle's index and protocol are checked; the rest of the list is used as it
    // stands.
    if (checkIndex(list.handles[0], kind.maxIndex, kind.missing) != 0) return -1;
    if (!isSes(list.handles[0])) return failWithApiError(kApiFeatureNotSupported);
    enclosure::Page page;
    for (std::uint32_t i = 0; i < count; ++i) {
        const ObjectHandle& h = list.handles[i];
        // The page is read again only when a handle's LUN differs from the one before it. For
        // example, LUNs 0, 0, 1, 1 read it twice, while 0, 1, 0 read it three times.
        if (i == 0 || enclosure::lunOf(h) != enclosure::lunOf(list.handles[i - 1])) {
            if (enclosure::receivePage(f, h, kSesStatusPage, page) != 0) return -1;
        }
        std::uint32_t position = 0;
        if (enclosure::findElement(f, h, kind.type, position) != 0) return -1;
        std::size_t at = 0;
        if (enclosure::elementAt(page, position, at) != 0) return -1;
        each(i, &page[at]);
    }
    return 0;
}

// One element's bytes after its index check.
int readOne(FamilyHeron& f, const ObjectHandle& h, const Kind& kind, std::uint8_t* e)
{
    if (checkIndex(h, kind.maxIndex, kind.missing) != 0) return -1;
    return f.readElementStatus(h, kind.type, e);
}

template <class T>
void copyOut(T* out, std::uint32_t length, const T* values, std::size_t size)
{
    // A null out skips the copy. length is a byte count, also for the int32 arrays, and at most
    // that many bytes are written.
    if (out) copyBytes(out, values, std::min<std::size_t>(length, size));
}

// Identify bits of every element of an SES list.
template <std::size_t N>
int identifyList(FamilyHeron& f, const HandleList<N>& list, const Kind& kind, std::uint8_t* states,
                 std::uint32_t length)
{
    std::uint8_t values[N] = {};
    // Bit 7 of byte 1 is taken as the identify state; entries past the list's count stay 0.
    if (forEachElement(f, list, kind, [&](std::uint32_t i, const std::uint8_t* e) { values[i] = e[1] >> 7; }) != 0)
        return -1;
    copyOut(states, length, values, sizeof values);
    return 0;
}

// A value of an installed SES element: the index check, then value(bytes).
template <class T, class Value>
int installedValue(FamilyHeron& f, const ObjectHandle& h, const Kind& kind, T& out, Value value)
{
    if (checkIndex(h, kind.maxIndex, kind.missing) != 0) return -1;
    if (!isSes(h)) return failWithApiError(kApiFeatureNotSupported);
    std::uint8_t e[4];
    if (readOne(f, h, kind, e) != 0) return -1;
    // A code-5 element is reported with the kind's missing error instead of a value.
    if (statusCode(e) == 5) return failWithApiError(kind.missing);
    out = static_cast<T>(value(e));
    return 0;
}

// The status code of an SES element; a SAF-TE enclosure always answers 0.
int statusOrZero(FamilyHeron& f, const ObjectHandle& h, const Kind& kind, std::uint8_t (*code)(const std::uint8_t*),
                 std::uint8_t& status)
{
    if (checkIndex(h, kind.maxIndex, kind.missing) != 0) return -1;
    // SAF-TE is not read at all: any index that passes the check gets status 0.
    if (!isSes(h)) {
        status = 0;
        return 0;
    }
    std::uint8_t e[4];
    if (readOne(f, h, kind, e) != 0) return -1;
    status = code(e);
    return 0;
}

// The masked control of a fan, an alarm or a power supply, with read-back.
int maskedControl(FamilyHeron& f, const ObjectHandle& h, const Kind& kind, int mask, const std::uint8_t* request)
{
    std::uint32_t position = 0;
    if (enclosure::findElement(f, h, kind.type, position) != 0) return -1;
    enclosure::Page page;
    if (enclosure::receivePage(f, h, kSesStatusPage, page) != 0) return -1;
    std::size_t at = 0;
    if (enclosure::elementAt(page, position, at) != 0) return -1;
    // An element with code 5 is refused before anything is written.
    if (statusCode(&page[at]) == 5) return failWithApiError(kind.missing);
    // The length sent back is taken from the status page as it was received.
    const int length = static_cast<int>(enclosure::pageEnd(page));
    std::uint8_t c[4];
    copyBytes(c, &page[at], 4);
    // Byte 0 of the copy gets the select bit 0x80 with bits 0x30 cleared, and keepStates runs on
    // the copy before the requested bits are merged in.
    c[0] = static_cast<std::uint8_t>((c[0] & ~0x30) | 0x80);
    enclosure::keepStates(kind.type, c);
    // take copies only the given bits of one request byte and leaves the rest of the copied
    // status.
    auto take = [&](int byte, std::uint8_t bits) {
        c[byte] = static_cast<std::uint8_t>((c[byte] & ~bits) | (request[byte] & bits));
    };
    const bool alarm = kind.type == enclosure::kTypeAlarm;
    // Mask bit 1 takes bit 0x80 of byte 1, and mask bit 2 takes bit 0x40 of byte 3. Mask bit 4
    // takes bit 0x10 of byte 3 for an alarm and 0x20 for the others. Mask bit 8 takes an alarm's
    // low four bits, or a fan's low three bits with 0x20 also set; for a power supply it changes
    // nothing.
    if (mask & 1) take(1, 0x80);
    if (mask & 2) take(3, 0x40);
    if (mask & 4) take(3, alarm ? 0x10 : 0x20);
    if (mask & 8) {
        if (alarm) {
            take(3, 0x0F);
        } else if (kind.type == enclosure::kTypeCooling) {
            take(3, 0x07);
            c[3] = static_cast<std::uint8_t>(c[3] | 0x20);
        }
    }
    // Other pages are zeroed from byte 8 on, so no element but the one written below keeps its
    // bytes; cooling pages go through clearSelects instead.
    if (kind.type == enclosure::kTypeCooling)
        enclosure::clearSelects(page);
    else
        fillBytes(&page[8], 0, page.size() - 8);
    copyBytes(&page[at], c, 4);
    page[0] = 2;
    if (f.sendDiagnosticPage(h, page.data(), length) != 0) return -1;
    // Each requested change is checked in a freshly read status page after the page was sent. A
    // bit that did not take fails with feature-not-supported, or with the speed-setting error for
    // a fan speed.
    if (enclosure::receivePage(f, h, kSesStatusPage, page) != 0) return -1;
    if (enclosure::elementAt(page, position, at) != 0) return -1;
    const std::uint8_t* e = &page[at];
    if ((mask & 1) && (e[1] & 0x80) != (request[1] & 0x80)) return failWithApiError(kApiFeatureNotSupported);
    if (mask & 2) {
        // An alarm shows the requested 0x40 in bit 0x80 of byte 3; the other kinds show it in 0x40
        // itself.
        const bool got = alarm ? (e[3] & 0x80) != 0 : (e[3] & 0x40) != 0;
        if (got != ((request[3] & 0x40) != 0)) return failWithApiError(kApiFeatureNotSupported);
    }
    if (mask & 4) {
        if (alarm) {
            if ((e[3] & 0x10) != (request[3] & 0x10)) return failWithApiError(kApiFeatureNotSupported);
        } else {
            // For non-alarms, bit 0x20 must match the request and bit 0x10 must show the opposite;
            // switching on therefore expects 0x20 set and 0x10 clear.
            const bool on = (request[3] & 0x20) != 0;
            if (((e[3] & 0x20) != 0) != on || ((e[3] & 0x10) != 0) == on)
                return failWithApiError(kApiFeatureNotSupported);
        }
    }
    if (mask & 8) {
        if (alarm && (e[3] & 0x0F) != (request[3] & 0x0F)) return failWithApiError(kApiFeatureNotSupported);
        if (kind.type == enclosure::kTypeCooling && (e[3] & 0x07) != (request[3] & 0x07))
            return failWithApiError(kApiFanSpeedSettingNotSupported);
    }
    return 0;
}

// A SAF-TE read of one element: configuration, index check, then the byte
// of buffer 1 at position.
int safteStatusByte(FamilyHeron& f, const ObjectHandle& h, unsigned limitByte, bool limitIsFlag,
                    std::uint32_t missing, bool afterSlots, unsigned offset, std::uint8_t& out)
{
    enclosure::Page config;
    if (safteConfig(f, h, config) != 0) return -1;
    // For the door lock and the alarm the configuration byte is a flag, so only element 0 can
    // exist.
    const unsigned limit = limitIsFlag ? (config[limitByte] != 0 ? 1u : 0u) : config[limitByte];
    if (h.element() >= limit) return failWithApiError(missing);
    // Elements after the slots are offset by the fan, supply and slot counts. For example, 2 fans,
    // 2 supplies and 8 slots put door lock 0 at byte 12, and alarm 0 at byte 13 with the +1
    // getAlarmStatus passes. A fan's byte is its own index.
    return safteByte(f, h, kSafteEnclosureStatus, (afterSlots ? config[0] + config[1] + config[2] : 0u) + offset, out);
}

// The SAF-TE global flag write under the controller lock.
int safteGlobalFlag(FamilyHeron& f, const ObjectHandle& h, bool door, bool set)
{
    enclosure::Page config;
    if (safteConfig(f, h, config) != 0) return -1;
    // The flag counts one element at most, so only index 0 can pass.
    const unsigned count = config[door ? 3 : 5] != 0 ? 1 : 0;
    if (h.element() == kNoId || h.element() >= count || h.element() > 15)
        return failWithApiError(door ? kApiDoorLockDoesNotExist : kApiAlarmDoesNotExist);
    if (f.lockController(h, kLockTimeout) != 0) return -1;
    enclosure::Page b;
    int result = -1;
    // Flags that did not arrive are not written back as zeros.
    if (enclosure::readSafteBuffer(f, h, kSafteGlobalFlags, b, enclosure::kPageSize, 3) == 0 &&
        enclosure::arrived(b, 3)) {
        // The three flag bytes move up by one to make room for the send opcode at byte 0, so flag
        // byte n is written back as byte n + 1.
        b[3] = b[2];
        b[2] = b[1];
        b[1] = b[0];
        b[0] = kSafteSendGlobalFlags;
        if (door)
            b[2] = static_cast<std::uint8_t>(set ? b[2] | 0x04 : b[2] & ~0x04);
        else
            b[1] = static_cast<std::uint8_t>(set ? b[1] | 0x01 : b[1] & ~0x01);
        result = f.writeBuffer(h, b.data(), enclosure::kPageSize);
    }
    // The last error is saved before unlocking and restored on failure, so an unlock problem
    // cannot replace the reason the write failed.
    LastErrorRecord saved = lastErrorRecord();
    f.unlockController(h);
    if (result != 0) lastErrorRecord() = saved;
    return result;
}

// The SES identify of one element after its index check.
int setIdentifyOf(FamilyHeron& f, const ObjectHandle& h, const Kind& kind, std::uint8_t on)
{
    if (checkIndex(h, kind.maxIndex, kind.missing) != 0) return -1;
    if (!isSes(h)) return failWithApiError(kApiFeatureNotSupported);
    // Identify is SES only; SAF-TE handles are refused after the index check.
    return f.setElementIdentify(h, kind.type, on);
}

int getIdentifyOf(FamilyHeron& f, const ObjectHandle& h, const Kind& kind, std::uint8_t& on)
{
    if (checkIndex(h, kind.maxIndex, kind.missing) != 0) return -1;
    if (!isSes(h)) return failWithApiError(kApiFeatureNotSupported);
    return f.getElementIdentify(h, kind.type, on);
}

// The checked position of a slot's element in a freshly read status page.
int slotElement(FamilyHeron& f, const ObjectHandle& slot, enclosure::Page& page, std::size_t& at)
{
    // Slot positions come from the cached enclosure record rather than from findElement.
    const EnclosureCacheRecord* r = f.cachedEnclosure(slot);
    if (!r) return -1;
    unsigned sub = 0;
    if (!enclosure::subenclosureOf(slot, *r, sub)) return enclosure::failBeyond(*r, kApiEnclosureElementDoesNotExist);
    const SubenclosureRecord& s = r->subenclosures[sub];
    const unsigned k = enclosure::indexWithin(slot, sub, enclosure::kTypeSlot);
    std::uint32_t position = 0;
    // An index at or beyond the sub-enclosure's slotCount is reported as a missing slot before the
    // page is read.
    if (k >= s.slotCount || !enclosure::elementPosition(s, enclosure::kTypeSlot, k, position))
        return enclosure::failBeyond(*r, kApiDriveSlotDoesNotExist);
    if (enclosure::receivePage(f, slot, kSesStatusPage, page) != 0) return -1;
    if (enclosure::elementAt(page, position, at) != 0) return -1;
    return 0;
}

// For example, step 6 is written as 3, and switchFan's 4 as 2; values above 7 pass through
// unchanged.
std::uint8_t safteStep(std::uint8_t step)
{
    switch (step) {
    case 0: return 0;
    case 1:
    case 2:
    case 3: return 1;
    case 4: return 2;
    case 5:
    case 6: return 3;
    case 7: return 4;
    default: return step;
    }
}

}  // namespace

// ---- Fans ----

int FamilyHeron::getFanCount(ObjectHandle enclosure, std::int32_t& count)
{
    // On SAF-TE the fan count is configuration byte 0; SES counts come from sumElementCount.
    return countOf(*this, enclosure, enclosure::kTypeCooling, 0, false, count);
}

int FamilyHeron::getFanList(ObjectHandle enclosure, HandleList16& fans)
{
    return listOf(*this, enclosure, enclosure::kTypeCooling, 0, false, qv_make_fan_handle, fans);
}

int FamilyHeron::getFanStatusList(const HandleList16& fans, std::uint8_t* statuses, std::uint32_t length)
{
    std::uint8_t values[16];
    // Entries past the list's count keep 128.
    fillBytes(values, 128, sizeof values);
    if (forEachElement(*this, fans, kFan, [&](std::uint32_t i, const std::uint8_t* e) { values[i] = switchedStatus(e); }) != 0)
        return -1;
    copyOut(statuses, length, values, sizeof values);
    return 0;
}

int FamilyHeron::getFanSpeedList(const HandleList16& fans, std::uint8_t* steps, std::uint32_t stepsLength,
                                 std::int32_t* rpms, std::uint32_t rpmLength)
{
    std::uint8_t speeds[16];
    std::int32_t rpm[16] = {};
    fillBytes(speeds, 128, sizeof speeds);
    auto each = [&](std::uint32_t i, const std::uint8_t* e) {
        if (statusCode(e) == 5) return;
        // For example, e[1] = 0x02 and e[2] = 0x58 give 2 × 2560 + 88 × 10 = 6000 rpm, the same as
        // 0x258 × 10 in getFanRpm. A code-5 fan keeps speed 128 and rpm 0.
        speeds[i] = e[3] & 7;
        rpm[i] = (e[1] & 7) * 2560 + e[2] * 10;
    };
    if (forEachElement(*this, fans, kFan, each) != 0) return -1;
    // rpmLength is in bytes, so 16 fans need 64.
    if (steps) copyBytes(steps, speeds, std::min<std::size_t>(stepsLength, sizeof speeds));
    if (rpms) copyBytes(rpms, rpm, std::min<std::size_t>(rpmLength, sizeof rpm));
    return 0;
}

int FamilyHeron::getFanIdentifyList(const HandleList16& fans, std::uint8_t* states, std::uint32_t length)
{
    return identifyList(*this, fans, kFan, states, length);
}

int FamilyHeron::getFanStatus(ObjectHandle fan, std::uint8_t& status)
{
    if (!isSes(fan)) {
        if (checkIndex(fan, kFan.maxIndex, kFan.missing) != 0) return -1;
        // A SAF-TE fan is checked against configuration byte 0 and read at its own index in the
        // enclosure status buffer.
        return safteStatusByte(*this, fan, 0, false, kApiFanDoesNotExist, false, fan.element(), status);
    }
    std::uint8_t e[4];
    if (readOne(*this, fan, kFan, e) != 0) return -1;
    status = switchedStatus(e);
    return 0;
}

int FamilyHeron::getFanSpeedStep(ObjectHandle fan, std::uint8_t& step)
{
    return installedValue(*this, fan, kFan, step, [](const std::uint8_t* e) { return e[3] & 7; });
}

int FamilyHeron::getFanRpm(ObjectHandle fan, std::int32_t& rpm)
{
    if (checkIndex(fan, kFan.maxIndex, kFan.missing) != 0) return -1;
    if (!isSes(fan)) return failWithApiError(kApiFeatureNotSupported);
    std::uint8_t e[4];
    if (readOne(*this, fan, kFan, e) != 0) return -1;
    if (statusCode(e) == 5) return failWithApiError(kApiFanDoesNotExist);
    // The reading is eleven bits, the low three of byte 1 above the eight of byte 2, and is
    // multiplied by 10.
    const std::int32_t f = ((e[1] << 8) & 0x7FF) | e[2];
    // A zero reading from a code-1 fan with a nonzero speed step is refused as unsupported rather
    // than reported as 0 rpm.
    if (f == 0 && (e[3] & 7) != 0 && statusCode(e) == 1) return failWithApiError(kApiFeatureNotSupported);
    rpm = f * 10;
    return 0;
}

int FamilyHeron::writeSafteFanSpeed(ObjectHandle fan, std::uint8_t step)
{
    enclosure::Page config;
    if (safteConfig(*this, fan, config) != 0) return -1;
    // The fan must lie below configuration byte 0's count and be at most 15.
    if (fan.element() == kNoId || fan.element() >= config[0] || fan.element() > 15)
        return failWithApiError(kApiFanDoesNotExist);
    enclosure::Page b{};
    b[0] = kSafteSetFanSpeed;
    b[1] = fan.element();
    b[2] = safteStep(step);
    return writeBuffer(fan, b.data(), enclosure::kPageSize);
}

int FamilyHeron::setFanSpeed(ObjectHandle fan, std::uint8_t step)
{
    if (checkIndex(fan, kFan.maxIndex, kFan.missing) != 0) return -1;
    if (!isSes(fan)) return writeSafteFanSpeed(fan, step);
    // SES refuses step 0, while the SAF-TE path above accepts it and writes speed 0.
    if (step == 0) return failWithApiError(kApiInvalidFanSpeed);
    // Mask 8 takes the low three bits of byte 3 as the speed step.
    std::uint8_t request[4] = {0x80, 0, 0, static_cast<std::uint8_t>(step & 7)};
    return controlCoolingElement(fan, 8, request);
}

int FamilyHeron::switchFan(ObjectHandle fan, std::uint8_t on)
{
    if (checkIndex(fan, kFan.maxIndex, kFan.missing) != 0) return -1;
    // On SAF-TE, on writes step 4, which safteStep turns into 2, and off writes 0.
    if (!isSes(fan)) return writeSafteFanSpeed(fan, on == 1 ? 4 : 0);
    std::uint8_t request[4] = {0x80, 0, 0, static_cast<std::uint8_t>((on & 1) << 5)};
    return controlCoolingElement(fan, 4, request);
}

int FamilyHeron::controlCoolingElement(ObjectHandle fan, int mask, const std::uint8_t* request)
{
    return maskedControl(*this, fan, kFan, mask, request);
}

int FamilyHeron::setFanIdentify(ObjectHandle fan, std::uint8_t on)
{
    return setIdentifyOf(*this, fan, kFan, on);
}

int FamilyHeron::getFanIdentify(ObjectHandle fan, std::uint8_t& on)
{
    return getIdentifyOf(*this, fan, kFan, on);
}

// ---- Door locks and alarms ----

int FamilyHeron::getDoorLockCount(ObjectHandle enclosure, std::int32_t& count)
{
    return countOf(*this, enclosure, enclosure::kTypeDoorLock, 3, true, count);
}

int FamilyHeron::getDoorLockList(ObjectHandle enclosure, HandleList16& locks)
{
    return listOf(*this, enclosure, enclosure::kTypeDoorLock, 3, true, qv_make_door_lock_handle, locks);
}

int FamilyHeron::getDoorLockStatus(ObjectHandle lock, std::int32_t& status)
{
    if (checkIndex(lock, kDoorLock.maxIndex, kDoorLock.missing) != 0) return -1;
    if (!isSes(lock)) {
        std::uint8_t b = 0;
        // The door lock byte follows the fans, supplies and slots.
        if (safteStatusByte(*this, lock, 3, false, kApiDoorLockDoesNotExist, true, lock.element(), b) != 0) return -1;
        // SAF-TE reports the raw buffer byte, not the SES status values.
        status = b;
        return 0;
    }
    std::uint8_t e[4];
    if (readOne(*this, lock, kDoorLock, e) != 0) return -1;
    status = doorLockStatus(e);
    return 0;
}

int FamilyHeron::setDoorLock(ObjectHandle lock, std::int32_t locked)
{
    if (checkIndex(lock, kDoorLock.maxIndex, kDoorLock.missing) != 0) return -1;
    if (isSes(lock)) return 0;
    return safteGlobalFlag(*this, lock, true, locked != 0);
}

int FamilyHeron::setDoorLockIdentify(ObjectHandle lock, std::uint8_t on)
{
    return setIdentifyOf(*this, lock, kDoorLock, on);
}

int FamilyHeron::getAlarmCount(ObjectHandle enclosure, std::int32_t& count)
{
    return countOf(*this, enclosure, enclosure::kTypeAlarm, 5, true, count);
}

int FamilyHeron::getAlarmList(ObjectHandle enclosure, HandleList16& alarms)
{
    return listOf(*this, enclosure, enclosure::kTypeAlarm, 5, true, qv_make_alarm_handle, alarms);
}

int FamilyHeron::getAlarmStatus(ObjectHandle alarm, std::int32_t& status)
{
    if (checkIndex(alarm, kAlarm.maxIndex, kAlarm.missing) != 0) return -1;
    if (!isSes(alarm)) {
        std::uint8_t b = 0;
        // The alarm byte lies one past the door lock's, hence element + 1.
        if (safteStatusByte(*this, alarm, 5, true, kApiAlarmDoesNotExist, true, alarm.element() + 1u, b) != 0) return -1;
        status = b;
        return 0;
    }
    std::uint8_t e[4];
    if (readOne(*this, alarm, kAlarm, e) != 0) return -1;
    status = alarmStatus(e);
    return 0;
}

int FamilyHeron::setAlarmSound(ObjectHandle alarm, std::int32_t sound)
{
    if (checkIndex(alarm, kAlarm.maxIndex, kAlarm.missing) != 0) return -1;
    if (!isSes(alarm)) return safteGlobalFlag(*this, alarm, false, sound != 0);
    // sound 1 sends a clear 0x40 bit and any other value sets it; maskedControl then checks the
    // alarm's 0x80 status bit against it.
    std::uint8_t request[4] = {0x80, 0, 0, static_cast<std::uint8_t>(sound == 1 ? 0 : 0x40)};
    return controlAlarmElement(alarm, 2, request);
}

int FamilyHeron::controlAlarmElement(ObjectHandle alarm, int mask, const std::uint8_t* request)
{
    return maskedControl(*this, alarm, kAlarm, mask, request);
}

// ---- Drive slots ----

int FamilyHeron::getDriveSlotCount(ObjectHandle enclosure, std::int32_t& count)
{
    // SES slot counts come from the cached per-sub-enclosure counts, not from sumElementCount.
    if (!isSes(enclosure)) return countOf(*this, enclosure, enclosure::kTypeSlot, 2, false, count);
    const EnclosureCacheRecord* r = cachedEnclosure(enclosure);
    if (!r) return -1;
    std::int32_t sum = 0;
    // At most kSubenclosures records are summed, even if subenclosureCount says more.
    for (unsigned i = 0; i < r->subenclosureCount && i < EnclosureCacheRecord::kSubenclosures; ++i)
        sum += r->subenclosures[i].slotCount;
    count = sum;
    return 0;
}

int FamilyHeron::getDriveSlotList(ObjectHandle enclosure, HandleList128& slots)
{
    std::uint8_t c = 0, e = 0;
    if (qv_parse_enclosure_handle(enclosure, c, e) != 0) return -1;
    std::int32_t count = 0;
    if (getDriveSlotCount(enclosure, count) != 0) return -1;
    // The handle list follows the same count, so on SES it follows the cache.
    return buildList(enclosure, count, qv_make_drive_slot_handle, slots);
}

int FamilyHeron::getDriveSlotStatusList(const HandleList128& slots, std::int32_t* statuses, std::uint32_t length)
{
    std::int32_t values[128] = {};
    // Slot status lists are SES only; a SAF-TE list fails in forEachElement.
    auto each = [&](std::uint32_t i, const std::uint8_t* e) { values[i] = static_cast<std::int32_t>(sesSlotStatus(e)); };
    if (forEachElement(*this, slots, kSlot, each) != 0) return -1;
    copyOut(statuses, length, values, sizeof values);
    return 0;
}

int FamilyHeron::getDriveSlotIdentifyList(const HandleList128& slots, std::uint8_t* states, std::uint32_t length)
{
    std::uint8_t values[16] = {};
    HandleList128 first16 = slots;
    // Only the first 16 slots are read, matching the 16-byte values array.
    first16.count = std::min<std::uint32_t>(slots.count, 16);
    auto each = [&](std::uint32_t i, const std::uint8_t* e) { values[i] = (e[2] >> 1) & 1; };
    if (forEachElement(*this, first16, kSlot, each) != 0) return -1;
    copyOut(states, length, values, sizeof values);
    return 0;
}

int FamilyHeron::readSlotElement(ObjectHandle slot, std::uint8_t* element)
{
    enclosure::Page page;
    std::size_t at = 0;
    if (slotElement(*this, slot, page, at) != 0) return -1;
    copyBytes(element, &page[at], 4);
    return 0;
}

int FamilyHeron::controlSlotElement(ObjectHandle slot, int mask, const std::uint8_t* request)
{
    enclosure::Page page;
    std::size_t at = 0;
    if (slotElement(*this, slot, page, at) != 0) return -1;
    const int length = static_cast<int>(enclosure::pageEnd(page));
    enclosure::clearSelects(page);
    std::uint8_t* e = &page[at];
    // Unlike maskedControl, nothing is read back, and only bit 0x02 of byte 2 is taken from the
    // request.
    e[0] = static_cast<std::uint8_t>((e[0] & ~0x30) | 0x80);
    if (mask & 1) e[2] = static_cast<std::uint8_t>((e[2] & ~0x02) | (request[2] & 0x02));
    page[0] = 2;
    return sendDiagnosticPage(slot, page.data(), length);
}

int FamilyHeron::getDriveSlotStatus(ObjectHandle slot, std::uint32_t& status)
{
    if (checkIndex(slot, kSlot.maxIndex, kSlot.missing) != 0) return -1;
    if (isSes(slot)) {
        std::uint8_t e[4];
        if (readSlotElement(slot, e) != 0) return -1;
        status = sesSlotStatus(e);
        return 0;
    }
    enclosure::Page config;
    if (safteConfig(*this, slot, config) != 0) return -1;
    if (slot.element() >= config[2]) return failWithApiError(kApiDriveSlotDoesNotExist);
    enclosure::Page b;
    // Slot words are four bytes each, so slot 3 needs 16 bytes and is read from bytes 12 to 15.
    if (enclosure::readSafteBuffer(*this, slot, kSafteSlotStatus, b, enclosure::kPageSize, 4u * slot.element() + 4) != 0)
        return -1;
    if (!enclosure::arrived(b, 4u * slot.element() + 4)) return -1;
    status = safteSlotStatus(beWord(&b[4u * slot.element()]));
    return 0;
}

int FamilyHeron::getDriveSlotIdentify(ObjectHandle slot, std::uint8_t& on)
{
    if (checkIndex(slot, kSlot.maxIndex, kSlot.missing) != 0) return -1;
    if (isSes(slot)) {
        std::uint8_t e[4];
        if (readSlotElement(slot, e) != 0) return -1;
        on = (e[2] >> 1) & 1;
        return 0;
    }
    enclosure::Page config;
    if (safteConfig(*this, slot, config) != 0) return -1;
    if (slot.element() >= config[2]) return failWithApiError(kApiDriveSlotDoesNotExist);
    std::uint8_t b = 0;
    // Identify bytes follow the slot words, one per slot, after one more byte; with 8 slots, slot
    // 0 is at byte 33.
    if (safteByte(*this, slot, kSafteSlotStatus, 4u * config[2] + slot.element() + 1, b) != 0) return -1;
    on = b != 0 ? 1 : 0;
    return 0;
}

int FamilyHeron::setDriveSlotIdentify(ObjectHandle slot, std::uint8_t on)
{
    if (checkIndex(slot, kSlot.maxIndex, kSlot.missing) != 0) return -1;
    if (isSes(slot)) {
        std::uint8_t request[4] = {0x80, 0, static_cast<std::uint8_t>(on == 1 ? 0x02 : 0), 0};
        return controlSlotElement(slot, 1, request);
    }
    // The lock covers both the status read and the write, so the kept bits are current when
    // written back.
    if (lockController(slot, kLockTimeout) != 0) return -1;
    std::uint32_t v = 0;
    int result = getDriveSlotStatus(slot, v);
    if (result == 0) {
        // v & 7 keeps the 1, 2 and 4 bits from safteSlotStatus. Bit 0x02 stays, 0x04 moves down to
        // 0x01, and identify is 0x04; for example, v = 7 with on gives 2 | 1 | 4 = 7.
        v &= 7;
        enclosure::Page b{};
        b[0] = kSaftePerformSlotOperation;
        b[1] = slot.element();
        b[2] = static_cast<std::uint8_t>((v & 2) | ((v & 4) >> 2) | (on != 0 ? 4 : 0));
        result = writeBuffer(slot, b.data(), kSafteConfigLength);
    }
    // The error is saved around the unlock so the failure's own error is kept, as in
    // safteGlobalFlag.
    LastErrorRecord saved = lastErrorRecord();
    unlockController(slot);
    if (result != 0) lastErrorRecord() = saved;
    return result;
}

int FamilyHeron::getPortSlot(ObjectHandle drive, ObjectHandle& slot)
{
    std::int32_t ports = 0;
    if (getPortCount(asController(drive), ports) != 0) return -1;
    const std::uint8_t port = drive.port();
    // Ports at or beyond the controller's count, or at 128 or more, are refused before any
    // enclosure is asked.
    if (port == kNoId || port >= ports || port >= 128) return failWithApiError(kApiInvalidPortId);
    std::uint8_t protocol = 0;
    if (getEnclosureProtocol(asController(drive), protocol) != 0) return -1;
    const std::uint8_t controller = drive.controller();
    if (protocol == kProtocolSes) {
        // Only a port truly without a drive or slot is "not connected"; a
        // read that fails says so.
        bool present = false;
        if (readDrivePresent(drive, port, present) != 0) return -1;
        if (!present) return failWithApiError(kApiPortNotConnectedToDriveSlot);
        if (controller > 15) return failWithApiError(kApiInvalidPortId);
        std::int32_t target = 0, index = 0;
        if (getDriveParam30(drive, target) != 0) return -1;
        // The drive's parameters 30 and 31 give the enclosure target (0 to 15) and the slot index
        // (below 128); 0xFF in either means no slot.
        if (target == 0xFF || target > 15 || target < 0) return failWithApiError(kApiPortNotConnectedToDriveSlot);
        if (getDriveParam31(drive, index) != 0) return -1;
        if (index == 0xFF || index >= 128 || index < 0) return failWithApiError(kApiPortNotConnectedToDriveSlot);
        ObjectHandle enclosure;
        if (qv_make_enclosure_handle(controller, static_cast<std::uint8_t>(target), enclosure) != 0) return -1;
        // The maker passes over a protocol it could not read; the one read
        // above holds, or the slot would be spoken to in the other protocol.
        enclosure.setProtocol(protocol);
        const EnclosureCacheRecord& r = enclosureCacheRecord(controller, static_cast<std::size_t>(target));
        // With bit 0 of the cached record's flags set, the cache supplies the kind and first
        // sub-enclosure; otherwise the target is probed and the cache filled.
        if (r.flags & 1) {
            enclosure.setEnclosureKind(r.kind);
            enclosure.setSubenclosure(r.subenclosures[0].subenclosureIndex);
        } else {
            std::uint8_t kinds[32] = {};
            if (getEnclosureKinds(asController(drive), kinds) != 0) return -1;
            int luns = 0, stopped = -1;
            const int found = probeEnclosureTarget(asController(drive), static_cast<std::uint8_t>(target), protocol,
                                                   kinds[target], luns, &stopped);
            // A probe stopped by a failure cannot say where the slot is.
            if (stopped >= 0 && !lastErrorIsAbsentTarget()) return -1;
            if (!found) return failWithApiError(kApiPortNotConnectedToDriveSlot);
            enclosure.setEnclosureKind(kinds[target]);
            if (!fillEnclosureCacheRecord(enclosure, luns)) return -1;
        }
        return qv_make_drive_slot_handle(enclosure, static_cast<std::uint8_t>(index), slot);
    }
    // SAF-TE: each listed enclosure's slots are searched for one that holds a device and whose
    // port byte in the enclosure status buffer equals this port.
    std::uint8_t c = 0, p = 0;
    if (parsePortHandle(drive, c, p) != 0) return -1;
    ObjectHandle answer;
    answer.clear();
    answer.setKind(HandleKind::DriveSlot);
    answer.setController(controller);
    HandleList16 list;
    EnclosureDiscoveryFailures failures;
    if (listEnclosures(asController(drive), list, failures) != 0) return -1;
    for (std::uint32_t i = 0; i < std::min<std::uint32_t>(list.count, 16); ++i) {
        const ObjectHandle& enclosure = list.handles[i];
        enclosure::Page config, status, slots;
        if (safteConfig(*this, enclosure, config) != 0) return -1;
        // slotCount is capped at 128 before it sets read lengths and indexes.
        const unsigned slotCount = std::min(config[2] + 0u, 128u);
        if (enclosure::readSafteBuffer(*this, enclosure, kSafteEnclosureStatus, status, enclosure::kPageSize,
                                       config[0] + config[1] + slotCount) != 0 ||
            enclosure::readSafteBuffer(*this, enclosure, kSafteSlotStatus, slots, enclosure::kPageSize,
                                       4 * slotCount) != 0)
            return -1;
        for (unsigned j = 0; j < slotCount; ++j) {
            // A slot whose bytes did not arrive might hold the port.
            if (!enclosure::arrived(slots, 4 * j + 4) || !enclosure::arrived(status, config[0] + config[1] + j + 1u))
                return -1;
            // An empty slot may report any number; only a slot with a
            // device in it can hold the port's drive.
            if (!(beWord(&slots[4 * j]) & 1)) continue;
            if (status[config[0] + config[1] + j] != port) continue;
            ObjectHandle h;
            if (qv_make_drive_slot_handle(enclosure, static_cast<std::uint8_t>(j), h) != 0) return -1;
            slot = h;
            return 0;
        }
    }
    // No slot holds the port, but an enclosure that might have held it could
    // not be asked: that is no answer. The latest failure is told.
    for (std::size_t target = failures.probes.size(); target-- > 0;) {
        if (failures.probes[target].lun >= 0) {
            lastErrorRecord() = failures.probes[target].error;
            return -1;
        }
    }
    // No slot was found and no probe failed: the result is success with a slot handle that names
    // only the controller.
    slot = answer;
    return 0;
}

int FamilyHeron::getSlotPort(ObjectHandle slot, ObjectHandle& port)
{
    if (checkIndex(slot, kSlot.maxIndex, kSlot.missing) != 0) return -1;
    const std::uint8_t controller = slot.controller();
    if (isSes(slot)) {
        std::uint8_t statuses[128];
        if (getParameter(slot, statuses, sizeof statuses, kPortTable, 3, sizeof statuses) != 0) return -1;
        // Every port with status bit 0x80 is checked, and the first whose target and index
        // parameters match this slot's enclosure and element is returned.
        for (unsigned p = 0; p < 128; ++p) {
            if (!(statuses[p] & 0x80)) continue;
            std::uint8_t target = 0;
            if (getParameter(slot, &target, 1, kDriveTableBase + static_cast<int>(p), 30, 1) != 0) return -1;
            // target is compared with the slot's enclosure address less kEnclosureTargetBase.
            if (target == 0xFF || target > 15 || target != slot.enclosureAddress() - kEnclosureTargetBase) continue;
            std::uint8_t index = 0;
            if (getParameter(slot, &index, 1, kDriveTableBase + static_cast<int>(p), 31, 1) != 0) return -1;
            if (index == 0xFF || index >= 128 || index != slot.element()) continue;
            return makePortHandle(controller, static_cast<std::uint8_t>(p), port);
        }
        return failWithApiError(kApiPortNotConnectedToDriveSlot);
    }
    enclosure::Page config;
    if (safteConfig(*this, slot, config) != 0) return -1;
    if (slot.element() >= config[2]) return failWithApiError(kApiDriveSlotDoesNotExist);
    // 0xFF: a slot that knows of no port, whatever it holds.
    std::uint8_t number = 0;
    if (safteByte(*this, slot, kSafteEnclosureStatus, config[0] + config[1] + slot.element(), number) != 0) return -1;
    if (number == kNoId) return failWithApiError(kApiPortNotConnectedToDriveSlot);
    return makePortHandle(controller, number, port);
}

// ---- Temperature sensors ----

int FamilyHeron::getTempSensorCount(ObjectHandle enclosure, std::int32_t& count)
{
    // On SAF-TE the sensor count is configuration byte 4.
    return countOf(*this, enclosure, enclosure::kTypeTempSensor, 4, false, count);
}

int FamilyHeron::getTempSensorList(ObjectHandle enclosure, HandleList32& sensors)
{
    return listOf(*this, enclosure, enclosure::kTypeTempSensor, 4, false, qv_make_temperature_sensor_handle, sensors);
}

int FamilyHeron::getTempSensorStatusList(const HandleList32& sensors, std::uint8_t* statuses, std::uint32_t length,
                                         std::uint8_t* flags, std::uint32_t flagsLength)
{
    std::uint8_t status[32], threshold[32] = {};
    fillBytes(status, 128, sizeof status);
    auto each = [&](std::uint32_t i, const std::uint8_t* e) {
        status[i] = sensorStatus(e);
        // Threshold flags are the low four bits of byte 3, filled only when flags is given and the
        // sensor is not code 5.
        if (flags && statusCode(e) != 5) threshold[i] = e[3] & 0x0F;
    };
    if (forEachElement(*this, sensors, kSensor, each) != 0) return -1;
    copyOut(statuses, length, status, sizeof status);
    copyOut(flags, flagsLength, threshold, sizeof threshold);
    return 0;
}

int FamilyHeron::getTemperatureList(const HandleList32& sensors, std::int32_t* temperatures, std::uint32_t length)
{
    std::int32_t values[32] = {};
    std::uint32_t failed = 0;
    auto each = [&](std::uint32_t i, const std::uint8_t* e) {
        std::int32_t t = 0;
        // A failing sensor leaves 0 in its entry and its error is kept, the last one winning; the
        // values are still copied out before that error is returned.
        if (std::uint32_t code = sesTemperature(e, t))
            failed = code;
        else
            values[i] = t;
    };
    if (forEachElement(*this, sensors, kSensor, each) != 0) return -1;
    copyOut(temperatures, length, values, sizeof values);
    return failed ? failWithApiError(failed) : 0;
}

int FamilyHeron::getTempSensorIdentifyList(const HandleList32& sensors, std::uint8_t* states, std::uint32_t length)
{
    return identifyList(*this, sensors, kSensor, states, length);
}

int FamilyHeron::getTempSensorStatus(ObjectHandle sensor, std::uint8_t& status)
{
    return statusOrZero(*this, sensor, kSensor, sensorStatus, status);
}

int FamilyHeron::getTempSensorThresholdFlags(ObjectHandle sensor, std::uint8_t& flags)
{
    return installedValue(*this, sensor, kSensor, flags, [](const std::uint8_t* e) { return e[3] & 0x0F; });
}

int FamilyHeron::getTemperature(ObjectHandle sensor, std::int32_t& celsius)
{
    if (checkIndex(sensor, kSensor.maxIndex, kSensor.missing) != 0) return -1;
    if (isSes(sensor)) {
        std::uint8_t e[4];
        if (readOne(*this, sensor, kSensor, e) != 0) return -1;
        std::int32_t t = 0;
        if (std::uint32_t code = sesTemperature(e, t)) return failWithApiError(code);
        celsius = t;
        return 0;
    }
    enclosure::Page config;
    if (safteConfig(*this, sensor, config) != 0) return -1;
    if (sensor.element() >= config[4]) return failWithApiError(kApiTemperatureSensorDoesNotExist);
    std::uint8_t r = 0;
    // Sensor bytes follow the door lock and alarm bytes, hence + 2; with 2 fans, 2 supplies and 8
    // slots, sensor 0 is byte 14.
    if (safteByte(*this, sensor, kSafteEnclosureStatus, config[0] + config[1] + config[2] + sensor.element() + 2u, r) != 0)
        return -1;
    const int t = r - 10;
    // The raw byte less 10 is used as it stands when byte 6's bit 0x80 is set, and otherwise
    // converted from Fahrenheit. For example, raw 87 gives 77, then (385 - 160) / 9 = 25.
    celsius = (config[6] & 0x80) ? t : (5 * t - 160) / 9;
    return 0;
}

int FamilyHeron::setTempSensorIdentify(ObjectHandle sensor, std::uint8_t on)
{
    return setIdentifyOf(*this, sensor, kSensor, on);
}

int FamilyHeron::getTempSensorIdentify(ObjectHandle sensor, std::uint8_t& on)
{
    return getIdentifyOf(*this, sensor, kSensor, on);
}

// ---- Power supplies ----

int FamilyHeron::getPowerSupplyCount(ObjectHandle enclosure, std::int32_t& count)
{
    // On SAF-TE the supply count is configuration byte 1, though getPowerSupplyStatus always gives
    // 0 for a SAF-TE supply.
    return countOf(*this, enclosure, enclosure::kTypePowerSupply, 1, false, count);
}

int FamilyHeron::getPowerSupplyList(ObjectHandle enclosure, HandleList16& supplies)
{
    return listOf(*this, enclosure, enclosure::kTypePowerSupply, 1, false, qv_make_power_supply_handle, supplies);
}

int FamilyHeron::getPowerSupplyStatusList(const HandleList16& supplies, std::uint8_t* statuses, std::uint32_t length,
                                          std::uint8_t* dc, std::uint32_t dcLength)
{
    std::uint8_t status[16], dcBits[16] = {};
    fillBytes(status, 128, sizeof status);
    auto each = [&](std::uint32_t i, const std::uint8_t* e) {
        status[i] = switchedStatus(e);
        // DC bits are bits 0x0E of byte 2, filled only when dc is given and the supply is not code
        // 5.
        if (dc && statusCode(e) != 5) dcBits[i] = e[2] & 0x0E;
    };
    if (forEachElement(*this, supplies, kSupply, each) != 0) return -1;
    copyOut(statuses, length, status, sizeof status);
    copyOut(dc, dcLength, dcBits, sizeof dcBits);
    return 0;
}

int FamilyHeron::getPowerSupplyIdentifyList(const HandleList16& supplies, std::uint8_t* states, std::uint32_t length)
{
    return identifyList(*this, supplies, kSupply, states, length);
}

int FamilyHeron::getPowerSupplyStatus(ObjectHandle supply, std::uint8_t& status)
{
    return statusOrZero(*this, supply, kSupply, switchedStatus, status);
}

int FamilyHeron::getPowerSupplyDcStatus(ObjectHandle supply, std::uint8_t& dc)
{
    return installedValue(*this, supply, kSupply, dc, [](const std::uint8_t* e) { return e[2] & 0x0E; });
}

int FamilyHeron::setPowerSupplyIdentify(ObjectHandle supply, std::uint8_t on)
{
    return setIdentifyOf(*this, supply, kSupply, on);
}

int FamilyHeron::getPowerSupplyIdentify(ObjectHandle supply, std::uint8_t& on)
{
    return getIdentifyOf(*this, supply, kSupply, on);
}

int FamilyHeron::switchPowerSupply(ObjectHandle supply, std::uint8_t on)
{
    if (checkIndex(supply, kSupply.maxIndex, kSupply.missing) != 0) return -1;
    // Switching a supply is SES only; the on bit goes to 0x20 of byte 3 under mask 4.
    if (!isSes(supply)) return failWithApiError(kApiFeatureNotSupported);
    std::uint8_t request[4] = {0x80, 0, 0, static_cast<std::uint8_t>((on & 1) << 5)};
    return controlPowerSupplyElement(supply, 4, request);
}

int FamilyHeron::controlPowerSupplyElement(ObjectHandle supply, int mask, const std::uint8_t* request)
{
    return maskedControl(*this, supply, kSupply, mask, request);
}
