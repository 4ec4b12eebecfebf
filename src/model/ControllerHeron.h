/*
 * ControllerHeron overrides the base's FUA-write and cache-on-degrade getters and setters and adds
 * the enable and disable calls that setIgnoreFuaWrite uses; ControllerHeronB adds nothing but its
 * constructor.
 */
#pragma once
// The newer families 4 (ControllerHeron) and 6 (ControllerHeronB).
#include "model/ControllerSolvane.h"

class ControllerHeron : public ControllerSolvane {
public:
    ControllerHeron(const std::string& name, int number, ObjectHandle handle);
    std::string getIgnoreFuaWrite() override;
    std::string getCacheOnDegrade() override;
    void setIgnoreFuaWrite(std::stringstream& words, const std::string& value) override;
    void setCacheOnDegrade(const std::string& word) override;
    void enableIgnoreFuaWrite();
    void disableIgnoreFuaWrite();
};

class ControllerHeronB : public ControllerSolvane {
public:
    ControllerHeronB(const std::string& name, int number, ObjectHandle handle);
};
