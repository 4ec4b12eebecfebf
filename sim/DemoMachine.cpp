/*
 * Returns the built-in machine description as one raw string literal, which has static storage, so
 * the returned pointer stays valid for the whole run. The top-level keys give the host, clock and
 * kernel form. The drivers list gives each driver its device name and major number, and each
 * controller names one of those drivers with its host and minor. Each controller's firmware slot
 * holds params, drives, units and events. The older controller's slot follows the layout in
 * ClassicFirmware.h, with a byte code and parameter per event. The newer controllers' events also
 * carry sequence, time and severity, and their parameter is text.
 */
#include "sim/MachineJson.h"

namespace sim {

// A controller of every family the tool can manage: the older one (family
// 3), two on the newer driver (architecture ids 4 and 7: families 4 and 6)
// and one on the third variant (id 8) with SAS and SATA drives, two of them
// behind an enclosure on phy 6 (its other six slots are empty). Battery units: a healthy one on host
// 1, a weak battery on host 2, and on host 3 a pack charging after its capacity
// test, not ready yet. The minors are those the procfs discovery finds each controller on (the first
// host listed gets the highest node). The units cover every type and state
// the families can report (sim/README.md); their tasks move on 2 % each run,
// so a newcomer sees a started rebuild or verify end. The event queues hold errors,
// warnings and information between them; the listings never show c3's time
// synchronisation event.
const char* demoMachineText()
{
    // The json delimiter lets the text contain )" without ending the literal. A drives entry is a
    // bare port, null for an empty position, or an object that adds a per-member status. RAID-10,
    // RAID-50 and migrating units nest their members under subunits. With taskStep 2, the classic
    // RAID-10 sub-unit at percent 50 needs 25 more starts to reach 100. Its stripe of 7 lies in
    // the 4 to 11 range the create accepts for that type.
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
    {"driver": "qv-classic", "host": 0, "minor": 15, "firmware": {
      "taskStep": 2,
      "params": {"model": "QV-LK7508", "serialNumber": "LK0417A03912", "firmwareVersion": "FE7X 1.05.00.068",
                 "biosVersion": "BE7X 1.08.00.048", "monitorVersion": "ME7X 1.01.00.040", "pcbVersion": "Rev5",
                 "achipVersion": "1.1", "pchipVersion": "1.30-66", "memory": 33554432, "portCount": 8},
      "drives": [
                 {"port": 0}, {"port": 1}, {"port": 2}, {"port": 3, "reallocated": 12},
                 {"port": 4}, {"port": 5}, {"port": 6}, {"port": 7}],
      "units": [
        {"unit": 0, "type": "raid10", "status": "rebuilding", "stripe": 7, "subunits": [
           {"type": "raid1", "drives": [0, 1]},
           {"type": "raid1", "status": "rebuilding", "percent": 50, "drives": [2, {"port": 3, "status": "rebuilding"}]}]},
        {"unit": 1, "type": "raid1", "status": "degraded", "drives": [4, null]},
        {"unit": 2, "type": "jbod", "cache": 0, "drives": [5]},
        {"unit": 3, "type": "spare", "drives": [6]}],
      "events": [{"code": 1, "parameter": 0}, {"code": 9, "parameter": 3}],
      "errorLog": "E0001 controller started\nE0002 port 3 timeout\n"}},
    {"driver": "qv-heron", "host": 1, "minor": 15, "firmware": {
      "taskStep": 2,
      "params": {"architectureId": 4, "model": "QV-HR4008", "serialNumber": "H40512B07731",
                 "firmwareVersion": "FH4X 3.04.00.005", "biosVersion": "BH4X 3.04.00.002",
                 "monitorVersion": "MH4X 3.01.00.006", "pcbVersion": "Rev 032", "achipVersion": "3.20",
                 "pchipVersion": "1.60", "memory": 117440512, "capabilityLevel": 31, "portCount": 8,
                 "bbuStatusWord": 3221225480, "bbuStatus": 0, "bbuSerialNumber": "BB0823A01145",
                 "bbuFirmwareVersion": "BBU 1.04.00.012", "bbuBootloaderVersion": "BL 0.02.00.003",
                 "bbuPcbRevision": 65, "batteryInstallDate": "2025/03/11", "lastCapacityTest": "2026/11/02",
                 "backupCapacity": 72},
      "drives": [
                 {"port": 0}, {"port": 1}, {"port": 2}, {"port": 3},
                 {"port": 4}, {"port": 5}, {"port": 6}, {"port": 7}],
      "units": [
        {"unit": 0, "type": "raid5", "status": "verifying", "percent": 25, "autoVerify": 1, "drives": [0, 1, 2, 3]},
        {"unit": 1, "type": "raid1", "name": "boot mirror", "cache": 0, "drives": [4, 5]},
        {"unit": 2, "type": "jbod", "drives": [6]}],
      "events": [{"sequence": 17, "time": 1797200000, "code": 1, "severity": 3},
                 {"sequence": 18, "time": 1797200160, "code": 9, "severity": 2, "parameter": "port=2"}],
      "driver": {"version": "3.00.04.070"}}},
    {"driver": "qv-heron", "host": 2, "minor": 14,
      "enclosures": [
        {"target": 0, "protocol": "ses", "kind": 1, "vendor": "QUVEX", "product": "QV-SES24-JBOD", "revision": "0312",
         "serial": "EJ1207C00384", "helpText": "QV-SES24-JBOD: two 12-slot backplanes, each with its own fans, sensors and supply.\n",
         "subenclosures": [
           {"logicalId": "50 0a 0b 80 00 24 60 00", "elements": [
              {"type": 14, "items": ["01 00 00 00"]},
              {"type": 23, "items": ["01 00 00 00", "01 00 00 00", "01 00 00 00", "01 00 00 00", "01 00 00 00", "01 00 00 00",
                                     "01 00 00 00", "01 00 00 00", "01 00 00 00", "01 00 00 00", "01 00 00 00", "01 00 00 00"]},
              {"type": 3, "items": ["01 00 fa 23", "01 00 fa 23"]},
              {"type": 4, "items": ["01 00 2d 00", "03 00 3c 04"]},
              {"type": 2, "items": ["01 00 02 20"]},
              {"type": 6, "items": ["01 00 00 00"]}]},
           {"logicalId": "50 0a 0b 80 00 24 60 01", "elements": [
              {"type": 14, "items": ["01 00 00 00"]},
              {"type": 23, "items": ["01 00 00 00", "01 00 00 00", "01 00 00 00", "01 00 00 00", "01 00 00 00", "01 00 00 00",
                                     "01 00 00 00", "01 00 00 00", "01 00 00 00", "01 00 00 00", "01 00 00 00", "01 00 00 00"]},
              {"type": 3, "items": ["01 00 c8 22"]},
              {"type": 4, "items": ["05 00 00 00"]},
              {"type": 2, "items": ["05 00 00 00"]}]}]}], "firmware": {
      "taskStep": 2,
      "params": {"architectureId": 7, "model": "QV-HR6024", "serialNumber": "H70808C11204",
                 "firmwareVersion": "FH6X 3.08.02.007", "biosVersion": "BH6X 3.08.00.004",
                 "monitorVersion": "MH6X 3.08.00.001", "pcbVersion": "Rev 041", "achipVersion": "4.12",
                 "pchipVersion": "2.00", "memory": 469762048, "capabilityLevel": 38, "portCount": 24,
                 "bbuStatusWord": 3221225496, "bbuStatus": 7, "bbuSerialNumber": "BB0611B00872",
                 "bbuFirmwareVersion": "BBU 1.02.00.009", "bbuBootloaderVersion": "BL 0.02.00.003",
                 "bbuPcbRevision": 64, "batteryInstallDate": "2022/06/20", "lastCapacityTest": "2026/10/15",
                 "backupCapacity": 9},
      "drives": [
                 {"port": 0, "param30": 0, "param31": 0, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 1, "param30": 0, "param31": 1, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 2, "param30": 0, "param31": 2, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 3, "param30": 0, "param31": 3, "model": "QV-SATA2 1TB", "capacity": 1953525168},
                 {"port": 4, "param30": 0, "param31": 4, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 5, "param30": 0, "param31": 5, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 6, "param30": 0, "param31": 6, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 7, "param30": 0, "param31": 7, "model": "QV-SATA2 1TB", "capacity": 1953525168},
                 {"port": 8, "param30": 0, "param31": 8, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 9, "param30": 0, "param31": 9, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 10, "param30": 0, "param31": 10, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 11, "param30": 0, "param31": 11, "model": "QV-SATA2 1TB", "capacity": 1953525168, "reallocated": 140, "smartFailing": true},
                 {"port": 12, "param30": 0, "param31": 12, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 13, "param30": 0, "param31": 13, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 14, "param30": 0, "param31": 14, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 15, "param30": 0, "param31": 15, "model": "QV-SATA2 1TB", "capacity": 1953525168},
                 {"port": 16, "param30": 0, "param31": 16, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 17, "param30": 0, "param31": 17, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 18, "param30": 0, "param31": 18, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 19, "param30": 0, "param31": 19, "model": "QV-SATA2 1TB", "capacity": 1953525168},
                 {"port": 20, "param30": 0, "param31": 20, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 21, "param30": 0, "param31": 21, "model": "QV-SATA2 1TB", "capacity": 1953525168}, {"port": 22, "param30": 0, "param31": 22, "model": "QV-SATA2 1TB", "capacity": 1953525168, "flags": 1}, {"port": 23, "param30": 0, "param31": 23, "model": "QV-SATA2 1TB", "capacity": 1953525168, "status": 128}],
      "units": [
        {"unit": 0, "type": "raid6", "name": "archive", "drives": [0, 1, 2, 3, 4, 5]},
        {"unit": 1, "type": "raid50", "status": "rebuilding", "subunits": [
           {"type": "raid5", "drives": [6, 7, 8]},
           {"type": "raid5", "status": "rebuilding", "percent": 40, "drives": [9, 10, {"port": 11, "status": "rebuilding"}]}]},
        {"unit": 2, "type": "raid5", "status": "initializing", "percent": 60, "drives": [12, 13, 14]},
        {"unit": 3, "type": "raid10", "status": "degraded", "subunits": [
           {"type": "raid1", "drives": [15, 16]},
           {"type": "raid1", "status": "degraded", "drives": [17, null]}]},
        {"unit": 4, "type": "single", "drives": [18]},
        {"unit": 5, "type": "spare", "drives": [19]},
        {"unit": 6, "type": "jbod", "drives": [20]},
        {"unit": 7, "type": "raid0", "status": "inoperable", "drives": [21, null]}],
      "events": [{"sequence": 3, "time": 1797201000, "code": 1, "severity": 3},
                 {"sequence": 4, "time": 1797201600, "code": 2, "severity": 1, "parameter": "unit=3"}],
      "driver": {"version": "3.00.04.070"}}},
    {"driver": "qv-nv", "host": 3, "minor": 15,
      "enclosures": [
        {"target": 0, "protocol": "ses", "kind": 2, "vendor": "QUVEX", "product": "QV-SAS8-JBOD", "revision": "0210",
         "serial": "EJ0903F00117", "helpText": "QV-SAS8-JBOD: 8 drive slots, 2 fans, 2 temperature sensors, 2 supplies.\n",
         "subenclosures": [
           {"logicalId": "50 0a 0b 80 00 08 30 00", "elements": [
              {"type": 14, "items": ["01 00 00 00"]},
              {"type": 23, "items": ["01 00 00 00", "01 00 00 00", "05 00 00 00", "05 00 00 00",
                                     "05 00 00 00", "05 00 00 00", "05 00 00 00", "05 00 00 00"]},
              {"type": 3, "items": ["01 00 fa 23", "01 00 fa 23"]},
              {"type": 4, "items": ["01 00 2d 00", "01 00 2e 00"]},
              {"type": 2, "items": ["01 00 00 20", "01 00 00 20"]},
              {"type": 6, "items": ["01 00 00 00"]}]}]}], "firmware": {
      "taskStep": 2,
      "params": {"architectureId": 8, "model": "QV-OS8008i", "serialNumber": "O81103D00458",
                 "firmwareVersion": "FO8X 4.06.00.004", "biosVersion": "BO8X 4.05.00.002",
                 "monitorVersion": "MO8X 4.01.00.008", "pcbVersion": "Rev 005", "achipVersion": "1.00",
                 "pchipVersion": "1.00", "memory": 536870912, "capabilityLevel": 40, "portCount": 8,
                 "bbuStatusWord": 3221225472, "bbuStatus": 4, "bbuSerialNumber": "BB1402E00310",
                 "bbuFirmwareVersion": "BBU 2.00.00.004", "bbuBootloaderVersion": "BL 0.03.00.001",
                 "bbuPcbRevision": 66, "batteryInstallDate": "2025/08/04", "lastCapacityTest": "2026/12/12",
                 "backupCapacity": 36},
      "drives": [
                 {"port": 0, "model": "QV-SAS 300GB", "capacity": 585937500, "interface": 3}, {"port": 1, "model": "QV-SAS 300GB", "capacity": 585937500, "interface": 3}, {"port": 2, "model": "QV-SAS 300GB", "capacity": 585937500, "interface": 3}, {"port": 3, "model": "QV-SAS 300GB", "capacity": 585937500, "interface": 3},
                 {"port": 4, "model": "QV-SATA2 300GB", "capacity": 585937500}, {"port": 5, "model": "QV-SATA2 300GB", "capacity": 585937500, "linkSpeedSupported": 1, "linkSpeed": 1, "queuingSupported": 0, "queuingEnabled": 0},
                 {"port": 6, "model": "QV-SAS 300GB", "capacity": 585937500, "interface": 7, "param30": 0, "param31": 0, "phy": 6}, {"port": 7, "model": "QV-SATA2 300GB", "capacity": 585937500, "interface": 5, "param30": 0, "param31": 1, "phy": 6}],
      "units": [
        {"unit": 0, "type": "migrating", "status": "migrating", "percent": 30, "subunits": [
           {"type": "raid1", "drives": [0, 1]},
           {"type": "raid5", "drives": [0, 1, 2]}]},
        {"unit": 1, "type": "raid6", "status": "rebuilding", "percent": 20, "affected": 4, "drives": [3, 4, 5, 6, {"port": 7, "status": "rebuilding"}],
         "raid6": [{"status": "ok"}]}],
      "events": [{"sequence": 1, "time": 1797202000, "code": 51, "severity": 3, "parameter": "unit=0"},
                 {"sequence": 2, "time": 1797202060, "code": 49, "severity": 3},
                 {"sequence": 3, "time": 1797202120, "code": 11, "severity": 3, "parameter": "unit=1"}],
      "driver": {"version": "4.00.01.012"}}}
  ],
  "files": {"/var/log/qv_mgmt.log": ""}
}
)json";
}

}  // namespace sim
