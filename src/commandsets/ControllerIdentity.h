#pragma once
// The getters of what identifies a controller, the same in both command
// sets: each family supplies only how one text or count is read (getText,
// getCount).
#include <cstdint>

#include "base/ObjectHandle.h"
#include "commandsets/ControllerInfo.h"

template <class Family>
class ControllerIdentity {
public:
    int getControllerModel(ObjectHandle c, char* model) { return self().getText(c, kModelInfo, model); }  // 64 bytes
    int getControllerSerialNumber(ObjectHandle c, char* serial)                                 // 32 bytes
    {
        return self().getText(c, kSerialNumberInfo, serial);
    }
    int getPcbVersion(ObjectHandle c, char* v) { return self().getText(c, kPcbVersionInfo, v); }  // 32 bytes each
    int getAchipVersion(ObjectHandle c, char* v) { return self().getText(c, kAchipVersionInfo, v); }
    int getPchipVersion(ObjectHandle c, char* v) { return self().getText(c, kPchipVersionInfo, v); }
    int getFirmwareVersion(ObjectHandle c, char* v) { return self().getText(c, kFirmwareVersionInfo, v); }
    int getBiosVersion(ObjectHandle c, char* v) { return self().getText(c, kBiosVersionInfo, v); }
    int getMonitorVersion(ObjectHandle c, char* v) { return self().getText(c, kMonitorVersionInfo, v); }
    int getPortCount(ObjectHandle c, std::int32_t& count) { return self().getCount(c, kPortCountInfo, count); }
    int getDriveCount(ObjectHandle c, std::int32_t& count) { return self().getCount(c, kDriveCountInfo, count); }
    int getUnitCount(ObjectHandle c, std::int32_t& count) { return self().getCount(c, kUnitCountInfo, count); }

private:
    Family& self() { return static_cast<Family&>(*this); }
};
