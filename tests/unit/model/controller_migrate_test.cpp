// The migrate command lends the unit's entry to a migrator and always gets
// it back: after a refusal, after an error inside the migration.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "support/StubPlatform.h"
#include "units/LogicalDisk.h"

namespace {

class NewerController : public Controller {
public:
    explicit NewerController(int family) : Controller("c2", 2) { familyCode = family; }
};

// A unit that looks at its controller's entry while the migration asks for
// its status, and then is found in a state no migration may start from.
class WatchedUnit : public LogicalDisk {
public:
    WatchedUnit(Controller& c, int* entryType) : LogicalDisk(c, "u3", 3), entryType(entryType) {}
    std::string getStatusText() override
    {
        *entryType = getController().getUnit("u3")->getTypeCode();
        return "DEGRADED";
    }

private:
    int* entryType;
};

int codeOf(Controller& c, const std::string& type)
{
    std::stringstream words(" disk=7");
    try {
        c.migrateUnit("u3", type, words);
    } catch (const QV_Exception& e) {
        return e.getCode();
    }
    return 0;
}

TEST(ControllerMigrate, TheUnitIsBackUnderItsNameOnEveryPath)
{
    installStubPlatform();
    int entryType = 0;
    NewerController c(6);
    c.addUnit(std::make_unique<WatchedUnit>(c, &entryType));
    LogicalDisk* unit = c.getUnit("u3");

    EXPECT_EQ(46, codeOf(c, "raid3"));
    EXPECT_EQ(unit, c.getUnit("u3"));
    EXPECT_EQ(0, entryType);

    // The error comes from inside the migration, while a migrator holds the entry.
    EXPECT_EQ(19, codeOf(c, "raid5"));
    EXPECT_EQ(32, entryType);
    EXPECT_EQ(unit, c.getUnit("u3"));
    EXPECT_EQ(1u, c.getUnits().size());
}

TEST(ControllerMigrate, OlderFamiliesAndUnknownUnitsAreRefusedFirst)
{
    installStubPlatform();
    int entryType = 0;
    NewerController older(3);
    older.addUnit(std::make_unique<WatchedUnit>(older, &entryType));
    EXPECT_EQ(24, codeOf(older, "raid5"));
    NewerController empty(6);
    EXPECT_EQ(6, codeOf(empty, "raid5"));
    EXPECT_EQ(0, entryType);
}

}  // namespace
