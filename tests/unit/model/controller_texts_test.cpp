// The code-to-text converters every controller table prints with.
#include <gtest/gtest.h>

#include "model/Controller.h"

TEST(ControllerTexts, Capacity)
{
    struct Case {
        std::uint64_t sectors;
        const char* text;
    } cases[] = {
        {2097152, "1.00 GB"}, {2048, "1.00 MB"}, {0, "0.00 MB"},
        {2147483648ULL, "1.00 TB"}, {2147483647ULL, "1024.00 GB"}, {2040, "0.99 MB"},
        // A size beyond 64 bits of bytes shows as the largest one, not wrapped round.
        {~0ULL, "16777216.00 TB"}, {1ULL << 55, "16777216.00 TB"},
    };
    for (const Case& c : cases) EXPECT_EQ(Controller::getCapacityText(c.sectors), c.text) << c.sectors;
}

TEST(ControllerTexts, CodesOutsideTheTablesAreUnknown)
{
    EXPECT_EQ(Controller::getUnitTypeName(1), "RAID-1");
    EXPECT_EQ(Controller::getUnitTypeName(64), "DEAD");
    EXPECT_EQ(Controller::getUnitTypeName(32), "UNKNOWN");
    EXPECT_EQ(Controller::getUnitTypeName(-1), "UNKNOWN");
    EXPECT_EQ(Controller::getUnitStatusText(0xDF), "REBUILDING");
    EXPECT_EQ(Controller::getUnitStatusText(0x11), "UNKNOWN");
    EXPECT_EQ(Controller::getDriveStatusText(0xF5), "SMART-FAILURE");
    EXPECT_EQ(Controller::getDriveStatusText(0x03), "UNKNOWN");
}
