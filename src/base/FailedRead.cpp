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

// The refusals that are answers, and the answer each gives. A code stands
// here only where every read that names its meaning gets it for that
// answer alone.
constexpr AnswerCode kAnswerCodes[] = {
    {RefusalMeans::NoUnit, Part::Api, kApiInvalidUnitId},
    {RefusalMeans::NoUnit, Part::Api, kApiNoUnit43},
    {RefusalMeans::NoUnit, Part::Api, kApiNoUnit63},
    {RefusalMeans::NoUnit, Part::HeronController, 0x010A},  // unit not present
    {RefusalMeans::NoEnclosure, Part::HeronController, 0x010A},  // nothing at the target
    {RefusalMeans::NoTask, Part::Api, kApiFailedToGetTaskInfo},
    {RefusalMeans::NoTask, Part::Api, kApiInvalidConfigurationForTaskInfo},
    {RefusalMeans::NoReading, Part::Api, kApiFeatureNotSupported},  // a stopped fan with a speed code
    {RefusalMeans::NoReading, Part::Api, kApiFanDoesNotExist},
    {RefusalMeans::NoReading, Part::Api, kApiTemperatureSensorDoesNotExist},
    {RefusalMeans::NoReading, Part::Api, kApiTemperatureSensorInvalidValue},
    {RefusalMeans::NoReading, Part::Api, kApiTemperatureSensorStatusUnknown},
    {RefusalMeans::NoReading, Part::Api, kApiPortNotConnectedToDriveSlot},
    {RefusalMeans::NoDrive, Part::Api, kApiPortEmpty30},
    {RefusalMeans::NoDrive, Part::Api, kApiPortEmpty39},
    {RefusalMeans::NoDrive, Part::Api, kApiPortEmpty46},
    {RefusalMeans::NoDrive, Part::Api, kApiPortEmpty62},
    {RefusalMeans::NoDrive, Part::Api, kApiPortNotConnectedToDriveSlot},  // a phy or slot no drive is connected to
    {RefusalMeans::NoBattery, Part::Api, kApiBatteryBackupUnitHasNoBattery},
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
