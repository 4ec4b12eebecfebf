// Unit creation on the newer families: the old-style create words and the
// factory that builds the unit object of a RAID word.
#include <exception>
#include <memory>

#include "errors/QV_Exception.h"
#include "model/ControllerSolvane.h"
#include "shell/ShellServices.h"
#include "units/LogicalDiskTypes.h"

int ControllerSolvane::createUnitCommand(std::stringstream& words)
{
    std::string raidType;
    bool typed = false;
    std::string unitWords;
    std::string word;
    while (words >> word) {
        if (word[0] == 'r') {
            raidType = word.substr(1);
            typed = true;
        } else if (word == "help" || word == "?") {
            shellServices()->getHelp()->printCreateUnitHelp();
            return 0;
        } else {
            unitWords += " " + word;
        }
    }
    if (!typed) throw QV_Exception(16);
    std::stringstream arguments(unitWords);
    createUnit(arguments, raidType, "old");
    return 0;
}

void ControllerSolvane::createUnit(std::stringstream& words, const std::string& raidType, const std::string& style)
{
    // The object serves this one creation; the next command's discovery
    // finds the new unit.
    try {
        const std::unique_ptr<LogicalDisk> unit = makeCreationUnit(raidType, *this);
        if (!unit) throw QV_Exception(26);
        unit->create(words, style);
    } catch (const std::exception& e) {
        throw QV_Exception(std::string(e.what()));
    }
}
