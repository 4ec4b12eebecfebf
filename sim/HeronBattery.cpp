// The battery backup unit of the newer firmware: table 0x8006 and the
// battery capacity test command 0x1E.
#include "sim/Bytes.h"
#include "sim/FirmwareTables.h"
#include "sim/HeronFirmware.h"

namespace sim {

namespace {

const std::uint16_t kBbuTable = 0x8006;
const std::uint32_t kUnitPresent = 1u << 31;
const std::uint32_t kPackPresent = 1u << 30;
const std::uint32_t kReady = 1u << 3;
const unsigned kStatusTesting = 3;

}  // namespace

std::vector<ParamSpec> withBattery(std::vector<ParamSpec> schema)
{
    const ParamKind T = ParamKind::Text;
    const ParamKind N = ParamKind::Number;
    static const std::vector<ParamSpec> battery = {
        {kBbuTable, 2, 4, N, "bbuStatusWord"},
        {kBbuTable, 3, 20, T, "bbuSerialNumber"},
        {kBbuTable, 4, 16, T, "bbuFirmwareVersion"},
        {kBbuTable, 5, 16, T, "bbuBootloaderVersion"},
        {kBbuTable, 6, 1, N, "bbuPcbRevision"},
        {kBbuTable, 7, 32, T, "bbuParam7"},
        {kBbuTable, 8, 12, T, "batteryInstallDate"},
        {kBbuTable, 9, 12, T, "lastCapacityTest"},
        {kBbuTable, 10, 1, N, "backupCapacity"},
        {kBbuTable, 11, 1, N, "bbuParam11"},
        {kBbuTable, 16, 2, N, "bbuParam16"},
        {kBbuTable, 64, 1, N, "bbuOnline"},
        {kBbuTable, 65, 1, N, "bbuStatus"},
    };
    schema.insert(schema.end(), battery.begin(), battery.end());
    return schema;
}

void putDefaultBattery(ParamStore& s)
{
    // Switched on, but no unit fitted.
    s.putNumber(kBbuTable, 2, 0);
    for (std::uint16_t p : {3, 4, 5, 7, 8, 9}) s.putText(kBbuTable, p, "");
    for (std::uint16_t p : {6, 10, 11, 16, 65}) s.putNumber(kBbuTable, p, 0);
    s.putNumber(kBbuTable, 64, 1);
}

// u16 at command byte 6: 1 starts the test, 0 ends it. A test under way
// shows as status 3 with the unit not ready; ending it makes the unit ready
// and OK again.
void HeronFirmware::batteryTest(Command& c)
{
    const auto word = static_cast<std::uint32_t>(params_.number(kBbuTable, 2));
    const unsigned action = getU16(c.cmd + 6);
    if (params_.number(kBbuTable, 64) == 0) return refuse(c, heronRefusal(kErrBbuNotAvailable));
    if ((word & kUnitPresent) == 0) return refuse(c, heronRefusal(kErrBbuNotPresent));
    if ((word & kPackPresent) == 0 || action > 1) return refuse(c, heronRefusal(kErrBbuStateChange));
    const bool testing = params_.number(kBbuTable, 65) == kStatusTesting;
    if (action == 1) {
        if (testing)
            return refuse(c, heronRefusal(kErrBbuInUse));
        params_.putNumber(kBbuTable, 65, kStatusTesting);
        params_.putNumber(kBbuTable, 2, word & ~kReady);
        return;
    }
    if (testing) {
        params_.putNumber(kBbuTable, 65, 0);
        params_.putNumber(kBbuTable, 2, word | kReady);
    }
}

}  // namespace sim
