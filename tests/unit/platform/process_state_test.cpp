#include <gtest/gtest.h>

#include "platform/ProcessState.h"

TEST(ProcessState, ResetRunsNewestFirstAndOnce)
{
    std::string order;
    registerProcessReset([&] { order += "a"; });
    registerProcessReset([&] { order += "b"; });
    resetProcessState();
    resetProcessState();
    EXPECT_EQ(order, "ba");
}
