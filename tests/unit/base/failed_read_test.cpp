// A refusal is an answer only for the meaning its code has where it is read;
// a refusal meaning failure, and any failure on the way, never is. An error
// of the access interface recorded with the controller's refusal follows the
// refusal.
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/ApiErrors.h"
#include "base/FailedRead.h"
#include "base/ProcessState.h"

namespace {

struct Case {
    const char* what;
    std::function<void()> record;
    RefusalMeans answers;  // the one meaning it is an answer for; Failure: none
};

void classicWithApi(std::uint32_t api, std::uint32_t controller)
{
    setLastError(kErrorPartApi | kErrorPartController | kErrorFamilyClassic, api, 0, 0, controller, nullptr,
                 nullptr);
}

const Case kCases[] = {
    {"API invalid unit ID", [] { recordApiError(kApiInvalidUnitId); }, RefusalMeans::NoUnit},
    {"API no unit 63", [] { recordApiError(kApiNoUnit63); }, RefusalMeans::NoUnit},
    {"API port empty 62", [] { recordApiError(kApiPortEmpty62); }, RefusalMeans::NoDrive},
    {"API not connected to a slot", [] { recordApiError(kApiPortNotConnectedToDriveSlot); }, RefusalMeans::NoDrive},
    {"API no battery", [] { recordApiError(kApiBatteryBackupUnitHasNoBattery); }, RefusalMeans::NoBattery},
    {"API write cache not supported", [] { recordApiError(kApiWriteCacheNotSupported); },
     RefusalMeans::NotSupported},
    {"API no ECC policy", [] { recordApiError(kApiInvalidConfigurationForEccPolicy); },
     RefusalMeans::NotSupported},
    {"API memory allocation failed", [] { recordApiError(kApiMemoryAllocationFailed); }, RefusalMeans::Failure},
    {"older out of heap memory", [] { recordClassicControllerError(0x05C8); }, RefusalMeans::Failure},
    {"older no such table", [] { recordClassicControllerError(0x15C1); }, RefusalMeans::NotSupported},
    {"newer out of memory", [] { recordHeronControllerError(0x0114, "", "Out of memory"); }, RefusalMeans::Failure},
    {"newer unit not present", [] { recordHeronControllerError(0x010A, "", ""); }, RefusalMeans::NoUnit},
    {"newer drive timeout", [] { recordHeronControllerError(0x0204, "", ""); }, RefusalMeans::Failure},
    {"I/O error", [] { recordOsError(5); }, RefusalMeans::Failure},
    {"driver status", [] { recordHeronDriverError(0x1004); }, RefusalMeans::Failure},
    // The access interface's own error over the controller's refusal.
    {"invalid unit ID over out of heap memory", [] { classicWithApi(kApiInvalidUnitId, 0x05C8); },
     RefusalMeans::Failure},
    {"feature not supported over no such table", [] { classicWithApi(kApiFeatureNotSupported, 0x15C1); },
     RefusalMeans::NotSupported},
};

const RefusalMeans kMeanings[] = {RefusalMeans::Failure, RefusalMeans::NoDrive, RefusalMeans::NoUnit,
                                  RefusalMeans::NoEnclosure, RefusalMeans::NotSupported, RefusalMeans::NoBattery};

TEST(FailedRead, RefusalIsAnAnswerOnlyForItsMeaning)
{
    for (const Case& c : kCases) {
        for (RefusalMeans meaning : kMeanings) {
            resetProcessState();
            c.record();
            const bool answer = meaning != RefusalMeans::Failure && meaning == c.answers;
            EXPECT_EQ(lastErrorMeans(meaning), answer) << c.what << ", meaning " << static_cast<unsigned>(meaning);
        }
    }
}

}  // namespace
