// Unit creation on the newer families: the old-style create words and the
// factory that builds the unit object of a RAID word.
#include "model/ControllerSolvane.h"

int ControllerSolvane::createUnitCommand(std::stringstream& words) { return createUnitFromOldWords(words); }

void ControllerSolvane::createUnit(std::stringstream& words, const std::string& raidType, const std::string& style)
{
    createUnitOfType(words, raidType, style);
}
