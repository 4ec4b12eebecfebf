#include "base/FailedRead.h"

#include <cstdint>

#include "base/ApiErrors.h"

namespace {

enum class Part { Api, ClassicController, HeronController };

struct AnswerCode {
    RefusalMeans meaning;
    Part part;
    std::uint32_t code;
};

// The refusals that are answers, and the answer each gives, for every read
// that names a meaning. A code stands here only where every read that names
// its meaning gets it for that answer alone, from the machine's own state.
constexpr AnswerCode kAnswerCodes[] = {
    // A drive's unit, a unit's type: no unit at that number, or the drive is
    // in none (on the older family a member of a unit that is gone).
    {RefusalMeans::NoUnit, Part::Api, kApiInvalidUnitId},
    {RefusalMeans::NoUnit, Part::Api, kApiNoUnit43},
    {RefusalMeans::NoUnit, Part::Api, kApiNoUnit63},
    {RefusalMeans::NoUnit, Part::HeronController, 0x010A},  // unit not present
    // An enclosure probed at a target: nothing answers there.
    {RefusalMeans::NoEnclosure, Part::HeronController, 0x010A},
    // A unit's task state: the unit keeps no task information of its own.
    {RefusalMeans::NoTask, Part::Api, kApiFailedToGetTaskInfo},
    {RefusalMeans::NoTask, Part::Api, kApiInvalidConfigurationForTaskInfo},
    // A fan's speed: a stopped fan that still holds a speed code, or an
    // enclosure that reports no speeds.
    {RefusalMeans::NoReading, Part::Api, kApiFeatureNotSupported},
    // A fan's speed or a sensor's temperature: the element is not installed.
    {RefusalMeans::NoReading, Part::Api, kApiFanDoesNotExist},
    {RefusalMeans::NoReading, Part::Api, kApiTemperatureSensorDoesNotExist},
    // A sensor's temperature: it reports none (a value of 0) or its status is
    // unsupported, unknown, not available or reserved.
    {RefusalMeans::NoReading, Part::Api, kApiTemperatureSensorInvalidValue},
    {RefusalMeans::NoReading, Part::Api, kApiTemperatureSensorStatusUnknown},
    // A slot's port: no drive sits in the slot.
    {RefusalMeans::NoReading, Part::Api, kApiPortNotConnectedToDriveSlot},
    // A port's or drive's state and unit: the port is empty.
    {RefusalMeans::NoDrive, Part::Api, kApiPortEmpty30},
    {RefusalMeans::NoDrive, Part::Api, kApiPortEmpty39},
    {RefusalMeans::NoDrive, Part::Api, kApiPortEmpty46},
    {RefusalMeans::NoDrive, Part::Api, kApiPortEmpty62},
    // A phy's drive, a port's slot: no drive hangs directly on the phy, or
    // the port has no drive or sits in no slot.
    {RefusalMeans::NoDrive, Part::Api, kApiPortNotConnectedToDriveSlot},
    // The battery's values: the unit holds no battery, or no unit is fitted.
    {RefusalMeans::NoBattery, Part::Api, kApiBatteryBackupUnitHasNoBattery},
    {RefusalMeans::NoBattery, Part::Api, kApiControllerHasNoBatteryBackupUnit},
    // A setting read: the family, the firmware or the unit's type lacks it.
    {RefusalMeans::NotSupported, Part::Api, kApiFeatureNotSupported},
    {RefusalMeans::NotSupported, Part::Api, kApiWriteCacheNotSupported},
    {RefusalMeans::NotSupported, Part::Api, kApiInvalidConfigurationForEccPolicy},
    {RefusalMeans::NotSupported, Part::HeronController, 0x0101},  // invalid opcode
    {RefusalMeans::NotSupported, Part::HeronController, 0x010B},  // no such table
    {RefusalMeans::NotSupported, Part::HeronController, 0x010C},  // no such parameter
    {RefusalMeans::NotSupported, Part::ClassicController, 0x00D2},  // unsupported opcode
    {RefusalMeans::NotSupported, Part::ClassicController, 0x00DB},  // unsupported command
    {RefusalMeans::NotSupported, Part::ClassicController, 0x15C1},  // no such table
    {RefusalMeans::NotSupported, Part::ClassicController, 0x16C1},  // no such parameter
    // An enclosure element's setting: the element has no identify or speed
    // control, the speed is 0, or the speed read back is not the one asked.
    {RefusalMeans::NoSetting, Part::Api, kApiFeatureNotSupported},
    {RefusalMeans::NoSetting, Part::Api, kApiInvalidFanSpeed},
    {RefusalMeans::NoSetting, Part::Api, kApiFanSpeedSettingNotSupported},
    // An enclosure's help text, an element's identify: the enclosure or the
    // element has none.
    {RefusalMeans::NotOffered, Part::Api, kApiFeatureNotSupported},
    // A unit's identify: read through its members' slots, it is off where
    // the family shows none or a member has no slot to show it.
    {RefusalMeans::NoIdentify, Part::Api, kApiFeatureNotSupported},
    {RefusalMeans::NoIdentify, Part::Api, kApiDriveSlotDoesNotExist},
    {RefusalMeans::NoIdentify, Part::Api, kApiPortNotConnectedToDriveSlot},
    {RefusalMeans::NoIdentify, Part::Api, kApiEnclosureElementDoesNotExist},
    // The enclosure's help text asked into no room: its length is the answer.
    {RefusalMeans::Sized, Part::Api, kApiUserBufferTooSmall},
};

}  // namespace

bool lastErrorMeans(RefusalMeans meaning)
{
    const LastErrorRecord& r = lastErrorRecord();
    if (meaning == RefusalMeans::Failure || lastErrorFailedOnTheWay()) return false;
    Part part = Part::Api;
    std::uint32_t code = r.apiCode;
    if ((r.flags & kErrorPartController) != 0) {
        part = (r.flags & kErrorFamilyClassic) != 0 ? Part::ClassicController : Part::HeronController;
        code = r.controllerCode;
    } else if ((r.flags & kErrorPartApi) == 0) {
        return false;
    }
    for (const AnswerCode& a : kAnswerCodes)
        if (a.meaning == meaning && a.part == part && a.code == code) return true;
    return false;
}
