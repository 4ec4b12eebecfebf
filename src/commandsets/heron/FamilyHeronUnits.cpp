// The newer controllers' unit configuration model: the descriptor array of
// each unit, the walk that finds a handle's record, and the queries on it.
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/FailedRead.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/UnitCodes.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/ParameterTables.h"
#include "commandsets/heron/FamilyHeron.h"
#include "commandsets/heron/HeronTables.h"

namespace {

// Length of the unit summary's status array; unit numbers from 32 up are treated as absent.
constexpr std::uint8_t kMaxUnits = 32;
// Record progress is counted in 1024ths, so 1024 is a finished task.
constexpr std::uint32_t kFullProgress = 1024;

// Statuses in which a record's port byte names the affected member, as getUnitStatus and
// getMemberRebuildDrive read it.
bool isAffected(std::uint8_t s)
{
    return s == kStatusDegraded || s == kStatusRebuilding || s == kStatusRecovery;
}

// Statuses for which subunit percent and task queries are made; a subunit in any other status
// counts as 100 percent done with no task.
bool hasRunningTask(std::uint8_t s)
{
    return s == kStatusVerifying || s == kStatusInitializing || s == kStatusRebuilding;
}

// A member record: a RAID-6 set's top record or one of its extra records.
bool isSetRecord(const UnitRecord& r) { return r.type() == kTypeRaid6 || r.type() == kRecordRaid6Extra; }

// The port of the drive a RAID-6 record names by its affected member index.
// Byte 18 counts the RAID-6 records after this one, so the unit's drive
// records begin one record past them; false when no drive record lies there.
bool affectedDrivePort(const UnitArray& a, std::size_t position, std::uint8_t& port)
{
    // Example: a record at position 10 with two RAID-6 records after it and affected index 1 names
    // the drive record at 10 + 2 + 1 + 1 = 14.
    const UnitRecord r = a.at(position);
    const UnitRecord d = a.at(position + r.raid6Records() + 1 + r.port());
    // The target must be a leaf drive record; an index running past the array lands on an end
    // record and is refused.
    if (d.isEnd() || d.children() != 0 || d.type() != kTypeDrive) return false;
    port = d.port();
    return true;
}

// The first record of the RAID-6 set at setPos (the set's own record and
// the byte-18 records after it) that accept takes; false when none does.
template <class Accept>
bool findSetRecord(const UnitArray& a, std::size_t setPos, Accept accept, std::size_t& position)
{
    // The loop is inclusive, so records + 1 entries are tried: for 2 extra records, setPos, setPos
    // + 1 and setPos + 2.
    const unsigned records = a.at(setPos).raid6Records();
    for (unsigned k = 0; k <= records; ++k) {
        if (accept(a.at(setPos + k))) {
            position = setPos + k;
            return true;
        }
    }
    return false;
}

// Types whose own record carries progress, initialisation and task state.
bool isPlainType(std::int32_t t)
{
    switch (t) {
    case 0: case 1: case 2: case 5: case 7: case 11: case 13: case 15: case 32: return true;
    default: return false;
    }
}

// These types carry no progress of their own; percent, status, initialisation and task queries are
// answered from their subunits.
bool isSplitType(std::int32_t t) { return t == kTypeRaid10 || t == kTypeRaid50; }

// Percent of a record's progress; false past 1024ths.
bool percentOf(const UnitRecord& r, std::int32_t& percent)
{
    if (r.progress() > kFullProgress) return false;
    // Example: progress 512 gives 51200 >> 10 = 50; 1023 gives 99, because the shift truncates;
    // 1024 gives 100.
    percent = static_cast<std::int32_t>((r.progress() * 100) >> 10);
    return true;
}

// The pre-order walk. The cursor only moves forward and at() answers an end
// record past the buffer, so the walk ends whatever the counts say.
class Walker {
public:
    // Missing means a subtree held no match and the walk goes on with the next sibling; Found, End
    // and TooDeep stop the whole walk.
    enum Result { Found, Missing, End, TooDeep };

    // The built handle starts as the target unit's depth-1 handle, so record 0 of the array stands
    // for the top unit itself.
    Walker(const UnitArray& a, const ObjectHandle& target) : a_(a), target_(target)
    {
        built_ = blankHandle(HandleKind::Unit, target.controller());
        built_.setDepth(1);
        built_.setUnit(target.unit());
    }

    // Pre-order: the record under the cursor is matched before its children, and on Found the
    // cursor stays on the matching record.
    Result visit()
    {
        if (matches()) return Found;
        const UnitRecord r = a_.at(cursor_);
        if (r.isEnd()) return End;
        // Extra records follow a RAID-6 record but are not children, so they are stepped over
        // before each child is visited.
        const bool raid6 = r.type() == kTypeRaid6;
        const std::uint8_t depth = built_.depth();
        for (unsigned i = 0; i < r.children(); ++i) {
            ++cursor_;
            if (raid6) {
                while (a_.at(cursor_).type() == kRecordRaid6Extra) ++cursor_;
            }
            // The depth limit is checked before the handle is deepened, so a too-deep array stops
            // the walk rather than overrunning the handle's levels.
            if (depth >= kMaxUnitDepth) return TooDeep;
            built_.setDepth(static_cast<std::uint8_t>(depth + 1));
            // Level slot depth, counted from 0, takes the child's index: at depth 1, child 2
            // becomes depth 2 with level(1) = 2.
            built_.setLevel(depth, static_cast<std::uint8_t>(i));
            const Result child = visit();
            // A child's visit leaves the cursor on the last record of its subtree, so the next
            // ++cursor_ lands on the next sibling.
            if (child != Missing) return child;
        }
        // Undoes this record's own depth step before returning Missing; the caller then sets depth
        // and level afresh for its next child.
        if (depth > 1) {
            built_.setLevel(depth - 1, kNoId);
            built_.setDepth(static_cast<std::uint8_t>(depth - 1));
        }
        return Missing;
    }

    std::size_t cursor() const { return cursor_; }
    const ObjectHandle& built() const { return built_; }

private:
    bool matches() const
    {
        if (built_.controller() != target_.controller()) return false;
        if (target_.isKind(HandleKind::DrivePort)) {
            const UnitRecord r = a_.at(cursor_);
            // A drive-port target matches the first leaf record, in pre-order, with that port,
            // whatever handle was built on the way there.
            return !r.isEnd() && r.children() == 0 && r.type() != kRecordRaid6Extra && r.port() == target_.port();
        }
        const std::uint8_t depth = built_.depth();
        if (depth != target_.depth()) return false;
        // A unit target matches only when depth and every level index up to that depth agree.
        for (std::uint8_t level = 1; level <= depth; ++level) {
            if (built_.level(level - 1) != target_.level(level - 1)) return false;
        }
        return true;
    }

    const UnitArray& a_;
    // Both members are references, so a Walker must not outlive the array or the target it was
    // built from.
    const ObjectHandle& target_;
    std::size_t cursor_ = 0;
    ObjectHandle built_;
};

// The record of a drive position's RAID-6 parent set that rebuilds it:
// 0 with its position; 1 when the parent is no RAID-6 set; -1 after a
// failed read, or with API error 112 when nothing of the set rebuilds the
// drive (the percent and the task query alike).
int findRebuildRecord(FamilyHeron& family, ObjectHandle drive, UnitArray& a, std::size_t& position)
{
    std::size_t parentPos = 0;
    // The array is read through the drive's handle, and the parent's record is then found by
    // walking it.
    if (family.readUnitDescriptors(drive, a) != 0) return -1;
    if (family.findUnitRecord(parentUnitHandle(drive), a, parentPos) != 0) return -1;
    if (a.at(parentPos).type() != kTypeRaid6) return 1;
    // The drive's index among its parent's children is compared with the set records' port byte,
    // which there holds a member index.
    const std::uint8_t index = lastLevel(drive);
    const bool found = findSetRecord(
        a, parentPos, [&](const UnitRecord& r) { return r.status() == kStatusRebuilding && r.port() == index; },
        position);
    return found ? 0 : failWithApiError(kApiNotInRebuildingState);
}

}  // namespace

int FamilyHeron::readUnitStatusByte(ObjectHandle h, std::uint8_t unit, std::uint8_t& status)
{
    // Status starts at 0, so a unit number out of range reads as absent and the call still
    // succeeds without reading.
    status = 0;
    std::uint8_t statuses[kMaxUnits] = {};
    if (unit >= kMaxUnits) return 0;
    // Parameter 3 of the summary table holds one status byte per unit, 32 in all.
    if (getParameter(h, statuses, sizeof statuses, kUnitSummaryTable, 3, sizeof statuses) != 0) return -1;
    status = statuses[unit];
    return 0;
}

int FamilyHeron::requireUnit(ObjectHandle unit) { return requireUnit(unit, kApiNoUnit63); }

int FamilyHeron::requireUnit(ObjectHandle unit, std::uint32_t absent)
{
    return requirePresent(
        [&](bool& exists) {
            std::uint8_t status = 0;
            const int read = readUnitStatusByte(unit, unit.unit(), status);
            // Status 0 means the unit does not exist; a failed read is passed on to requirePresent
            // as the result.
            exists = status != 0;
            return read;
        },
        absent);
}

int FamilyHeron::readDrivePresent(ObjectHandle h, std::uint8_t port, bool& present)
{
    present = false;
    std::uint8_t statuses[kMaxPorts] = {};
    if (port >= kMaxPorts) return 0;
    if (getParameter(h, statuses, sizeof statuses, kPortTable, 3, sizeof statuses) != 0) return -1;
    // Bit 0x80 of a port's status byte marks a drive as present; a port out of range reads as
    // absent and succeeds without a read.
    present = (statuses[port] & 0x80) != 0;
    return 0;
}

int FamilyHeron::requireDrive(ObjectHandle h, std::uint8_t port, std::uint32_t absent)
{
    return requirePresent([&](bool& present) { return readDrivePresent(h, port, present); }, absent);
}

int FamilyHeron::readUnitDescriptors(ObjectHandle unit, UnitArray& array)
{
    // An absent unit fails here with kApiNoUnit63 before any descriptor parameter is read.
    if (requireUnit(unit) != 0) return -1;
    UnitArray local;
    // Pre-filled with the end marker, so any record not delivered reads as an end record.
    local.bytes.fill(kRecordEnd);
    std::uint8_t raw[2] = {};
    if (getParameter(unit, raw, 2, unitTable(unit), 9, 2) != 0) return -1;
    // Parameter 9 gives the record count and parameter 10 the size of each record; a 16-bit count
    // times an 8-bit size cannot overflow 32 bits.
    const std::uint32_t count = getU16(raw);
    std::uint8_t size = 0;
    if (getParameter(unit, &size, 1, unitTable(unit), 10, 1) != 0) return -1;
    // The records and the end marker after them must fit the buffer.
    const std::uint32_t bytes = count * size;
    // Records are parsed at the kUnitRecordSize stride whatever size the controller reports, so
    // both the delivered bytes and the stride layout plus its 4-byte end marker must fit.
    if (bytes > kUnitArrayBytes || count * kUnitRecordSize + 4 > kUnitArrayBytes) {
        return failWithApiError(kApiRetrievingUnitDescriptor);
    }
    if (getParameter(unit, local.bytes.data(), static_cast<int>(bytes), unitTable(unit), 11,
                     static_cast<int>(bytes)) != 0) {
        return -1;
    }
    // Places the end marker right after the last record at the fixed stride; with count 0 it lands
    // at offset 0, and the array starts with an end record.
    fillBytes(&local.bytes[count * kUnitRecordSize], kRecordEnd, 4);
    // The caller's array is assigned only on success and is left as it was on any failure.
    array = local;
    return 0;
}

int FamilyHeron::readVolumeDescriptors(ObjectHandle unit, VolumeList& list)
{
    if (requireUnit(unit) != 0) return -1;
    VolumeList local;
    // Records not delivered keep the end marker, as in readUnitDescriptors.
    local.bytes.fill(kRecordEnd);
    std::uint8_t count = 0;
    if (getParameter(unit, &count, 1, unitTable(unit), 16, 1) != 0) return -1;
    std::uint8_t unused[2] = {};
    if (getParameter(unit, unused, 2, unitTable(unit), 24, 2) != 0) return -1;
    // Records past the list's 65 are asked for but never delivered.
    const std::uint32_t bytes = count * static_cast<std::uint32_t>(kUnitRecordSize);
    const std::uint32_t kept = bytes < kVolumeListBytes ? bytes : static_cast<std::uint32_t>(kVolumeListBytes);
    if (getParameter(unit, local.bytes.data(), static_cast<int>(kept), unitTable(unit), 25,
                     static_cast<int>(bytes)) != 0) {
        return -1;
    }
    list = local;
    return 0;
}

int FamilyHeron::findUnitRecord(ObjectHandle target, const UnitArray& array, std::size_t& position,
                                ObjectHandle* built)
{
    // Only unit handles at a valid depth or drive-port handles can be looked up; anything else
    // fails with kApiFailedToGetUnitId.
    const bool unitTarget = target.isKind(HandleKind::Unit) && validUnitDepth(target);
    if (!unitTarget && !target.isKind(HandleKind::DrivePort)) return failWithApiError(kApiFailedToGetUnitId);
    Walker walk(array, target);
    const Walker::Result result = walk.visit();
    // TooDeep is reported as a descriptor error, while Missing and End return -1 without setting
    // an API error here.
    if (result == Walker::TooDeep) return failWithApiError(kApiRetrievingUnitDescriptor);
    if (result != Walker::Found) return -1;
    position = walk.cursor();
    // For a drive-port target, built receives the unit-style handle of the drive's position in the
    // tree, which getDriveUnit uses.
    if (built) *built = walk.built();
    return 0;
}

int FamilyHeron::getMemberRecordAt(ObjectHandle member, const UnitArray& array, std::size_t& position)
{
    // The member index is used directly as a record position counted from record 0. Example: if
    // record 0 has 2 RAID-6 records after it, members 0 to 2 are accepted and 3 fails with -1 and
    // no API error.
    const std::uint8_t index = member.member();
    if (index > array.at(0).raid6Records()) return -1;
    position = index;
    return 0;
}

int FamilyHeron::getUnitList(ObjectHandle c, HandleList128& units)
{
    HandleList128 list;
    clearHandleList(list);
    // A list that cannot be read is no empty list: a rescan would take the
    // units there all along for new ones.
    std::uint8_t statuses[kMaxUnits] = {};
    if (getParameter(c, statuses, sizeof statuses, kUnitSummaryTable, 3, sizeof statuses) != 0) return -1;
    // One handle is made per nonzero status byte; a handle that makeUnitHandle refuses is skipped,
    // and the unit is left out of the list.
    for (std::uint8_t u = 0; u < kMaxUnits; ++u) {
        ObjectHandle h;
        if (statuses[u] != 0 && makeUnitHandle(c.controller(), kNoId, u, kNoId, kNoId, h) == 0) {
            appendHandle(list, h);
        }
    }
    units = list;
    return 0;
}

int FamilyHeron::checkUnitId(ObjectHandle unit)
{
    UnitArray a;
    std::size_t pos = 0;
    if (readUnitDescriptors(unit, a) != 0) return -1;
    // Returns 0 only when the handle names a record in its unit's array.
    return findUnitRecord(unit, a, pos);
}

int FamilyHeron::getUnitType(ObjectHandle unit, std::int32_t& type)
{
    UnitArray a;
    std::size_t pos = 0;
    if (readUnitDescriptors(unit, a) != 0 || findUnitRecord(unit, a, pos) != 0) return -1;
    std::int32_t t = a.at(pos).type();
    // A RAID-0 record whose first child has type 1 or 2 is reported as RAID-10, and one whose
    // first child has type 5 as RAID-50.
    if (t == kTypeRaid0) {
        ObjectHandle child;
        std::size_t childPos = 0;
        UnitArray again;
        // If the handle cannot be extended or the child has no record, the type stays RAID-0 and
        // the call still succeeds.
        if (extendUnitHandle(unit, 0, child)) {
            if (readUnitDescriptors(unit, again) != 0) return -1;
            if (findUnitRecord(child, again, childPos) == 0) {
                const std::uint8_t c = again.at(childPos).type();
                if (c == 1 || c == 2) t = kTypeRaid10;
                if (c == 5) t = kTypeRaid50;
            }
        }
    }
    type = t;
    return 0;
}

int FamilyHeron::mergeSubunitStatus(ObjectHandle unit, std::uint8_t& status)
{
    HandleList128 subs;
    // A subunit that could not be read is not left out of the status.
    if (getSubunitList(unit, subs) != 0) return -1;
    // The first subunit's status seeds the result, and an empty subunit list leaves kStatusUnknown
    // with success.
    std::uint8_t merged = kStatusUnknown;
    for (std::uint32_t i = 0; i < subs.count; ++i) {
        std::uint8_t s = 0;
        if (getUnitStatus(subs.handles[i], s) != 0) return -1;
        if (merged == kStatusUnknown) merged = s;
        auto oneOf = [&](std::initializer_list<std::uint8_t> codes) {
            for (std::uint8_t code : codes) {
                if (merged == code) return true;
            }
            return false;
        };
        // Recovery outranks everything, so the loop stops here and the remaining subunits are not
        // queried.
        if (s == kStatusRecovery) {
            merged = kStatusRecovery;
            break;
        }
        // Rank from strongest to weakest: recovery, inoperable, degraded (unknown subunits count
        // as degraded), rebuilding, verifying, initializing, migrating, then OK. Example: subunits
        // OK, rebuilding and verifying merge to rebuilding.
        switch (s) {
        case kStatusInoperable:
            if (merged != kStatusRecovery) merged = kStatusInoperable;
            break;
        case kStatusDegraded:
        case kStatusUnknown:
            if (!oneOf({kStatusInoperable, kStatusRecovery})) merged = kStatusDegraded;
            break;
        case kStatusRebuilding:
            if (!oneOf({kStatusDegraded, kStatusInoperable, kStatusRecovery})) merged = kStatusRebuilding;
            break;
        case kStatusVerifying:
            if (!oneOf({kStatusRebuilding, kStatusDegraded, kStatusInoperable, kStatusRecovery})) {
                merged = kStatusVerifying;
            }
            break;
        case kStatusInitializing:
            if (!oneOf({kStatusVerifying, kStatusRebuilding, kStatusDegraded, kStatusInoperable, kStatusRecovery})) {
                merged = kStatusInitializing;
            }
            break;
        case kStatusMigrating:
            if (!oneOf({kStatusInitializing, kStatusVerifying, kStatusRebuilding, kStatusDegraded,
                        kStatusInoperable, kStatusRecovery})) {
                merged = kStatusMigrating;
            }
            break;
        case kStatusOk:
            break;
        default:
            // An unrecognised code resets the result to unknown, which no later status is held
            // back by, since no rank list includes unknown.
            merged = kStatusUnknown;
            break;
        }
    }
    status = merged;
    return 0;
}

int FamilyHeron::getUnitStatus(ObjectHandle unit, std::uint8_t& status)
{
    UnitArray a;
    std::size_t pos = 0;
    // A RAID-6 member handle reads the record at its member index; a record that is not a set
    // record reads as unknown.
    if (unit.isKind(HandleKind::Raid6Member)) {
        if (readUnitDescriptors(unit, a) != 0 || getMemberRecordAt(unit, a, pos) != 0) return -1;
        const UnitRecord r = a.at(pos);
        status = isSetRecord(r) ? r.status() : kStatusUnknown;
        return 0;
    }
    std::int32_t type = 0;
    if (getUnitType(unit, type) != 0) return -1;
    if (isSplitType(type)) return mergeSubunitStatus(unit, status);
    if (readUnitDescriptors(unit, a) != 0) return -1;
    // A drive position inside a unit takes its status from its parent as well as from its own
    // record.
    if (type == kTypeDrive && unitDepth(unit) >= 2) {
        std::size_t parentPos = 0;
        if (findUnitRecord(unit, a, pos) != 0 || findUnitRecord(parentUnitHandle(unit), a, parentPos) != 0) return -1;
        // A drive record with status 0 is reported as degraded.
        const std::uint8_t own = a.at(pos).status() == 0 ? kStatusDegraded : a.at(pos).status();
        const std::uint8_t index = lastLevel(unit);
        const UnitRecord parent = a.at(parentPos);
        if (parent.type() == kTypeRaid6) {
            // A record of status 0 ends the scan and leaves the drive's own status.
            std::size_t hit = 0;
            const bool found = findSetRecord(
                a, parentPos,
                [&](const UnitRecord& r) { return r.status() == 0 || (isAffected(r.status()) && r.port() == index); },
                hit);
            // No match gives OK; a status-0 match gives the drive's own status; a match in an
            // affected status naming this drive's index gives degraded.
            status = !found ? kStatusOk : a.at(hit).status() == 0 ? own : kStatusDegraded;
        } else if (isAffected(parent.status())) {
            // For other parents, the port byte of an affected parent names the affected child
            // index: only that child reads degraded, and its siblings read OK.
            status = parent.port() == index ? kStatusDegraded : kStatusOk;
        } else {
            status = own;
        }
        return 0;
    }
    if (findUnitRecord(unit, a, pos) != 0) return -1;
    // An end record at the found position reads as unknown rather than as its status byte.
    status = a.at(pos).isEnd() ? kStatusUnknown : a.at(pos).status();
    return 0;
}

int FamilyHeron::percentOfSubunits(ObjectHandle unit, std::int32_t& percent)
{
    HandleList128 subs;
    if (getSubunitList(unit, subs) != 0) return -1;
    // A split unit without subunits has no mean to take.
    if (subs.count == 0) return failWithApiError(kApiFailedToGetPercentageComplete);
    std::int32_t sum = 0;
    for (std::uint32_t i = 0; i < subs.count; ++i) {
        std::uint8_t s = 0;
        if (getUnitStatus(subs.handles[i], s) != 0) return -1;
        // Subunits with no running task count as 100; example: one subunit rebuilding at 40 and
        // one OK give (40 + 100) / 2 = 70, truncated by integer division.
        std::int32_t p = 100;
        if (hasRunningTask(s) && getUnitPercentComplete(subs.handles[i], p) != 0) return -1;
        sum += p;
    }
    percent = sum / static_cast<std::int32_t>(subs.count);
    return 0;
}

int FamilyHeron::getUnitPercentComplete(ObjectHandle unit, std::int32_t& percent)
{
    UnitArray a;
    std::size_t pos = 0;
    if (unit.isKind(HandleKind::Raid6Member)) {
        if (readUnitDescriptors(unit, a) != 0 || getMemberRecordAt(unit, a, pos) != 0) return -1;
        const UnitRecord r = a.at(pos);
        if (!isSetRecord(r) || !percentOf(r, percent)) {
            return failWithApiError(kApiFailedToGetPercentageComplete);
        }
        return 0;
    }
    std::int32_t type = 0;
    if (getUnitType(unit, type) != 0) return -1;
    // Split units average their subunits, plain types read their own record, and a drive position
    // is answered only from a rebuilding RAID-6 parent set.
    if (isSplitType(type)) return percentOfSubunits(unit, percent);
    if (isPlainType(type)) {
        if (readUnitDescriptors(unit, a) != 0) return -1;
        if (findUnitRecord(unit, a, pos) != 0 || a.at(pos).isEnd() || !percentOf(a.at(pos), percent)) {
            return failWithApiError(kApiFailedToGetPercentageComplete);
        }
        return 0;
    }
    if (type == kTypeDrive && unitDepth(unit) >= 2) {
        const int found = findRebuildRecord(*this, unit, a, pos);
        if (found < 0) return -1;
        // found == 1 (a parent that is no RAID-6 set) falls through to the invalid-configuration
        // error below.
        if (found == 0) return percentOf(a.at(pos), percent) ? 0 : failWithApiError(kApiFailedToGetPercentageComplete);
    }
    return failWithApiError(kApiPercentageInvalidConfig);
}

int FamilyHeron::getUnitCapacity(ObjectHandle unit, std::uint64_t& capacity)
{
    // A top-level unit's capacity is the 8-byte parameter 12 of its table, read without touching
    // the descriptors.
    if (unitDepth(unit) == 1) {
        if (unit.unit() >= kMaxUnits) return failWithApiError(kApiNoUnit63);
        std::uint8_t raw[8] = {};
        if (getParameter(unit, raw, 8, unitTable(unit), 12, 8) != 0) return -1;
        capacity = getU64(raw);
        return 0;
    }
    UnitArray a;
    std::size_t pos = 0;
    if (readUnitDescriptors(unit, a) != 0) return -1;
    if (findUnitRecord(unit, a, pos) != 0 || a.at(pos).isEnd()) return failWithApiError(kApiFailedToGetUnitCapacity);
    // Under a migrating top unit, its two depth-2 children take their capacity from parameters 12
    // and 19 instead of their records; this tests record 0, the top record, not the found record.
    if (a.at(0).type() == kTypeMigrating && unitDepth(unit) == 2 && lastLevel(unit) <= 1) {
        std::uint8_t raw[8] = {};
        if (getParameter(unit, raw, 8, unitTable(unit), lastLevel(unit) == 0 ? 12 : 19, 8) != 0) return -1;
        capacity = getU64(raw);
        return 0;
    }
    capacity = a.at(pos).capacity();
    return 0;
}

int FamilyHeron::getUnitStripeSize(ObjectHandle unit, std::int32_t& size)
{
    std::int32_t type = 0;
    if (getUnitType(unit, type) != 0) return -1;
    if (type != 0 && type != 5 && type != kTypeRaid10 && type != kTypeRaid6 && type != kTypeRaid50) {
        return failWithApiError(kApiInvalidStripeSizeForUnitConfiguration);
    }
    UnitArray a;
    std::size_t pos = 0;
    if (readUnitDescriptors(unit, a) != 0 || findUnitRecord(unit, a, pos) != 0) return -1;
    // For RAID-50 the code comes from the record right after the unit's own, which in the
    // pre-order layout is its first child.
    const std::uint8_t code = a.at(type == kTypeRaid50 ? pos + 1 : pos).stripeCode();
    // The code is a shift: 0 or a shift past the int has no stripe size.
    if (code == 0 || code > 31) return failWithApiError(kApiInvalidStripeSizeForUnitConfiguration);
    // Code n gives 2^(n-1): code 1 gives 1, code 5 gives 16, and code 31 gives 2^30, which still
    // fits the int.
    size = static_cast<std::int32_t>(1u << (code - 1));
    return 0;
}

int FamilyHeron::getUnitFlags(ObjectHandle unit, std::uint8_t& flags)
{
    // Units below the top level get a fixed 127 without any read.
    if (unitDepth(unit) != 1) {
        flags = 127;
        return 0;
    }
    return getParameter(unit, &flags, 1, unitTable(unit), 3, 1);
}

int FamilyHeron::getUnitInitialized(ObjectHandle unit, std::uint8_t& initialized)
{
    std::int32_t type = 0;
    if (getUnitType(unit, type) != 0) return -1;
    if (isPlainType(type)) {
        UnitArray a;
        std::size_t pos = 0;
        if (readUnitDescriptors(unit, a) != 0) return -1;
        if (findUnitRecord(unit, a, pos) != 0 || a.at(pos).isEnd()) {
            return failWithApiError(kApiFailedToGetInitializationInfo);
        }
        initialized = a.at(pos).initialized() ? 1 : 0;
        return 0;
    }
    if (!isSplitType(type)) return failWithApiError(kApiInvalidConfigurationForInitializationInfo);
    HandleList128 subs;
    if (getSubunitList(unit, subs) != 0) return -1;
    std::uint8_t all = 1;
    // The loop stops at the first uninitialized subunit; an empty subunit list reports
    // initialized.
    for (std::uint32_t i = 0; i < subs.count && all; ++i) {
        std::uint8_t s = 0, one = 0;
        // Either query failing for a subunit aborts the whole call with -1.
        if (getUnitStatus(subs.handles[i], s) != 0 || getUnitInitialized(subs.handles[i], one) != 0) return -1;
        all = one;
    }
    initialized = all;
    return 0;
}

int FamilyHeron::getUnitTaskActive(ObjectHandle unit, std::uint8_t& active)
{
    UnitArray a;
    std::size_t pos = 0;
    if (unit.isKind(HandleKind::Raid6Member)) {
        if (readUnitDescriptors(unit, a) != 0) return -1;
        if (getMemberRecordAt(unit, a, pos) != 0 || a.at(pos).isEnd()) return failWithApiError(kApiFailedToGetTaskInfo);
        active = a.at(pos).taskRunning() ? 1 : 0;
        return 0;
    }
    std::int32_t type = 0;
    if (getUnitType(unit, type) != 0) return -1;
    if (isPlainType(type)) {
        if (readUnitDescriptors(unit, a) != 0) return -1;
        if (findUnitRecord(unit, a, pos) != 0 || a.at(pos).isEnd()) return failWithApiError(kApiFailedToGetTaskInfo);
        active = a.at(pos).taskRunning() ? 1 : 0;
        return 0;
    }
    if (isSplitType(type)) {
        HandleList128 subs;
        if (getSubunitList(unit, subs) != 0) return -1;
        std::uint8_t any = 0;
        // The loop stops at the first subunit with an active task, and subunits in no running-task
        // status are skipped without a query.
        for (std::uint32_t i = 0; i < subs.count && !any; ++i) {
            std::uint8_t s = 0, one = 0;
            if (getUnitStatus(subs.handles[i], s) != 0) return -1;
            if (!hasRunningTask(s)) continue;
            // A sub-unit whose task state never arrived is no paused one.
            if (getUnitTaskActive(subs.handles[i], one) != 0) {
                if (!lastErrorMeans(RefusalMeans::NoTask)) return -1;
                continue;
            }
            if (one) any = 1;
        }
        active = any;
        return 0;
    }
    if (type == kTypeDrive && unitDepth(unit) >= 2) {
        const int found = findRebuildRecord(*this, unit, a, pos);
        if (found < 0) return -1;
        if (found == 0) {
            active = a.at(pos).taskRunning() ? 1 : 0;
            return 0;
        }
    }
    // Types that are neither plain, split nor a drive under a rebuilding RAID-6 set end here,
    // including a drive whose parent is no RAID-6 set.
    return failWithApiError(kApiInvalidConfigurationForTaskInfo);
}

int FamilyHeron::getSubunitList(ObjectHandle unit, HandleList128& subunits)
{
    HandleList128 list;
    clearHandleList(list);
    int result = 0;
    // Child indices are tried from 0 in order, and the first index that cannot be extended or has
    // no record ends the list, so a gap hides any later children.
    for (std::uint8_t i = 0; i < kMaxUnits; ++i) {
        ObjectHandle sub;
        if (!extendUnitHandle(unit, i, sub)) break;
        UnitArray a;
        std::size_t pos = 0;
        // A read failure stops the scan with -1, yet the subunits found so far are still stored in
        // subunits.
        if (readUnitDescriptors(sub, a) != 0) {
            result = -1;
            break;
        }
        if (findUnitRecord(sub, a, pos) != 0 || a.at(pos).isEnd()) break;
        appendHandle(list, sub);
    }
    subunits = list;
    return result;
}

int FamilyHeron::getSubunitCount(ObjectHandle unit, std::int32_t& count)
{
    HandleList128 list;
    if (getSubunitList(unit, list) != 0) return -1;
    count = static_cast<std::int32_t>(list.count);
    return 0;
}

int FamilyHeron::getRaid6MemberList(ObjectHandle unit, HandleList128& members)
{
    std::int32_t type = 0;
    if (getUnitType(unit, type) != 0) return -1;
    if (type != kTypeRaid6) return failWithApiError(kApiFeatureNotSupported);
    UnitArray a;
    std::size_t pos = 0;
    if (readUnitDescriptors(unit, a) != 0 || findUnitRecord(unit, a, pos) != 0) return -1;
    HandleList128 list;
    clearHandleList(list);
    ObjectHandle member = unit;
    // Member handles are copies of the unit handle with the kind changed; member 0 stands for the
    // set's own record.
    member.setKind(HandleKind::Raid6Member);
    member.setMember(0);
    appendHandle(list, member);
    const UnitRecord top = a.at(pos);
    // Records after the top that are not extra records are skipped, so member numbers can have
    // gaps.
    for (unsigned i = 1; i <= top.raid6Records(); ++i) {
        if (a.at(pos + i).type() != kRecordRaid6Extra) continue;
        member.setMember(static_cast<std::uint8_t>(i));
        appendHandle(list, member);
    }
    members = list;
    return 0;
}

int FamilyHeron::getParityList(ObjectHandle unit, HandleList128& members) { return getRaid6MemberList(unit, members); }

int FamilyHeron::getParityCount(ObjectHandle unit, std::int32_t& count)
{
    HandleList128 list;
    if (getRaid6MemberList(unit, list) != 0) return -1;
    count = static_cast<std::int32_t>(list.count);
    return 0;
}

int FamilyHeron::getMemberRebuildDrive(ObjectHandle member, ObjectHandle& drive)
{
    UnitArray a;
    std::size_t pos = 0;
    if (readUnitDescriptors(member, a) != 0 || getMemberRecordAt(member, a, pos) != 0) return -1;
    const UnitRecord r = a.at(pos);
    // Only a set record in an affected status names a drive; other records return -1 without
    // setting an API error.
    if (!isSetRecord(r) || !isAffected(r.status())) return -1;
    std::uint8_t port = 0;
    // Counts that point past the drive records name no drive.
    if (!affectedDrivePort(a, pos, port)) return failWithApiError(kApiRetrievingUnitDescriptor);
    drive = driveHandle(member.controller(), port);
    return 0;
}

int FamilyHeron::getRaid6State(ObjectHandle unit, Raid6State& state)
{
    std::int32_t type = 0;
    // A failed type read and a non-RAID-6 unit both return -1, and the latter sets no API error.
    if (getUnitType(unit, type) != 0 || type != kTypeRaid6) return -1;
    UnitArray a;
    std::size_t pos = 0;
    if (readUnitDescriptors(unit, a) != 0 || findUnitRecord(unit, a, pos) != 0) return -1;
    Raid6State s;
    std::uint8_t port = 0;
    // Byte 3 of a RAID-6 record is a member index, not a port: the drive
    // handle is that of the member's drive record.
    const UnitRecord top = a.at(pos);
    if (top.type() == kTypeRaid6) {
        s.firstStatus = top.status();
        if ((s.firstStatus == kStatusDegraded || s.firstStatus == kStatusRebuilding) &&
            affectedDrivePort(a, pos, port)) {
            s.firstDrive = driveHandle(unit.controller(), port);
        }
    }
    // Only the record directly after the set's own record is read as the second status.
    const UnitRecord next = a.at(pos + 1);
    if (next.type() == kRecordRaid6Extra) {
        s.secondStatus = next.status();
        if ((s.secondStatus == kStatusDegraded || s.secondStatus == kStatusRebuilding) &&
            affectedDrivePort(a, pos + 1, port)) {
            s.secondDrive = driveHandle(unit.controller(), port);
        }
    }
    state = s;
    return 0;
}

int FamilyHeron::getUnitDriveList(ObjectHandle unit, HandleList128& drives)
{
    UnitArray a;
    std::size_t pos = 0;
    if (readUnitDescriptors(unit, a) != 0 || findUnitRecord(unit, a, pos) != 0) return -1;
    // A migrating top unit reports whichever of its two children's drive lists is longer, the
    // first child's on a tie.
    if (unitDepth(unit) == 1 && a.at(pos).type() == kTypeMigrating) {
        ObjectHandle source, destination;
        HandleList128 first, second;
        extendUnitHandle(unit, 0, source);
        extendUnitHandle(unit, 1, destination);
        if (getUnitDriveList(source, first) != 0 || getUnitDriveList(destination, second) != 0) return -1;
        drives = second.count > first.count ? second : first;
        return 0;
    }
    // A top unit scans to the array's end, a leaf only itself, and an inner unit up to its next
    // sibling's record, which bounds its subtree in pre-order.
    std::size_t end = UnitArray::kRecords;
    if (unitDepth(unit) > 1) {
        if (a.at(pos).children() == 0) {
            end = pos + 1;
        } else if (lastLevel(unit) != kNoId) {
            ObjectHandle sibling = unit;
            sibling.setLevel(unitDepth(unit) - 1, static_cast<std::uint8_t>(lastLevel(unit) + 1));
            std::size_t siblingPos = 0;
            if (findUnitRecord(sibling, a, siblingPos) == 0 && !a.at(siblingPos).isEnd()) end = siblingPos;
        }
    }
    HandleList128 list;
    clearHandleList(list);
    for (std::size_t i = pos; i < end; ++i) {
        const UnitRecord r = a.at(i);
        // An end record's children byte holds the marker, so the scan stops at the end of the
        // delivered records.
        if (r.children() == kRecordEnd) break;
        // The RAID-6 extra records hold a member index, not a drive.
        if (r.children() != 0 || r.type() == kRecordRaid6Extra) continue;
        bool listed = false;
        // Drives are listed once per port: ports 3, 5, 3 give 3 and 5; records whose port is kNoId
        // are not compared.
        for (std::uint32_t k = 0; k < list.count && r.port() != kNoId; ++k) {
            listed = listed || list.handles[k].port() == r.port();
        }
        if (!listed) appendHandle(list, driveHandle(unit.controller(), r.port()));
    }
    drives = list;
    return 0;
}

int FamilyHeron::getDriveUnit(ObjectHandle drive, ObjectHandle& unit)
{
    ObjectHandle out = blankHandle(HandleKind::Unit, drive.controller());
    const std::uint8_t port = drive.port();
    // An empty port fails with kApiPortEmpty62 before the drive's table is read.
    if (requireDrive(drive, port, kApiPortEmpty62) != 0) return -1;
    std::uint8_t number = 0;
    // Parameter 11 of the drive's table holds its unit number; kNoId means no unit, and the call
    // then succeeds with a blank unit handle.
    if (getParameter(drive, &number, 1, driveTable(port), 11, 1) != 0) return -1;
    int result = 0;
    if (number != kNoId) {
        ObjectHandle top = out;
        top.setDepth(1);
        top.setUnit(number);
        UnitArray a;
        std::size_t pos = 0;
        // The walk builds its handles on the unit number it finds in byte 4.
        ObjectHandle target = driveHandle(drive.controller(), port);
        target.setUnit(number);
        // findUnitRecord sets out only on success, so a failed lookup leaves the blank handle with
        // -1.
        result = readUnitDescriptors(top, a) == 0 && findUnitRecord(target, a, pos, &out) == 0 ? 0 : -1;
    }
    unit = out;
    return result;
}

int FamilyHeron::getDriveList(ObjectHandle c, HandleList128& drives)
{
    // One read of the port statuses; a failed one is no empty list.
    std::uint8_t statuses[kMaxPorts] = {};
    if (getParameter(c, statuses, sizeof statuses, kPortTable, 3, sizeof statuses) != 0) return -1;
    HandleList128 list;
    clearHandleList(list);
    for (unsigned port = 0; port < kMaxPorts; ++port) {
        if ((statuses[port] & 0x80) == 0) continue;
        appendHandle(list, driveHandle(c.controller(), static_cast<std::uint8_t>(port)));
    }
    drives = list;
    return 0;
}

int FamilyHeron::getVolumeCount(ObjectHandle unit, std::int32_t& count)
{
    std::uint8_t value = 0;
    // Unlike getUnitVolumeCount, this reads parameter 16 without first checking that the unit
    // exists.
    if (getParameter(unit, &value, 1, unitTable(unit), 16, 1) != 0) return -1;
    count = value;
    return 0;
}

int FamilyHeron::getUnitVolumeCount(ObjectHandle unit, std::uint8_t& count)
{
    if (requireUnit(unit) != 0) return -1;
    return getParameter(unit, &count, 1, unitTable(unit), 16, 1);
}

int FamilyHeron::getUnitVolumeList(ObjectHandle unit, HandleList128& volumes)
{
    VolumeList v;
    std::int32_t count = 0;
    if (readVolumeDescriptors(unit, v) != 0 || getVolumeCount(unit, count) != 0) return -1;
    // A unit with no volumes fails with kApiUnitHasNoLuns, and a count above kMaxUnitVolumes is
    // clamped.
    if (count == 0) return failWithApiError(kApiUnitHasNoLuns);
    if (count > kMaxUnitVolumes) count = kMaxUnitVolumes;
    HandleList128 list;
    clearHandleList(list);
    for (std::int32_t i = 0; i < count; ++i) {
        // Each handle's member field holds the record's index in the volume list; non-volume
        // records are skipped, so indices can have gaps.
        if (v.at(i).type() != kRecordVolume) continue;
        ObjectHandle h = unit;
        h.setKind(HandleKind::Volume);
        h.setMember(static_cast<std::uint8_t>(i));
        appendHandle(list, h);
    }
    volumes = list;
    return 0;
}

namespace {

// The volume record a volume handle names, read with the handle turned back
// into a unit handle.
int volumeRecord(FamilyHeron& family, ObjectHandle volume, VolumeList& v, std::uint8_t& index)
{
    ObjectHandle unit = volume;
    // The member field is cleared so that the existence check and the reads treat the handle as
    // its unit.
    unit.setKind(HandleKind::Unit);
    unit.setMember(kNoId);
    std::int32_t count = 0;
    if (family.readVolumeDescriptors(unit, v) != 0 || family.getVolumeCount(unit, count) != 0) return -1;
    index = volume.member();
    // An index past the volume count or at a non-volume record fails with kApiInvalidLunId.
    if (index >= count || v.at(index).type() != kRecordVolume) return failWithApiError(kApiInvalidLunId);
    return 0;
}

}  // namespace

int FamilyHeron::getVolumeSize(ObjectHandle volume, std::uint64_t& size)
{
    VolumeList v;
    std::uint8_t index = 0;
    if (volumeRecord(*this, volume, v, index) != 0) return -1;
    size = v.at(index).volumeSize();
    return 0;
}

int FamilyHeron::getVolumeNumber(ObjectHandle volume, std::uint8_t& number)
{
    VolumeList v;
    std::uint8_t index = 0;
    if (volumeRecord(*this, volume, v, index) != 0) return -1;
    // The number is read through stripeCode() on the volume record.
    number = v.at(index).stripeCode();
    return 0;
}
