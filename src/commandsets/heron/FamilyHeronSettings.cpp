// The newer controllers' settings: table 0x403 and the derived counts.
#include "api/qv_api.h"
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/ParameterTables.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/HeronTables.h"

namespace {

// LBA reordering lives in table 0x000A, parameter 5, not in the settings table.
constexpr int kReorderTable = 0x000A;
// Inclusive upper bounds for the byte-sized setters: stagger time accepts 0 to 60, parameter 42
// accepts 0 to 30.
constexpr std::int32_t kMaxStagger = 60;
constexpr std::int32_t kMaxParam42 = 30;
// The compatibility record is 128 bytes, and getDriverVersion copies all of them, so the caller's
// buffer must hold 128 bytes.
constexpr std::size_t kDriverRecord = 128;
// getPortList never makes more than 128 port handles, whatever count the controller reports.
constexpr int kReorderPorts = 128;

}  // namespace

int FamilyHeron::getBytePolicy(ObjectHandle c, int table, int parameter, std::uint8_t& value)
{
    return getParameter(c, &value, 1, table, parameter, 1);
}

int FamilyHeron::setBytePolicy(ObjectHandle c, int table, int parameter, std::int32_t value)
{
    // Only the low byte is sent. For example, 300 is stored as 44, which is why the range-checked
    // setters test their value first.
    const std::uint8_t low = static_cast<std::uint8_t>(value);
    return setParameter(c, &low, 1, table, parameter, 1);
}

int FamilyHeron::getControllerFeatures(ObjectHandle c, std::uint8_t* features)
{
    // Parameter 21 of the controller information table is an eight-byte feature field. All eight
    // bytes go to features, which must hold at least eight.
    std::uint8_t bits[8] = {};
    if (getParameter(c, bits, sizeof bits, kControllerInfoTable, 21, 8) != 0) return -1;
    copyBytes(features, bits, sizeof bits);
    return 0;
}

int FamilyHeron::requireRaid6(ObjectHandle handle)
{
    // The lambda returns the read's status and sets has from bit 0x02 of the first feature byte.
    // Because features starts zeroed, a failed read leaves has false.
    return requirePresent(
        [&](bool& has) {
            std::uint8_t features[8] = {};
            const int read = getControllerFeatures(asController(handle), features);
            has = (features[0] & 0x02) != 0;
            return read;
        },
        kApiFeatureNotSupported);
}

int FamilyHeron::getNumberSpinupsAllowed(ObjectHandle c, std::int32_t& count)
{
    // The one-byte value passes through getNumber's zeroed four-byte buffer, so count lands in 0
    // to 255.
    return getCount(c, kSettingsTable, 7, 1, count);
}

int FamilyHeron::setNumberSpinupsAllowed(ObjectHandle c, std::int32_t count)
{
    std::int32_t ports = 0;
    if (getPortCount(c, ports) != 0) return -1;
    // The allowed range is 1 up to the port count; with 8 ports, 1 to 8 pass. A failed port-count
    // read returns -1 before any check.
    if (count < 1 || count > ports) return failWithApiError(kApiInvalidSpinupsValue);
    return setBytePolicy(c, kSettingsTable, 7, count);
}

int FamilyHeron::getStaggerTime(ObjectHandle c, std::int32_t& time)
{
    return getCount(c, kSettingsTable, 8, 1, time);
}

int FamilyHeron::setStaggerTime(ObjectHandle c, std::int32_t time)
{
    // Only the low byte is written: a negative time would land as 0xFF.
    if (time < 0 || time > kMaxStagger) return failWithApiError(kApiInvalidStaggerTimeValue);
    return setBytePolicy(c, kSettingsTable, 8, time);
}

int FamilyHeron::getControllerParam42(ObjectHandle c, std::int32_t& value)
{
    return getCount(c, kSettingsTable, 42, 1, value);
}

int FamilyHeron::setControllerParam42(ObjectHandle c, std::int32_t value)
{
    // Out of range reports the stagger-time error code.
    if (value < 0 || value > kMaxParam42) return failWithApiError(kApiInvalidStaggerTimeValue);
    return setBytePolicy(c, kSettingsTable, 42, value);
}

int FamilyHeron::getLunSize(ObjectHandle c, std::uint64_t& size)
{
    std::uint8_t raw[8] = {};
    // Parameter 29 is eight bytes, decoded whole by getU64.
    if (getParameter(c, raw, sizeof raw, kSettingsTable, 29, 8) != 0) return -1;
    size = getU64(raw);
    return 0;
}

int FamilyHeron::setLunSize(ObjectHandle c, std::uint64_t size)
{
    std::uint8_t raw[8];
    // The size is written as two 32-bit halves, low half first.
    putU32(raw, static_cast<std::uint32_t>(size));
    putU32(raw + 4, static_cast<std::uint32_t>(size >> 32));
    return setParameter(c, raw, sizeof raw, kSettingsTable, 29, 8);
}

int FamilyHeron::getAvMode(ObjectHandle c, std::uint8_t& v) { return getBytePolicy(c, kSettingsTable, 10, v); }
// Unlike the other byte setters, this one takes a pointer and sends the single byte it points at.
int FamilyHeron::setAvMode(ObjectHandle c, const std::uint8_t* mode)
{
    return setParameter(c, mode, 1, kSettingsTable, 10, 1);
}
int FamilyHeron::getJbodExportPolicy(ObjectHandle c, std::uint8_t& v) { return getBytePolicy(c, kSettingsTable, 17, v); }
int FamilyHeron::setJbodExportPolicy(ObjectHandle c, std::int32_t v) { return setBytePolicy(c, kSettingsTable, 17, v); }
int FamilyHeron::getCacheOnDegradePolicy(ObjectHandle c, std::uint8_t& v)
{
    return getBytePolicy(c, kSettingsTable, 18, v);
}
int FamilyHeron::setCacheOnDegradePolicy(ObjectHandle c, std::int32_t v)
{
    return setBytePolicy(c, kSettingsTable, 18, v);
}
int FamilyHeron::getIgnoreFuaPolicy(ObjectHandle c, std::uint8_t& v) { return getBytePolicy(c, kSettingsTable, 22, v); }
int FamilyHeron::setIgnoreFuaPolicy(ObjectHandle c, std::int32_t v) { return setBytePolicy(c, kSettingsTable, 22, v); }
int FamilyHeron::getForceDriveCachePolicy(ObjectHandle c, std::uint8_t& v)
{
    return getBytePolicy(c, kSettingsTable, 23, v);
}
int FamilyHeron::setForceDriveCachePolicy(ObjectHandle c, std::int32_t v)
{
    return setBytePolicy(c, kSettingsTable, 23, v);
}
int FamilyHeron::getMultiLunPolicy(ObjectHandle c, std::uint8_t& v) { return getBytePolicy(c, kSettingsTable, 24, v); }
int FamilyHeron::setMultiLunPolicy(ObjectHandle c, std::int32_t v) { return setBytePolicy(c, kSettingsTable, 24, v); }
int FamilyHeron::getAutoRebuild(ObjectHandle c, std::uint8_t& v) { return getBytePolicy(c, kSettingsTable, 28, v); }
int FamilyHeron::setAutoRebuild(ObjectHandle c, std::int32_t v) { return setBytePolicy(c, kSettingsTable, 28, v); }
int FamilyHeron::getControllerParam35(ObjectHandle c, std::uint8_t& v) { return getBytePolicy(c, kSettingsTable, 35, v); }
int FamilyHeron::setControllerParam35(ObjectHandle c, std::int32_t v) { return setBytePolicy(c, kSettingsTable, 35, v); }
int FamilyHeron::getLbaReordering(ObjectHandle c, std::uint8_t& v) { return getBytePolicy(c, kReorderTable, 5, v); }
int FamilyHeron::setLbaReordering(ObjectHandle c, std::int32_t v) { return setBytePolicy(c, kReorderTable, 5, v); }

int FamilyHeron::getActiveDriveCount(ObjectHandle c, std::int32_t& count)
{
    HandleList128 units;
    if (qv_get_unit_list(c, units) != 0) return -1;
    count = 0;
    // The loop is bounded by both the reported count and the list capacity, so it never indexes
    // past the handle array.
    for (std::uint32_t i = 0; i < units.count && i < HandleList128::kCapacity; ++i) {
        // A unit whose drives cannot be read is no unit without drives.
        HandleList128 drives;
        // Any failure returns -1. count has already been reset to 0 by then and holds only the
        // drives summed so far.
        if (qv_get_unit_drive_list(units.handles[i], drives) != 0) return -1;
        count += static_cast<std::int32_t>(drives.count);
    }
    return 0;
}

int FamilyHeron::getConnectionCount(ObjectHandle c, std::int32_t& count)
{
    HandleList128 drives;
    if (qv_get_drive_list(c, drives) != 0) return -1;
    count = 0;
    for (std::uint32_t i = 0; i < drives.count && i < HandleList128::kCapacity; ++i) {
        std::int32_t connections = 0;
        // The per-drive connection counts are summed. On failure, count holds only the partial sum
        // up to that drive.
        if (getDriveConnectionCount(drives.handles[i], connections) != 0) return -1;
        count += connections;
    }
    return 0;
}

int FamilyHeron::getPortList(ObjectHandle c, HandleList128& ports)
{
    // A count that cannot be read is no empty list.
    std::int32_t count = 0;
    if (getPortCount(c, count) != 0) return -1;
    HandleList128 list;
    clearHandleList(list);
    // For a count of 4, handles are made for ports 0 to 3. A port whose handle cannot be made is
    // skipped rather than failing the call.
    for (int port = 0; port < kReorderPorts && port < count; ++port) {
        ObjectHandle h;
        if (makePortHandle(c.controller(), static_cast<std::uint8_t>(port), h) == 0) appendHandle(list, h);
    }
    // ports is replaced only after a successful count read, with the list built here.
    ports = list;
    return 0;
}

int FamilyHeron::getDriverVersion(ObjectHandle c, char* version)
{
    HeronCommandPacket packet;
    std::uint8_t record[kDriverRecord] = {};
    // The record starts zeroed, and on success all 128 bytes are copied out unchanged.
    if (sendRequest(c, kHeronCompatibilityRecord, packet, record, sizeof record) != 0) return -1;
    copyBytes(version, record, sizeof record);
    return 0;
}

// Does nothing and reports success for any handle.
int FamilyHeron::commitTransactions(ObjectHandle) { return 0; }
