#pragma once
// The common base of the newer families (family codes 4, 6 and 8).
#include <cstdint>
#include <vector>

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
    // Reads the image file once into image, the bytes a download then
    // sends, and examines them. 0 when the image can be used on this
    // controller, -1 when not; a failed read or examination throws the access
    // interface's error.
    int examineFirmwareImage(const std::string& path, std::vector<std::uint8_t>& image,
                             FirmwareCompatibilityReport& report);
    // 0 to go on to the question, -1 to stop.
    int showFirmwareCompatibility(const std::string& path, std::vector<std::uint8_t>& image);

    void setForceDriveCacheOn(std::stringstream& words, const std::string& value) override;
    void setLbaReordering(const std::string& value) override;
    void setPerfMonitor(std::stringstream& words, const std::string& value) override;  // ControllerPerfMonitor.cpp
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

    // ---- Background-task schedules (seven slots per task, numbered 1 to 7) ----
    int schedRebuildCommand(std::stringstream& words) override;
    int schedVerifyCommand(std::stringstream& words) override;
    int schedSelftestCommand(std::stringstream& words) override;
    void showRebuildSchedule() override;
    void showVerifySchedule() override;
    void showSelftestSchedule() override;
    // value: "ddd:hh:duration" (rebuild, verify) or "ddd:hh" (selftest).
    void addScheduleSlot(const std::string& value, const std::string& task, bool newStyle) override;
    void deleteScheduleSlot(int slot, const std::string& task) override;
    void setSelftestPolicy(std::stringstream& words, const std::string& value) override;

    // Each returns 0 or throws; words are the rest of the command line.
    int enableRebuildSchedule(std::stringstream& words);
    int disableRebuildSchedule(std::stringstream& words);
    int enableVerifySchedule(std::stringstream& words);
    int disableVerifySchedule(std::stringstream& words);
    // "basic" of the verify policy, with an optional pref=ddd:hh.
    int setBasicVerify(std::stringstream& words);
    int addRebuildSlotCommand(std::stringstream& words);
    int addVerifySlotCommand(std::stringstream& words);
    int addSelftestSlotCommand(std::stringstream& words);
    int removeRebuildSlotCommand(std::stringstream& words);
    int removeVerifySlotCommand(std::stringstream& words);
    int removeSelftestSlotCommand(std::stringstream& words);
    int enableSelftestCommand(std::stringstream& words);
    int disableSelftestCommand(std::stringstream& words);
    // day 0..6, hour 0..23, duration 1..24 hours, checked by the callers.
    int addRebuildSlot(int day, int hour, int duration, bool newStyle);
    int addVerifySlot(int day, int hour, int duration, bool newStyle);
    int addSelftestSlot(int day, int hour, bool newStyle);
    // slot 1..7.
    int removeRebuildSlot(int slot);
    int removeVerifySlot(int slot);
    int removeSelftestSlot(int slot);
    // mask: bit 0 UDMA, bit 1 SMART.
    int enableSelftests(std::stringstream& words, std::uint16_t mask);
    int disableSelftests(std::stringstream& words, std::uint16_t mask);
    // "sun".."sat" (lower-cased in place) to 0..6; any other word throws 61.
    int parseDayName(std::string& word);
    // Alarm rows oldest first, or newest first.
    void showAlarms() override;
    void showAlarmsReverse() override;
    // Unit creation (ControllerSolvaneCreate.cpp): the old-style words, and
    // the unit object of the RAID word creating the unit.
    int createUnitCommand(std::stringstream& words) override;
    void createUnit(std::stringstream& words, const std::string& raidType, const std::string& style) override;
    // The diagnostic report, then the controller log.
    void showDiag() override;
    void showControllerLog();
    // 8 characters wide: "ERROR   " .. "DEBUG   ", else "UNKNOWN ".
    static std::string getSeverityText(std::uint8_t severity);

protected:
    ControllerSolvane(const std::string& name, int number, ObjectHandle handle);

private:
    // A basic-verify controller in basic mode; a failed read throws.
    bool inBasicVerifyMode();
};
