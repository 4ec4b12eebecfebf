#pragma once
// A controller of the older families (family code 3).
#include "model/Controller.h"

class ControllerLark : public Controller {
public:
    ControllerLark(const std::string& name, int number, ObjectHandle handle);
};
