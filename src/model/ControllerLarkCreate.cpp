// Unit creation on an older controller: the old-style createunit words and
// the RAID words this family can create.
#include <exception>
#include <memory>
#include <sstream>
#include <string>

#include "errors/QV_Exception.h"
#include "model/ControllerLark.h"
#include "shell/ShellServices.h"
#include "units/LogicalDiskTypes.h"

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

void ControllerLark::createUnit(std::stringstream& words, const std::string& raidType, const std::string& style)
{
    if (!creatable(raidType)) throw QV_Exception(26);
    // The object serves this one creation; the next command's discovery
    // finds the new unit.
    const std::unique_ptr<LogicalDisk> unit = makeCreationUnit(raidType, *this);
    try {
        unit->create(words, style);
    } catch (const QV_Exception&) {
        throw;
    } catch (const std::exception& e) {
        throw QV_Exception(std::string(e.what()));
    }
}
