/*
 * Checks how the API builds, reads and converts the 8-byte object handles, and the last-error
 * record each call leaves. Makers place an object's indices into fixed bytes: byte 0 is the kind
 * and byte 1 the controller. A maker that refuses its input returns -1, records an API error and
 * leaves the out handle as it was. Element makers for enclosures call the enclosure hooks, which
 * the fixture points at fakes before every test so that no controller is involved. Decoders check
 * only the kind byte, and the handle lists are filled with 0xFF and then appended to one handle at
 * a time up to their capacity.
 */
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "api/EnclosureHooks.h"
#include "api/qv_api.h"
#include "base/ProcessState.h"

namespace {

using Bytes = std::array<std::uint8_t, 8>;
// Shorthand for 0xFF, the byte that fills unused handle positions and that makers accept as "no
// index".
constexpr std::uint8_t F = 0xFF;

// Builds a handle straight from raw bytes, so decoders and element makers can be fed handles that
// no maker would produce.
ObjectHandle handleOf(const Bytes& b)
{
    ObjectHandle h;
    h.bytes = b;
    return h;
}

// Stand-ins for the enclosure services, with what they were asked.
struct FakeEnclosure {
    // When nonzero, fakeProtocol fails with API error 2 instead of reporting a protocol.
    int protocolResult = 0;
    // Reported on success; it defaults to SES, so enclosure makers stamp SES unless a test changes
    // it.
    std::uint8_t protocol = kProtocolSes;
    int locateResult = 0;
    // Each controller handle the protocol hook was asked about, in call order, so tests can count
    // the queries.
    std::vector<ObjectHandle> protocolAsked;
    // Element handles as they reached the locate hook, before it filled bytes 3 and 5, so tests
    // can see what the maker had already set.
    std::vector<ObjectHandle> located;
};
// The hooks are free functions, so they read their settings and log their calls through this one
// global, which SetUp replaces for every test.
FakeEnclosure fake;

// On failure the protocol is left unwritten and error 2 stays in the record; the test for a
// failing query expects exactly that error to survive the maker's success.
int fakeProtocol(const ObjectHandle& controller, std::uint8_t& protocol)
{
    fake.protocolAsked.push_back(controller);
    if (fake.protocolResult != 0) {
        recordApiError(2);
        return -1;
    }
    protocol = fake.protocol;
    return 0;
}

// Pretends every sub-enclosure holds 12 elements.
int fakeLocate(ObjectHandle& element)
{
    // Logged before the result is chosen, so a failing locate is still seen to have been asked.
    fake.located.push_back(element);
    if (fake.locateResult != 0) {
        // Error 130 is the one whose text FailedLocateFailsTheMakerWithItsError checks.
        recordApiError(130);
        return -1;
    }
    // Splits the element index in byte 2 into a position within a sub-enclosure (byte 3) and a
    // sub-enclosure number (byte 5): index 12 gives 0 and 1, index 11 gives 11 and 0, index 13
    // gives 1 and 1.
    element.bytes[3] = static_cast<std::uint8_t>(element.bytes[2] % 12);
    element.bytes[5] = static_cast<std::uint8_t>(element.bytes[2] / 12);
    return 0;
}

// Gives each test a fresh process state and fresh fakes, so records and call logs do not carry
// over from earlier tests.
class ApiHandles : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProcessState();
        fake = FakeEnclosure();
        // Routes the makers' protocol queries and SES element locates to the fakes above.
        enclosureHooks() = EnclosureHooks{fakeProtocol, fakeLocate};
    }

    // A stale failure, so that a refusal is seen to clear it first.
    static void staleError() { setLastError(kErrorPartOs, 0, 13, 0, 0, nullptr, nullptr); }
};

// Both name enclosure target byte 67 on controller 2 and differ only in the protocol byte, which
// decides whether element makers call locate.
const Bytes kSesEnclosure = {4, 2, F, F, 67, F, 0x1A, kProtocolSes};
const Bytes kSafteEnclosure = {4, 2, F, F, 67, F, 0x1A, kProtocolSafte};

// One maker call and its expected outcome; expected is only compared when apiError is 0.
struct MakerCase {
    const char* name;
    std::function<int(ObjectHandle&)> make;
    int apiError;   // 0: accepted
    Bytes expected;  // when accepted
};

// Runs every maker case against the same sentinel handle and stale error, so one loop checks the
// bytes, the return code and the record for accepted and refused input alike.
TEST_F(ApiHandles, MakersAcceptAndRefuse)
{
    const ObjectHandle ses = handleOf(kSesEnclosure);
    const ObjectHandle safte = handleOf(kSafteEnclosure);
    // Target byte 0xFF names no enclosure, so element makers refuse it with 92 before looking at
    // the index, even an index of 16.
    const ObjectHandle noTarget = handleOf({4, 2, F, F, F, F, F, 0});
    const ObjectHandle badController = handleOf({4, 16, F, F, 64, F, F, 0});
    // The enclosure target byte must lie in 64..79, one value for each enclosure number 0..15, so
    // 80 and 63 are the first values outside it.
    const ObjectHandle targetTooHigh = handleOf({4, 0, F, F, 80, F, F, 0});
    const ObjectHandle targetTooLow = handleOf({4, 0, F, F, 63, F, F, 0});
    // A fan handle given to the slot maker: the kind byte of the input is replaced, so the result
    // is a slot (kind 9).
    const ObjectHandle fanGiven = handleOf({5, 2, 3, F, 67, F, 0x1A, kProtocolSafte});
    // A unit handle holds the depth in byte 3, then the unit and the three sub-levels in bytes 4
    // to 7: qv_make_unit_handle(1, 7, 5, 3, 4) gives depth 4 and bytes 5, 3, 4, 7. A first
    // sub-level of 40 keeps only the unit at depth 1 and still succeeds. An enclosure number n
    // goes into byte 4 as 64 + n, so 15 gives 79. Drive and port share kind 3 and the 0..127
    // range, and each maker family has its own refusal code.
    const std::vector<MakerCase> cases = {
        {"controller 0", [](ObjectHandle& h) { return qv_make_controller_handle(0, h); }, 0, {1, 0, F, F, F, F, F, F}},
        {"controller 16", [](ObjectHandle& h) { return qv_make_controller_handle(16, h); }, 0, {1, 16, F, F, F, F, F, F}},
        {"controller 17", [](ObjectHandle& h) { return qv_make_controller_handle(17, h); }, 8, {}},
        {"unit depth 1", [](ObjectHandle& h) { return qv_make_unit_handle(0, F, 5, F, F, h); }, 0, {2, 0, F, 1, 5, F, F, F}},
        {"unit 0xFF", [](ObjectHandle& h) { return qv_make_unit_handle(0, F, F, F, F, h); }, 0, {2, 0, F, 1, F, F, F, F}},
        {"unit 31", [](ObjectHandle& h) { return qv_make_unit_handle(15, F, 31, F, F, h); }, 0, {2, 15, F, 1, 31, F, F, F}},
        {"unit depth 2", [](ObjectHandle& h) { return qv_make_unit_handle(1, F, 5, 3, F, h); }, 0, {2, 1, F, 2, 5, 3, F, F}},
        {"unit depth 3", [](ObjectHandle& h) { return qv_make_unit_handle(1, F, 5, 3, 4, h); }, 0, {2, 1, F, 3, 5, 3, 4, F}},
        // The third sub-level is the second argument.
        {"unit depth 4", [](ObjectHandle& h) { return qv_make_unit_handle(1, 7, 5, 3, 4, h); }, 0, {2, 1, F, 4, 5, 3, 4, 7}},
        {"unit path ends at 40", [](ObjectHandle& h) { return qv_make_unit_handle(1, 2, 5, 40, 2, h); }, 0, {2, 1, F, 1, 5, F, F, F}},
        {"unit 32", [](ObjectHandle& h) { return qv_make_unit_handle(0, F, 32, F, F, h); }, 9, {}},
        {"unit controller 16", [](ObjectHandle& h) { return qv_make_unit_handle(16, F, 0, F, F, h); }, 9, {}},
        {"drive 127", [](ObjectHandle& h) { return qv_make_drive_handle(3, 127, h); }, 0, {3, 3, 127, F, F, F, F, F}},
        {"drive 0xFF", [](ObjectHandle& h) { return qv_make_drive_handle(3, F, h); }, 0, {3, 3, F, F, F, F, F, F}},
        {"drive 128", [](ObjectHandle& h) { return qv_make_drive_handle(3, 128, h); }, 10, {}},
        {"drive controller 16", [](ObjectHandle& h) { return qv_make_drive_handle(16, 0, h); }, 10, {}},
        {"port 127", [](ObjectHandle& h) { return qv_make_port_handle(3, 127, h); }, 0, {3, 3, 127, F, F, F, F, F}},
        {"port 128", [](ObjectHandle& h) { return qv_make_port_handle(3, 128, h); }, 11, {}},
        {"phy 5", [](ObjectHandle& h) { return qv_make_phy_handle(2, 5, h); }, 0, {14, 2, 5, F, F, F, F, F}},
        {"phy 128", [](ObjectHandle& h) { return qv_make_phy_handle(2, 128, h); }, 11, {}},
        {"phy controller 16", [](ObjectHandle& h) { return qv_make_phy_handle(16, 0, h); }, 11, {}},
        {"enclosure 0xFF", [](ObjectHandle& h) { return qv_make_enclosure_handle(3, F, h); }, 0, {4, 3, F, F, F, F, F, F}},
        {"enclosure 15", [](ObjectHandle& h) { return qv_make_enclosure_handle(3, 15, h); }, 0, {4, 3, F, F, 79, F, F, kProtocolSes}},
        {"enclosure 16", [](ObjectHandle& h) { return qv_make_enclosure_handle(3, 16, h); }, 92, {}},
        {"enclosure controller 16", [](ObjectHandle& h) { return qv_make_enclosure_handle(16, 0, h); }, 92, {}},
        {"fan 15 SAF-TE", [&](ObjectHandle& h) { return qv_make_fan_handle(safte, 15, h); }, 0, {5, 2, 15, F, 67, F, 0x1A, 0}},
        {"fan 0xFF", [&](ObjectHandle& h) { return qv_make_fan_handle(safte, F, h); }, 0, {5, 2, F, F, 67, F, 0x1A, 0}},
        {"fan 16", [&](ObjectHandle& h) { return qv_make_fan_handle(safte, 16, h); }, 93, {}},
        {"power supply 16", [&](ObjectHandle& h) { return qv_make_power_supply_handle(safte, 16, h); }, 117, {}},
        {"door lock 16", [&](ObjectHandle& h) { return qv_make_door_lock_handle(safte, 16, h); }, 94, {}},
        {"alarm 15", [&](ObjectHandle& h) { return qv_make_alarm_handle(safte, 15, h); }, 0, {8, 2, 15, F, 67, F, 0x1A, 0}},
        {"alarm 16", [&](ObjectHandle& h) { return qv_make_alarm_handle(safte, 16, h); }, 95, {}},
        {"slot 127", [&](ObjectHandle& h) { return qv_make_drive_slot_handle(safte, 127, h); }, 0, {9, 2, 127, F, 67, F, 0x1A, 0}},
        {"slot 128", [&](ObjectHandle& h) { return qv_make_drive_slot_handle(safte, 128, h); }, 96, {}},
        {"sensor 31", [&](ObjectHandle& h) { return qv_make_temperature_sensor_handle(safte, 31, h); }, 0, {13, 2, 31, F, 67, F, 0x1A, 0}},
        {"sensor 32", [&](ObjectHandle& h) { return qv_make_temperature_sensor_handle(safte, 32, h); }, 110, {}},
        // The enclosure part is checked first, and the given kind is not.
        {"no target, bad index", [&](ObjectHandle& h) { return qv_make_fan_handle(noTarget, 16, h); }, 92, {}},
        {"element controller 16", [&](ObjectHandle& h) { return qv_make_fan_handle(badController, 0, h); }, 92, {}},
        {"target byte 80", [&](ObjectHandle& h) { return qv_make_alarm_handle(targetTooHigh, 0, h); }, 92, {}},
        {"target byte 63", [&](ObjectHandle& h) { return qv_make_alarm_handle(targetTooLow, 0, h); }, 92, {}},
        {"from a fan handle", [&](ObjectHandle& h) { return qv_make_drive_slot_handle(fanGiven, 4, h); }, 0, {9, 2, 4, F, 67, F, 0x1A, 0}},
        {"SES slot located", [&](ObjectHandle& h) { return qv_make_drive_slot_handle(ses, 12, h); }, 0, {9, 2, 12, 0, 67, 1, 0x1A, 1}},
        {"SES slot 11", [&](ObjectHandle& h) { return qv_make_drive_slot_handle(ses, 11, h); }, 0, {9, 2, 11, 11, 67, 0, 0x1A, 1}},
    };
    // A pattern that no expected output contains, so an untouched out handle is easy to detect.
    const Bytes sentinel = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
    for (const MakerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Plants an OS error 13: a success must leave it in place, while a refusal must clear it
        // before recording its own API code.
        staleError();
        ObjectHandle out = handleOf(sentinel);
        const int rc = c.make(out);
        LastErrorRecord rec;
        qv_get_last_error(rec);
        if (c.apiError == 0) {
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(out.bytes, c.expected);
            EXPECT_EQ(rec.osCode, 13u) << "success leaves the record";
        } else {
            EXPECT_EQ(rc, -1);
            EXPECT_EQ(out.bytes, sentinel) << "out handle untouched";
            // A refusal leaves only the API part set, which shows the stale OS part was cleared.
            EXPECT_EQ(rec.flags, kErrorPartApi);
            EXPECT_EQ(rec.apiCode, static_cast<std::uint32_t>(c.apiError));
            EXPECT_EQ(rec.osCode, 0u) << "cleared before recording";
        }
    }
}

TEST_F(ApiHandles, EnclosureMakerAsksTheControllersProtocol)
{
    ObjectHandle h;
    fake.protocol = kProtocolSafte;
    // Controller 5, enclosure 2 gives target byte 66, and byte 7 takes the protocol that the query
    // reported.
    ASSERT_EQ(qv_make_enclosure_handle(5, 2, h), 0);
    EXPECT_EQ(h.bytes, (Bytes{4, 5, F, F, 66, F, F, 0}));
    ASSERT_EQ(fake.protocolAsked.size(), 1u);
    // The query is made with a controller handle built from the same controller index, 5.
    EXPECT_EQ(fake.protocolAsked[0].bytes, (Bytes{1, 5, F, F, F, F, F, F}));

    // No enclosure number: nothing to ask.
    ASSERT_EQ(qv_make_enclosure_handle(5, F, h), 0);
    EXPECT_EQ(fake.protocolAsked.size(), 1u);
}

TEST_F(ApiHandles, EnclosureMakerSucceedsWhenTheProtocolQueryFails)
{
    fake.protocolResult = -1;
    ObjectHandle h;
    // The maker still succeeds when the protocol query fails, and it leaves the protocol byte as
    // 0xFF.
    ASSERT_EQ(qv_make_enclosure_handle(1, 0, h), 0);
    EXPECT_EQ(h.bytes, (Bytes{4, 1, F, F, 64, F, F, F}));
    LastErrorRecord rec;
    qv_get_last_error(rec);
    EXPECT_EQ(rec.apiCode, 2u) << "the query's failure stays in the record";
}

TEST_F(ApiHandles, OnlySesElementsAreLocated)
{
    ObjectHandle h;
    // A SAF-TE enclosure never reaches the locate hook.
    ASSERT_EQ(qv_make_fan_handle(handleOf(kSafteEnclosure), 3, h), 0);
    EXPECT_TRUE(fake.located.empty());

    ASSERT_EQ(qv_make_temperature_sensor_handle(handleOf(kSesEnclosure), 13, h), 0);
    ASSERT_EQ(fake.located.size(), 1u);
    // Located after kind and index are set.
    EXPECT_EQ(fake.located[0].bytes, (Bytes{13, 2, 13, F, 67, F, 0x1A, 1}));
    // Index 13 is split by the fake into position 1 (byte 3) in sub-enclosure 1 (byte 5).
    EXPECT_EQ(h.bytes, (Bytes{13, 2, 13, 1, 67, 1, 0x1A, 1}));
}

TEST_F(ApiHandles, FailedLocateFailsTheMakerWithItsError)
{
    fake.locateResult = -1;
    // All-zero bytes, so any write by the failing maker would show.
    ObjectHandle out = handleOf({0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(qv_make_alarm_handle(handleOf(kSesEnclosure), 1, out), -1);
    EXPECT_EQ(out.bytes, (Bytes{0, 0, 0, 0, 0, 0, 0, 0}));
    LastErrorRecord rec;
    qv_get_last_error(rec);
    // The record keeps the locate hook's error 130, and its text is built from that code.
    EXPECT_STREQ(rec.text, "(0x0B:0x0082): Enclosure does not exist");
}

// One decoder call: decode runs it and collects its outputs; expected is only compared when
// apiError is 0.
struct DecodeCase {
    const char* name;
    std::function<int(std::vector<int>&)> decode;
    int apiError;
    std::vector<int> expected;
};

// Widens each output to int, so outputs of different counts and types compare as one vector.
template <typename... Out>
std::vector<int> collect(const Out&... out)
{
    return {static_cast<int>(out)...};
}

// The decoders reject a wrong kind but not out-of-range bytes; controller byte 16 here decodes
// without complaint.
TEST_F(ApiHandles, DecodersCheckOnlyTheKind)
{
    const ObjectHandle controller = handleOf({1, 16, F, F, F, F, F, F});
    const ObjectHandle unit = handleOf({2, 1, F, 4, 5, 3, 4, 7});
    // Kind 12 is a different kind from a unit, so the unit decoder refuses it with 9.
    const ObjectHandle volume = handleOf({12, 1, 2, 1, 5, F, F, F});
    const ObjectHandle drive = handleOf({3, 3, 127, F, F, F, F, F});
    const ObjectHandle phy = handleOf({14, 2, 5, F, F, F, F, F});
    const ObjectHandle enclosure = handleOf({4, 2, F, F, 67, F, 0x1A, 1});
    const ObjectHandle noEnclosure = handleOf({4, 2, F, F, F, F, F, F});
    const ObjectHandle fan = handleOf({5, 2, 7, 1, 67, 0, 0x1A, 1});
    const ObjectHandle fanNoEnclosure = handleOf({5, 2, 7, F, F, F, F, F});
    const ObjectHandle slotNoEnclosure = handleOf({9, 2, 7, F, F, F, F, F});
    // Controller 15 with target byte 79 gives enclosure number 15 * 16 + 15 = 255, the same value
    // as "no enclosure".
    const ObjectHandle lastEnclosure = handleOf({4, 15, F, F, 79, F, F, 0});

    // Every output starts as 0xAA; a refused case collects only a, which must still read 0xAA.
    std::uint8_t a = 0xAA, b = 0xAA, c = 0xAA, d = 0xAA, e = 0xAA;
    auto reset = [&] { a = b = c = d = e = 0xAA; };
    // Enclosure number = controller * 16 + (target byte - 64), so controller 2 with byte 67 gives
    // 35, while the enclosure location gives the pair 2, 3. The port decoder accepts a drive
    // handle because both share kind 3. A fan location is the enclosure number plus the element
    // index from byte 2.
    const std::vector<DecodeCase> cases = {
        {"controller", [&](std::vector<int>& v) { int r = qv_parse_controller_handle(controller, a); v = collect(a); return r; }, 0, {16}},
        {"controller of a unit", [&](std::vector<int>& v) { int r = qv_parse_controller_handle(unit, a); v = collect(a); return r; }, 8, {}},
        // Same order as the maker: controller, third, unit, first, second.
        {"unit", [&](std::vector<int>& v) { int r = qv_parse_unit_handle(unit, a, b, c, d, e); v = collect(a, b, c, d, e); return r; }, 0, {1, 7, 5, 3, 4}},
        {"unit of a volume", [&](std::vector<int>& v) { int r = qv_parse_unit_handle(volume, a, b, c, d, e); v = collect(a); return r; }, 9, {}},
        {"unit number", [&](std::vector<int>& v) { int r = qv_get_unit_number(unit, a); v = collect(a); return r; }, 0, {5}},
        {"unit number of a drive", [&](std::vector<int>& v) { int r = qv_get_unit_number(drive, a); v = collect(a); return r; }, 9, {}},
        {"drive", [&](std::vector<int>& v) { int r = qv_parse_drive_handle(drive, a, b); v = collect(a, b); return r; }, 0, {3, 127}},
        {"port of a drive handle", [&](std::vector<int>& v) { int r = qv_parse_port_handle(drive, a, b); v = collect(a, b); return r; }, 0, {3, 127}},
        {"drive of a phy", [&](std::vector<int>& v) { int r = qv_parse_drive_handle(phy, a, b); v = collect(a); return r; }, 10, {}},
        {"phy", [&](std::vector<int>& v) { int r = qv_parse_phy_handle(phy, a, b); v = collect(a, b); return r; }, 0, {2, 5}},
        {"phy of a port", [&](std::vector<int>& v) { int r = qv_parse_phy_handle(drive, a, b); v = collect(a); return r; }, 11, {}},
        {"enclosure", [&](std::vector<int>& v) { int r = qv_parse_enclosure_handle(enclosure, a, b); v = collect(a, b); return r; }, 0, {2, 3}},
        {"enclosure 0xFF", [&](std::vector<int>& v) { int r = qv_parse_enclosure_handle(noEnclosure, a, b); v = collect(a, b); return r; }, 0, {F, F}},
        {"enclosure of a fan", [&](std::vector<int>& v) { int r = qv_parse_enclosure_handle(fan, a, b); v = collect(a); return r; }, 92, {}},
        {"fan", [&](std::vector<int>& v) { int r = qv_parse_fan_handle(fan, a, b, c); v = collect(a, b, c); return r; }, 0, {2, 3, 7}},
        {"fan without enclosure", [&](std::vector<int>& v) { int r = qv_parse_fan_handle(fanNoEnclosure, a, b, c); v = collect(a, b, c); return r; }, 0, {F, F, F}},
        {"power supply of a fan", [&](std::vector<int>& v) { int r = qv_parse_power_supply_handle(fan, a, b, c); v = collect(a); return r; }, 117, {}},
        {"door lock of a fan", [&](std::vector<int>& v) { int r = qv_parse_door_lock_handle(fan, a, b, c); v = collect(a); return r; }, 94, {}},
        {"alarm of a fan", [&](std::vector<int>& v) { int r = qv_parse_alarm_handle(fan, a, b, c); v = collect(a); return r; }, 95, {}},
        {"slot without enclosure", [&](std::vector<int>& v) { int r = qv_parse_drive_slot_handle(slotNoEnclosure, a, b, c); v = collect(a, b, c); return r; }, 0, {F, F, F}},
        {"sensor of a fan", [&](std::vector<int>& v) { int r = qv_parse_temperature_sensor_handle(fan, a, b, c); v = collect(a); return r; }, 110, {}},
        {"enclosure number", [&](std::vector<int>& v) { int r = qv_get_enclosure_number(enclosure, a); v = collect(a); return r; }, 0, {35}},
        // Controller 15, target 15 collides with "no enclosure".
        {"enclosure number 255", [&](std::vector<int>& v) { int r = qv_get_enclosure_number(lastEnclosure, a); v = collect(a); return r; }, 0, {255}},
        {"enclosure number none", [&](std::vector<int>& v) { int r = qv_get_enclosure_number(noEnclosure, a); v = collect(a); return r; }, 0, {F}},
        {"enclosure number of a fan", [&](std::vector<int>& v) { int r = qv_get_enclosure_number(fan, a); v = collect(a); return r; }, 92, {}},
        {"enclosure location", [&](std::vector<int>& v) { int r = qv_get_enclosure_location(enclosure, a, b); v = collect(a, b); return r; }, 0, {2, 3}},
        {"fan location", [&](std::vector<int>& v) { int r = qv_get_fan_location(fan, a, b); v = collect(a, b); return r; }, 0, {35, 7}},
        {"fan location without enclosure", [&](std::vector<int>& v) { int r = qv_get_fan_location(fanNoEnclosure, a, b); v = collect(a, b); return r; }, 0, {F, 7}},
        {"slot location without enclosure", [&](std::vector<int>& v) { int r = qv_get_drive_slot_location(slotNoEnclosure, a, b); v = collect(a, b); return r; }, 0, {F, F}},
        {"alarm location of a fan", [&](std::vector<int>& v) { int r = qv_get_alarm_location(fan, a, b); v = collect(a); return r; }, 95, {}},
        {"power supply location of a fan", [&](std::vector<int>& v) { int r = qv_get_power_supply_location(fan, a, b); v = collect(a); return r; }, 117, {}},
        {"sensor location of a fan", [&](std::vector<int>& v) { int r = qv_get_temperature_sensor_location(fan, a, b); v = collect(a); return r; }, 110, {}},
        {"door lock location of a fan", [&](std::vector<int>& v) { int r = qv_get_door_lock_location(fan, a, b); v = collect(a); return r; }, 94, {}},
        {"slot location of a fan", [&](std::vector<int>& v) { int r = qv_get_drive_slot_location(fan, a, b); v = collect(a); return r; }, 96, {}},
    };
    for (const DecodeCase& dc : cases) {
        SCOPED_TRACE(dc.name);
        // Restores the sentinels, so values left over from the previous case cannot pass for
        // untouched outputs.
        reset();
        std::vector<int> got;
        const int rc = dc.decode(got);
        LastErrorRecord rec;
        qv_get_last_error(rec);
        if (dc.apiError == 0) {
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(got, dc.expected);
        } else {
            EXPECT_EQ(rc, -1);
            // Failing cases collect only a, so this expects the single sentinel.
            EXPECT_EQ(got, std::vector<int>{0xAA}) << "out-parameters untouched";
            EXPECT_EQ(rec.flags, kErrorPartApi);
            EXPECT_EQ(rec.apiCode, static_cast<std::uint32_t>(dc.apiError));
        }
    }
}

TEST_F(ApiHandles, DriveAndPortHandlesAreTheSame)
{
    ObjectHandle drive, port, converted;
    ASSERT_EQ(qv_make_drive_handle(4, 9, drive), 0);
    ASSERT_EQ(qv_make_port_handle(4, 9, port), 0);
    // Drive and port makers produce identical bytes for the same controller and index.
    EXPECT_EQ(drive, port);

    // The conversion builds a fresh handle from the controller and port bytes.
    ASSERT_EQ(qv_drive_to_port_handle(handleOf({3, 4, 9, 0, 0, 0, 0, 0}), converted), 0);
    EXPECT_EQ(converted, port);

    converted = handleOf({0, 0, 0, 0, 0, 0, 0, 0});
    // A phy handle (kind 14) is refused with the port error 11, and the out handle keeps its
    // zeros.
    EXPECT_EQ(qv_drive_to_port_handle(handleOf({14, 4, 9, F, F, F, F, F}), converted), -1);
    EXPECT_EQ(converted.bytes, (Bytes{0, 0, 0, 0, 0, 0, 0, 0}));
    LastErrorRecord rec;
    qv_get_last_error(rec);
    EXPECT_EQ(rec.apiCode, 11u);
}

TEST_F(ApiHandles, ElementToEnclosureKeepsEveryOtherByteAndNeverTouchesTheRecord)
{
    staleError();
    ObjectHandle enclosure;
    // Only the kind byte changes to 4; the element index and location bytes are kept as they are.
    EXPECT_EQ(qv_element_to_enclosure_handle(handleOf({9, 2, 12, 0, 67, 1, 0x1A, 1}), enclosure), 0);
    EXPECT_EQ(enclosure.bytes, (Bytes{4, 2, 12, 0, 67, 1, 0x1A, 1}));
    // Even a controller handle is converted without error, and the stale OS error 13 remains in
    // the record.
    EXPECT_EQ(qv_element_to_enclosure_handle(handleOf({1, 0, 0, 0, 0, 0, 0, 0}), enclosure), 0);
    LastErrorRecord rec;
    qv_get_last_error(rec);
    EXPECT_EQ(rec.flags, kErrorPartOs);
    EXPECT_EQ(rec.osCode, 13u);
}

TEST_F(ApiHandles, IndexChecksForLaterLookups)
{
    // Controller indices 0..15 are valid.
    EXPECT_TRUE(isValidControllerIndex(15));
    EXPECT_FALSE(isValidControllerIndex(16));
    EXPECT_FALSE(isValidControllerIndex(0xFF));

    std::uint8_t controller = 0, target = 0;
    // Gives the controller from byte 1 and target byte minus 64 (79 gives 15); it refuses
    // controller 16, target byte 80 and 0xFF.
    EXPECT_TRUE(enclosureTargetOf(handleOf({9, 15, 0, F, 79, F, F, 1}), controller, target));
    EXPECT_EQ(controller, 15);
    EXPECT_EQ(target, 15);
    EXPECT_FALSE(enclosureTargetOf(handleOf({9, 16, 0, F, 64, F, F, 1}), controller, target));
    EXPECT_FALSE(enclosureTargetOf(handleOf({9, 0, 0, F, 80, F, F, 1}), controller, target));
    EXPECT_FALSE(enclosureTargetOf(handleOf({9, 0, 0, F, F, F, F, 1}), controller, target));
}

TEST_F(ApiHandles, ListsHoldTheirHandlesThenTheCount)
{
    // The count follows the handles at 8 bytes each: 16, 32 and 128 handles give 128, 256 and
    // 1024.
    EXPECT_EQ(offsetof(HandleList16, count), 128u);
    EXPECT_EQ(offsetof(HandleList32, count), 256u);
    EXPECT_EQ(offsetof(HandleList128, count), 1024u);

    HandleList128 list;
    // Fills the list with 0x11 so that the check below proves the clear writes 0xFF over every
    // handle byte and zeroes the count.
    std::memset(&list, 0x11, sizeof list);
    clearHandleList(list);
    unsigned char raw[sizeof list];
    std::memcpy(raw, &list, sizeof list);
    for (std::size_t i = 0; i < 1024; ++i) ASSERT_EQ(raw[i], 0xFF) << i;
    EXPECT_EQ(list.count, 0u);

    HandleList16 small;
    clearHandleList(small);
    ObjectHandle h;
    for (std::uint8_t i = 0; i < 16; ++i) {
        ASSERT_EQ(qv_make_controller_handle(i, h), 0);
        ASSERT_TRUE(appendHandle(small, h));
    }
    // A 17th append is refused, and the count stays at 16.
    EXPECT_FALSE(appendHandle(small, h));
    EXPECT_EQ(small.count, 16u);
    EXPECT_EQ(small.handles[15].bytes, (Bytes{1, 15, F, F, F, F, F, F}));

    // A count from elsewhere that is already past the end appends nothing.
    small.count = 0xFFFFFFFF;
    EXPECT_FALSE(appendHandle(small, h));
}

}  // namespace
