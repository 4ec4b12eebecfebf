// The policy and rate getters over the access interface: the value rules and
// what a family that cannot report a value shows.
#include <gtest/gtest.h>

#include "model/Controller.h"
#include "model/ControllerMgr.h"
#include "sim/TestSupport.h"

namespace {

// c0: family 4 (architecture 4), c1: family 6 (architecture 6), both with these params.
std::string machine(const std::string& params)
{
    // Two heron controllers with architectures 4 and 6, plus a classic one on host 2 without
    // firmware params; params is spliced right after "architectureId":N, so it must be JSON
    // members with no leading comma.
    return R"({"controllers":[
        {"driver":"qv-heron","host":0,"firmware":{"params":{"architectureId":4,)" + params + R"(}}},
        {"driver":"qv-heron","host":1,"firmware":{"params":{"architectureId":6,)" + params + R"(}}},
        {"driver":"qv-classic","host":2}]})";
}

TEST(ControllerPolicies, ValueRules)
{
    sim::installMachine(machine(R"("spinups":255,"staggerTime":0,"lunSize":2097151,"ignoreFuaPolicy":2,
        "cacheOnDegradePolicy":2,"autoRebuild":6,"avMode":3,"lbaReordering":0,"forceDriveCachePolicy":2)"));
    ControllerMgr mgr;
    Controller* c0 = mgr.getController("c0");
    Controller* c1 = mgr.getController("c1");
    // With spinups at 255 the stagger policy reads "N/A" and the spin-up policy "Disabled"; the
    // second machine, with 3, shows both as numbers.
    EXPECT_EQ(c0->getStaggerPolicy(), "N/A");
    EXPECT_EQ(c0->getSpinupPolicy(), "Disabled");
    EXPECT_EQ(c0->getCarveSize("showmessage"), "1 GB");
    EXPECT_EQ(c0->getIgnoreFuaWrite(), "OFF");
    EXPECT_EQ(c0->getCacheOnDegrade(), "Cache Off");
    // The same params give different results per family: auto-rebuild is reported by family 6
    // only, ignore-FUA and cache-on-degrade by family 4 only.
    EXPECT_EQ(c0->getAutoRebuild("showmessage"), "Not Supported.") << "family 4 is not asked";
    EXPECT_EQ(c1->getAutoRebuild("showmessage"), "on");
    EXPECT_EQ(c1->getIgnoreFuaWrite(), "Not Supported");
    EXPECT_EQ(c1->getCacheOnDegrade(), "Not Supported");
    EXPECT_EQ(c1->getAvMode(), "on");
    EXPECT_EQ(c1->getLbaReordering(), "off");
    EXPECT_EQ(c1->getForceDriveCacheOn(), "OFF");

    sim::installMachine(machine(R"("spinups":3,"staggerTime":0,"lunSize":0)"));
    // A new manager is built so that its controllers are discovered from the second machine.
    ControllerMgr again;
    EXPECT_EQ(again.getController("c0")->getStaggerPolicy(), "0") << "N/A only while spin-ups read 255";
    EXPECT_EQ(again.getController("c0")->getSpinupPolicy(), "3");
    EXPECT_EQ(again.getController("c1")->getCarveSize("showmessage"), "0 GB");
}

TEST(ControllerPolicies, OlderFamilyCannotReport)
{
    sim::installMachine(machine(R"("spinups":3)"));
    ControllerMgr mgr;
    Controller* c2 = mgr.getController("c2");
    // Every policy getter of the classic controller yields "Not Supported"; the auto-carve text
    // differs by its final period and the verify rate shows "-".
    for (const std::string& text : {c2->getJbodExportPolicy(), c2->getSpinupPolicy(), c2->getStaggerPolicy(),
                                    c2->getIgnoreFuaWrite(), c2->getForceDriveCacheOn(), c2->getCacheOnDegrade(),
                                    c2->getAvMode(), c2->getLbaReordering()})
        EXPECT_EQ(text, "Not Supported");
    EXPECT_EQ(c2->getAutoCarvePolicyText("showmessage"), "Not Supported.");
    EXPECT_EQ(c2->getVerifyRate(), "-");
}

}  // namespace
