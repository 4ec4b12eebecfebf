// Pass-through requests: one ioctl on an open controller node, with the
// packet and the data in a buffer laid out as the driver expects.
#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

#include "api/os/OsLinux.h"
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/ClassicPackets.h"
#include "base/HeronPackets.h"
#include "base/LastError.h"
#include "platform/Platform.h"

namespace {

constexpr std::size_t kClassicPacketAt = 512;
constexpr std::size_t kClassicDataAt = 1024;
constexpr std::size_t kHeronPacketAt = 512;
constexpr std::size_t kHeronDataAt = 1536;
constexpr int kHeronAttempts = 1000;
constexpr unsigned kHeronRetryMicros = 1000;
// The extra text field holds this much besides its terminator.
constexpr std::size_t kMaxExtraText = kExtraTextSize - 1;

// The buffer of one request, zeroed. Nearly every request carries a few
// bytes of data: those are laid out on the stack; only a large transfer
// takes memory from the heap.
class RequestBuffer {
public:
    // False after recording why there is none.
    bool make(std::size_t fixedPart, std::uint32_t dataLength)
    {
        // A length from a caller never sizes an allocation it cannot describe.
        if (dataLength > kMaxPassthroughData) {
            recordApiError(kApiInvalidArgument);
            return false;
        }
        size_ = fixedPart + dataLength;
        if (size_ <= local_.size()) {
            fillBytes(local_.data(), 0, size_);
            at_ = local_.data();
            return true;
        }
        try {
            heap_.assign(size_, 0);
        } catch (const std::bad_alloc&) {
            recordApiError(kApiMemoryAllocationFailed);
            return false;
        }
        at_ = heap_.data();
        return true;
    }
    std::uint8_t* data() { return at_; }
    std::size_t size() const { return size_; }
    std::uint8_t& operator[](std::size_t i) { return at_[i]; }

private:
    std::array<std::uint8_t, 4096> local_;
    std::vector<std::uint8_t> heap_;
    std::uint8_t* at_ = nullptr;
    std::size_t size_ = 0;
};

// A NUL-terminated text starting at `at`, never read past the status area:
// an unterminated text ends there, before the bytes of the command.
std::string packetText(const HeronCommandPacket& packet, std::size_t at, std::size_t& next)
{
    const std::size_t end = HeronCommandPacket::kCommand;
    if (at >= end) {
        next = at;
        return std::string();
    }
    std::string text;
    std::size_t i = at;
    for (; i < end && packet.bytes[i] != 0; ++i) text.push_back(static_cast<char>(packet.bytes[i]));
    next = i + 1;
    return text;
}

}  // namespace

int OsLinux::sendClassicCommand(int& fd, ClassicCommandPacket& packet, std::uint8_t* data,
                                std::uint32_t dataLength, std::uint8_t request)
{
    RequestBuffer buffer;
    if (!buffer.make(kClassicDataAt, dataLength)) return -1;
    putU32(&buffer[0], dataLength);
    copyBytes(&buffer[kClassicPacketAt], packet.bytes.data(), ClassicCommandPacket::kSize);
    if (data && dataLength > 0) copyBytes(&buffer[kClassicDataAt], data, dataLength);

    int ioctlResult = 0;
    int e = platform().ioctl(fd, request, buffer.data(), buffer.size(), ioctlResult);
    // Anything but 0 is a failure; a positive result carries no errno of
    // its own, so it is reported as an I/O error.
    if (e != 0) {
        ioctlResult = -1;
    } else if (ioctlResult != 0) {
        ioctlResult = -1;
        e = EIO;
    }
    copyBytes(packet.bytes.data(), &buffer[kClassicPacketAt], ClassicCommandPacket::kSize);

    if (packet.status() != 0) {
        clearLastError();
        setLastError(kErrorFamilyClassic | kErrorPartController, 0, 0, 0,
                     (static_cast<std::uint32_t>(packet.flags()) << 8) | packet.status(), nullptr, nullptr);
        return -1;
    }
    if (ioctlResult != 0) {
        recordOsError(e);
        return -1;
    }
    if (data && dataLength > 0) copyBytes(data, &buffer[kClassicDataAt], dataLength);
    return 0;
}

int OsLinux::sendHeronCommand(int& fd, HeronDriverHeader& header, HeronCommandPacket& packet,
                              std::uint8_t* data, std::uint32_t dataLength, std::uint8_t, std::uint8_t)
{
    RequestBuffer buffer;
    if (!buffer.make(kHeronDataAt, dataLength)) return -1;
    copyBytes(&buffer[0], header.bytes.data(), HeronDriverHeader::kSize);
    putU32(&buffer[HeronDriverHeader::kDataLength], dataLength);
    copyBytes(&buffer[kHeronPacketAt], packet.bytes.data(), HeronCommandPacket::kSize);
    buffer[kHeronPacketAt + HeronCommandPacket::kSendFlag] = 0x80;
    if (data && dataLength > 0) copyBytes(&buffer[kHeronDataAt], data, dataLength);

    int e = 0;
    for (int attempt = 1; attempt <= kHeronAttempts; ++attempt) {
        if (attempt > 1) platform().sleepMicros(kHeronRetryMicros);
        int result = 0;
        e = platform().ioctl(fd, header.controlCode(), buffer.data(), buffer.size(), result);
        if (e != EBUSY && e != ENOMEM) break;
    }
    if (e != 0) {
        recordOsError(e);
        return -1;
    }
    copyBytes(header.bytes.data(), &buffer[0], HeronDriverHeader::kSize);

    const std::uint32_t status = header.driverStatus();
    if (status == kHeronNoMoreEvents || status == kHeronAenClobber) return 0;
    if (status != 0) {
        recordHeronDriverError(status);
        return -1;
    }
    copyBytes(packet.bytes.data(), &buffer[kHeronPacketAt], HeronCommandPacket::kSize);
    if (packet.commandStatus() != 0) {
        std::size_t next = 0;
        std::string extra = packetText(packet, HeronCommandPacket::kErrorTexts, next);
        const std::string own = packetText(packet, next, next);
        if (extra.size() > kMaxExtraText) extra.resize(kMaxExtraText);
        recordHeronControllerError(packet.errorCode(), extra.c_str(), own.c_str());
        return -1;
    }
    if (data && dataLength > 0) copyBytes(data, &buffer[kHeronDataAt], dataLength);
    return 0;
}
