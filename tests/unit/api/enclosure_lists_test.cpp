// The enclosure list calls of the access interface on the demo machine: the
// list over all controllers, the element value lists with their buffer
// checks, and identify through ports and units.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "api/qv_api.h"
#include "base/LastError.h"
#include "sim/TestSupport.h"

namespace enclosure_lists_api {

// The fill byte expected in every byte of a handle-list entry past the list's count.
constexpr std::uint8_t F = 0xFF;

class EnclosureListCalls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp gathers the newest controller's enclosure and its element lists once. Tests rely
        // on these counts and on the order of the entries.
        sim::installDemoMachine();
        ASSERT_EQ(qv_get_controller_list(controllers), 0);
        ASSERT_EQ(controllers.count, 4u);
        // The newest controller's enclosure: 8 slots (two filled), 2 fans,
        // 2 sensors, 2 supplies, one alarm, in one sub-enclosure.
        HandleList16 list;
        ASSERT_EQ(qv_get_enclosure_list(controllers.handles[3], list), 0);
        ASSERT_EQ(list.count, 1u);
        enclosure = list.handles[0];
        ASSERT_EQ(qv_get_fan_list(enclosure, fans), 0);
        ASSERT_EQ(fans.count, 2u);
        ASSERT_EQ(qv_get_power_supply_list(enclosure, supplies), 0);
        ASSERT_EQ(supplies.count, 2u);
        ASSERT_EQ(qv_get_temp_sensor_list(enclosure, sensors), 0);
        ASSERT_EQ(sensors.count, 2u);
        ASSERT_EQ(qv_get_drive_slot_list(enclosure, slots), 0);
        ASSERT_EQ(slots.count, 8u);
    }
    // Every device opened during the test, including by refused calls, must have been closed.
    void TearDown() override { EXPECT_EQ(sim::simPlatform().openCount(), 0u); }
    // Each failing call below is judged by this code, read after the call: 122 for a short or null
    // buffer, 93, 117 and 95 for a handle of the wrong element kind, 2 for an unsupported feature.
    static std::uint32_t apiCode() { return lastErrorRecord().apiCode; }
    // A failed handle build fails the test through EXPECT but still returns the unset handle.
    ObjectHandle port(int controller, std::uint8_t number)
    {
        ObjectHandle h;
        EXPECT_EQ(qv_make_port_handle(static_cast<std::uint8_t>(controller), number, h), 0);
        return h;
    }

    ControllerList controllers{};
    ObjectHandle enclosure{};
    HandleList16 fans{}, supplies{};
    HandleList32 sensors{};
    HandleList128 slots{};
};

TEST_F(EnclosureListCalls, AllEnclosuresSkipTheOlderFamiliesAndKeepControllerOrder)
{
    HandleList16 all;
    // Zeroing the list first means the F bytes checked in entry 2 must have been written by the
    // call itself.
    std::memset(&all, 0, sizeof all);
    ASSERT_EQ(qv_get_all_enclosure_list(all), 0);
    ASSERT_EQ(all.count, 2u);
    EXPECT_EQ(all.handles[0].bytes[0], 4);
    EXPECT_EQ(all.handles[0].bytes[1], 2);
    // Byte 1 goes from 2 to 3 across the two entries, following the order of the controllers.
    EXPECT_EQ(all.handles[1].bytes[1], 3);
    for (const ObjectHandle& h : {all.handles[0], all.handles[1]}) {
        EXPECT_EQ(h.bytes[4], 64);  // target 0
        EXPECT_EQ(h.bytes[7], 1);   // SES
    }
    for (int b = 0; b < 8; ++b) EXPECT_EQ(all.handles[2].bytes[b], F) << b;
    std::int32_t count = -1;
    // The count agrees with the length of the list built above.
    ASSERT_EQ(qv_get_all_enclosure_count(count), 0);
    EXPECT_EQ(count, 2);
}

TEST_F(EnclosureListCalls, ValueListsReadEveryElementAndFillTheRestOfTheBuffer)
{
    std::uint8_t bytes[4], second[4], ids[4];
    std::int32_t words[4];

    // Bytes prefilled with 0x5A would show any that the call left unwritten. The two fans read 0,
    // and the remaining two bytes are filled with 128.
    std::memset(bytes, 0x5A, sizeof bytes);
    ASSERT_EQ(qv_get_fan_status_list(bytes, sizeof bytes, fans), 0);
    EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{0, 0, 128, 128}));  // OK, then no fan
    std::memset(bytes, 0x5A, sizeof bytes);
    std::memset(words, 0x5A, sizeof words);
    // Lengths are in bytes: 16 bytes of words is 4 entries. The two fans read step 3 and 2500 RPM,
    // and the unused entries are zeroed.
    ASSERT_EQ(qv_get_fan_speed_list(bytes, sizeof bytes, words, 16, fans), 0);
    EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{3, 3, 128, 128}));
    EXPECT_EQ(std::vector<int>(words, words + 4), (std::vector<int>{2500, 2500, 0, 0}));
    std::memset(words, 0x5A, sizeof words);
    // A null steps buffer is accepted when RPM words are given. Eight bytes hold exactly the two
    // fans.
    ASSERT_EQ(qv_get_fan_speed_list(nullptr, 0, words, 8, fans), 0);  // RPM alone
    EXPECT_EQ(std::vector<int>(words, words + 2), (std::vector<int>{2500, 2500}));
    std::memset(ids, 0x5A, sizeof ids);
    ASSERT_EQ(qv_get_fan_identify_list(ids, sizeof ids, fans), 0);
    EXPECT_EQ(std::vector<int>(ids, ids + 4), (std::vector<int>{0, 0, 0, 0}));

    std::memset(bytes, 0x5A, sizeof bytes);
    std::memset(second, 0x5A, sizeof second);
    ASSERT_EQ(qv_get_power_supply_status_list(bytes, sizeof bytes, second, sizeof second, supplies), 0);
    EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{0, 0, 128, 128}));
    EXPECT_EQ(std::vector<int>(second, second + 4), (std::vector<int>{0, 0, 0, 0}));
    std::memset(ids, 0x5A, sizeof ids);
    // A length of 2 covers just the two supplies, so bytes 2 and 3 keep their 0x5A.
    ASSERT_EQ(qv_get_power_supply_identify_list(ids, 2, supplies), 0);
    EXPECT_EQ(std::vector<int>(ids, ids + 4), (std::vector<int>{0, 0, 0x5A, 0x5A}));  // never past the length

    std::memset(bytes, 0x5A, sizeof bytes);
    std::memset(second, 0x5A, sizeof second);
    ASSERT_EQ(qv_get_temp_sensor_status_list(bytes, sizeof bytes, second, sizeof second, sensors), 0);
    EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{0, 0, 128, 128}));
    EXPECT_EQ(std::vector<int>(second, second + 4), (std::vector<int>{0, 0, 0, 0}));
    std::memset(words, 0x5A, sizeof words);
    // Twelve bytes are three words: the two sensors read 25 and 26, and the third word is filled
    // with 0.
    ASSERT_EQ(qv_get_temperature_list(words, 12, sensors), 0);
    EXPECT_EQ(std::vector<int>(words, words + 3), (std::vector<int>{25, 26, 0}));
    std::memset(ids, 0x5A, sizeof ids);
    ASSERT_EQ(qv_get_temp_sensor_identify_list(ids, sizeof ids, sensors), 0);
    EXPECT_EQ(std::vector<int>(ids, ids + 4), (std::vector<int>{0, 0, 0, 0}));

    // A slot whose element is OK reads 9; an empty one without fault bits 0.
    std::int32_t slotWords[8];
    std::memset(slotWords, 0x5A, sizeof slotWords);
    // 32 bytes are eight words, one per slot. The short-buffer test shows 31 bytes are refused.
    ASSERT_EQ(qv_get_drive_slot_status_list(slotWords, sizeof slotWords, slots), 0);
    EXPECT_EQ(std::vector<int>(slotWords, slotWords + 8), (std::vector<int>{9, 9, 0, 0, 0, 0, 0, 0}));
    std::uint8_t slotIds[8];
    std::memset(slotIds, 0x5A, sizeof slotIds);
    ASSERT_EQ(qv_get_drive_slot_identify_list(slotIds, sizeof slotIds, slots), 0);
    EXPECT_EQ(std::vector<int>(slotIds, slotIds + 8), std::vector<int>(8, 0));
}

TEST_F(EnclosureListCalls, ShortOrMissingBuffersAreRefusedBeforeAnyRequest)
{
    std::uint8_t b[8] = {}, c[8] = {};
    std::int32_t w[8] = {};
    // Each case is one byte or word short of what the list needs, or passes null for a required
    // buffer. For example, two fans need two status bytes or eight RPM bytes, so lengths 1 and 7
    // fail. Both buffers null fails even with long lengths.
    const std::vector<std::pair<const char*, std::function<int()>>> calls = {
        {"fan status null", [&] { return qv_get_fan_status_list(nullptr, 8, fans); }},
        {"fan status short", [&] { return qv_get_fan_status_list(b, 1, fans); }},
        {"fan speed both null", [&] { return qv_get_fan_speed_list(nullptr, 8, nullptr, 32, fans); }},
        {"fan speed steps short", [&] { return qv_get_fan_speed_list(b, 1, w, 8, fans); }},
        {"fan speed rpm short", [&] { return qv_get_fan_speed_list(b, 2, w, 7, fans); }},
        {"fan identify short", [&] { return qv_get_fan_identify_list(b, 1, fans); }},
        {"supply status dc null", [&] { return qv_get_power_supply_status_list(b, 2, nullptr, 2, supplies); }},
        {"supply status short", [&] { return qv_get_power_supply_status_list(b, 1, c, 2, supplies); }},
        {"supply dc short", [&] { return qv_get_power_supply_status_list(b, 2, c, 1, supplies); }},
        {"supply identify null", [&] { return qv_get_power_supply_identify_list(nullptr, 2, supplies); }},
        {"slot status short", [&] { return qv_get_drive_slot_status_list(w, 31, slots); }},
        {"slot identify short", [&] { return qv_get_drive_slot_identify_list(b, 7, slots); }},
        {"sensor status flags short", [&] { return qv_get_temp_sensor_status_list(b, 2, c, 1, sensors); }},
        {"sensor status null", [&] { return qv_get_temp_sensor_status_list(nullptr, 2, c, 2, sensors); }},
        {"temperature short", [&] { return qv_get_temperature_list(w, 7, sensors); }},
        {"sensor identify null", [&] { return qv_get_temp_sensor_identify_list(nullptr, 2, sensors); }},
    };
    for (const auto& call : calls) {
        // Comparing the ioctl count before and after shows that the check comes before any
        // request.
        const std::size_t before = sim::ioctlRequests().size();
        EXPECT_EQ(call.second(), -1) << call.first;
        EXPECT_EQ(apiCode(), 122u) << call.first;
        EXPECT_EQ(sim::ioctlRequests().size(), before) << call.first;
    }
    // An empty list needs no buffer and reads nothing.
    HandleList16 none;
    // The handles are filled with F, so a length of 0 would only succeed if none of them is
    // touched.
    std::memset(&none, F, sizeof none);
    none.count = 0;
    EXPECT_EQ(qv_get_fan_status_list(b, 0, none), 0);
}

TEST_F(EnclosureListCalls, LegacyStatusCodesAreWrittenOnlyOnSuccess)
{
    // Both elements are OK: status 0, legacy code 0.
    std::int32_t code = 7;
    ASSERT_EQ(qv_get_fan_status_code(fans.handles[0], code), 0);
    EXPECT_EQ(code, 0);
    code = 7;
    ASSERT_EQ(qv_get_power_supply_status_code(supplies.handles[0], code), 0);
    EXPECT_EQ(code, 0);

    code = 7;
    // A supply handle passed to the fan call fails with 93, and a fan handle passed to the supply
    // call fails with 117. Neither failure changes code.
    EXPECT_EQ(qv_get_fan_status_code(supplies.handles[0], code), -1);  // not a fan
    EXPECT_EQ(apiCode(), 93u);
    EXPECT_EQ(qv_get_power_supply_status_code(fans.handles[0], code), -1);
    EXPECT_EQ(apiCode(), 117u);
    EXPECT_EQ(code, 7);
}

TEST_F(EnclosureListCalls, DoorLockAndAlarmIdentifyAreNeverSupported)
{
    HandleList16 alarms;
    ASSERT_EQ(qv_get_alarm_list(enclosure, alarms), 0);
    ASSERT_EQ(alarms.count, 1u);
    std::uint8_t on = 0;
    // These calls are refused with code 2 for alarm, fan and controller handles alike, and nothing
    // is sent. The code is checked after the first call and after the last.
    for (const ObjectHandle& h : {alarms.handles[0], fans.handles[0], controllers.handles[0]}) {
        const std::size_t before = sim::ioctlRequests().size();
        EXPECT_EQ(qv_set_alarm_identify(h, 1), -1);
        EXPECT_EQ(apiCode(), 2u);
        EXPECT_EQ(qv_get_alarm_identify(h, on), -1);
        EXPECT_EQ(qv_set_door_lock_identify(h, 1), -1);
        EXPECT_EQ(qv_get_door_lock_identify(h, on), -1);
        EXPECT_EQ(qv_lock_door(h), -1);
        EXPECT_EQ(qv_unlock_door(h), -1);
        EXPECT_EQ(apiCode(), 2u);
        EXPECT_EQ(sim::ioctlRequests().size(), before);
    }
}

TEST_F(EnclosureListCalls, IdentifyCapabilityChecksTheKindAndTheFamily)
{
    std::int32_t capable = -1;
    // A controller handle is rejected with 119 before any family check.
    EXPECT_EQ(qv_get_identify_capability(controllers.handles[3], capable), -1);  // a controller
    EXPECT_EQ(apiCode(), 119u);
    // Units, ports and slots are capable without asking the enclosure.
    HandleList128 units;
    ASSERT_EQ(qv_get_unit_list(controllers.handles[3], units), 0);
    for (const ObjectHandle& h : {units.handles[0], port(3, 6), slots.handles[0]}) {
        capable = -1;
        const std::size_t before = sim::ioctlRequests().size();
        ASSERT_EQ(qv_get_identify_capability(h, capable), 0);
        EXPECT_EQ(capable, 1);
        EXPECT_EQ(sim::ioctlRequests().size(), before);
    }
    // An SES fan is capable when its identify bit can be set; the bit is put back.
    ASSERT_EQ(qv_get_identify_capability(fans.handles[1], capable), 0);
    EXPECT_EQ(capable, 1);
    std::uint8_t on = 9;
    ASSERT_EQ(qv_get_fan_identify(fans.handles[1], on), 0);
    EXPECT_EQ(on, 0);
    // The older families have no enclosure services.
    EXPECT_EQ(qv_get_identify_capability(port(0, 0), capable), -1);
    EXPECT_EQ(apiCode(), 2u);
}

TEST_F(EnclosureListCalls, PortsAndUnitsIdentifyThroughTheirSlots)
{
    // Ports 6 and 7 sit in the enclosure; ports 0 to 5 are cabled directly.
    std::uint8_t on = 9;
    // Port 6 starts unlit, lights after identify, and port 7 stays unlit. The test does not fix
    // which of slots 0 and 1 belongs to port 6, only that exactly one is lit.
    ASSERT_EQ(qv_get_port_identify(port(3, 6), on), 0);
    EXPECT_EQ(on, 0);
    ASSERT_EQ(qv_identify_port(port(3, 6), 1), 0);
    ASSERT_EQ(qv_get_port_identify(port(3, 6), on), 0);
    EXPECT_EQ(on, 1);
    ASSERT_EQ(qv_get_port_identify(port(3, 7), on), 0);
    EXPECT_EQ(on, 0);
    std::uint8_t slotIds[8];
    ASSERT_EQ(qv_get_drive_slot_identify_list(slotIds, sizeof slotIds, slots), 0);
    EXPECT_EQ(slotIds[0] + slotIds[1], 1);  // exactly one slot lit

    // Port 0 is cabled directly and fails with 101 for both setting and reading.
    EXPECT_EQ(qv_identify_port(port(3, 0), 1), -1);
    EXPECT_EQ(apiCode(), 101u);
    EXPECT_EQ(qv_get_port_identify(port(3, 0), on), -1);
    EXPECT_EQ(apiCode(), 101u);

    // Unit 1 holds ports 3 to 7: the first drive outside the enclosure stops it.
    HandleList128 units;
    ASSERT_EQ(qv_get_unit_list(controllers.handles[3], units), 0);
    // Both the set and the read of the whole unit fail with 101.
    EXPECT_EQ(qv_identify_unit(units.handles[1], 1), -1);
    EXPECT_EQ(apiCode(), 101u);
    EXPECT_EQ(qv_get_unit_identify(units.handles[1], on), -1);
    EXPECT_EQ(apiCode(), 101u);

    // Kind and family checks.
    EXPECT_EQ(qv_identify_unit(port(3, 6), 1), -1);
    EXPECT_EQ(apiCode(), 9u);
    EXPECT_EQ(qv_get_port_identify(units.handles[1], on), -1);
    EXPECT_EQ(apiCode(), 11u);
    EXPECT_EQ(qv_identify_port(port(0, 0), 1), -1);
    EXPECT_EQ(apiCode(), 2u);
    HandleList128 olderUnits;
    ASSERT_EQ(qv_get_unit_list(controllers.handles[0], olderUnits), 0);
    EXPECT_EQ(qv_get_unit_identify(olderUnits.handles[0], on), -1);
    EXPECT_EQ(apiCode(), 2u);
}

TEST_F(EnclosureListCalls, SwitchesChangeTheElementTheyNameOnly)
{
    // A fan switched off reads status 3, which is legacy code 1.
    ASSERT_EQ(qv_turn_fan_off(fans.handles[1]), 0);
    std::uint8_t statuses[2] = {};
    // Only fan 1 was switched, so fan 0 still reads 0.
    ASSERT_EQ(qv_get_fan_status_list(statuses, sizeof statuses, fans), 0);
    EXPECT_EQ(statuses[0], 0);
    EXPECT_EQ(statuses[1], 3);
    std::int32_t code = 7;
    ASSERT_EQ(qv_get_fan_status_code(fans.handles[1], code), 0);
    EXPECT_EQ(code, 1);
    ASSERT_EQ(qv_turn_fan_on(fans.handles[1]), 0);
    ASSERT_EQ(qv_get_fan_status_code(fans.handles[1], code), 0);
    EXPECT_EQ(code, 0);

    std::uint8_t dc[2] = {};
    // Switching supply 0 off leaves supply 1 at 0, and switching it back on restores 0.
    ASSERT_EQ(qv_turn_power_supply_off(supplies.handles[0]), 0);
    ASSERT_EQ(qv_get_power_supply_status_list(statuses, sizeof statuses, dc, sizeof dc, supplies), 0);
    EXPECT_EQ(statuses[0], 3);
    EXPECT_EQ(statuses[1], 0);
    ASSERT_EQ(qv_turn_power_supply_on(supplies.handles[0]), 0);
    ASSERT_EQ(qv_get_power_supply_status_list(statuses, sizeof statuses, dc, sizeof dc, supplies), 0);
    EXPECT_EQ(statuses[0], 0);

    HandleList16 alarms;
    ASSERT_EQ(qv_get_alarm_list(enclosure, alarms), 0);
    // Only the return values of the alarm switches are checked; no alarm state is read back.
    EXPECT_EQ(qv_sound_alarm(alarms.handles[0]), 0);
    EXPECT_EQ(qv_mute_alarm(alarms.handles[0]), 0);

    // Each switch checks its kind before anything is sent.
    const std::size_t before = sim::ioctlRequests().size();
    // Each wrong kind has its own code: 93 for the fan switch, 117 for the supply switch, 95 for
    // the alarm switch.
    EXPECT_EQ(qv_turn_fan_on(supplies.handles[0]), -1);
    EXPECT_EQ(apiCode(), 93u);
    EXPECT_EQ(qv_turn_power_supply_off(fans.handles[0]), -1);
    EXPECT_EQ(apiCode(), 117u);
    EXPECT_EQ(qv_sound_alarm(fans.handles[0]), -1);
    EXPECT_EQ(apiCode(), 95u);
    EXPECT_EQ(sim::ioctlRequests().size(), before);
}

}  // namespace enclosure_lists_api
