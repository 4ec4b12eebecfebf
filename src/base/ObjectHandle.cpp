/*
 * Builds and decodes 8-byte object handles. Each maker checks the controller index and its ids,
 * starts from blankHandle (all 0xFF, with kind and controller set), fills the bytes its kind uses,
 * and writes the caller's handle only on success. Each decoder checks only the kind byte, then
 * reads the ids back out. Drive and port handles share kind DrivePort and byte 2, and differ only
 * in the error they report; phy handles use byte 2 under kind Phy. The enclosure helpers derive a
 * target and a number from byte 4.
 */
#include "base/ObjectHandle.h"

#include "base/ApiErrors.h"
#include "base/LastError.h"

namespace {

// A unit number or sub-level accepts 0 to 31, or 0xFF for none.
constexpr std::uint8_t kMaxUnit = 31;
constexpr std::uint8_t kMaxSubLevel = 31;
constexpr std::uint8_t kMaxHandlePort = 127;

// Shared by the drive, port and phy makers: the port passes at 0 to 127 or 0xFF. The handle is
// built in a local copy, so on failure the caller's handle is left untouched.
int makePortLike(HandleKind kind, std::uint8_t controller, std::uint8_t port, std::uint32_t error,
                 ObjectHandle& handle)
{
    if (!isValidControllerIndex(controller) || !idInRangeOrNone(port, kMaxHandlePort)) {
        return failWithApiError(error);
    }
    ObjectHandle h = blankHandle(kind, controller);
    h.setPort(port);
    handle = h;
    return 0;
}

// Only the kind byte is checked; the controller and id are passed on unchecked, so callers run
// isValidControllerIndex before indexing. On failure the outputs are left untouched.
int parsePortLike(ObjectHandle h, HandleKind kind, std::uint32_t error, std::uint8_t& controller,
                  std::uint8_t& id)
{
    if (!h.isKind(kind)) return failWithApiError(error);
    controller = h.controller();
    id = h.port();
    return 0;
}

}  // namespace

// The controller is not checked here. Clearing first leaves every byte this kind does not use at
// 0xFF.
ObjectHandle blankHandle(HandleKind kind, std::uint8_t controller)
{
    ObjectHandle h;
    h.clear();
    h.bytes[0] = static_cast<std::uint8_t>(kind);
    h.bytes[1] = controller;
    return h;
}

// The subtraction wraps in 8 bits, so one test rejects both ends: byte 4 = 70 gives target 6; 0xFF
// gives 191 and 10 gives 202, and both fail. The outputs are written only on true.
bool enclosureTargetOf(const ObjectHandle& h, std::uint8_t& controller, std::uint8_t& target)
{
    const std::uint8_t t = static_cast<std::uint8_t>(h.bytes[4] - kEnclosureTargetBase);
    if (!isValidControllerIndex(h.bytes[1]) || t >= kEnclosureTargets) return false;
    controller = h.bytes[1];
    target = t;
    return true;
}

std::uint8_t enclosureNumberOf(const ObjectHandle& h)
{
    if (h.bytes[4] == kNoId) return kNoId;
    // Neither byte is range-checked; the int result is cut to 8 bits. Controller 2 with byte 4 =
    // 67 gives 2*16+3 = 35.
    return static_cast<std::uint8_t>(h.bytes[1] * kEnclosureTargets + h.bytes[4] - kEnclosureTargetBase);
}

int makeControllerHandle(std::uint8_t controller, ObjectHandle& handle)
{
    // 16 is accepted although the directory ends at 15; every lookup checks.
    if (controller > kControllerDirectorySize) return failWithApiError(kApiInvalidControllerId);
    handle = blankHandle(HandleKind::Controller, controller);
    return 0;
}

// The third sub-level comes second in the argument list, but it is stored last. A unit of 0xFF
// passes the check.
int makeUnitHandle(std::uint8_t controller, std::uint8_t thirdSubLevel, std::uint8_t unit,
                   std::uint8_t firstSubLevel, std::uint8_t secondSubLevel, ObjectHandle& handle)
{
    if (!isValidControllerIndex(controller) || !idInRangeOrNone(unit, kMaxUnit)) {
        return failWithApiError(kApiInvalidUnitId);
    }
    ObjectHandle h = blankHandle(HandleKind::Unit, controller);
    h.setUnit(unit);
    // The first level above 31 ends the path; later levels are ignored.
    const std::uint8_t levels[3] = {firstSubLevel, secondSubLevel, thirdSubLevel};
    // Depth counts the unit itself, so level k is written to byte 4+k before depth grows. For
    // example, first=2, second=0xFF, third=5 gives bytes 5 to 7 as 2, FF, FF and depth 2; third is
    // dropped.
    std::uint8_t depth = 1;
    for (std::uint8_t level : levels) {
        if (level > kMaxSubLevel) break;
        h.setLevel(depth, level);
        ++depth;
    }
    h.setDepth(depth);
    handle = h;
    return 0;
}

int makeDriveHandle(std::uint8_t controller, std::uint8_t port, ObjectHandle& handle)
{
    return makePortLike(HandleKind::DrivePort, controller, port, kApiInvalidDriveId, handle);
}

int makePortHandle(std::uint8_t controller, std::uint8_t port, ObjectHandle& handle)
{
    // Identical to makeDriveHandle except for the error recorded.
    return makePortLike(HandleKind::DrivePort, controller, port, kApiInvalidPortId, handle);
}

int makePhyHandle(std::uint8_t controller, std::uint8_t phy, ObjectHandle& handle)
{
    // Phys reuse the port limit of 127 and report the port error.
    return makePortLike(HandleKind::Phy, controller, phy, kApiInvalidPortId, handle);
}

int parseControllerHandle(ObjectHandle handle, std::uint8_t& controller)
{
    if (!handle.isKind(HandleKind::Controller)) return failWithApiError(kApiInvalidControllerId);
    controller = handle.controller();
    return 0;
}

int parseDriveHandle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& port)
{
    return parsePortLike(handle, HandleKind::DrivePort, kApiInvalidDriveId, controller, port);
}

int parsePortHandle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& port)
{
    // Accepts every DrivePort handle, drive handles included.
    return parsePortLike(handle, HandleKind::DrivePort, kApiInvalidPortId, controller, port);
}

int parsePhyHandle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& phy)
{
    return parsePortLike(handle, HandleKind::Phy, kApiInvalidPortId, controller, phy);
}
