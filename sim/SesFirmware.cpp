// Where the enclosures meet the newer firmware: the enclosure table and the
// enclosure SCSI command (opcode 0x10).
#include "sim/HeronFirmware.h"
#include "sim/SesEnclosure.h"

namespace sim {

namespace {

const std::uint16_t kEnclosureTable = 0x0008;

}  // namespace

std::vector<ParamSpec> withEnclosureParams(std::vector<ParamSpec> schema)
{
    schema.push_back({kEnclosureTable, 2, 1, ParamKind::Number, "enclosureProtocol"});
    schema.push_back({kEnclosureTable, 3, 1024, ParamKind::Bytes, "enclosureSettings"});
    schema.push_back({kEnclosureTable, 4, 32, ParamKind::Bytes, "enclosureKinds"});
    return schema;
}

void putEnclosureDefaults(ParamStore& store, const EnclosureBay& bay)
{
    store.putNumber(kEnclosureTable, 2, bay.defaultProtocol());
    store.put(kEnclosureTable, 3, std::vector<std::uint8_t>(1024, 0));
    store.put(kEnclosureTable, 4, bay.kindBytes());
}

void describeEnclosureCommand(const std::uint8_t* cmd, nlohmann::json& key)
{
    const std::uint8_t* cdb = cmd + 8;
    key["targetByte"] = cmd[1];
    key["lun"] = (static_cast<unsigned>(cmd[2]) | static_cast<unsigned>(cmd[3]) << 8) >> 12;
    key["scsi"] = cdb[0];
    if (cdb[0] == 0x12 || cdb[0] == 0x1C || cdb[0] == 0x3C) key["page"] = cdb[2];
}

// The enclosure answers on the target the command names; a refused command
// comes back as a firmware refusal with the packet's status area.
void HeronFirmware::enclosureCommand(Command& c)
{
    Refusal r;
    const unsigned protocol = static_cast<unsigned>(params_.number(kEnclosureTable, 2));
    if (!enclosures_.execute(c.cmd, c.data, c.data ? c.dataLen : 0, protocol, c.answerBytes, r)) refuse(c, r);
}

}  // namespace sim
