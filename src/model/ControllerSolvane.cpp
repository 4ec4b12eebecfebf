#include "model/ControllerSolvane.h"

#include <iostream>

ControllerSolvane::ControllerSolvane(const std::string& name, int number, ObjectHandle handle)
    : Controller(name, number, handle)
{
    // The battery unit reads the family code: a newer family from the start.
    familyCode = 4;
    createBBU();
    // The policy read arrives with the controller policies; a policy that
    // cannot be read is the empty text.
    autoCarvePolicy = "";
}

// The policy and bus reads arrive with the controller policies; until then
// each shows what a controller that cannot report it shows.
std::string ControllerSolvane::getAutoRebuild(const std::string&) { return "Not Supported"; }
std::string ControllerSolvane::getCarveSize(const std::string&) { return "Not Supported"; }
std::string ControllerSolvane::getForceDriveCacheOn() { return "Not Supported"; }
std::string ControllerSolvane::getAvMode() { return "Not Supported"; }
std::string ControllerSolvane::getLbaReordering() { return "Not Supported"; }

void ControllerSolvane::showControllerBus()
{
    const std::string path = "/" + getName();
    std::cout << path << " Controller Bus Type = Not Supported" << std::endl;
    std::cout << path << " Controller Bus Width = Not Supported" << std::endl;
    std::cout << path << " Controller Bus Speed = Not Supported" << std::endl;
}
