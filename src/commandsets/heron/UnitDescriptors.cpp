/*
 * Builds unit and drive handles. A unit handle grows or shrinks one level at a time through its
 * depth and per-level index, while topUnitHandle and driveHandle start from a blank handle of the
 * same controller.
 */
#include "commandsets/heron/UnitDescriptors.h"

bool extendUnitHandle(const ObjectHandle& h, std::uint8_t index, ObjectHandle& out)
{
    if (!validUnitDepth(h) || h.depth() >= kMaxUnitDepth) return false;
    out = h;
    out.setDepth(static_cast<std::uint8_t>(h.depth() + 1));
    out.setLevel(out.depth() - 1, index);
    return true;
}

ObjectHandle parentUnitHandle(const ObjectHandle& h)
{
    ObjectHandle p = h;
    // The last level is cleared before the depth drops, while depth - 1 still names that level.
    p.setLevel(p.depth() - 1, kNoId);
    p.setDepth(static_cast<std::uint8_t>(p.depth() - 1));
    return p;
}

ObjectHandle topUnitHandle(const ObjectHandle& h)
{
    ObjectHandle t = blankHandle(HandleKind::Unit, h.controller());
    t.setDepth(1);
    t.setUnit(h.unit());
    return t;
}

ObjectHandle driveHandle(std::uint8_t controller, std::uint8_t port)
{
    ObjectHandle d = blankHandle(HandleKind::DrivePort, controller);
    d.setPort(port);
    return d;
}
