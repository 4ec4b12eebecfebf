#pragma once
// The disk enclosures behind one newer-family controller, as its firmware
// reaches them with the enclosure SCSI command (opcode 0x10): SES enclosures
// (INQUIRY with vital product data, diagnostic pages 0 to 3, the control
// page) and SAF-TE enclosures (READ BUFFER 0, 1, 4, 5 and WRITE BUFFER).
// Their slot in the machine file is Controller::enclosures (sim/README.md,
// "Enclosures").
#include "sim/ParamStore.h"
#include "sim/Refusal.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sim {

using ElementBytes = std::array<std::uint8_t, 4>;

struct SesTypeHeader {
    unsigned type = 0;
    ElementBytes overall{};
    std::vector<ElementBytes> elements;
};

struct SesLun {
    std::string vendor, product, revision;
    std::vector<std::uint8_t> logicalId;  // 8 bytes
    std::vector<SesTypeHeader> types;
};

struct SafteSlot {
    unsigned port = 0xFF;         // the port of the drive in the slot; 0xFF: empty
    std::uint32_t status = 0;     // the slot's status word (buffer 4)
    bool identify = false;
};

struct SafteState {
    std::vector<std::uint8_t> fans, fanSpeeds, supplies, temps;
    std::vector<SafteSlot> slots;
    int doorLock = -1, alarm = -1;  // the status byte; -1: none
    bool celsius = true;
    std::array<std::uint8_t, 3> flags{};
};

struct SimEnclosure {
    unsigned target = 0;
    bool ses = true;
    unsigned kind = 2;  // SES: 1 answers on several LUNs, 2 on LUN 0 only
    std::string vendor = "QUVEX", product, revision = "0100", serial;
    bool hasHelp = false;
    std::string helpText;
    std::vector<SesLun> luns;  // SES; one per sub-enclosure
    SafteState safte;
    // Raw answers standing in for the built ones: "page0".."page3",
    // "inquiry", "vpd80", "buffer0", "buffer1", "buffer4", "buffer5".
    std::map<std::string, std::vector<std::uint8_t>> raw;
};

class EnclosureBay {
public:
    // Throws MachineError naming where when the slot is not valid.
    EnclosureBay(const nlohmann::json& slot, const std::string& where);

    // The enclosure command at packet byte 128 with its data area; protocol
    // is the controller's setting (1 SES, 0 SAF-TE), which decides how the
    // target is addressed. The answer to a read ends after answerBytes; the
    // data area past it is left as the command brought it. A refusal is
    // returned through refusal.
    bool execute(std::uint8_t* cmd, std::uint8_t* data, std::size_t dataLen, unsigned protocol,
                 std::size_t answerBytes, Refusal& refusal);

    // The controller's table 0x0008 defaults: protocol and kind bytes.
    unsigned defaultProtocol() const;
    std::vector<std::uint8_t> kindBytes() const;

    nlohmann::json save() const;

    // For the transcripts. Every SES element's status bytes, one a line:
    // "e<target> lun<l> type <T> #<k>: xx xx xx xx", k counting the
    // elements of type T across the enclosure.
    std::string elementLines() const;
    // A failed (critical or unrecoverable) fan or supply, element k of its
    // type across the enclosure, is repaired; false when there is none.
    bool repair(unsigned target, unsigned type, unsigned index);

private:
    SimEnclosure* find(unsigned target);
    // Each returns false with a refusal when the command cannot be served.
    bool inquiry(SimEnclosure& e, unsigned lun, const std::uint8_t* cdb, std::vector<std::uint8_t>& out, Refusal& r);
    bool sesPage(SimEnclosure& e, unsigned lun, unsigned page, std::vector<std::uint8_t>& out, Refusal& r);
    bool sesControl(SimEnclosure& e, unsigned lun, const std::uint8_t* in, std::size_t len, Refusal& r);
    bool safteRead(SimEnclosure& e, unsigned buffer, std::vector<std::uint8_t>& out, Refusal& r);
    bool safteWrite(SimEnclosure& e, const std::uint8_t* in, std::size_t len, Refusal& r);

    std::vector<SimEnclosure> enclosures_;
};

// The controller's enclosure table 0x0008: parameter 2 the protocol, 3 the
// settings block, 4 the kind byte of each target (SesFirmware.cpp).
std::vector<ParamSpec> withEnclosureParams(std::vector<ParamSpec> schema);
// Protocol and kinds from the enclosures, unless the machine file gives them.
void putEnclosureDefaults(ParamStore& store, const EnclosureBay& bay);
// Adds the target byte ("targetByte"), the address word's selector ("lun"),
// the SCSI opcode ("scsi") and the page or buffer ("page") of an enclosure
// command to a fault key.
void describeEnclosureCommand(const std::uint8_t* cmd, nlohmann::json& key);

// Reading and writing of the SAF-TE part of an enclosure (SafteEnclosure.cpp).
void loadSafte(const nlohmann::json& j, const std::string& where, SafteState& s);
nlohmann::json saveSafte(const SafteState& s);

}  // namespace sim
