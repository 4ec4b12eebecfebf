#pragma once
// Machines the enclosure sweeps start from.
#include <map>
#include <string>

#include "sim/MachineJson.h"
#include "sim/TestSupport.h"

namespace enclosure_machines {

// One controller of the demo machine, alone, with its units and enclosures.
inline std::string demoController(unsigned host)
{
    static std::map<unsigned, std::string> machines;
    std::string& text = machines[host];
    if (text.empty()) {
        sim::installDemoMachine();
        nlohmann::json m = sim::machineToJson(sim::simMachine());
        nlohmann::json kept = nlohmann::json::array();
        for (nlohmann::json& c : m["controllers"]) {
            if (c["host"] != host) continue;
            c.erase("minor");
            kept.push_back(c);
        }
        m["controllers"] = kept;
        m.erase("kernel");
        m.erase("nodes");
        m.erase("scsiDevices");
        text = m.dump();
    }
    return text;
}

// A newer controller with a SAF-TE enclosure of every element kind.
inline const char* const kSafteMachine = R"({"controllers": [{"driver": "qv-heron", "host": 0,
    "enclosures": [{"target": 1, "protocol": "saf-te", "product": "QV-ST4",
        "fans": [{"status": 0, "speed": 2}], "supplies": [0],
        "slots": [{"port": 0}, {"port": 1}, {"port": 2}, {}], "doorLock": 0, "alarm": 0, "temperatures": [104]}],
    "firmware": {"params": {"architectureId": 7, "portCount": 4},
                 "drives": [{"port": 0}, {"port": 1}, {"port": 2}, {"port": 3}],
                 "units": [{"unit": 0, "type": "raid1", "drives": [0, 1]}]}}]})";

}  // namespace enclosure_machines
