// Unit creation: the family of the drive list's first entry creates it.
#include "api/ApiRouting.h"
#include "api/qv_api.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"

namespace {

// How the sizes argument is meant. None passes no sizes. One passes the address of a single size
// parameter with count 1. List passes the caller's array and count.
enum class Volumes { None, One, List };

int createOnFamily(const HandleList128& drives, std::int32_t type, std::int32_t stripe, std::uint8_t notify,
                   ObjectHandle& unit, std::int32_t group, const std::uint64_t* sizes, std::int32_t count,
                   Volumes volumes)
{
    // The first drive's handle, with its kind changed to Controller, names the controller whose
    // family does the creating. The other entries' controllers are not looked at here.
    ObjectHandle controller = drives.handles[0];
    controller.setKind(HandleKind::Controller);
    const int family = OsInterface::getControllerFamily(controller);
    // Only families 6 and 8 take a list of volume sizes. Family 3 or 4 then fails with
    // feature-not-supported, while for example family 9 returns -1 without an API error.
    if (volumes == Volumes::List && family != 6 && family != 8) {
        return family == 3 || family == 4 ? failWithApiError(kApiFeatureNotSupported) : -1;
    }
    if (family == 4 || family == 6 || family == 8) {
        // The count is forced to 0 when no sizes were given, so the null sizes pointer goes with
        // count 0. One keeps count 1, pointing at the caller's single size.
        if (volumes == Volumes::None) count = 0;
        return familyHeron().createUnit(drives, type, stripe, notify, unit, group, sizes, count);
    }
    // The older family has no groups or volumes: only the plain arguments.
    if (family == 3) return familyClassic().createUnit(drives, type, stripe, notify, unit);
    // Any other family, for example 9 on a plain create, returns -1 with no API error set.
    return -1;
}

}  // namespace

// The six creators differ only in the group and sizes they pass; where none is given, the group is
// 0.
int qv_create_unit(const HandleList128& drives, std::int32_t type, std::int32_t stripe, std::uint8_t notify,
                   ObjectHandle& unit)
{
    return createOnFamily(drives, type, stripe, notify, unit, 0, nullptr, 0, Volumes::None);
}

int qv_create_unit_with_group(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                              std::uint8_t notify, ObjectHandle& unit, std::int32_t group)
{
    return createOnFamily(drives, type, stripe, notify, unit, group, nullptr, 0, Volumes::None);
}

int qv_create_unit_with_volume_size(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                                    std::uint8_t notify, ObjectHandle& unit, std::uint64_t volumeSize)
{
    // The size goes by the address of this parameter, so it is read only during this call.
    return createOnFamily(drives, type, stripe, notify, unit, 0, &volumeSize, 1, Volumes::One);
}

int qv_create_unit_with_group_and_volume_size(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                                              std::uint8_t notify, ObjectHandle& unit, std::int32_t group,
                                              std::uint64_t volumeSize)
{
    return createOnFamily(drives, type, stripe, notify, unit, group, &volumeSize, 1, Volumes::One);
}

// The caller's array must hold volumeCount sizes; it is passed on as it stands.
int qv_create_unit_with_volumes(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                                std::uint8_t notify, ObjectHandle& unit, const std::uint64_t* volumeSizes,
                                std::int32_t volumeCount)
{
    return createOnFamily(drives, type, stripe, notify, unit, 0, volumeSizes, volumeCount, Volumes::List);
}

int qv_create_unit_with_group_and_volumes(const HandleList128& drives, std::int32_t type, std::int32_t stripe,
                                          std::uint8_t notify, ObjectHandle& unit, std::int32_t group,
                                          const std::uint64_t* volumeSizes, std::int32_t volumeCount)
{
    return createOnFamily(drives, type, stripe, notify, unit, group, volumeSizes, volumeCount, Volumes::List);
}
