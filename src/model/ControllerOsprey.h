/*
 * Declares the family-8 controller, which keeps ControllerSolvane's behaviour except for the
 * connection, unit, drive, phy and enclosure link-limit getters it overrides here.
 */
#pragma once
// The SAS-generation controller (family code 8).
#include "model/ControllerSolvane.h"

class ControllerOsprey : public ControllerSolvane {
public:
    ControllerOsprey(const std::string& name, int number, ObjectHandle handle);

    std::string getMaxConnections() override;
    std::string getUnitLimit() override;
    std::string getMaxUnits() override;
    std::string getMaxDrives() override;
    std::string getMaxActiveUnits() override;
    std::string getMaxDrivesPerUnit() override;
    std::string getNumPhys() override;
    std::string getNumActiveDrives() override;
    std::string getSasLinkLimitInEnclosures() override;
    std::string getSataLinkLimitInEnclosures() override;
    std::string getNumActiveUnits() override;
};
