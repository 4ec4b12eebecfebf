#include "commandsets/heron/UnitDescriptors.h"

bool extendUnitHandle(const ObjectHandle& h, std::uint8_t index, ObjectHandle& out)
{
    if (!validUnitDepth(h) || h.bytes[3] >= kMaxUnitDepth) return false;
    out = h;
    out.bytes[3] = static_cast<std::uint8_t>(h.bytes[3] + 1);
    out.bytes[3 + out.bytes[3]] = index;
    return true;
}

ObjectHandle parentUnitHandle(const ObjectHandle& h)
{
    ObjectHandle p = h;
    p.bytes[3 + p.bytes[3]] = kNoId;
    p.bytes[3] = static_cast<std::uint8_t>(p.bytes[3] - 1);
    return p;
}

ObjectHandle topUnitHandle(const ObjectHandle& h)
{
    ObjectHandle t = blankHandle(HandleKind::Unit, h.controller());
    t.bytes[3] = 1;
    t.bytes[4] = h.bytes[4];
    return t;
}

ObjectHandle driveHandle(std::uint8_t controller, std::uint8_t port)
{
    ObjectHandle d = blankHandle(HandleKind::DrivePort, controller);
    d.bytes[2] = port;
    return d;
}
