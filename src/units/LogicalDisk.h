#pragma once
// A logical unit of a controller ("u" + number).
#include <sstream>
#include <string>

#include "errors/Object.h"

class Controller;

class LogicalDisk : public Object {
public:
    LogicalDisk(Controller& controller, const std::string& name, int number);

    // The verbs after a unit path.
    int command(std::stringstream& words) override;

    std::string getName() const { return name; }
    int getNumber() const { return number; }
    Controller& getController() const { return controller; }

    // Operations the shell and the manager call. The unit classes give them
    // their bodies; this class refuses each with catalog message 24.
    virtual int rebuildCommand(std::stringstream& words);
    virtual int verifyCommand(std::stringstream& words);
    // value "on" or "off"; mode "quiet" asks no question.
    virtual int setWriteCache(const std::string& value, const std::string& mode);
    virtual int setAutoVerify(const std::string& value);
    virtual int setIgnoreEcc(const std::string& value);
    // The unit's row of the controller's unit table, its status text and its
    // show verb.
    virtual void showRow();
    virtual std::string getStatusText();
    virtual int show(std::stringstream& words);

private:
    Controller& controller;
    std::string name;
    int number;
};
