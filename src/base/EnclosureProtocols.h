#pragma once
// The enclosure protocols' codes by name, one list each: the SCSI commands
// the enclosure transport sends, the SES diagnostic pages, and the SAF-TE
// buffers read and commands written.
#include <cstdint>

// SCSI operation codes.
constexpr std::uint8_t kScsiInquiry = 0x12;
constexpr std::uint8_t kScsiReceiveDiagnosticResults = 0x1C;
constexpr std::uint8_t kScsiSendDiagnostic = 0x1D;
constexpr std::uint8_t kScsiWriteBuffer = 0x3B;
constexpr std::uint8_t kScsiReadBuffer = 0x3C;
// INQUIRY: the vital product data pages asked for, and the peripheral
// device type (byte 0, low five bits) of an enclosure services device.
constexpr std::uint8_t kScsiSupportedVpdPages = 0x00;
constexpr std::uint8_t kScsiUnitSerialNumberPage = 0x80;
constexpr std::uint8_t kScsiEnclosureServicesDevice = 0x0D;

// SES diagnostic pages.
constexpr std::uint8_t kSesSupportedPages = 0x00;
constexpr std::uint8_t kSesConfigurationPage = 0x01;
constexpr std::uint8_t kSesStatusPage = 0x02;  // sent back, the control page
constexpr std::uint8_t kSesHelpTextPage = 0x03;

// SAF-TE buffers (READ BUFFER's buffer ID) and commands (WRITE BUFFER's
// first byte).
constexpr std::uint8_t kSafteConfiguration = 0x00;
constexpr std::uint8_t kSafteEnclosureStatus = 0x01;
constexpr std::uint8_t kSafteSlotStatus = 0x04;
constexpr std::uint8_t kSafteGlobalFlags = 0x05;
constexpr std::uint8_t kSaftePerformSlotOperation = 0x12;
constexpr std::uint8_t kSafteSetFanSpeed = 0x13;
constexpr std::uint8_t kSafteSendGlobalFlags = 0x15;
