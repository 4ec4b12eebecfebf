// The logged unit migration and mirror split.
#include <cstdio>

#include "api/ManagementLog.h"
#include "api/ManagementLogText.h"
#include "api/qv_api.h"

namespace {

using mlog::outcome;
using mlog::yesNo;

// The drives per subunit only mean something to the controller for the
// RAID-50 sizes that have a choice of grouping.
bool showsGroup(std::int32_t type, const HandleList128& drives)
{
    // Example: type 8 with 12, 15 or 16 drives shows the group, type 8 with 9 drives does not, and
    // no other type ever does; drives.count is read directly here.
    return type == 8 && (drives.count == 12 || drives.count == 15 || drives.count == 16);
}

}  // namespace

int ManagementLog::startMigrateUnit(ObjectHandle unit, const HandleList128& drives, std::int32_t type,
                                    std::int32_t stripe, std::uint8_t notify, std::int32_t group)
{
    // The migrate request goes out before the log check, so it happens whether or not logging is
    // on.
    const int result = qv_start_migrate_unit(unit, drives, type, stripe, notify, group);
    if (!isEnabled()) return result;
    const mlog::Numbers at = mlog::unitOf(unit);
    // The buffers start zeroed so each is an empty text until its helper writes it.
    char list[512] = {};
    char typeText[16] = {};
    char stripeWord[8] = {};
    driveListText(drives, list, sizeof list);
    unitTypeText(static_cast<unsigned>(type), typeText, sizeof typeText);
    stripeText(type, stripe, stripeWord);
    // A shown value of 0 picks the shorter format, so a group of 0 is left out even for a RAID 50
    // size that has a choice.
    const std::int32_t shown = showsGroup(type, drives) ? group : 0;
    char message[mlog::kMessageSize];
    mlog::fitMessage(message, sizeof message, list, [&](char* out, std::size_t size, const char* shownList) {
        // The two formats differ only by the drives/subunit field.
        if (shown != 0)
            return std::snprintf(out, size,
                                 "Start Migrate Unit(controller=%u unit=%u, drives=%s, type=%s, stripe=%s, "
                                 "drives/subunit=%d, make os aware=%s): %s",
                                 at.controller, at.number, shownList, typeText, stripeWord, shown, yesNo(notify),
                                 outcome(result));
        return std::snprintf(out, size,
                             "Start Migrate Unit(controller=%u, unit=%u, drives=%s, type=%s, stripe=%s, "
                             "make os aware=%s): %s",
                             at.controller, at.number, shownList, typeText, stripeWord, yesNo(notify),
                             outcome(result));
    });
    append(message);
    return result;
}

int ManagementLog::splitMirror(ObjectHandle unit, std::uint8_t notify, HandleList128& units)
{
    const int result = qv_split_mirror(unit, notify, units);
    // The units the split returns are not written to the log; only the call and its outcome are.
    if (!isEnabled()) return result;
    const mlog::Numbers at = mlog::unitOf(unit);
    char message[mlog::kMessageSize];
    std::snprintf(message, sizeof message, "Split Mirror(controller=%u, unit=%u, make os aware=%s): %s", at.controller,
                  at.number, yesNo(notify), outcome(result));
    append(message);
    return result;
}
