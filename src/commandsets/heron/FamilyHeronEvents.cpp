// The newer families' events: read from the driver's queue (no firmware
// command), and posted into it with firmware command 0x5B.
#include <new>
#include <vector>

#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/HeronPackets.h"
#include "base/LastError.h"
#include "base/MessageLookup.h"
#include "base/MessageSource.h"
#include "commandsets/heron/FamilyHeron.h"

namespace {

constexpr std::size_t kPostBlockSize = 128;
constexpr std::size_t kPostTexts = 26;       // parameter, NUL, text, NUL
constexpr std::size_t kPostTextArea = 98;
constexpr std::size_t kPostParameterMax = 96;
constexpr std::size_t kPostFieldMax = 98;    // bytes taken of either text

// The event as the system hands it out, from the driver's record.
EventRecord toEventRecord(const DriverEventRecord& in)
{
    EventRecord out;
    copyBytes(&out.bytes[0], &in.bytes[0], 13);  // sequence, time, code, bytes 10 to 12
    const std::string parameter = in.stringAt(DriverEventRecord::kStrings);
    out.setParameter(parameter);

    std::string text = in.stringAt(DriverEventRecord::kStrings + parameter.size() + 1);
    if (text.empty()) text = messageLookup().lookup(kSourceHeronEvent, out.code());
    // Both cut to what their fields hold (97 and 255 characters).
    out.setText(parameter.empty() ? text : text + ": " + out.parameter());
    return out;
}

// Bytes of a text field up to its length byte, the field's size or a NUL.
std::vector<std::uint8_t> fieldBytes(const EventPostRecord& record, std::size_t at, std::size_t lengthAt,
                                     std::size_t limit)
{
    std::size_t length = record.bytes[lengthAt];
    if (length > kPostFieldMax) length = kPostFieldMax;
    std::vector<std::uint8_t> text;
    for (std::size_t i = 0; i < length && record.bytes[at + i] != 0; ++i) text.push_back(record.bytes[at + i]);
    if (text.size() > limit) text.resize(limit);
    return text;
}

}  // namespace

// The driver answers "no more events" (or "AEN clobber occurred") as a
// success that leaves the record unwritten; that answer is read as the
// zeroed record, whatever was sent in it.
int FamilyHeron::readEvent(ObjectHandle controller, std::uint32_t controlCode, const std::uint32_t* sequence,
                           EventRecord& event)
{
    DriverEventRecord record;
    if (sequence) putU32(&record.bytes[0], *sequence);
    HeronCommandPacket packet;
    HeronDriverHeader header;
    if (sendRequest(controller, controlCode, packet, record.bytes.data(), DriverEventRecord::kSize, &header) != 0)
        return -1;
    const std::uint32_t status = header.driverStatus();
    if (status == kHeronNoMoreEvents || status == kHeronAenClobber) record = DriverEventRecord();
    event = toEventRecord(record);
    return 0;
}

int FamilyHeron::getFirstEvent(ObjectHandle controller, EventRecord& event)
{
    return readEvent(controller, kHeronFirstEvent, nullptr, event);
}

int FamilyHeron::getLastEvent(ObjectHandle controller, EventRecord& event)
{
    return readEvent(controller, kHeronLastEvent, nullptr, event);
}

int FamilyHeron::getNextEvent(ObjectHandle controller, std::uint32_t sequence, EventRecord& event)
{
    return readEvent(controller, kHeronNextEvent, &sequence, event);
}

int FamilyHeron::getPreviousEvent(ObjectHandle controller, std::uint32_t sequence, EventRecord& event)
{
    return readEvent(controller, kHeronPreviousEvent, &sequence, event);
}

int FamilyHeron::postEvent(ObjectHandle controller, const EventPostRecord& record)
{
    std::vector<std::uint8_t> block;
    try {
        block.assign(kPostBlockSize, 0);
    } catch (const std::bad_alloc&) {
        return failWithApiError(kApiMemoryAllocationFailed);
    }
    const auto& in = record.bytes;

    // Parameter, NUL, text, NUL; the area's last byte is always a NUL.
    std::vector<std::uint8_t> area =
        fieldBytes(record, EventPostRecord::kParameter, EventPostRecord::kParameterLength, kPostParameterMax);
    area.push_back(0);
    const std::vector<std::uint8_t> text =
        fieldBytes(record, EventPostRecord::kText, EventPostRecord::kTextLength, kPostFieldMax);
    area.insert(area.end(), text.begin(), text.end());
    area.push_back(0);
    area.resize(kPostTextArea, 0);
    area[kPostTextArea - 1] = 0;
    copyBytes(&block[kPostTexts], area.data(), kPostTextArea);

    const std::uint8_t source = in[EventPostRecord::kSource];
    const std::uint8_t* sense = &in[EventPostRecord::kSense];
    if (source & 0x80) {
        copyBytes(&block[0], sense, EventPostRecord::kSenseSize);
        block[24] = 0x40;
    } else {
        block[0] = 0xF1;
        block[2] = sense[2];
        block[7] = 0x75;
        block[12] = sense[12];
        block[13] = sense[13];
        block[24] = static_cast<std::uint8_t>(source | 0x30);
    }
    putU16(&block[18], static_cast<std::uint16_t>(getU32(&in[EventPostRecord::kWord]) & 0xFFFF));
    block[22] = in[EventPostRecord::kCode];
    block[23] = in[EventPostRecord::kCode + 1];
    block[25] = in[EventPostRecord::kByte2];
    block[124] = 0x80;
    block[127] = 0x12;

    HeronCommandPacket packet = makeCommand(kHeronPostEvent, commandSize(2));
    putU16(&packet.command()[HeronCommandPacket::kCount], 1);
    return sendRequest(controller, kHeronFirmwareCommand, packet, block.data(), kPostBlockSize);
}
