#include "sim/MachineJson.h"

namespace sim {

// One controller per driver; the minors are those the procfs discovery finds
// each controller on (the first host listed gets the highest node).
const char* demoMachineText()
{
    return R"json({
  "comment": "The demo machine qv_cli_sim starts from when no machine file is named.",
  "uid": 0,
  "hostName": "demo-host.example.com",
  "uname": {"release": "5.10.0-18-amd64", "machine": "x86_64"},
  "buildArch": "x86_64",
  "clock": {"now": 1797212358},
  "kernel": {"form": "procfs"},
  "drivers": [
    {"name": "qv-classic", "device": "qve", "major": 252},
    {"name": "qv-heron", "device": "qva", "major": 251},
    {"name": "qv-nv", "device": "qvn", "major": 250}
  ],
  "controllers": [
    {"driver": "qv-classic", "host": 0, "minor": 15},
    {"driver": "qv-heron", "host": 1, "minor": 15},
    {"driver": "qv-heron", "host": 2, "minor": 14},
    {"driver": "qv-nv", "host": 3, "minor": 15}
  ],
  "files": {"/var/log/qv_mgmt.log": ""}
}
)json";
}

}  // namespace sim
