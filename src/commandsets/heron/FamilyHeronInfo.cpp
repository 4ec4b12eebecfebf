// What identifies a newer controller and what it holds: the controller
// information table 0x402, the settings table 0x403 and the two summaries.
#include <cstring>

#include "api/os/OsLinux.h"
#include "base/Bytes.h"
#include "commandsets/ControllerInfo.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/HeronTables.h"

namespace {

constexpr std::size_t kTextLocal = 64;
constexpr int kEventLogBuffer = 32768;
constexpr int kDefaultLogLength = 8192;

}  // namespace

int FamilyHeron::getText(ObjectHandle controller, const TableParameter& text, char* out)
{
    char local[kTextLocal];
    fillBytes(local, 0, sizeof local);
    // Every text parameter is shorter than its caller's buffer, so the text
    // is always terminated.
    if (getParameter(controller, local, static_cast<int>(text.buffer), text.table, text.parameter, text.size) != 0) {
        return -1;
    }
    trimString(local);
    copyBytes(out, local, text.buffer);
    return 0;
}

int FamilyHeron::getNumber(ObjectHandle controller, int table, int parameter, int size, std::uint32_t& value)
{
    std::uint8_t raw[4] = {0, 0, 0, 0};
    if (getParameter(controller, raw, size, table, parameter, size) != 0) return -1;
    value = getU32(raw);
    return 0;
}

int FamilyHeron::getCount(ObjectHandle controller, int table, int parameter, int size, std::int32_t& count)
{
    std::uint32_t v = 0;
    if (getNumber(controller, table, parameter, size, v) != 0) return -1;
    count = static_cast<std::int32_t>(v);
    return 0;
}

int FamilyHeron::setControllerSerialNumber(ObjectHandle c, const char* serial)
{
    const TableParameter& p = kSerialNumberInfo;
    return setParameter(c, serial, p.size, p.table, p.parameter, p.size);
}

int FamilyHeron::getCapabilityLevel(ObjectHandle c, std::uint32_t& level)
{
    return getNumber(c, kControllerInfoTable, 11, 4, level);
}

int FamilyHeron::getAvailableMemory(ObjectHandle c, std::uint32_t& memory)
{
    const TableParameter& p = kAvailableMemoryInfo;
    return getNumber(c, p.table, p.parameter, p.size, memory);
}

int FamilyHeron::getLog(ObjectHandle c, int parameter, char* log)
{
    std::uint32_t length = 0;
    if (getNumber(c, kSettingsTable, 15, 2, length) != 0) length = kDefaultLogLength;
    fillBytes(log, 0, kEventLogBuffer);
    // The controller's figure may exceed the caller's buffer; never read more.
    if (length > static_cast<std::uint32_t>(kEventLogBuffer)) length = kEventLogBuffer;
    return getParameter(c, log, kEventLogBuffer, kSettingsTable, parameter, static_cast<int>(length));
}

int FamilyHeron::getErrorLog(ObjectHandle c, char* log) { return getLog(c, 13, log); }
int FamilyHeron::getControllerLog(ObjectHandle c, char* log) { return getLog(c, 14, log); }
