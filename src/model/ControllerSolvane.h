#pragma once
// The common base of the newer families (family codes 4, 6 and 8).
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

    // Alarm rows oldest first, or newest first.
    void showAlarms() override;
    void showAlarmsReverse() override;
    // The diagnostic report, then the controller log.
    void showDiag() override;
    void showControllerLog();
    // 8 characters wide: "ERROR   " .. "DEBUG   ", else "UNKNOWN ".
    static std::string getSeverityText(std::uint8_t severity);

protected:
    ControllerSolvane(const std::string& name, int number, ObjectHandle handle);
};
