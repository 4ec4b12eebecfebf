#include "model/ControllerOsprey.h"

ControllerOsprey::ControllerOsprey(const std::string& name, int number, ObjectHandle handle)
    : ControllerSolvane(name, number, handle)
{
    familyCode = 8;
}

std::string ControllerOsprey::getMaxConnections() { return "128"; }

// The limits and counts of this generation arrive with its queries; until
// then each shows "-".
std::string ControllerOsprey::getUnitLimit() { return "-"; }
std::string ControllerOsprey::getMaxUnits() { return "-"; }
std::string ControllerOsprey::getMaxDrives() { return "-"; }
std::string ControllerOsprey::getMaxActiveUnits() { return "-"; }
std::string ControllerOsprey::getMaxDrivesPerUnit() { return "-"; }
std::string ControllerOsprey::getNumPhys() { return "-"; }
std::string ControllerOsprey::getNumActiveDrives() { return "-"; }
std::string ControllerOsprey::getSasLinkLimitInEnclosures() { return "-"; }
std::string ControllerOsprey::getSataLinkLimitInEnclosures() { return "-"; }
std::string ControllerOsprey::getNumActiveUnits() { return "-"; }
