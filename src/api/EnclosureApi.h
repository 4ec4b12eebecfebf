#pragma once
// Enclosure entry points with steps of their own: the lists over all
// controllers, the pass-through, the identify capability, the element lists
// (which check the caller's buffers first), the legacy status codes, the
// fixed refusals of door locks and alarms, and identify through drive slots.
// The single-element operations are rows of api/ops/EnclosureOps.def.
#include <cstdint>

#include "base/ObjectHandle.h"

int qv_get_all_enclosure_count(std::int32_t& count);
int qv_get_all_enclosure_list(HandleList16& enclosures);
int qv_send_enclosure_scsi_command(ObjectHandle enclosure, const std::uint8_t* cdb, std::int32_t cdbLength,
                                   std::uint8_t& status, std::uint8_t* sense, std::int32_t senseLength,
                                   std::uint8_t* data, std::int32_t dataLength);
// Second entry of the protocol query; the enclosure objects print it.
int qv_get_enclosure_type(ObjectHandle handle, std::uint8_t& protocol);
// On -1, capable is kIdentifyLeftChanged (base/ApiErrors.h) when the check
// could not put back the identify indicator it switched on (it was off);
// otherwise it is not written.
int qv_get_identify_capability(ObjectHandle object, std::int32_t& capable);

// Element lists: API error 122 when a required buffer is null or shorter than
// the list's count needs.
int qv_get_fan_status_list(std::uint8_t* statuses, std::uint32_t length, HandleList16 fans);
int qv_get_fan_speed_list(std::uint8_t* steps, std::uint32_t stepsLength, std::int32_t* rpms,
                          std::uint32_t rpmLength, HandleList16 fans);
int qv_get_fan_identify_list(std::uint8_t* states, std::uint32_t length, HandleList16 fans);
int qv_get_power_supply_status_list(std::uint8_t* statuses, std::uint32_t length, std::uint8_t* dc,
                                    std::uint32_t dcLength, HandleList16 supplies);
int qv_get_power_supply_identify_list(std::uint8_t* states, std::uint32_t length, HandleList16 supplies);
int qv_get_drive_slot_status_list(std::int32_t* statuses, std::uint32_t length, HandleList128 slots);
int qv_get_drive_slot_identify_list(std::uint8_t* states, std::uint32_t length, HandleList128 slots);
int qv_get_temp_sensor_status_list(std::uint8_t* statuses, std::uint32_t length, std::uint8_t* flags,
                                   std::uint32_t flagsLength, HandleList32 sensors);
int qv_get_temperature_list(std::int32_t* temperatures, std::uint32_t length, HandleList32 sensors);
int qv_get_temp_sensor_identify_list(std::uint8_t* states, std::uint32_t length, HandleList32 sensors);

// Legacy codes: 0 for status 0, 1 for 3, 128 otherwise; written on success only.
int qv_get_fan_status_code(ObjectHandle fan, std::int32_t& code);
int qv_get_power_supply_status_code(ObjectHandle supply, std::int32_t& code);
int qv_turn_fan_on(ObjectHandle fan);
int qv_turn_fan_off(ObjectHandle fan);
int qv_turn_power_supply_on(ObjectHandle supply);
int qv_turn_power_supply_off(ObjectHandle supply);
int qv_sound_alarm(ObjectHandle alarm);
int qv_mute_alarm(ObjectHandle alarm);
// Always API error 2.
int qv_set_door_lock_identify(ObjectHandle lock, std::uint8_t on);
int qv_get_door_lock_identify(ObjectHandle lock, std::uint8_t& on);
int qv_lock_door(ObjectHandle lock);
int qv_unlock_door(ObjectHandle lock);
int qv_set_alarm_identify(ObjectHandle alarm, std::uint8_t on);
int qv_get_alarm_identify(ObjectHandle alarm, std::uint8_t& on);

// Identify of a port or a unit, through the slots holding their drives.
int qv_get_port_identify(ObjectHandle port, std::uint8_t& on);
int qv_identify_port(ObjectHandle port, std::uint8_t on);
int qv_identify_unit(ObjectHandle unit, std::uint8_t on);
int qv_get_unit_identify(ObjectHandle unit, std::uint8_t& on);
