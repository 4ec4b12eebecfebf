#pragma once
// The firmware of an older-family controller (driver "qv-classic"): the
// parameter store, the event FIFO the fetch command drains, and the error
// log the read-error-log command returns.
//
// Its slot in the machine file (Controller::firmware):
//
//   {"params": {...},                          see ParamStore.h
//    "events": [{"code": 9, "parameter": 3}],  oldest first
//    "errorLog": "text",
//    "drives": [...], "units": [...],          see UnitModel.h
//    "pendingFirmware": "FE7X 1.06.00.001"}     a flashed image, running from the next start
#include "sim/ParamStore.h"
#include "sim/Refusal.h"
#include "sim/UnitModel.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <string>

namespace sim {

struct Controller;
class Faults;

struct ClassicEvent {
    std::uint8_t code = 0;
    std::uint8_t parameter = 0;
};

class ClassicFirmware {
public:
    // Throws MachineError naming where when the slot is not valid.
    ClassicFirmware(const Controller& c, const std::string& where);

    // Carries out the 512-byte packet with its data area; a refusal sets the
    // packet's status and flags bytes. key identifies the request for
    // "controller" faults (see describe).
    void execute(Faults& faults, const nlohmann::json& key, std::uint8_t* packet, std::uint8_t* data, std::size_t dataLen);
    // Adds the opcode byte and, for parameter commands, table and parameter.
    static void describe(const std::uint8_t* packet, const std::uint8_t* data, std::size_t dataLen, nlohmann::json& key);

    ParamStore& params() { return params_; }
    UnitModel& units() { return units_; }
    std::deque<ClassicEvent>& events() { return events_; }
    // The controller's queue holds this many events.
    static constexpr std::size_t kEventCapacity = 256;
    // Set by the driver: the next fetch answers the oldest event and keeps it.
    bool repeatEvent = false;

    nlohmann::json save() const;

private:
    struct Command {
        std::uint8_t* packet;
        std::uint8_t* data;
        std::size_t dataLen;
    };
    using Handler = void (ClassicFirmware::*)(Command&);
    // The commands the firmware carries out, by packet byte 0. Units, drives,
    // rebuilds, verifies and downloads are added here.
    static const std::vector<std::pair<std::uint8_t, Handler>>& handlers();

    void refuse(Command& c, const Refusal& r);
    void getParameter(Command& c);
    void setParameter(Command& c);
    void readErrorLog(Command& c);
    void fetchEvent(Command& c);
    void ataCommand(Command& c);  // FirmwareAta.cpp
    // The unit commands (ClassicUnitMaintenance.cpp); false for another opcode.
    bool unitCommand(Command& c);
    void createUnit(Command& c);  // ClassicUnitCreate.cpp
    void downloadImage(Command& c);  // ClassicFlash.cpp

    ParamStore params_;
    UnitModel units_;
    // Percent each running task moves on by when the firmware starts.
    unsigned taskStep_ = 0;
    std::deque<ClassicEvent> events_;
    std::string errorLog_ = "E0001 controller started\n";
    // The version of a flashed image that runs from the next start.
    std::string pendingVersion_;
};

}  // namespace sim
