// The stripe and group words a migration shares with creation: read with
// their bounds, so no number wraps onto a size that exists.
#include <gtest/gtest.h>

#include <string>

#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "units/LogicalDisk.h"

namespace {

class HandController : public Controller {
public:
    // Builds the base controller as c2 with 2, then sets familyCode to 6 by hand.
    HandController() : Controller("c2", 2) { familyCode = 6; }
};

// Runs one parser on a fresh unit: a thrown QV_Exception returns minus its code, otherwise the
// stripe code, so k64 gives 7 and k100 gives -27.
int codeOf(int (LogicalDisk::*parse)(const std::string&), const std::string& word)
{
    HandController c;
    LogicalDisk unit(c, "u0", 0);
    try {
        (unit.*parse)(word);
    } catch (const QV_Exception& e) {
        return -e.getCode();
    }
    return unit.getStripeCode(true);
}

TEST(MigrateArgs, StripeSizesAndTheirBounds)
{
    struct Case {
        const char* word;
        int result;  // the stripe code, or minus the message
    };
    // k4294967360 is 2^32+64 and k18446744073709551680 is 2^64+64, so a wrapped read would land on
    // k64; both must fail instead.
    for (const Case& c : {Case{"k8", 4}, Case{"k16", 5}, Case{"k64", 7}, Case{"k1024", 11}, Case{"k064", 7},
                          Case{"k64k", 7}, Case{"k4294967360", -27}, Case{"k18446744073709551680", -27},
                          Case{"k0", -27}, Case{"k", -27}, Case{"k100", -27}, Case{"k2048", -27}}) {
        EXPECT_EQ(codeOf(&LogicalDisk::parseStripeSize, c.word), c.result) << c.word;
    }
}

TEST(MigrateArgs, GroupSizesAreExactlyThreeToSixteen)
{
    HandController c;
    for (const char* good : {"g3", "g9", "g16"}) {
        LogicalDisk unit(c, "u0", 0);
        EXPECT_EQ(unit.parseGroupSize(good), 1) << good;
    }
    // g03, g4x, g-4 and g4294967299 (2^32+3) cover leading zeros, trailing text, a sign and
    // wraparound.
    for (const char* bad : {"g2", "g17", "g03", "g", "g4x", "g-4", "g4294967299"}) {
        LogicalDisk unit(c, "u0", 0);
        try {
            unit.parseGroupSize(bad);
            // Reached only when the parse threw nothing.
            ADD_FAILURE() << bad;
        } catch (const QV_Exception& e) {
            EXPECT_EQ(e.getCode(), 30) << bad;
        }
    }
}

}  // namespace
