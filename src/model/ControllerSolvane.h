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

    void setForceDriveCacheOn(std::stringstream& words, const std::string& value) override;
    void setLbaReordering(const std::string& value) override;
    void setAutoRebuild(const std::string& word) override;
    void setCarveSize(const std::string& word) override;
    // A value beginning with a digit is a task rate; the schedule switches go
    // to the operations below.
    void setRebuildPolicy(std::stringstream& words, const std::string& value) override;
    void setVerifyPolicy(std::stringstream& words, const std::string& value) override;

    void enableForceDriveCache(std::stringstream& words);
    void disableForceDriveCache(std::stringstream& words);
    void switchForceDriveCache(std::stringstream& words, bool on);
    std::uint8_t readAutoRebuildPolicy();
    void writeAutoRebuildPolicy(std::uint8_t policy);
    std::uint64_t readLunSize();
    void writeLunSize(std::int32_t gigabytes);
    // The three texts of a bus flag word.
    static void decodeBusInfo(std::uint32_t flags, std::string& type, std::string& width, std::string& speed);

    // The schedule switches of the rebuild and verify policies.
    int enableRebuildSchedule(std::stringstream& words);
    int disableRebuildSchedule(std::stringstream& words);
    int enableVerifySchedule(std::stringstream& words);
    int disableVerifySchedule(std::stringstream& words);
    int setBasicVerify(std::stringstream& words);

protected:
    ControllerSolvane(const std::string& name, int number, ObjectHandle handle);
};
