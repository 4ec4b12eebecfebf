#pragma once
// A drive port of a controller ("p" + number).
#include <cstdint>
#include <sstream>
#include <string>

#include "base/ObjectHandle.h"
#include "errors/Object.h"

class Controller;

class Port : public Object {
public:
    // handle: the drive handle of the port.
    Port(Controller& controller, const std::string& name, int number, ObjectHandle handle);
    Port(Controller& controller, const std::string& name, int number);

    int command(std::stringstream& words) override;

    std::string getName() const { return name; }
    int getNumber() const { return number; }
    ObjectHandle getHandle() const { return handle; }
    // "/c0/p2".
    const std::string& getPath() const { return path; }
    Controller& getController() const { return controller; }

    // The port's row of the controller's port table; withHeader first prints
    // the table's header.
    void showRow(bool withHeader);
    // One attribute line of the old-style port info; false for a word that
    // names no attribute.
    bool showAttributeLine(const std::string& word);

    // 0: the drive type text, 1: the interface type text ("" for an unknown code).
    std::string getInterfaceText(int which);
    std::string getEnclosureSlotText();
    // Unless quiet, asks first (PortRemoval.cpp).
    void removeDrive(bool quiet);

private:
    std::string getRowUnitText(int family);
    std::string getPhyText();

    Controller& controller;
    std::string name;
    int number;
    ObjectHandle handle;
    std::string path;
    // The status of the drive's unit, read with the row's unit text.
    std::uint8_t unitStatus = 0;
};
