// Operations with steps of their own over the unit properties: the Holdfast
// modes made of three components, and the Fastmend and write DPO settings
// that only controllers above capability level 35 have.
#include "api/ApiDispatcher.h"
#include "api/ApiRouting.h"
#include "api/qv_api.h"
#include "base/ApiErrors.h"
#include "base/WayBack.h"
#include "commandsets/UndoRecord.h"

namespace {

// Settings need a capability level strictly above this: a controller reporting 36 gets them, and
// one reporting 35 is refused.
constexpr std::uint32_t kFeatureLevel = 35;
// What a reader assumes before the controller answers.
constexpr std::uint32_t kPresetLevel = 30;

// One Holdfast mode as its three component values; mode is also the mode's index in kPatterns and
// in kModeWords.
struct HoldfastPattern {
    std::uint8_t mode, first, second, third;
};
// Each mode's component triple. qv_get_holdfast_mode matches a unit's triple against these rows,
// and writePattern writes one row's values in component order.
constexpr HoldfastPattern kPatterns[] = {
    {0, 1, 2, 1},  // protect
    {1, 0, 2, 2},  // balance
    {2, 0, 1, 0},  // perform
};
// Reported by qv_get_holdfast_mode for a triple that no row matches, such as 1, 2, 2.
constexpr std::uint8_t kMixedMode = 255;
// The words the unit's set command takes for the modes, by mode.
constexpr const char* kModeWords[] = {"protect", "balance", "perform"};

// The three components are one policy: a write that stops part way puts
// back the components it had written, so the unit never keeps a mix of two
// modes. The first failure is the one reported.
int writePattern(ObjectHandle unit, const HoldfastPattern& p)
{
    // All three old values are read before any write, so a failed read leaves the unit untouched
    // and every value an undo needs is already known.
    std::uint8_t old[3] = {};
    if (ApiDispatcher::getHoldfastComponent1(unit, old[0]) != 0) return -1;
    if (ApiDispatcher::getHoldfastComponent2(unit, old[1]) != 0) return -1;
    if (ApiDispatcher::getHoldfastComponent3(unit, old[2]) != 0) return -1;
    // The setters are indexed like old and wanted, so one index i drives both the write and the
    // undo of component i+1.
    int (*const set[3])(ObjectHandle, std::uint8_t) = {ApiDispatcher::setHoldfastComponent1,
                                                       ApiDispatcher::setHoldfastComponent2,
                                                       ApiDispatcher::setHoldfastComponent3};
    const std::uint8_t wanted[3] = {p.first, p.second, p.third};
    for (int i = 0; i < 3; ++i) {
        if (set[i](unit, wanted[i]) == 0) continue;
        // Kept aside because the undo writes below may overwrite the last-error record.
        const LastErrorRecord reason = lastErrorRecord();
        // The loop below walks back over the components already written, newest first: a failure
        // at i = 2 restores component 2, then component 1. Each undo write runs even after an
        // earlier one failed, because the call comes before && restored.
        bool restored = true;
        while (i-- > 0) restored = set[i](unit, old[i]) == 0 && restored;
        if (!restored) {
            // The set command of the mode it had puts it right; of a mix it
            // had already, the mode asked for.
            const char* mode = kModeWords[p.mode];
            // The word starts as the mode asked for and is replaced by the old triple's mode when
            // that triple matches a row; for example, old 0, 1, 0 gives perform.
            for (const HoldfastPattern& was : kPatterns) {
                if (was.first == old[0] && was.second == old[1] && was.third == old[2]) mode = kModeWords[was.mode];
            }
            // The failed undo is recorded together with a unit set command carrying that word, for
            // the command layer to name.
            noteFailedUndo(unit, 'u', unit.unit(), "is left with a holdfast policy of two modes: it could not be set back",
                           {}, {wayBack::setUnit(unit.controller(), unit.unit(), std::string("holdfast=") + mode)});
        }
        lastErrorRecord() = reason;
        return -1;
    }
    return 0;
}

// The later generations' unit settings: families 6 and 8, and only above
// the capability level.
template <class Call>
int aboveFeatureLevel(const ObjectHandle& unit, Call call)
{
    std::uint32_t level = kPresetLevel;
    // Families 3 and 4 get the not-supported API error. Any family other than 3, 4, 6 and 8 gets
    // -1 with no API error recorded here.
    switch (OsInterface::getControllerFamily(unit)) {
    case 3:
    case 4: return failWithApiError(kApiFeatureNotSupported);
    case 6:
    case 8: break;
    default: return -1;
    }
    FamilyHeron& family = familyHeron();
    if (family.getCapabilityLevel(unit, level) != 0) return -1;
    if (level <= kFeatureLevel) return failWithApiError(kApiFeatureNotSupported);
    return call(family);
}

// Writes supported only when the level query succeeds: 1 above level 35, else 0. Unlike
// aboveFeatureLevel, it checks no family.
int isAboveFeatureLevel(ObjectHandle controller, std::int32_t& supported)
{
    std::uint32_t level = kPresetLevel;
    if (ApiDispatcher::getCapabilityLevel(controller, level) != 0) return -1;
    supported = level > kFeatureLevel ? 1 : 0;
    return 0;
}

}  // namespace

int ApiDispatcher::getFastmendSetting(ObjectHandle unit, std::uint8_t& setting)
{
    return aboveFeatureLevel(unit, [&](FamilyHeron& f) { return f.getFastmendSetting(unit, setting); });
}

int ApiDispatcher::setFastmendSetting(ObjectHandle unit, std::uint8_t setting)
{
    return aboveFeatureLevel(unit, [&](FamilyHeron& f) { return f.setFastmendSetting(unit, setting); });
}

int ApiDispatcher::getWriteDpoPolicy(ObjectHandle unit, std::uint8_t& policy)
{
    return aboveFeatureLevel(unit, [&](FamilyHeron& f) { return f.getWriteDpoPolicy(unit, policy); });
}

int ApiDispatcher::setWriteDpoPolicy(ObjectHandle unit, std::uint8_t policy)
{
    return aboveFeatureLevel(unit, [&](FamilyHeron& f) { return f.setWriteDpoPolicy(unit, policy); });
}

// ---- Entry points ----

int qv_default_holdfast_component2(ObjectHandle unit) { return ApiDispatcher::setHoldfastComponent2(unit, 2); }
// Writes component 3 alone, without the read-back and undo that writePattern does.
int qv_default_holdfast_component3(ObjectHandle unit) { return ApiDispatcher::setHoldfastComponent3(unit, 2); }

// On any failed read, mode is left unwritten and -1 is returned.
int qv_get_holdfast_mode(ObjectHandle unit, std::uint8_t& mode)
{
    std::uint8_t first = 0, second = 0, third = 0;
    if (ApiDispatcher::getHoldfastComponent1(unit, first) != 0) return -1;
    if (ApiDispatcher::getHoldfastComponent2(unit, second) != 0) return -1;
    if (ApiDispatcher::getHoldfastComponent3(unit, third) != 0) return -1;
    mode = kMixedMode;
    for (const HoldfastPattern& p : kPatterns) {
        if (p.first == first && p.second == second && p.third == third) {
            mode = p.mode;
            break;
        }
    }
    return 0;
}

int qv_set_holdfast_mode(ObjectHandle unit, std::uint8_t mode)
{
    // The mode numbers are those qv_get_holdfast_mode reports for the three rows, so a mode read
    // from a unit can be passed back here.
    switch (mode) {
    case 0: return qv_set_holdfast_protect(unit);
    case 1: return qv_set_holdfast_balance(unit);
    case 2: return qv_set_holdfast_perform(unit);
    default: return 0;
    }
}

int qv_set_holdfast_protect(ObjectHandle unit) { return writePattern(unit, kPatterns[0]); }
int qv_set_holdfast_balance(ObjectHandle unit) { return writePattern(unit, kPatterns[1]); }
int qv_set_holdfast_perform(ObjectHandle unit) { return writePattern(unit, kPatterns[2]); }

// These four go through aboveFeatureLevel, so families 3 and 4 get the not-supported error and
// levels of 35 or below are refused.
int qv_get_fastmend_setting(ObjectHandle unit, std::uint8_t& setting)
{
    return ApiDispatcher::getFastmendSetting(unit, setting);
}

int qv_set_fastmend_setting(ObjectHandle unit, std::uint8_t setting)
{
    return ApiDispatcher::setFastmendSetting(unit, setting);
}

int qv_get_write_dpo_policy(ObjectHandle unit, std::uint8_t& policy)
{
    return ApiDispatcher::getWriteDpoPolicy(unit, policy);
}

int qv_set_write_dpo_policy(ObjectHandle unit, std::uint8_t policy)
{
    return ApiDispatcher::setWriteDpoPolicy(unit, policy);
}

int qv_is_fastmend_supported(ObjectHandle controller, std::int32_t& supported)
{
    return isAboveFeatureLevel(controller, supported);
}

int qv_is_write_dpo_supported(ObjectHandle controller, std::int32_t& supported)
{
    return isAboveFeatureLevel(controller, supported);
}

// All three capability queries share the same level test, so they answer alike for a given
// controller.
int qv_is_extended_drive_statistics_supported(ObjectHandle controller, std::int32_t& supported)
{
    return isAboveFeatureLevel(controller, supported);
}

int qv_get_device_unit_handle(const char* device, ObjectHandle& unit)
{
    // A value left at 255 fails the range check below.
    std::int32_t controller = 255, number = 255;
    if (OsInterface::getDeviceUnit(device ? device : "", controller, number) != 0) return -1;
    // Controllers 0 to 15 and units 0 to 31 are accepted; unit 32, for example, gets
    // unit-not-found.
    if (controller < 0 || controller > 15 || number < 0 || number > 31) return failWithApiError(kApiUnitNotFound);
    ObjectHandle built;
    built.clear();
    // The three sub-levels are 0xFF. unit is written only after the maker succeeds, so a failure
    // leaves it unchanged.
    if (qv_make_unit_handle(static_cast<std::uint8_t>(controller), 0xFF, static_cast<std::uint8_t>(number), 0xFF,
                            0xFF, built) != 0)
        return -1;
    unit = built;
    return 0;
}
