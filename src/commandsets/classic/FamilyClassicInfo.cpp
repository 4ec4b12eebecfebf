// What identifies an older controller: table 0x402, the port count and the
// two summaries.
#include "api/os/OsLinux.h"
#include "base/Bytes.h"
#include "commandsets/classic/FamilyClassic.h"

namespace {

constexpr std::uint16_t kInfoTable = 0x402;
constexpr std::size_t kModelBuffer = 64;
constexpr std::size_t kTextBuffer = 32;

}  // namespace

int FamilyClassic::getText(ObjectHandle controller, std::uint8_t parameter, int size, char* out,
                           std::size_t delivered)
{
    // The caller's buffer is zeroed and trimmed whatever the read does, so
    // a failed read leaves an empty text.
    fillBytes(out, 0, delivered);
    const int result = getParameter(controller, kInfoTable, parameter, size, out, 0);
    trimString(out);
    return result;
}

int FamilyClassic::getCount(ObjectHandle controller, std::uint16_t table, std::uint8_t parameter, int size,
                            std::int32_t& count)
{
    count = 0;
    std::uint8_t raw[4] = {0, 0, 0, 0};
    if (getParameter(controller, table, parameter, size, raw, 0) != 0) return -1;
    count = static_cast<std::int32_t>(getU32(raw));
    return 0;
}

int FamilyClassic::getControllerModel(ObjectHandle c, char* model) { return getText(c, 8, 16, model, kModelBuffer); }
int FamilyClassic::getControllerSerialNumber(ObjectHandle c, char* serial)
{
    return getText(c, 9, 20, serial, kTextBuffer);
}
int FamilyClassic::getPcbVersion(ObjectHandle c, char* v) { return getText(c, 5, 8, v, kTextBuffer); }
int FamilyClassic::getAchipVersion(ObjectHandle c, char* v) { return getText(c, 6, 8, v, kTextBuffer); }
int FamilyClassic::getPchipVersion(ObjectHandle c, char* v) { return getText(c, 7, 8, v, kTextBuffer); }
int FamilyClassic::getFirmwareVersion(ObjectHandle c, char* v) { return getText(c, 3, 16, v, kTextBuffer); }
int FamilyClassic::getBiosVersion(ObjectHandle c, char* v) { return getText(c, 4, 16, v, kTextBuffer); }
int FamilyClassic::getMonitorVersion(ObjectHandle c, char* v) { return getText(c, 2, 16, v, kTextBuffer); }

int FamilyClassic::setControllerSerialNumber(ObjectHandle c, const char* serial)
{
    return setParameter(c, kInfoTable, 9, 20, serial, 0);
}

int FamilyClassic::getAvailableMemory(ObjectHandle c, std::uint32_t& memory)
{
    std::uint8_t raw[4] = {0, 0, 0, 0};
    if (getParameter(c, kInfoTable, 10, 4, raw, 0) != 0) return -1;
    memory = getU32(raw);
    return 0;
}

int FamilyClassic::getPortCount(ObjectHandle c, std::int32_t& count) { return getCount(c, 0x403, 3, 1, count); }
int FamilyClassic::getDriveCount(ObjectHandle c, std::int32_t& count) { return getCount(c, 0x0002, 2, 2, count); }
int FamilyClassic::getUnitCount(ObjectHandle c, std::int32_t& count) { return getCount(c, 0x0003, 2, 2, count); }

int FamilyClassic::getErrorLog(ObjectHandle c, char* log) { return sendReadErrorLogCommand(c, log); }
