#include "model/ControllerHeron.h"

// The ignore-FUA and cache-on-degrade reads of family 4 arrive with the
// controller policies; until then both show "Not Supported", as family 6 does.
ControllerHeron::ControllerHeron(const std::string& name, int number, ObjectHandle handle)
    : ControllerSolvane(name, number, handle)
{
    familyCode = 4;
}

ControllerHeronB::ControllerHeronB(const std::string& name, int number, ObjectHandle handle)
    : ControllerSolvane(name, number, handle)
{
    familyCode = 6;
}
