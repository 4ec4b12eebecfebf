// The unit types as creation knows them: their creation defaults, the words
// each takes in both syntaxes, and the combinations each allows.
#include <iostream>

#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "text/CommandWords.h"
#include "units/LogicalDiskTypes.h"

namespace {

// The verify-schedule state that turns auto-verify on for a new unit.
constexpr int kVerifyScheduleOn = 2;

// These are the types with a stripe word: RAID-0, RAID-5, RAID-10, RAID-6 and RAID-50 in the table
// below.
bool isStriped(int type) { return type == 0 || type == 5 || type == 6 || type == 7 || type == 8; }
std::string valueOrEmpty(const std::string& word)
{
    const std::size_t equals = word.find('=');
    // Everything after the first '=': "stripe=64" gives "64" and "name=a=b" gives "a=b". A word
    // without '=' gives an empty string.
    return equals == std::string::npos ? std::string() : word.substr(equals + 1);
}
bool isNewerStripe(int code) { return code == 5 || code == 7 || code == 9; }

// RAID-50 without a group word: the drives per subunit by drive count; 0
// for a count the table does not list.
int chosenGroupSize(std::size_t n)
{
    static const int table[][2] = {{8, 4},   {10, 5},  {12, 4},  {14, 7},  {15, 5},  {16, 8},
                                   {18, 9},  {20, 10}, {21, 7},  {22, 11}, {24, 12}, {26, 13},
                                   {27, 9},  {28, 7},  {30, 15}, {32, 16}, {33, 11}};
    for (const auto& row : table) {
        // Each listed group divides its count, with at least two subunits. A count with no row
        // gives 0, and the caller then keeps the current group.
        if (static_cast<std::size_t>(row[0]) == n) return row[1];
    }
    return 0;
}

}  // namespace

// Delegates first, then overwrites the type fields with the creation defaults. A failed schedule
// query only prints a line, so construction still completes.
LogicalDisk::LogicalDisk(Controller& controller, int typeCode, const std::string& typeName, bool redundant,
                         int stripeCode, int groupSize, int fastmend)
    : LogicalDisk(controller, std::string(), -1)
{
    this->typeCode = typeCode;
    this->typeName = typeName;
    this->redundant = redundant;
    this->stripeCode = stripeCode;
    this->groupSize = groupSize;
    this->fastmend = fastmend;
    writeCache = true;
    if (controller.getFamilyCode() > 3) {
        std::uint8_t state = 0;
        if (qv_get_verify_schedule_state(controller.getHandle(), state) != 0) {
            std::cout << "get verify state API error.\n";
        } else if (controller.isBasicVerifySupported() && state == kVerifyScheduleOn) {
            autoVerify = true;
        }
    }
}

#define QV_CREATION_BODY(Class, code, name, isRedundant, stripe, group, fastmendDefault) \
    Class::Class(Controller& controller)                                                 \
        : LogicalDisk(controller, code, name, isRedundant, stripe, group, fastmendDefault) \
    {                                                                                    \
    }

// Columns are type code, display name, redundant, default stripe code, default group and fastmend
// default. None of the fastmend defaults falls in the 2 to 4 range that applyCreationSettings
// sends.
QV_CREATION_BODY(LogicalDiskRaid0, 0, "RAID-0", false, 7, 0, 1)
QV_CREATION_BODY(LogicalDiskRaid1, 2, "RAID-1", true, 0, 0, 0)
QV_CREATION_BODY(LogicalDiskRaid5, 5, "RAID-5", true, 7, 0, 0)
QV_CREATION_BODY(LogicalDiskRaid10, 6, "RAID-10", true, 7, 0, 0)
QV_CREATION_BODY(LogicalDiskRaid6, 7, "RAID-6", true, 7, 0, 0)
QV_CREATION_BODY(LogicalDiskRaid50, 8, "RAID-50", true, 7, 3, 0)
QV_CREATION_BODY(LogicalDiskSingle, 11, "SINGLE", false, 0, 0, 1)
QV_CREATION_BODY(LogicalDiskSpare, 13, "SPARE", false, 0, 0, 1)
QV_CREATION_BODY(LogicalDiskJBOD, 15, "JBOD", false, 0, 0, 1)
// Discovery alone builds a dead unit; its create words all refuse (25).
QV_CREATION_BODY(LogicalDiskDead, 64, "UNKNOWN", false, 0, 0, 0)

#undef QV_CREATION_BODY

std::unique_ptr<LogicalDisk> makeCreationUnit(const std::string& raidWord, Controller& controller)
{
    // Unlike migration, creation accepts jbod, spare and the alias "singledisk". Any other word
    // gives nullptr.
    if (raidWord == "raid0") return std::make_unique<LogicalDiskRaid0>(controller);
    if (raidWord == "raid1") return std::make_unique<LogicalDiskRaid1>(controller);
    if (raidWord == "raid10") return std::make_unique<LogicalDiskRaid10>(controller);
    if (raidWord == "raid5") return std::make_unique<LogicalDiskRaid5>(controller);
    if (raidWord == "raid50") return std::make_unique<LogicalDiskRaid50>(controller);
    if (raidWord == "jbod") return std::make_unique<LogicalDiskJBOD>(controller);
    if (raidWord == "spare") return std::make_unique<LogicalDiskSpare>(controller);
    if (raidWord == "single" || raidWord == "singledisk") return std::make_unique<LogicalDiskSingle>(controller);
    if (raidWord == "raid6") return std::make_unique<LogicalDiskRaid6>(controller);
    return nullptr;
}

// ---- the words ----

int LogicalDisk::parseOldCreateArgs(std::stringstream& words)
{
    // The old grammar: words start with 'k' for the stripe, 'p' for drives and 'g' for the group,
    // or are exact flags. Their order is free, and an unmatched word throws.
    if (typeCode == 64 || typeCode < 0) throw QV_Exception(kCliInvalidOperationForUnit);
    std::string word;
    while (words >> word) {
        toLowerCase(word);
        // word[0] is always present, since a successful >> yields at least one character. Prefix
        // tests run before exact words, so any word starting with 'p' goes to parseDriveList. A
        // 'k' word on an unstriped type falls through to the throw.
        if (word[0] == 'k' && isStriped(typeCode))
            parseStripeSize(word);
        else if (word[0] == 'p')
            parseDriveList(word);
        else if (word == "noscan")
            setNoScan(word);
        else if (word[0] == 'g' && typeCode == 8)
            parseGroupSize(word);
        else if (word == "nocache" && typeCode != 13)
            setNoCache(word);
        else if (word == "autoverify")
            autoVerify = true;
        else if (word == "ignoreecc" && redundant)
            ignoreEcc = true;
        else
            throw QV_Exception(kCliInvalidMaintArgument);
    }
    return 1;
}

int LogicalDisk::parseCreateArgs(std::stringstream& words)
{
    // The keyword grammar maps "stripe=", "disk=" and "group=" onto the old prefixes. For example,
    // "stripe=64" becomes "k64", so both grammars share one parser.
    if (typeCode == 64 || typeCode < 0) throw QV_Exception(kCliInvalidOperationForUnit);
    const int family = getController().getFamilyCode();
    const bool spare = typeCode == 13;
    std::string typed;
    while (words >> typed) {
        std::string word = typed;
        toLowerCase(word);
        if (containsText(word, "stripe=") && isStriped(typeCode)) {
            parseStripeSize("k" + valueOrEmpty(word));
        } else if (containsText(word, "disk=")) {
            parseDriveList("p" + valueOrEmpty(word));
        } else if (containsText(word, "group=") && typeCode == 8) {
            parseGroupSize("g" + valueOrEmpty(word));
        } else if (word == "noscan") {
            setNoScan(word);
        } else if (word == "nocache" && !spare) {
            setNoCache(word);
        } else if (word == "autoverify") {
            autoVerify = true;
        } else if (word == "noqpolicy" && !spare) {
            noQueuing = true;
        } else if (word == "ignoreecc" && (redundant || typeCode == 0)) {
            ignoreEcc = true;
        } else if (containsText(word, "name=")) {
            // The name comes from the typed word, so it keeps its case; every other value is taken
            // lowercased.
            name = valueOrEmpty(typed);
        } else if (containsText(word, "holdfast=") && typeCode != 13 && typeCode != 15) {
            holdfastPolicy = valueOrEmpty(word);
        } else if ((containsText(word, "v0=") || containsText(word, "vol=")) && !isSingleDrive() && family > 3) {
            parseVolumeSizes(word, containsText(word, "v0=") ? 0 : 1);
        } else if ((containsText(word, "fastmend=") || containsText(word, "fmd=")) && !redundant) {
            std::cout << "Fastmend is not supported for this " << "array type.\n";
        } else if ((containsText(word, "fastmend=") || containsText(word, "fmd=")) && (family == 6 || family == 8)) {
            parseFastmendValue(valueOrEmpty(word));
        } else {
            throw QV_Exception(kCliInvalidAddArgument);
        }
    }
    return 1;
}

// ---- the rules ----

int LogicalDisk::validateCreate()
{
    // Dead units and unset types are refused before any count is taken.
    if (typeCode == 64 || typeCode < 0) throw QV_Exception(kCliInvalidOperationForUnit);
    const int family = getController().getFamilyCode();
    const std::size_t n = isSingleDrive() ? ports.size() : ports.size() + sourcePorts.size();
    // On family 3, autoverify and noqpolicy are refused, and so is ignoreecc when withIgnoreEcc is
    // true. Other families return at once.
    const auto refuseOlderPolicies = [&](bool withIgnoreEcc) {
        if (family != 3) return;
        if (autoVerify || noQueuing || (withIgnoreEcc && ignoreEcc)) throw QV_Exception(kCliInvalidOperationForArchitectureAndUnitType);
    };
    // The older family's stripe range for the types that have one there.
    const auto checkStripe = [&](int olderLow, int olderHigh) {
        if (family == 3) {
            if (stripeCode < olderLow || stripeCode > olderHigh) throw QV_Exception(kCliInvalidStripeSizeSpecified);
            refuseOlderPolicies(true);
        } else if (!isNewerStripe(stripeCode)) {
            throw QV_Exception(kCliInvalidStripeSizeSpecified);
        }
    };
    switch (typeCode) {
    case 0:
        if (n < 2) throw QV_Exception(kCliInvalidNumberOfPortsOrDrives);
        checkDrives();
        checkNameLength(name);
        checkStripe(7, 11);
        break;
    case 2:
        if (n != 2) throw QV_Exception(kCliInvalidNumberOfPortsOrDrives);
        // RAID-1 has no stripe, so its policy words are checked directly. create checks its drives
        // later.
        refuseOlderPolicies(true);
        checkNameLength(name);
        break;
    case 5:
        if (n < 3) throw QV_Exception(kCliInvalidNumberOfPortsOrDrives);
        checkDrives();
        checkNameLength(name);
        checkStripe(7, 7);
        break;
    case 6:
        if (n < 4 || n % 2 != 0) throw QV_Exception(kCliInvalidNumberOfPortsOrDrives);
        checkDrives();
        checkNameLength(name);
        checkStripe(7, 11);
        break;
    case 7:
        if (family <= 4) throw QV_Exception(kCliInvalidOperationForArchitectureAndUnitType);
        if (n < 5) throw QV_Exception(kCliInvalidNumberOfPortsOrDrives);
        checkDrives();
        checkNameLength(name);
        if (stripeCode != 7) throw QV_Exception(kCliInvalidStripeSizeSpecified);
        break;
    case 8: {
        bool divisible = false;
        for (std::size_t d : {2, 3, 5, 7, 11, 13, 17}) divisible = divisible || n % d == 0;
        if (n < 6 || !divisible) throw QV_Exception(kCliInvalidNumberOfPortsOrDrives);
        // An explicit group word wins. A count with no row leaves the group as it stands.
        if (!groupGiven && chosenGroupSize(n) != 0) groupSize = chosenGroupSize(n);
        // A new unit's group is 3 to 16 by now. Only a migration from a type
        // without groups to a count the table does not list keeps 0: the
        // controller chooses then, and nothing here divides by it.
        if (groupSize < 0 || (groupSize > 0 && (n % static_cast<std::size_t>(groupSize) != 0 ||
                                                n < 2 * static_cast<std::size_t>(groupSize)))) {
            throw QV_Exception(kCliInvalidNumberOfPortsOrDrives);
        }
        checkDrives();
        checkNameLength(name);
        if (!isNewerStripe(stripeCode)) throw QV_Exception(kCliInvalidStripeSizeSpecified);
        break;
    }
    // Every type code not listed above lands here, so each needs exactly one drive.
    default:  // single disk, spare, JBOD
        if (n != 1) throw QV_Exception(kCliInvalidNumberOfPortsOrDrives);
        checkDrives();
        checkNameLength(name);
        refuseOlderPolicies(false);
        break;
    }
    // The policy is set once the unit exists: a word it would refuse then is
    // refused now, before anything is sent.
    if ((family == 6 || family == 8) && holdfastPolicy.size() >= 2 && holdfastMode(holdfastPolicy) < 0) {
        throw QV_Exception(kCliInvalidUnitSetHoldfastPolicyCommand);
    }
    return 1;
}
