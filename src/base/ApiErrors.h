#pragma once
// Codes of the access interface's own errors (message source 0x0B) that the
// code names; the texts are in the API error table.
#include <cstdint>

constexpr std::uint32_t kApiNoController = 1;
constexpr std::uint32_t kApiFeatureNotSupported = 2;
constexpr std::uint32_t kApiInvalidControllerId = 8;
constexpr std::uint32_t kApiInvalidUnitId = 9;
constexpr std::uint32_t kApiInvalidDriveId = 10;
constexpr std::uint32_t kApiInvalidPortId = 11;
// Import.
constexpr std::uint32_t kApiNoDrivesSpecified = 36;
constexpr std::uint32_t kApiDrivesNotFromSameController38 = 38;
constexpr std::uint32_t kApiPortEmpty39 = 39;
constexpr std::uint32_t kApiDriveError40 = 40;
constexpr std::uint32_t kApiDriveInUse = 41;
constexpr std::uint32_t kApiDuplicateDrivesInImportList = 65;
constexpr std::uint32_t kApiInvalidEnclosureId = 92;
constexpr std::uint32_t kApiInvalidFanId = 93;
constexpr std::uint32_t kApiInvalidDoorLockId = 94;
constexpr std::uint32_t kApiInvalidAlarmId = 95;
constexpr std::uint32_t kApiInvalidDriveSlotId = 96;
constexpr std::uint32_t kApiInvalidTemperatureSensorId = 110;
constexpr std::uint32_t kApiInvalidPowerSupplyId = 117;
constexpr std::uint32_t kApiInvalidArgument = 122;
// Firmware images.
constexpr std::uint32_t kApiImageNotAFile = 86;  // "Firmware PROM image is invalid"
constexpr std::uint32_t kApiInvalidImageSize = 102;
constexpr std::uint32_t kApiInvalidImageMagic = 103;
constexpr std::uint32_t kApiIncompatibleArchitecture = 104;
constexpr std::uint32_t kApiEnclosureElementDoesNotExist = 127;
constexpr std::uint32_t kApiEnclosureDoesNotExist = 130;
