// The parameter tables rendered from the unit model: the summary tables
// 0x0002 and 0x0003, the drive tables 0x200 + port, the unit tables
// 0x300 + unit and the older family's progress table 0x406.
#include "sim/Bytes.h"
#include "sim/FirmwareTables.h"
#include "sim/UnitModel.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

// Each drive or unit table covers 0x100 numbers from its base: table 0x205 is the drive on port 5,
// and 0x312 is unit 0x12.
const std::uint16_t kDriveTable = 0x0200, kUnitTable = 0x0300, kProgressTable = 0x0406;

// A zero-filled buffer of exactly width bytes, with v written into it by putLe. The fixed-size
// checks in deliver depend on this width.
std::vector<std::uint8_t> number(std::uint64_t v, std::size_t width)
{
    std::vector<std::uint8_t> b(width, 0);
    putLe(b.data(), v, width);
    return b;
}

// Fixed-width text as the drives fill it: blank-padded, cut at the width.
std::vector<std::uint8_t> padded(const std::string& s, std::size_t width, char pad)
{
    // A longer string is cut at width. A shorter one is filled out with pad: "ST" at width 8 with
    // ' ' becomes "ST" plus six blanks. Unit names and serials use '\0' instead.
    std::vector<std::uint8_t> b(width, static_cast<std::uint8_t>(pad));
    std::memcpy(b.data(), s.data(), std::min(width, s.size()));
    return b;
}

// Reads up to the first zero byte, or all size bytes when there is none. A 21-byte name "abc"
// followed by zeros becomes "abc".
std::string fromText(const std::uint8_t* in, std::size_t size)
{
    std::size_t n = 0;
    while (n < size && in[n]) ++n;
    return std::string(reinterpret_cast<const char*>(in), n);
}

// A fixed-size value must be asked with its own size.
ParamResult deliver(const std::vector<std::uint8_t>& value, std::uint8_t* out, std::size_t size)
{
    // A 2-byte count asked for with a size of 4 is refused rather than widened. An empty value
    // asked for with size 0 succeeds without copying.
    if (size != value.size()) return ParamResult::BadSize;
    if (size) std::memcpy(out, value.data(), size);
    return ParamResult::Ok;
}

// An array is delivered in whatever length is asked: cut, or zero-padded.
ParamResult deliverAny(const std::vector<std::uint8_t>& value, std::uint8_t* out, std::size_t size)
{
    // A 40-byte descriptor asked for with 64 bytes gives 40 bytes and 24 zeros. Asked for with 16
    // bytes, it gives only its first 16.
    std::size_t n = std::min(size, value.size());
    if (n) std::memcpy(out, value.data(), n);
    if (size > n) std::memset(out + n, 0, size - n);
    return ParamResult::Ok;
}

}  // namespace

// The older family has 16 ports and the newer has 128. A drive whose status is not given reads
// 0xFF. Ports with no listed drive read 0, and so do offline drives, because they are kept apart
// from drives_. A drive on a port past the array is left out.
std::vector<std::uint8_t> UnitModel::portStatus() const
{
    bool classic = family_ == UnitFamily::Classic;
    std::vector<std::uint8_t> out(classic ? 16 : 128, 0);
    for (const Drive& d : drives_)
        if (d.port < out.size()) out[d.port] = static_cast<std::uint8_t>(d.status ? *d.status : 0xFF);
    return out;
}

// Newer: non-zero for a unit that exists (its status, 1 for an inoperable
// one); older: the raw status byte.
std::vector<std::uint8_t> UnitModel::unitStatus() const
{
    bool classic = family_ == UnitFamily::Classic;
    std::vector<std::uint8_t> out(classic ? 16 : 32, 0);
    for (const Unit& u : units_) {
        if (u.number >= out.size()) continue;
        // In the newer family an inoperable unit has status 0, which would look like no unit, so
        // it is reported as 1. Units numbered past the array (16 or 32) are skipped.
        out[u.number] = classic ? classicRawStatus(u) : u.status ? u.status : 1;
    }
    return out;
}

// The summary tables are claimed only for parameters 2 and 3; their other parameters stay with the
// store. A drive or unit table is claimed whole, so an unknown parameter there comes back from get
// as NoParam, not from the store.
bool UnitModel::owns(std::uint16_t table, std::uint16_t param) const
{
    if (table == kDriveSummaryTable || table == kUnitSummaryTable) return param == 2 || param == 3;
    if (table >= kDriveTable && table < kDriveTable + 0x100) return true;
    if (table >= kUnitTable && table < kUnitTable + 0x100) return true;
    return family_ == UnitFamily::Classic && table == kProgressTable;
}

// Callers reach this only for tables that owns accepts. Any table below kUnitTable that is not a
// summary or the progress table is therefore taken as a drive table.
ParamResult UnitModel::get(std::uint16_t table, std::uint16_t param, std::uint8_t* out, std::size_t size,
                           unsigned unitByte) const
{
    if (table == kDriveSummaryTable) {
        if (param == 2) return deliver(number(drives_.size(), 2), out, size);
        if (param == 3) return deliver(portStatus(), out, size);
        return ParamResult::NoParam;
    }
    if (table == kUnitSummaryTable) {
        if (param == 2) return deliver(number(units_.size(), 2), out, size);
        if (param == 3) return deliver(unitStatus(), out, size);
        return ParamResult::NoParam;
    }
    if (table == kProgressTable) {
        if (param != 2) return ParamResult::NoParam;
        const Unit* u = unit(unitByte);
        // The progress table is chosen by unitByte, not by table number. An unknown unit still
        // answers, with 16 zero bytes.
        return deliver(u ? classicProgress(*u) : std::vector<std::uint8_t>(16, 0), out, size);
    }
    if (table < kUnitTable) {
        const Drive* d = drive(table - kDriveTable);
        return d ? getDrive(*d, param, out, size) : ParamResult::NoTable;
    }
    const Unit* u = unit(table - kUnitTable);
    return u ? getUnit(*u, param, out, size) : ParamResult::NoTable;
}

ParamResult UnitModel::getDrive(const Drive& d, std::uint16_t param, std::uint8_t* out, std::size_t size) const
{
    bool classic = family_ == UnitFamily::Classic;
    const Unit* owner = unitOfPort(d.port);
    // A unit given in the drive's data wins over membership. A drive in no unit reports 0xFF.
    unsigned unitNumber = d.unit ? *d.unit : owner ? owner->number : 0xFF;
    switch (param) {
    case 2: return deliver(number(d.capacity, 4), out, size);
    case 3: return deliver(padded(d.model, 40, ' '), out, size);
    case 4: return deliver(padded(d.serial, 20, ' '), out, size);
    case 11: return deliver(number(unitNumber, 1), out, size);
    case 14: return deliver(padded(d.firmware, 8, ' '), out, size);
    }
    // The older family has only capacity, model, serial, unit and firmware. Every other parameter
    // is NoParam there.
    if (classic) return ParamResult::NoParam;
    switch (param) {
    case 12: return deliver(number(d.flags, 1), out, size);
    case 15: return deliver(number(d.queuingSupported, 1), out, size);
    case 16: return deliver(number(d.queuingEnabled, 1), out, size);
    case 17: return deliver(number(d.linkSpeedSupported, 1), out, size);
    case 18: return deliver(number(d.linkSpeed, 1), out, size);
    case 19: return deliver(number(d.reallocated, 2), out, size);
    case 20: return deliver(number(d.powerOnHours, 2), out, size);
    // A negative temperature keeps its two's-complement form: -5 becomes 0xFFFB.
    case 22: return deliver(number(static_cast<std::uint16_t>(d.temperature), 2), out, size);
    case 24: return deliver(number(d.interface, 1), out, size);
    case 25: return deliver(number(d.ports, 1), out, size);
    case 26: return deliver(number(d.connections, 1), out, size);
    case 27: {
        // The name as the drive reports it, most significant byte first.
        std::vector<std::uint8_t> wwn(8);
        // i = 0 takes bits 56 to 63, so a wwn of 0x0102030405060708 is sent as 01 02 ... 08.
        for (std::size_t i = 0; i < 8; ++i) wwn[i] = static_cast<std::uint8_t>(d.wwn >> (8 * (7 - i)));
        return deliver(wwn, out, size);
    }
    case 30: return deliver(number(d.param30, 1), out, size);
    case 31: return deliver(number(d.param31, 1), out, size);
    case 32: return deliver(number(d.phy, 1), out, size);
    case 33: return deliver(number(d.spindle, 2), out, size);
    }
    return ParamResult::NoParam;
}

ParamResult UnitModel::getUnit(const Unit& u, std::uint16_t param, std::uint8_t* out, std::size_t size) const
{
    if (family_ == UnitFamily::Classic) {
        std::vector<std::uint8_t> d = classicDescriptor(u);
        switch (param) {
        // Without an override the length is 3 more than the descriptor's byte count: a 12-byte
        // descriptor reports 15.
        case 5: return deliver(number(u.descriptorLength ? *u.descriptorLength : d.size() + 3, 2), out, size);
        case 6: return deliverAny(d, out, size);
        case 7: return deliver(number(u.cache, 1), out, size);
        }
        return ParamResult::NoParam;
    }
    switch (param) {
    case 3: return deliver(number(u.flags, 1), out, size);
    // Unless overridden, the count is derived from the rendered 20-byte records: 60 bytes give 3.
    // Overrides are reported even when they disagree with the records.
    case 9: return deliver(number(u.recordCount ? *u.recordCount : heronDescriptors(u).size() / 20, 2), out, size);
    case 10: return deliver(number(u.recordSize ? *u.recordSize : 20, 1), out, size);
    case 11: return deliverAny(heronDescriptors(u), out, size);
    case 12: {
        // A migrating unit reports its source tree's capacity here and its target's capacity in
        // parameter 19, which is 0 for a unit that is not migrating.
        const UnitNode& source = u.kind == "migrating" && !u.subunits.empty() ? u.subunits[0] : u;
        return deliver(number(capacityOf(source), 8), out, size);
    }
    case 13: return deliver(number(u.cache, 1), out, size);
    case 14: return deliver(number(u.autoVerify, 1), out, size);
    case 15: return deliver(number(u.ignoreEcc, 1), out, size);
    // The volume count is derived from the 20-byte volume records unless volumeCount overrides it.
    case 16: return deliver(number(u.volumeCount ? *u.volumeCount : heronVolumes(u).size() / 20, 1), out, size);
    case 17: return deliver(padded(u.name, 21, '\0'), out, size);
    case 18: return deliver(padded(u.serial, 20, '\0'), out, size);
    case 19: {
        bool migrating = u.kind == "migrating" && u.subunits.size() > 1;
        return deliver(number(migrating ? capacityOf(u.subunits[1]) : 0, 8), out, size);
    }
    case 20: return deliver(number(u.queuing, 1), out, size);
    case 21: return deliver(number(u.holdfast1, 1), out, size);
    case 22: return deliver(number(u.holdfast2, 2), out, size);
    case 23: return deliver(number(u.holdfast3, 2), out, size);
    case 24: return deliver(number(0, 2), out, size);
    case 25: return deliverAny(heronVolumes(u), out, size);
    case 27: return deliver(number(u.writeDpo, 1), out, size);
    case 28: return deliver(number(u.fastmend, 1), out, size);
    }
    return ParamResult::NoParam;
}

ParamResult UnitModel::set(std::uint16_t table, std::uint16_t param, const std::uint8_t* in, std::size_t size)
{
    if (table >= kUnitTable && table < kUnitTable + 0x100) {
        Unit* u = unit(table - kUnitTable);
        return u ? setUnit(*u, param, in, size) : ParamResult::NoTable;
    }
    if (table >= kDriveTable && table < kDriveTable + 0x100) {
        if (!drive(table - kDriveTable)) return ParamResult::NoTable;
        std::vector<std::uint8_t> probe(size);
        ParamResult r = get(table, param, probe.data(), size);
        // Drive values cannot be written. The probe makes a wrong size still come back as BadSize,
        // and an unknown parameter as NoParam. A write that get would accept is refused as
        // NoParam.
        return r == ParamResult::Ok ? ParamResult::NoParam : r;  // drive values are the drive's own
    }
    // The summary and progress tables cannot be written either.
    return ParamResult::NoParam;
}

// The unit's settings; its shape and state change only through commands.
ParamResult UnitModel::setUnit(Unit& u, std::uint16_t param, const std::uint8_t* in, std::size_t size)
{
    // The single-byte settings are pointers to Unit members, so one loop below handles size
    // checking and storing for all of them.
    struct Byte {
        std::uint16_t param;
        std::uint8_t Unit::*field;
    };
    static const Byte heronBytes[] = {
        {13, &Unit::cache}, {14, &Unit::autoVerify}, {15, &Unit::ignoreEcc}, {20, &Unit::queuing},
        {21, &Unit::holdfast1}, {27, &Unit::writeDpo}, {28, &Unit::fastmend},
    };
    // In the older family only the cache byte, parameter 7, can be written.
    if (family_ == UnitFamily::Classic) {
        if (param != 7) return ParamResult::NoParam;
        if (size != 1) return ParamResult::BadSize;
        u.cache = in[0];
        return ParamResult::Ok;
    }
    for (const Byte& b : heronBytes) {
        if (b.param != param) continue;
        if (size != 1) return ParamResult::BadSize;
        u.*b.field = in[0];
        return ParamResult::Ok;
    }
    if (param == 22 || param == 23) {
        if (size != 2) return ParamResult::BadSize;
        (param == 22 ? u.holdfast2 : u.holdfast3) = getU16(in);
        return ParamResult::Ok;
    }
    if (param == 17) {
        // The name must come as the full 21 bytes that get returns. It is kept up to its first
        // zero byte and padded back with zeros when read.
        if (size != 21) return ParamResult::BadSize;
        u.name = fromText(in, size);
        return ParamResult::Ok;
    }
    return ParamResult::NoParam;
}

}  // namespace sim
