#pragma once
// The machine file: a JSON description of a simulated machine, also the form
// in which a state directory keeps it. sim/README.md describes the format.
#include "sim/JsonFields.h"
#include "sim/SimMachine.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace sim {

// Each throws MachineError saying what is wrong and where.
std::unique_ptr<SimMachine> machineFromJson(const nlohmann::json& j);
std::unique_ptr<SimMachine> machineFromText(const std::string& text);
// Errors read "<path>: <reason>". A file larger than kMaxMachineFileBytes
// is refused with MachineFileTooLarge before it is read in whole.
std::unique_ptr<SimMachine> loadMachineFile(const std::string& path);
// Far above the largest machine the tool manages (sixteen controllers of 128
// drives save under 2 MB), far below what would exhaust the memory.
constexpr std::size_t kMaxMachineFileBytes = 32u * 1024u * 1024u;

// Everything, defaults filled in: machineFromJson(machineToJson(m)) is m.
// Lets the devices write back their live state first.
// With takeRendered, the slots the devices have just rendered are moved into
// the result rather than copied (a large machine's state is then held once):
// they are rendered again at the next save.
nlohmann::json machineToJson(SimMachine& m, bool takeRendered = false);

// The built-in demo machine, as a machine file's text.
const char* demoMachineText();

}  // namespace sim
