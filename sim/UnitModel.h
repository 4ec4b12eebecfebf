#pragma once
// The drives and units of one simulated controller. Every table either
// command set reads about them (port and unit status arrays, the drive and
// unit tables, the descriptor arrays, volume records, task progress, ATA
// IDENTIFY and SMART pages) is rendered from this one model, so all views
// agree. The JSON format is described in sim/README.md.
#include "sim/ParamStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sim {

enum class UnitFamily { Classic, Heron };

// The older descriptor's records: one per member drive, one per RAID-10 pair.
constexpr std::size_t kClassicMemberRecord = 12, kClassicPairRecord = 36;
// Sectors of each drive the older controllers keep for themselves.
constexpr std::uint64_t kClassicReservedSectors = 2048;

// Status codes as the newer family reports them.
enum : std::uint8_t {
    kStatusOk = 0xFF,
    kStatusVerifying = 0xFB,
    kStatusInitializing = 0xF7,
    kStatusDegraded = 0xEF,
    kStatusRebuilding = 0xDF,
    kStatusRecovery = 0xBF,
    kStatusMigrating = 0xAF,
    kStatusInoperable = 0x00,
};

// A drive position in a unit; port -1: the position's drive is missing.
struct UnitMember {
    int port = -1;
    std::uint8_t status = kStatusOk;
};

// One record of the unit tree with its task state. A RAID-6 unit's extra
// records (type 0x30) are nodes without children in `extras`.
struct UnitNode {
    std::string kind;          // "raid5", ...; empty when the type was given as a number
    unsigned code = 0;         // the newer record type (RAID-10/50: 0)
    std::uint8_t status = kStatusOk;
    unsigned stripe = 0;
    std::optional<unsigned> affected;  // byte 3; derived when absent
    unsigned progress = 0;             // 1024ths; beyond 1024 kept as given
    bool running = true;
    bool initialized = true;
    std::optional<std::uint64_t> capacity;
    std::vector<UnitMember> drives;
    std::vector<UnitNode> subunits;
    std::vector<UnitNode> extras;
};

// Appends the ports of the node's present drives, its subunits' included.
void portsOf(const UnitNode& n, std::vector<unsigned>& ports);

struct Unit : UnitNode {
    unsigned number = 0;
    std::uint8_t flags = 0x05;
    std::uint8_t cache = 0x04;  // bit 0 read cache off, bit 2 write cache on
    std::uint8_t autoVerify = 0, ignoreEcc = 0, queuing = 1, param20 = 0, writeDpo = 0;
    std::uint8_t fastmend = 3;  // "all", as the controllers that have it ship
    std::uint8_t holdfast1 = 0;
    std::uint16_t holdfast2 = 256, holdfast3 = 256;
    std::string name, serial;
    std::optional<std::vector<std::uint64_t>> volumes;  // sectors; absent: one of the whole unit
    // Values reported as given, for testing the tool's bounds.
    std::optional<unsigned> recordCount, recordSize, volumeCount, descriptorLength, rawStatus;
};

struct Drive {
    unsigned port = 0;
    std::optional<unsigned> status;  // port status byte; absent: present and usable
    std::string model, serial, firmware;
    std::uint32_t capacity = 976773168;
    std::uint8_t flags = 0;
    std::optional<unsigned> unit;  // table parameter 11 as given
    unsigned reallocated = 0, powerOnHours = 0, spindle = 7200;
    int temperature = 30;
    unsigned interface = 1, ports = 1, connections = 1;
    unsigned linkSpeedSupported = 3, linkSpeed = 2, queuingSupported = 1, queuingEnabled = 1;
    unsigned param30 = 0xFF, param31 = 0, phy = 0;
    std::uint64_t wwn = 0;
    bool smartFailing = false;
    std::vector<std::uint8_t> smart, identify;  // overrides of the rendered pages
    // The configuration of the unit the drive belonged to when that unit was
    // exported (a unit as in "units"); null: none.
    nlohmann::json config;
};

class UnitModel {
public:
    UnitModel(UnitFamily family, unsigned host);

    // Reads the firmware slot's "drives" and "units"; throws MachineError
    // naming where.
    void load(const nlohmann::json& drives, const nlohmann::json& units, const std::string& where);
    nlohmann::json saveDrives() const;
    nlohmann::json saveUnits() const;

    UnitFamily family() const { return family_; }
    std::vector<Drive>& drives() { return drives_; }
    std::vector<Unit>& units() { return units_; }
    Drive* drive(unsigned port);
    const Drive* drive(unsigned port) const;
    Unit* unit(unsigned number);
    const Unit* unit(unsigned number) const;
    // The unit holding a drive on port anywhere in its tree, or null.
    const Unit* unitOfPort(unsigned port) const;

    // The tables the model answers for: 0x0002 and 0x0003 parameters 2 and 3,
    // 0x200 + port, 0x300 + unit and (older family) 0x406. unitByte is the
    // older packet's byte 3.
    bool owns(std::uint16_t table, std::uint16_t param) const;
    // Whether a firmware asks the model rather than its store: a value the
    // machine file sets in the store for the model's tables overrides the model.
    bool answers(const ParamStore& params, std::uint16_t table, std::uint16_t param) const
    {
        return !params.has(table, param) && owns(table, param);
    }
    ParamResult get(std::uint16_t table, std::uint16_t param, std::uint8_t* out, std::size_t size,
                    unsigned unitByte = 0) const;
    ParamResult set(std::uint16_t table, std::uint16_t param, const std::uint8_t* in, std::size_t size);

    // The renderings, whole.
    std::vector<std::uint8_t> portStatus() const;
    std::vector<std::uint8_t> unitStatus() const;
    std::vector<std::uint8_t> heronDescriptors(const Unit& u) const;
    std::vector<std::uint8_t> heronVolumes(const Unit& u) const;
    std::vector<std::uint8_t> classicDescriptor(const Unit& u) const;
    std::vector<std::uint8_t> classicProgress(const Unit& u) const;
    std::vector<std::uint8_t> identifyPage(const Drive& d) const;
    std::vector<std::uint8_t> smartPage(const Drive& d) const;

    std::uint64_t capacityOf(const UnitNode& n) const;
    // byte 3 of a redundant record: the given value, else the first member
    // that is missing or not OK while the record is degraded or rebuilding.
    unsigned affectedOf(const UnitNode& n) const;
    std::uint8_t classicRawStatus(const Unit& u) const;
    // The capacity the older unit's member records carry.
    std::uint32_t classicMemberCapacity(const Unit& u) const;

    // ---- maintenance (UnitMaintenance.cpp) ----

    // Drives in their slots that the controller has not scanned yet (newly
    // inserted, or removed by command): absent from every table.
    Drive* offline(unsigned port);
    // Scans the port: a waiting drive becomes present. False when none waits.
    bool bringOnline(unsigned port);
    // The drive leaves the controller (and its unit's position); false when
    // the port has none.
    bool takeOffline(unsigned port);
    // keepConfig: an export, whose drives carry the unit for a later import.
    bool removeUnit(unsigned number, bool keepConfig);
    // Units rebuilt from the configurations the listed drives carry; the new
    // unit numbers.
    std::vector<unsigned> importDrives(const std::vector<unsigned>& ports);
    // A single-drive unit of the record type on a free drive; -1 when the
    // port has no free drive or no unit number is left.
    int createSingle(unsigned port, unsigned code);
    // A unit as in the machine file's "units" (without "unit") on free
    // drives: its new number, or -1 when a drive is missing or in use, no
    // number is left, or the volumes do not fit.
    int createUnit(nlohmann::json unit);
    // The replacement unit's drive takes the failed position of the degraded
    // record (member: the older family's member index; absent: the first
    // failed one); the replacement unit goes. "" or what refused it:
    // "unit", "replacement", "degraded", "small".
    std::string attachReplacement(unsigned number, unsigned replacement, std::optional<unsigned> member);
    // Rebuild, verify: the task starts on the unit's records that need it.
    bool startRebuild(unsigned number);
    bool startVerify(unsigned number);
    bool stopVerify(unsigned number);
    // Pauses or resumes the unit's running tasks.
    bool setRunning(unsigned number, bool running);
    // Every running task moves on by percent; a finished one leaves its
    // records OK.
    void advanceTasks(unsigned percent);

    // ---- reshaping (UnitMigration.cpp); "" or what refused it: "unit",
    // "busy", "drives", "config" ----

    // The unit becomes a migrating one from its tree (the source) to the
    // target node, which must keep every drive of the source and may add
    // free ones.
    std::string migrateUnit(unsigned number, const nlohmann::json& target);
    // A RAID-1 of two drives becomes two single-drive units: the first drive
    // keeps the number, the second takes the lowest free one (made).
    std::string splitMirror(unsigned number, unsigned& made);
    // A single-drive unit and a CBOD unit begin migrating into a RAID-1; the
    // CBOD unit goes.
    std::string joinMirror(unsigned single, unsigned cbod);
    // Each running migration moves on by step 1024ths; a finished one leaves
    // the unit its target.
    void advanceMigrations(unsigned step);

private:
    ParamResult getDrive(const Drive& d, std::uint16_t param, std::uint8_t* out, std::size_t size) const;
    ParamResult getUnit(const Unit& u, std::uint16_t param, std::uint8_t* out, std::size_t size) const;
    ParamResult setUnit(Unit& u, std::uint16_t param, const std::uint8_t* in, std::size_t size);

    UnitFamily family_;
    unsigned host_;
    std::vector<Drive> drives_;
    std::vector<Unit> units_;
    std::vector<Drive> offline_;
    // A unit imported in this run: the configuration its drives carried,
    // and the unit as the import made it. Exported unchanged, it leaves on
    // its drives what they carried: a member that was not there stays a
    // member (members are known by more than their port).
    struct Imported {
        nlohmann::json carried, made;
    };
    std::map<unsigned, Imported> imported_;
};

// Unit type names of the machine file and their newer record types.
bool unitKindCode(const std::string& kind, unsigned& code);
std::uint8_t foldToClassic(std::uint8_t status);

}  // namespace sim
