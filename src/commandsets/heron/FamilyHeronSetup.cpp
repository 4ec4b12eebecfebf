// The newer controllers' drive auto-detection switch and bus information.
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/HeronPackets.h"
#include "base/LastError.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/HeronTables.h"

namespace {

constexpr std::uint8_t kAddDrivesSize = 3;
constexpr std::size_t kModeByte = 6;
constexpr std::size_t kMaskOffset = 8;
// Thirty-two bytes give 256 bits, but ports stop below kBusPorts (128), so bytes 16 to 31 of the
// mask stay zero.
constexpr std::size_t kMaskBytes = 32;
constexpr unsigned kBusPorts = 128;
constexpr int kBusInfoParam = 26;

}  // namespace

int FamilyHeron::setAutoDetect(const HandleList128& ports, std::uint8_t mode)
{
    // An empty list sends nothing and succeeds.
    if (ports.count == 0) return 0;
    // The count comes from the caller: a list cannot hold more than its capacity.
    if (ports.count > HandleList128::kCapacity) return failWithApiError(kApiScanInvalidPort);
    const ObjectHandle first = ports.handles[0];
    std::uint8_t mask[kMaskBytes] = {};
    for (std::uint32_t i = 0; i < ports.count; ++i) {
        const ObjectHandle& port = ports.handles[i];
        // Every port must be a drive port on the first handle's controller and below 128; one bad
        // entry fails the whole call before anything is sent.
        if (!port.isKind(HandleKind::DrivePort) || port.controller() != first.controller() ||
            port.port() >= kBusPorts) {
            return failWithApiError(kApiScanInvalidPort);
        }
        // Port 13 sets bit 5 of byte 1 (0x20); a duplicate port sets the same bit again.
        mask[port.port() / 8] |= static_cast<std::uint8_t>(1u << (port.port() % 8));
    }
    ObjectHandle controller = first;
    // The request goes to the controller: a copy of the first handle with its kind changed.
    controller.setKind(HandleKind::Controller);
    HeronCommandPacket packet = makeCommand(kHeronAddDrives, kAddDrivesSize);
    packet.command()[kModeByte] = mode;
    copyBytes(&packet.command()[kMaskOffset], mask, sizeof mask);
    return sendRequest(controller, kHeronFirmwareCommand, packet, nullptr, 0);
}

int FamilyHeron::getControllerBusInfo(ObjectHandle controller, std::uint32_t& info)
{
    std::uint8_t raw[4] = {};
    // Four bytes of parameter 26 of the settings table; on failure info keeps its old value.
    if (getParameter(controller, raw, sizeof raw, kSettingsTable, kBusInfoParam, sizeof raw) != 0) return -1;
    info = getU32(raw);
    return 0;
}
