#pragma once
// Base of everything a command can address: the host, controllers, units,
// ports, battery units, phys, enclosures and their elements.
#include <sstream>

class Object {
public:
    virtual ~Object() = default;

    // Receives the command line positioned behind the words the caller has
    // already read (for an object named by a path, behind the path). Returns 0
    // when done; every failure is thrown as a QV_Exception.
    virtual int command(std::stringstream& words) = 0;
};
