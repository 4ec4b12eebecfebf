#pragma once
// The battery backup unit of a controller ("bbu"): its texts, its table and
// attribute lines, and the enable, disable and capacity-test commands. Every
// controller owns one; on an older controller it reads nothing when built
// and its queries are refused by the access interface.
#include <sstream>
#include <string>

#include "base/ObjectHandle.h"
#include "errors/Object.h"

class Controller;

class BBU : public Object {
public:
    // Built by the family controller after its family code is set: a newer
    // controller's online state and presence are read here.
    explicit BBU(Controller* owner);
    explicit BBU(Controller& owner) : BBU(&owner) {}

    // The words after /cN/bbu.
    int command(std::stringstream& words) override;

    Controller* getController() const { return owner; }

    // "On", "Off", or "-" when the query fails.
    std::string getOnlineState();
    // useCached: the presence read at construction; else asked afresh and
    // kept. A failing query throws.
    bool isReady(bool useCached);
    // A failing query counts as no battery.
    bool hasBattery(bool useCached);

    // Texts of the table and attribute lines. Ready, status, voltage,
    // temperature and capacity throw when the query fails; the others give
    // "-".
    std::string getReadyText();
    std::string getStatusText();
    std::string getVoltageText();
    std::string getTemperatureText();
    std::string getBackupCapacityText();
    std::string getInstallationDateText();
    std::string getLastCapacityTestText();
    std::string getSerialNumberText();
    std::string getFirmwareVersionText();
    std::string getBootloaderVersionText();
    std::string getPcbRevisionText();

    // The "BBU" column of the controller listing.
    std::string getSummaryText();
    // The battery table (also part of the controller's show); prints nothing
    // unless a newer controller's unit is on and present.
    void showSummary();
    void show(std::stringstream& words);
    void showAttribute(const std::string& word);

    int enableCommand(std::stringstream& words);
    int disableCommand(std::stringstream& words);
    int testCommand(std::stringstream& words);

    static void toLowerCase(std::string& text);

private:
    bool isNewer() const;
    ObjectHandle handle() const;
    std::string name() const;
    // The BBU's own question: true to go on; false after the refusal line.
    static bool ask(const std::string& warning, const std::string& refusal);

    Controller* owner;
    std::string onlineState;
    bool ready = false;
    // Why the online state or the presence could not be read at
    // construction; empty when they were.
    std::string presenceError;
    bool batteryPresent = false;
    // The last battery presence read failed: the pack is not known absent.
    bool batteryUnread = false;
    // A listing's read of the unit failed: said, and "-" shown.
    std::string unread();
};
