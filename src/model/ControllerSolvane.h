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

protected:
    ControllerSolvane(const std::string& name, int number, ObjectHandle handle);
};
