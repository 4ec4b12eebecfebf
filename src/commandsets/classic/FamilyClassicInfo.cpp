// What identifies an older controller: table 0x402, the port count and the
// two summaries.
#include "api/os/OsLinux.h"
#include "base/Bytes.h"
#include "commandsets/ControllerInfo.h"
#include "commandsets/classic/FamilyClassic.h"

int FamilyClassic::getText(ObjectHandle controller, const TableParameter& text, char* out)
{
    // The caller's buffer is zeroed and trimmed whatever the read does, so
    // a failed read leaves an empty text.
    fillBytes(out, 0, text.buffer);
    const int result = getParameter(controller, text.table, text.parameter, text.size, out, 0);
    trimString(out);
    return result;
}

int FamilyClassic::getCount(ObjectHandle controller, const TableParameter& number, std::int32_t& count)
{
    count = 0;
    std::uint8_t raw[4] = {0, 0, 0, 0};
    if (getParameter(controller, number.table, number.parameter, number.size, raw, 0) != 0) return -1;
    count = static_cast<std::int32_t>(getU32(raw));
    return 0;
}

int FamilyClassic::setControllerSerialNumber(ObjectHandle c, const char* serial)
{
    const TableParameter& p = kSerialNumberInfo;
    return setParameter(c, p.table, p.parameter, p.size, serial, 0);
}

int FamilyClassic::getAvailableMemory(ObjectHandle c, std::uint32_t& memory)
{
    const TableParameter& p = kAvailableMemoryInfo;
    std::uint8_t raw[4] = {0, 0, 0, 0};
    if (getParameter(c, p.table, p.parameter, p.size, raw, 0) != 0) return -1;
    memory = getU32(raw);
    return 0;
}

int FamilyClassic::getErrorLog(ObjectHandle c, char* log) { return sendReadErrorLogCommand(c, log); }
