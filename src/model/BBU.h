#pragma once
// The battery backup unit of a controller; every controller has one ("bbu").
#include <sstream>

#include "errors/Object.h"

class Controller;

class BBU : public Object {
public:
    explicit BBU(Controller& controller);

    int command(std::stringstream& words) override;

    Controller& getController() const { return controller; }

private:
    Controller& controller;
};
