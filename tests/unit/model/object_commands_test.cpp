// What the objects of the tree answer before their reports exist: their help
// topic, and the catalog message for a missing or unknown verb.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "errors/QV_Exception.h"
#include "model/BBU.h"
#include "shell/Help.h"
#include "shell/Shell.h"
#include "support/ShellTestSupport.h"
#include "support/TestTree.h"

namespace {

// Checks what tree objects answer to the words given to their command method, with a shell
// installed on a filled machine. The fixture feeds words through a string stream and turns a
// thrown QV_Exception into its catalog code. It also captures the text a Help printer writes so
// that it can be compared with the text the "help" and "?" verbs print. Both tests go through a
// table of objects, each with its expected codes or its printer.
class ObjectCommands : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        fake->host = "node7";
        // The shell is installed here because helpOf reaches the Help printers through
        // theShell->getHelp().
        installShell(std::make_unique<Shell>());
        fillMachine(mgr, events);
    }

    // The catalog code, or 0 when the words ran.
    static int code(Object* object, const std::string& words)
    {
        // Only a QV_Exception is caught and turned into its code; any other exception leaves the
        // test.
        std::stringstream in(words);
        try {
            object->command(in);
        } catch (const QV_Exception& e) {
            return e.getCode();
        }
        return 0;
    }

    // The help text a printer writes, for comparison.
    std::string helpOf(const std::function<void(Help&)>& print)
    {
        // Output is cleared before printing so the text holds only this topic, and cleared again
        // after so the next case starts empty.
        clearOutput();
        print(*theShell->getHelp());
        std::string text = out();
        clearOutput();
        return text;
    }

    std::string ranHelp(Object* object, const std::string& verb)
    {
        clearOutput();
        // The trailing words show that help still runs, with code 0, when more words follow the
        // verb.
        EXPECT_EQ(code(object, verb + " extra words"), 0);
        std::string text = out();
        clearOutput();
        return text;
    }

    TreeEvents events;
    HandBuiltTree handBuilt;
    ControllerMgr mgr;
};

TEST_F(ObjectCommands, MissingAndUnknownVerbs)
{
    Controller* c0 = mgr.getController("c0");
    Enclosure* attached = c0->getEnclosure("e0");
    Enclosure* standalone = mgr.getEnclosure("e0");
    const struct {
        const char* what;
        Object* object;
        int noVerb;
        int unknown;
    } cases[] = {
        {"controller", c0, 32, 31},
        {"unit", c0->getUnit("u0"), 39, 38},
        {"port", c0->getPort("p0"), 36, 35},
        {"phy", c0->getPhy("phy1"), 136, 136},
        {"bbu", c0->getBBU(), 52, 51},
        {"enclosure", attached, 115, 116},
        {"slot", attached->getSlot("slot3"), 120, 121},
        {"fan", attached->getFan("fan1"), 122, 123},
        {"temp", attached->getTempSensor("temp0"), 126, 127},
        {"pwrs", attached->getPowerSupply("pwrs0"), 128, 129},
        {"stand-alone enclosure", standalone, 115, 116},
    };
    for (const auto& c : cases) {
        // Empty and blank input both count as a missing verb. For example, a controller answers 32
        // to both, and 31 to an unknown verb.
        EXPECT_EQ(code(c.object, ""), c.noVerb) << c.what;
        EXPECT_EQ(code(c.object, "   "), c.noVerb) << c.what;
        // "Help" with a capital letter is an unknown verb, while lower-case "help" prints the
        // topic. A phy answers 136 whether the verb is missing or unknown.
        EXPECT_EQ(code(c.object, "Help"), c.unknown) << c.what << ": letter case counts";
        EXPECT_EQ(code(c.object, "bogus"), c.unknown) << c.what;
    }
    // Import with any words runs with code 0, and together with the next check it prints nothing.
    EXPECT_EQ(code(c0->getUnit("u0"), "import anything"), 0);
    EXPECT_EQ(out(), "");
}

TEST_F(ObjectCommands, HelpVerbsPrintTheirTopic)
{
    Controller* c0 = mgr.getController("c0");
    Enclosure* ses = c0->getEnclosure("e0");
    Enclosure* standalone = mgr.getEnclosure("e0");
    const std::string all = "all";
    const struct {
        const char* what;
        Object* object;
        std::function<void(Help&)> print;
    } cases[] = {
        {"controller", c0, [&](Help& h) { h.printControllerHelp(all); }},
        {"unit", c0->getUnit("u1"), [&](Help& h) { h.printUnitHelp(all); }},
        {"port", c0->getPort("p1"), [&](Help& h) { h.printPortHelp(all); }},
        {"phy", c0->getPhy("phy1"), [&](Help& h) { h.printPhyHelp(all); }},
        {"bbu", c0->getBBU(), [&](Help& h) { h.printBbuHelp(all); }},
        {"enclosure below a controller", ses, [&](Help& h) { h.printControllerEnclosureHelp(all); }},
        {"stand-alone enclosure", standalone, [&](Help& h) { h.printEnclosureHelp(all); }},
        {"SES slot", ses->getSlot("slot3"), [&](Help& h) { h.printControllerSlotHelp(all); }},
        {"SES fan", ses->getFan("fan1"), [&](Help& h) { h.printControllerFanHelp(all); }},
        {"SES temp", ses->getTempSensor("temp0"), [&](Help& h) { h.printControllerTempSensorHelp(all); }},
        {"pwrs", ses->getPowerSupply("pwrs0"), [&](Help& h) { h.printPowerSupplyHelp(all); }},
        {"other slot", standalone->getSlot("slot1"), [&](Help& h) { h.printSlotHelp(all); }},
        {"other fan", standalone->getFan("fan0"), [&](Help& h) { h.printFanHelp(all); }},
    };
    for (const auto& c : cases) {
        const std::string expected = helpOf(c.print);
        // A non-empty expected text keeps a printer that writes nothing from matching an object
        // that also prints nothing.
        EXPECT_FALSE(expected.empty()) << c.what;
        // The expected topic differs by object kind: an enclosure, slot or fan below a controller
        // has a help topic of its own, apart from the stand-alone one.
        EXPECT_EQ(ranHelp(c.object, "help"), expected) << c.what;
        EXPECT_EQ(ranHelp(c.object, "?"), expected) << c.what;
    }
}

}  // namespace
