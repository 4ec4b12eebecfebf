#pragma once
// A logical unit of a controller ("u" + number). One class per unit type
// derives from it (LogicalDiskTypes.h, LogicalDiskMigrator.h); every value a
// report shows is read from the controller when it is needed.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "base/ObjectHandle.h"
#include "errors/Object.h"

class Controller;

class LogicalDisk : public Object {
public:
    // A unit entered by hand (no type, blank handle).
    LogicalDisk(Controller& controller, const std::string& name, int number);

    // The verbs after a unit path.
    int command(std::stringstream& words) override;

    std::string getName() const { return id; }
    std::string getId() const { return id; }
    int getNumber() const { return number; }
    ObjectHandle getHandle() const { return handle; }
    int getTypeCode() const { return typeCode; }
    const std::string& getTypeName() const { return typeName; }
    bool isRedundant() const { return redundant; }
    Controller& getController() const { return controller; }

    // Operations the shell and the manager call. The unit classes give them
    // their bodies; this class refuses each with catalog message 24.
    virtual int rebuildCommand(std::stringstream& words);
    virtual int verifyCommand(std::stringstream& words);

    // ---- maintenance (LogicalDiskMaintenance.cpp); the unit types that
    // refuse an operation are told apart by their type code there ----
    virtual void flushWriteCache();
    virtual void startRebuild(bool ignoreEcc);
    virtual void pauseRebuild();
    virtual void resumeRebuild();
    void startVerify();
    void stopVerify();
    int flushCommand(std::stringstream& words);
    int startCommand(std::stringstream& words);
    int startRebuildCommand(std::stringstream& words);
    int startVerifyCommand(std::stringstream& words);
    int stopCommand(std::stringstream& words);
    int stopVerifyCommand(std::stringstream& words);
    int pauseCommand(std::stringstream& words);
    int pauseRebuildCommand(std::stringstream& words);
    int resumeCommand(std::stringstream& words);
    int resumeRebuildCommand(std::stringstream& words);
    // export/remove and del: the controller takes the unit away and destroys
    // this object; the handlers return at once.
    int removeCommand(std::stringstream& words);
    int delCommand(std::stringstream& words);
    // "/c0/u1".
    std::string getPath() const;

    // ---- drive lists (LogicalDiskDrives.cpp) ----
    // word: "p" + the list; adds to the unit's ports (8, 142).
    int parseDriveList(const std::string& word);
    // Every port of the list must name a usable drive (137, 138, 139, 142).
    int checkDrives();
    // value "on" or "off"; mode "quiet" asks no question.
    virtual int setWriteCache(const std::string& value, const std::string& mode);
    virtual int setAutoVerify(const std::string& value);
    virtual int setIgnoreEcc(const std::string& value);
    virtual int show(std::stringstream& words);

    // ---- texts of the reports (the reads throw the last-error text) ----

    // The text followed by blanks up to the width; a longer text is not cut.
    static std::string padRight(const std::string& text, std::size_t width);
    // The status text; a RAID-6 unit's compound form.
    virtual std::string getStatusText();
    std::string getStatusTextOf(ObjectHandle unit);
    std::string getRaid6StatusText();
    bool isTaskActiveOf(ObjectHandle unit);
    bool isTaskActive() { return isTaskActiveOf(handle); }
    // The rebuild text and the verify/initialize/migrate text ("-" when idle).
    void getPercentTexts(std::string& rebuild, std::string& other);
    void getRaid6PercentTexts(std::string& rebuild, std::string& other);
    std::string getPercentTextOf(ObjectHandle unit);
    std::string getPercentText() { return getPercentTextOf(handle); }
    virtual std::string getStripeText() { return getStripeTextOf(handle); }
    virtual std::string getStripeTextOf(ObjectHandle unit);
    std::string getSizeTextOf(ObjectHandle unit);
    std::string getSizeText() { return getSizeTextOf(handle); }
    virtual std::string getWriteCacheText();
    std::string getAutoVerifyText();
    // The unit's row of the controller's unit table.
    virtual void showRow();

    // Port numbers of the unit's drives as the controller lists them.
    std::vector<std::uint32_t> getPorts(bool cached);

protected:
    // Discovery: the class gives the type, name and redundancy; no access call.
    LogicalDisk(Controller& controller, const std::string& id, int number, ObjectHandle handle, int typeCode,
                const std::string& typeName, bool redundant);

    bool redundant = false;
    int typeCode = -1;
    std::string typeName;
    // Log2 of the stripe in KB plus 1; 0 for no stripe.
    int stripeCode = 0;
    std::vector<std::uint32_t> ports;

private:
    // The task verbs' shared reading: the verb's task words, its message, the
    // help topic; false when help was printed.
    struct TaskVerb {
        const char* name;
        int message;
        const char* firstTask;
        const char* secondTask;
    };
    bool readTaskWords(std::stringstream& words, const TaskVerb& verb, std::string& task,
                       std::stringstream& gathered);
    // The rebuild's ignore-ECC default: the controller's setting of a
    // redundant unit of the newer families, else off.
    bool currentIgnoreEcc();
    bool isSingleDrive() const { return typeCode == 15 || typeCode == 13 || typeCode == 11; }
    std::uint8_t readStatus(ObjectHandle unit);
    std::int32_t readPercent(ObjectHandle unit);

    Controller& controller;
    std::string id;
    int number;
    ObjectHandle handle;
};
