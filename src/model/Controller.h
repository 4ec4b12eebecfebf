#pragma once
// One RAID controller of the current command's tree, with the objects below
// it: battery unit, units, ports, phys and controller-attached enclosures.
// The constructor reads the children from the controller; the family classes
// (ControllerLark, ControllerHeron, ControllerHeronB, ControllerOsprey) give
// the operations their family's bodies.
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/ObjectHandle.h"
#include "errors/Object.h"

class BBU;
class Enclosure;
class LogicalDisk;
class Phy;
class Port;

class Controller : public Object {
public:
    template <class T>
    using Registry = std::map<std::string, std::unique_ptr<T>>;

    ~Controller() override;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // The verbs after a controller path.
    int command(std::stringstream& words) override;

    std::string getName() const { return name; }
    int getNumber() const { return number; }
    int getFamilyCode() const { return familyCode; }
    ObjectHandle getHandle() const { return handle; }
    bool isBasicVerifySupported() const { return basicVerifySupported; }
    // Throws why the basic-verify inquiry failed; a step whose rule hangs on
    // the capability must not take the failure for its absence.
    void requireBasicVerifyKnown() const;

    // Exact-name lookups; an absent name throws (6, 9, 9, 112).
    LogicalDisk* getUnit(const std::string& unitName) const;
    Port* getPort(const std::string& portName) const;
    Phy* getPhy(const std::string& phyName) const;
    Enclosure* getEnclosure(const std::string& enclosureName) const;
    BBU* getBBU() const { return bbu.get(); }

    // Entered under their own names; the shell's tests build trees this way.
    void addUnit(std::unique_ptr<LogicalDisk> unit);
    void addPort(std::unique_ptr<Port> port);
    void addPhy(std::unique_ptr<Phy> phy);
    void addEnclosure(std::unique_ptr<Enclosure> enclosure);

    const Registry<LogicalDisk>& getUnits() const { return units; }
    const Registry<Port>& getPorts() const { return ports; }
    const Registry<Phy>& getPhys() const { return phys; }
    const Registry<Enclosure>& getEnclosures() const { return enclosures; }

    // Throws the access interface's last-error text.
    [[noreturn]] static void throwLastError();
    // The access interface's last-error text, as throwLastError raises it.
    static std::string lastErrorText();
    // The controller's unit handles, the count held to the list's capacity;
    // a failed read throws.
    HandleList128 readUnitList() const;

    // ---- show and info ----
    int showCommand(std::stringstream& words);
    void showAttribute(const std::string& keyword);
    virtual void showAll();
    virtual void showAllPaged(int linesPerPage);
    virtual int infoCommand(std::stringstream& words);
    void showPortInfo(const std::string& portName, std::stringstream& words);

    // ---- tables ----
    virtual void showSummaryRow();
    virtual void showUnitTable();
    void showPortTable();
    void showPortTablePaged(int linesPerPage);
    void showUnitStatusSummary();
    // Message 24 on the older families.
    void showIostat();
    // The iostat table's header, also printed by a port's own iostat.
    static void printIostatHeader();
    // Family 8: the table of the controller's phys.
    void showPhyTable();
    // type: "inst", "ra", "ext" or "none" (ControllerPerfStats.cpp).
    void showPerfStats(const std::string& type);
    // The 28-byte monitor descriptor; -1 below family 4 (nothing read), a
    // failed read throws the last-error text.
    int getPerfMonitorConfig(std::uint8_t* config);
    // -1 when the firmware has no monitor (a refusal that means so); a
    // read that failed otherwise is said and its fields shown unread.
    int showPerfMonitorConfig();
    // Whether the firmware keeps extended drive statistics; a failed read
    // other than a refusal that means no support throws.
    bool extendedStatsSupported() const;
    void showInstantStats();
    void showRunningAverageStats();
    void showExtendedStats();
    static void printPerfStatsHeader();
    static void printExtendedStatsHeader();
    void showEventCaptureSettings();
    void showEventCaptureDebug(std::stringstream& words);
    // The old output style's reports.
    void showOldInfo();
    void showOldUnitList();
    void showOldPortList();
    void showPortReport(const std::string& portName);
    // The diagnostic report: the error log framed by identification lines
    // (showDiagHeader) and, on the newer families, the battery status word.
    void showDiagHeader();
    void showDiagReport();

    // ---- code-to-text converters (depend on their argument only) ----
    static std::string getUnitTypeName(int typeCode);
    static std::string getCapacityText(std::uint64_t sectors);
    static std::string getUnitStatusText(std::uint8_t status);
    static std::string getDriveStatusText(std::uint8_t status);

    // ---- attribute getters ----
    // Identity values are read once per command; an unreadable one prints
    // the error on standard output and gives "" (0 for the port count).
    virtual int getNumPorts();
    // The port count (family 8: the connection count) as the reports print it.
    std::string portCountText();
    virtual std::string getModel();
    virtual std::string getDriverVersion();
    virtual std::string getFirmwareVersion();
    virtual std::string getBiosVersion();
    virtual std::string getMonitorVersion();
    virtual std::string getSerialNumber();
    virtual std::string getPcbVersion();
    virtual std::string getPchipVersion();
    virtual std::string getAchipVersion();
    // Counts and rates throw the last-error text.
    virtual int getNumDrives();
    virtual int getNumUnits();
    virtual int getNumNotOptimalUnits();
    virtual int getRebuildRate();
    std::uint32_t getAvailableMemory();
    std::string getAvailableMemoryText();
    // Throws 24 below family 4.
    std::uint8_t getAutoCarvePolicy();
    // "showmessage" prints a failed read on standard error; any other mode is quiet.
    std::string getAutoCarvePolicyText(const std::string& mode);
    // The drive policies; family 3 gives "Not Supported".
    std::string getJbodExportPolicy();
    std::string getSpinupPolicy();
    std::string getStaggerPolicy();

    // ---- family operations ----
    virtual void showAlarms();
    virtual void showAlarmsReverse();
    virtual std::string getIgnoreFuaWrite();
    virtual std::string getForceDriveCacheOn();
    virtual std::string getCacheOnDegrade();
    virtual std::string getAvMode();
    virtual std::string getVerifyRate();
    virtual std::string getLbaReordering();
    virtual std::string getAutoRebuild(const std::string& mode);
    virtual std::string getCarveSize(const std::string& mode);
    virtual void showControllerBus();
    // Family 8 only, as decimal texts; the others refuse with message 24.
    virtual std::string getMaxConnections();
    virtual std::string getUnitLimit();
    virtual std::string getMaxUnits();
    virtual std::string getMaxDrives();
    virtual std::string getMaxActiveUnits();
    virtual std::string getMaxDrivesPerUnit();
    virtual std::string getNumPhys();
    virtual std::string getNumActiveDrives();
    virtual std::string getSasLinkLimitInEnclosures();
    virtual std::string getSataLinkLimitInEnclosures();
    virtual std::string getNumActiveUnits();

    // A-Z to a-z in place.
    static void toLowerCase(std::string& text);

    // Operations the shell and the manager call whose bodies arrive with
    // their commands; until then each refuses with catalog message 24.
    virtual int removeCommand(std::stringstream& words);
    virtual int deleteUnitCommand(std::stringstream& words);
    virtual int createUnitCommand(std::stringstream& words);
    virtual int flushCommand(std::stringstream& words);
    virtual int mediaScanCommand(std::stringstream& words);
    // The task rates: one word, 1 to 5 (message 14); the verify rate only
    // from family 4 on (message 24).
    virtual int setRebuildRateCommand(std::stringstream& words);
    virtual int setVerifyRateCommand(std::stringstream& words);
    virtual int schedRebuildCommand(std::stringstream& words);
    virtual int schedVerifyCommand(std::stringstream& words);
    virtual int schedSelftestCommand(std::stringstream& words);
    virtual int commit();
    virtual int rescan(bool scan);

    // ---- unit removal and flush lists (ControllerMaintenance.cpp) ----
    // One word "u" + numbers separated by ":"; adds to flushUnitNames.
    void parseUnitList(const std::string& word);
    // quiet asks no question. The unit object is gone when these return
    // normally after a removal or deletion.
    void removeUnit(const std::string& unitName, bool rescan, bool quiet);
    void deleteUnit(const std::string& unitName, bool rescan, bool quiet);
    void dropUnit(const std::string& unitName);

    // ---- verb handlers ----
    int setCommand(std::stringstream& words);
    int getCommand(std::stringstream& words);
    int rescanCommand(std::stringstream& words);
    // first: the firmware warning is shown only for the first controller updated.
    int updateCommand(std::stringstream& words, bool first);
    int addCommand(std::stringstream& words);
    int delCommand(std::stringstream& words);
    int startCommand(std::stringstream& words);
    int stopCommand(std::stringstream& words);

    // ---- receivers of the verbs; each refuses with message 24 until its
    // family gives it a body ----
    virtual void setJbodExportPolicy(const std::string& word);
    virtual void setCacheOnDegrade(const std::string& word);
    virtual void setSpinupPolicy(const std::string& word);
    virtual void setStaggerPolicy(const std::string& word);
    virtual void setAutoCarvePolicy(const std::string& word);
    virtual void setCarveSize(const std::string& word);
    virtual void setAutoRebuild(const std::string& word);
    // The stream receivers may read the words after their own.
    virtual void setRebuildPolicy(std::stringstream& words, const std::string& value);
    virtual void setVerifyPolicy(std::stringstream& words, const std::string& value);
    virtual void setSelftestPolicy(std::stringstream& words, const std::string& value);
    virtual void setIgnoreFuaWrite(std::stringstream& words, const std::string& value);
    virtual void setForceDriveCacheOn(std::stringstream& words, const std::string& value);
    virtual void setAvMode(const std::string& word);
    virtual void setAutoDetect(std::stringstream& words, const std::string& value);
    // "p" and a port list such as 0:2-4:7; adds to autoDetectPorts.
    int parseAutoDetectPorts(const std::string& text);
    // Port handles of autoDetectPorts; prints which are empty ports and which hold disks.
    HandleList128 buildAutoDetectPortList();
    // Family code below 4: message 24; a failed call throws the last-error text.
    void enableAutoCarve();
    void disableAutoCarve();
    virtual void setLbaReordering(const std::string& value);
    virtual void setPerfMonitor(std::stringstream& words, const std::string& value);
    virtual void setEventCaptureMode(const std::string& value);
    virtual void setEventCapture(std::stringstream& words, const std::string& value);
    virtual void saveEventCapture();
    // The capture switch's actions and one mask (ControllerEventCapture.cpp).
    void enableEventCapture(std::stringstream& words);
    void disableEventCapture();
    void startEventCapture();
    void stopEventCapture();
    void setEventCaptureDebug(std::stringstream& words);
    // A mask word's value ("hostmask=0x1f" or "1f"): refused with message 2
    // for a character that is not a hex digit or "x", 145 for an empty text,
    // a refused length or a value beyond 32 bits.
    static std::uint32_t parseHexMask(const std::string& text);
    virtual void updateFirmware(const std::string& path, bool force, bool first);
    virtual void addScheduleSlot(const std::string& slot, const std::string& task, bool report);
    virtual void deleteScheduleSlot(int slot, const std::string& task);
    virtual void createUnit(std::stringstream& words, const std::string& raidType, const std::string& style);
    // word: "start" or "stop".
    virtual void mediaScan(const std::string& word);
    // The unit's migrate command (ControllerMigrate.cpp): the unit is wrapped
    // in a migrator for the migration and is back under its name afterwards.
    void migrateUnit(const std::string& unitName, const std::string& typeWord, std::stringstream& words);
    virtual void showDiag();
    virtual void showRebuildSchedule();
    virtual void showVerifySchedule();
    virtual void showSelftestSchedule();

protected:
    // Reads the units, ports and, on family 8, phys and enclosures. Only the
    // family classes construct controllers.
    Controller(const std::string& name, int number, ObjectHandle handle);
    // Reads nothing: a controller whose children are entered by hand.
    Controller(const std::string& name, int number);

    // The family constructors give the controller its battery unit.
    void createBBU();
    // Unit creation shared by the families (ControllerCreate.cpp): the
    // old-style createunit words ("r" + the RAID word, the last one counts;
    // help), then createUnit with the rest; and the creation object of a RAID
    // word doing its create (26 for a word that is no RAID type).
    int createUnitFromOldWords(std::stringstream& words);
    void createUnitOfType(std::stringstream& words, const std::string& raidType, const std::string& style);

    int familyCode = 0;
    std::string autoCarvePolicy;
    // Port numbers named by the auto-detect words of this command.
    std::vector<int> autoDetectPorts;

private:
    void discoverUnits();
    void discoverPorts();
    void discoverPhys();
    void discoverEnclosures();
    void showBatterySummary();
    // The rows of both port tables; 0 or less never pauses.
    void showPortRows(int linesPerPage);
    std::string cachedText(std::string& field, int (*read)(ObjectHandle, char*), std::size_t size);

    std::string name;
    int number;
    ObjectHandle handle;
    bool basicVerifySupported = false;
    bool basicVerifyRead = true;
    std::string basicVerifyFailure;

    std::string model;
    int numPorts = 0;
    std::uint32_t memorySize = 0;
    std::string driverVersion;
    std::string firmwareVersion;
    std::string biosVersion;
    std::string monitorVersion;
    std::string serialNumber;
    std::string pcbVersion;
    std::string pchipVersion;
    std::string achipVersion;

    std::unique_ptr<BBU> bbu;
    Registry<LogicalDisk> units;
    Registry<Port> ports;
    Registry<Phy> phys;
    Registry<Enclosure> enclosures;
    // Why the enclosure list could not be read; empty when it was.
    std::string enclosureListFailure;
    // The units a flush command named, in text order without repeats.
    std::vector<std::string> flushUnitNames;
    // Units removed or deleted during the command: out of the registry, but
    // kept until the controller goes, as their own verb handler may still
    // be running when they are dropped.
    std::vector<std::unique_ptr<LogicalDisk>> droppedUnits;
};
