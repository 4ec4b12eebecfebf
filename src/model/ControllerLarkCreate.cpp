// Unit creation on an older controller: the old-style createunit words and
// the RAID words this family can create.
#include <string>

#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/ControllerLark.h"

namespace {

// RAID-50, RAID-6 and single disks are not offered on this family.
bool creatable(const std::string& raidType)
{
    return raidType == "raid0" || raidType == "raid1" || raidType == "raid10" || raidType == "raid5" ||
           raidType == "jbod" || raidType == "spare";
}

}  // namespace

int ControllerLark::createUnitCommand(std::stringstream& words) { return createUnitFromOldWords(words); }

void ControllerLark::createUnit(std::stringstream& words, const std::string& raidType, const std::string& style)
{
    if (!creatable(raidType)) throw QV_Exception(kCliInvalidRaidTypeSpecified);
    createUnitOfType(words, raidType, style);
}
