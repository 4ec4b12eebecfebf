// The public handle makers, decoders and conversions. They check against the
// object model's limits; the handle layout itself is shared vocabulary.
#include "api/EnclosureHooks.h"
#include "api/qv_api.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"

namespace {

// Builds an element handle as a copy of the enclosure handle with its kind and element index
// replaced. The enclosure must carry a target, else the invalid-enclosure error is returned. The
// index must pass idInRangeOrNone against maxIndex, else the element's own error is returned.
// handle is written only at the end, so every failure leaves it unchanged.
int makeElement(ObjectHandle enclosure, std::uint8_t index, HandleKind kind, std::uint8_t maxIndex,
                std::uint32_t error, ObjectHandle& handle)
{
    std::uint8_t controller = 0;
    std::uint8_t target = 0;
    if (!enclosureTargetOf(enclosure, controller, target)) return failWithApiError(kApiInvalidEnclosureId);
    if (!idInRangeOrNone(index, maxIndex)) return failWithApiError(error);
    ObjectHandle h = enclosure;
    h.setKind(kind);
    h.setElement(index);
    // Only SES handles go through the locate hook, and a failed locate returns -1; handles with
    // other protocols keep the element index as given.
    if (h.protocol() == kProtocolSes && enclosureHooks().locateElement(h) != 0) return -1;
    handle = h;
    return 0;
}

// Checks only the kind. With no enclosure address, all three outputs are kNoId; otherwise
// enclosure is the address less kEnclosureTargetBase, the inverse of qv_make_enclosure_handle's
// encoding.
int parseElement(ObjectHandle h, HandleKind kind, std::uint32_t error, std::uint8_t& controller,
                 std::uint8_t& enclosure, std::uint8_t& index)
{
    if (!h.isKind(kind)) return failWithApiError(error);
    if (h.enclosureAddress() == kNoId) {
        controller = enclosure = index = kNoId;
    } else {
        controller = h.controller();
        // For example, an address of kEnclosureTargetBase + 2 gives enclosure 2.
        enclosure = static_cast<std::uint8_t>(h.enclosureAddress() - kEnclosureTargetBase);
        index = h.element();
    }
    return 0;
}

// Unlike parseElement, it reports enclosureNumberOf and the stored element, with no special case
// for a handle that has no enclosure address.
int elementLocation(ObjectHandle h, HandleKind kind, std::uint32_t error, std::uint8_t& enclosure,
                    std::uint8_t& index)
{
    if (!h.isKind(kind)) return failWithApiError(error);
    enclosure = enclosureNumberOf(h);
    index = h.element();
    return 0;
}

}  // namespace

// ---- Makers ----

int qv_make_controller_handle(std::uint8_t controller, ObjectHandle& handle)
{
    return makeControllerHandle(controller, handle);
}

// The argument order is third sub-level, unit, first, second, matching the outputs of
// qv_parse_unit_handle.
int qv_make_unit_handle(std::uint8_t controller, std::uint8_t thirdSubLevel, std::uint8_t unit,
                        std::uint8_t firstSubLevel, std::uint8_t secondSubLevel, ObjectHandle& handle)
{
    return makeUnitHandle(controller, thirdSubLevel, unit, firstSubLevel, secondSubLevel, handle);
}

int qv_make_drive_handle(std::uint8_t controller, std::uint8_t port, ObjectHandle& handle)
{
    return makeDriveHandle(controller, port, handle);
}

int qv_make_port_handle(std::uint8_t controller, std::uint8_t port, ObjectHandle& handle)
{
    return makePortHandle(controller, port, handle);
}

int qv_make_phy_handle(std::uint8_t controller, std::uint8_t phy, ObjectHandle& handle)
{
    return makePhyHandle(controller, phy, handle);
}

int qv_make_enclosure_handle(std::uint8_t controller, std::uint8_t enclosure, ObjectHandle& handle)
{
    // enclosure may be kNoId or 0 to kEnclosureTargets - 1. A bad controller index gets the same
    // invalid-enclosure error.
    if (!isValidControllerIndex(controller) || !idInRangeOrNone(enclosure, kEnclosureTargets - 1)) {
        return failWithApiError(kApiInvalidEnclosureId);
    }
    ObjectHandle h = blankHandle(HandleKind::Enclosure, controller);
    // With kNoId, the handle gets no address and no protocol query is made.
    if (enclosure != kNoId) {
        // Stored as an address offset by kEnclosureTargetBase: enclosure 2 becomes
        // kEnclosureTargetBase + 2.
        h.setEnclosureAddress(static_cast<std::uint8_t>(enclosure + kEnclosureTargetBase));
        // A failed query leaves byte 7 unknown and its cause in the record.
        std::uint8_t protocol = 0;
        // The protocol is asked of the controller, through a blank controller handle with the same
        // index, not of the enclosure. The maker still returns 0 when that query fails.
        const ObjectHandle controllerHandle = blankHandle(HandleKind::Controller, controller);
        if (enclosureHooks().getEnclosureProtocol(controllerHandle, protocol) == 0) h.setProtocol(protocol);
    }
    handle = h;
    return 0;
}

int qv_make_fan_handle(ObjectHandle enclosure, std::uint8_t index, ObjectHandle& handle)
{
    // Fans, power supplies, door locks and alarms take indices up to 15, drive slots up to 127 and
    // temperature sensors up to 31.
    return makeElement(enclosure, index, HandleKind::Fan, 15, kApiInvalidFanId, handle);
}

int qv_make_power_supply_handle(ObjectHandle enclosure, std::uint8_t index, ObjectHandle& handle)
{
    return makeElement(enclosure, index, HandleKind::PowerSupply, 15, kApiInvalidPowerSupplyId, handle);
}

int qv_make_door_lock_handle(ObjectHandle enclosure, std::uint8_t index, ObjectHandle& handle)
{
    return makeElement(enclosure, index, HandleKind::DoorLock, 15, kApiInvalidDoorLockId, handle);
}

int qv_make_alarm_handle(ObjectHandle enclosure, std::uint8_t index, ObjectHandle& handle)
{
    return makeElement(enclosure, index, HandleKind::Alarm, 15, kApiInvalidAlarmId, handle);
}

int qv_make_drive_slot_handle(ObjectHandle enclosure, std::uint8_t index, ObjectHandle& handle)
{
    return makeElement(enclosure, index, HandleKind::DriveSlot, 127, kApiInvalidDriveSlotId, handle);
}

int qv_make_temperature_sensor_handle(ObjectHandle enclosure, std::uint8_t index, ObjectHandle& handle)
{
    return makeElement(enclosure, index, HandleKind::TemperatureSensor, 31, kApiInvalidTemperatureSensorId,
                       handle);
}

// ---- Decoders ----

int qv_parse_controller_handle(ObjectHandle handle, std::uint8_t& controller)
{
    return parseControllerHandle(handle, controller);
}

int qv_parse_unit_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& thirdSubLevel,
                         std::uint8_t& unit, std::uint8_t& firstSubLevel, std::uint8_t& secondSubLevel)
{
    // Each output is written only after the kind check passes.
    if (!handle.isKind(HandleKind::Unit)) return failWithApiError(kApiInvalidUnitId);
    controller = handle.controller();
    thirdSubLevel = handle.level(3);
    unit = handle.unit();
    firstSubLevel = handle.level(1);
    secondSubLevel = handle.level(2);
    return 0;
}

int qv_get_unit_number(ObjectHandle handle, std::uint8_t& unit)
{
    if (!handle.isKind(HandleKind::Unit)) return failWithApiError(kApiInvalidUnitId);
    unit = handle.unit();
    return 0;
}

int qv_parse_drive_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& port)
{
    return parseDriveHandle(handle, controller, port);
}

int qv_parse_port_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& port)
{
    return parsePortHandle(handle, controller, port);
}

int qv_parse_phy_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& phy)
{
    return parsePhyHandle(handle, controller, phy);
}

// Same checks and outputs as qv_get_enclosure_location.
int qv_parse_enclosure_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure)
{
    return qv_get_enclosure_location(handle, controller, enclosure);
}

int qv_parse_fan_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure,
                        std::uint8_t& index)
{
    return parseElement(handle, HandleKind::Fan, kApiInvalidFanId, controller, enclosure, index);
}

int qv_parse_power_supply_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure,
                                 std::uint8_t& index)
{
    return parseElement(handle, HandleKind::PowerSupply, kApiInvalidPowerSupplyId, controller, enclosure,
                        index);
}

int qv_parse_door_lock_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure,
                              std::uint8_t& index)
{
    return parseElement(handle, HandleKind::DoorLock, kApiInvalidDoorLockId, controller, enclosure, index);
}

int qv_parse_alarm_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure,
                          std::uint8_t& index)
{
    return parseElement(handle, HandleKind::Alarm, kApiInvalidAlarmId, controller, enclosure, index);
}

int qv_parse_drive_slot_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure,
                               std::uint8_t& index)
{
    return parseElement(handle, HandleKind::DriveSlot, kApiInvalidDriveSlotId, controller, enclosure, index);
}

int qv_parse_temperature_sensor_handle(ObjectHandle handle, std::uint8_t& controller,
                                       std::uint8_t& enclosure, std::uint8_t& index)
{
    return parseElement(handle, HandleKind::TemperatureSensor, kApiInvalidTemperatureSensorId, controller,
                        enclosure, index);
}

// ---- Enclosure numbers ----

int qv_get_enclosure_number(ObjectHandle handle, std::uint8_t& enclosure)
{
    // Unlike qv_get_enclosure_location, no kNoId case is made here; the number comes from
    // enclosureNumberOf as it stands.
    if (!handle.isKind(HandleKind::Enclosure)) return failWithApiError(kApiInvalidEnclosureId);
    enclosure = enclosureNumberOf(handle);
    return 0;
}

int qv_get_enclosure_location(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure)
{
    if (!handle.isKind(HandleKind::Enclosure)) return failWithApiError(kApiInvalidEnclosureId);
    // An enclosure handle with no address decodes to kNoId for both outputs, matching the handle
    // qv_make_enclosure_handle builds for kNoId.
    if (handle.enclosureAddress() == kNoId) {
        controller = enclosure = kNoId;
    } else {
        controller = handle.controller();
        enclosure = static_cast<std::uint8_t>(handle.enclosureAddress() - kEnclosureTargetBase);
    }
    return 0;
}

int qv_get_fan_location(ObjectHandle handle, std::uint8_t& enclosure, std::uint8_t& index)
{
    return elementLocation(handle, HandleKind::Fan, kApiInvalidFanId, enclosure, index);
}

int qv_get_power_supply_location(ObjectHandle handle, std::uint8_t& enclosure, std::uint8_t& index)
{
    return elementLocation(handle, HandleKind::PowerSupply, kApiInvalidPowerSupplyId, enclosure, index);
}

int qv_get_door_lock_location(ObjectHandle handle, std::uint8_t& enclosure, std::uint8_t& index)
{
    return elementLocation(handle, HandleKind::DoorLock, kApiInvalidDoorLockId, enclosure, index);
}

int qv_get_alarm_location(ObjectHandle handle, std::uint8_t& enclosure, std::uint8_t& index)
{
    return elementLocation(handle, HandleKind::Alarm, kApiInvalidAlarmId, enclosure, index);
}

int qv_get_temperature_sensor_location(ObjectHandle handle, std::uint8_t& enclosure, std::uint8_t& index)
{
    return elementLocation(handle, HandleKind::TemperatureSensor, kApiInvalidTemperatureSensorId, enclosure,
                           index);
}

int qv_get_drive_slot_location(ObjectHandle handle, std::uint8_t& enclosure, std::uint8_t& index)
{
    if (!handle.isKind(HandleKind::DriveSlot)) return failWithApiError(kApiInvalidDriveSlotId);
    enclosure = enclosureNumberOf(handle);
    // Unlike the other location getters, the index is kNoId when the handle carries no enclosure
    // address.
    index = handle.enclosureAddress() == kNoId ? kNoId : handle.element();
    return 0;
}

// ---- Conversions ----

int qv_drive_to_port_handle(ObjectHandle drive, ObjectHandle& port)
{
    // Only DrivePort handles are accepted. The result is rebuilt blank with just the controller
    // and port copied, so any other bytes of the input are dropped.
    if (!drive.isKind(HandleKind::DrivePort)) return failWithApiError(kApiInvalidPortId);
    ObjectHandle h = blankHandle(HandleKind::DrivePort, drive.controller());
    h.setPort(drive.port());
    port = h;
    return 0;
}

// No kind is checked, and it always returns 0; the result is a copy of the input with only setKind
// applied.
int qv_element_to_enclosure_handle(ObjectHandle element, ObjectHandle& enclosure)
{
    ObjectHandle h = element;
    h.setKind(HandleKind::Enclosure);
    enclosure = h;
    return 0;
}
