// The enclosure operations against simulated SES and SAF-TE enclosures, above
// all what they do with counts, lengths and positions the enclosure reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "api/EnclosureDiscovery.h"
#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/EnclosurePages.h"
#include "sim/TestSupport.h"

namespace {

std::string sesEnclosure(int target, const std::string& elements, const std::string& more = "")
{
    return R"({"target": )" + std::to_string(target) + R"(, "protocol": "ses", "kind": 2, "product": "QV-T",)" + more +
           R"( "subenclosures": [{"elements": [)" + elements + "]}]}";
}

const char* kFans = R"({"type": 14, "items": ["01 00 00 00"]},
                       {"type": 3, "items": ["01 00 fa 23", "81 00 fa 23"]})";

class EnclosureOps : public ::testing::Test {
protected:
    void install(const std::string& enclosures, const std::string& faults = "[]", unsigned host = 0)
    {
        sim::installMachine(R"({"controllers": [{"driver": "qv-nv", "host": )" + std::to_string(host) +
                            R"(, "enclosures": [)" + enclosures + R"(]}], "faults": )" + faults + "}");
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        ASSERT_EQ(list.count, 1u);
        controller = list.handles[0];
    }
    HandleList16 enclosures()
    {
        HandleList16 list;
        std::memset(&list, 0xFF, sizeof list);
        list.count = 0;
        EXPECT_EQ(qv_get_enclosure_list(controller, list), 0);
        return list;
    }
    HandleList16 fans(const ObjectHandle& enclosure)
    {
        HandleList16 list;
        EXPECT_EQ(qv_get_fan_list(enclosure, list), 0);
        return list;
    }
    static std::uint32_t apiCode() { return lastErrorRecord().apiCode; }
    // An answer that did not arrive whole fails as its transfer does.
    static bool cutShort() { return lastErrorRecord().apiCode == 0 && lastErrorRecord().osCode == EIO; }
    void TearDown() override { EXPECT_EQ(sim::simPlatform().openCount(), 0u); }

    ObjectHandle controller{};
};

std::string items(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + R"("05 00 00 00")";
    return s;
}

TEST_F(EnclosureOps, RepeatedHeadersNumberEachTypeAcrossThemAndClampAtTheByte)
{
    // Fan k runs at speed code k + 1 and supply k reports DC bits 2 * k, so
    // that every element read shows where it was taken from.
    install(sesEnclosure(3, R"({"type": 3, "items": ["01 00 00 21", "01 00 00 22"]},
                               {"type": 2, "items": ["01 00 00 20", "01 00 02 20"]},
                               {"type": 3, "items": ["01 00 00 23", "01 00 00 24", "01 00 00 25"]},
                               {"type": 2, "items": ["01 00 04 20", "01 00 06 20", "01 00 08 20"]},
                               {"type": 23, "items": [)" + items(200) + R"(]},
                               {"type": 23, "items": [)" + items(100) + "]}"));
    HandleList16 list = enclosures();
    ASSERT_EQ(list.count, 1u);
    EXPECT_EQ(list.handles[0].bytes[4], 67);
    std::int32_t count = 0;
    ASSERT_EQ(qv_get_fan_count(list.handles[0], count), 0);
    EXPECT_EQ(count, 5);
    ASSERT_EQ(qv_get_power_supply_count(list.handles[0], count), 0);
    EXPECT_EQ(count, 5);
    HandleList16 f = fans(list.handles[0]);
    ASSERT_EQ(f.count, 5u);
    for (std::uint32_t k = 0; k < 5; ++k) {
        std::uint8_t step = 0;
        ASSERT_EQ(qv_get_fan_speed_step(f.handles[k], step), 0) << k;
        EXPECT_EQ(step, k + 1) << k;
    }
    std::uint8_t steps[16] = {};
    ASSERT_EQ(qv_get_fan_speed_list(steps, sizeof steps, nullptr, 0, f), 0);
    EXPECT_EQ(std::string(steps, steps + 5), std::string("\x01\x02\x03\x04\x05"));
    HandleList16 supplies;
    ASSERT_EQ(qv_get_power_supply_list(list.handles[0], supplies), 0);
    ASSERT_EQ(supplies.count, 5u);
    for (std::uint32_t k = 0; k < 5; ++k) {
        std::uint8_t dc = 0xFF;
        ASSERT_EQ(qv_get_power_supply_dc_status(supplies.handles[k], dc), 0) << k;
        EXPECT_EQ(dc, 2 * k) << k;
    }
    // The last fan's speed is written onto the last fan, not onto a supply.
    ASSERT_EQ(qv_set_fan_speed(f.handles[4], 7), 0);
    std::uint8_t step = 0, dc = 0;
    ASSERT_EQ(qv_get_fan_speed_step(f.handles[4], step), 0);
    EXPECT_EQ(step, 7);
    ASSERT_EQ(qv_get_power_supply_dc_status(supplies.handles[2], dc), 0);
    EXPECT_EQ(dc, 4);
    ASSERT_EQ(qv_get_drive_slot_count(list.handles[0], count), 0);
    EXPECT_EQ(count, 255);  // 300 does not fit the byte
    HandleList128 slots;
    EXPECT_EQ(qv_get_drive_slot_list(list.handles[0], slots), -1);  // no room for 255 slot handles
    EXPECT_EQ(apiCode(), 96u);
}

TEST_F(EnclosureOps, AStatusPageShorterThanTheConfigurationNamesNoElement)
{
    // The status page stops before the second fan: its bytes are never read
    // from past what arrived.
    install(sesEnclosure(0, kFans, R"( "raw": {"page2": "02 00 00 0c 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00"},)"));
    HandleList16 list = enclosures();
    HandleList16 f = fans(list.handles[0]);
    ASSERT_EQ(f.count, 2u);
    std::uint8_t status = 0;
    EXPECT_EQ(qv_get_fan_status(f.handles[1], status), -1);
    EXPECT_EQ(apiCode(), 127u);
    std::uint8_t statuses[16] = {};
    EXPECT_EQ(qv_get_fan_status_list(statuses, sizeof statuses, f), -1);
    EXPECT_EQ(apiCode(), 127u);
}

TEST_F(EnclosureOps, AnIndexPastItsTypeNeverReadsAnotherTypesElement)
{
    install(sesEnclosure(0, std::string(kFans) + R"(, {"type": 4, "items": ["01 00 2d 00"]})"));
    HandleList16 list = enclosures();
    ObjectHandle fan;
    ASSERT_EQ(qv_make_fan_handle(list.handles[0], 3, fan), 0);  // the sensor's overall element lies there
    std::uint8_t status = 0;
    EXPECT_EQ(qv_get_fan_status(fan, status), -1);
    EXPECT_EQ(apiCode(), 127u);
}

TEST_F(EnclosureOps, AConfigurationWithHeadersPastThePageIsNotCached)
{
    install(sesEnclosure(0, kFans, R"( "raw": {"page1": "01 00 00 2c 00 00 00 00 11 00 09 24 00 00 00 00 00 00 00 00 51 55 56 45 58 20 20 20 51 56 2d 54 20 20 20 20 20 20 20 20 20 20 20 20 30 31 30 30"},)"));
    HandleList16 list = enclosures();
    ASSERT_EQ(list.count, 1u);  // listed, but its elements cannot be placed
    std::int32_t count = 0;
    // Not cached, for the reason the configuration could not be taken in.
    EXPECT_EQ(qv_get_fan_count(list.handles[0], count), -1);
    EXPECT_EQ(apiCode(), 127u);

    // More headers of known types than the cache keeps: not cached either,
    // rather than elements that cannot be reached.
    std::string headers;
    for (int i = 0; i < 17; ++i) headers += std::string(i ? "," : "") + R"({"type": 3, "items": ["01 00 00 21"]})";
    install(sesEnclosure(0, headers));
    list = enclosures();
    ASSERT_EQ(list.count, 1u);
    EXPECT_EQ(qv_get_fan_count(list.handles[0], count), -1);
    EXPECT_EQ(apiCode(), 127u);
}

TEST_F(EnclosureOps, HelpTextIsCutToThePageBufferAndALengthQueryTouchesNoBuffer)
{
    // The page announces 65535 bytes and sends more than the buffer holds.
    install(sesEnclosure(0, kFans, R"( "helpText": "abc", "raw": {"page3": "03 00 ff ff )" + std::string(2 * 2100, '6') + R"("},)"));
    HandleList16 list = enclosures();
    std::int32_t length = 0;
    EXPECT_EQ(qv_get_enclosure_help_text(list.handles[0], nullptr, length), -1);
    EXPECT_EQ(apiCode(), 116u);
    ASSERT_EQ(length, 2044);  // the page buffer, not the 65535 announced
    std::string text(static_cast<std::size_t>(length), '\0');
    EXPECT_EQ(qv_get_enclosure_help_text(list.handles[0], &text[0], length), 0);
    EXPECT_EQ(text, std::string(2044, 'f'));
}

TEST_F(EnclosureOps, SerialNumberIsAtMost128Bytes)
{
    install(sesEnclosure(0, kFans, R"( "raw": {"vpd80": "0d 80 00 c8 41 42"},)"));
    HandleList16 list = enclosures();
    std::uint8_t serial[129];
    std::memset(serial, 0x5A, sizeof serial);
    ASSERT_EQ(qv_get_enclosure_serial_number(list.handles[0], serial), 0);
    EXPECT_EQ(serial[0], 'A');
    EXPECT_EQ(serial[127], 0);
    EXPECT_EQ(serial[128], 0x5A);
}

TEST_F(EnclosureOps, AControlPageSelectsOnlyTheElementAskedFor)
{
    // The second fan reports a predicted failure (bit 7 of its first byte),
    // which on the control page would select it.
    install(sesEnclosure(0, kFans));
    HandleList16 f = fans(enclosures().handles[0]);
    ASSERT_EQ(qv_set_fan_identify(f.handles[0], 1), 0);
    int selected = 0;
    for (const auto& r : sim::simPlatform().requests("ioctl")) {
        if (r.in.size() < 1536 + 24 || r.in[512 + 128] != 0x10 || r.in[512 + 136] != 0x1D) continue;
        for (std::size_t at = 1536 + 8; at + 4 <= r.in.size(); at += 4) selected += (r.in[at] & 0x80) ? 1 : 0;
    }
    EXPECT_EQ(selected, 1);
    std::uint8_t on = 9;
    ASSERT_EQ(qv_get_fan_identify(f.handles[1], on), 0);
    EXPECT_EQ(on, 0);
}

TEST_F(EnclosureOps, TheCapabilityProbeRestoresTheFirstReadingWhenALaterStepFails)
{
    // Status page reads: the first reading, the identify request, then the
    // second reading, which fails.
    install(sesEnclosure(0, kFans),
            R"([{"call": "controller", "opcode": 16, "scsi": 28, "page": 2, "nth": 3, "count": 1, "error": 266}])");
    HandleList16 f = fans(enclosures().handles[0]);
    std::int32_t capable = 7;
    EXPECT_EQ(qv_get_identify_capability(f.handles[0], capable), -1);
    std::uint8_t on = 9;
    ASSERT_EQ(qv_get_fan_identify(f.handles[0], on), 0);
    EXPECT_EQ(on, 0);
}

TEST_F(EnclosureOps, ACapabilityProbeThatCannotRestoreSaysSo)
{
    // The read-back fails: the first reading goes back and the answer is
    // left unwritten. The restoring write (the second SEND DIAGNOSTIC) is
    // tried again when it is refused: refused once, the second try puts the
    // indicator back; refused twice, alone or after a failed read-back, the
    // probe fails with the refusal and says the indicator is left on.
    const char* kReadBack = R"({"call": "controller", "opcode": 16, "scsi": 28, "page": 2, "nth": 3, "error": 266})";
    const char* kRestore = R"({"call": "controller", "opcode": 16, "scsi": 29, "nth": 2, "error": 266})";
    const char* kRestoreTwice =
        R"({"call": "controller", "opcode": 16, "scsi": 29, "nth": 2, "count": 2, "error": 266})";
    const struct {
        std::string faults;
        int result;
        std::int32_t capable;
        std::uint8_t on;
    } cases[] = {
        {std::string("[") + kReadBack + "]", -1, 7, 0},
        {std::string("[") + kRestore + "]", 0, 1, 0},
        {std::string("[") + kReadBack + "," + kRestore + "]", -1, 7, 0},
        {std::string("[") + kRestoreTwice + "]", -1, kIdentifyLeftChanged, 1},
        {std::string("[") + kReadBack + "," + kRestoreTwice + "]", -1, kIdentifyLeftChanged, 1},
    };
    for (const auto& c : cases) {
        install(sesEnclosure(0, kFans), c.faults);
        HandleList16 f = fans(enclosures().handles[0]);
        std::int32_t capable = 7;
        EXPECT_EQ(qv_get_identify_capability(f.handles[0], capable), c.result) << c.faults;
        EXPECT_EQ(capable, c.capable) << c.faults;
        if (c.result != 0) {
            EXPECT_EQ(lastErrorRecord().controllerCode, 266u) << c.faults;
        }
        std::uint8_t on = 9;
        ASSERT_EQ(qv_get_fan_identify(f.handles[0], on), 0);
        EXPECT_EQ(on, c.on) << c.faults;
    }
}

// A byte of the element each SEND DIAGNOSTIC selected, in order.
std::vector<int> encOpsSelectedByte(std::size_t index)
{
    std::vector<int> out;
    for (const auto& r : sim::simPlatform().requests("ioctl")) {
        if (r.in.size() < 1536 + 24 || r.in[512 + 128] != 0x10 || r.in[512 + 136] != 0x1D) continue;
        for (std::size_t at = 1536 + 8; at + 4 <= r.in.size(); at += 4)
            if (r.in[at] & 0x80) out.push_back(r.in[at + index]);
    }
    return out;
}

TEST_F(EnclosureOps, IdentifyAsksEveryFanAndSupplyToStayAsItIs)
{
    // Fans and supplies that run without having been requested on (byte 3
    // bit 5 clear), one of each off (bit 4): identify asks the running ones
    // on, the off ones off, and changes no other bit of byte 3.
    install(sesEnclosure(0, R"({"type": 14, "items": ["01 00 00 00"]},
                               {"type": 3, "items": ["01 01 f4 03", "01 00 00 10", "01 00 c8 62"]},
                               {"type": 2, "items": ["01 00 00 00", "01 00 00 10"]},
                               {"type": 4, "items": ["01 00 2d 00"]})"));
    const ObjectHandle e = enclosures().handles[0];
    HandleList16 f = fans(e), supplies;
    ASSERT_EQ(qv_get_power_supply_list(e, supplies), 0);
    HandleList32 sensors;
    ASSERT_EQ(qv_get_temp_sensor_list(e, sensors), 0);
    std::int32_t capable = 0;
    for (std::uint32_t k = 0; k < 3; ++k) {
        ASSERT_EQ(qv_get_identify_capability(f.handles[k], capable), 0);
        EXPECT_EQ(capable, 1);
        ASSERT_EQ(qv_set_fan_identify(f.handles[k], 1), 0);
    }
    for (std::uint32_t k = 0; k < 2; ++k) {
        ASSERT_EQ(qv_get_identify_capability(supplies.handles[k], capable), 0);
        ASSERT_EQ(qv_set_power_supply_identify(supplies.handles[k], 1), 0);
    }
    ASSERT_EQ(qv_set_temp_sensor_identify(sensors.handles[0], 1), 0);
    const std::vector<int> sent = encOpsSelectedByte(3);
    const std::vector<int> want = {0x23, 0x23, 0x23, 0x10, 0x10, 0x10, 0x62, 0x62, 0x62,
                                   0x20, 0x20, 0x20, 0x10, 0x10, 0x10, 0x00};
    EXPECT_EQ(sent, want);
    const std::uint8_t fanStatus[] = {0, 3, 1}, supplyStatus[] = {0, 3};
    const std::int32_t rpm[] = {5000, 0, 2000};
    for (std::uint32_t k = 0; k < 3; ++k) {
        std::uint8_t status = 9;
        std::int32_t r = -1;
        ASSERT_EQ(qv_get_fan_status(f.handles[k], status), 0);
        EXPECT_EQ(status, fanStatus[k]) << k;
        if (k == 1) continue;  // off: no speed to read
        ASSERT_EQ(qv_get_fan_rpm(f.handles[k], r), 0) << k;
        EXPECT_EQ(r, rpm[k]) << k;
    }
    for (std::uint32_t k = 0; k < 2; ++k) {
        std::uint8_t status = 9;
        ASSERT_EQ(qv_get_power_supply_status(supplies.handles[k], status), 0);
        EXPECT_EQ(status, supplyStatus[k]) << k;
    }
}

TEST_F(EnclosureOps, EnclosureIdentifyRequestsNoPowerCycle)
{
    // A power cycle is pending (status byte 2 counts down to it): identify
    // and its check send byte 2 as "no power cycle request", not the count.
    install(sesEnclosure(0, R"({"type": 14, "items": ["01 00 a5 00"]},
                               {"type": 3, "items": ["01 01 f4 23"]})"));
    const ObjectHandle e = enclosures().handles[0];
    std::int32_t capable = 0;
    ASSERT_EQ(qv_get_identify_capability(e, capable), 0);
    ASSERT_EQ(qv_set_enclosure_identify(e, 1), 0);
    ASSERT_EQ(qv_set_enclosure_identify(e, 0), 0);
    EXPECT_EQ(encOpsSelectedByte(2), std::vector<int>(4, 0));
}

TEST_F(EnclosureOps, AFanAndASupplyThatStoppedWhileRequestedOnKeepTheirRequest)
{
    // Both report failed, requested on and off (byte 3 0x70). The capability
    // probe, identify on and identify off send the status page back as read,
    // only the element selected, its run request kept: byte 3 stays 0x70.
    install(sesEnclosure(0, R"({"type": 14, "items": ["01 00 00 00"]},
                               {"type": 3, "items": ["02 00 00 70", "01 00 fa 23"]},
                               {"type": 2, "items": ["02 00 00 70", "01 00 00 20"]})"));
    const ObjectHandle e = enclosures().handles[0];
    HandleList16 f = fans(e), supplies;
    ASSERT_EQ(qv_get_power_supply_list(e, supplies), 0);
    sim::simPlatform().clearRequests();
    std::int32_t capable = 0;
    ASSERT_EQ(qv_get_identify_capability(f.handles[0], capable), 0);
    EXPECT_EQ(capable, 1);
    ASSERT_EQ(qv_set_fan_identify(f.handles[0], 1), 0);
    ASSERT_EQ(qv_set_fan_identify(f.handles[0], 0), 0);
    ASSERT_EQ(qv_get_identify_capability(supplies.handles[0], capable), 0);
    ASSERT_EQ(qv_set_power_supply_identify(supplies.handles[0], 1), 0);
    ASSERT_EQ(qv_set_power_supply_identify(supplies.handles[0], 0), 0);

    // Each control page sent, in hex.
    std::vector<std::string> sent;
    for (const auto& r : sim::simPlatform().requests("ioctl")) {
        if (r.in.size() < 1536 + 40 || r.in[512 + 128] != 0x10 || r.in[512 + 136] != 0x1D) continue;
        std::string hex;
        for (std::size_t i = 0; i < 40; ++i) {
            static const char digits[] = "0123456789abcdef";
            hex += std::string(i ? " " : "") + digits[r.in[1536 + i] >> 4] + digits[r.in[1536 + i] & 15];
        }
        sent.push_back(hex);
    }
    // Page 2 as read, with the element selected and its identify bit: the
    // header, then each type's overall element and its elements.
    auto page = [](bool fan, bool identify) {
        const std::string fan0 = fan ? (identify ? "82 80 00 70" : "82 00 00 70") : "02 00 00 70";
        const std::string supply0 = fan ? "02 00 00 70" : (identify ? "82 80 00 70" : "82 00 00 70");
        return "02 00 00 24 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 " + fan0 +
               " 01 00 fa 23 00 00 00 00 " + supply0 + " 01 00 00 20";
    };
    // Each probe: on, then the first reading back; then the setting.
    const std::vector<std::string> want = {page(true, true),  page(true, false),  page(true, true),  page(true, false),
                                           page(false, true), page(false, false), page(false, true), page(false, false)};
    EXPECT_EQ(sent, want);
    std::uint8_t status = 9;
    ASSERT_EQ(qv_get_fan_status(f.handles[0], status), 0);
    EXPECT_EQ(status, 1);
}

TEST_F(EnclosureOps, ReadsTouchNoBytePastTheLengthGiven)
{
    // A buffer shorter than a page: nothing past the length given is written.
    install(R"({"target": 1, "protocol": "saf-te", "fans": [{"status": 0}]})");
    const ObjectHandle safte = enclosures().handles[0];
    install(sesEnclosure(0, kFans));
    const ObjectHandle ses = enclosures().handles[0];
    for (int length : {0, 3, 64}) {
        std::vector<std::uint8_t> buffer(2048, 0xA5);
        familyHeron().receiveDiagnosticPage(ses, 2, buffer.data(), length);
        EXPECT_EQ(std::count(buffer.begin() + length, buffer.end(), 0xA5), 2048 - length) << length;
    }
    install(R"({"target": 1, "protocol": "saf-te", "fans": [{"status": 0}]})");
    ASSERT_EQ(enclosures().count, 1u);
    for (int length : {0, 3, 64}) {
        std::vector<std::uint8_t> buffer(2048, 0xA5);
        EXPECT_EQ(familyHeron().readBuffer(safte, 0, buffer.data(), length), 0) << length;
        EXPECT_EQ(std::count(buffer.begin() + length, buffer.end(), 0xA5), 2048 - length) << length;
    }
    install(sesEnclosure(0, kFans));
    ASSERT_EQ(enclosures().count, 1u);
    std::vector<std::uint8_t> page(2);
    EXPECT_EQ(familyHeron().receiveDiagnosticPage(ses, 2, page.data(), 0), -1);
    EXPECT_EQ(apiCode(), 126u);
}

// The enclosure commands of a given SCSI opcode the tool sent.
std::size_t sentScsi(std::uint8_t opcode)
{
    std::size_t n = 0;
    for (const auto& r : sim::simPlatform().requests("ioctl"))
        n += r.in.size() >= 1536 && r.in[512 + 128] == 0x10 && r.in[512 + 136] == opcode ? 1 : 0;
    return n;
}

TEST_F(EnclosureOps, ElementsPastWhatTheStatusPageDeliveredAreNeitherReadNorWritten)
{
    // The page says it holds every element but arrives cut: inside the
    // slots' overall element, or inside the slot itself. Every element from
    // the slot on fails as not there, and nothing is sent to any of them,
    // the identify checks included; the enclosure element before the cut
    // reads as it is.
    for (unsigned cut : {18u, 22u}) {
        install(sesEnclosure(0, R"({"type": 14, "items": ["01 00 00 00"]}, {"type": 23, "items": ["01 00 00 00"]},
                                   {"type": 3, "items": ["01 00 fa 23"]}, {"type": 4, "items": ["01 00 2d 00"]},
                                   {"type": 2, "items": ["01 00 00 10"]}, {"type": 5, "items": ["01 00 00 00"]},
                                   {"type": 6, "items": ["01 00 00 00"]})"),
                R"([{"call": "enclosure", "scsi": 28, "page": 2, "bytes": )" + std::to_string(cut) +
                    R"(, "count": -1}])");
        const ObjectHandle e = enclosures().handles[0];
        HandleList16 f = fans(e), supplies, locks, alarms;
        HandleList32 sensors;
        HandleList128 slots;
        ASSERT_EQ(qv_get_power_supply_list(e, supplies), 0);
        ASSERT_EQ(qv_get_door_lock_list(e, locks), 0);
        ASSERT_EQ(qv_get_alarm_list(e, alarms), 0);
        ASSERT_EQ(qv_get_temp_sensor_list(e, sensors), 0);
        ASSERT_EQ(qv_get_drive_slot_list(e, slots), 0);
        const ObjectHandle fan = f.handles[0], supply = supplies.handles[0], sensor = sensors.handles[0];
        const ObjectHandle slot = slots.handles[0], lock = locks.handles[0], alarm = alarms.handles[0];
        FamilyHeron& heron = familyHeron();
        std::uint8_t b = 0, list[32] = {};
        std::int32_t i = 0, ints[128] = {};
        std::uint32_t u = 0;
        const struct {
            const char* what;
            std::function<int()> call;
        } calls[] = {
            {"fan status", [&] { return qv_get_fan_status(fan, b); }},
            {"fan step", [&] { return qv_get_fan_speed_step(fan, b); }},
            {"fan rpm", [&] { return qv_get_fan_rpm(fan, i); }},
            {"fan identify", [&] { return qv_get_fan_identify(fan, b); }},
            {"fan speed", [&] { return qv_set_fan_speed(fan, 5); }},
            {"fan switch", [&] { return heron.switchFan(fan, 1); }},
            {"fan set identify", [&] { return qv_set_fan_identify(fan, 1); }},
            {"fan check", [&] { return qv_get_identify_capability(fan, i); }},
            {"fan list", [&] { return qv_get_fan_speed_list(list, 16, ints, 64, f); }},
            {"supply status", [&] { return qv_get_power_supply_status(supply, b); }},
            {"supply dc", [&] { return qv_get_power_supply_dc_status(supply, b); }},
            {"supply identify", [&] { return qv_get_power_supply_identify(supply, b); }},
            {"supply switch", [&] { return heron.switchPowerSupply(supply, 1); }},
            {"supply set identify", [&] { return qv_set_power_supply_identify(supply, 1); }},
            {"supply check", [&] { return qv_get_identify_capability(supply, i); }},
            {"supply list", [&] { return qv_get_power_supply_status_list(list, 16, list + 16, 16, supplies); }},
            {"sensor status", [&] { return qv_get_temp_sensor_status(sensor, b); }},
            {"sensor temperature", [&] { return qv_get_temperature(sensor, i); }},
            {"sensor flags", [&] { return qv_get_temp_sensor_threshold_flags(sensor, b); }},
            {"sensor set identify", [&] { return qv_set_temp_sensor_identify(sensor, 1); }},
            {"sensor check", [&] { return qv_get_identify_capability(sensor, i); }},
            {"sensor list", [&] { return qv_get_temperature_list(ints, 128, sensors); }},
            {"slot status", [&] { return qv_get_drive_slot_status(slot, u); }},
            {"slot identify", [&] { return qv_get_drive_slot_identify(slot, b); }},
            {"slot set identify", [&] { return qv_set_drive_slot_identify(slot, 1); }},
            {"slot list", [&] { return qv_get_drive_slot_status_list(ints, 512, slots); }},
            {"door status", [&] { return qv_get_door_lock_status(lock, i); }},
            {"door set identify", [&] { return heron.setDoorLockIdentify(lock, 1); }},
            {"door check", [&] { return qv_get_identify_capability(lock, i); }},
            {"alarm status", [&] { return qv_get_alarm_status(alarm, i); }},
            {"alarm sound", [&] { return heron.setAlarmSound(alarm, 1); }},
            {"alarm check", [&] { return qv_get_identify_capability(alarm, i); }},
        };
        for (const auto& c : calls) {
            EXPECT_EQ(c.call(), -1) << c.what << ", cut at " << cut;
            EXPECT_TRUE(cutShort()) << c.what << ", cut at " << cut;
        }
        EXPECT_EQ(sentScsi(0x1D), 0u) << cut;
        ASSERT_EQ(qv_get_enclosure_status(e, u), 0) << cut;
        EXPECT_EQ(u, 1u) << cut;
    }
}

TEST_F(EnclosureOps, SafteBytesPastWhatABufferDeliveredAreNeitherReadNorWritten)
{
    // Each buffer cut before the bytes the call needs: the call fails as
    // the element not being there, nothing is written back, and a byte
    // before the cut reads as it is.
    const char* kSafte = R"({"target": 0, "protocol": "saf-te", "fans": [{"status": 1}], "supplies": [0],
        "slots": [{"port": 0}, {"port": 1}], "doorLock": 0, "alarm": 0, "temperatures": [45], "flags": [0, 0, 0]})";
    auto safte = [&](unsigned buffer, unsigned bytes) {
        sim::installMachine(std::string(R"({"controllers": [{"driver": "qv-heron", "host": 0, "enclosures": [)") +
                            kSafte + R"(], "firmware": {"params": {"architectureId": 7, "portCount": 2},
                            "drives": [{"port": 0}, {"port": 1}]}}], "faults": [{"call": "enclosure", "scsi": 60,
                            "page": )" + std::to_string(buffer) + R"(, "bytes": )" + std::to_string(bytes) +
                            R"(, "count": -1}]})");
        ControllerList list;
        EXPECT_EQ(qv_get_controller_list(list), 0);
        controller = list.handles[0];
        return enclosures().handles[0];
    };
    auto element = [](int (*maker)(ObjectHandle, std::uint8_t, ObjectHandle&), ObjectHandle e, std::uint8_t k) {
        ObjectHandle h;
        EXPECT_EQ(maker(e, k, h), 0);
        return h;
    };
    FamilyHeron& heron = familyHeron();
    std::uint8_t b = 0;
    std::int32_t i = 0;
    std::uint32_t u = 0;
    ObjectHandle port, slot;
    ASSERT_EQ(qv_make_drive_handle(0, 1, port), 0);

    // Global flags cut after their second byte.
    ObjectHandle e = safte(5, 2);
    EXPECT_EQ(heron.setAlarmSound(element(qv_make_alarm_handle, e, 0), 1), -1);
    EXPECT_TRUE(cutShort());
    EXPECT_EQ(heron.setDoorLock(element(qv_make_door_lock_handle, e, 0), 1), -1);
    EXPECT_TRUE(cutShort());

    // Slot status cut after the first slot's word.
    e = safte(4, 4);
    ASSERT_EQ(qv_get_drive_slot_status(element(qv_make_drive_slot_handle, e, 0), u), 0);
    EXPECT_EQ(u, 9u);
    EXPECT_EQ(qv_get_drive_slot_status(element(qv_make_drive_slot_handle, e, 1), u), -1);
    EXPECT_EQ(qv_set_drive_slot_identify(element(qv_make_drive_slot_handle, e, 1), 1), -1);
    EXPECT_TRUE(cutShort());
    EXPECT_EQ(qv_get_drive_slot_identify(element(qv_make_drive_slot_handle, e, 0), b), -1);
    EXPECT_EQ(qv_get_port_slot(port, slot), -1);  // the slot that did not arrive may hold it
    EXPECT_TRUE(cutShort());
    EXPECT_EQ(sentScsi(0x3B), 0u);

    // Enclosure status cut after the slots' ports.
    e = safte(1, 4);
    ASSERT_EQ(qv_get_fan_status(element(qv_make_fan_handle, e, 0), b), 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(qv_get_door_lock_status(element(qv_make_door_lock_handle, e, 0), i), -1);
    EXPECT_EQ(qv_get_alarm_status(element(qv_make_alarm_handle, e, 0), i), -1);
    EXPECT_EQ(qv_get_temperature(element(qv_make_temperature_sensor_handle, e, 0), i), -1);
    EXPECT_TRUE(cutShort());

    // A configuration without its counts counts nothing.
    e = safte(0, 6);
    EXPECT_EQ(qv_get_fan_count(e, i), -1);
    EXPECT_TRUE(cutShort());
}

// Every answer cut short at every length, the cut lasting (so the second
// read of an answer that ends in 0xFF is cut too): a call answers the
// whole answer's value exactly when the bytes it reads arrived, and fails
// otherwise; the answers end in 0xFF, which a whole read shows as it is.
TEST_F(EnclosureOps, AnswersCutShortAtEveryLengthAreReadWholeOrFail)
{
    struct Read {
        const char* what;
        std::size_t end;  // the bytes of the answer the call needs
        std::function<int(std::int64_t&)> call;
    };
    auto sweep = [&](const std::string& what, std::size_t length, const std::function<void(int cut)>& installCut,
                     const std::function<std::vector<Read>()>& reads) {
        installCut(-1);
        std::vector<std::int64_t> whole;
        for (const Read& r : reads()) {
            std::int64_t v = 0;
            EXPECT_EQ(r.call(v), 0) << what << ": " << r.what;
            whole.push_back(v);
        }
        for (std::size_t cut = 0; cut < length; ++cut) {
            installCut(static_cast<int>(cut));
            const std::vector<Read> rs = reads();
            for (std::size_t i = 0; i < rs.size(); ++i) {
                std::int64_t v = -1;
                const int result = rs[i].call(v);
                if (cut >= rs[i].end) {
                    EXPECT_EQ(result, 0) << what << ": " << rs[i].what << ", cut at " << cut;
                    EXPECT_EQ(v, whole[i]) << what << ": " << rs[i].what << ", cut at " << cut;
                } else {
                    EXPECT_EQ(result, -1) << what << ": " << rs[i].what << ", cut at " << cut;
                }
            }
        }
        return whole;
    };
    auto fault = [](const char* key, int cut) {
        return cut < 0 ? std::string("[]") : std::string(R"([{"call": "enclosure", )") + key + R"(, "bytes": )" +
                                                 std::to_string(cut) + R"(, "count": -1}])";
    };
    auto element = [](int (*maker)(ObjectHandle, std::uint8_t, ObjectHandle&), ObjectHandle e, std::uint8_t k) {
        ObjectHandle h;
        EXPECT_EQ(maker(e, k, h), 0);
        return h;
    };
    auto byte = [](std::uint8_t& out, std::int64_t& v, int result) {
        v = out;
        return result;
    };

    // SES status page of 36 bytes: the enclosure element ends at 16, the
    // slots at 24 and 28 (the second holding a failed drive the enclosure
    // bypassed), the sensor at 36, its threshold byte 0xFF.
    ObjectHandle e;
    std::vector<std::int64_t> whole = sweep(
        "status page", 36,
        [&](int cut) {
            install(sesEnclosure(0, R"({"type": 14, "items": ["01 00 00 00"]},
                                       {"type": 23, "items": ["01 00 00 00", "02 00 00 ff"]},
                                       {"type": 4, "items": ["01 00 2d ff"]})"),
                    fault(R"("scsi": 28, "page": 2)", cut));
            e = enclosures().handles[0];
        },
        [&] {
            const ObjectHandle slot0 = element(qv_make_drive_slot_handle, e, 0);
            const ObjectHandle slot1 = element(qv_make_drive_slot_handle, e, 1);
            const ObjectHandle sensor = element(qv_make_temperature_sensor_handle, e, 0);
            return std::vector<Read>{
                {"enclosure", 16, [=](std::int64_t& v) { std::uint32_t u = 0; int r = qv_get_enclosure_status(e, u); v = u; return r; }},
                {"slot 0", 24, [=](std::int64_t& v) { std::uint32_t u = 0; int r = qv_get_drive_slot_status(slot0, u); v = u; return r; }},
                {"slot 1", 28, [=](std::int64_t& v) { std::uint32_t u = 0; int r = qv_get_drive_slot_status(slot1, u); v = u; return r; }},
                {"slot 1 identify", 28, [=](std::int64_t& v) { std::uint8_t b = 0; return byte(b, v, qv_get_drive_slot_identify(slot1, b)); }},
                {"temperature", 36, [=](std::int64_t& v) { std::int32_t t = 0; int r = qv_get_temperature(sensor, t); v = t; return r; }},
                {"thresholds", 36, [=](std::int64_t& v) { std::uint8_t b = 0; return byte(b, v, qv_get_temp_sensor_threshold_flags(sensor, b)); }},
            };
        });
    EXPECT_EQ(whole[4], 25);
    EXPECT_EQ(whole[5], 0x0F);

    // SAF-TE: the status buffer ends with the second sensor (0xFF, in
    // Fahrenheit), the slot buffer with the second slot's identify (0xFF).
    auto safte = [&](const char* key, int cut) {
        sim::installMachine(std::string(R"({"controllers": [{"driver": "qv-heron", "host": 0, "enclosures": [
            {"target": 0, "protocol": "saf-te", "fans": [{"status": 1}], "supplies": [0],
             "slots": [{"port": 0}, {"port": 1}], "temperatures": [45, 255], "celsius": false,
             "raw": {"buffer4": "00 00 00 05 00 00 00 05 00 00 ff"}}],
            "firmware": {"params": {"architectureId": 7, "portCount": 2}, "drives": [{"port": 0}, {"port": 1}]}}],
            "faults": )") + fault(key, cut) + "}");
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
        controller = list.handles[0];
        e = enclosures().handles[0];
    };
    auto temperature = [&](std::uint8_t k) {
        const ObjectHandle sensor = element(qv_make_temperature_sensor_handle, e, k);
        return [=](std::int64_t& v) { std::int32_t t = 0; int r = qv_get_temperature(sensor, t); v = t; return r; };
    };
    whole = sweep("enclosure status buffer", 8, [&](int cut) { safte(R"("scsi": 60, "page": 1)", cut); },
                  [&] {
                      const ObjectHandle fan = element(qv_make_fan_handle, e, 0);
                      return std::vector<Read>{
                          {"fan", 1, [=](std::int64_t& v) { std::uint8_t b = 0; return byte(b, v, qv_get_fan_status(fan, b)); }},
                          {"sensor 0", 7, temperature(0)},
                          {"sensor 1", 8, temperature(1)},
                      };
                  });
    EXPECT_EQ(whole[2], 118);
    auto slot = [&](std::uint8_t k, bool identify) {
        const ObjectHandle h = element(qv_make_drive_slot_handle, e, k);
        return [=](std::int64_t& v) {
            std::uint32_t u = 0;
            std::uint8_t b = 0;
            const int r = identify ? qv_get_drive_slot_identify(h, b) : qv_get_drive_slot_status(h, u);
            v = identify ? b : u;
            return r;
        };
    };
    whole = sweep("slot status buffer", 11, [&](int cut) { safte(R"("scsi": 60, "page": 4)", cut); },
                  [&] {
                      return std::vector<Read>{{"slot 0", 4, slot(0, false)},
                                               {"slot 1", 8, slot(1, false)},
                                               {"slot 0 identify", 10, slot(0, true)},
                                               {"slot 1 identify", 11, slot(1, true)}};
                  });
    EXPECT_EQ(whole[3], 1);

    // Help text: the supported pages list (8 bytes) and the text page (4 +
    // 10 bytes, ending in 0xFF) are taken whole or not at all.
    const std::string text = "Reseat it\xFF";
    auto help = [&](std::int64_t& v) {
        char buffer[64] = {};
        std::int32_t length = sizeof buffer;
        const int r = qv_get_enclosure_help_text(e, buffer, length);
        v = r == 0 && std::string(buffer, static_cast<std::size_t>(length)) == text ? 1 : 0;
        return r;
    };
    for (int page : {0, 3}) {
        whole = sweep("help text page " + std::to_string(page), page == 0 ? 8 : 14,
                      [&](int cut) {
                          install(sesEnclosure(0, kFans, R"( "helpText": "x", "raw": {"page3": "03 00 00 0a 52 65 73 65 61 74 20 69 74 ff"},)"),
                                  fault(page == 0 ? R"("scsi": 28, "page": 0)" : R"("scsi": 28, "page": 3)", cut));
                          e = enclosures().handles[0];
                      },
                      [&] { return std::vector<Read>{{"help text", page == 0 ? 8u : 14u, help}}; });
        EXPECT_EQ(whole[0], 1) << page;
    }
}

// An INQUIRY cut short at every length while enclosures are probed: the
// enclosure is listed with all its sub-enclosures, or the probe that failed
// is told; nothing drops out unsaid.
TEST_F(EnclosureOps, AnInquiryCutShortAtEveryLengthFailsTheProbeItEnds)
{
    struct Case {
        const char* what;
        const char* driver;
        const char* enclosure;
        std::size_t needed;  // bytes the probe reads
    } cases[] = {
        {"SES kind 2", "qv-nv", R"({"target": 0, "kind": 2, "subenclosures": [{"elements": [{"type": 23, "items": ["01 00 00 00", "01 00 00 00", "01 00 00 00"]}]}]})", 1},
        {"SES kind 1", "qv-nv", R"({"target": 0, "kind": 1, "subenclosures": [{"elements": [{"type": 23, "items": ["01 00 00 00"]}]},
                                                                {"elements": [{"type": 23, "items": ["01 00 00 00", "01 00 00 00"]}]}]})", 1},
        {"SAF-TE", "qv-heron", R"({"target": 0, "protocol": "saf-te", "slots": [{"port": 0}, {"port": 1}, {"port": 2}]})", 50},
        {"SAF-TE by vendor", "qv-heron", R"({"target": 0, "protocol": "saf-te", "vendor": "Velq", "slots": [{"port": 0}, {"port": 1}, {"port": 2}]})", 16},
    };
    for (const Case& c : cases) {
        // The INQUIRY answers 96 bytes; the cut lasts for every read of it.
        for (int cut = 0; cut <= 96; ++cut) {
            sim::installMachine(std::string(R"({"controllers": [{"driver": ")") + c.driver +
                                R"(", "host": 0, "enclosures": [)" + c.enclosure +
                                R"(], "firmware": {"params": {"architectureId": 7}}}], "faults": [{"call": "enclosure", "scsi": 18, "bytes": )" +
                                std::to_string(cut) + R"(, "count": -1}]})");
            ControllerList controllers;
            ASSERT_EQ(qv_get_controller_list(controllers), 0);
            controller = controllers.handles[0];
            const HandleList16 list = enclosures();
            EnclosureDiscoveryFailures failures;
            ASSERT_EQ(takeEnclosureDiscoveryFailures(controller, failures), 0);
            const bool told = failures.probes[0].lun >= 0;
            if (static_cast<std::size_t>(cut) < c.needed) {
                EXPECT_EQ(list.count, 0u) << c.what << ", cut at " << cut;
                EXPECT_TRUE(told) << c.what << ", cut at " << cut;
                EXPECT_EQ(failures.probes[0].error.osCode, static_cast<std::uint32_t>(EIO)) << c.what << ", cut at " << cut;
                continue;
            }
            ASSERT_EQ(list.count, 1u) << c.what << ", cut at " << cut;
            EXPECT_FALSE(told) << c.what << ", cut at " << cut;
            std::int32_t slots = 0;
            EXPECT_EQ(qv_get_drive_slot_count(list.handles[0], slots), 0) << c.what << ", cut at " << cut;
            EXPECT_EQ(slots, 3) << c.what << ", cut at " << cut;
        }
    }
}

TEST_F(EnclosureOps, ListsOfNothingAnswerEmptyAndLengthsAreChecked)
{
    install(sesEnclosure(0, kFans));
    HandleList16 none;
    std::memset(&none, 0xFF, sizeof none);
    none.count = 0;
    std::uint8_t statuses[16];
    EXPECT_EQ(qv_get_fan_status_list(statuses, sizeof statuses, none), 0);
    HandleList16 f = fans(enclosures().handles[0]);
    EXPECT_EQ(qv_get_fan_status_list(statuses, 1, f), -1);
    EXPECT_EQ(apiCode(), 122u);
    std::uint8_t status = 0, sense[128];
    const std::uint8_t cdb[6] = {0x12, 0, 0, 0, 36, 0};
    EXPECT_EQ(qv_send_enclosure_scsi_command(enclosures().handles[0], cdb, 6, status, sense, -5, statuses, -1), -1);
    EXPECT_EQ(apiCode(), 122u);
    EXPECT_EQ(qv_send_enclosure_scsi_command(enclosures().handles[0], cdb, 17, status, sense, 0, nullptr, 0), -1);
    EXPECT_EQ(apiCode(), 122u);
    // A negative sense length is refused before anything is sent.
    const ObjectHandle e = enclosures().handles[0];
    const std::size_t sent = sim::simPlatform().requests("ioctl").size();
    EXPECT_EQ(qv_send_enclosure_scsi_command(e, cdb, 6, status, sense, -1, statuses, 16), -1);
    EXPECT_EQ(apiCode(), 122u);
    EXPECT_EQ(sim::simPlatform().requests("ioctl").size(), sent + 0);
}

TEST_F(EnclosureOps, ControllersPastTheFourthHaveTheirOwnCacheRecords)
{
    install(sesEnclosure(15, kFans), "[]", 7);
    HandleList16 list = enclosures();
    ASSERT_EQ(list.count, 1u);
    std::int32_t count = 0;
    ASSERT_EQ(qv_get_fan_count(list.handles[0], count), 0);
    EXPECT_EQ(count, 2);
}

TEST_F(EnclosureOps, AnEmptySafteSlotNeverHoldsPortZero)
{
    sim::installMachine(R"({"controllers": [{"driver": "qv-heron", "host": 0,
        "enclosures": [{"target": 0, "protocol": "saf-te", "slots": [{"port": 0, "status": 0}, {"port": 0}]}],
        "firmware": {"params": {"architectureId": 7, "portCount": 2}, "drives": [{"port": 0}, {"port": 1}]}}]})");
    ObjectHandle drive, slot;
    ASSERT_EQ(qv_make_drive_handle(0, 0, drive), 0);
    ASSERT_EQ(qv_get_port_slot(drive, slot), 0);
    EXPECT_EQ(slot.bytes[2], 1);
    ASSERT_EQ(qv_make_drive_handle(0, 1, drive), 0);
    ASSERT_EQ(qv_get_port_slot(drive, slot), 0);
    EXPECT_EQ(slot.bytes[2], 0xFF);
    std::uint8_t on = 0;
    EXPECT_EQ(qv_get_port_identify(drive, on), -1);
    EXPECT_EQ(apiCode(), 101u);
}

// What a list could not read is kept until taken, also past a later list
// that read everything, and given once: the kinds refused once, then the
// enclosure's INQUIRY once.
TEST_F(EnclosureOps, ListFailuresAreKeptUntilTakenOnce)
{
    install(sesEnclosure(0, kFans), R"([{"call": "controller", "table": 8, "param": 4, "error": 267},
        {"call": "controller", "opcode": 16, "targetByte": 64, "scsi": 18, "error": 269}])");
    EnclosureDiscoveryFailures failures;
    HandleList16 list;
    EXPECT_EQ(qv_get_enclosure_list(controller, list), -1);
    ASSERT_EQ(takeEnclosureDiscoveryFailures(controller, failures), 0);
    EXPECT_TRUE(failures.listFailed);
    EXPECT_EQ(failures.listError.controllerCode, 0x010Bu);
    ASSERT_EQ(takeEnclosureDiscoveryFailures(controller, failures), 0);
    EXPECT_FALSE(failures.listFailed);

    EXPECT_EQ(enclosures().count, 0u);
    EXPECT_EQ(enclosures().count, 1u);
    ASSERT_EQ(takeEnclosureDiscoveryFailures(controller, failures), 0);
    EXPECT_FALSE(failures.listFailed);
    EXPECT_EQ(failures.probes[0].lun, 0);
    EXPECT_EQ(failures.probes[0].error.controllerCode, 0x010Du);
    EXPECT_EQ(failures.probes[1].lun, -1);
    ASSERT_EQ(takeEnclosureDiscoveryFailures(controller, failures), 0);
    EXPECT_EQ(failures.probes[0].lun, -1);
}

TEST_F(EnclosureOps, TheAllEnclosureListSaysWhenItIsFull)
{
    std::string many;
    for (int t = 0; t < 9; ++t) many += (t ? "," : "") + sesEnclosure(t, kFans);
    sim::installMachine(R"({"controllers": [{"driver": "qv-nv", "host": 0, "enclosures": [)" + many +
                        R"(]}, {"driver": "qv-nv", "host": 1, "enclosures": [)" + many + "]}]}");
    HandleList16 all;
    EXPECT_EQ(qv_get_all_enclosure_list(all), -1);
    EXPECT_EQ(apiCode(), 116u);
}

}  // namespace

namespace {

// Units and ports of the demo machine's family-6 controller identify through
// the slots holding their drives.
TEST(EnclosureIdentify, AUnitIsOnOnlyWhileEveryDriveSlotIs)
{
    sim::installDemoMachine();
    ObjectHandle unit, port;
    ASSERT_EQ(qv_make_unit_handle(2, 0xFF, 0, 0xFF, 0xFF, unit), 0);
    std::uint8_t on = 9;
    ASSERT_EQ(qv_get_unit_identify(unit, on), 0);
    EXPECT_EQ(on, 0);
    ASSERT_EQ(qv_identify_unit(unit, 1), 0);
    ASSERT_EQ(qv_get_unit_identify(unit, on), 0);
    EXPECT_EQ(on, 1);
    ASSERT_EQ(qv_make_port_handle(2, 5, port), 0);
    ASSERT_EQ(qv_identify_port(port, 0), 0);
    ASSERT_EQ(qv_get_port_identify(port, on), 0);
    EXPECT_EQ(on, 0);
    ASSERT_EQ(qv_get_unit_identify(unit, on), 0);
    EXPECT_EQ(on, 0);
    // The older family has no enclosures.
    ASSERT_EQ(qv_make_port_handle(0, 1, port), 0);
    EXPECT_EQ(qv_get_port_identify(port, on), -1);
    EXPECT_EQ(lastErrorRecord().apiCode, 2u);
}

}  // namespace

namespace {

TEST(EnclosureIdentify, PortIdentifyIsLogged)
{
    sim::installDemoMachine();
    installManagementLog(std::make_unique<ManagementLog>("CLI", "/var/log/qv_mgmt.log", true));
    ObjectHandle port, outside;
    ASSERT_EQ(qv_make_port_handle(3, 6, port), 0);
    ASSERT_EQ(qv_make_port_handle(1, 2, outside), 0);  // a family without enclosures
    EXPECT_EQ(theManagementLog->identifyPort(port, 1), 0);
    EXPECT_EQ(theManagementLog->identifyPort(outside, 0), -1);
    std::string log;
    ASSERT_EQ(sim::simPlatform().readFile("/var/log/qv_mgmt.log", 1 << 16, log), 0);
    EXPECT_NE(log.find("CLI [Identify Port(controller=3, port=6, enable=yes): Success]\n"), std::string::npos);
    EXPECT_NE(log.find("CLI [Identify Port(controller=1, port=2, enable=no): Failed]\n"), std::string::npos);
}

// The configuration page decoded on its own, without an enclosure: a type
// listed under two headers (slot types 23 and 1 share one numbering), an
// unknown type in between, and pages that end inside what they announce.
TEST(SesConfigurationPage, CountsFirstPositionsAndHeaders)
{
    enclosure::Page page{};
    page[0] = 1;
    const std::uint8_t headers[][2] = {{23, 4}, {3, 2}, {99, 5}, {1, 2}};
    page[8 + 2] = 4;   // type headers
    page[8 + 3] = 36;  // descriptor bytes after the first four
    std::memcpy(&page[8 + 12], "VENDOR01", 8);
    std::size_t at = 8 + 4 + 36;
    for (const auto& h : headers) {
        page[at] = h[0];
        page[at + 1] = h[1];
        at += 4;
    }
    enclosure::putBe16(&page[2], static_cast<unsigned>(at - 4));

    SubenclosureRecord r{};
    ASSERT_EQ(enclosure::decodeSesConfiguration(page, r), 0);
    EXPECT_EQ(std::string(r.vendor, 8), "VENDOR01");
    EXPECT_EQ(r.typeHeaderCount, 4u);
    EXPECT_EQ(r.slotFirst, 0u);
    EXPECT_EQ(r.slotCount, 6);
    EXPECT_EQ(r.coolingFirst, 5u);
    EXPECT_EQ(r.coolingCount, 2);
    ASSERT_EQ(r.knownHeaderCount, 3);
    EXPECT_EQ(r.knownHeaders[2].type, 1);
    EXPECT_EQ(r.knownHeaders[2].count, 2);
    EXPECT_EQ(r.knownHeaders[2].overall, 14);

    // The last header cut off, then the descriptor itself.
    for (unsigned length : {static_cast<unsigned>(at - 4 - 1), 8u + 40u - 4u - 1u}) {
        SCOPED_TRACE(length);
        enclosure::putBe16(&page[2], length);
        SubenclosureRecord cut{};
        clearLastError();
        EXPECT_EQ(enclosure::decodeSesConfiguration(page, cut), -1);
        EXPECT_EQ(lastErrorRecord().apiCode, kApiEnclosureElementDoesNotExist);
    }
}

}  // namespace
