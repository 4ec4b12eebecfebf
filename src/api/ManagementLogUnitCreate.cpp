// The logged unit creation: the drives, type and stripe as the log names
// them, and the new unit's number on success.
#include <cstdio>

#include "api/ManagementLog.h"
#include "api/ManagementLogText.h"
#include "api/qv_api.h"

namespace {

// Room for seven digits and the terminator; 1 << 23 = 8388608 is the longest value written.
constexpr std::size_t kStripeText = 8;

struct CreateTexts {
    // 255 stays when the drive list is empty.
    unsigned controller = 255;
    char drives[512] = {};
    char type[16] = {};
    char stripe[kStripeText] = {};
};

CreateTexts createTexts(const HandleList128& drives, std::int32_t type, std::int32_t stripe)
{
    CreateTexts t;
    // The controller is taken from the first drive handle; only the failure messages use it.
    if (drives.count > 0) t.controller = drives.handles[0].controller();
    ManagementLog::driveListText(drives, t.drives, sizeof t.drives);
    ManagementLog::unitTypeText(static_cast<unsigned>(type), t.type, sizeof t.type);
    ManagementLog::stripeText(type, stripe, t.stripe);
    return t;
}

using mlog::yesNo;

}  // namespace

int ManagementLog::stripeText(std::int32_t type, std::int32_t stripe, char* out)
{
    // Codes above 24 would not fit the eight bytes (and would shift past the
    // width of the number): they read as "n/a" too.
    const bool striped = type == 0 || type == 5 || type == 6 || type == 8;
    // Only types 0, 5, 6 and 8 get a size. Any other type, and any code below 1 or above 24, reads
    // "n/a".
    if (striped && stripe >= 1 && stripe <= 24) {
        // The code is turned into 1 << (code - 1); for example, code 7 gives "64".
        std::snprintf(out, kStripeText, "%lu", 1ul << (stripe - 1));
    } else {
        std::snprintf(out, kStripeText, "n/a");
    }
    return 0;
}

int ManagementLog::createUnit(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                              std::uint8_t notify, ObjectHandle& unit)
{
    const int result = qv_create_unit(drives, type, stripe, notify, unit);
    // The texts are built only when the log is on.
    if (!isEnabled()) return result;
    const CreateTexts t = createTexts(drives, type, stripe);
    char message[mlog::kMessageSize];
    // The drive list is the variable part; fitMessage cuts it so the outcome word keeps its place.
    mlog::fitMessage(message, sizeof message, t.drives, [&](char* out, std::size_t size, const char* list) {
        // On failure the controller comes from the first drive; on success the controller and unit
        // number come from the created unit's handle.
        if (result != 0)
            return std::snprintf(out, size,
                                 "Create Unit(controller=%u drives=%s, type=%s, stripe=%s, make os aware=%s): Failed",
                                 t.controller, list, t.type, t.stripe, yesNo(notify));
        return std::snprintf(
            out, size,
            "Create Unit(controller=%u drives=%s, type=%s, stripe=%s, make os aware=%s, unit created=%u): Success",
            static_cast<unsigned>(unit.controller()), list, t.type, t.stripe, yesNo(notify),
            static_cast<unsigned>(unit.unit()));
    });
    append(message);
    return result;
}

int ManagementLog::createUnitWithGroup(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                                       std::uint8_t notify, ObjectHandle& unit, std::int32_t group)
{
    const int result = qv_create_unit_with_group(drives, type, stripe, notify, unit, group);
    if (!isEnabled()) return result;
    const CreateTexts t = createTexts(drives, type, stripe);
    char message[mlog::kMessageSize];
    // Same as createUnit, with the drives per subunit added and the outcome words in capitals.
    mlog::fitMessage(message, sizeof message, t.drives, [&](char* out, std::size_t size, const char* list) {
        if (result != 0)
            return std::snprintf(out, size,
                                 "Create Unit(controller=%u drives=%s, type=%s, stripe=%s, drives/subunit=%d, "
                                 "make os aware=%s): FAILED",
                                 t.controller, list, t.type, t.stripe, group, yesNo(notify));
        return std::snprintf(out, size,
                             "Create Unit(controller=%u drives=%s, type=%s, stripe=%s, drives/subunit=%d, "
                             "make os aware=%s, unit created=%u): SUCCESS",
                             static_cast<unsigned>(unit.controller()), list, t.type, t.stripe, group, yesNo(notify),
                             static_cast<unsigned>(unit.unit()));
    });
    append(message);
    // The creation result is returned unchanged, whether or not a line was written.
    return result;
}
