/*
 * Checks the reset registry: a reset runs the registered callbacks newest first and each only
 * once, and a ProcessSlot keeps one value, is emptied by each reset with its callback run once per
 * filling, and builds a new value on the next request after a reset.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/ProcessState.h"

TEST(ProcessState, ResetRunsNewestFirstAndOnce)
{
    std::string order;
    registerProcessReset([&] { order += "a"; });
    registerProcessReset([&] { order += "b"; });
    resetProcessState();
    // The second reset adds nothing to order, so a callback is dropped once it has run.
    resetProcessState();
    EXPECT_EQ(order, "ba");
}

TEST(ProcessState, SlotIsEmptiedOncePerFillingAndFilledAgainAfterAReset)
{
    static int emptied = 0;
    emptied = 0;
    ProcessSlot<std::unique_ptr<int>> slot([] { ++emptied; });
    int built = 0;
    bool inSlotWhenStarted = false;
    auto make = [&] {
        ++built;
        return std::make_unique<int>(built);
    };
    // The callback sees a non-null slot, so the built value is stored before the callback runs.
    slot.getOrBuild(make, [&](int&) { inSlotWhenStarted = slot.get() != nullptr; });
    slot.getOrBuild(make);
    slot.install(std::make_unique<int>(7));
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(inSlotWhenStarted);
    EXPECT_EQ(*slot.get(), 7);

    resetProcessState();
    EXPECT_EQ(slot.get(), nullptr);
    EXPECT_EQ(emptied, 1);

    EXPECT_EQ(slot.getOrBuild(make), 2);
    resetProcessState();
    EXPECT_EQ(slot.get(), nullptr);
    EXPECT_EQ(emptied, 2);
}
