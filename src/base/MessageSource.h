#pragma once
// Message sources: the first half of a message identifier, rendered with
// its code as "(0x%02X:0x%04X): ".
#include <cstdint>

constexpr std::uint32_t kSourceNames = 0x01;
constexpr std::uint32_t kSourceSeverity = 0x02;
constexpr std::uint32_t kSourceHeronController = 0x03;
constexpr std::uint32_t kSourceHeronEvent = 0x04;
constexpr std::uint32_t kSourceQva = 0x05;
constexpr std::uint32_t kSourceHeronDriver = 0x06;
constexpr std::uint32_t kSourceQuvexDrv = 0x07;
constexpr std::uint32_t kSourceFreeBsd = 0x08;
constexpr std::uint32_t kSourceOs = 0x09;
constexpr std::uint32_t kSourceWindows = 0x0A;
constexpr std::uint32_t kSourceApi = 0x0B;
constexpr std::uint32_t kSourceSibling = 0x0C;
constexpr std::uint32_t kSourceCli = 0x0D;
constexpr std::uint32_t kSourceClassicController = 0x0E;
constexpr std::uint32_t kSourceClassicEvent = 0x0F;
constexpr std::uint32_t kSourceQve = 0x10;
constexpr std::uint32_t kSourceClassicDriver = 0x11;
constexpr std::uint32_t kSourceQvDrv100 = 0x12;
constexpr std::uint32_t kSourceSiblingText = 0x13;

// The lookup serves sources 1 to this one.
constexpr std::uint32_t kLastMessageSource = kSourceSiblingText;
