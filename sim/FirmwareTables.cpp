/*
 * Holds the parameter schemas of the two firmware families and the default values a controller
 * starts with. Both schemas begin with the same nine identity rows and then add their own, and
 * each schema is built once, on first call. putDefaultIdentity picks an identity row by
 * architecture id and writes it into a ParamStore. Id 0 gets only identity, port count and two
 * task rates, matching classicSchema, while any other id also gets values for most heronSchema
 * rows.
 */
#include "sim/FirmwareTables.h"

#include <cstdio>

namespace sim {

namespace {

// One-letter aliases for the parameter kinds keep the schema rows short.
const ParamKind T = ParamKind::Text;
const ParamKind N = ParamKind::Number;
const ParamKind B = ParamKind::Bytes;
const ParamKind L = ParamKind::Log;

// One row per controller generation, keyed by architecture id; its strings go into the info table
// as they stand.
struct Identity {
    unsigned architectureId;
    const char* model;
    const char* firmware;
    const char* bios;
    const char* monitor;
    const char* pcb;
    const char* achip;
    const char* pchip;
    unsigned memory;      // MB; the firmware reports bytes
    unsigned capability;  // newer families only
    // Written as settings parameter 3.
    unsigned ports;
    // Start of the serial number built in putDefaultIdentity.
    const char* serialPrefix;
};

// Model texts are blank-padded as the controllers fill them.
const Identity kIdentities[] = {
    {0, "QV-LK7508       ", "FE7X 1.05.00.068", "BE7X 1.08.00.048", "ME7X 1.01.00.040", "Rev5", "1.1", "1.30-66", 32, 0, 8, "LK"},
    {4, "QV-HR4008       ", "FH4X 3.04.00.005", "BH4X 3.04.00.002", "MH4X 3.01.00.006", "Rev 032", "3.20", "1.60", 112, 31, 8, "H4"},
    {5, "QV-HR4012       ", "FH4X 3.04.01.011", "BH4X 3.04.00.002", "MH4X 3.01.00.006", "Rev 032", "3.20", "1.60", 224, 32, 12, "H5"},
    {6, "QV-HR6016ML     ", "FH6X 3.08.00.016", "BH6X 3.08.00.004", "MH6X 3.08.00.001", "Rev 041", "4.10", "2.00", 224, 36, 16, "H6"},
    {7, "QV-HR6024       ", "FH6X 3.08.02.007", "BH6X 3.08.00.004", "MH6X 3.08.00.001", "Rev 041", "4.12", "2.00", 448, 38, 24, "H7"},
    {8, "QV-OS8008i      ", "FO8X 4.06.00.004", "BO8X 4.05.00.002", "MO8X 4.01.00.008", "Rev 005", "1.00", "1.00", 512, 40, 8, "O8"},
    {9, "QV-NV9004       ", "FN9X 5.12.00.007", "BN9X 5.12.00.003", "MN9X 5.10.00.001", "Rev 002", "2.00", "2.10", 1024, 44, 4, "N9"},
};

// The identity rows both firmwares start their schema with, then their own.
std::vector<ParamSpec> withIdentity(std::initializer_list<ParamSpec> own)
{
    // Each row gives a table, a parameter number, a byte length, a kind and a name. The lengths
    // fit the identity strings, for example 16 for the blank-padded model.
    std::vector<ParamSpec> schema = {
        {kInfoTable, 2, 16, T, "monitorVersion"},
        {kInfoTable, 3, 16, T, "firmwareVersion"},
        {kInfoTable, 4, 16, T, "biosVersion"},
        {kInfoTable, 5, 8, T, "pcbVersion"},
        {kInfoTable, 6, 8, T, "achipVersion"},
        {kInfoTable, 7, 8, T, "pchipVersion"},
        {kInfoTable, 8, 16, T, "model"},
        {kInfoTable, 9, 20, T, "serialNumber"},
        {kInfoTable, 10, 4, N, "memory"},
    };
    // Appending keeps the nine identity rows first in both schemas.
    schema.insert(schema.end(), own);
    return schema;
}

// Canned log texts that the newer families start with, in settings parameters 13 and 14.
const char* kErrorLog = "E0001 00:00:01 controller started\nE0002 00:00:02 drive scan complete\n";
const char* kControllerLog = "C0001 00:00:01 firmware loaded\nC0002 00:00:01 self-test passed\n";

}  // namespace

const std::vector<ParamSpec>& heronSchema()
{
    // Built once on first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<ParamSpec> schema = withIdentity({
        {kInfoTable, 11, 4, N, "capabilityLevel"},
        {kInfoTable, kArchitectureIdParam, 4, N, "architectureId"},
        {kInfoTable, 21, 8, B, "features"},
        {kSettingsTable, 3, 1, N, "portCount"},
        {kSettingsTable, 7, 1, N, "spinups"},
        {kSettingsTable, 8, 1, N, "staggerTime"},
        {kSettingsTable, 10, 1, N, "avMode"},
        {kSettingsTable, 13, 0, L, "errorLog"},
        {kSettingsTable, 14, 0, L, "controllerLog"},
        {kSettingsTable, 15, 2, N, "logLength"},
        {kSettingsTable, 17, 1, N, "jbodExportPolicy"},
        {kSettingsTable, 18, 1, N, "cacheOnDegradePolicy"},
        {kSettingsTable, 22, 1, N, "ignoreFuaPolicy"},
        {kSettingsTable, 23, 1, N, "forceDriveCachePolicy"},
        {kSettingsTable, 24, 1, N, "multiLunPolicy"},
        {kSettingsTable, 26, 4, N, "busInfo"},
        {kSettingsTable, 28, 1, N, "autoRebuild"},
        {kSettingsTable, 29, 8, N, "lunSize"},
        {kSettingsTable, 35, 1, N, "param35"},
        {kSettingsTable, 42, 1, N, "param42"},
        {kSettingsTable, kAutoDetectOffParam, 32, B, "autoDetectOff"},
        {kLbaTable, 5, 1, N, "lbaReordering"},
        {kBackgroundTaskTable, 5, 1, N, "rebuildRate"},
        {kBackgroundTaskTable, 6, 1, N, "verifyRate"},
        {0x0009, 4, 1, N, "perfMonitorState"},
        {0x0009, 5, 28, B, "perfMonitorConfig"},
        {0x0009, 6, 20, B, "perfMonitorSettings"},
        {0x0407, 3, 4, N, "captureSegmentSize"},
        {0x0407, 4, 4, N, "captureSegmentCount"},
        {0x0407, 5, 4, N, "captureSegmentIndex"},
        {0x0407, 7, 4, N, "captureEvents"},
        {0x0407, 8, 4, N, "captureMode"},
        {0x0407, 9, 4, N, "captureControl"},
        {0x0407, 10, 4, N, "captureHostMask"},
        {0x0407, 11, 4, N, "captureInternalUnmask"},
        {0x0407, 12, 4, N, "captureInternalMask"},
    });
    return schema;
}

const std::vector<ParamSpec>& classicSchema()
{
    // The older family adds only its port count and two task rates.
    static const std::vector<ParamSpec> schema = withIdentity({
        {kSettingsTable, 3, 1, N, "portCount"},
        {kTaskRateTable, 3, 1, N, "taskRateA"},
        {kTaskRateTable, 4, 1, N, "taskRateB"},
    });
    return schema;
}

void putDefaultIdentity(ParamStore& s, unsigned architectureId, unsigned host)
{
    // Falls back to the first row (id 0) when no row has this architecture id.
    const Identity* id = &kIdentities[0];
    for (const Identity& i : kIdentities)
        if (i.architectureId == architectureId) id = &i;
    bool newer = architectureId != 0;
    // A nonzero id with no row would otherwise get the older family's identity, so it gets the
    // id-4 row instead. For example, id 3 reports QV-HR4008 but still stores 3 as its architecture
    // id.
    if (newer && id->architectureId == 0) id = &kIdentities[1];  // an id of no known generation

    char serial[32];
    // The serial is the prefix, then 2407, then 310000 plus the host. Host 2 on the id-4 row gives
    // H42407310002, and snprintf cuts the serial at 31 characters.
    std::snprintf(serial, sizeof serial, "%s%04u%06u", id->serialPrefix, 2407u, 310000u + host);
    s.putText(kInfoTable, 2, id->monitor);
    s.putText(kInfoTable, 3, id->firmware);
    s.putText(kInfoTable, 4, id->bios);
    s.putText(kInfoTable, 5, id->pcb);
    s.putText(kInfoTable, 6, id->achip);
    s.putText(kInfoTable, 7, id->pchip);
    s.putText(kInfoTable, 8, id->model);
    s.putText(kInfoTable, 9, serial);
    // Memory is stored in bytes, so 224 MB becomes 234881024.
    s.putNumber(kInfoTable, 10, id->memory << 20);
    s.putNumber(kSettingsTable, 3, id->ports);
    // The older family stops here, with values only for the rows its schema has.
    if (!newer) {
        s.putNumber(kTaskRateTable, 3, 16);  // level 3
        s.putNumber(kTaskRateTable, 4, 25);
        return;
    }
    s.putNumber(kInfoTable, 11, id->capability);
    // The id is stored as given, not the matched row's id.
    s.putNumber(kInfoTable, kArchitectureIdParam, architectureId);
    std::vector<std::uint8_t> features(8, 0);
    if (architectureId >= 6) features[0] = 0x02;  // RAID-6
    s.put(kInfoTable, 21, features);
    s.putNumber(kSettingsTable, 7, 1);
    s.putNumber(kSettingsTable, 8, 2);
    s.putNumber(kSettingsTable, 10, 0);
    s.putText(kSettingsTable, 13, kErrorLog);
    s.putText(kSettingsTable, 14, kControllerLog);
    s.putNumber(kSettingsTable, 15, 512);
    s.putNumber(kSettingsTable, 17, 0);
    s.putNumber(kSettingsTable, 18, 1);
    s.putNumber(kSettingsTable, 22, 1);
    s.putNumber(kSettingsTable, 23, 0);
    s.putNumber(kSettingsTable, 24, 0);
    s.putNumber(kSettingsTable, 28, 0xFF);
    // Only the later generations report their bus: PCI-X 64 bits at 133 MHz,
    // then PCIe with 8 lanes at 2.5 and 5.0 Gbps.
    if (architectureId == 6 || architectureId == 7) s.putNumber(kSettingsTable, 26, 0x84);
    if (architectureId == 8) s.putNumber(kSettingsTable, 26, 0x2100);
    if (architectureId == 9) s.putNumber(kSettingsTable, 26, 0x2200);
    s.putNumber(kSettingsTable, 29, 0x100000000ull);  // 2 TB in sectors
    s.putNumber(kSettingsTable, 35, 0);
    s.putNumber(kSettingsTable, 42, 6);
    s.putNumber(kLbaTable, 5, 1);
    s.putNumber(kBackgroundTaskTable, 5, 120);  // level 3
    s.putNumber(kBackgroundTaskTable, 6, 170);  // level 2
    // Drive performance monitor off; 16 samples for the instant summary, 8
    // long commands kept, a 1 us clock.
    s.putNumber(0x0009, 4, 0);
    // Bytes 12 and 14 hold the 16 samples and the 8 long commands. The clock tick is a 16-bit
    // value at byte 16, low byte first.
    std::vector<std::uint8_t> monitor(28, 0);
    monitor[0] = 1;
    monitor[12] = 16;
    monitor[14] = 8;
    monitor[16] = 0xE8;  // 1000 ns
    monitor[17] = 0x03;
    s.put(0x0009, 5, monitor);
    // The monitor settings start as all zero.
    s.put(0x0009, 6, std::vector<std::uint8_t>(20, 0));
    // Event capture disabled, two 4 KB segments held from an earlier capture.
    s.putNumber(0x0407, 3, 4096);
    s.putNumber(0x0407, 4, 2);
    // Segment index 0 and every capture event, control and mask value start at 0; only the mode is
    // 1.
    s.putNumber(0x0407, 5, 0);
    s.putNumber(0x0407, 7, 0);
    s.putNumber(0x0407, 8, 1);
    s.putNumber(0x0407, 9, 0);
    s.putNumber(0x0407, 10, 0);
    s.putNumber(0x0407, 11, 0);
    s.putNumber(0x0407, 12, 0);
}

}  // namespace sim
