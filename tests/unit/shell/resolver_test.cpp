// Object paths against a machine entered through the registries.
#include <gtest/gtest.h>

#include <string>

#include "errors/QV_Exception.h"
#include "model/BBU.h"
#include "shell/Shell.h"
#include "support/ShellTestSupport.h"
#include "support/TestTree.h"

namespace {

// Sets the host name before the Shell is built, since the shell takes its host names at
// construction, then fills mgr through fillMachine for each test.
class Resolver : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        fake->host = "node7.example.org";
        installShell(std::make_unique<Shell>());
        fillMachine(mgr, events);
    }

    // The object's name, "shell", or the catalog code of the refusal.
    std::string resolve(const std::string& path)
    {
        // Folds both outcomes of resolvePath into one string: the found object's name, or the
        // QV_Exception code as decimal text. A single table then covers both hits and refusals.
        try {
            Object* found = theShell->resolvePath(&mgr, path);
            return nameOf(found);
        } catch (const QV_Exception& e) {
            return std::to_string(e.getCode());
        }
    }

    // Reverse lookup by pointer identity through every container of mgr; "?" means the pointer
    // matched nothing. It dereferences controller c0 without a check, so the machine must have
    // one.
    std::string nameOf(Object* found)
    {
        if (found == theShell) return "shell";
        Controller* c0 = mgr.getController("c0");
        if (found == c0->getBBU()) return "c0/bbu";
        for (auto& c : mgr.getControllers()) {
            if (found == c.second.get()) return c.first;
            for (auto& u : c.second->getUnits())
                if (found == u.second.get()) return c.first + "/" + u.first;
            for (auto& p : c.second->getPorts())
                if (found == p.second.get()) return c.first + "/" + p.first;
            for (auto& p : c.second->getPhys())
                if (found == p.second.get()) return c.first + "/" + p.first;
            // Enclosure names come back with a leading "/", so the controller key joins directly:
            // "c0" + "/e0/fan1" gives "c0/e0/fan1".
            for (auto& e : c.second->getEnclosures())
                if (auto name = elementOf(*e.second, found); !name.empty()) return c.first + name;
        }
        for (auto& e : mgr.getStandaloneEnclosures())
            if (auto name = elementOf(*e.second, found); !name.empty()) return name;
        return "?";
    }

    // Returns "" when found is neither the enclosure nor one of its slots, fans, temperature
    // sensors or power supplies; callers treat "" as no match.
    static std::string elementOf(Enclosure& e, Object* found)
    {
        const std::string base = "/" + e.getName();
        if (found == &e) return base;
        for (auto& x : e.getSlots())
            if (found == x.second.get()) return base + "/" + x.first;
        for (auto& x : e.getFans())
            if (found == x.second.get()) return base + "/" + x.first;
        for (auto& x : e.getTempSensors())
            if (found == x.second.get()) return base + "/" + x.first;
        for (auto& x : e.getPowerSupplies())
            if (found == x.second.get()) return base + "/" + x.first;
        return "";
    }

    TreeEvents events;
    HandBuiltTree handBuilt;
    ControllerMgr mgr;
};

// The host matches by its short or full name in any letter case, and extra slashes after it are
// skipped. Controller names match in lower case only: "/C0" gives 2 while "/c0" resolves. A bbu
// accepts trailing parts, so "/c0/bbu/x" is still the battery, while units, ports, phys and
// enclosure elements refuse them.
TEST_F(Resolver, Paths)
{
    const struct {
        const char* path;
        const char* result;
    } cases[] = {
        // The host object, under either name in any letter case.
        {"//node7", "shell"},
        {"//node7/", "shell"},
        {"//NODE7.Example.ORG", "shell"},
        {"//node7.example.org/c0", "c0"},
        {"//node7//c0", "c0"},
        {"//c0", "54"},
        {"///c0", "54"},
        {"//other/c0", "54"},
        {"/", "43"},
        {"//", "43"},
        {"////", "43"},
        // Controllers and their children.
        {"/c0", "c0"},
        {"/c0/", "c0"},
        {"/c12", "c12"},
        {"/C0", "2"},
        {"/c00", "3"},
        {"/cat", "3"},
        {"/x", "2"},
        {"/c0//u1", "c0/u1"},
        {"/c0/u9", "6"},
        {"/c9/u1", "3"},
        {"/c9/u1/x", "2"},
        {"/c0/u1/x", "2"},
        {"/c0/p1", "c0/p1"},
        {"/c0/p1/x", "2"},
        {"/c0/ph1", "9"},
        {"/c0/phy1", "c0/phy1"},
        {"/c0/phy2", "9"},
        {"/c0/phy1/x", "2"},
        {"/c0/bbu", "c0/bbu"},
        {"/c0/bbu/x", "c0/bbu"},
        {"/c9/bbu", "3"},
        {"/c0/x", "2"},
        {"/c0/ubbu", "6"},
        // Enclosures below a controller and their elements.
        {"/c0/e0", "c0/e0"},
        {"/c1/e0", "112"},
        {"/c0/e0/slot3", "c0/e0/slot3"},
        {"/c0/e0/slt3", "113"},
        {"/c0/e0/slot03", "113"},
        {"/c0/e0/fan1", "c0/e0/fan1"},
        {"/c0/e0/myfan2", "114"},
        {"/c0/e0/fantemp1", "114"},
        {"/c0/e0/temp0", "c0/e0/temp0"},
        {"/c0/e0/temp9", "127"},
        {"/c0/e0/pwrs0", "c0/e0/pwrs0"},
        {"/c0/e0/pwrs1", "129"},
        {"/c0/e0/alm1", "111"},
        {"/c0/e0/door1", "111"},
        {"/c0/e0/x", "2"},
        {"/c0/e0/fan1/x", "2"},
        {"/c9/e0/x", "2"},
        {"/c9/e0/fan1", "3"},
        {"/c12/e10/slot3", "c12/e10/slot3"},
        {"//node7/c12/e10/slot3", "c12/e10/slot3"},
        // Stand-alone enclosures.
        {"/e0", "/e0"},
        {"/e5", "112"},
        {"/e0/fan0", "/e0/fan0"},
        {"/e0/slot1", "/e0/slot1"},
        {"/e0/slt1", "2"},
        {"/e0/alm1", "111"},
        {"/e0/door0", "111"},
        {"/e5/fan0", "112"},
        {"/e0/fan0/x", "2"},
        {"/e0/x", "2"},
    };
    for (const auto& c : cases) EXPECT_EQ(resolve(c.path), c.result) << c.path;
}

// Every controller path fails at the missing controller with code 3, before its child is looked
// at. A stand-alone enclosure is refused with some QV_Exception, and the host path needs no
// controller at all.
TEST_F(Resolver, EmptyMachineRefusesEveryPathBelowTheHost)
{
    HandBuiltTree handBuilt;
    ControllerMgr empty;
    for (const char* path : {"/c0", "/c0/u0", "/c0/bbu", "/c0/e0/slot0"}) {
        try {
            theShell->resolvePath(&empty, path);
            ADD_FAILURE() << path;
        } catch (const QV_Exception& e) {
            EXPECT_EQ(e.getCode(), 3) << path;
        }
    }
    EXPECT_THROW(theShell->resolvePath(&empty, "/e0"), QV_Exception);
    EXPECT_EQ(theShell->resolvePath(&empty, "//node7"), theShell);
}

}  // namespace
