// The demo machine seen through every unit and drive read of the access
// interface must tell one story: units, their drives, the drives' units and
// the port statuses agree, before and after settings change and after the
// simulated state is saved and loaded again.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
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

struct Settings {
    std::int32_t stagger = -1, spinups = -1;
    std::uint8_t jbod = 0, autoRebuild = 0;
};

Settings settingsOf(const ObjectHandle& c)
{
    Settings s;
    EXPECT_EQ(qv_get_stagger_time(c, s.stagger), 0);
    EXPECT_EQ(qv_get_number_spinups_allowed(c, s.spinups), 0);
    EXPECT_EQ(qv_get_jbod_export_policy(c, s.jbod), 0);
    EXPECT_EQ(qv_get_auto_rebuild(c, s.autoRebuild), 0);
    return s;
}

TEST(DemoConsistency, EveryReadAgreesBeforeAndAfterChangesAndAReload)
{
    sim::installDemoMachine();
    ASSERT_EQ(modelControllers().size(), 4u);
    const std::vector<std::string> before = readAll();
    ASSERT_FALSE(HasFailure());

    // Controller settings of the newer families change nothing in the model.
    for (const ObjectHandle& c : modelControllers()) {
        std::int32_t family = 0;
        ASSERT_EQ(qv_get_controller_family(c, family), 0);
        if (family == 3) continue;
        ASSERT_EQ(qv_set_stagger_time(c, 7), 0);
        ASSERT_EQ(qv_set_number_spinups_allowed(c, 2), 0);
        ASSERT_EQ(qv_enable_jbod_export_policy(c), 0);
        ASSERT_EQ(qv_set_auto_rebuild(c, 1), 0);
    }
    EXPECT_EQ(readAll(), before);

    reloadState();
    EXPECT_EQ(readAll(), before);
    for (const ObjectHandle& c : modelControllers()) {
        std::int32_t family = 0;
        ASSERT_EQ(qv_get_controller_family(c, family), 0);
        if (family == 3) continue;
        const Settings s = settingsOf(c);
        EXPECT_EQ(s.stagger, 7);
        EXPECT_EQ(s.spinups, 2);
        EXPECT_EQ(s.jbod, 1);
        EXPECT_EQ(s.autoRebuild, 1);
    }
    EXPECT_EQ(sim::simPlatform().openCount(), 0u);
}

}  // namespace
