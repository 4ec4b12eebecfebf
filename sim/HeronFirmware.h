#pragma once
// The firmware of a newer-family controller (drivers "qv-heron" and "qv-nv")
// and the state its driver keeps for it: the parameter store, the event
// queue, the driver's compatibility record and the controller lock.
//
// Its slot in the machine file (Controller::firmware):
//
//   {"params": {...},                         see ParamStore.h
//    "events": [{"sequence": 1, "time": 1797212000, "code": 2, "severity": 1,
//                "parameter": "unit=0", "text": ""}],
//    "driver": {"version": "3.00.04.070", "srlLowest": 24, "srlHighest": 29,
//               "srl": 29, "wordA": 0, "wordB": 0, "locked": false,
//               "lockedUntil": 1797212000000},   when a held lock lapses (ms, real time)
//    "drives": [...], "units": [...],          see UnitModel.h
//    "pendingFirmware": "FH4X 3.05.00.001"}    a flashed image, running from the next start
//
// Every key is optional; "params.architectureId" (table 0x402 parameter 14)
// chooses the generation whose identity fills the defaults (4 for qv-heron,
// 8 for qv-nv when not given).
#include "sim/ParamStore.h"
#include "sim/Refusal.h"
#include "sim/SesEnclosure.h"
#include "sim/UnitModel.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

struct Controller;
class Faults;

struct HeronEvent {
    std::uint32_t sequence = 0;
    std::uint32_t time = 0;
    std::uint16_t code = 0;
    std::uint8_t severity = 3;
    std::uint8_t byte11 = 0, byte12 = 0;
    std::string parameter;
    std::string text;  // the controller's own text; empty: none
};

class HeronFirmware {
public:
    // Throws MachineError naming where when the slot is not valid.
    HeronFirmware(const Controller& c, const std::string& where);

    // Carries out the command at packet byte 128 with its data area; a
    // refusal is written into the packet. key identifies the request for
    // "controller" faults (see describe).
    void execute(Faults& faults, const nlohmann::json& key, std::uint8_t* packet, std::uint8_t* data, std::size_t dataLen);
    // Adds the opcode and, for parameter commands, the table and parameter
    // (as the command sets name them) to a fault key.
    static void describe(const std::uint8_t* packet, const std::uint8_t* data, std::size_t dataLen, nlohmann::json& key);
    // The table id the command sets name for an id as sent (with bit 15).
    static std::uint16_t tableOf(std::uint16_t wireTable);

    ParamStore& params() { return params_; }
    UnitModel& units() { return units_; }
    EnclosureBay& enclosures() { return enclosures_; }
    std::vector<HeronEvent>& events() { return events_; }
    // The driver keeps this many events; a new one then drops the oldest.
    static constexpr std::size_t kEventCapacity = 256;
    // Appends an event with the next sequence number.
    void postEvent(HeronEvent e);
    // The machine's clock, which the driver sets before each command; posted
    // events carry it.
    std::uint32_t clock = 0;

    // The driver's side.
    void compatibilityRecord(std::uint8_t* out, std::size_t size) const;
    // The controller lock. It lapses once the time-out its taker gave has
    // run, in milliseconds of real time (the machine's clock may stand
    // still); a lock a machine file sets without "lockedUntil" never does.
    bool lockHeld(std::int64_t nowMillis) const { return locked && (lockedUntil < 0 || nowMillis < lockedUntil); }
    void takeLock(std::uint32_t timeoutMillis, std::int64_t nowMillis)
    {
        locked = true;
        lockedUntil = nowMillis + timeoutMillis;
    }
    bool locked = false;
    std::int64_t lockedUntil = -1;  // ms since the epoch; -1: never lapses
    // Taking the lock starts a new image download (HeronFlash.cpp).
    void startImage();

    nlohmann::json save() const;

private:
    struct Command {
        std::uint8_t* packet;
        std::uint8_t* cmd;  // packet + 128
        std::uint8_t* data;
        std::size_t dataLen;
        // An enclosure's answer to a read ends after this many bytes (an
        // "enclosure" fault); SIZE_MAX: it is whole.
        std::size_t answerBytes;
    };
    using Handler = void (HeronFirmware::*)(Command&);
    // The opcodes the firmware carries out. Later commands (units, drives,
    // battery, events, downloads) are added here.
    static const std::vector<std::pair<std::uint8_t, Handler>>& handlers();

    void refuse(Command& c, const Refusal& r);
    void getParameter(Command& c);
    void setParameter(Command& c);
    void batteryTest(Command& c);  // HeronBattery.cpp
    void ataCommand(Command& c);   // FirmwareAta.cpp
    void autoDetect(Command& c);   // HeronAutoDetect.cpp
    // The unit commands (HeronUnitMaintenance.cpp); false for another opcode.
    bool unitCommand(Command& c);
    // 0x74: the unit the descriptor records describe; its number or -1.
    int createFromRecords(const Command& c);
    // The unit the descriptor records of a create or migrate describe, as
    // the machine file writes one; false for a malformed record set.
    bool unitFromRecords(const Command& c, nlohmann::json& unit);
    // 0x6F: migrate to the records, join a mirror, split one (HeronUnitMigrate.cpp).
    void reconfigureUnit(Command& c);
    void postEventCommand(Command& c);  // HeronEvents.cpp
    void downloadImage(Command& c);  // HeronFlash.cpp
    void enclosureCommand(Command& c);  // SesFirmware.cpp
    // Opcode 0x11 carries both the ATA command without data and the drive
    // SCSI command without data; the direction byte tells them apart.
    void noDataCommand(Command& c);  // DriveScsi.cpp
    void scsiCommand(Command& c);    // DriveScsi.cpp
    // Phys and iostat (HeronPhys.cpp).
    bool rendersExtension(std::uint16_t table, std::uint16_t param) const;
    ParamResult getExtension(std::uint16_t table, std::uint16_t param, std::uint8_t* out, std::size_t size);
    ParamResult setExtension(std::uint16_t table, std::uint16_t param, const std::uint8_t* in, std::size_t size);
    // Per-port drive statistics and the event capture segment (HeronStats.cpp).
    bool rendersStats(std::uint16_t table, std::uint16_t param) const;
    ParamResult getStats(std::uint16_t table, std::uint16_t param, std::uint8_t* out, std::size_t size);
    ParamResult setStats(std::uint16_t table, std::uint16_t param, const std::uint8_t* in, std::size_t size);

    ParamStore params_;
    unsigned host_ = 0;
    UnitModel units_;
    // Percent each running task moves on by when the firmware starts.
    unsigned taskStep_ = 0;
    EnclosureBay enclosures_;
    std::vector<HeronEvent> events_;
    std::string driverVersion_ = "3.00.04.070";
    unsigned srlLowest_ = 24, srlHighest_ = 29, srl_ = 29, wordA_ = 0, wordB_ = 0;
    // The image being downloaded, and the version of a flashed image that
    // runs from the next start ("pendingFirmware" in the slot).
    std::vector<std::uint8_t> image_;
    std::string pendingVersion_;
};

}  // namespace sim
