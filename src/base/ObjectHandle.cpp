#include "base/ObjectHandle.h"

ObjectHandle blankHandle(HandleKind kind, std::uint8_t controller)
{
    ObjectHandle h;
    h.bytes.fill(kNoId);
    h.bytes[0] = static_cast<std::uint8_t>(kind);
    h.bytes[1] = controller;
    return h;
}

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
    return static_cast<std::uint8_t>(h.bytes[1] * kEnclosureTargets + h.bytes[4] - kEnclosureTargetBase);
}
