// The older controllers' units: the descriptor of each unit and the record a
// handle of depth 1 to 3 selects in it, with the queries on them. Every
// record position the controller's counts compute is checked against the
// 512-byte descriptor before it is read.
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/LastError.h"
#include "base/ObjectHandle.h"
#include "base/UnitCodes.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/ParameterTables.h"
#include "commandsets/classic/ClassicUnitLayout.h"
#include "commandsets/classic/FamilyClassic.h"

namespace {

// Sixteen units per controller: the status read from table 3 is one byte per unit, so it is this
// many bytes long. getRawUnitStatus gives a unit number at or past it status 0, which folds to "no
// unit".
constexpr std::uint8_t kUnits = 16;
// Eight progress values of two bytes each make a 16-byte read. A member index of 8 or more is
// refused before the controller is asked.
constexpr std::size_t kProgressValues = 8;

std::uint8_t depthOf(const ObjectHandle& h) { return h.depth(); }

// These types keep a flat member array after the descriptor header. Type 6 keeps subunit records
// instead, and each of those holds its own members.
bool isMemberType(int t) { return t == 0 || t == 1 || t == 2 || t == 5; }

// Takes a folded status. getUnitPercentComplete reads progress only for these three values and
// counts any other subunit as 100.
bool isActive(std::uint8_t folded) { return folded == 251 || folded == 247 || folded == 223; }

// Where the record of a handle of this depth lies in a descriptor of the
// top unit's type; false when it lies outside the descriptor.
bool recordAt(int topType, std::uint8_t depth, std::uint8_t index, std::uint8_t member, std::size_t& offset,
              std::size_t& length)
{
    // Depth 1 selects the whole descriptor, whatever the type.
    if (depth == 1) {
        offset = 0;
        length = ClassicUnitDescriptor::kSize;
        return true;
    }
    if (isMemberType(topType) && depth == 2) {
        offset = kMembersAt + kMemberSize * index;
        length = kMemberSize;
    } else if (topType == 6 && depth == 2) {
        offset = kSubunitsAt + kSubunitSize * index;
        length = kSubunitSize;
    } else if (topType == 6 && depth == 3) {
        // The member layout is applied again inside the chosen subunit's record. Both indices come
        // from the handle, so either can push the offset out of range.
        offset = kSubunitsAt + kSubunitSize * index + kMembersAt + kMemberSize * member;
        length = kMemberSize;
    } else {
        return false;
    }
    // Large handle indices give offsets past the descriptor, and those are refused here instead of
    // being read. offset and length are still written when this returns false.
    return offset + length <= ClassicUnitDescriptor::kSize;
}

}  // namespace

// Folds a raw status byte into a few values by range. For example, raw 0xF9 lies in 0xF8–0xFB and
// becomes 251, 0xFE becomes 255, 0 stays 0, and anything unlisted, such as 0x10, becomes 17. Only
// 0 counts as absent to readUnitExists and getUnitList.
std::uint8_t foldUnitStatus(std::uint8_t raw)
{
    if (raw >= 0xFC) return 255;
    if (raw >= 0xF8) return 251;
    if (raw >= 0xF4 && raw <= 0xF7) return 247;
    if (raw >= 0xEC && raw <= 0xEF) return 239;
    if (raw >= 0xDC && raw <= 0xDF) return 223;
    if (raw == 0) return 0;
    return 17;
}

int FamilyClassic::readUnitExists(ObjectHandle controller, std::uint8_t unit, bool& exists)
{
    // Cleared first, so a failed status read leaves "no unit".
    exists = false;
    std::uint8_t raw = 0;
    if (getRawUnitStatus(unitHandle(controller.controller(), unit, kNoId, kNoId), raw) != 0) return -1;
    exists = foldUnitStatus(raw) != 0;
    return 0;
}

int FamilyClassic::requireUnit(ObjectHandle controller, std::uint8_t unit, std::uint32_t absent)
{
    // The caller supplies its own absence error, so each operation can report a missing unit in
    // its own way.
    return requirePresent([&](bool& exists) { return readUnitExists(controller, unit, exists); }, absent);
}

int FamilyClassic::readDescriptor(ObjectHandle unit, ClassicUnitDescriptor& d)
{
    if (requireUnit(asController(unit), unit.unit(), kApiInvalidUnitId) != 0) return -1;
    std::uint8_t raw[2] = {};
    if (getParameter(asController(unit), unitTable(unit), 5, 2, raw, 0) != 0) return -1;
    // Parameter 5 holds the descriptor length plus 3. A stored 0x0103 reads 256 bytes. A stored
    // value under 3 wraps to a large number, and the next check refuses it along with anything
    // over 512.
    const std::uint16_t length = static_cast<std::uint16_t>(getU16(raw) - 3);
    if (length > ClassicUnitDescriptor::kSize) return failWithApiError(kApiRetrievingUnitDescriptor);
    // The second read goes into a local copy, so the caller's descriptor is untouched when that
    // read fails.
    ClassicUnitDescriptor local;
    if (getParameter(asController(unit), unitTable(unit), 6, length, local.bytes.data(), 0) != 0) return -1;
    d = local;
    return 0;
}

int FamilyClassic::selectRecord(ObjectHandle unit, ClassicUnitDescriptor& d, std::size_t& offset,
                                std::size_t& length)
{
    if (readDescriptor(unit, d) != 0) return -1;
    // Byte 1 is the top unit's type. Handle levels 1 and 2 give the subunit or member index and
    // then the member within a subunit.
    if (!recordAt(d.bytes[1], depthOf(unit), unit.level(1), unit.level(2), offset, length)) {
        return failWithApiError(kApiRetrievingUnitDescriptor);
    }
    return 0;
}

int FamilyClassic::getUnitDescriptor(ObjectHandle unit, std::uint8_t* out)
{
    ClassicUnitDescriptor d;
    std::size_t offset = 0, length = 0;
    if (selectRecord(unit, d, offset, length) != 0) return -1;
    // The whole output is zeroed before the record is copied in. A member record therefore leaves
    // the rest of the caller's 512 bytes zero.
    fillBytes(out, 0, ClassicUnitDescriptor::kSize);
    copyBytes(out, &d.bytes[offset], length);
    return 0;
}

int FamilyClassic::getRawUnitStatus(ObjectHandle unit, std::uint8_t& status)
{
    const std::uint8_t depth = depthOf(unit);
    if (depth == 1) {
        std::uint8_t statuses[kUnits] = {};
        if (getParameter(asController(unit), 3, 3, kUnits, statuses, 0) != 0) return -1;
        status = unit.unit() < kUnits ? statuses[unit.unit()] : 0;
        return 0;
    }
    // Deeper handles have no status byte of their own. Their status comes from the top unit's
    // descriptor.
    if (depth != 2 && depth != 3) return failWithApiError(kApiRetrievingUnitDescriptor);
    ClassicUnitDescriptor d;
    if (readDescriptor(unitHandle(unit.controller(), unit.unit(), kNoId, kNoId), d) != 0) return -1;
    const int type = d.bytes[1];
    const std::uint16_t faults = getU16(&d.bytes[3]);
    // The fault mask has one bit per member: 16 at most.
    auto memberStatus = [&](unsigned bit) -> int {
        if (bit >= 16) return failWithApiError(kApiRetrievingUnitDescriptor);
        // A set fault bit gives 239 and a clear one gives 255. foldUnitStatus leaves both values
        // unchanged.
        status = (faults >> bit) & 1 ? 239 : 255;
        return 0;
    };
    if (isMemberType(type)) {
        if (depth == 3) return failWithApiError(kApiNoUnit43);
        return memberStatus(unit.level(1));
    }
    if (type == 6) {
        if (depth == 2) {
            // Subunit status bytes end where the subunit records begin, so an index that reaches
            // that boundary is refused.
            if (kSubunitStatusAt + unit.level(1) >= kSubunitsAt) return failWithApiError(kApiRetrievingUnitDescriptor);
            status = d.bytes[kSubunitStatusAt + unit.level(1)];
            return 0;
        }
        // Two members are counted per subunit here. Subunit 1, member 1 reads bit 3 of the top
        // unit's fault mask.
        return memberStatus(2u * unit.level(1) + unit.level(2));
    }
    return failWithApiError(kApiFailedToGetUnitStatus);
}

int FamilyClassic::getUnitStatus(ObjectHandle unit, std::uint8_t& status)
{
    std::uint8_t raw = 0;
    if (getRawUnitStatus(unit, raw) != 0) return -1;
    status = foldUnitStatus(raw);
    return 0;
}

int FamilyClassic::getUnitFlags(ObjectHandle unit, std::uint8_t& flags)
{
    std::uint8_t raw = 0;
    if (getRawUnitStatus(unit, raw) != 0) return -1;
    // The top bit is dropped, so raw 0xEF gives 0x6F. The unit operations' announces check tests
    // bit 0 of this value.
    flags = raw & 0x7F;
    return 0;
}

int FamilyClassic::getUnitType(ObjectHandle unit, std::int32_t& type)
{
    ClassicUnitDescriptor d;
    std::size_t offset = 0, length = 0;
    if (selectRecord(unit, d, offset, length) != 0) return -1;
    // Read from the selected record, so a member handle gets the member's type and not the top
    // unit's.
    type = d.bytes[offset + 1];
    return 0;
}

int FamilyClassic::getUnitCapacity(ObjectHandle unit, std::uint64_t& capacity)
{
    ClassicUnitDescriptor d;
    std::size_t offset = 0, length = 0;
    if (selectRecord(unit, d, offset, length) != 0) return -1;
    // A 32-bit value at byte 8 of the record, widened to 64 bits.
    capacity = getU32(&d.bytes[offset + 8]);
    return 0;
}

int FamilyClassic::getSubunitCount(ObjectHandle unit, std::int32_t& count)
{
    ClassicUnitDescriptor d;
    std::size_t offset = 0, length = 0;
    if (selectRecord(unit, d, offset, length) != 0) return -1;
    // Byte 0 of any record is its count of subunits or members.
    count = d.bytes[offset];
    return 0;
}

int FamilyClassic::getUnitStripeSize(ObjectHandle unit, std::int32_t& size)
{
    ClassicUnitDescriptor d;
    std::size_t offset = 0, length = 0;
    if (selectRecord(unit, d, offset, length) != 0) return -1;
    const int type = d.bytes[offset + 1];
    // Types without a stripe code still succeed, with -1 as the size.
    if (type != 0 && type != 5 && type != 6) {
        size = -1;
        return 0;
    }
    const std::uint8_t code = d.bytes[offset + 2];
    // The code is a shift: 0 or a shift past the int has no stripe size.
    if (code == 0 || code > 31) return failWithApiError(kApiInvalidStripeSizeForUnitConfiguration);
    // Code 1 gives 1 and code 7 gives 64. The largest allowed code, 31, gives 1 << 30, which fits
    // in the int.
    size = static_cast<std::int32_t>(1u << (code - 1));
    return 0;
}

int FamilyClassic::getUnitList(ObjectHandle controller, HandleList128& units)
{
    // One read of the unit statuses; a failed one is no empty list.
    std::uint8_t statuses[kUnits] = {};
    if (getParameter(asController(controller), 3, 3, kUnits, statuses, 0) != 0) return -1;
    HandleList128 list;
    clearHandleList(list);
    for (std::uint8_t u = 0; u < kUnits; ++u) {
        ObjectHandle h;
        // Folded status 0 means no unit at that number. A handle that cannot be made is skipped
        // without failing the list.
        if (foldUnitStatus(statuses[u]) == 0) continue;
        if (makeUnitHandle(controller.controller(), kNoId, u, kNoId, kNoId, h) == 0) appendHandle(list, h);
    }
    units = list;
    return 0;
}

int FamilyClassic::getSubunitList(ObjectHandle unit, HandleList128& subunits)
{
    ClassicUnitDescriptor d;
    std::size_t offset = 0, length = 0;
    if (selectRecord(unit, d, offset, length) != 0) return -1;
    const std::uint8_t count = d.bytes[offset];
    HandleList128 list;
    clearHandleList(list);
    for (unsigned i = 0; i < count; ++i) {
        ObjectHandle h;
        // Only depths 1 and 2 have children. At depth 3 the first pass fails, but a count of 0
        // returns an empty list with success.
        if (depthOf(unit) == 1) {
            h = unitHandle(unit.controller(), unit.unit(), static_cast<std::uint8_t>(i), kNoId);
        } else if (depthOf(unit) == 2) {
            h = unitHandle(unit.controller(), unit.unit(), unit.level(1), static_cast<std::uint8_t>(i));
        } else {
            return failWithApiError(kApiUnitHasNoSubunits);
        }
        // A count beyond what the descriptor holds names records that are not there.
        std::size_t o = 0, l = 0;
        // Every child's position is checked against the top unit's type before it is listed.
        if (!recordAt(d.bytes[1], depthOf(h), h.level(1), h.level(2), o, l)) {
            return failWithApiError(kApiRetrievingUnitDescriptor);
        }
        appendHandle(list, h);
    }
    subunits = list;
    return 0;
}

int FamilyClassic::getUnitPercentComplete(ObjectHandle unit, std::int32_t& percent)
{
    std::int32_t type = 0;
    if (getUnitType(unit, type) != 0) return -1;
    if (type == 1 || type == 2 || type == 5) {
        std::size_t index = 0;
        if (depthOf(unit) == 2) {
            index = unit.level(1);
        } else if (depthOf(unit) != 1) {
            return failWithApiError(kApiFailedToGetPercentageComplete);
        }
        if (index >= kProgressValues) return failWithApiError(kApiFailedToGetPercentageComplete);
        std::uint8_t values[2 * kProgressValues] = {};
        // The unit number selects this table's row, and the handle's index selects a value within
        // it. The stored value is divided by 10 and truncated, so 755 gives 75.
        if (getParameter(asController(unit), 0x406, 2, sizeof values, values, unit.unit()) != 0) return -1;
        percent = getU16(&values[2 * index]) / 10;
        return 0;
    }
    // For type 6 the result is the average over subunits, with idle subunits counted as 100. One
    // subunit at 40 and one idle give (40+100)/2 = 70.
    if (type != 6) return failWithApiError(kApiFailedToGetPercentageComplete);
    HandleList128 subs;
    if (getSubunitList(unit, subs) != 0) return -1;
    std::int32_t sum = 0;
    bool anyActive = false;
    // Each active subunit recurses with its own handle. Its record's type then decides which
    // branch above applies.
    for (std::uint32_t i = 0; i < subs.count; ++i) {
        std::uint8_t status = 0;
        if (getUnitStatus(subs.handles[i], status) != 0) return -1;
        std::int32_t p = 100;
        if (isActive(status)) {
            anyActive = true;
            if (getUnitPercentComplete(subs.handles[i], p) != 0) return -1;
        }
        sum += p;
    }
    // With no active subunit, or no subunits at all, the result is 0 and there is no division.
    percent = anyActive ? sum / static_cast<std::int32_t>(subs.count) : 0;
    return 0;
}

int FamilyClassic::getUnitDriveList(ObjectHandle unit, HandleList128& drives, std::int32_t* type)
{
    // Checked here with this call's own error before selectRecord runs its generic check.
    if (requireUnit(asController(unit), unit.unit(), kApiDriveIdListNoUnit) != 0) return -1;
    ClassicUnitDescriptor d;
    std::size_t offset = 0, length = 0;
    if (selectRecord(unit, d, offset, length) != 0) return -1;
    const std::uint8_t* record = &d.bytes[offset];
    HandleList128 list;
    clearHandleList(list);
    // Every port offset must lie inside the selected record. A member count that overruns the
    // record fails the whole list instead of truncating it.
    auto addPort = [&](std::size_t portAt) -> bool {
        // Counts that name members past the record's own bytes are refused.
        if (portAt >= offset + length) return false;
        ObjectHandle h = blankHandle(HandleKind::DrivePort, unit.controller());
        h.setPort(d.bytes[portAt]);
        appendHandle(list, h);
        return true;
    };
    const int kind = record[1];
    // Single-drive kinds keep their one port at byte 2 of the record.
    if (kind == kTypeDrive || kind == kTypeSpare || kind == 14 || kind == kTypeJbod) {
        addPort(offset + 2);
    } else if (isMemberType(kind)) {
        for (unsigned m = 0; m < record[0]; ++m) {
            if (!addPort(offset + kMembersAt + kMemberSize * m + 2)) {
                return failWithApiError(kApiRetrievingUnitDescriptor);
            }
        }
    } else if (kind == 6) {
        for (unsigned s = 0; s < record[0]; ++s) {
            const std::size_t sub = offset + kSubunitsAt + kSubunitSize * s;
            // A subunit record must fit the selected record completely before any of its members
            // are read.
            if (sub + kSubunitSize > offset + length) return failWithApiError(kApiRetrievingUnitDescriptor);
            for (unsigned m = 0; m < d.bytes[sub]; ++m) {
                const std::size_t portAt = sub + kMembersAt + kMemberSize * m + 2;
                if (portAt >= sub + kSubunitSize || !addPort(portAt)) {
                    return failWithApiError(kApiRetrievingUnitDescriptor);
                }
            }
        }
    } else {
        return failWithApiError(kApiFailedToGetDriveListFromUnitId);
    }
    drives = list;
    // The type is written only on success. rescanController uses it to pick out single-drive
    // units.
    if (type != nullptr) *type = kind;
    return 0;
}

int FamilyClassic::getDriveUnit(ObjectHandle drive, ObjectHandle& unit)
{
    // The kind is set before any check, so even a failed call leaves unit marked as a unit handle.
    unit.setKind(HandleKind::Unit);
    const std::uint8_t port = drive.port();
    if (requireDrive(asController(drive), port, kApiPortEmpty62) != 0) return -1;
    std::uint8_t number = 0;
    // Parameter 11 of the drive's table holds its unit number. kNoId means the drive is free, and
    // that returns a blank handle with success.
    if (getParameter(asController(drive), driveTable(port), 11, 1, &number, 0) != 0) return -1;
    if (number == kNoId) {
        unit = blankHandle(HandleKind::Unit, kNoId);
        return 0;
    }
    ClassicUnitDescriptor d;
    if (readDescriptor(unitHandle(drive.controller(), number, kNoId, kNoId), d) != 0) return -1;
    const int type = d.bytes[1];
    if (type == kTypeDrive || type == kTypeSpare || type == kTypeJbod) {
        unit = unitHandle(drive.controller(), number, kNoId, kNoId);
        return 0;
    }
    if (isMemberType(type)) {
        for (unsigned m = 0; m < d.bytes[0]; ++m) {
            const std::size_t at = kMembersAt + kMemberSize * m;
            // The scan stops at the descriptor's end instead of failing. A port not found before
            // then is reported as not found.
            if (at + kMemberSize > ClassicUnitDescriptor::kSize) break;
            if (d.bytes[at + 2] == port) {
                unit = unitHandle(drive.controller(), number, static_cast<std::uint8_t>(m), kNoId);
                return 0;
            }
        }
        return failWithApiError(kApiFailedToGetDriveFromUnitId);
    }
    if (type == 6) {
        for (unsigned s = 0; s < d.bytes[0]; ++s) {
            const std::size_t sub = kSubunitsAt + kSubunitSize * s;
            if (sub + kSubunitSize > ClassicUnitDescriptor::kSize) break;
            // A subunit's members are bounded by the subunit record's size as well as by its
            // count.
            for (unsigned m = 0; m < d.bytes[sub] && kMembersAt + kMemberSize * (m + 1) <= kSubunitSize; ++m) {
                if (d.bytes[sub + kMembersAt + kMemberSize * m + 2] == port) {
                    unit = unitHandle(drive.controller(), number, static_cast<std::uint8_t>(s),
                                      static_cast<std::uint8_t>(m));
                    return 0;
                }
            }
        }
        return failWithApiError(kApiFailedToGetDriveFromUnitId);
    }
    return 0;
}
