// The access functions that take a unit or controller together with drive
// or port handles, given a drive or port of another controller: refused with
// their error, and no request reaches any controller.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "api/qv_api.h"
#include "base/ProcessState.h"
#include "sim/SimMachine.h"
#include "sim/TestSupport.h"

namespace foreign_handles_test {
namespace {

// One controller of each family: c0 family 3, c1 family 4, c2 family 6, c3
// family 8. On each, u0 a degraded mirror of p0, u1 a mirror of p2 and p3;
// p4 and p5 are free.
const char* kMachine = R"({"controllers": [
    {"driver": "qv-classic", "host": 0, "firmware": {UNITS}},
    {"driver": "qv-heron", "host": 1, "firmware": {"params": {"architectureId": 4}, UNITS}},
    {"driver": "qv-heron", "host": 2, "firmware": {"params": {"architectureId": 7}, UNITS}},
    {"driver": "qv-nv", "host": 3, "firmware": {"params": {"architectureId": 8}, UNITS}}]})";

const char* kUnits = R"("drives": [{"port": 0}, {"port": 2}, {"port": 3}, {"port": 4}, {"port": 5}],
    "units": [{"unit": 0, "type": "raid1", "status": "degraded", "drives": [0, {"port": null, "status": "degraded"}]},
              {"unit": 1, "type": "raid1", "drives": [2, 3]}])";

std::string machineText()
{
    std::string text = kMachine;
    for (std::size_t at; (at = text.find("UNITS")) != std::string::npos;) text.replace(at, 5, kUnits);
    return text;
}

ObjectHandle unitOf(std::uint8_t controller, std::uint8_t number)
{
    ObjectHandle h;
    qv_make_unit_handle(controller, 0xFF, number, 0xFF, 0xFF, h);
    return h;
}

ObjectHandle controllerOf(std::uint8_t controller)
{
    ObjectHandle h;
    qv_make_controller_handle(controller, h);
    return h;
}

// Own drives or ports of the owner's controller, then one of the next one's.
HandleList128 listOf(int (*maker)(std::uint8_t, std::uint8_t, ObjectHandle&), std::uint8_t owner,
                     std::initializer_list<std::uint8_t> own, std::uint8_t foreign)
{
    HandleList128 list;
    clearHandleList(list);
    ObjectHandle h;
    for (std::uint8_t port : own) {
        maker(owner, port, h);
        appendHandle(list, h);
    }
    maker(static_cast<std::uint8_t>((owner + 1) % 4), foreign, h);
    appendHandle(list, h);
    return list;
}

struct Case {
    const char* function;
    std::uint32_t error;
    bool olderFamily;  // served on c0; else API error 2 there
    std::function<int(std::uint8_t controller)> call;
};

const Case kCases[] = {
    {"qv_rebuild_unit", 10, true,
     [](std::uint8_t c) { return qv_rebuild_unit(unitOf(c, 0), listOf(qv_make_drive_handle, c, {}, 4), 0); }},
    {"qv_rebuild_unit, the foreign drive second", 10, true,
     [](std::uint8_t c) { return qv_rebuild_unit(unitOf(c, 0), listOf(qv_make_drive_handle, c, {4}, 5), 0); }},
    {"qv_start_migrate_unit", 10, false,
     [](std::uint8_t c) {
         return qv_start_migrate_unit(unitOf(c, 1), listOf(qv_make_drive_handle, c, {2, 3}, 4), 5, 7, 0, 0);
     }},
    {"qv_enable_auto_detect", 24, false,
     [](std::uint8_t c) { return qv_enable_auto_detect(controllerOf(c), listOf(qv_make_port_handle, c, {1}, 1)); }},
    {"qv_disable_auto_detect", 24, false,
     [](std::uint8_t c) { return qv_disable_auto_detect(controllerOf(c), listOf(qv_make_port_handle, c, {}, 1)); }},
    {"qv_get_auto_detect", 24, false,
     [](std::uint8_t c) {
         std::uint8_t setting = 7;
         const int result = qv_get_auto_detect(controllerOf(c), listOf(qv_make_port_handle, c, {1}, 1), setting);
         return result == 0 || setting != 7 ? 0 : result;
     }},
};

TEST(ForeignHandles, RefusedBeforeAnythingIsSent)
{
    for (const Case& k : kCases) {
        for (std::uint8_t c = 0; c < 4; ++c) {
            const std::string where = std::string(k.function) + " on c" + std::to_string(c);
            sim::installMachine(machineText());
            ControllerList controllers;
            ASSERT_EQ(qv_get_controller_list(controllers), 0);
            ASSERT_EQ(controllers.count, 4u);
            std::int32_t family = 0;
            ASSERT_EQ(qv_get_controller_family(controllerOf(c), family), 0);
            sim::simPlatform().clearRequests();
            EXPECT_EQ(k.call(c), -1) << where;
            LastErrorRecord record;
            qv_get_last_error(record);
            EXPECT_EQ(record.apiCode, c == 0 && !k.olderFamily ? 2u : k.error) << where;
            EXPECT_EQ(sim::simPlatform().requests("ioctl").size(), 0u) << where << ": a request was sent";
        }
    }
    resetProcessState();
}

// A list the function fills may hold anything when it is given.
TEST(ForeignHandles, ListsAFunctionFillsAreNotChecked)
{
    sim::installMachine(machineText());
    ControllerList controllers;
    ASSERT_EQ(qv_get_controller_list(controllers), 0);
    for (std::uint8_t c = 0; c < 4; ++c) {
        HandleList128 drives = listOf(qv_make_drive_handle, static_cast<std::uint8_t>((c + 3) % 4), {0, 2}, 3);
        ASSERT_EQ(qv_get_drive_list(controllerOf(c), drives), 0) << int(c);
        EXPECT_EQ(drives.count, 5u) << int(c);
        EXPECT_EQ(drives.handles[0].controller(), c) << int(c);
    }
    resetProcessState();
}

}  // namespace
}  // namespace foreign_handles_test
