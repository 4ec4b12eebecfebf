#pragma once
// The common base of the newer families (family codes 4, 6 and 8).
#include "base/FirmwareImage.h"
#include "model/Controller.h"

class ControllerSolvane : public Controller {
public:
    std::string getAutoRebuild(const std::string& mode) override;
    std::string getCarveSize(const std::string& mode) override;
    void showControllerBus() override;
    std::string getForceDriveCacheOn() override;
    std::string getAvMode() override;
    void setAvMode(const std::string& word) override;
    std::string getLbaReordering() override;
    std::string getVerifyRate() override;
    // ControllerFirmware.cpp.
    void updateFirmware(const std::string& path, bool force, bool first) override;
    // 0 when the image can be used on this controller, -1 when not; a failed
    // examination throws the access interface's error.
    int examineFirmwareImage(const std::string& path, FirmwareCompatibilityReport& report);
    // 0 to go on to the question, -1 to stop.
    int showFirmwareCompatibility(const std::string& path);

protected:
    ControllerSolvane(const std::string& name, int number, ObjectHandle handle);
};
