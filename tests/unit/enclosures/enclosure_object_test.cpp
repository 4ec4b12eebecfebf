// The command layer's enclosure object built from a demo enclosure: what it
// discovers, what its finders refuse, and the summary its listings print.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "api/qv_api.h"
#include "enclosures/Enclosure.h"
#include "enclosures/EnclosureElements.h"
#include "errors/QV_Exception.h"
#include "sim/TestSupport.h"

namespace enclosure_object {

// The enclosure of the demo machine's newest controller: 8 slots with drives
// in the first two, 2 fans at 2500 RPM, sensors at 25 and 26 degrees, 2 supplies.
ObjectHandle demoEnclosureHandle()
{
    // Installs the demo machine before the queries, so the controller and enclosure lists below
    // are read from it.
    sim::installDemoMachine();
    ControllerList controllers;
    EXPECT_EQ(qv_get_controller_list(controllers), 0);
    HandleList16 list;
    // Index 3 picks the fourth controller in the list, which the comment above calls the newest.
    EXPECT_EQ(qv_get_enclosure_list(controllers.handles[3], list), 0);
    EXPECT_EQ(list.count, 1u);
    return list.handles[0];
}

// Runs the call and returns the code of any `QV_Exception` it throws, or 0 if it returns normally;
// other exception types pass through and fail the test.
int codeOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const QV_Exception& e) {
        return e.getCode();
    }
    return 0;
}

TEST(EnclosureObject, DiscoversEveryElementAndCountsTheSlotsWithDrives)
{
    // The counts below are read right after construction, with no separate discovery call.
    Enclosure e("e0", 0, demoEnclosureHandle());
    e.setControllerNumber(3);
    EXPECT_EQ(e.getProtocol(), "SES");
    EXPECT_FALSE(e.getDiscoveryFailed());
    EXPECT_EQ(e.getSlots().size(), 8u);
    EXPECT_EQ(e.getFans().size(), 2u);
    EXPECT_EQ(e.getTempSensors().size(), 2u);
    EXPECT_EQ(e.getPowerSupplies().size(), 2u);

    const EnclosureSummary s = e.getSummary();
    EXPECT_EQ(s.status, "OK");
    EXPECT_EQ(s.slots, 8u);
    // Only slots holding a device count as drives: 2 of the 8, with slot0 occupied and slot7
    // showing "NO-DEVICE".
    EXPECT_EQ(s.drives, 2u);
    EXPECT_EQ(s.fans, 2u);
    EXPECT_EQ(s.tempSensors, 2u);
    EXPECT_EQ(s.powerSupplies, 2u);

    EXPECT_EQ(e.getSlot("slot7")->getStatusText(), "NO-DEVICE");
    EXPECT_NE(e.getSlot("slot0")->getStatusText(), "NO-DEVICE");
    EXPECT_EQ(e.getFan("fan1")->getRpm(), 2500);
    EXPECT_EQ(e.getTempSensor("temp0")->getTemperature(), 25);
    EXPECT_EQ(e.getTempSensor("temp1")->getTemperature(), 26);
    // After all these reads, the simulated platform's open count is expected to be 0.
    EXPECT_EQ(sim::simPlatform().openCount(), 0u);
}

TEST(EnclosureObject, FindersTakeTheExactNameOnly)
{
    Enclosure e("e0", 0, demoEnclosureHandle());
    // Finding pwrs1 first shows that the supply finder works, so the "pwrs2" case below fails on
    // its name alone.
    ASSERT_NE(e.getPowerSupply("pwrs1"), nullptr);
    // Each element kind fails with its own code: 113 for slots, 114 for fans, 127 for sensors and
    // 129 for supplies, while alm0 and door0 both give 111.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"slot past the end", [&] { e.getSlot("slot8"); }, 113},
        {"slot with a leading zero", [&] { e.getSlot("slot01"); }, 113},
        {"slot in capitals", [&] { e.getSlot("Slot1"); }, 113},
        {"fan", [&] { e.getFan("fan2"); }, 114},
        {"sensor", [&] { e.getTempSensor("temp"); }, 127},
        {"supply", [&] { e.getPowerSupply("pwrs2"); }, 129},
        {"alarm", [&] { e.getAlarm("alm0"); }, 111},
        {"door", [&] { e.getDoor("door0"); }, 111},
    };
    // The case name is streamed into the failure message to show which lookup broke.
    for (const auto& c : cases) EXPECT_EQ(codeOf(c.call), c.code) << c.what;
}

TEST(EnclosureObject, ElementsReadTheirTextsFromTheEnclosure)
{
    Enclosure e("e0", 0, demoEnclosureHandle());
    // The controller number becomes the "/cN" prefix of the port texts.
    e.setControllerNumber(3);
    // Ports 6 and 7 are cabled to the first two slots.
    EXPECT_EQ(e.getSlot("slot0")->getStatusText(), "OK");
    EXPECT_EQ(e.getSlot("slot0")->getPortText(), "/c3/p6");
    EXPECT_EQ(e.getSlot("slot1")->getPortText(), "/c3/p7");
    // A slot with no cabled port prints "-".
    EXPECT_EQ(e.getSlot("slot2")->getPortText(), "-");
    EXPECT_EQ(e.getSlot("slot1")->getIdentifyText(), "Off");
    // Identify is switched through the API, not through the object, and the next read shows "On".
    // So the text is fetched from the enclosure each time it is asked for.
    ASSERT_EQ(qv_set_drive_slot_identify(e.getSlot("slot1")->getHandle(), 1), 0);
    EXPECT_EQ(e.getSlot("slot1")->getIdentifyText(), "On");

    EXPECT_EQ(e.getFan("fan0")->getStatusText(), "OK");
    EXPECT_EQ(e.getFan("fan0")->getSpeedStepText(), "3");
    EXPECT_EQ(e.getFan("fan0")->getIdentifyText(), "Off");
    EXPECT_EQ(e.getTempSensor("temp1")->getStatusText(), "OK");
    std::string status, state, voltage, current;
    // `getStatus` fills two outputs, status and power state, and `getDcStatus` fills voltage and
    // current.
    e.getPowerSupply("pwrs0")->getStatus(status, state);
    EXPECT_EQ(status + "/" + state, "OK/on");
    e.getPowerSupply("pwrs1")->getDcStatus(voltage, current);
    EXPECT_EQ(voltage + "/" + current, "OK/OK");
    EXPECT_EQ(sim::simPlatform().openCount(), 0u);
}

TEST(EnclosureObject, TablesListElementsInNumericOrderAcrossGaps)
{
    sim::installDemoMachine();
    // Built without a handle, so nothing is discovered and only the slots added below exist.
    Enclosure e("e0", 0);  // no hardware: each row prints its placeholders
    e.setProtocol("SES");
    // The numbers come in scrambled. A plain string sort would give slot0, slot1, slot10, slot11,
    // slot2, while the expected order is numeric: 0, 1, 2, 5, 9, 10, 11.
    for (int n : {10, 2, 0, 11, 5, 1, 9}) e.addSlot(std::make_unique<Slot>(e, "slot" + std::to_string(n), n));
    std::stringstream words("show slots");
    testing::internal::CaptureStdout();
    // `command` reads its words from the stream and prints the slot table to the captured stdout.
    e.command(words);
    const std::string out = testing::internal::GetCapturedStdout();
    std::vector<std::string> names;
    std::istringstream lines(out);
    // `rfind` at position 0 is a prefix test, so header lines are dropped and the first word of
    // each slot row is kept.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("slot", 0) == 0) names.push_back(line.substr(0, line.find(' ')));
    // The whole table is printed on failure.
    EXPECT_EQ(names, (std::vector<std::string>{"slot0", "slot1", "slot2", "slot5", "slot9", "slot10", "slot11"}))
        << out;
}

TEST(EnclosureObject, ElementVerbsRefuseWhatTheyDoNotKnow)
{
    Enclosure e("e0", 0, demoEnclosureHandle());
    e.setControllerNumber(3);
    Object* slot = e.getSlot("slot0");
    Object* fan = e.getFan("fan0");
    Object* sensor = e.getTempSensor("temp0");
    Object* supply = e.getPowerSupply("pwrs0");
    // Each element gets empty words, an unknown verb and a show of something unknown. A slot
    // answers "show bogus" with 113, the same code as an unknown slot name. A fan, sensor or
    // supply answers it with the same code it gives for empty words.
    const struct {
        Object* element;
        const char* words;
        int code;
    } cases[] = {
        {slot, "", 120},        {slot, "bogus", 121},   {slot, "show bogus", 113},
        {fan, "", 122},         {fan, "bogus", 123},    {fan, "show bogus", 122},
        {sensor, "", 126},      {sensor, "bogus", 127}, {sensor, "show bogus", 126},
        {supply, "", 128},      {supply, "bogus", 129}, {supply, "show bogus", 128},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh stream, because `command` consumes words from it.
        std::stringstream words(c.words);
        EXPECT_EQ(codeOf([&] { c.element->command(words); }), c.code) << c.words << " -> " << c.code;
    }
}

TEST(EnclosureObject, SettingIdentifySwitchesThatElementOnly)
{
    Enclosure e("e0", 0, demoEnclosureHandle());
    e.setControllerNumber(3);
    // The expected output names the path as controller, enclosure name and element name, and ends
    // with "Done." and a blank line.
    std::stringstream words("set identify=on");
    testing::internal::CaptureStdout();
    e.getFan("fan1")->command(words);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Setting Fan Identify on /c3/e0/fan1 to [on] ... Done.\n\n");
    // 9 is neither 0 nor 1, so reading back 1 proves the API wrote the value.
    std::uint8_t on = 9;
    ASSERT_EQ(qv_get_fan_identify(e.getFan("fan1")->getHandle(), on), 0);
    EXPECT_EQ(on, 1);
    // fan0 still reads 0, so only the addressed fan was switched.
    ASSERT_EQ(qv_get_fan_identify(e.getFan("fan0")->getHandle(), on), 0);
    EXPECT_EQ(on, 0);
}

}  // namespace enclosure_object
