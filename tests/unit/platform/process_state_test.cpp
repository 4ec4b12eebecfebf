#include <gtest/gtest.h>

#include "base/ProcessState.h"

TEST(ProcessState, ResetRunsNewestFirstAndOnce)
{
    std::string order;
    registerProcessReset([&] { order += "a"; });
    registerProcessReset([&] { order += "b"; });
    resetProcessState();
    resetProcessState();
    EXPECT_EQ(order, "ba");
}
