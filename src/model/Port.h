#pragma once
// A drive port of a controller ("p" + number).
#include <cstdint>
#include <sstream>
#include <string>

#include "base/ObjectHandle.h"
#include "errors/Object.h"

class Controller;

class Port : public Object {
public:
    // The status text of a unit membership that could not be read.
    static constexpr const char* kUnknownMembership = "Unknown";

    // handle: the drive handle of the port.
    Port(Controller& controller, const std::string& name, int number, ObjectHandle handle);
    Port(Controller& controller, const std::string& name, int number);

    int command(std::stringstream& words) override;

    std::string getName() const { return name; }
    int getNumber() const { return number; }
    ObjectHandle getHandle() const { return handle; }
    // "/c0/p2".
    const std::string& getPath() const { return path; }
    Controller& getController() const { return controller; }

    // The port's row of the controller's port table; withHeader first prints
    // the table's header. False when the port has no row there (an empty
    // port of the family-8 table).
    bool showRow(bool withHeader);
    // One row of the iostat table with the port's pending-command count.
    void showIostatRow(std::uint16_t pending);
    // One attribute line of the old-style port info; false for a word that
    // names no attribute.
    bool showAttributeLine(const std::string& word);

    // 0: the drive type text, 1: the interface type text ("" for an unknown
    // code or a failed read).
    std::string getInterfaceText(int which);
    // The same, -1 when the read failed (the last error says why).
    int readInterfaceText(int which, std::string& text);
    std::string getEnclosureSlotText();
    // Unless quiet, asks first (PortRemoval.cpp).
    void removeDrive(bool quiet);
    // 1 when the port sits in an enclosure drive slot, 0 when it sits in
    // none, -1 when the lookup failed (the last error says why).
    int findSlot();
    // The same, with the slot it found and its enclosure and index.
    int findSlot(ObjectHandle& slot, std::uint8_t& enclosure, std::uint8_t& index);
    // "u" + number or "N/A"; message 20 on an empty port.
    std::string getUnitText();
    // The unit text ("-" for none) and the unit's status text. A failed read
    // gives ("-", "Unknown") and -1 (the last error says why): a row shows
    // the pair, a lookup of the unit fails.
    int getUnitMembership(std::string& unitText, std::string& statusText);
    unsigned getPhyNumber();

    // ---- drive performance statistics (PortPerfStats.cpp) ----
    // The words after "pmstat"/"dpmstat" of show, and after "pmstat=clear"/
    // "dpmstat=clear" of set.
    void showStatsCommand(std::stringstream& words);
    void clearStatsCommand(std::stringstream& words);
    // type: one of the eight show type words.
    void showStats(const std::string& type, bool withHeader);
    // kind: "ra", "lct" or "ext".
    void clearStats(const std::string& kind);
    // The table printers; copy 0 is the controller's memory, 1 the disk copy.
    // The controller's listings pass withHeader false.
    void showInstantStats(bool withHeader);
    void showRunningAverage(int copy, bool withHeader);
    void showHistogram(int copy, bool withHeader);
    void showLongCommandTimes(int copy, bool withHeader);
    void showExtendedStats(bool withHeader);

private:
    // The removal's check; a failed read ends the removal (PortRemoval.cpp).
    bool inMigratingUnit();
    void showCommand(std::stringstream& words);
    void setCommand(std::stringstream& words);
    void setIdentify(const std::string& value);
    void removeCommand(std::stringstream& words);
    void showIostat();
    std::string getRowUnitText(int family);
    std::string readDriveText(int (*read)(ObjectHandle, char*), std::size_t size, const char* preset);

    // The leading columns of a statistics row; true when the drive is in a unit
    // (always true without the status columns).
    bool showStatsPrefix(bool withStatus);
    // The instantaneous (copy below 0) or running-average table.
    void showSampleStats(int copy, bool withHeader);
    static void showStatsHeader();
    static void showStatsPrefixHeader();
    static void showLongCommandTimesHeader();
    static void showHistogramHeader();
    static void showExtendedStatsHeader();

    // The attribute printers (PortAttributes.cpp).
    void showAttribute(const std::string& word);
    void listAllAttributes(std::stringstream& list);
    void requireFamily(int lowest, bool onlyEight = false);
    // Message 20 for an empty port; a failed read of the status is raised.
    void guardPresent();
    std::uint8_t readStatus();
    void showStatus();
    void showModel();
    void showSerial();
    void showCapacity();
    void showFirmware();
    void showSmart();
    void showUnit();
    void showDriveInterface();
    void showNumber(const char* label, int (*read)(ObjectHandle, std::int32_t&), int kind);
    void showIdentify();
    void showNcq();
    void showLinkSpeed();
    void showWwn();

    Controller& controller;
    std::string name;
    int number;
    ObjectHandle handle;
    std::string path;
    // The status of the drive's unit, read with the row's unit text.
    // The status text of the unit the row's drive is in; kUnknownMembership
    // when the unit or its status could not be read.
    std::string unitStatusText;
};
