// What identifies a newer controller and what it holds: the controller
// information table 0x402, the settings table 0x403 and the two summaries.
#include <cstring>

#include "api/os/OsLinux.h"
#include "base/Bytes.h"
#include "commandsets/heron/FamilyHeron.h"

namespace {

constexpr int kInfoTable = 0x402;
constexpr int kSettingsTable = 0x403;
constexpr std::size_t kModelBuffer = 64;
constexpr std::size_t kTextBuffer = 32;
constexpr int kLogBuffer = 32768;
constexpr int kDefaultLogLength = 8192;

}  // namespace

int FamilyHeron::getText(ObjectHandle controller, int parameter, int size, char* out, std::size_t delivered)
{
    char local[kModelBuffer];
    fillBytes(local, 0, sizeof local);
    // The parameter is at most 20 bytes and the buffer at least 32, so the
    // text is always terminated.
    if (getParameter(controller, local, static_cast<int>(delivered), kInfoTable, parameter, size) != 0) return -1;
    trimString(local);
    copyBytes(out, local, delivered);
    return 0;
}

int FamilyHeron::getNumber(ObjectHandle controller, int table, int parameter, int size, std::uint32_t& value)
{
    std::uint8_t raw[4] = {0, 0, 0, 0};
    if (getParameter(controller, raw, size, table, parameter, size) != 0) return -1;
    value = getU32(raw);
    return 0;
}

int FamilyHeron::getControllerModel(ObjectHandle c, char* model) { return getText(c, 8, 16, model, kModelBuffer); }
int FamilyHeron::getControllerSerialNumber(ObjectHandle c, char* serial)
{
    return getText(c, 9, 20, serial, kTextBuffer);
}
int FamilyHeron::getPcbVersion(ObjectHandle c, char* v) { return getText(c, 5, 8, v, kTextBuffer); }
int FamilyHeron::getAchipVersion(ObjectHandle c, char* v) { return getText(c, 6, 8, v, kTextBuffer); }
int FamilyHeron::getPchipVersion(ObjectHandle c, char* v) { return getText(c, 7, 8, v, kTextBuffer); }
int FamilyHeron::getFirmwareVersion(ObjectHandle c, char* v) { return getText(c, 3, 16, v, kTextBuffer); }
int FamilyHeron::getBiosVersion(ObjectHandle c, char* v) { return getText(c, 4, 16, v, kTextBuffer); }
int FamilyHeron::getMonitorVersion(ObjectHandle c, char* v) { return getText(c, 2, 16, v, kTextBuffer); }

int FamilyHeron::setControllerSerialNumber(ObjectHandle c, const char* serial)
{
    return setParameter(c, serial, 20, kInfoTable, 9, 20);
}

int FamilyHeron::getCapabilityLevel(ObjectHandle c, std::uint32_t& level)
{
    return getNumber(c, kInfoTable, 11, 4, level);
}

int FamilyHeron::getAvailableMemory(ObjectHandle c, std::uint32_t& memory)
{
    return getNumber(c, kInfoTable, 10, 4, memory);
}

int FamilyHeron::getPortCount(ObjectHandle c, std::int32_t& count)
{
    std::uint32_t v = 0;
    if (getNumber(c, kSettingsTable, 3, 1, v) != 0) return -1;
    count = static_cast<std::int32_t>(v);
    return 0;
}

int FamilyHeron::getDriveCount(ObjectHandle c, std::int32_t& count)
{
    std::uint32_t v = 0;
    if (getNumber(c, 0x0002, 2, 2, v) != 0) return -1;
    count = static_cast<std::int32_t>(v);
    return 0;
}

int FamilyHeron::getUnitCount(ObjectHandle c, std::int32_t& count)
{
    std::uint32_t v = 0;
    if (getNumber(c, 0x0003, 2, 2, v) != 0) return -1;
    count = static_cast<std::int32_t>(v);
    return 0;
}

int FamilyHeron::getLog(ObjectHandle c, int parameter, char* log)
{
    std::uint32_t length = 0;
    if (getNumber(c, kSettingsTable, 15, 2, length) != 0) length = kDefaultLogLength;
    fillBytes(log, 0, kLogBuffer);
    // The controller's figure may exceed the caller's buffer; never read more.
    if (length > static_cast<std::uint32_t>(kLogBuffer)) length = kLogBuffer;
    return getParameter(c, log, kLogBuffer, kSettingsTable, parameter, static_cast<int>(length));
}

int FamilyHeron::getErrorLog(ObjectHandle c, char* log) { return getLog(c, 13, log); }
int FamilyHeron::getControllerLog(ObjectHandle c, char* log) { return getLog(c, 14, log); }
