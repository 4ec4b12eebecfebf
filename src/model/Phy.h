#pragma once
// A phy of a family-8 controller ("phy" + number).
#include <sstream>
#include <string>

#include "errors/Object.h"

class Controller;

class Phy : public Object {
public:
    Phy(Controller& controller, const std::string& name, int number);

    int command(std::stringstream& words) override;

    std::string getName() const { return name; }
    int getNumber() const { return number; }
    Controller& getController() const { return controller; }

private:
    Controller& controller;
    std::string name;
    int number;
};
