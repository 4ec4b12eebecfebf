#pragma once
// The controller access interface: plain functions returning 0 on success
// and -1 on failure, with the reason in the last-error record
// (qv_get_last_error). Out-parameters are written only on success. A drive
// or port list given beside a unit or controller holds that controller's
// handles only; one of another controller is API error 10 (auto-detection:
// 24), with nothing sent.
#include <cstddef>
#include <cstdint>
#include <string>

#include "api/EnclosureApi.h"
#include "api/ops/RowParams.h"
#include "base/EventRecord.h"
#include "base/FirmwareImage.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/ScheduleTable.h"

// The 1,024-byte packet of qv_send_firmware_command; its layout is in
// base/HeronPackets.h.
struct HeronCommandPacket;

// ---- Handle makers (checked against the object model's limits) ----

// Controller 0 to 15, and 16.
int qv_make_controller_handle(std::uint8_t controller, ObjectHandle& handle);
// Note the order: the third sub-level comes second. Unit 0 to 31 or 0xFF;
// the first sub-level above 31 ends the path (depth in byte 3).
int qv_make_unit_handle(std::uint8_t controller, std::uint8_t thirdSubLevel, std::uint8_t unit,
                        std::uint8_t firstSubLevel, std::uint8_t secondSubLevel, ObjectHandle& handle);
int qv_make_drive_handle(std::uint8_t controller, std::uint8_t port, ObjectHandle& handle);
int qv_make_port_handle(std::uint8_t controller, std::uint8_t port, ObjectHandle& handle);
int qv_make_phy_handle(std::uint8_t controller, std::uint8_t phy, ObjectHandle& handle);
// Asks the controller's enclosure protocol for byte 7; when that fails the
// handle is still made, with byte 7 0xFF and the failure in the record.
int qv_make_enclosure_handle(std::uint8_t controller, std::uint8_t enclosure, ObjectHandle& handle);
// Element makers: the enclosure part of the given handle is checked first;
// on an SES enclosure the element is located within its sub-enclosure.
int qv_make_fan_handle(ObjectHandle enclosure, std::uint8_t index, ObjectHandle& handle);
int qv_make_power_supply_handle(ObjectHandle enclosure, std::uint8_t index, ObjectHandle& handle);
int qv_make_door_lock_handle(ObjectHandle enclosure, std::uint8_t index, ObjectHandle& handle);
int qv_make_alarm_handle(ObjectHandle enclosure, std::uint8_t index, ObjectHandle& handle);
int qv_make_drive_slot_handle(ObjectHandle enclosure, std::uint8_t index, ObjectHandle& handle);
int qv_make_temperature_sensor_handle(ObjectHandle enclosure, std::uint8_t index, ObjectHandle& handle);

// ---- Decoders (check the kind byte only) ----

int qv_parse_controller_handle(ObjectHandle handle, std::uint8_t& controller);
// The maker's order; the depth is not returned.
int qv_parse_unit_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& thirdSubLevel,
                         std::uint8_t& unit, std::uint8_t& firstSubLevel, std::uint8_t& secondSubLevel);
int qv_get_unit_number(ObjectHandle handle, std::uint8_t& unit);
int qv_parse_drive_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& port);
int qv_parse_port_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& port);
int qv_parse_phy_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& phy);
// Enclosure number within the controller; both 0xFF when byte 4 is 0xFF.
int qv_parse_enclosure_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure);
// All three 0xFF when byte 4 is 0xFF.
int qv_parse_fan_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure,
                        std::uint8_t& index);
int qv_parse_power_supply_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure,
                                 std::uint8_t& index);
int qv_parse_door_lock_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure,
                              std::uint8_t& index);
int qv_parse_alarm_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure,
                          std::uint8_t& index);
int qv_parse_drive_slot_handle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure,
                               std::uint8_t& index);
int qv_parse_temperature_sensor_handle(ObjectHandle handle, std::uint8_t& controller,
                                       std::uint8_t& enclosure, std::uint8_t& index);

// ---- Enclosure numbers across all controllers (controller * 16 + target) ----

int qv_get_enclosure_number(ObjectHandle handle, std::uint8_t& enclosure);
int qv_get_enclosure_location(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& enclosure);
// The index is byte 2 even when byte 4 is 0xFF ...
int qv_get_fan_location(ObjectHandle handle, std::uint8_t& enclosure, std::uint8_t& index);
int qv_get_power_supply_location(ObjectHandle handle, std::uint8_t& enclosure, std::uint8_t& index);
int qv_get_door_lock_location(ObjectHandle handle, std::uint8_t& enclosure, std::uint8_t& index);
int qv_get_alarm_location(ObjectHandle handle, std::uint8_t& enclosure, std::uint8_t& index);
int qv_get_temperature_sensor_location(ObjectHandle handle, std::uint8_t& enclosure, std::uint8_t& index);
// ... but 0xFF for a slot.
int qv_get_drive_slot_location(ObjectHandle handle, std::uint8_t& enclosure, std::uint8_t& index);

// ---- Conversions ----

int qv_drive_to_port_handle(ObjectHandle drive, ObjectHandle& port);
// Keeps every byte but the kind, so the result need not equal the listed
// enclosure handle byte for byte. Never fails.
int qv_element_to_enclosure_handle(ObjectHandle element, ObjectHandle& enclosure);

// ---- Last error, messages, version ----

int qv_get_last_error(LastErrorRecord& record);
// Language 1 to 7 renders the text again from that language's message files
// in the directory (falling back to the built-in texts); the new text stays
// in the process-wide record.
int qv_get_last_error_localized(LastErrorRecord& record, std::uint8_t language, const std::string& directory);
// Source in the high 32 bits, code in the low 32 bits; 0 when no part is flagged.
std::uint64_t qv_get_error_message_id(const LastErrorRecord& record);
void qv_split_message_id(std::uint64_t id, std::uint32_t& source, std::uint32_t& code);
// The rendered built-in text, cut to fit the buffer and always terminated
// (nothing is written when size is 0).
void qv_get_message_text(std::uint64_t id, char* text, std::size_t size);
const char* qv_get_api_version();
const char* qv_get_copyright_text();

// ---- Controllers ----

// One controller handle per controller found, in index order; with no
// controller the count is 0 and the result still 0.
int qv_get_controller_list(ControllerList& list);
// 3, 4, 6, 8 or 9; any other code leaves family untouched and gives -1.
int qv_get_controller_family(ObjectHandle controller, std::int32_t& family);
const char* qv_get_vendor_name();
// Always -1 with API error 2.
int qv_get_reserved_controller_value(ObjectHandle controller, void* value);
int qv_reserved_controller_action(ObjectHandle controller);
// Does nothing.
int qv_initialize_bbu(ObjectHandle controller);

// ---- Operations routed by family (the operation tables in api/ops) ----
// Texts: model 64 bytes, the other texts 32 bytes, logs 32768 bytes.
// A policy row gives two entries taking the handle: the first writes 1, the
// second 0.
#define QV_OP(routes, name, entry, ...) int entry QV_PARAMS(__VA_ARGS__);
#define QV_POLICY(routes, name, onEntry, offEntry) \
    int onEntry(ObjectHandle handle);              \
    int offEntry(ObjectHandle handle);
#include "api/ops/AllOps.def"
#undef QV_POLICY
#undef QV_OP

// ---- Drive statistics by store: 0 the controller's memory, 1 the disk copy;
// any other store is API error 2 (api/ApiStats.cpp). Summary 4 words,
// histogram 38; at most capacity long-command records of 40 bytes.
int qv_get_drive_running_average(ObjectHandle drive, std::uint32_t* summary, std::int32_t store);
int qv_get_drive_histogram(ObjectHandle drive, std::uint32_t* bins, std::int32_t store);
int qv_get_drive_long_command_times(ObjectHandle drive, std::uint8_t* records, std::int32_t capacity,
                                    std::int32_t store);

// ---- Unit maintenance (api/ApiUnitMaintenance.cpp) ----

// The make-OS-aware byte asks the family to tell the operating system about
// units that appear or go.
int qv_delete_unit(ObjectHandle unit, std::uint8_t notify);
int qv_export_unit(ObjectHandle unit, std::uint8_t notify);
// Export, then remove every drive of the unit; -1 when any removal failed.
int qv_remove_unit(ObjectHandle unit, std::uint8_t notify);
// The family of the list's first drive answers; an empty list is API error 36.
int qv_import_unit(const HandleList128& drives, std::uint8_t notify, HandleList128& units);
// Unit creation (ApiUnitCreate.cpp): the family of the list's first drive
// answers; group is the drives per RAID-50 subunit; volume sizes in KiB.
int qv_create_unit(const HandleList128& drives, std::int32_t type, std::int32_t stripe, std::uint8_t notify,
                   ObjectHandle& unit);
int qv_create_unit_with_group(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                              std::uint8_t notify, ObjectHandle& unit, std::int32_t group);
int qv_create_unit_with_volume_size(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                                    std::uint8_t notify, ObjectHandle& unit, std::uint64_t volumeSize);
int qv_create_unit_with_group_and_volume_size(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                                              std::uint8_t notify, ObjectHandle& unit, std::int32_t group,
                                              std::uint64_t volumeSize);
int qv_create_unit_with_volumes(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                                std::uint8_t notify, ObjectHandle& unit, const std::uint64_t* volumeSizes,
                                std::int32_t volumeCount);
int qv_create_unit_with_group_and_volumes(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                                          std::uint8_t notify, ObjectHandle& unit, std::int32_t group,
                                          const std::uint64_t* volumeSizes, std::int32_t volumeCount);
int qv_verify_unit(ObjectHandle unit);
int qv_stop_verify_unit(ObjectHandle unit);
// One drive at a time; a failure undoes the drives used so far, and a
// replacement put into the unit whose rebuild then does not start is taken
// out again (free, so the same call can be made again).
int qv_rebuild_unit(ObjectHandle unit, const HandleList128& drives, std::uint8_t ignoreEcc);
// The older family only; the others report API error 2.
int qv_pause_rebuild(ObjectHandle unit);
int qv_resume_rebuild(ObjectHandle unit);
int qv_start_media_scan(ObjectHandle controller);
int qv_stop_media_scan(ObjectHandle controller);
// ---- Holdfast, Fastmend and write DPO ----

// Components 2 and 3 to their default (2).
int qv_default_holdfast_component2(ObjectHandle unit);
int qv_default_holdfast_component3(ObjectHandle unit);
// 0 protect (1, 2, 1), 1 balance (0, 2, 2), 2 perform (0, 1, 0), 255 any
// other triple of the three components.
int qv_get_holdfast_mode(ObjectHandle unit, std::uint8_t& mode);
// Writes components 1, 2, 3 in order and stops at the first failure; a mode
// above 2 writes nothing and succeeds.
int qv_set_holdfast_mode(ObjectHandle unit, std::uint8_t mode);
int qv_set_holdfast_protect(ObjectHandle unit);
int qv_set_holdfast_balance(ObjectHandle unit);
int qv_set_holdfast_perform(ObjectHandle unit);
// Only controllers of families 6 and 8 above capability level 35.
int qv_get_fastmend_setting(ObjectHandle unit, std::uint8_t& setting);
int qv_set_fastmend_setting(ObjectHandle unit, std::uint8_t setting);
int qv_get_write_dpo_policy(ObjectHandle unit, std::uint8_t& policy);
int qv_set_write_dpo_policy(ObjectHandle unit, std::uint8_t policy);
// 1 above capability level 35, else 0; supported untouched on failure.
int qv_is_fastmend_supported(ObjectHandle controller, std::int32_t& supported);
int qv_is_write_dpo_supported(ObjectHandle controller, std::int32_t& supported);
int qv_is_extended_drive_statistics_supported(ObjectHandle controller, std::int32_t& supported);
// ---- Background-task schedules ----

// Both store state 2 (disabled).
int qv_disable_rebuild_schedule(ObjectHandle controller);
int qv_disable_verify_schedule(ObjectHandle controller);
// 1 on families 6 and 8 whose capability level is above 35; every other
// family answers 0 without asking the controller.
int qv_get_basic_verify_support(ObjectHandle controller, std::int32_t& supported);
// Families 6 and 8 put the record's texts on the controller's event queue;
// its source byte must be 0 to 3 or 128.
int qv_post_event(ObjectHandle controller, const EventPostRecord& record);
// ---- Firmware download from a file ----

// Reads the image file whole and downloads it. Only a regular file of 1 byte
// to the int range is read; every failure leaves its reason in the record.
int qv_download_firmware(ObjectHandle controller, const char* path);
// The unit behind an operating-system device; the Linux layer cannot tell.
int qv_get_device_unit_handle(const char* device, ObjectHandle& unit);
// ---- Drive pass-through with allow-lists, phys and limits ----

// Accept only the commands of the allow-lists (API errors 83, 84 for ATA;
// 122, 123 for SCSI); a refused command reaches no controller. The ATA
// entries choose the transfer protocol themselves.
int qv_send_ata_command(ObjectHandle drive, std::uint8_t flags, std::uint16_t* features, std::uint16_t* sectorCount,
                        std::uint16_t* lbaLow, std::uint16_t* lbaMid, std::uint16_t* lbaHigh, std::uint8_t* device,
                        std::uint8_t* command, std::uint8_t* data);
int qv_send_ata_command_ex(ObjectHandle drive, std::uint8_t flags, std::uint16_t* features,
                           std::uint16_t* sectorCount, std::uint16_t* lbaLow, std::uint16_t* lbaMid,
                           std::uint16_t* lbaHigh, std::uint8_t* device, std::uint8_t* command, std::uint8_t* data,
                           std::int32_t timeoutSeconds);
int qv_send_drive_scsi_command(ObjectHandle drive, std::uint8_t unused, std::uint8_t direction,
                               const std::uint8_t* cdb, std::int32_t cdbLength, std::uint8_t& status,
                               std::uint8_t* sense, std::int32_t senseLength, std::uint8_t* data,
                               std::int32_t dataLength, std::int32_t timeoutSeconds);
// No allow-list; the argument checks only.
int qv_send_drive_scsi_command_raw(ObjectHandle drive, std::uint8_t unused, std::uint8_t direction,
                                   const std::uint8_t* cdb, std::int32_t cdbLength, std::uint8_t& status,
                                   std::uint8_t* sense, std::int32_t senseLength, std::uint8_t* data,
                                   std::int32_t dataLength, std::int32_t timeoutSeconds);
// A 16-byte command block to the target on LUN 0; the controller's block
// comes back in cdb. A missing block, a negative length or data without a
// buffer: API error 122, nothing sent.
int qv_send_scsi_command(ObjectHandle target, std::uint8_t* cdb, std::uint8_t* data, std::int32_t length);
// speeds[0] supported, speeds[1] current.
int qv_get_drive_link_speeds(ObjectHandle drive, std::uint8_t* speeds);
int qv_get_phy_port(ObjectHandle phy, ObjectHandle& port);
int qv_get_max_units(ObjectHandle controller, std::int32_t& count);
int qv_get_max_unit_count(ObjectHandle controller, std::int32_t& count);
int qv_get_max_active_units(ObjectHandle controller, std::int32_t& count);
int qv_get_max_drives_per_unit(ObjectHandle controller, std::int32_t& count);

// ---- AV mode ----

// AV mode on and LBA reordering off; a controller without the reordering
// parameter succeeds with the record cleared.
int qv_enable_av_mode(ObjectHandle controller);
int qv_enable_av_mode_only(ObjectHandle controller);
int qv_disable_av_mode(ObjectHandle controller);

// ---- Drive auto-detection ----

// The ports must be port handles of one controller, below port 128.
int qv_enable_auto_detect(ObjectHandle controller, const HandleList128& ports);
int qv_disable_auto_detect(ObjectHandle controller, const HandleList128& ports);
// The newer families answer 0 without asking the controller.
int qv_get_auto_detect(ObjectHandle controller, const HandleList128& ports, std::uint8_t& setting);

// ---- Drives ----

// One status byte per listed drive (0 for a port of 0xFF); API error 122
// when statuses is null or length is below the list's count.
int qv_get_drive_status_list(std::uint8_t* statuses, std::uint32_t length, HandleList128 drives);
// The port count on every family.
int qv_get_max_drive_count(ObjectHandle controller, std::int32_t& count);
// ATA task-file pass-through: the registers go out and come back (also after
// a failure); with data the transfer is sectorCount * 512 bytes, 131072 for 0.
int qv_send_ata_command_raw(ObjectHandle drive, std::uint8_t flags, std::uint16_t protocol, std::uint16_t& features,
                            std::uint16_t& sectorCount, std::uint16_t& lbaLow, std::uint16_t& lbaMid,
                            std::uint16_t& lbaHigh, std::uint8_t& device, std::uint8_t& command,
                            std::uint8_t* data);
// The time-out (seconds) reaches the newer families only.
int qv_send_ata_command_raw_ex(ObjectHandle drive, std::uint8_t flags, std::uint16_t protocol,
                               std::uint16_t& features, std::uint16_t& sectorCount, std::uint16_t& lbaLow,
                               std::uint16_t& lbaMid, std::uint16_t& lbaHigh, std::uint8_t& device,
                               std::uint8_t& command, std::uint8_t* data, std::int32_t timeoutSeconds);
