// A unit's ignore-ECC policy, name and serial number, and the later
// generations' write-cache policy components, Fastmend and write DPO
// settings (table 0x300 + unit).
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/LittleEndian.h"
#include "base/LastError.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/HeronTables.h"

namespace {

// Parameter numbers within the unit's table, passed to the get and set helpers below.
constexpr int kIgnoreEccParam = 15;
constexpr int kNameParam = 17;
constexpr int kSerialParam = 18;
constexpr int kHoldfast1Param = 21;
constexpr int kHoldfast2Param = 22;
constexpr int kHoldfast3Param = 23;
constexpr int kWriteDpoParam = 27;
constexpr int kFastmendParam = 28;
// Byte counts asked of getParameter: 21 for the name and 20 for the serial number.
constexpr int kNameParamLength = 21;
constexpr int kSerialLength = 20;

// Subunit handles reach their top unit's table.

// Only the redundant types (and a unit being migrated) have the policy.
bool takesEccPolicy(std::int32_t type)
{
    switch (type) {
    // Any type outside these codes makes both ECC methods fail with the configuration error before
    // the table is read or written.
    case 1: case 2: case 5: case 6: case 7: case 8: case 32: return true;
    default: return false;
    }
}

}  // namespace

int FamilyHeron::getIgnoreEccPolicy(ObjectHandle unit, std::uint8_t& policy)
{
    std::int32_t type = -1;
    // getUnitType reads the descriptor array and walks it, so an absent unit or a handle with no
    // record fails here with -1 and whatever error those calls left.
    if (getUnitType(unit, type) != 0) return -1;
    if (!takesEccPolicy(type)) return failWithApiError(kApiInvalidConfigurationForEccPolicy);
    // Apart from the type check, this reads and writes parameter 15 the same way as the plain byte
    // policies below.
    return getBytePolicy(unit, unitTable(unit), kIgnoreEccParam, policy);
}

int FamilyHeron::setIgnoreEccPolicy(ObjectHandle unit, std::int32_t policy)
{
    std::int32_t type = -1;
    if (getUnitType(unit, type) != 0) return -1;
    if (!takesEccPolicy(type)) return failWithApiError(kApiInvalidConfigurationForEccPolicy);
    return setBytePolicy(unit, unitTable(unit), kIgnoreEccParam, policy);
}

int FamilyHeron::getUnitName(ObjectHandle unit, char* name)
{
    // Zero-filled, then all 21 bytes are copied out, so the caller's name buffer must hold 21
    // bytes.
    char buffer[kNameParamLength] = {};
    if (getParameter(unit, buffer, kNameParamLength, unitTable(unit), kNameParam, kNameParamLength) != 0) return -1;
    copyBytes(name, buffer, kNameParamLength);
    return 0;
}

int FamilyHeron::setUnitName(ObjectHandle unit, const char* name)
{
    // Sends exactly 21 bytes from name, so the caller must supply that many, padding included.
    return setParameter(unit, name, kNameParamLength, unitTable(unit), kNameParam, kNameParamLength);
}

int FamilyHeron::getUnitSerialNumber(ObjectHandle unit, char* serial)
{
    // The buffer is one byte longer than the 20 bytes read and starts zeroed, so the 21 bytes
    // copied out always end in a zero byte; serial must hold 21.
    char buffer[kNameParamLength] = {};
    if (getParameter(unit, buffer, kSerialLength, unitTable(unit), kSerialParam, kSerialLength) != 0) return -1;
    copyBytes(serial, buffer, kNameParamLength);
    return 0;
}

int FamilyHeron::getHoldfastComponent1(ObjectHandle unit, std::uint8_t& value)
{
    // Component 1 is a single-byte policy, unlike components 2 and 3, which are stored as 16-bit
    // values.
    return getBytePolicy(unit, unitTable(unit), kHoldfast1Param, value);
}

int FamilyHeron::setHoldfastComponent1(ObjectHandle unit, std::int32_t value)
{
    return setBytePolicy(unit, unitTable(unit), kHoldfast1Param, value);
}

namespace {

// Components 2 and 3: 0 and 1 as they are, anything else as 256 ("default").
std::uint16_t storedComponent(std::int32_t value) { return static_cast<std::uint16_t>(value == 0 || value == 1 ? value : 256); }
// Decoding: 0 reads 0, 1 reads 1, and 256 or more reads 2; a stored 3 reads its low bit, 1. So
// setting 7 stores 256 and reads back as 2.
std::uint8_t readComponent(std::uint16_t stored) { return static_cast<std::uint8_t>(stored < 256 ? (stored & 1) : 2); }

}  // namespace

namespace {

// Reads the 2-byte parameter and decodes it with getU16 and readComponent; value is left untouched
// when the read fails.
int getComponent(FamilyHeron& family, ObjectHandle unit, int parameter, std::uint8_t& value)
{
    std::uint8_t bytes[2] = {};
    if (family.getParameter(unit, bytes, 2, unitTable(unit), parameter, 2) != 0) return -1;
    value = readComponent(getU16(bytes));
    return 0;
}

int setComponent(FamilyHeron& family, ObjectHandle unit, int parameter, std::int32_t value)
{
    std::uint8_t bytes[2] = {};
    // Writes the whole 2-byte value without reading the old one; storedComponent lets only 0, 1 or
    // 256 reach the controller.
    putU16(bytes, storedComponent(value));
    return family.setParameter(unit, bytes, 2, unitTable(unit), parameter, 2);
}

}  // namespace

int FamilyHeron::getHoldfastComponent2(ObjectHandle unit, std::uint8_t& value)
{
    return getComponent(*this, unit, kHoldfast2Param, value);
}

int FamilyHeron::setHoldfastComponent2(ObjectHandle unit, std::int32_t value)
{
    return setComponent(*this, unit, kHoldfast2Param, value);
}

int FamilyHeron::getHoldfastComponent3(ObjectHandle unit, std::uint8_t& value)
{
    return getComponent(*this, unit, kHoldfast3Param, value);
}

int FamilyHeron::setHoldfastComponent3(ObjectHandle unit, std::int32_t value)
{
    return setComponent(*this, unit, kHoldfast3Param, value);
}

int FamilyHeron::getFastmendSetting(ObjectHandle unit, std::uint8_t& setting)
{
    // Fastmend and write DPO are plain byte policies with no unit-type check, unlike the
    // ignore-ECC policy.
    return getBytePolicy(unit, unitTable(unit), kFastmendParam, setting);
}

int FamilyHeron::setFastmendSetting(ObjectHandle unit, std::int32_t setting)
{
    return setBytePolicy(unit, unitTable(unit), kFastmendParam, setting);
}

int FamilyHeron::getWriteDpoPolicy(ObjectHandle unit, std::uint8_t& policy)
{
    return getBytePolicy(unit, unitTable(unit), kWriteDpoParam, policy);
}

int FamilyHeron::setWriteDpoPolicy(ObjectHandle unit, std::int32_t policy)
{
    return setBytePolicy(unit, unitTable(unit), kWriteDpoParam, policy);
}
