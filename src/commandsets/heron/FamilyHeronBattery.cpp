// The battery backup unit of a newer controller: table 0x8006, its status
// word, and the battery capacity test command.
#include "base/ApiErrors.h"
#include "base/HeronPackets.h"
#include "base/LastError.h"
#include "commandsets/heron/FamilyHeron.h"

namespace {

// Reads and controls the battery backup unit through parameters of table 0x8006 on the controller.
// Most queries first call requireBbu, which reads the status word through getBbuStatusWord. That
// read checks the online parameter first, so a unit switched off by disableBbu fails those queries
// with the disabled error before its word is read. Values are then cut from the word's bits or
// read as further parameters of the same table. The capacity test and one further firmware command
// go out as command packets with no data buffer.
constexpr int kBbuTable = 0x8006;
constexpr int kStatusWordParam = 2;
constexpr int kOnlineParam = 64;
constexpr int kStatusParam = 65;

// Bits of the status word: requireBbu tests bit 31 for the unit and bit 30 for its battery pack
// before any other field is used.
constexpr std::uint32_t kBbuPresent = 1u << 31;
constexpr std::uint32_t kBatteryPresent = 1u << 30;
constexpr std::uint32_t kBbuReady = 1u << 3;

// Byte offsets in the command block where sendBatteryCommand stores its 16-bit value and its
// 32-bit word.
constexpr std::size_t kCommandValue = 6;   // u16
constexpr std::size_t kCommandWord = 12;   // u32

// The status word with the unit (and, when asked, its pack) present.
int requireBbu(FamilyHeron& heron, ObjectHandle controller, bool needBattery, std::uint32_t& word)
{
    // A failed read returns -1 and keeps the read's own error; only a word that was actually read
    // becomes the no-unit or no-battery API error.
    if (heron.getBbuStatusWord(controller, word) != 0) return -1;
    if ((word & kBbuPresent) == 0) return failWithApiError(kApiControllerHasNoBatteryBackupUnit);
    // Callers whose values belong to the pack set needBattery; the others need only the unit
    // itself.
    if (needBattery && (word & kBatteryPresent) == 0) return failWithApiError(kApiBatteryBackupUnitHasNoBattery);
    return 0;
}

// A voltage or temperature field: 5 to 7 name no state.
std::int32_t levelOf(std::uint32_t field)
{
    // Callers pass a three-bit field, so the input is 0 to 7. For example, 3 comes back as 3 and 6
    // as -1.
    return field <= 4 ? static_cast<std::int32_t>(field) : -1;
}

}  // namespace

int FamilyHeron::getBbuOnlineState(ObjectHandle controller, std::int32_t& state)
{
    // One byte of parameter 64, the same parameter enableBbu and disableBbu write; 0 here means
    // the unit is switched off.
    return getCount(controller, kBbuTable, kOnlineParam, 1, state);
}

int FamilyHeron::getBbuStatusWord(ObjectHandle controller, std::uint32_t& word)
{
    std::int32_t online = 0;
    // The online check comes first, so a disabled unit reports the disabled error rather than
    // whatever its status word would hold.
    if (getBbuOnlineState(controller, online) != 0) return -1;
    if (online == 0) return failWithApiError(kApiBatteryBackupUnitDisabled);
    std::uint8_t raw[4] = {0, 0, 0, 0};
    // An unreadable word is the read's failure, never a missing unit.
    if (getParameter(controller, raw, sizeof raw, kBbuTable, kStatusWordParam, 4) != 0) return -1;
    // The bit tests in every other method of this file work on this decoded value.
    word = getU32(raw);
    return 0;
}

int FamilyHeron::getBbuPresence(ObjectHandle controller, std::int32_t& present)
{
    std::uint32_t word = 0;
    if (getBbuStatusWord(controller, word) != 0) return -1;
    // This query skips requireBbu, so a controller with no unit yields 0 here rather than an
    // error.
    present = (word & kBbuPresent) != 0 ? 1 : 0;
    return 0;
}

int FamilyHeron::getBatteryPresence(ObjectHandle controller, std::int32_t& present)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, false, word) != 0) return -1;
    present = (word & kBatteryPresent) != 0 ? 1 : 0;
    return 0;
}

int FamilyHeron::getBbuReady(ObjectHandle controller, std::int32_t& ready)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, false, word) != 0) return -1;
    // The masked bit is returned as it stands, so a ready unit reports 8, not 1, and a unit that
    // is not ready reports 0.
    ready = static_cast<std::int32_t>(word & kBbuReady);
    return 0;
}

int FamilyHeron::getBatteryVoltageStatus(ObjectHandle controller, std::int32_t& status)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, true, word) != 0) return -1;
    // Bits 4 to 6 hold the voltage field. For example, a low byte of 0x50 gives field 5, which
    // levelOf turns into -1.
    status = levelOf((word >> 4) & 7);
    return 0;
}

int FamilyHeron::getBatteryTemperatureStatus(ObjectHandle controller, std::int32_t& status)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, true, word) != 0) return -1;
    // Bits 8 to 10 hold the temperature field, decoded the same way as the voltage field.
    status = levelOf((word >> 8) & 7);
    return 0;
}

int FamilyHeron::getBbuStatusBit11(ObjectHandle controller, std::int32_t& flag)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, true, word) != 0) return -1;
    flag = (word >> 11) & 1;
    return 0;
}

int FamilyHeron::getBbuStatusBit14(ObjectHandle controller, std::int32_t& flag)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, true, word) != 0) return -1;
    flag = (word >> 14) & 1;
    return 0;
}

int FamilyHeron::getBbuSerialNumber(ObjectHandle controller, char* serial)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, false, word) != 0) return -1;
    // Text parameters 3, 4 and 5 are read only once the unit is known present; the descriptor's
    // last two numbers are passed to getText unchanged.
    return getText(controller, {kBbuTable, 3, 20, 32}, serial);
}

int FamilyHeron::getBbuFirmwareVersion(ObjectHandle controller, char* version)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, false, word) != 0) return -1;
    return getText(controller, {kBbuTable, 4, 16, 32}, version);
}

int FamilyHeron::getBbuBootloaderVersion(ObjectHandle controller, char* version)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, false, word) != 0) return -1;
    return getText(controller, {kBbuTable, 5, 16, 32}, version);
}

int FamilyHeron::getBbuPcbRevision(ObjectHandle controller, std::int32_t& revision)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, false, word) != 0) return -1;
    return getCount(controller, kBbuTable, 6, 1, revision);
}

int FamilyHeron::getBbuParam7(ObjectHandle controller, char* value)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, false, word) != 0) return -1;
    return getText(controller, {kBbuTable, 7, 32, 64}, value);
}

int FamilyHeron::getBatteryInstallationDate(ObjectHandle controller, char* date)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, true, word) != 0) return -1;
    // The dates need the pack as well as the unit; without it the no-battery error is returned and
    // nothing is read.
    return getText(controller, {kBbuTable, 8, 12, 16}, date);
}

int FamilyHeron::getLastCapacityTestDate(ObjectHandle controller, char* date)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, true, word) != 0) return -1;
    return getText(controller, {kBbuTable, 9, 12, 16}, date);
}

int FamilyHeron::getEstimatedBackupCapacity(ObjectHandle controller, std::uint32_t& hours)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, true, word) != 0) return -1;
    std::int32_t value = 0;
    if (getCount(controller, kBbuTable, 10, 1, value) != 0) return -1;
    // The signed count is reinterpreted as unsigned hours without a range check.
    hours = static_cast<std::uint32_t>(value);
    return 0;
}

int FamilyHeron::getBbuParam11(ObjectHandle controller, std::int32_t& value)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, true, word) != 0) return -1;
    return getCount(controller, kBbuTable, 11, 1, value);
}

int FamilyHeron::getBbuParam16(ObjectHandle controller, std::int32_t& value)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, false, word) != 0) return -1;
    // Parameter 16 is read as two bytes, unlike the one-byte counts around it.
    return getCount(controller, kBbuTable, 16, 2, value);
}

int FamilyHeron::getBbuStatus(ObjectHandle controller, std::int32_t& status)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, false, word) != 0) return -1;
    std::int32_t value = 0;
    if (getCount(controller, kBbuTable, kStatusParam, 1, value) != 0) return -1;
    // Values above 9 are reported as -1. For example, a raw 12 becomes -1 while 9 passes through.
    status = value <= 9 ? value : -1;
    return 0;
}

int FamilyHeron::enableBbu(ObjectHandle controller)
{
    const std::uint8_t on = 1;
    // No presence check is made first, because the status word cannot be read while the unit is
    // switched off.
    return setParameter(controller, &on, 1, kBbuTable, kOnlineParam, 1);
}

int FamilyHeron::disableBbu(ObjectHandle controller)
{
    const std::uint8_t off = 0;
    return setParameter(controller, &off, 1, kBbuTable, kOnlineParam, 1);
}

namespace {

// The size byte is fixed here: these commands carry no data, so no address
// words are counted.
int sendBatteryCommand(FamilyHeron& heron, ObjectHandle controller, std::uint8_t opcode, std::uint8_t size,
                       std::uint16_t value, std::uint32_t word)
{
    // The request is given a null buffer and length 0, so the command is described only by the
    // opcode, size, value and word fields.
    HeronCommandPacket packet = FamilyHeron::makeCommand(opcode, size);
    putU16(&packet.command()[kCommandValue], value);
    putU32(&packet.command()[kCommandWord], word);
    return heron.sendRequest(controller, kHeronFirmwareCommand, packet, nullptr, 0);
}

}  // namespace

int FamilyHeron::startBbuBatteryTest(ObjectHandle controller)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, true, word) != 0) return -1;
    // Starting and stopping differ only in the value field, 1 to start and 0 to stop; both need
    // the pack present.
    return sendBatteryCommand(*this, controller, kHeronBatteryTest, 2, 1, 0);
}

int FamilyHeron::stopBbuBatteryTest(ObjectHandle controller)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, true, word) != 0) return -1;
    return sendBatteryCommand(*this, controller, kHeronBatteryTest, 2, 0, 0);
}

int FamilyHeron::sendFirmwareSubcommand24(ObjectHandle controller)
{
    std::uint32_t word = 0;
    if (requireBbu(*this, controller, false, word) != 0) return -1;
    // Unlike the test commands, this one needs only the unit; it sends size 5 with value 24 and
    // word 1.
    return sendBatteryCommand(*this, controller, kHeronSubcommand, 5, 24, 1);
}
