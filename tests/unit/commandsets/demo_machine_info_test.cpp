// The controller information operations against the simulated drivers and
// firmware of the demo machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/qv_api.h"
#include "sim/TestSupport.h"

namespace {

TEST(DemoMachineInfo, ListFamiliesAndIdentity)
{
    // Installs the four-controller demo machine, and every later call in this test reads its
    // simulated drivers and firmware.
    sim::installDemoMachine();
    ControllerList list;
    ASSERT_EQ(qv_get_controller_list(list), 0);
    ASSERT_EQ(list.count, 4u);
    const std::vector<std::pair<int, std::string>> expected = {
        {3, "QV-LK7508"}, {4, "QV-HR4008"}, {6, "QV-HR6024"}, {8, "QV-OS8008i"}};
    for (std::uint32_t i = 0; i < list.count; ++i) {
        const ObjectHandle c = list.handles[i];
        // Handles come back in list order, so the controller number held in each handle equals its
        // index in the list.
        EXPECT_EQ(c.controller(), i);
        std::int32_t family = 0;
        ASSERT_EQ(qv_get_controller_family(c, family), 0);
        EXPECT_EQ(family, expected[i].first);
        char model[64];
        ASSERT_EQ(qv_get_controller_model(c, model), 0) << i;
        EXPECT_EQ(std::string(model), expected[i].second);
        char version[32];
        // Only success is checked for the firmware version; its text is not compared.
        EXPECT_EQ(qv_get_firmware_version(c, version), 0) << i;
    }
    std::int32_t ports = 0;
    ASSERT_EQ(qv_get_port_count(list.handles[2], ports), 0);
    EXPECT_EQ(ports, 24);
    std::uint32_t level = 0;
    ASSERT_EQ(qv_get_capability_level(list.handles[3], level), 0);
    EXPECT_EQ(level, 40u);
    std::vector<char> log(32768);
    ASSERT_EQ(qv_get_error_log(list.handles[0], log.data()), 0);
    // The log is read into a 32768-byte buffer, but only its first 24 characters are compared,
    // which covers the opening entry's text.
    EXPECT_EQ(std::string(log.data()).substr(0, 24), "E0001 controller started");
    // No simulated device may stay open once the calls above have returned.
    EXPECT_EQ(sim::simPlatform().openCount(), 0u);
}

}  // namespace
