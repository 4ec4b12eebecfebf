#pragma once
// A controller of the older families (family code 3).
#include "model/Controller.h"

class ControllerLark : public Controller {
public:
    ControllerLark(const std::string& name, int number, ObjectHandle handle);
    void addScheduleSlot(const std::string& value, const std::string& task, bool newStyle) override;
    void deleteScheduleSlot(int slot, const std::string& task) override;

    // Each fetch dequeues an event: rows last fetched first, or in fetch order.
    void showAlarms() override;
    void showAlarmsReverse() override;
    void showDiag() override;
    // Old-style create: "r" + RAID word, the other words passed on.
    int createUnitCommand(std::stringstream& words) override;
    // raid0, raid1, raid10, raid5, jbod, spare; nothing else on this family.
    void createUnit(std::stringstream& words, const std::string& raidType, const std::string& style) override;
    // "ERROR" .. "DEBUG", else "UNKNOWN".
    static std::string getSeverityText(std::uint8_t severity);
};
