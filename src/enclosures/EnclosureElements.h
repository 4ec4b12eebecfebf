#pragma once
// The elements an enclosure discovers. Each is named by its kind and number
// ("slot3") and printed as "/c" + controller number + its path.
#include <sstream>
#include <string>

#include "errors/Object.h"

class Enclosure;

class Slot : public Object {
public:
    Slot(Enclosure& enclosure, const std::string& name, int index);
    int command(std::stringstream& words) override;
    std::string getName() const { return name; }
    std::string getPath() const { return path; }
    int getIndex() const { return index; }

private:
    Enclosure& enclosure;
    std::string name;
    std::string path;
    int index;
};

class Fan : public Object {
public:
    Fan(Enclosure& enclosure, const std::string& name, int index);
    int command(std::stringstream& words) override;
    std::string getName() const { return name; }
    std::string getPath() const { return path; }
    int getIndex() const { return index; }

private:
    Enclosure& enclosure;
    std::string name;
    std::string path;
    int index;
};

class TempSensor : public Object {
public:
    TempSensor(Enclosure& enclosure, const std::string& name, int index);
    int command(std::stringstream& words) override;
    std::string getName() const { return name; }
    std::string getPath() const { return path; }
    int getIndex() const { return index; }

private:
    Enclosure& enclosure;
    std::string name;
    std::string path;
    int index;
};

class PowerSupply : public Object {
public:
    PowerSupply(Enclosure& enclosure, const std::string& name, int index);
    int command(std::stringstream& words) override;
    std::string getName() const { return name; }
    std::string getPath() const { return path; }
    int getIndex() const { return index; }

private:
    Enclosure& enclosure;
    std::string name;
    std::string path;
    int index;
};
