// The enclosure operations with steps of their own, and their public entries.
#include "api/ApiDispatcher.h"
#include "api/ApiRouting.h"
#include "api/EnclosureDiscovery.h"
#include "api/EnclosureHooks.h"
#include "api/qv_api.h"
#include "base/ApiErrors.h"
#include "base/Bytes.h"

namespace {

// The routing of a list: the family of its first handle's controller.
template <class List, class Call>
int routeList(const List& list, Call call)
{
    // The first handle's controller picks the family for the whole list; an empty list returns 0
    // without touching any output buffer.
    if (list.count == 0) return 0;  // nothing listed: nothing to read
    return routing::route<routing::Switch68>(list.handles[0], call);
}

// A required buffer: present, and holding what the list's count needs.
template <class List>
bool fits(const void* buffer, std::uint32_t length, const List& list, std::uint32_t width)
{
    // The count is clamped to the list's capacity and multiplied in 64 bits: five sensors at width
    // 4 need length 20 or more.
    const std::uint64_t needed = static_cast<std::uint64_t>(std::min<std::uint32_t>(list.count, List::kCapacity)) * width;
    return buffer && length >= needed;
}

// Status 0 gives 0, 3 gives 1 and any other, such as 2, gives 128.
int legacyCode(std::uint8_t status)
{
    if (status == 0) return 0;
    return status == 3 ? 1 : 128;
}

}  // namespace

// ---- Over all controllers ----

int ApiDispatcher::getAllEnclosureList(HandleList16& enclosures)
{
    // The list is built apart and copied out only on success, so any failure leaves the caller's
    // list as it was; unused slots hold 0xFF bytes.
    HandleList16 result;
    fillBytes(&result, 0xFF, sizeof result);
    result.count = 0;
    ControllerList controllers;
    fillBytes(&controllers, 0xFF, sizeof controllers);
    controllers.count = 0;
    if (OsInterface::getControllerList(controllers) != 0) return -1;
    const std::uint32_t n = usedCount(controllers);
    for (std::uint32_t i = 0; i < n; ++i) {
        const int family = OsInterface::getControllerFamily(controllers.handles[i]);
        // Controllers of family code 5 or below contribute no enclosures.
        if (family <= 5) continue;
        HandleList16 list;
        fillBytes(&list, 0xFF, sizeof list);
        list.count = 0;
        // One controller whose enclosures cannot be listed fails the whole call.
        if (getEnclosureList(controllers.handles[i], list) != 0) return -1;
        for (std::uint32_t k = 0; k < usedCount(list); ++k) {
            // A full list says so rather than dropping enclosures.
            if (result.count >= HandleList16::kCapacity) return failWithApiError(kApiUserBufferTooSmall);
            result.handles[result.count++] = list.handles[k];
        }
    }
    enclosures = result;
    return 0;
}

// Routed by the controller's family like the element queries; the family fills failures.
int takeEnclosureDiscoveryFailures(ObjectHandle controller, EnclosureDiscoveryFailures& failures)
{
    return routing::route<routing::Switch68>(
        controller, [&](auto& family) { return family.takeEnclosureDiscoveryFailures(controller, failures); });
}

int getLostSubenclosures(ObjectHandle enclosure, EnclosureProbeFailure& probe)
{
    return routing::route<routing::Switch68>(
        enclosure, [&](auto& family) { return family.getLostSubenclosures(enclosure, probe); });
}

// The count comes from the same walk as the list, so more enclosures than the list holds fails
// this call too, with kApiUserBufferTooSmall.
int ApiDispatcher::getAllEnclosureCount(std::int32_t& count)
{
    HandleList16 list;
    if (getAllEnclosureList(list) != 0) return -1;
    count = static_cast<std::int32_t>(list.count);
    return 0;
}

int ApiDispatcher::sendEnclosureScsiCommand(ObjectHandle enclosure, const std::uint8_t* cdb, std::int32_t cdbLength,
                                            std::uint8_t& status, std::uint8_t* sense, std::int32_t senseLength,
                                            std::uint8_t* data, std::int32_t dataLength, std::int32_t unused,
                                            std::uint8_t lun)
{
    // The arguments reach the family unchecked here; the public entry fixes unused and lun at 0.
    return routing::route<routing::Enclosure8>(enclosure, [&](auto& family) {
        return family.sendEnclosureScsiCommand(enclosure, cdb, cdbLength, status, sense, senseLength, data,
                                               dataLength, unused, lun);
    });
}

int ApiDispatcher::getIdentifyCapability(ObjectHandle object, std::int32_t& capable)
{
    // Only the element kinds listed go on to the family; every other kind gets
    // kApiInvalidElementId.
    switch (static_cast<HandleKind>(object.kind())) {
    case HandleKind::Unit:
    case HandleKind::DrivePort:
    case HandleKind::Enclosure:
    case HandleKind::Fan:
    case HandleKind::PowerSupply:
    case HandleKind::DoorLock:
    case HandleKind::Alarm:
    case HandleKind::DriveSlot:
    case HandleKind::TemperatureSensor: break;
    default: return failWithApiError(kApiInvalidElementId);
    }
    return routing::route<routing::Switch68>(
        object, [&](auto& family) { return family.getIdentifyCapability(object, capable); });
}

int ApiDispatcher::locateElement(ObjectHandle& element)
{
    return routing::route<routing::Switch68>(element, [&](auto& family) { return family.locateElement(element); });
}

// ---- Element lists ----

int ApiDispatcher::getFanStatusList(std::uint8_t* statuses, std::uint32_t length, const HandleList16& fans)
{
    // The buffers are not checked here; each public entry below checks them with fits before
    // calling.
    return routeList(fans, [&](auto& family) { return family.getFanStatusList(fans, statuses, length); });
}

int ApiDispatcher::getFanSpeedList(std::uint8_t* steps, std::uint32_t stepsLength, std::int32_t* rpms,
                                   std::uint32_t rpmLength, const HandleList16& fans)
{
    // Either buffer may be null here; the public entry demands at least one.
    return routeList(fans, [&](auto& family) { return family.getFanSpeedList(fans, steps, stepsLength, rpms, rpmLength); });
}

int ApiDispatcher::getFanIdentifyList(std::uint8_t* states, std::uint32_t length, const HandleList16& fans)
{
    return routeList(fans, [&](auto& family) { return family.getFanIdentifyList(fans, states, length); });
}

int ApiDispatcher::getPowerSupplyStatusList(std::uint8_t* statuses, std::uint32_t length, std::uint8_t* dc,
                                            std::uint32_t dcLength, const HandleList16& supplies)
{
    return routeList(supplies, [&](auto& family) {
        return family.getPowerSupplyStatusList(supplies, statuses, length, dc, dcLength);
    });
}

int ApiDispatcher::getPowerSupplyIdentifyList(std::uint8_t* states, std::uint32_t length, const HandleList16& supplies)
{
    return routeList(supplies, [&](auto& family) { return family.getPowerSupplyIdentifyList(supplies, states, length); });
}

int ApiDispatcher::getDriveSlotStatusList(std::int32_t* statuses, std::uint32_t length, const HandleList128& slots)
{
    return routeList(slots, [&](auto& family) { return family.getDriveSlotStatusList(slots, statuses, length); });
}

int ApiDispatcher::getDriveSlotIdentifyList(std::uint8_t* states, std::uint32_t length, const HandleList128& slots)
{
    return routeList(slots, [&](auto& family) { return family.getDriveSlotIdentifyList(slots, states, length); });
}

int ApiDispatcher::getTempSensorStatusList(std::uint8_t* statuses, std::uint32_t length, std::uint8_t* flags,
                                           std::uint32_t flagsLength, const HandleList32& sensors)
{
    return routeList(sensors, [&](auto& family) {
        return family.getTempSensorStatusList(sensors, statuses, length, flags, flagsLength);
    });
}

int ApiDispatcher::getTemperatureList(std::int32_t* temperatures, std::uint32_t length, const HandleList32& sensors)
{
    return routeList(sensors, [&](auto& family) { return family.getTemperatureList(sensors, temperatures, length); });
}

int ApiDispatcher::getTempSensorIdentifyList(std::uint8_t* states, std::uint32_t length, const HandleList32& sensors)
{
    return routeList(sensors, [&](auto& family) { return family.getTempSensorIdentifyList(sensors, states, length); });
}

// ---- Switches ----

int ApiDispatcher::switchFan(ObjectHandle fan, std::uint8_t on)
{
    return routing::route<routing::Fan68>(fan, [&](auto& family) { return family.switchFan(fan, on); });
}

int ApiDispatcher::switchPowerSupply(ObjectHandle supply, std::uint8_t on)
{
    return routing::route<routing::PowerSupply68>(supply,
                                                  [&](auto& family) { return family.switchPowerSupply(supply, on); });
}

int ApiDispatcher::setAlarmSound(ObjectHandle alarm, std::int32_t sound)
{
    return routing::route<routing::Alarm68>(alarm, [&](auto& family) { return family.setAlarmSound(alarm, sound); });
}

int ApiDispatcher::setDoorLock(ObjectHandle lock, std::int32_t locked)
{
    return routing::route<routing::DoorLock68>(lock, [&](auto& family) { return family.setDoorLock(lock, locked); });
}

// ---- Identify through drive slots ----

namespace {

using Port68 = routing::KindChecked<routing::Switch68, HandleKind::DrivePort, kApiInvalidPortId>;
using Unit68 = routing::KindChecked<routing::Switch68, HandleKind::Unit, kApiInvalidUnitId>;

// The slot of a port; API error 101 when its drive sits in no slot.
int slotOfPort(ObjectHandle port, ObjectHandle& slot)
{
    // A failing lookup returns -1 with the error getPortSlot left; a found slot whose element is
    // kNoId means the drive sits in none.
    if (ApiDispatcher::getPortSlot(port, slot) != 0) return -1;
    if (slot.element() == kNoId) return failWithApiError(kApiPortNotConnectedToDriveSlot);
    return 0;
}

// Calls each(port) for every drive of the unit that has a port.
template <class Each>
int forEachUnitPort(ObjectHandle unit, Each each)
{
    HandleList128 drives;
    fillBytes(&drives, 0xFF, sizeof drives);
    drives.count = 0;
    // The list starts as 0xFF bytes with count 0, like the other lists in this file.
    if (ApiDispatcher::getUnitDriveList(unit, drives) != 0) return -1;
    for (std::uint32_t i = 0; i < usedCount(drives); ++i) {
        std::uint8_t controller = 0, port = 0;
        // A handle that cannot be parsed ends the walk with -1; a drive whose port byte is kNoId
        // is skipped, not an error.
        if (qv_parse_port_handle(drives.handles[i], controller, port) != 0) return -1;
        if (port == kNoId) continue;
        // The first failing callback ends the walk, so later drives are not visited.
        if (each(drives.handles[i]) != 0) return -1;
    }
    return 0;
}

}  // namespace

int ApiDispatcher::getPortIdentify(ObjectHandle port, std::uint8_t& on)
{
    // Port68 pairs Switch68 with the DrivePort kind and kApiInvalidPortId; the port's identify
    // state is read from its drive's slot.
    return routing::route<Port68>(port, [&](auto& family) {
        ObjectHandle slot;
        if (slotOfPort(port, slot) != 0) return -1;
        return family.getDriveSlotIdentify(slot, on);
    });
}

int ApiDispatcher::identifyPort(ObjectHandle port, std::uint8_t on)
{
    return routing::route<Port68>(port, [&](auto& family) {
        ObjectHandle slot;
        if (slotOfPort(port, slot) != 0) return -1;
        return family.setDriveSlotIdentify(slot, on);
    });
}

int ApiDispatcher::identifyUnit(ObjectHandle unit, std::uint8_t on)
{
    return routing::route<Unit68>(unit, [&](auto& family) {
        // Every drive's slot is found before the first is switched: a lookup
        // that fails switches none.
        std::vector<ObjectHandle> slots;
        // Only collects slots; nothing is switched while any lookup can still fail.
        const int found = forEachUnitPort(unit, [&](ObjectHandle port) {
            ObjectHandle slot;
            if (slotOfPort(port, slot) != 0) return -1;
            slots.push_back(slot);
            return 0;
        });
        if (found != 0) return -1;
        for (const ObjectHandle& slot : slots) {
            // A failing switch stops here, leaving the slots switched before it in their new
            // state.
            if (family.setDriveSlotIdentify(slot, on) != 0) return -1;
        }
        return 0;
    });
}

int ApiDispatcher::getUnitIdentify(ObjectHandle unit, std::uint8_t& on)
{
    return routing::route<Unit68>(unit, [&](auto&) {
        // The unit reads as on only when every port's slot is on; one slot off gives 0, and a unit
        // with no drive that has a port gives 1.
        std::uint8_t answer = 1;
        const int result = forEachUnitPort(unit, [&](ObjectHandle port) {
            std::uint8_t state = 0;
            // Each port goes through the full getPortIdentify again, routing and slot lookup
            // included.
            if (getPortIdentify(port, state) != 0) return -1;
            if (state == 0) answer = 0;
            return 0;
        });
        if (result != 0) return -1;
        // on is written only when every port was read.
        on = answer;
        return 0;
    });
}

// ---- Public entries ----

int qv_get_all_enclosure_count(std::int32_t& count) { return ApiDispatcher::getAllEnclosureCount(count); }
int qv_get_all_enclosure_list(HandleList16& enclosures) { return ApiDispatcher::getAllEnclosureList(enclosures); }

int qv_send_enclosure_scsi_command(ObjectHandle enclosure, const std::uint8_t* cdb, std::int32_t cdbLength,
                                   std::uint8_t& status, std::uint8_t* sense, std::int32_t senseLength,
                                   std::uint8_t* data, std::int32_t dataLength)
{
    // The enclosure command always goes with unused and lun at 0.
    return ApiDispatcher::sendEnclosureScsiCommand(enclosure, cdb, cdbLength, status, sense, senseLength, data,
                                                   dataLength, 0, 0);
}

int qv_get_enclosure_type(ObjectHandle handle, std::uint8_t& protocol)
{
    return ApiDispatcher::getEnclosureProtocol(handle, protocol);
}

int qv_get_identify_capability(ObjectHandle object, std::int32_t& capable)
{
    return ApiDispatcher::getIdentifyCapability(object, capable);
}

int qv_get_fan_status_list(std::uint8_t* statuses, std::uint32_t length, HandleList16 fans)
{
    // One status byte per listed fan.
    if (!fits(statuses, length, fans, 1)) return failWithApiError(kApiInvalidArgument);
    return ApiDispatcher::getFanStatusList(statuses, length, fans);
}

int qv_get_fan_speed_list(std::uint8_t* steps, std::uint32_t stepsLength, std::int32_t* rpms,
                          std::uint32_t rpmLength, HandleList16 fans)
{
    // At least one of steps and rpms is required, and each one given must fit: three fans need
    // stepsLength 3 and rpmLength 12.
    if ((!steps && !rpms) || (steps && !fits(steps, stepsLength, fans, 1)) || (rpms && !fits(rpms, rpmLength, fans, 4)))
        return failWithApiError(kApiInvalidArgument);
    return ApiDispatcher::getFanSpeedList(steps, stepsLength, rpms, rpmLength, fans);
}

int qv_get_fan_identify_list(std::uint8_t* states, std::uint32_t length, HandleList16 fans)
{
    if (!fits(states, length, fans, 1)) return failWithApiError(kApiInvalidArgument);
    return ApiDispatcher::getFanIdentifyList(states, length, fans);
}

int qv_get_power_supply_status_list(std::uint8_t* statuses, std::uint32_t length, std::uint8_t* dc,
                                    std::uint32_t dcLength, HandleList16 supplies)
{
    // Both buffers are required, unlike the fan speeds, one byte per supply each.
    if (!fits(statuses, length, supplies, 1) || !fits(dc, dcLength, supplies, 1))
        return failWithApiError(kApiInvalidArgument);
    return ApiDispatcher::getPowerSupplyStatusList(statuses, length, dc, dcLength, supplies);
}

int qv_get_power_supply_identify_list(std::uint8_t* states, std::uint32_t length, HandleList16 supplies)
{
    if (!fits(states, length, supplies, 1)) return failWithApiError(kApiInvalidArgument);
    return ApiDispatcher::getPowerSupplyIdentifyList(states, length, supplies);
}

int qv_get_drive_slot_status_list(std::int32_t* statuses, std::uint32_t length, HandleList128 slots)
{
    // Slot statuses are 32-bit, so four bytes per slot.
    if (!fits(statuses, length, slots, 4)) return failWithApiError(kApiInvalidArgument);
    return ApiDispatcher::getDriveSlotStatusList(statuses, length, slots);
}

int qv_get_drive_slot_identify_list(std::uint8_t* states, std::uint32_t length, HandleList128 slots)
{
    if (!fits(states, length, slots, 1)) return failWithApiError(kApiInvalidArgument);
    return ApiDispatcher::getDriveSlotIdentifyList(states, length, slots);
}

int qv_get_temp_sensor_status_list(std::uint8_t* statuses, std::uint32_t length, std::uint8_t* flags,
                                   std::uint32_t flagsLength, HandleList32 sensors)
{
    if (!fits(statuses, length, sensors, 1) || !fits(flags, flagsLength, sensors, 1))
        return failWithApiError(kApiInvalidArgument);
    return ApiDispatcher::getTempSensorStatusList(statuses, length, flags, flagsLength, sensors);
}

int qv_get_temperature_list(std::int32_t* temperatures, std::uint32_t length, HandleList32 sensors)
{
    // Four bytes per sensor for the temperatures.
    if (!fits(temperatures, length, sensors, 4)) return failWithApiError(kApiInvalidArgument);
    return ApiDispatcher::getTemperatureList(temperatures, length, sensors);
}

int qv_get_temp_sensor_identify_list(std::uint8_t* states, std::uint32_t length, HandleList32 sensors)
{
    if (!fits(states, length, sensors, 1)) return failWithApiError(kApiInvalidArgument);
    return ApiDispatcher::getTempSensorIdentifyList(states, length, sensors);
}

int qv_get_fan_status_code(ObjectHandle fan, std::int32_t& code)
{
    std::uint8_t status = 0;
    if (ApiDispatcher::getFanStatus(fan, status) != 0) return -1;
    // code is written only when the status read succeeded.
    code = legacyCode(status);
    return 0;
}

int qv_get_power_supply_status_code(ObjectHandle supply, std::int32_t& code)
{
    std::uint8_t status = 0;
    if (ApiDispatcher::getPowerSupplyStatus(supply, status) != 0) return -1;
    code = legacyCode(status);
    return 0;
}

// The on value is 1 and the off value 0 for fans, supplies and the alarm sound alike.
int qv_turn_fan_on(ObjectHandle fan) { return ApiDispatcher::switchFan(fan, 1); }
int qv_turn_fan_off(ObjectHandle fan) { return ApiDispatcher::switchFan(fan, 0); }
int qv_turn_power_supply_on(ObjectHandle supply) { return ApiDispatcher::switchPowerSupply(supply, 1); }
int qv_turn_power_supply_off(ObjectHandle supply) { return ApiDispatcher::switchPowerSupply(supply, 0); }
int qv_sound_alarm(ObjectHandle alarm) { return ApiDispatcher::setAlarmSound(alarm, 1); }
int qv_mute_alarm(ObjectHandle alarm) { return ApiDispatcher::setAlarmSound(alarm, 0); }

// Door-lock and alarm-identify entries are refused for every handle with kApiFeatureNotSupported,
// before any routing.
int qv_set_door_lock_identify(ObjectHandle, std::uint8_t) { return failWithApiError(kApiFeatureNotSupported); }
int qv_get_door_lock_identify(ObjectHandle, std::uint8_t&) { return failWithApiError(kApiFeatureNotSupported); }
int qv_lock_door(ObjectHandle) { return failWithApiError(kApiFeatureNotSupported); }
int qv_unlock_door(ObjectHandle) { return failWithApiError(kApiFeatureNotSupported); }
int qv_set_alarm_identify(ObjectHandle, std::uint8_t) { return failWithApiError(kApiFeatureNotSupported); }
int qv_get_alarm_identify(ObjectHandle, std::uint8_t&) { return failWithApiError(kApiFeatureNotSupported); }

int qv_get_port_identify(ObjectHandle port, std::uint8_t& on) { return ApiDispatcher::getPortIdentify(port, on); }
int qv_identify_port(ObjectHandle port, std::uint8_t on) { return ApiDispatcher::identifyPort(port, on); }
int qv_identify_unit(ObjectHandle unit, std::uint8_t on) { return ApiDispatcher::identifyUnit(unit, on); }
int qv_get_unit_identify(ObjectHandle unit, std::uint8_t& on) { return ApiDispatcher::getUnitIdentify(unit, on); }
