// The newer controllers' background-task switches, self-test flags, basic
// verify start (table 0x840C) and the seven schedule-slot tables.
#include "base/ApiErrors.h"
#include "base/LastError.h"
#include "base/LittleEndian.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/HeronTables.h"

namespace {

// Parameter numbers inside kTaskTable. Parameters 3 and 4 are the one-byte rebuild and verify
// schedule states. Parameters 8, 9 and 11 are two-byte words read through getWord.
constexpr int kRebuildStateParam = 3;
constexpr int kVerifyStateParam = 4;
constexpr int kParam8 = 8;
constexpr int kSelftestFlagsParam = 9;
constexpr int kPreferredStartParam = 11;
// Slot i is addressed as table kSlotTableBase + i, so slot 0 is 0x8410 and slot 2 is 0x8412.
constexpr int kSlotTableBase = 0x8410;
// Parameter numbers inside each slot table. Parameter 2 holds a single start word; parameters 3
// and 4 each hold a four-byte window of start word then duration word.
constexpr int kSelftestParam = 2;
constexpr int kRebuildParam = 3;
constexpr int kVerifyParam = 4;

// A slot outside the seven would address some other table of the controller.
bool badSlot(std::uint16_t slot)
{
    // badSlot returns true only after it has recorded the invalid-argument error itself. Callers
    // therefore just return -1. Example: a slot equal to ScheduleTable::kSlots fails, and one less
    // passes.
    if (slot < ScheduleTable::kSlots) return false;
    failWithApiError(kApiInvalidArgument);
    return true;
}

// slotTable is only reached after badSlot has passed, so the result never leaves the slot-table
// range.
int slotTable(std::uint16_t slot) { return kSlotTableBase + slot; }

}  // namespace

int FamilyHeron::getRebuildScheduleState(ObjectHandle c, std::uint8_t& state)
{
    // The byte is read into a local and copied to state only on success. A failed read leaves the
    // caller's state unchanged.
    std::uint8_t value = 0;
    if (getParameter(c, &value, 1, kTaskTable, kRebuildStateParam, 1) != 0) return -1;
    state = value;
    return 0;
}

int FamilyHeron::getVerifyScheduleState(ObjectHandle c, std::uint8_t& state)
{
    std::uint8_t value = 0;
    if (getParameter(c, &value, 1, kTaskTable, kVerifyStateParam, 1) != 0) return -1;
    state = value;
    return 0;
}

int FamilyHeron::enableRebuildSchedule(ObjectHandle c) { return setBytePolicy(c, kTaskTable, kRebuildStateParam, 1); }

// The disable writes the caller's value rather than a fixed 0. setBytePolicy keeps only its low
// byte, so 256 would be stored as 0.
int FamilyHeron::disableRebuildSchedule(ObjectHandle c, std::int32_t value)
{
    return setBytePolicy(c, kTaskTable, kRebuildStateParam, value);
}

int FamilyHeron::enableVerifySchedule(ObjectHandle c) { return setBytePolicy(c, kTaskTable, kVerifyStateParam, 1); }

int FamilyHeron::disableVerifySchedule(ObjectHandle c, std::int32_t value)
{
    return setBytePolicy(c, kTaskTable, kVerifyStateParam, value);
}

namespace {

int getWord(FamilyHeron& family, ObjectHandle c, int table, int parameter, std::uint16_t& word)
{
    // The two bytes are decoded with getU16. word is assigned only after the read succeeds.
    std::uint8_t bytes[2] = {};
    if (family.getParameter(c, bytes, sizeof bytes, table, parameter, sizeof bytes) != 0) return -1;
    word = getU16(bytes);
    return 0;
}

int setWord(FamilyHeron& family, ObjectHandle c, int table, int parameter, std::uint16_t word)
{
    // No initialiser is needed: putU16 fills both bytes before they are sent.
    std::uint8_t bytes[2];
    putU16(bytes, word);
    return family.setParameter(c, bytes, sizeof bytes, table, parameter, sizeof bytes);
}

}  // namespace

int FamilyHeron::getBackgroundTaskParam8(ObjectHandle c, std::uint16_t& value)
{
    return getWord(*this, c, kTaskTable, kParam8, value);
}

int FamilyHeron::getSelftestFlags(ObjectHandle c, std::uint16_t& flags)
{
    return getWord(*this, c, kTaskTable, kSelftestFlagsParam, flags);
}

int FamilyHeron::setSelftestFlags(ObjectHandle c, const std::uint16_t* flags)
{
    // A null pointer is rejected with invalid argument before the controller is touched.
    if (!flags) return failWithApiError(kApiInvalidArgument);
    return setWord(*this, c, kTaskTable, kSelftestFlagsParam, *flags);
}

int FamilyHeron::getBasicVerifyPreferredStart(ObjectHandle c, std::uint16_t& start)
{
    return getWord(*this, c, kTaskTable, kPreferredStartParam, start);
}

int FamilyHeron::setBasicVerifyPreferredStart(ObjectHandle c, std::uint16_t start)
{
    return setWord(*this, c, kTaskTable, kPreferredStartParam, start);
}

int FamilyHeron::getSelftestTask(ObjectHandle c, std::uint16_t slot, std::uint16_t& start)
{
    if (badSlot(slot)) return -1;
    return getWord(*this, c, slotTable(slot), kSelftestParam, start);
}

int FamilyHeron::setSelftestTask(ObjectHandle c, std::uint16_t slot, std::uint16_t start)
{
    if (badSlot(slot)) return -1;
    return setWord(*this, c, slotTable(slot), kSelftestParam, start);
}

int FamilyHeron::getTaskWindow(ObjectHandle c, std::uint16_t slot, int parameter, std::uint16_t& start,
                               std::uint16_t& duration)
{
    if (badSlot(slot)) return -1;
    // The four bytes are split as start in bytes 0 to 1 and duration in bytes 2 to 3, matching
    // setTaskWindow's layout.
    std::uint8_t bytes[4] = {};
    if (getParameter(c, bytes, sizeof bytes, slotTable(slot), parameter, sizeof bytes) != 0) return -1;
    start = getU16(bytes);
    duration = getU16(bytes + 2);
    return 0;
}

int FamilyHeron::setTaskWindow(ObjectHandle c, std::uint16_t slot, int parameter, std::uint16_t start,
                               std::uint16_t duration)
{
    if (badSlot(slot)) return -1;
    std::uint8_t bytes[4];
    putU16(bytes, start);
    putU16(bytes + 2, duration);
    return setParameter(c, bytes, sizeof bytes, slotTable(slot), parameter, sizeof bytes);
}

int FamilyHeron::getRebuildTask(ObjectHandle c, std::uint16_t slot, std::uint16_t& start, std::uint16_t& duration)
{
    return getTaskWindow(c, slot, kRebuildParam, start, duration);
}

int FamilyHeron::setRebuildTask(ObjectHandle c, std::uint16_t slot, std::uint16_t start, std::uint16_t duration)
{
    return setTaskWindow(c, slot, kRebuildParam, start, duration);
}

int FamilyHeron::getVerifyTask(ObjectHandle c, std::uint16_t slot, std::uint16_t& start, std::uint16_t& duration)
{
    return getTaskWindow(c, slot, kVerifyParam, start, duration);
}

int FamilyHeron::setVerifyTask(ObjectHandle c, std::uint16_t slot, std::uint16_t start, std::uint16_t duration)
{
    return setTaskWindow(c, slot, kVerifyParam, start, duration);
}

int FamilyHeron::getScheduleTable(ObjectHandle c, ScheduleTable& table)
{
    // Slots are read into a local table, and the assignment happens only once every slot has been
    // read. A failure at any slot returns -1 with the caller's table unchanged.
    ScheduleTable read = {};
    for (std::uint16_t i = 0; i < ScheduleTable::kSlots; ++i) {
        ScheduleSlot& s = read.slots[i];
        if (getSelftestTask(c, i, s.selftestStart) != 0) return -1;
        if (getRebuildTask(c, i, s.rebuildStart, s.rebuildDuration) != 0) return -1;
        if (getVerifyTask(c, i, s.verifyStart, s.verifyDuration) != 0) return -1;
    }
    table = read;
    return 0;
}

int FamilyHeron::setScheduleTable(ObjectHandle c, const ScheduleTable& table)
{
    const ScheduleTable wanted = table;
    // The lock is taken before any slot is written, so a lock failure writes nothing. Once locked,
    // slots are written from 0 upward and the loop stops at the first failure. Slots before it
    // keep their new values; nothing is written back.
    if (lockController(c, kLockTimeout) != 0) return -1;
    int result = 0;
    for (std::uint16_t i = 0; i < ScheduleTable::kSlots && result == 0; ++i) {
        const ScheduleSlot& s = wanted.slots[i];
        if (setSelftestTask(c, i, s.selftestStart) != 0 ||
            setRebuildTask(c, i, s.rebuildStart, s.rebuildDuration) != 0 ||
            setVerifyTask(c, i, s.verifyStart, s.verifyDuration) != 0)
            result = -1;
    }
    // The unlock's own outcome must not hide the write's: a failed write
    // reports its own error.
    if (result != 0) {
        // The error is saved before unlocking and restored afterwards, because unlockController
        // may overwrite the last-error record.
        const LastErrorRecord kept = lastErrorRecord();
        unlockController(c);
        lastErrorRecord() = kept;
        return -1;
    }
    unlockController(c);
    return 0;
}
