// The pieces of a new unit's request that creation and migration share: the
// creation defaults of each type, the stripe and group words, and each
// type's rules for the drive count and stripe.
#include <iostream>

#include "api/qv_api.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "units/LogicalDiskTypes.h"

namespace {

// Error numbers given to QV_Exception by the rules below.
constexpr int kWrongDriveCount = 10;
constexpr int kBadStripe = 27;
constexpr int kNotOnThisController = 29;
constexpr int kBadGroup = 30;
constexpr int kBadParity = 135;
// The largest size parseStripeSize takes: 1024 is 1 << 10, which is stripe code 11.
constexpr std::uint32_t kLargestStripe = 1024;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A new unit verifies on its own when the controller's verify schedule is
// the basic one; a controller that cannot say leaves it off.
bool defaultAutoVerify(Controller& controller)
{
    // Families up to 3 never default to auto-verify and are not asked for their schedule.
    if (controller.getFamilyCode() <= 3) return false;
    std::uint8_t state = 0;
    if (qv_get_verify_schedule_state(controller.getHandle(), state) != 0) {
        std::cout << "get verify state API error.\n";
        return false;
    }
    // Auto-verify needs both basic verify support and schedule state 2. A failed query already
    // returned false above.
    return controller.isBasicVerifySupported() && state == 2;
}

bool isFamily3(const LogicalDisk& unit) { return unit.getController().getFamilyCode() == 3; }

void requireStripe(bool allowed)
{
    if (!allowed) throw QV_Exception(kBadStripe);
}

// Under parseStripeSize's mapping of code c to size 2^(c-1), codes 5, 7 and 9 are sizes 16, 64 and
// 256.
bool isCommonStripe(int code) { return code == 5 || code == 7 || code == 9; }

// The older family takes no policy words with a create.
void refusePoliciesOnFamily3(const LogicalDisk& unit, bool autoVerify)
{
    if (isFamily3(unit) && autoVerify) throw QV_Exception(kNotOnThisController);
}

// The drives per subunit a RAID-50 of n drives gets when none was asked
// for; 0 when n has no entry.
int raid50DefaultGroup(std::size_t n)
{
    // In each row the group divides the count and the count is at least twice the group, so
    // validateCreate's later check passes. For example, 12 drives get groups of 4. A count of 6
    // has no row and keeps the RAID-50 default of 3.
    static const std::pair<std::size_t, int> table[] = {{8, 4},   {10, 5},  {12, 4},  {14, 7},  {15, 5},  {16, 8},
                                                        {18, 9},  {20, 10}, {21, 7},  {22, 11}, {24, 12}, {26, 13},
                                                        {27, 9},  {28, 7},  {30, 15}, {32, 16}, {33, 11}};
    for (const auto& row : table) {
        if (row.first == n) return row.second;
    }
    return 0;
}

}  // namespace

// number stays -1 and the handle stays a blank unit handle on this controller until
// sendCreateRequest fills them.
LogicalDisk::LogicalDisk(Controller& controller, int typeCode, const std::string& typeName, bool redundant)
    : redundant(redundant), typeCode(typeCode), typeName(typeName), controller(controller), number(-1),
      handle(blankHandle(HandleKind::Unit, static_cast<std::uint8_t>(controller.getNumber())))
{
}

// Expands to one constructor per unit type, filling the creation defaults. Each construction
// queries the controller for the auto-verify default.
#define QV_UNIT_CREATION(Class, code, name, isRedundant, stripe, group, fastmendDefault) \
    Class::Class(Controller& controller) : LogicalDisk(controller, code, name, isRedundant)  \
    {                                                                                     \
        stripeCode = stripe;                                                              \
        groupSize = group;                                                                \
        writeCache = true;                                                                \
        fastmend = fastmendDefault;                                                       \
        autoVerify = defaultAutoVerify(controller);                                       \
    }

// Columns are type code, display name, redundant, default stripe code (7 is 64), default group and
// fastmend default.
QV_UNIT_CREATION(LogicalDiskRaid0, 0, "RAID-0", false, 7, 0, 1)
QV_UNIT_CREATION(LogicalDiskRaid1, 2, "RAID-1", true, 0, 0, 0)
QV_UNIT_CREATION(LogicalDiskRaid5, 5, "RAID-5", true, 7, 0, 0)
QV_UNIT_CREATION(LogicalDiskRaid10, 6, "RAID-10", true, 7, 0, 0)
QV_UNIT_CREATION(LogicalDiskRaid6, 7, "RAID-6", true, 7, 0, 0)
QV_UNIT_CREATION(LogicalDiskRaid50, 8, "RAID-50", true, 7, 3, 0)
QV_UNIT_CREATION(LogicalDiskSingle, 11, "SINGLE", false, 0, 0, 1)
QV_UNIT_CREATION(LogicalDiskSpare, 13, "SPARE", false, 0, 0, 1)
QV_UNIT_CREATION(LogicalDiskJBOD, 15, "JBOD", false, 0, 0, 1)

#undef QV_UNIT_CREATION

std::unique_ptr<LogicalDisk> makeMigrationTarget(const std::string& typeWord, Controller& controller)
{
    // JBOD and spare are not migration targets. An unknown word gives nullptr for the caller to
    // handle.
    if (typeWord == "raid0") return std::make_unique<LogicalDiskRaid0>(controller);
    if (typeWord == "raid1") return std::make_unique<LogicalDiskRaid1>(controller);
    if (typeWord == "raid10") return std::make_unique<LogicalDiskRaid10>(controller);
    if (typeWord == "raid5") return std::make_unique<LogicalDiskRaid5>(controller);
    if (typeWord == "raid50") return std::make_unique<LogicalDiskRaid50>(controller);
    if (typeWord == "single") return std::make_unique<LogicalDiskSingle>(controller);
    if (typeWord == "raid6") return std::make_unique<LogicalDiskRaid6>(controller);
    return nullptr;
}

std::string LogicalDisk::getControllerName() const { return controller.getName(); }

int LogicalDisk::parseStripeSize(const std::string& word)
{
    // Digits beyond the largest size are refused as they come, so no value
    // wraps round onto a size that exists.
    std::uint32_t size = 0;
    // The first character (the 'k') is skipped, and reading stops at the first non-digit, so
    // "k64kb" reads 64. "k2000" throws once it reaches 2000.
    for (std::size_t at = 1; at < word.size() && isDigit(word[at]); ++at) {
        size = size * 10 + static_cast<std::uint32_t>(word[at] - '0');
        if (size > kLargestStripe) throw QV_Exception(kBadStripe);
    }
    int code = 0;
    // Finds the code c with size equal to 2^(c-1), for c from 4 to 11 (sizes 8 to 1024). For
    // "k64", 64 is 1 << 6, so the code is 7. Sizes 0 and non-powers such as 48 find no code.
    for (int c = 4; c <= 11 && code == 0; ++c) {
        if (size == (1u << (c - 1))) code = c;
    }
    if (code == 0) throw QV_Exception(kBadStripe);
    stripeCode = code;
    return 1;
}

int LogicalDisk::parseGroupSize(const std::string& word)
{
    const std::string value = word.size() > 1 ? word.substr(1) : std::string();
    // The match is on exact text, so "g03" and "g3x" are refused while "g3" to "g16" pass.
    // groupGiven stops validateCreate from replacing the value with the table's.
    for (int g = 3; g <= 16; ++g) {
        if (value == std::to_string(g)) {
            groupSize = g;
            groupGiven = true;
            return 1;
        }
    }
    throw QV_Exception(kBadGroup);
}

int LogicalDisk::setNoScan(const std::string& word)
{
    // Callers pass only the matched word, which is never empty, so the flag is always cleared.
    if (!word.empty()) rescan = false;
    return 1;
}

int LogicalDisk::setNoCache(const std::string& word)
{
    if (!word.empty()) writeCache = false;
    return 1;
}

int LogicalDisk::getStripeCode(bool cached)
{
    // Types 2, 11, 15 and 64 have no stripe and give 0. Type 13 refuses with error 25.
    switch (typeCode) {
    case 2:
    case 11:
    case 15:
    case 64: return 0;
    case 13: throw QV_Exception(25);
    default: break;
    }
    if (cached) return stripeCode;
    std::int32_t size = 0;
    if (qv_get_unit_stripe_size(handle, size) != 0) Controller::throwLastError();
    // The size is a power of two; anything else is no stripe of ours.
    for (int code = 1; code <= 31; ++code) {
        // A reported size of 65536 is 1 << 16, giving code 17. A zero, negative or non-power size
        // finds no code and gives 0.
        if (static_cast<std::int64_t>(size) == (std::int64_t{1} << (code - 1))) return code;
    }
    return 0;
}

int LogicalDisk::getGroupSize(bool cached)
{
    if (typeCode != 8) return 0;
    // Types other than RAID-50 have no group. The uncached answer is 3, without a call to the
    // controller.
    return cached ? groupSize : 3;
}

// Checks the drive count, the drives, the stripe and the policy words for each type, throwing at
// the first breach. During migration, n also counts the source ports, except for single-drive
// types.
int LogicalDisk::validateCreate()
{
    const bool singleDrive = typeCode == 11 || typeCode == 13 || typeCode == 15;
    const std::size_t n = ports.size() + (singleDrive ? 0 : sourcePorts.size());
    const bool family3 = isFamily3(*this);
    switch (typeCode) {
    case 0:
        if (n < 2) throw QV_Exception(kWrongDriveCount);
        checkDrives();
        // Family 3 takes codes 7 to 11 (64 to 1024). Other families take only 5, 7 or 9.
        requireStripe(family3 ? stripeCode >= 7 && stripeCode <= 11 : isCommonStripe(stripeCode));
        refusePoliciesOnFamily3(*this, autoVerify);
        return 1;
    case 2:
        if (n != 2) throw QV_Exception(kWrongDriveCount);
        refusePoliciesOnFamily3(*this, autoVerify);
        return 1;
    case 5:
        if (n < 3) throw QV_Exception(kWrongDriveCount);
        checkDrives();
        requireStripe(family3 ? stripeCode == 7 : isCommonStripe(stripeCode));
        refusePoliciesOnFamily3(*this, autoVerify);
        return 1;
    case 6:
        // RAID-10 needs an even count of at least 4: 6 passes, while 5 and 2 are refused.
        if (n < 4 || n % 2 != 0) throw QV_Exception(kWrongDriveCount);
        checkDrives();
        requireStripe(family3 ? stripeCode >= 7 && stripeCode <= 11 : isCommonStripe(stripeCode));
        refusePoliciesOnFamily3(*this, autoVerify);
        return 1;
    case 7:
        // RAID-6 needs a family above 4 and a parity number of at least 2.
        if (getController().getFamilyCode() <= 4) throw QV_Exception(kNotOnThisController);
        if (n < 5) throw QV_Exception(kWrongDriveCount);
        checkDrives();
        requireStripe(stripeCode == 7);
        if (parityNumber < 2) throw QV_Exception(kBadParity);
        return 1;
    case 8: {
        bool divisible = false;
        // Counts whose smallest prime factor is 19 or more, such as 19 or 23, are refused; 6
        // passes through 2.
        for (std::size_t d : {2u, 3u, 5u, 7u, 11u, 13u, 17u}) divisible = divisible || n % d == 0;
        if (n < 6 || !divisible) throw QV_Exception(kWrongDriveCount);
        if (!groupGiven) {
            const int chosen = raid50DefaultGroup(n);
            if (chosen != 0) groupSize = chosen;
        }
        // A group of 0 (a migration from a type without groups to a count
        // the table does not list) is the controller's to choose.
        if (groupSize != 0) {
            const std::size_t g = static_cast<std::size_t>(groupSize);
            // With 12 drives, group 3 passes (12 % 3 == 0 and 12 >= 6), while group 8 is refused.
            if (n % g != 0 || n < 2 * g) throw QV_Exception(kWrongDriveCount);
        }
        checkDrives();
        requireStripe(isCommonStripe(stripeCode));
        return 1;
    }
    case 11:
    case 13:
    case 15:
        if (n != 1) throw QV_Exception(kWrongDriveCount);
        checkDrives();
        refusePoliciesOnFamily3(*this, autoVerify);
        return 1;
    // Type 32 passes with no checks.
    case 32: return 1;
    default: throw QV_Exception(25);
    }
}
