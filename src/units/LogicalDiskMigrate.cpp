// The unit verb "migrate" and the target type's reading and judging of the
// migration words: the target starts from the source's drives, stripe and
// policies, and keeps as its own drives only those the words add.
#include <algorithm>
#include <iostream>

#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "text/CommandWords.h"
#include "text/ShellServices.h"
#include "units/LogicalDiskTypes.h"

namespace {


// Target types that accept disk=; stripe= and group= are limited the same way. A word a type does
// not take falls through to refusal in parseMigrateArgs.
bool takesDrives(int type) { return type == 0 || type == 2 || type == 5 || type == 6 || type == 7 || type == 8; }
bool takesStripe(int type) { return type == 0 || type == 5 || type == 6 || type == 7 || type == 8; }

}  // namespace

std::unique_ptr<LogicalDisk> makeMigrationTarget(const std::string& typeWord, Controller& controller)
{
    // Spares and JBOD are no target, and "single" takes no other spelling here.
    if (typeWord == "jbod" || typeWord == "spare" || typeWord == "singledisk") return nullptr;
    return makeCreationUnit(typeWord, controller);
}

int LogicalDisk::getStripeCode(bool cached)
{
    switch (typeCode) {
    case 2:
    case 11:
    case 15:
    // These types have no stripe and report 0; type 13 is refused.
    case 64: return 0;
    case 13: throw QV_Exception(kCliInvalidOperationForUnit);
    default: break;
    }
    // Cached returns the value parsed from the words; otherwise the controller is asked.
    if (cached) return stripeCode;
    std::int32_t size = 0;
    if (qv_get_unit_stripe_size(handle, size) != 0) Controller::throwLastError();
    // The size is a power of two; anything else is no stripe of ours.
    for (int code = 1; code <= 31; ++code) {
        // Example: size 64 equals 1 << 6, giving code 7. A size that is not a power of two up to
        // 2^30 gives 0.
        if (static_cast<std::int64_t>(size) == (std::int64_t{1} << (code - 1))) return code;
    }
    return 0;
}

int LogicalDisk::getGroupSize(bool cached)
{
    if (typeCode != 8) return 0;
    // Only type 8 has groups; the uncached value is fixed at 3.
    return cached ? groupSize : 3;
}

int LogicalDisk::migrateCommand(std::stringstream& words)
{
    std::string type;
    std::string gathered;
    std::string word;
    while (words >> word) {
        if (containsText(word, "type=")) {
            // A type= word may appear anywhere; the last one wins. All other words pass on to the
            // controller's migration.
            type = valueOf(word);
        } else if (word == "help" || word == "?") {
            shellServices()->getHelp()->printUnitHelp("migrate");
            return 0;
        } else {
            gathered += " " + word;
        }
    }
    if (type.empty()) throw QV_Exception(kCliInvalidUnitCommandValue);
    std::stringstream rest(gathered);
    controller.migrateUnit(id, type, rest);
    return 0;
}

int LogicalDisk::parseMigrateArgs(LogicalDisk& source, std::stringstream& words)
{
    if (typeCode == 13 || typeCode == 15) throw QV_Exception(kCliInvalidUnitMigrationPath);
    if (typeCode == 64) throw QV_Exception(kCliInvalidOperationForUnit);
    // Type 32 takes no words and keeps nothing from the source.
    if (typeCode == 32) return 1;
    ports = source.getPorts(false);
    migratePorts = ports;
    const int stripe = source.getStripeCode(false);
    // The target keeps its own stripe when the source reports none.
    if (stripe != 0) stripeCode = stripe;
    writeCache = source.getWriteCache(false);
    autoVerify = source.getAutoVerify(false);
    groupSize = source.getGroupSize(false);
    // sourcePorts remembers the source's drives so that only added drives remain in ports at the
    // end.
    sourcePorts = source.getPorts(false);
    std::string word;
    while (words >> word) {
        if (containsText(word, "disk=") && takesDrives(typeCode)) {
            // Each disk= word starts again from the source's drives, so only the last list counts.
            // A drive already in the source repeats and is refused by parseDriveList.
            ports = source.getPorts(false);
            parseDriveList("p" + valueOf(word));
            migratePorts = ports;
        } else if (containsText(word, "stripe=") && takesStripe(typeCode)) {
            parseStripeSize("k" + valueOf(word));
        } else if (containsText(word, "group=") && typeCode == 8) {
            parseGroupSize("g" + valueOf(word));
        } else if (word == "noscan") {
            setNoScan(word);
        } else if (word == "nocache") {
            setNoCache(word);
        } else if (word == "autoverify") {
            autoVerify = true;
        } else {
            throw QV_Exception(kCliInvalidUnitCommandValue);
        }
    }
    ports.clear();
    // Example: source 0,1 with disk=2-3 gives migratePorts 0,1,2,3 and ports 2,3.
    for (std::uint32_t port : migratePorts) {
        if (std::find(sourcePorts.begin(), sourcePorts.end(), port) == sourcePorts.end()) ports.push_back(port);
    }
    return 1;
}

int LogicalDisk::validateMigrate(LogicalDisk& source)
{
    const int from = source.getTypeCode();
    switch (typeCode) {
    case 0:
    case 5:
    case 6:
    case 7:
    case 8:
        if (from == 13 || from == 15) throw QV_Exception(kCliInvalidUnitMigrationPath);
        return validateCreate();
    case 2:
        // Types 2 and 11 migrate only into each other; type 11 checks only the drives.
        if (from != 11) throw QV_Exception(kCliInvalidUnitMigrationPath);
        return validateCreate();
    case 11:
        if (from != 2) throw QV_Exception(kCliInvalidUnitMigrationPath);
        return checkDrives();
    case 32: return 1;
    case 64: throw QV_Exception(kCliInvalidOperationForUnit);
    default: throw QV_Exception(kCliInvalidUnitMigrationPath);
    }
}
