// Unit creation on an older controller: the old-style createunit words and
// the RAID words this family can create.
#include <sstream>
#include <string>

#include "errors/QV_Exception.h"
#include "model/ControllerLark.h"
#include "shell/ShellServices.h"

namespace {

// RAID-50, RAID-6 and single disks are not offered on this family.
bool creatable(const std::string& raidType)
{
    return raidType == "raid0" || raidType == "raid1" || raidType == "raid10" || raidType == "raid5" ||
           raidType == "jbod" || raidType == "spare";
}

}  // namespace

int ControllerLark::createUnitCommand(std::stringstream& words)
{
    std::string raidType;
    std::string passed;
    std::string word;
    while (words >> word) {
        if (word[0] == 'r') {
            raidType = word.substr(1);
        } else if (word == "help" || word == "?") {
            shellServices()->getHelp()->printCreateUnitHelp();
            return 0;
        } else {
            passed += " " + word;
        }
    }
    if (raidType.empty()) throw QV_Exception(16);
    std::stringstream rest(passed);
    createUnit(rest, raidType, "old");
    return 0;
}

void ControllerLark::createUnit(std::stringstream&, const std::string& raidType, const std::string&)
{
    if (!creatable(raidType)) throw QV_Exception(26);
    // The unit classes' creation arrives with the unit layer's create.
    throw QV_Exception(24);
}
