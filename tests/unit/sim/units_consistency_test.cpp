// The demo machine seen through every unit and drive read of the access
// interface must tell one story: units, their drives, the drives' units and
// the port statuses agree, before and after settings change and after the
// simulated state is saved and loaded again.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "api/qv_api.h"
#include "sim/TestSupport.h"

namespace {

constexpr std::uint8_t kNoPort = 0xFF;

std::vector<ObjectHandle> handlesOf(const HandleList128& list)
{
    return std::vector<ObjectHandle>(list.handles.begin(),
                                     list.handles.begin() + std::min<std::uint32_t>(list.count, 128));
}

std::set<int> portsOf(const HandleList128& list)
{
    std::set<int> out;
    for (const ObjectHandle& h : handlesOf(list))
        if (h.bytes[2] != kNoPort) out.insert(h.bytes[2]);
    return out;
}

bool present(std::int32_t family, std::uint8_t status)
{
    return family == 3 ? status != 0 && status != 1 : (status & 0x80) != 0;
}

// What a unit's type makes of its drives' capacities; 0 when the type has no rule here.
std::uint64_t expectedCapacity(int type, const std::vector<std::uint64_t>& sizes)
{
    if (sizes.empty()) return 0;
    const std::uint64_t least = *std::min_element(sizes.begin(), sizes.end());
    const std::uint64_t n = sizes.size();
    switch (type) {
    case 0: return n * least;
    case 1: case 2: return least;
    case 5: return (n - 1) * least;
    case 7: return (n - 2) * least;
    case 11: case 12: case 13: case 15: return least;
    default: return 0;
    }
}

// Reads everything about one controller's units and drives, checks that the
// reads agree with each other, and returns them as text for comparison.
std::string readController(const ObjectHandle& c)
{
    std::ostringstream out;
    const int id = c.controller();
    std::int32_t family = 0;
    EXPECT_EQ(qv_get_controller_family(c, family), 0);

    // Drives: the list, the count and the port statuses.
    HandleList128 drives, ports;
    EXPECT_EQ(qv_get_drive_list(c, drives), 0);
    EXPECT_EQ(qv_get_port_list(c, ports), 0);
    std::int32_t driveCount = -1, unitCount = -1;
    EXPECT_EQ(qv_get_drive_count(c, driveCount), 0);
    std::set<int> presentPorts;
    for (const ObjectHandle& p : handlesOf(ports)) {
        ObjectHandle d;
        EXPECT_EQ(qv_make_drive_handle(p.controller(), p.bytes[2], d), 0);
        std::uint8_t status = 0;
        EXPECT_EQ(qv_get_drive_status(d, status), 0);
        if (present(family, status)) presentPorts.insert(p.bytes[2]);
        out << "port " << int(p.bytes[2]) << " status " << int(status) << "\n";
    }
    EXPECT_EQ(portsOf(drives), presentPorts) << "controller " << id;
    EXPECT_EQ(static_cast<std::size_t>(driveCount), presentPorts.size()) << "controller " << id;

    // Each drive's unit, by the drive's own reads.
    std::vector<int> unitOfPort(128, kNoPort);
    std::vector<std::uint64_t> driveSize(128, 0);
    for (const ObjectHandle& d : handlesOf(drives)) {
        ObjectHandle u;
        EXPECT_EQ(qv_get_drive_unit(d, u), 0) << id << ":" << int(d.bytes[2]);
        EXPECT_EQ(qv_get_drive_capacity(d, driveSize[d.bytes[2]]), 0);
        unitOfPort[d.bytes[2]] = u.bytes[4];
        out << "drive " << int(d.bytes[2]) << " unit " << int(u.bytes[4]) << " depth " << int(u.bytes[3])
            << " size " << driveSize[d.bytes[2]] << "\n";
    }

    // Units: the list, the count, and each unit against its drives.
    HandleList128 units;
    EXPECT_EQ(qv_get_unit_list(c, units), 0);
    EXPECT_EQ(qv_get_unit_count(c, unitCount), 0);
    EXPECT_EQ(static_cast<std::uint32_t>(unitCount), units.count) << "controller " << id;
    std::set<int> listedUnits;
    for (const ObjectHandle& u : handlesOf(units)) {
        const int number = u.bytes[4];
        listedUnits.insert(number);
        std::int32_t type = -1, percent = -1, stripe = -1;
        std::uint8_t status = 0;
        std::uint64_t capacity = 0;
        EXPECT_EQ(qv_get_unit_type(u, type), 0);
        EXPECT_EQ(qv_get_unit_status(u, status), 0);
        const bool hasPercent = qv_get_unit_percent_complete(u, percent) == 0;
        EXPECT_EQ(qv_get_unit_capacity(u, capacity), 0);
        const bool hasStripe = qv_get_unit_stripe_size(u, stripe) == 0;
        HandleList128 unitDrives;
        EXPECT_EQ(qv_get_unit_drive_list(u, unitDrives), 0);
        out << "unit " << number << " type " << type << " status " << int(status) << " percent "
            << (hasPercent ? percent : -1) << " capacity " << capacity << " stripe " << (hasStripe ? stripe : -1)
            << " drives";
        const std::string where = "controller " + std::to_string(id) + " u" + std::to_string(number);

        bool missing = false;
        std::vector<std::uint64_t> sizes;
        for (const ObjectHandle& d : handlesOf(unitDrives)) {
            out << " " << int(d.bytes[2]);
            if (d.bytes[2] == kNoPort) {
                missing = true;
                continue;
            }
            // The drive names this unit as its own.
            EXPECT_EQ(unitOfPort[d.bytes[2]], number) << where << " drive " << int(d.bytes[2]);
            sizes.push_back(driveSize[d.bytes[2]]);
            if (family == 3) continue;
            // Its position lies inside the unit and answers for its status.
            ObjectHandle position;
            EXPECT_EQ(qv_get_drive_unit(d, position), 0);
            std::uint8_t positionStatus = 0;
            EXPECT_EQ(qv_get_unit_status(position, positionStatus), 0) << where;
            if (status == 255) {
                EXPECT_EQ(positionStatus, 255) << where << " drive " << int(d.bytes[2]);
            }
            HandleList128 atPosition;
            EXPECT_EQ(qv_get_unit_drive_list(position, atPosition), 0) << where;
            EXPECT_EQ(portsOf(atPosition).count(d.bytes[2]), 1u) << where << " drive " << int(d.bytes[2]);
        }
        out << "\n";
        // A complete unit's capacity follows from its drives; a degraded
        // mirror's from the one it has.
        const std::uint64_t expected = expectedCapacity(type, sizes);
        if (expected != 0 && (!missing || type == 1 || type == 2)) {
            EXPECT_EQ(capacity, expected) << where;
        }

        // Split units: the sub-units' drives are the unit's drives.
        HandleList128 subunits;
        if ((type == 6 || type == 8) && qv_get_subunit_list(u, subunits) == 0) {
            std::set<int> union_;
            for (const ObjectHandle& s : handlesOf(subunits)) {
                HandleList128 sd;
                EXPECT_EQ(qv_get_unit_drive_list(s, sd), 0) << where;
                for (int p : portsOf(sd)) union_.insert(p);
            }
            EXPECT_EQ(union_, portsOf(unitDrives)) << where;
        }

        // A RAID-6 member that is being rebuilt names the drive whose
        // position the status read calls degraded.
        HandleList128 members;
        if (type == 7 && qv_get_parity_list(u, members) == 0) {
            for (const ObjectHandle& m : handlesOf(members)) {
                std::uint8_t memberStatus = 0;
                EXPECT_EQ(qv_get_unit_status(m, memberStatus), 0);
                ObjectHandle rebuilding, position;
                if (qv_get_member_rebuild_drive(m, rebuilding) != 0) continue;
                out << "member " << int(m.bytes[2]) << " status " << int(memberStatus) << " drive "
                    << int(rebuilding.bytes[2]) << "\n";
                EXPECT_EQ(qv_get_drive_unit(rebuilding, position), 0) << where;
                EXPECT_EQ(position.bytes[4], number) << where;
                std::uint8_t positionStatus = 0;
                EXPECT_EQ(qv_get_unit_status(position, positionStatus), 0);
                EXPECT_EQ(positionStatus, 239) << where << " drive " << int(rebuilding.bytes[2]);
            }
        }
    }
    // Every drive that names a unit names a listed one.
    for (const ObjectHandle& d : handlesOf(drives)) {
        const int u = unitOfPort[d.bytes[2]];
        if (u != kNoPort) {
            EXPECT_EQ(listedUnits.count(u), 1u) << id << ":" << int(d.bytes[2]);
        }
    }
    return out.str();
}

std::vector<ObjectHandle> modelControllers()
{
    ControllerList list;
    EXPECT_EQ(qv_get_controller_list(list), 0);
    std::vector<ObjectHandle> out;
    for (std::uint32_t i = 0; i < list.count; ++i) {
        std::int32_t family = 0;
        if (qv_get_controller_family(list.handles[i], family) == 0 && family != 9) out.push_back(list.handles[i]);
    }
    return out;
}

std::vector<std::string> readAll()
{
    std::vector<std::string> out;
    for (const ObjectHandle& c : modelControllers()) out.push_back(readController(c));
    return out;
}

void reloadState()
{
    const std::string saved = sim::machineToJson(sim::simMachine()).dump();
    sim::installMachine(sim::machineFromText(saved));
}

std::int32_t familyOf(const ObjectHandle& c)
{
    std::int32_t family = 0;
    EXPECT_EQ(qv_get_controller_family(c, family), 0);
    return family;
}

ObjectHandle firstUnit(const ObjectHandle& c)
{
    HandleList128 units;
    EXPECT_EQ(qv_get_unit_list(c, units), 0);
    EXPECT_GT(units.count, 0u);
    return units.handles[0];
}

// The settings a controller and its first unit keep; -1 where the family has none.
struct Settings {
    std::int32_t stagger = -1, spinups = -1, jbod = -1, autoRebuild = -1;
    std::int32_t rebuildRate = -1, verifyRate = -1;
    std::int32_t writeCache = -1, readCache = -1, autoVerify = -1, queuing = -1;
    bool operator==(const Settings& o) const
    {
        return std::tie(stagger, spinups, jbod, autoRebuild, rebuildRate, verifyRate, writeCache, readCache,
                        autoVerify, queuing) == std::tie(o.stagger, o.spinups, o.jbod, o.autoRebuild, o.rebuildRate,
                                                         o.verifyRate, o.writeCache, o.readCache, o.autoVerify,
                                                         o.queuing);
    }
};

std::int32_t byteOf(int (*get)(ObjectHandle, std::uint8_t&), const ObjectHandle& h)
{
    std::uint8_t v = 0;
    EXPECT_EQ(get(h, v), 0);
    return v;
}

Settings settingsOf(const ObjectHandle& c)
{
    const std::int32_t family = familyOf(c);
    const ObjectHandle u = firstUnit(c);
    Settings s;
    EXPECT_EQ(qv_get_rebuild_rate(c, s.rebuildRate), 0);
    EXPECT_EQ(qv_get_verify_rate(c, s.verifyRate), 0);
    s.writeCache = byteOf(qv_get_write_cache, u);
    if (family == 3) return s;
    EXPECT_EQ(qv_get_stagger_time(c, s.stagger), 0);
    EXPECT_EQ(qv_get_number_spinups_allowed(c, s.spinups), 0);
    s.jbod = byteOf(qv_get_jbod_export_policy, c);
    s.autoRebuild = byteOf(qv_get_auto_rebuild, c);
    s.autoVerify = byteOf(qv_get_auto_verify_policy, u);
    s.queuing = byteOf(qv_get_unit_queuing, u);
    s.readCache = byteOf(qv_get_read_cache, u);  // family 4 reads it but cannot switch it
    return s;
}

// Changes every setting to another value through the setters; returns what
// the reads should give from now on.
Settings changeSettings(const ObjectHandle& c, Settings s)
{
    const std::int32_t family = familyOf(c);
    const ObjectHandle u = firstUnit(c);
    std::uint32_t rebuild = s.rebuildRate == 5 ? 1 : 5, verify = s.verifyRate == 2 ? 4 : 2;
    EXPECT_EQ(qv_set_rebuild_rate(c, &rebuild), 0);
    s.rebuildRate = static_cast<std::int32_t>(rebuild);
    if (family == 3) {
        s.verifyRate = s.rebuildRate;  // one rate for both tasks
    } else {
        EXPECT_EQ(qv_set_verify_rate(c, &verify), 0);
        s.verifyRate = static_cast<std::int32_t>(verify);
    }
    EXPECT_EQ(s.writeCache ? qv_disable_write_cache(u) : qv_enable_write_cache(u), 0);
    s.writeCache = !s.writeCache;
    if (family == 3) return s;
    s.stagger = s.stagger == 7 ? 9 : 7;
    s.spinups = s.spinups == 2 ? 3 : 2;
    EXPECT_EQ(qv_set_stagger_time(c, s.stagger), 0);
    EXPECT_EQ(qv_set_number_spinups_allowed(c, s.spinups), 0);
    EXPECT_EQ(s.jbod ? qv_disable_jbod_export_policy(c) : qv_enable_jbod_export_policy(c), 0);
    s.jbod = !s.jbod;
    s.autoRebuild = s.autoRebuild == 1 ? 0 : 1;
    EXPECT_EQ(qv_set_auto_rebuild(c, static_cast<std::uint8_t>(s.autoRebuild)), 0);
    EXPECT_EQ(s.autoVerify ? qv_disable_auto_verify(u) : qv_enable_auto_verify(u), 0);
    s.autoVerify = !s.autoVerify;
    EXPECT_EQ(s.queuing ? qv_disable_unit_queuing(u) : qv_enable_unit_queuing(u), 0);
    s.queuing = !s.queuing;
    if (family != 4) {
        EXPECT_EQ(s.readCache ? qv_disable_read_cache(u) : qv_enable_read_cache(u), 0);
        s.readCache = !s.readCache;
    }
    return s;
}

std::vector<Settings> allSettings()
{
    std::vector<Settings> out;
    for (const ObjectHandle& c : modelControllers()) out.push_back(settingsOf(c));
    return out;
}

TEST(DemoConsistency, EveryReadAgreesBeforeAndAfterChangesAndAReload)
{
    sim::installStillDemoMachine();
    ASSERT_EQ(modelControllers().size(), 4u);
    const std::vector<std::string> before = readAll();
    ASSERT_FALSE(HasFailure());

    // Controller and unit settings change nothing of the units and drives.
    const std::vector<Settings> initial = allSettings();
    std::vector<Settings> changed;
    for (std::size_t i = 0; i < initial.size(); ++i)
        changed.push_back(changeSettings(modelControllers()[i], initial[i]));
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(allSettings() == changed);
    EXPECT_EQ(readAll(), before);

    // Saved and loaded again, the machine tells the same story with the new settings.
    reloadState();
    EXPECT_EQ(readAll(), before);
    EXPECT_TRUE(allSettings() == changed);
    EXPECT_EQ(sim::simPlatform().openCount(), 0u);
}

TEST(DemoConsistency, SettingsOfOtherFamiliesAreRefused)
{
    sim::installDemoMachine();
    ControllerList list;
    ASSERT_EQ(qv_get_controller_list(list), 0);
    ASSERT_EQ(list.count, 4u);
    LastErrorRecord record;
    // Family 4 reads its read cache but cannot switch it; the older family has none.
    std::uint8_t on = 0;
    ASSERT_EQ(qv_get_read_cache(firstUnit(list.handles[1]), on), 0);
    EXPECT_EQ(qv_enable_read_cache(firstUnit(list.handles[1])), -1);
    ASSERT_EQ(qv_get_last_error(record), 0);
    EXPECT_EQ(record.apiCode, 2u);
    EXPECT_EQ(qv_get_unit_queuing(firstUnit(list.handles[0]), on), -1);
    ASSERT_EQ(qv_get_last_error(record), 0);
    EXPECT_EQ(record.apiCode, 2u);
    // Family 9 is not served: -1 and the record left as it was.
    sim::installMachineFile("family-nine.json");
    ASSERT_EQ(qv_get_controller_list(list), 0);
    ASSERT_EQ(list.count, 2u);
    EXPECT_EQ(qv_enable_read_cache(firstUnit(list.handles[0])), -1);
    std::int32_t level = 0;
    EXPECT_EQ(qv_get_rebuild_rate(list.handles[1], level), -1);
    ASSERT_EQ(qv_get_last_error(record), 0);
    EXPECT_EQ(record.apiCode, 2u);
}

}  // namespace
