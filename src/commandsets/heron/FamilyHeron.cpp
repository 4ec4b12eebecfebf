/*
 * Implements the core of the newer command set: the enclosure cache's lookups and on-demand
 * per-controller blocks, one-shot driver requests, parameter reads and writes, and the controller
 * lock. Every request opens the controller through the OS layer, sends one packet with its data
 * record, and closes it again. A parameter travels as a record whose head names table, parameter
 * and size, followed by the value. Read-side cache lookups never allocate and give a shared empty
 * record until a writable accessor has made the controller's block.
 */
#include "commandsets/heron/FamilyHeron.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/LastError.h"
#include "commandsets/CommandSetSupport.h"
#include "platform/Platform.h"

namespace {

// Base size of the parameter commands before commandSize adds the address words; on an "x86_64"
// machine the command size is 2 + 3 = 5.
constexpr int kParameterBase = 2;

// A parameter record, zeroed: on the stack for the usual value of a few
// bytes, on the heap only for a large one.
class HeronRecordSpace {
public:
    // False after recording why there is none.
    bool make(int size)
    {
        // A value that fits in the local array after the head stays on the stack. A negative size,
        // or one too large for the array, is handed to allocateRecord instead.
        if (size >= 0 && static_cast<std::size_t>(size) <= local_.size() - ParameterRecord::kHeadSize) {
            size_ = static_cast<std::size_t>(size) + ParameterRecord::kHeadSize;
            // Only the bytes in use are zeroed, since local_ starts uninitialized.
            fillBytes(local_.data(), 0, size_);
            at_ = local_.data();
            return true;
        }
        if (!allocateRecord(heap_, size, ParameterRecord::kHeadSize)) return false;
        // The heap record's size, as allocateRecord left it, is what gets sent.
        size_ = heap_.size();
        at_ = heap_.data();
        return true;
    }
    std::uint8_t* data() { return at_; }
    std::size_t size() const { return size_; }

private:
    std::array<std::uint8_t, 512> local_;
    std::vector<std::uint8_t> heap_;
    // Null until make succeeds, so data() must only be used after a true make.
    std::uint8_t* at_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace

FamilyHeron::FamilyHeron() = default;

const EnclosureCacheRecord& FamilyHeron::enclosureCacheRecord(std::size_t controller, std::size_t target) const
{
    // Flags 0, so callers see a record that is not valid; one instance is shared by all calls.
    static const EnclosureCacheRecord empty{};
    if (controller >= kEnclosureCacheControllers || target >= kEnclosureCacheTargets) return empty;
    const std::unique_ptr<EnclosureCacheBlock>& block = enclosureCache_[controller];
    return block ? block->records[target] : empty;
}

FamilyHeron::EnclosureCacheBlock* FamilyHeron::writableCacheBlock(std::size_t controller)
{
    if (controller >= kEnclosureCacheControllers) return nullptr;
    std::unique_ptr<EnclosureCacheBlock>& block = enclosureCache_[controller];
    // With nothrow, a failed allocation leaves the slot empty and the caller gets nullptr, treated
    // as out of memory.
    if (!block) block.reset(new (std::nothrow) EnclosureCacheBlock());
    return block.get();
}

EnclosureCacheRecord* FamilyHeron::writableEnclosureCacheRecord(std::size_t controller, std::size_t target)
{
    // The target is checked first, so an out-of-range target never makes a block.
    EnclosureCacheBlock* block = target < kEnclosureCacheTargets ? writableCacheBlock(controller) : nullptr;
    return block ? &block->records[target] : nullptr;
}

int FamilyHeron::takeEnclosureDiscoveryFailures(ObjectHandle controller, EnclosureDiscoveryFailures& failures)
{
    const std::size_t c = controller.controller();
    // Reads the block without making one, so asking about a controller with no discoveries
    // allocates nothing.
    EnclosureCacheBlock* block = c < kEnclosureCacheControllers ? enclosureCache_[c].get() : nullptr;
    failures = block ? block->untold : EnclosureDiscoveryFailures{};
    // Clearing after the copy makes each failure reported once.
    if (block) block->untold = EnclosureDiscoveryFailures{};
    return 0;
}

int FamilyHeron::getLostSubenclosures(ObjectHandle enclosure, EnclosureProbeFailure& probe)
{
    std::uint8_t controller = 0, target = 0;
    // For a handle that is not an enclosure target, 0 is returned and probe is left untouched.
    if (!enclosureTargetOf(enclosure, controller, target)) return 0;
    const EnclosureCacheRecord& r = enclosureCacheRecord(controller, target);
    // Only a valid record with a recorded loss counts. If 3 sub-enclosures were kept (LUNs 0 to
    // 2), the probe reported is LUN 3.
    if (!(r.flags & 1) || r.lostSubenclosures.flags == 0) return 0;
    // The probe stopped at the LUN after the last one kept.
    probe = {r.subenclosureCount, r.lostSubenclosures};
    return 1;
}

int FamilyHeron::getAddressWordCount()
{
    Platform::UnameInfo info;
    // Falls back to 2 address words when the machine name cannot be read.
    if (platform().uname(info) != 0) return 2;
    return info.machine == "x86_64" || info.machine == "ppc64" ? 3 : 2;
}

HeronCommandPacket FamilyHeron::makeCommand(std::uint8_t opcode, std::uint8_t size)
{
    HeronCommandPacket packet;
    packet.command()[HeronCommandPacket::kOpcode] = opcode;
    packet.command()[HeronCommandPacket::kCommandSize] = size;
    return packet;
}

int FamilyHeron::sendRequest(ObjectHandle handle, std::uint32_t controlCode, HeronCommandPacket& packet,
                             std::uint8_t* data, std::uint32_t dataLength, HeronDriverHeader* headerOut)
{
    int fd = -1;
    if (OsInterface::openController(handle, fd) != 0) return -1;
    HeronDriverHeader header;
    header.setControlCode(controlCode);
    const int result = OsInterface::sendHeronCommand(fd, header, packet, data, dataLength, 0, 255);
    OsInterface::closeController(fd);
    // The header is copied out even when the send failed.
    if (headerOut) *headerOut = header;
    return result == 0 ? 0 : -1;
}

int FamilyHeron::getParameter(ObjectHandle handle, void* out, int outLength, int table, int parameter, int size)
{
    HeronRecordSpace record;
    if (!record.make(size)) return -1;
    int fd = -1;
    if (OsInterface::openController(handle, fd) != 0) return -1;

    ParameterRecord::writeHead(record.data(), static_cast<std::uint16_t>(table),
                               static_cast<std::uint16_t>(parameter), static_cast<std::uint16_t>(size));
    HeronDriverHeader header;
    header.setControlCode(kHeronFirmwareCommand);
    HeronCommandPacket packet = makeCommand(kHeronGetParameter, commandSize(kParameterBase));
    putU16(&packet.command()[HeronCommandPacket::kCount], 1);
    // A negative outLength counts as 0, so nothing is zeroed or copied. With outLength 4 and size
    // 8, only the first 4 value bytes reach out.
    const std::size_t room = outLength > 0 ? static_cast<std::size_t>(outLength) : 0;
    // Zeroed before the send, so a failed read leaves out cleared.
    if (out) fillBytes(out, 0, room);

    const int result = OsInterface::sendHeronCommand(fd, header, packet, record.data(),
                                                     static_cast<std::uint32_t>(record.size()), 0, 255);
    OsInterface::closeController(fd);
    if (result != 0) return -1;
    // Never more than the caller's buffer holds.
    if (out) copyBytes(out, record.data() + ParameterRecord::kHeadSize, std::min(room, static_cast<std::size_t>(size)));
    return 0;
}

int FamilyHeron::setParameter(ObjectHandle handle, const void* in, int, int table, int parameter, int size)
{
    HeronRecordSpace record;
    if (!record.make(size)) return -1;
    int fd = -1;
    if (OsInterface::openController(handle, fd) != 0) return -1;

    // Without in, the value part stays zeroed from make, so zeros are written.
    if (in) copyBytes(record.data() + ParameterRecord::kHeadSize, in, static_cast<std::size_t>(size));
    ParameterRecord::writeHead(record.data(), static_cast<std::uint16_t>(table),
                               static_cast<std::uint16_t>(parameter), static_cast<std::uint16_t>(size));
    HeronDriverHeader header;
    header.setControlCode(kHeronFirmwareCommand);
    HeronCommandPacket packet = makeCommand(kHeronSetParameter, commandSize(kParameterBase));
    putU16(&packet.command()[HeronCommandPacket::kCount], 1);

    const int result = OsInterface::sendHeronCommand(fd, header, packet, record.data(),
                                                     static_cast<std::uint32_t>(record.size()), 0, 255);
    OsInterface::closeController(fd);
    return result == 0 ? 0 : -1;
}

int FamilyHeron::lockController(ObjectHandle handle, std::uint32_t timeout)
{
    int fd = -1;
    if (OsInterface::openController(asController(handle), fd) != 0) return -1;
    int result = -1;
    // Stops at the first success. Each attempt builds a fresh header, packet and record but reuses
    // the one open descriptor.
    for (int attempt = 0; attempt < 10 && result != 0; ++attempt) {
        HeronDriverHeader header;
        header.setControlCode(kHeronLock);
        HeronCommandPacket packet;
        std::uint8_t lock[kHeronLockRecordSize] = {};
        // The lock record carries only the timeout in its first four bytes.
        putU32(lock, timeout);
        result = OsInterface::sendHeronCommand(fd, header, packet, lock, sizeof lock, 0, 255);
    }
    OsInterface::closeController(fd);
    return result == 0 ? 0 : -1;
}

int FamilyHeron::unlockController(ObjectHandle handle)
{
    HeronCommandPacket packet;
    std::uint8_t unlock[kHeronLockRecordSize] = {};
    // The unlock record carries no timeout and stays zeroed.
    return sendRequest(asController(handle), kHeronUnlock, packet, unlock, sizeof unlock);
}
