// Enclosure transport, discovery and cache, and the operations on a whole
// enclosure.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "api/qv_api.h"
#include "base/Bytes.h"
#include "base/EnclosureProtocols.h"
#include "base/FailedRead.h"
#include "base/HeronPackets.h"
#include "base/LastError.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/heron/EnclosurePages.h"
#include "commandsets/heron/FamilyHeron.h"

namespace enclosure {

bool typeFields(std::uint8_t type, std::uint8_t SubenclosureRecord::*& count,
                std::uint32_t SubenclosureRecord::*& first)
{
    using S = SubenclosureRecord;
    switch (type) {
    case 1:
    case kTypeSlot: count = &S::slotCount; first = &S::slotFirst; return true;
    case kTypePowerSupply: count = &S::powerSupplyCount; first = &S::powerSupplyFirst; return true;
    case kTypeCooling: count = &S::coolingCount; first = &S::coolingFirst; return true;
    case kTypeTempSensor: count = &S::tempSensorCount; first = &S::tempSensorFirst; return true;
    case kTypeDoorLock: count = &S::doorLockCount; first = &S::doorLockFirst; return true;
    case kTypeAlarm: count = &S::alarmCount; first = &S::alarmFirst; return true;
    case kTypeEnclosure: count = &S::enclosureElementCount; first = &S::enclosureElementFirst; return true;
    case 18: count = &S::voltageSensorCount; first = &S::voltageSensorFirst; return true;
    case 24: count = &S::expanderCount; first = &S::expanderFirst; return true;
    default: return false;
    }
}

// Whether two element types are numbered as one: slot types 1 and 23 share
// one numbering, as they share one count.
bool sameNumbering(std::uint8_t a, std::uint8_t b)
{
    std::uint8_t SubenclosureRecord::*countA = nullptr, SubenclosureRecord::*countB = nullptr;
    std::uint32_t SubenclosureRecord::*firstA = nullptr, SubenclosureRecord::*firstB = nullptr;
    return typeFields(a, countA, firstA) && typeFields(b, countB, firstB) && countA == countB;
}

std::uint8_t typeOfKind(std::uint8_t kind)
{
    switch (static_cast<HandleKind>(kind)) {
    case HandleKind::Enclosure: return kTypeEnclosure;
    case HandleKind::Fan: return kTypeCooling;
    case HandleKind::PowerSupply: return kTypePowerSupply;
    case HandleKind::DoorLock: return kTypeDoorLock;
    case HandleKind::Alarm: return kTypeAlarm;
    case HandleKind::DriveSlot: return kTypeSlot;
    case HandleKind::TemperatureSensor: return kTypeTempSensor;
    default: return 0;
    }
}

bool subenclosureOf(const ObjectHandle& h, const EnclosureCacheRecord& record, unsigned& sub)
{
    sub = h.subenclosure() == kNoId ? 0 : h.subenclosure();
    return sub < record.subenclosureCount && sub < EnclosureCacheRecord::kSubenclosures;
}

bool elementPosition(const SubenclosureRecord& s, std::uint8_t type, unsigned k, std::uint32_t& position)
{
    using S = SubenclosureRecord;
    const std::size_t headers = std::min<std::size_t>(s.knownHeaderCount, S::kTypeHeaders);
    for (std::size_t i = 0; i < headers; ++i) {
        const S::TypeHeader& h = s.knownHeaders[i];
        if (!sameNumbering(h.type, type)) continue;
        if (k < h.count) {
            position = h.overall + 1u + k;
            return true;
        }
        k -= h.count;
    }
    return false;
}

int failBeyond(const EnclosureCacheRecord& record, std::uint32_t missing)
{
    if (record.lostSubenclosures.flags == 0) return failWithApiError(missing);
    lastErrorRecord() = record.lostSubenclosures;
    return -1;
}

int findElement(FamilyHeron& f, const ObjectHandle& h, std::uint8_t type, std::uint32_t& position)
{
    int first = 0, count = 0;
    if (f.findElementType(h, type, first, count) != 0) return -1;
    const EnclosureCacheRecord* r = f.cachedEnclosure(h);
    if (!r) return failWithApiError(kApiEnclosureElementDoesNotExist);
    unsigned sub = 0;
    if (!subenclosureOf(h, *r, sub)) return failBeyond(*r, kApiEnclosureElementDoesNotExist);
    const unsigned k = indexWithin(h, sub, type);
    if (k >= static_cast<unsigned>(count) || !elementPosition(r->subenclosures[sub], type, k, position))
        return failBeyond(*r, kApiEnclosureElementDoesNotExist);
    return 0;
}

int receivePage(FamilyHeron& f, const ObjectHandle& h, std::uint8_t code, Page& page)
{
    return f.receiveDiagnosticPage(h, code, page.data(), kPageSize, &page.received);
}

int readSafteBuffer(FamilyHeron& f, const ObjectHandle& h, std::uint8_t id, Page& page, int length,
                    std::size_t needed)
{
    return f.readBuffer(h, id, page.data(), length, &page.received, needed);
}

// What a buffer lacks of the bytes it was asked for was cut short.
bool arrived(const Page& buffer, std::size_t end)
{
    if (end <= buffer.received) return true;
    recordOsError(EIO);
    return false;
}

int failMissing(const Page& page, std::size_t end)
{
    if (end > page.received && end <= pageEnd(page)) {
        recordOsError(EIO);
        return -1;
    }
    return failWithApiError(kApiEnclosureElementDoesNotExist);
}

int decodeSesConfiguration(const Page& page, SubenclosureRecord& record)
{
    const std::size_t end = receivedEnd(page);
    // The first enclosure descriptor: its fixed fields must have arrived.
    if (end < 8 + 40) return failMissing(page, 8 + 40);
    const std::uint8_t* d = &page[8];
    copyBytes(record.logicalId, d + 4, 8);
    copyBytes(record.vendor, d + 12, 8);
    copyBytes(record.product, d + 20, 16);
    copyBytes(record.revision, d + 36, 4);
    const unsigned headers = d[2];
    record.typeHeaderCount = headers;
    std::size_t at = 8 + 4 + static_cast<std::size_t>(d[3]);
    std::uint32_t position = 0;
    for (unsigned i = 0; i < headers; ++i, at += 4) {
        if (at + 4 > end) return failMissing(page, at + 4);
        const std::uint8_t type = page[at];
        const std::uint8_t elements = page[at + 1];
        std::uint8_t SubenclosureRecord::*count = nullptr;
        std::uint32_t SubenclosureRecord::*first = nullptr;
        if (typeFields(type, count, first)) {
            // A type may come back under further headers: its count adds
            // them all up (past 255 it stays at 255), and each header is
            // kept so that its elements can be reached.
            if (record.knownHeaderCount >= SubenclosureRecord::kTypeHeaders)
                return failWithApiError(kApiEnclosureElementDoesNotExist);
            bool seen = false;
            for (std::size_t h = 0; h < record.knownHeaderCount; ++h)
                seen = seen || sameNumbering(record.knownHeaders[h].type, type);
            if (!seen) record.*first = position;
            record.*count = static_cast<std::uint8_t>(std::min(record.*count + elements + 0u, 255u));
            // Below 255 headers of at most 256 positions each: fits 16 bits.
            record.knownHeaders[record.knownHeaderCount++] = {type, elements, static_cast<std::uint16_t>(position)};
        }
        position += elements + 1u;
    }
    return 0;
}

}  // namespace enclosure

namespace {

constexpr int kEnclosureTable = 0x0008;
constexpr int kInquiryLength = 2048;
constexpr char kAmiVendor[] = "AMI     ";

struct Cdb {
    std::uint8_t bytes[16] = {};
};

// The packet of the enclosure SCSI command, target rule applied.
HeronCommandPacket enclosurePacket(const ObjectHandle& handle, std::uint8_t lun, bool passThrough,
                                   std::uint16_t& addressWord)
{
    HeronCommandPacket packet = FamilyHeron::makeCommand(kHeronEnclosureCommand, 0);
    packet.bytes[HeronCommandPacket::kSendFlag] = 0x80;
    std::uint8_t* cmd = packet.command();
    const std::uint8_t b4 = handle.enclosureAddress();
    std::uint16_t word6 = 0;
    addressWord = 0;
    if (b4 < kEnclosureTargetBase) {
        cmd[1] = b4;
        addressWord = lun;
        word6 = lun;
    } else if (handle.protocol() == kProtocolSes) {
        cmd[1] = b4;
        if (!passThrough) addressWord = static_cast<std::uint16_t>((lun & 0x0F) << 12);
    } else {
        cmd[1] = kEnclosureTargetBase;
        addressWord = static_cast<std::uint16_t>(((b4 - kEnclosureTargetBase) & 0x0F) << 12);
    }
    putU16(&cmd[2], addressWord);
    cmd[5] = 16;
    putU16(&cmd[6], word6);
    return packet;
}

// The transport does not say how much of a read arrived, and the driver
// hands the whole buffer back: what the enclosure did not send keeps what
// the buffer held. A read into a buffer of 0xFF ends at its last other
// byte. When that falls short of the bytes its reader needs, the answer
// either ends in bytes of 0xFF or was cut short, and only then is it read
// once more, into a zeroed buffer: every byte that arrived is either not
// 0xFF in the first answer or not 0 in the second, so the later of the two
// ends is where the answer ended. What did not arrive reads as zeros.
constexpr std::uint8_t kFill = 0xFF;

// The end an answer gives itself, from its first bytes (where those did
// not arrive, they read as 0xFF and claim more than any buffer).
using OwnEnd = std::size_t (*)(const std::uint8_t* answer, std::size_t length);

std::size_t pageOwnEnd(const std::uint8_t* answer, std::size_t length)
{
    return length < 4 ? length : 4 + static_cast<std::size_t>(enclosure::be16(&answer[2]));
}

std::size_t inquiryOwnEnd(const std::uint8_t* answer, std::size_t length)
{
    return length < 5 ? length : 5 + static_cast<std::size_t>(answer[4]);
}

// Whether the first needed bytes of an INQUIRY answer, or all of it when
// it is shorter, arrived.
bool inquiryArrived(const std::uint8_t* answer, std::size_t received, std::size_t needed)
{
    return received >= std::min(needed, inquiryOwnEnd(answer, kInquiryLength));
}

std::size_t wholeBuffer(const std::uint8_t*, std::size_t length) { return length; }

std::size_t endBefore(const std::uint8_t* data, std::size_t length, std::uint8_t fill)
{
    while (length > 0 && data[length - 1] == fill) --length;
    return length;
}

int readAnswer(FamilyHeron& f, const ObjectHandle& handle, const Cdb& cdb, std::uint8_t lun, std::uint8_t* data,
               std::size_t length, OwnEnd ownEnd, std::size_t needed, std::size_t* received)
{
    fillBytes(data, kFill, length);
    Cdb first = cdb;
    std::size_t end = 0;
    int result = f.sendScsiCommand(handle, first.bytes, data, static_cast<int>(length), lun);
    if (result == 0) {
        end = endBefore(data, length, kFill);
        if (end < std::min({needed, ownEnd(data, length), length})) {
            std::vector<std::uint8_t> again(length, 0);
            Cdb second = cdb;
            result = f.sendScsiCommand(handle, second.bytes, again.data(), static_cast<int>(length), lun);
            const std::size_t secondEnd = result == 0 ? endBefore(again.data(), length, 0) : 0;
            // Each byte comes from an answer it surely arrived in: those
            // below the first end from the first, the rest from the second.
            if (secondEnd > end) {
                copyBytes(data + end, again.data() + end, secondEnd - end);
                end = secondEnd;
            }
        }
    }
    if (result != 0) end = 0;
    fillBytes(data + end, 0, length - end);
    if (received) *received = end;
    return result == 0 ? 0 : -1;
}

bool sameText(const char* field, const char* text, std::size_t n)
{
    return std::memcmp(field, text, n) == 0;
}

}  // namespace

namespace enclosure {

// Status byte 3 bit 5 of a fan or a power supply says it was requested on,
// bit 4 that it is off; in a control bit 5 requests it on, and clear asks
// it off. A control built from the status bytes asks off only an element
// that is off and was not requested on: one requested on keeps its
// request also while it stands still (a failed fan runs again once it is
// repaired), and one running on the enclosure's own decision keeps running.
// An enclosure element's status byte 2 counts down to a pending power cycle,
// where its control holds the power cycle request: the control asks for
// none.
void keepStates(std::uint8_t type, std::uint8_t* control)
{
    if (type == kTypeEnclosure) control[2] = 0;
    if (type != kTypeCooling && type != kTypePowerSupply) return;
    const bool off = (control[3] & 0x10) != 0, requestedOn = (control[3] & 0x20) != 0;
    control[3] = static_cast<std::uint8_t>(off && !requestedOn ? control[3] & ~0x20 : control[3] | 0x20);
}

}  // namespace enclosure

// ---- Transport ----

int FamilyHeron::sendScsiCommand(ObjectHandle handle, std::uint8_t* cdb, std::uint8_t* data, int length,
                                 std::uint8_t lun)
{
    if (length < 0 || (length > 0 && !data) || !cdb) return failWithApiError(kApiInvalidArgument);
    std::uint16_t addressWord = 0;
    HeronCommandPacket packet = enclosurePacket(handle, lun, false, addressWord);
    cdb[1] = static_cast<std::uint8_t>(cdb[1] | (((addressWord >> 12) & 7) << 5));
    std::uint8_t* cmd = packet.command();
    copyBytes(&cmd[8], cdb, 16);
    const int result = sendRequest(asController(handle), kHeronFirmwareCommand, packet, data,
                                   static_cast<std::uint32_t>(length));
    copyBytes(cdb, &packet.command()[8], 16);
    return result;
}

int FamilyHeron::sendEnclosureScsiCommand(ObjectHandle enclosure, const std::uint8_t* cdb, int cdbLength,
                                          std::uint8_t& status, std::uint8_t* sense, int senseLength,
                                          std::uint8_t* data, int dataLength, int, std::uint8_t lun)
{
    if (!cdb || cdbLength < 1 || cdbLength > 16 || dataLength < 0 || (dataLength > 0 && !data) || senseLength < 0)
        return failWithApiError(kApiInvalidArgument);
    std::uint16_t addressWord = 0;
    HeronCommandPacket packet = enclosurePacket(enclosure, lun, true, addressWord);
    copyBytes(&packet.command()[8], cdb, static_cast<std::size_t>(cdbLength));
    const int result = sendRequest(asController(enclosure), kHeronFirmwareCommand, packet, data,
                                   static_cast<std::uint32_t>(dataLength));
    status = packet.command()[HeronCommandPacket::kStatus];
    if (status != 0 && sense && senseLength > 0)
        copyBytes(sense, packet.bytes.data(), static_cast<std::size_t>(std::min(senseLength, 128)));
    return result;
}

int FamilyHeron::inquiry(ObjectHandle handle, std::uint8_t* data, int length, std::uint8_t lun, std::size_t* received,
                         std::size_t needed)
{
    if (!data || length < 0) return failWithApiError(kApiInvalidArgument);
    Cdb cdb;
    cdb.bytes[0] = kScsiInquiry;
    cdb.bytes[4] = 0xFF;
    return readAnswer(*this, handle, cdb, lun, data, static_cast<std::size_t>(length), inquiryOwnEnd, needed, received);
}

int FamilyHeron::readBuffer(ObjectHandle handle, std::uint8_t bufferId, std::uint8_t* data, int length,
                            std::size_t* received, std::size_t needed)
{
    if (!data || length < 0 || length > enclosure::kPageSize) return failWithApiError(kApiInvalidArgument);
    Cdb cdb;
    cdb.bytes[0] = kScsiReadBuffer;
    cdb.bytes[1] = 0x01;
    cdb.bytes[2] = bufferId;
    enclosure::putBe16(&cdb.bytes[7], static_cast<unsigned>(length));
    return readAnswer(*this, handle, cdb, 0, data, static_cast<std::size_t>(length), wholeBuffer, needed, received);
}

int FamilyHeron::writeBuffer(ObjectHandle handle, std::uint8_t* data, int length)
{
    if (!data || length < 0 || length > enclosure::kPageSize) return failWithApiError(kApiInvalidArgument);
    Cdb cdb;
    cdb.bytes[0] = kScsiWriteBuffer;
    cdb.bytes[1] = 0x01;
    enclosure::putBe16(&cdb.bytes[7], static_cast<unsigned>(length));
    return sendScsiCommand(handle, cdb.bytes, data, length, 0) == 0 ? 0 : -1;
}

int FamilyHeron::receiveDiagnosticPage(ObjectHandle handle, std::uint8_t page, std::uint8_t* data, int length,
                                       std::size_t* received)
{
    if (!data || length < 0 || length > enclosure::kPageSize) return failWithApiError(kApiInvalidArgument);
    Cdb cdb;
    cdb.bytes[0] = kScsiReceiveDiagnosticResults;
    cdb.bytes[1] = 0x01;
    cdb.bytes[2] = page;
    enclosure::putBe16(&cdb.bytes[3], static_cast<unsigned>(length));
    if (readAnswer(*this, handle, cdb, enclosure::lunOf(handle), data, static_cast<std::size_t>(length), pageOwnEnd,
                   SIZE_MAX, received) != 0)
        return -1;
    // An empty buffer holds no page code, so it cannot hold the page asked for.
    if (length == 0) return failWithApiError(kApiNotRequestedPageCode);
    // An answer that stopped inside its header was cut short like any
    // other: what is missing reads as zeros, which are neither its code nor
    // its length.
    if (received && *received < std::min<std::size_t>(4, static_cast<std::size_t>(length))) {
        recordOsError(EIO);
        return -1;
    }
    if (data[0] != page) return failWithApiError(kApiNotRequestedPageCode);
    return 0;
}

int FamilyHeron::sendDiagnosticPage(ObjectHandle handle, std::uint8_t* page, int length)
{
    // The length comes from the page itself: never more than the buffer.
    if (!page || length < 0 || length > enclosure::kPageSize) return failWithApiError(kApiInvalidArgument);
    Cdb cdb;
    cdb.bytes[0] = kScsiSendDiagnostic;
    cdb.bytes[1] = 0x10;
    enclosure::putBe16(&cdb.bytes[3], static_cast<unsigned>(length));
    return sendScsiCommand(handle, cdb.bytes, page, length, enclosure::lunOf(handle)) == 0 ? 0 : -1;
}

// ---- Discovery and cache ----

int FamilyHeron::getEnclosureProtocol(ObjectHandle controller, std::uint8_t& protocol)
{
    std::uint8_t value = 0;
    if (getParameter(controller, &value, 1, kEnclosureTable, 2, 1) != 0) return -1;
    protocol = value;
    return 0;
}

int FamilyHeron::setEnclosureProtocol(ObjectHandle controller, std::uint8_t protocol)
{
    return setParameter(controller, &protocol, 1, kEnclosureTable, 2, 1);
}

int FamilyHeron::getEnclosureSettingsBlock(ObjectHandle controller, std::uint8_t* block)
{
    if (!block) return failWithApiError(kApiInvalidArgument);
    return getParameter(controller, block, 1024, kEnclosureTable, 3, 1024);
}

int FamilyHeron::setEnclosureSettingsBlock(ObjectHandle controller, const std::uint8_t* block)
{
    if (!block) return failWithApiError(kApiInvalidArgument);
    return setParameter(controller, block, 1024, kEnclosureTable, 3, 1024);
}

int FamilyHeron::getEnclosureKinds(ObjectHandle controller, std::uint8_t* kinds)
{
    return getParameter(controller, kinds, 32, kEnclosureTable, 4, 32);
}

int FamilyHeron::probeEnclosureTarget(ObjectHandle controller, std::uint8_t target, std::uint8_t protocol,
                                      std::uint8_t kind, int& lunCount, int* stoppedAt)
{
    lunCount = 0;
    int ignored = -1;
    int& stopped = stoppedAt != nullptr ? *stoppedAt : ignored;
    stopped = -1;
    ObjectHandle h = controller;
    h.setEnclosureAddress(static_cast<std::uint8_t>(kEnclosureTargetBase + target));
    h.setEnclosureKind(kind);
    h.setProtocol(protocol);
    std::array<std::uint8_t, kInquiryLength> data{};
    std::size_t got = 0;
    // An answer that ends before the bytes the probe reads, and before its
    // own end, was cut short: the probe fails as if the INQUIRY had.
    auto cutShort = [&](std::size_t needed) {
        if (inquiryArrived(data.data(), got, needed)) return false;
        recordOsError(EIO);
        return true;
    };
    auto ask = [&](std::uint8_t lun, std::size_t needed) {
        return inquiry(h, data.data(), kInquiryLength, lun, &got, needed) == 0 && !cutShort(needed);
    };
    if (protocol == kProtocolSafte) {
        // The vendor alone may tell; else the SAF-TE mark at bytes 44 to 49.
        if (inquiry(h, data.data(), kInquiryLength, 0, &got, 50) != 0) {
            stopped = 0;
            return 0;
        }
        if (inquiryArrived(data.data(), got, 16) && sameText(reinterpret_cast<const char*>(&data[8]), "Velq    ", 8))
            return 1;
        if (cutShort(50)) {
            stopped = 0;
            return 0;
        }
        return sameText(reinterpret_cast<const char*>(&data[44]), "SAF-TE", 6);
    }
    if (protocol != kProtocolSes) return 0;
    if (kind == 1) {
        int count = 0;
        for (std::uint8_t lun = 0; lun < EnclosureCacheRecord::kSubenclosures; ++lun) {
            if (!ask(lun, 1)) {
                stopped = lun;
                break;
            }
            if ((data[0] & 0x1F) != kScsiEnclosureServicesDevice) break;
            ++count;
        }
        lunCount = count;
        return count >= 1;
    }
    if (kind == 2) {
        if (!ask(0, 1)) {
            stopped = 0;
            return 0;
        }
        return (data[0] & 0x1F) == kScsiEnclosureServicesDevice;
    }
    return 0;
}

const EnclosureCacheRecord* FamilyHeron::cachedEnclosure(const ObjectHandle& handle)
{
    std::uint8_t controller = 0, target = 0;
    // Controller and target must both lie inside the cache.
    if (!enclosureTargetOf(handle, controller, target)) {
        failWithApiError(kApiEnclosureDoesNotExist);
        return nullptr;
    }
    const EnclosureCacheRecord& r = enclosureCacheRecord(controller, target);
    if (!(r.flags & 1)) {
        // A record whose fill failed names that failure.
        if (r.fillFailure.flags != 0)
            lastErrorRecord() = r.fillFailure;
        else
            failWithApiError(kApiEnclosureDoesNotExist);
        return nullptr;
    }
    return &r;
}

int FamilyHeron::parseSesConfiguration(ObjectHandle enclosure, SubenclosureRecord& record)
{
    enclosure::Page page;
    if (enclosure::receivePage(*this, enclosure, kSesConfigurationPage, page) != 0) return -1;
    return enclosure::decodeSesConfiguration(page, record);
}

// An "AMI" enclosure keeps its revision in INQUIRY bytes 37 to 40 of the
// sub-enclosure's LUN (handle byte 5); a failed INQUIRY, or one cut short
// of them, leaves them zero.
static void readAmiRevision(FamilyHeron& f, ObjectHandle subenclosure, SubenclosureRecord& sub)
{
    if (!sameText(sub.vendor, kAmiVendor, 8)) return;
    std::vector<std::uint8_t> data(kInquiryLength);
    std::size_t got = 0;
    if (f.inquiry(subenclosure, data.data(), kInquiryLength, enclosure::lunOf(subenclosure), &got, 41) == 0 &&
        inquiryArrived(data.data(), got, 41))
        copyBytes(sub.inquiryBytes, &data[37], 4);
}

// A record left not valid keeps the failure that left it so.
static int unfilled(EnclosureCacheRecord& record)
{
    fillBytes(&record, 0, sizeof record);
    record.fillFailure = lastErrorRecord();
    return 0;
}

int FamilyHeron::fillEnclosureCacheRecord(ObjectHandle enclosure, int lunCount)
{
    std::uint8_t controller = 0, target = 0;
    // A record that cannot be kept fails as a record that is not there.
    EnclosureCacheRecord* slot =
        enclosureTargetOf(enclosure, controller, target) ? writableEnclosureCacheRecord(controller, target) : nullptr;
    if (!slot) {
        failWithApiError(kApiEnclosureDoesNotExist);
        return 0;
    }
    const std::uint32_t r = controller * kEnclosureCacheTargets + target;
    EnclosureCacheRecord& record = *slot;
    fillBytes(&record, 0, sizeof record);
    const std::uint8_t kind = enclosure.enclosureKind();
    if (kind == 1) {
        const int luns = std::max(0, std::min(lunCount, static_cast<int>(EnclosureCacheRecord::kSubenclosures)));
        for (int i = 0; i < luns; ++i) {
            SubenclosureRecord& sub = record.subenclosures[i];
            sub.target = enclosure.enclosureAddress();
            sub.subenclosureIndex = static_cast<std::uint8_t>(i);
            ObjectHandle h = enclosure;
            h.setSubenclosure(static_cast<std::uint8_t>(i));
            // Elements are numbered across the sub-enclosures in order, so
            // one configuration that cannot be read would shift every
            // element after it onto another: the enclosure is then not
            // cached at all, and its element operations say so.
            if (parseSesConfiguration(h, sub) != 0) return unfilled(record);
            readAmiRevision(*this, h, sub);
        }
        record.index = r;
        record.subenclosureCount = static_cast<std::uint8_t>(luns);
    } else if (kind == 2) {
        SubenclosureRecord& sub = record.subenclosures[0];
        sub.target = enclosure.enclosureAddress();
        ObjectHandle h = enclosure;
        h.setSubenclosure(0);
        if (parseSesConfiguration(h, sub) != 0) return unfilled(record);
        readAmiRevision(*this, h, sub);
        record.index = r;
        record.subenclosureCount = 1;
    } else {
        return 0;
    }
    record.kind = kind;
    record.protocol = enclosure.protocol();
    record.flags = 1;
    return 1;
}

bool FamilyHeron::lastErrorIsAbsentTarget()
{
    return lastErrorMeans(RefusalMeans::NoEnclosure);
}

int FamilyHeron::listEnclosures(ObjectHandle controller, HandleList16& enclosures, EnclosureDiscoveryFailures& found)
{
    HandleList16 list;
    fillBytes(&list, 0xFF, sizeof list);
    list.count = 0;
    found = EnclosureDiscoveryFailures{};
    std::uint8_t protocol = 0;
    std::uint8_t kinds[32] = {};
    bool listed = getEnclosureProtocol(controller, protocol) == 0;
    // SES targets are found by their kinds: without them every enclosure
    // would drop out unsaid. SAF-TE does not use them.
    if (listed && getEnclosureKinds(controller, kinds) != 0) {
        listed = protocol != kProtocolSes;
        fillBytes(kinds, 0, sizeof kinds);
    }
    if (!listed) {
        found.listFailed = true;
        found.listError = lastErrorRecord();
        return -1;
    }
    for (std::uint8_t target = 0; target < kEnclosureTargets; ++target) {
        int luns = 0, stopped = -1;
        const int answered = probeEnclosureTarget(controller, target, protocol, kinds[target], luns, &stopped);
        // The probe stops at a failure as at an empty target; only the
        // empty target's answer is no failure to tell of.
        if (stopped >= 0 && !lastErrorIsAbsentTarget()) found.probes[target] = {stopped, lastErrorRecord()};
        if (!answered) continue;
        ObjectHandle h;
        if (qv_make_enclosure_handle(controller.controller(), target, h) != 0) continue;
        h.setProtocol(protocol);
        h.setEnclosureKind(kinds[target]);
        // The sub-enclosures a failure cut off stay known as unread: their
        // elements are then never taken for absent.
        const bool lost = stopped > 0 && found.probes[target].lun == stopped;
        if (fillEnclosureCacheRecord(h, luns) && lost) {
            EnclosureCacheRecord* record = writableEnclosureCacheRecord(controller.controller(), target);
            if (record) record->lostSubenclosures = found.probes[target].error;
        }
        list.handles[list.count++] = h;
    }
    enclosures = list;
    return 0;
}

int FamilyHeron::getEnclosureList(ObjectHandle controller, HandleList16& enclosures)
{
    EnclosureDiscoveryFailures found;
    const int result = listEnclosures(controller, enclosures, found);
    const bool probeFailed =
        std::any_of(found.probes.begin(), found.probes.end(), [](const EnclosureProbeFailure& p) { return p.lun >= 0; });
    // Kept until the command layer takes them: a command may list a
    // controller's enclosures more than once, and a failure only an earlier
    // list met still explains what that list left out.
    EnclosureCacheBlock* block =
        found.listFailed || probeFailed ? writableCacheBlock(controller.controller()) : nullptr;
    if (!block) return result;
    if (found.listFailed) {
        block->untold.listFailed = true;
        block->untold.listError = found.listError;
    }
    for (std::size_t target = 0; target < found.probes.size(); ++target) {
        if (found.probes[target].lun >= 0) block->untold.probes[target] = found.probes[target];
    }
    return result;
}

int FamilyHeron::getEnclosureCount(ObjectHandle controller, std::int32_t& count)
{
    HandleList16 list;
    if (getEnclosureList(controller, list) != 0) return -1;
    count = static_cast<std::int32_t>(list.count);
    return 0;
}

int FamilyHeron::locateElement(ObjectHandle& element)
{
    if (element.protocol() != kProtocolSes) return 0;
    const EnclosureCacheRecord* r = cachedEnclosure(element);
    if (!r) return -1;
    if (r->subenclosureCount <= 1) return 0;
    std::uint8_t SubenclosureRecord::*count = nullptr;
    std::uint32_t SubenclosureRecord::*first = nullptr;
    const std::uint8_t type = enclosure::typeOfKind(element.kind());
    if (type == 0 || type == enclosure::kTypeEnclosure || !enclosure::typeFields(type, count, first))
        return failWithApiError(kApiEnclosureElementDoesNotExist);
    const unsigned index = element.element();
    unsigned sum = 0;
    unsigned i = 0;
    for (; i < r->subenclosureCount; ++i) {
        const unsigned n = r->subenclosures[i].*count;
        if (sum + n > index) break;
        sum += n;
    }
    // An index past every sub-enclosure names no element, unless it may lie
    // in one the probe lost.
    if (i >= r->subenclosureCount) return enclosure::failBeyond(*r, kApiEnclosureElementDoesNotExist);
    element.setElementInSubenclosure(static_cast<std::uint8_t>(index - sum));
    element.setSubenclosure(static_cast<std::uint8_t>(i));
    return 0;
}

int FamilyHeron::findElementType(ObjectHandle handle, std::uint8_t type, int& first, int& count)
{
    const EnclosureCacheRecord* r = cachedEnclosure(handle);
    if (!r) return -1;
    std::uint8_t SubenclosureRecord::*countField = nullptr;
    std::uint32_t SubenclosureRecord::*firstField = nullptr;
    unsigned sub = 0;
    if (!enclosure::typeFields(type, countField, firstField)) return failWithApiError(kApiEnclosureElementDoesNotExist);
    if (!enclosure::subenclosureOf(handle, *r, sub)) return enclosure::failBeyond(*r, kApiEnclosureElementDoesNotExist);
    const SubenclosureRecord& s = r->subenclosures[sub];
    if (s.*countField == 0) return enclosure::failBeyond(*r, kApiEnclosureElementDoesNotExist);
    first = static_cast<int>(std::min<std::uint32_t>(s.*firstField, enclosure::kPageSize));
    count = s.*countField;
    return 0;
}

int FamilyHeron::readElementStatus(ObjectHandle handle, std::uint8_t type, std::uint8_t* status)
{
    std::uint32_t position = 0;
    if (enclosure::findElement(*this, handle, type, position) != 0) return -1;
    enclosure::Page page;
    if (enclosure::receivePage(*this, handle, kSesStatusPage, page) != 0) return -1;
    std::size_t at = 0;
    if (enclosure::elementAt(page, position, at) != 0) return -1;
    copyBytes(status, &page[at], 4);
    return 0;
}

int FamilyHeron::sumElementCount(ObjectHandle enclosure, std::uint8_t type, std::int32_t& count)
{
    const EnclosureCacheRecord* r = cachedEnclosure(enclosure);
    if (!r) return -1;
    std::uint8_t SubenclosureRecord::*countField = nullptr;
    std::uint32_t SubenclosureRecord::*firstField = nullptr;
    if (!enclosure::typeFields(type, countField, firstField)) return failWithApiError(kApiEnclosureElementDoesNotExist);
    std::int32_t sum = 0;
    for (unsigned i = 0; i < r->subenclosureCount && i < EnclosureCacheRecord::kSubenclosures; ++i)
        sum += r->subenclosures[i].*countField;
    count = sum;
    return 0;
}

// ---- The enclosure as a whole ----

namespace {

const char* vendorOf(const SubenclosureRecord& s) { return s.vendor; }
const char* productOf(const SubenclosureRecord& s) { return s.product; }
const char* revisionOf(const SubenclosureRecord& s)
{
    return sameText(s.vendor, kAmiVendor, 8) ? reinterpret_cast<const char*>(s.inquiryBytes) : s.revision;
}

}  // namespace

// n characters of the first sub-enclosure's identity and a NUL; a SAF-TE
// enclosure has none and leaves the buffer as it was.
int FamilyHeron::copyEnclosureText(ObjectHandle enclosure, const char* (*field)(const SubenclosureRecord&),
                                   std::size_t n, char* out)
{
    if (enclosure.protocol() != kProtocolSes) return 0;
    const EnclosureCacheRecord* r = cachedEnclosure(enclosure);
    if (!r) return -1;
    copyBytes(out, field(r->subenclosures[0]), n);
    out[n] = '\0';
    return 0;
}

int FamilyHeron::getEnclosureLogicalId(ObjectHandle enclosure, std::uint8_t* id)
{
    if (enclosure.protocol() != kProtocolSes) return failWithApiError(kApiFeatureNotSupported);
    const EnclosureCacheRecord* r = cachedEnclosure(enclosure);
    if (!r) return -1;
    copyBytes(id, r->subenclosures[0].logicalId, 8);
    return 0;
}

int FamilyHeron::getEnclosureVendorId(ObjectHandle enclosure, char* vendor)
{
    return copyEnclosureText(enclosure, vendorOf, 8, vendor);
}

int FamilyHeron::getEnclosureProductId(ObjectHandle enclosure, char* product)
{
    return copyEnclosureText(enclosure, productOf, 16, product);
}

int FamilyHeron::getEnclosureProductRevision(ObjectHandle enclosure, char* revision)
{
    return copyEnclosureText(enclosure, revisionOf, 4, revision);
}

int FamilyHeron::getEnclosureSerialNumber(ObjectHandle enclosure, std::uint8_t* serial)
{
    if (enclosure.protocol() != kProtocolSes) return failWithApiError(kApiFeatureNotSupported);
    if (!serial) return failWithApiError(kApiInvalidArgument);
    std::uint8_t page[512];
    for (std::uint8_t code : {kScsiSupportedVpdPages, kScsiUnitSerialNumberPage}) {
        fillBytes(page, 0, sizeof page);
        Cdb cdb;
        cdb.bytes[0] = kScsiInquiry;
        cdb.bytes[1] = 0x01;
        cdb.bytes[2] = code;
        enclosure::putBe16(&cdb.bytes[3], code == 0 ? 255 : 512);
        if (sendScsiCommand(enclosure, cdb.bytes, page, sizeof page, 0) != 0) return -1;
    }
    // At most 128 bytes, and never past the page that arrived.
    const std::size_t n = std::min<std::size_t>(page[3], 128);
    copyBytes(serial, &page[4], n);
    return 0;
}

int FamilyHeron::getEnclosureHelpText(ObjectHandle enclosure, char* text, std::int32_t& length)
{
    if (enclosure.protocol() != kProtocolSes) return failWithApiError(kApiFeatureNotSupported);
    // Neither page is taken for more or less than it says it is: a list of
    // codes or a text cut short fails.
    enclosure::Page page;
    if (enclosure::receivePage(*this, enclosure, kSesSupportedPages, page) != 0) return -1;
    const std::size_t codesEnd = enclosure::pageEnd(page);
    if (!enclosure::arrived(page, codesEnd)) return -1;
    bool listed = false;
    for (std::size_t i = 4; i < codesEnd; ++i) listed = listed || page[i] == 3;
    if (!listed) return failWithApiError(kApiFeatureNotSupported);
    if (enclosure::receivePage(*this, enclosure, kSesHelpTextPage, page) != 0) return -1;
    if (!enclosure::arrived(page, enclosure::pageEnd(page))) return -1;
    const std::int32_t n = static_cast<std::int32_t>(enclosure::pageEnd(page) - 4);
    if (length >= n && (text || n == 0)) {
        if (n > 0) copyBytes(text, &page[4], static_cast<std::size_t>(n));
        length = n;
        return 0;
    }
    length = n;
    return failWithApiError(kApiUserBufferTooSmall);
}

int FamilyHeron::setEnclosureIdentify(ObjectHandle enclosure, std::uint8_t on)
{
    if (enclosure.protocol() != kProtocolSes) return failWithApiError(kApiFeatureNotSupported);
    return setElementIdentify(enclosure, enclosure::kTypeEnclosure, on);
}

int FamilyHeron::getEnclosureIdentify(ObjectHandle enclosure, std::uint8_t& on)
{
    if (enclosure.protocol() != kProtocolSes) return failWithApiError(kApiFeatureNotSupported);
    return getElementIdentify(enclosure, enclosure::kTypeEnclosure, on);
}

int FamilyHeron::getEnclosureStatus(ObjectHandle enclosure, std::uint32_t& status)
{
    if (enclosure.protocol() != kProtocolSes) {
        status = 1;
        return 0;
    }
    std::uint8_t element[4];
    if (readElementStatus(enclosure, enclosure::kTypeEnclosure, element) != 0) return -1;
    status = element[0] & 0x0F;
    return 0;
}

int FamilyHeron::getIdentifyCapability(ObjectHandle handle, std::int32_t& capable)
{
    const auto kind = static_cast<HandleKind>(handle.kind());
    if (kind == HandleKind::Unit || kind == HandleKind::DrivePort || kind == HandleKind::DriveSlot) {
        capable = 1;
        return 0;
    }
    if (handle.protocol() != kProtocolSes) {
        capable = 0;
        return 0;
    }
    const std::uint8_t type = enclosure::typeOfKind(handle.kind());
    if (type == 0) return failWithApiError(kApiFeatureNotSupported);
    std::uint8_t before = 0, after = 0;
    if (getElementIdentify(handle, type, before) != 0) return -1;
    if (setElementIdentify(handle, type, 1) != 0) return -1;
    // The indicator is on now: the first reading goes back whatever fails
    // after this point, tried again when the first try fails (its page read
    // as much as its write), and a failure to put it back is said apart
    // from any other, since only then may the indicator be left on; an
    // indicator that was on before is left as it was.
    const bool readBack = getElementIdentify(handle, type, after) == 0;
    const LastErrorRecord readBackError = lastErrorRecord();
    if (setElementIdentify(handle, type, before) != 0 && setElementIdentify(handle, type, before) != 0) {
        if (before != 1) capable = kIdentifyLeftChanged;
        return -1;
    }
    if (!readBack) {
        lastErrorRecord() = readBackError;
        return -1;
    }
    capable = after == 1 ? 1 : 0;
    return 0;
}

int FamilyHeron::setElementIdentify(ObjectHandle handle, std::uint8_t type, std::uint8_t on)
{
    std::uint32_t position = 0;
    if (enclosure::findElement(*this, handle, type, position) != 0) return -1;
    enclosure::Page page;
    if (enclosure::receivePage(*this, handle, kSesStatusPage, page) != 0) return -1;
    std::size_t at = 0;
    if (enclosure::elementAt(page, position, at) != 0) return -1;
    const int length = static_cast<int>(enclosure::pageEnd(page));
    enclosure::clearSelects(page);
    std::uint8_t* e = &page[at];
    e[0] = static_cast<std::uint8_t>(e[0] | 0x80);
    const bool wanted = on == 1;
    if (handle.isKind(HandleKind::DriveSlot))
        e[2] = static_cast<std::uint8_t>(wanted ? e[2] | 0x02 : e[2] & ~0x02);
    else
        e[1] = static_cast<std::uint8_t>(wanted ? e[1] | 0x80 : e[1] & ~0x80);
    enclosure::keepStates(type, e);
    page[0] = 2;
    return sendDiagnosticPage(handle, page.data(), length);
}

int FamilyHeron::getElementIdentify(ObjectHandle handle, std::uint8_t type, std::uint8_t& on)
{
    std::uint8_t e[4];
    if (readElementStatus(handle, type, e) != 0) return -1;
    on = handle.isKind(HandleKind::DriveSlot) ? (e[2] >> 1) & 1 : (e[1] >> 7) & 1;
    return 0;
}
