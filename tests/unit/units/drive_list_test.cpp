// The "p" drive-list grammar of unit commands.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "support/TestTree.h"
#include "units/LogicalDisk.h"

namespace {

class ListedUnit : public LogicalDisk {
public:
    // An existing unit u0, used only for its parsed port list; listed exposes the protected ports
    // vector.
    explicit ListedUnit(Controller& c) : LogicalDisk(c, "u0", 0) {}
    const std::vector<std::uint32_t>& listed() const { return ports; }
};

// The ports the words give, or the catalog code that refused them.
struct Case {
    std::vector<std::string> words;
    std::vector<std::uint32_t> ports;
    int code;
};

TEST(DriveList, Grammar)
{
    // Ranges must ascend, so p3-1 and p2-2 are refused, and leading zeros read as decimal. Text
    // after a range's end, as in p0-3-5, is dropped, and empty or non-numeric fields give 142. A
    // repeated port gives 8, also across words, and 127 is the highest port accepted.
    const std::vector<Case> cases = {
        {{"p0-3:5"}, {0, 1, 2, 3, 5}, 0},
        {{"p007"}, {7}, 0},
        {{"p0-3-5"}, {0, 1, 2, 3}, 0},
        {{"p4", "p5"}, {4, 5}, 0},
        {{"p3-1"}, {}, 142},
        {{"p2-2"}, {}, 142},
        {{"p0:0"}, {}, 8},
        {{"p0-2", "p2"}, {}, 8},
        {{"p1:"}, {}, 142},
        {{"p:1"}, {}, 142},
        {{"p1::2"}, {}, 142},
        {{"p1-:2"}, {}, 142},
        {{"pa"}, {}, 142},
        {{"p"}, {}, 142},
        // Beyond what a request can carry or a handle can name.
        {{"p0-200"}, {}, 142},
        {{"p0-100", "p101-128"}, {}, 142},
        {{"p256"}, {}, 142},
        {{"p127"}, {127}, 0},
        {{"p128"}, {}, 142},
        {{"p4294967360"}, {}, 142},
        {{"p99999999999999999999"}, {}, 142},
        {{"p0-4294967295"}, {}, 142},
    };
    for (const Case& c : cases) {
        BareController controller;
        ListedUnit unit(controller);
        std::ostringstream out;
        std::streambuf* saved = std::cout.rdbuf(out.rdbuf());
        int code = 0;
        try {
            // All words go to the same unit, so their ports add up and a repeat across words is
            // caught.
            for (const std::string& w : c.words) unit.parseDriveList(w);
        } catch (const QV_Exception& e) {
            code = e.getCode();
        }
        std::cout.rdbuf(saved);
        SCOPED_TRACE(c.words.front());
        EXPECT_EQ(code, c.code);
        if (c.code == 0) {
            // Ports are compared in the order the words list them.
            EXPECT_EQ(unit.listed(), c.ports);
        }
    }
}

}  // namespace
