// A single-drive unit of type 12 the older family is left with after a
// failed rebuild is named with the rebuild it was made for, as the caller
// gives it: that rebuild takes the drive in again. Outside a rebuild no
// command of the tool frees it, and none is named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CommandRecord.h"
#include "base/ProcessState.h"
#include "base/UnitCodes.h"
#include "commandsets/CreatedUnit.h"
#include "commandsets/classic/ClassicUnitLayout.h"
#include "commandsets/classic/FamilyClassic.h"

namespace classic_unit_left_test {
namespace {

TEST(ClassicUnitLeft, NamesTheRebuildItIsGiven)
{
    resetProcessState();
    ObjectHandle drive;
    ASSERT_EQ(makeDriveHandle(0, 7, drive), 0);
    const ObjectHandle unit = unitHandle(0, 3, kNoId);
    noteUnitLeft<FamilyClassic>(unit, kTypeDrive, drive, false, "/c0/u1 start rebuild disk=7");
    noteUnitLeft<FamilyClassic>(unit, kTypeDrive, drive);
    const std::vector<CommandNote> notes = takeCommandRecord();
    ASSERT_EQ(notes.size(), 2u);
    for (const CommandNote& note : notes) {
        EXPECT_EQ(note.sentence, "/c0/p7 is left in a single-drive unit of its own: it could not be made free again");
    }
    EXPECT_EQ(notes[0].wayBack, std::vector<std::string>{"/c0/u1 start rebuild disk=7"});
    EXPECT_TRUE(notes[1].wayBack.empty());
    resetProcessState();
}

}  // namespace
}  // namespace classic_unit_left_test
