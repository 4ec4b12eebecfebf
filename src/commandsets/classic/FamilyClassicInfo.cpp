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

int FamilyClassic::getControllerModel(ObjectHandle c, char* model) { return getText(c, kModelInfo, model); }
int FamilyClassic::getControllerSerialNumber(ObjectHandle c, char* serial)
{
    return getText(c, kSerialNumberInfo, serial);
}
int FamilyClassic::getPcbVersion(ObjectHandle c, char* v) { return getText(c, kPcbVersionInfo, v); }
int FamilyClassic::getAchipVersion(ObjectHandle c, char* v) { return getText(c, kAchipVersionInfo, v); }
int FamilyClassic::getPchipVersion(ObjectHandle c, char* v) { return getText(c, kPchipVersionInfo, v); }
int FamilyClassic::getFirmwareVersion(ObjectHandle c, char* v) { return getText(c, kFirmwareVersionInfo, v); }
int FamilyClassic::getBiosVersion(ObjectHandle c, char* v) { return getText(c, kBiosVersionInfo, v); }
int FamilyClassic::getMonitorVersion(ObjectHandle c, char* v) { return getText(c, kMonitorVersionInfo, v); }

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

int FamilyClassic::getPortCount(ObjectHandle c, std::int32_t& count) { return getCount(c, kPortCountInfo, count); }
int FamilyClassic::getDriveCount(ObjectHandle c, std::int32_t& count) { return getCount(c, kDriveCountInfo, count); }
int FamilyClassic::getUnitCount(ObjectHandle c, std::int32_t& count) { return getCount(c, kUnitCountInfo, count); }

int FamilyClassic::getErrorLog(ObjectHandle c, char* log) { return sendReadErrorLogCommand(c, log); }
