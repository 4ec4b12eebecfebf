#pragma once
// The elements an enclosure discovers. Each is named by its kind and number
// ("slot3") and printed as "/c" + controller number + its path.
#include <sstream>
#include <string>

#include "errors/Object.h"

class Enclosure;

// What every element holds: its enclosure, its name ("slot3"), its path and
// its index within the enclosure.
class EnclosureElement : public Object {
public:
    EnclosureElement(Enclosure& enclosure, const std::string& name, int index);
    std::string getName() const { return name; }
    std::string getPath() const { return path; }
    int getIndex() const { return index; }

protected:
    Enclosure& enclosure;

private:
    std::string name;
    std::string path;
    int index;
};

class Slot : public EnclosureElement {
public:
    using EnclosureElement::EnclosureElement;
    int command(std::stringstream& words) override;
};

class Fan : public EnclosureElement {
public:
    using EnclosureElement::EnclosureElement;
    int command(std::stringstream& words) override;
};

class TempSensor : public EnclosureElement {
public:
    using EnclosureElement::EnclosureElement;
    int command(std::stringstream& words) override;
};

class PowerSupply : public EnclosureElement {
public:
    using EnclosureElement::EnclosureElement;
    int command(std::stringstream& words) override;
};

