// The way back of basic verify is the setting as the user types it: the
// day's name in lower case and a two-digit hour, or no preferred start.
#include <gtest/gtest.h>

#include <string>

#include "base/WayBack.h"

namespace way_back_words_test {
namespace {

TEST(WayBackWords, BasicVerifyAsTyped)
{
    EXPECT_EQ(wayBack::setBasicVerify(0), "/c0 set verify=basic");
    EXPECT_EQ(wayBack::setBasicVerify(1, "Tue", 4), "/c1 set verify=basic pref=tue:04");
    EXPECT_EQ(wayBack::setBasicVerify(12, "SAT", 23), "/c12 set verify=basic pref=sat:23");
    EXPECT_EQ(wayBack::setBasicVerify(2, "sun", 0), "/c2 set verify=basic pref=sun:00");
}

}  // namespace
}  // namespace way_back_words_test
