// A refusal is an answer only for the meaning its code has where it is read;
// a refusal meaning failure, and any failure on the way, never is. An error
// of the access interface recorded with the controller's refusal follows the
// refusal.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ApiErrors.h"
#include "base/FailedRead.h"
#include "base/ProcessState.h"

namespace {

struct Case {
    const char* what;
    std::function<void()> record;
    std::vector<RefusalMeans> answers; // the meanings it is an answer for; none: a failure
};

void classicWithApi(std::uint32_t api, std::uint32_t controller)
{
    setLastError(kErrorPartApi | kErrorPartController | kErrorFamilyClassic, api, 0, 0, controller, nullptr, nullptr);
}

const Case kCases[] = {
    {"API invalid unit ID", [] { recordApiError(kApiInvalidUnitId); }, {RefusalMeans::NoUnit}},
    {"API no unit 63", [] { recordApiError(kApiNoUnit63); }, {RefusalMeans::NoUnit}},
    {"API port empty 62", [] { recordApiError(kApiPortEmpty62); }, {RefusalMeans::NoDrive}},
    {"API not connected to a slot",
     [] { recordApiError(kApiPortNotConnectedToDriveSlot); },
     {RefusalMeans::NoDrive, RefusalMeans::NoReading, RefusalMeans::NoIdentify}},
    {"API slot does not exist", [] { recordApiError(kApiDriveSlotDoesNotExist); }, {RefusalMeans::NoIdentify}},
    {"API element does not exist", [] { recordApiError(kApiEnclosureElementDoesNotExist); }, {RefusalMeans::NoIdentify}},
    {"API enclosure does not exist", [] { recordApiError(kApiEnclosureDoesNotExist); }, {}},
    {"API no battery", [] { recordApiError(kApiBatteryBackupUnitHasNoBattery); }, {RefusalMeans::NoBattery}},
    {"API no battery unit", [] { recordApiError(kApiControllerHasNoBatteryBackupUnit); }, {RefusalMeans::NoBattery}},
    {"API battery unit disabled", [] { recordApiError(kApiBatteryBackupUnitDisabled); }, {}},
    {"API sensor status unknown",
     [] { recordApiError(kApiTemperatureSensorStatusUnknown); },
     {RefusalMeans::NoReading}},
    {"API sensor not installed", [] { recordApiError(kApiTemperatureSensorDoesNotExist); }, {RefusalMeans::NoReading}},
    // The element's own refusals of a setting; an invalid fan ID is no
    // element at all.
    {"API feature not supported",
     [] { recordApiError(kApiFeatureNotSupported); },
     {RefusalMeans::NotSupported, RefusalMeans::NoReading, RefusalMeans::NoSetting, RefusalMeans::NoIdentify,
      RefusalMeans::NotOffered}},
    {"API invalid fan speed", [] { recordApiError(kApiInvalidFanSpeed); }, {RefusalMeans::NoSetting}},
    {"API fan speed not taken", [] { recordApiError(kApiFanSpeedSettingNotSupported); }, {RefusalMeans::NoSetting}},
    {"API invalid fan ID", [] { recordApiError(kApiInvalidFanId); }, {}},
    {"API buffer too small", [] { recordApiError(kApiUserBufferTooSmall); }, {RefusalMeans::Sized}},
    // A controller that refuses the opcode has not refused the element's
    // setting.
    {"newer invalid opcode", [] { recordHeronControllerError(0x0101, "", ""); }, {RefusalMeans::NotSupported}},
    {"API write cache not supported", [] { recordApiError(kApiWriteCacheNotSupported); }, {RefusalMeans::NotSupported}},
    {"API no ECC policy", [] { recordApiError(kApiInvalidConfigurationForEccPolicy); }, {RefusalMeans::NotSupported}},
    // The unit's own "no task" answer, not the controller's refusal under it.
    {"API no task information", [] { recordApiError(kApiFailedToGetTaskInfo); }, {RefusalMeans::NoTask}},
    {"no task information over out of memory",
     [] { setLastError(kErrorPartApi | kErrorPartController | kErrorFamilyHeron, kApiFailedToGetTaskInfo, 0, 0, 0x0114,
                       nullptr, nullptr); },
     {}},
    {"API memory allocation failed", [] { recordApiError(kApiMemoryAllocationFailed); }, {}},
    {"older out of heap memory", [] { recordClassicControllerError(0x05C8); }, {}},
    {"older no such table", [] { recordClassicControllerError(0x15C1); }, {RefusalMeans::NotSupported}},
    {"newer out of memory", [] { recordHeronControllerError(0x0114, "", "Out of memory"); }, {}},
    // Nothing at the target, whether a unit or an enclosure is looked for.
    {"newer unit not present",
     [] { recordHeronControllerError(0x010A, "", ""); },
     {RefusalMeans::NoUnit, RefusalMeans::NoEnclosure}},
    {"newer drive timeout", [] { recordHeronControllerError(0x0204, "", ""); }, {}},
    {"I/O error", [] { recordOsError(5); }, {}},
    {"driver status", [] { recordHeronDriverError(0x1004); }, {}},
    // The access interface's own error over the controller's refusal.
    {"invalid unit ID over out of heap memory", [] { classicWithApi(kApiInvalidUnitId, 0x05C8); }, {}},
    {"feature not supported over no such table",
     [] { classicWithApi(kApiFeatureNotSupported, 0x15C1); },
     {RefusalMeans::NotSupported}},
};

const RefusalMeans kMeanings[] = {RefusalMeans::Failure,     RefusalMeans::NoDrive,      RefusalMeans::NoUnit,
                                  RefusalMeans::NoEnclosure, RefusalMeans::NotSupported, RefusalMeans::NoBattery,
                                  RefusalMeans::NoReading,   RefusalMeans::NoTask,       RefusalMeans::NoSetting,
                                  RefusalMeans::Sized,       RefusalMeans::NoIdentify,   RefusalMeans::NotOffered};

TEST(FailedRead, RefusalIsAnAnswerOnlyForItsMeaning)
{
    for (const Case& c : kCases) {
        for (RefusalMeans meaning : kMeanings) {
            resetProcessState();
            c.record();
            const bool answer = std::find(c.answers.begin(), c.answers.end(), meaning) != c.answers.end();
            EXPECT_EQ(lastErrorMeans(meaning), answer) << c.what << ", meaning " << static_cast<unsigned>(meaning);
        }
    }
}

} // namespace
