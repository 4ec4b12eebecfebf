// Unit creation as every family that creates units does it: the old-style
// words, and the creation object that builds the unit.
#include <exception>
#include <memory>

#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "text/ShellServices.h"
#include "units/LogicalDiskTypes.h"

int Controller::createUnitFromOldWords(std::stringstream& words)
{
    std::string raidType;
    std::string unitWords;
    std::string word;
    while (words >> word) {
        if (word[0] == 'r') {
            raidType = word.substr(1);
        } else if (word == "help" || word == "?") {
            shellServices()->getHelp()->printCreateUnitHelp();
            return 0;
        } else {
            unitWords += " " + word;
        }
    }
    // "r" alone names no type either.
    if (raidType.empty()) throw QV_Exception(kCliInvalidMaintArgument);
    std::stringstream arguments(unitWords);
    createUnit(arguments, raidType, "old");
    return 0;
}

void Controller::createUnitOfType(std::stringstream& words, const std::string& raidType, const std::string& style)
{
    // The object serves this one creation; the next command's discovery
    // finds the new unit.
    try {
        const std::unique_ptr<LogicalDisk> unit = makeCreationUnit(raidType, *this);
        if (!unit) throw QV_Exception(kCliInvalidRaidTypeSpecified);
        unit->create(words, style);
    } catch (const std::exception& e) {
        throw QV_Exception(std::string(e.what()));
    }
}
