// The create words' value parsers and the type rules that need no drive:
// stripe, group, volume sizes, drive counts.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "support/TestTree.h"
#include "units/LogicalDisk.h"

namespace {

// A RAID-50 still to be made, on a controller that reads nothing.
class NewUnit : public LogicalDisk {
public:
    // Gives the parsers a unit to write into, and the three accessors read the protected fields
    // they set; the stripe code starts at 7, which is what the refused stripe cases expect to find
    // afterwards.
    explicit NewUnit(Controller& c) : LogicalDisk(c, 8, "RAID-50", true, 7, 3, 0) {}
    int stripe() const { return stripeCode; }
    int group() const { return groupSize; }
    std::uint64_t volume(std::size_t i) const { return volumeSizes[i]; }
};

// The catalog code an action raises; 0 when none.
int codeOf(const std::function<void()>& action)
{
    std::ostringstream out;
    // While the action runs, output goes to a local buffer that is restored after the catch, so
    // messages from refused words stay out of the test log.
    std::streambuf* saved = std::cout.rdbuf(out.rdbuf());
    int code = 0;
    try {
        action();
    } catch (const QV_Exception& e) {
        code = e.getCode();
    }
    std::cout.rdbuf(saved);
    return code;
}

// Stripe words give the code log2(size in KB) + 1, so k8 is 4, k64 is 7 and k1024 is 11. Refused
// are sizes that are not powers of two, sizes above 1024, and k4294967360, which is 2^32 + 64 and
// would read as 64 if cut to 32 bits.
TEST(CreateWords, StripeSizes)
{
    struct Case {
        const char* word;
        int stripe;  // 0: refused with 27
    };
    const std::vector<Case> cases = {
        {"k8", 4},    {"k64", 7},    {"k64k", 7},         {"k1024", 11},      {"k48", 0},
        {"k2048", 0}, {"k", 0},      {"k4294967360", 0},  {"k18446744073709551680", 0},
    };
    for (const Case& c : cases) {
        BareController controller;
        NewUnit unit(controller);
        SCOPED_TRACE(c.word);
        EXPECT_EQ(codeOf([&] { unit.parseStripeSize(c.word); }), c.stripe ? 0 : 27);
        EXPECT_EQ(unit.stripe(), c.stripe ? c.stripe : 7);
    }
}

TEST(CreateWords, GroupSizes)
{
    // Each is refused with 30, among them g4294967299, which is 2^32 + 3 and would read as 3 if it
    // wrapped, as well as a leading zero, a sign, trailing text and no digits.
    for (const char* bad : {"g2", "g17", "g03", "g", "g+4", "g4x", "g4294967299"}) {
        BareController controller;
        NewUnit unit(controller);
        SCOPED_TRACE(bad);
        EXPECT_EQ(codeOf([&] { unit.parseGroupSize(bad); }), 30);
    }
    BareController controller;
    NewUnit unit(controller);
    unit.parseGroupSize("g16");
    EXPECT_EQ(unit.group(), 16);
}

TEST(CreateWords, VolumeSizes)
{
    struct Case {
        std::vector<std::string> words;
        std::vector<std::uint64_t> gigabytes;
        int code;
    };
    // Sizes are whole GB up to 32768, stored as GB << 20; v0= sets slot 0, and vol= fills up to
    // four slots and ignores a fifth. A later v0 changes slot 0 only, while a later vol replaces
    // every slot.
    const std::vector<Case> cases = {
        {{"v0=100"}, {100}, 0},
        {{"v0=0"}, {}, 143},
        {{"v0="}, {}, 143},
        {{"v0=32769"}, {}, 143},
        // Would wrap to 1 GB in 32 bits, or past 2^62 KB when shifted.
        {{"v0=4294967297"}, {}, 143},
        {{"v0=18446744073709551617"}, {}, 143},
        {{"v0=1:2"}, {}, 2},
        {{"v0=5g"}, {}, 2},
        {{"vol=100:200:300:400"}, {100, 200, 300, 400}, 0},
        {{"vol=1:2:3:4:5"}, {1, 2, 3, 4}, 0},
        {{"vol="}, {}, 11},
        {{"vol=:5"}, {}, 2},
        {{"vol=5:"}, {}, 2},
        {{"vol=5,6"}, {}, 2},
        {{"vol=5::6"}, {}, 143},
        {{"vol=40000:1"}, {}, 143},
        {{"vol=1:2", "v0=7"}, {7, 2}, 0},
        {{"v0=7", "vol=1"}, {1}, 0},
    };
    for (const Case& c : cases) {
        BareController controller;
        NewUnit unit(controller);
        SCOPED_TRACE(c.words.front());
        EXPECT_EQ(codeOf([&] {
                      // The second argument is 0 for v0= words and 1 for all others.
                      for (const std::string& w : c.words) unit.parseVolumeSizes(w, w.find("v0=") == 0 ? 0 : 1);
                  }),
                  c.code);
        if (c.code != 0) continue;
        for (std::size_t i = 0; i < 4; ++i) {
            // Slots beyond those given must stay zero.
            EXPECT_EQ(unit.volume(i), i < c.gigabytes.size() ? c.gigabytes[i] << 20 : 0);
        }
    }
}

TEST(CreateWords, Raid50CountsAreRefusedBeforeAnyDrive)
{
    // Counts without a usable grouping, and groups that do not divide, are
    // refused before a drive is read (the bare controller has none).
    struct Case {
        const char* words;
        int code;
    };
    // Ranges are inclusive: 0-4 is 5 drives, 0-10 is 11, 0-12 is 13 and 0-18 is 19. Groups of 5
    // over 12 drives, 3 over 8 and 4 over 6 do not divide; group=0 gets 30, the group-size code.
    const std::vector<Case> cases = {
        {"disk=0-4", 10},          {"disk=0-10", 10},         {"disk=0-12", 10},
        {"disk=0-18", 10},         {"disk=0-11 group=5", 10}, {"disk=0-7 group=3", 10},
        {"disk=0-11 group=12", 10}, {"disk=0-5 group=4", 10}, {"disk=0-11 group=0", 30},
    };
    for (const Case& c : cases) {
        BareController controller;
        NewUnit unit(controller);
        SCOPED_TRACE(c.words);
        std::stringstream words(c.words);
        EXPECT_EQ(codeOf([&] {
                      // validateCreate runs after parseCreateArgs has read every word from the
                      // stream, and either call may raise the code.
                      unit.parseCreateArgs(words);
                      unit.validateCreate();
                  }),
                  c.code);
    }
}

}  // namespace
