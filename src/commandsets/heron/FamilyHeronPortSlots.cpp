// The drive side of a port's enclosure slot and the removal of a drive that
// belongs to no unit. The enclosure services (slot identify, the SAF-TE
// mapping, the enclosure cache) and the removal of unit members build on
// these with the enclosure and unit operations.
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/heron/FamilyHeron.h"

namespace {

constexpr std::uint32_t kApiPortEmpty = 46;
constexpr std::uint32_t kApiPortBusy = 47;
constexpr std::uint32_t kApiNoDriveSlot = 101;
constexpr std::uint8_t kRemoveDrive = 0x0A;
constexpr std::uint8_t kMaxPorts = 128;

}  // namespace

// The slot as the drive table names it: parameter 30 the enclosure's
// target, 31 the slot index.
int FamilyHeron::getPortSlot(ObjectHandle drive, ObjectHandle& slot)
{
    const std::uint8_t port = drive.bytes[2];
    std::int32_t ports = 0;
    if (getPortCount(drive, ports) != 0) return -1;
    if (port == kNoId || port >= ports || port >= kMaxPorts) return failWithApiError(kApiInvalidPortId);
    if (!isDrivePresent(drive, port)) return failWithApiError(kApiNoDriveSlot);
    if (!isValidControllerIndex(drive.controller())) return failWithApiError(kApiInvalidPortId);
    std::int32_t target = 0, index = 0;
    if (getDriveParam30(drive, target) != 0) return -1;
    if (target < 0 || target >= kEnclosureTargets) return failWithApiError(kApiNoDriveSlot);
    if (getDriveParam31(drive, index) != 0) return -1;
    if (index < 0 || index >= kMaxPorts) return failWithApiError(kApiNoDriveSlot);
    ObjectHandle h = blankHandle(HandleKind::DriveSlot, drive.controller());
    h.bytes[2] = static_cast<std::uint8_t>(index);
    h.bytes[4] = static_cast<std::uint8_t>(target + kEnclosureTargetBase);
    slot = h;
    return 0;
}

int FamilyHeron::removeDrive(ObjectHandle drive)
{
    const std::uint8_t port = drive.bytes[2];
    if (port >= kMaxPorts || !isDrivePresent(drive, port)) return failWithApiError(kApiPortEmpty);
    ObjectHandle unit;
    unit.bytes.fill(0xFF);
    if (getDriveUnit(drive, unit) == 0 && unit.bytes[4] != kNoId) return failWithApiError(kApiPortBusy);
    HeronCommandPacket packet = makeCommand(kRemoveDrive, 2);
    packet.command()[7] = port;
    return sendRequest(asController(drive), kHeronFirmwareCommand, packet, nullptr, 0);
}
