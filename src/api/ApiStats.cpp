// The drive statistics readers that choose the controller's memory copy (0)
// or the copy kept on disk (1) before the controller is asked.
#include "api/ApiRouting.h"
#include "api/qv_api.h"

namespace {

// The store selector must be 0 for the controller's memory copy or 1 for the copy on disk. Any
// other value, such as 2, fails with feature-not-supported before any controller is asked.
// Otherwise the call gets onDisk true only for 1.
template <class Call>
int bySelector(ObjectHandle drive, std::int32_t store, Call call)
{
    if (store != 0 && store != 1) {
        clearLastError();
        return failWithApiError(kApiFeatureNotSupported);
    }
    // Switch468 refuses family 3 with feature-not-supported and sends 4, 6 and 8 to the newer
    // command set. Family 9 and unknown codes return -1 with the error record left as it was.
    return routing::route<routing::Switch468>(drive, [&](auto& family) { return call(family, store == 1); });
}

}  // namespace

// Each reader passes the same drive and buffer to one of a pair of command-set readers, the disk
// one or the memory one, chosen by the store value.
int qv_get_drive_running_average(ObjectHandle drive, std::uint32_t* summary, std::int32_t store)
{
    return bySelector(drive, store, [&](auto& family, bool onDisk) {
        return onDisk ? family.getDriveRunningAverageOnDisk(drive, summary) : family.getDriveRunningAverage(drive, summary);
    });
}

int qv_get_drive_histogram(ObjectHandle drive, std::uint32_t* bins, std::int32_t store)
{
    return bySelector(drive, store, [&](auto& family, bool onDisk) {
        return onDisk ? family.getDriveHistogramOnDisk(drive, bins) : family.getDriveHistogram(drive, bins);
    });
}

// The capacity goes unchanged to whichever reader is chosen; the store value plays no part in it.
int qv_get_drive_long_command_times(ObjectHandle drive, std::uint8_t* records, std::int32_t capacity,
                                    std::int32_t store)
{
    return bySelector(drive, store, [&](auto& family, bool onDisk) {
        return onDisk ? family.getDriveLongCommandTimesOnDisk(drive, records, capacity)
                      : family.getDriveLongCommandTimes(drive, records, capacity);
    });
}
