/*
 * Constructs a family 3 controller, creating its BBU and marking the auto-carve policy as not
 * supported.
 */
#include "model/ControllerLark.h"

ControllerLark::ControllerLark(const std::string& name, int number, ObjectHandle handle)
    : Controller(name, number, handle)
{
    familyCode = 3;
    createBBU();
    autoCarvePolicy = "notsupported";
}
