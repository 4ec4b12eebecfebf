#pragma once
// A phy of a family-8 controller ("phy" + number).
#include <sstream>
#include <string>

#include "base/ObjectHandle.h"
#include "errors/Object.h"

class Controller;

class Phy : public Object {
public:
    Phy(Controller& controller, const std::string& name, int number, ObjectHandle handle);
    // The handle from the controller's number and the phy number.
    Phy(Controller& controller, const std::string& name, int number);

    int command(std::stringstream& words) override;

    std::string getName() const { return name; }
    int getNumber() const { return number; }
    Controller& getController() const { return controller; }

    // The phy's row; unless noHeader, the phy table's header first.
    void showRow(bool noHeader);
    static void printHeader();

    std::string getDeviceTypeText();
    std::string getSupportedLinkSpeedText();
    std::string getEnabledLinkSpeedText();
    std::string getLinkSpeedControlText();

private:
    void showCommand(std::stringstream& words);
    void setCommand(std::stringstream& words);
    void setLinkSpeedControl(const std::string& value);
    // The port of the drive on the phy, or "-" when it cannot be read.
    std::string getAttachedPortText();

    Controller& controller;
    std::string name;
    int number;
    ObjectHandle handle;
    std::string path;
};
