#pragma once
// A logical unit of a controller ("u" + number). One class per unit type
// derives from it (LogicalDiskTypes.h, LogicalDiskMigrator.h); every value a
// report shows is read from the controller when it is needed.
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "base/ObjectHandle.h"
#include "errors/Object.h"
#include "errors/UnreadValue.h"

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
    // ---- creation (LogicalDiskCreate*.cpp) ----
    // Parses the words of the style ("old", or the new syntax for any other
    // word), validates them, checks the drives, creates the unit and applies
    // the settings the create request does not carry.
    virtual int create(std::stringstream& words, const std::string& style);
    // The type's words and rules, told apart by type code (16/57 for a word
    // the type does not take; 25 on a unit type that cannot be made).
    virtual int parseOldCreateArgs(std::stringstream& words);
    virtual int parseCreateArgs(std::stringstream& words);
    virtual int validateCreate();
    static void toLowerCase(std::string& word);
    // word: "k" + the size in KB (27).
    int parseStripeSize(const std::string& word);
    int setNoScan(const std::string& word);
    int setNoCache(const std::string& word);
    // word: "g" + 3..16 (30).
    int parseGroupSize(const std::string& word);
    // mode 0: "v0=" one size; 1: "vol=" up to four (2, 11, 143).
    int parseVolumeSizes(const std::string& word, int mode);
    void parseFastmendValue(const std::string& value);
    std::uint8_t getRescanFlag() const { return rescan; }
    std::string getControllerName() const;
    // ---- detail display (LogicalDiskShow.cpp) ----

    // The old-style info command on a unit: the detail, the old-style report
    // or the attributes named.
    virtual int show(std::stringstream& words);
    // The detail table: flat, nested or one line, by type.
    virtual void showDetail(bool withHeader);
    void showDetailHeader();
    void showFlatDetail(bool withHeader);
    void showNestedDetail(bool withHeader);
    void showVolumeLines();
    // The flag byte's bit 2 clear marks the status with "*" (never on family 3).
    bool isStatusMarked();
    int getTypeCodeOf(ObjectHandle unit);
    void showOldStyleReport(ObjectHandle controllerHandle, ObjectHandle unit);
    std::string getVolumeSizeText(ObjectHandle volume);

    // ---- show verb and attributes (LogicalDiskAttributes.cpp) ----

    int showCommand(std::stringstream& words);
    // One attribute line, or message 66 for an unknown word.
    void showAttribute(const std::string& word);
    void showStatus();
    void showRebuildStatus();
    void showVerifyStatus();
    void showInitializeStatus();
    void showVolumeCount();
    void showName();
    void showSerialNumber();
    void showQueuingPolicy();
    void showIdentify();
    std::string getIdentifyText();
    void showParityNumber();
    void showIgnoreEccPolicy();
    void showAutoVerifyPolicy();
    void showCacheState();
    void showWriteDpoPolicy();
    void showFastmendSetting();
    virtual void showHoldfastPolicy();
    std::string getHoldfastPolicyText();

    // ---- set verb and setters (LogicalDiskSettings.cpp) ----

    int setCommand(std::stringstream& words);
    void applyWriteCache(const std::string& value, const std::string& confirmation);
    void applyAutoVerify(const std::string& value);
    void applyIgnoreEcc(const std::string& value);
    void applyName(const std::string& name);
    void applyQueuingPolicy(const std::string& value);
    void applyHoldfastPolicy(const std::string& value, const std::string& confirmation);
    void applyIdentify(const std::string& value);
    void applyFastmend(const std::string& value, const std::string& confirmation);
    // "all" 2, "rebuild" 3, "disable" 4; 0 for any other word.
    static int fastmendCode(const std::string& value);
    // 0 protect, 1 balance, 2 perform; -1 for a word that names no policy.
    static int holdfastMode(const std::string& value);
    // confirmation "q", "quiet" or "quiet_no_message" asks nothing; the last
    // also prints nothing.
    virtual void setWriteCache(bool on, const std::string& confirmation);
    virtual bool getWriteCache(bool cached);
    bool getAutoVerify(bool cached);
    virtual bool getIgnoreEcc(bool cached);
    virtual void setIgnoreEcc(bool on);
    virtual void setHoldfastPolicy(const std::string& value);
    bool setAutoVerify(bool on);
    bool setName(const std::string& name);
    // Message 101 for a name longer than 20 characters.
    static void checkNameLength(const std::string& name);
    bool setQueuingPolicy(const std::string& value);
    bool setIdentify(const std::string& value);
    void setWriteDpoPolicy(const std::string& value);
    // code: 2 all, 3 rebuild, 4 disable.
    void setFastmendSetting(int code, const std::string& confirmation);
    virtual int getParityNumber();

    // ---- texts of the reports (the reads throw the last-error text) ----

    // The text followed by blanks up to the width; a longer text is not cut.
    static std::string padRight(const std::string& text, std::size_t width);
    // The status text; a RAID-6 unit's compound form.
    virtual std::string getStatusText();
    std::string getStatusTextOf(ObjectHandle unit);
    // A member list that cannot be read shows "-", said as a failed read;
    // where a line would assert a state from it (raise), its error leaves.
    std::string getRaid6StatusText(bool raise = false);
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
    // 512-byte blocks in GB, in the output streams' default format.
    static std::string gbText(std::uint64_t blocks);
    virtual std::string getWriteCacheText();
    std::string getAutoVerifyText();
    // The unit's row of the controller's unit table.
    virtual void showRow();

    // Port numbers of the unit's drives as the controller lists them.
    std::vector<std::uint32_t> getPorts(bool cached);

    // ---- what a creation or migration asks for (LogicalDiskMigrate.cpp) ----

    // cached: the code a creation or migration asks for; else the unit's
    // own, read from the controller (0 when it has none).
    virtual int getStripeCode(bool cached);
    // RAID-50 only: the drives per subunit (3 unless chosen); 0 for the others.
    virtual int getGroupSize(bool cached);

    // ---- migration (LogicalDiskMigrate.cpp) ----

    // The verb "migrate": the target type and its words.
    int migrateCommand(std::stringstream& words);
    // Called on the destination with the unit being migrated.
    virtual int parseMigrateArgs(LogicalDisk& source, std::stringstream& words);
    virtual int validateMigrate(LogicalDisk& source);
    const std::vector<std::uint32_t>& getSourcePorts() const { return sourcePorts; }

protected:
    // A row's plain field (stripe, size, cache, auto-verify) whose read
    // failed shows unread, said once for the unit, and the row goes on.
    template <class Read>
    std::string fieldOrUnread(Read read);
    std::string stripeField()
    {
        return fieldOrUnread([this] { return getStripeText(); });
    }
    std::string sizeField()
    {
        return fieldOrUnread([this] { return getSizeText(); });
    }
    // Discovery: the class gives the type, name and redundancy; no access call.
    LogicalDisk(Controller& controller, const std::string& id, int number, ObjectHandle handle, int typeCode,
                const std::string& typeName, bool redundant);

    bool redundant = false;
    int typeCode = -1;
    std::string typeName;
    // Log2 of the stripe in KB plus 1; 0 for no stripe.
    int stripeCode = 0;
    // The last values read by the getters of the policies.
    bool writeCache = false;
    bool autoVerify = false;
    bool ignoreEcc = false;
    // 0 none, 1 not applicable, 2 all, 3 rebuild, 4 disable.
    int fastmend = 0;
    std::vector<std::uint32_t> ports;
    // A migration's drives: all it names, the source's own among them.
    std::vector<std::uint32_t> migratePorts;

    // ---- what a unit still to be made is asked to be ----
    // The creation constructors' common part; also reads the auto-verify
    // default of the newer families.
    LogicalDisk(Controller& controller, int typeCode, const std::string& typeName, bool redundant, int stripeCode,
                int groupSize, int fastmend);
    // 1: the operating system is to be told of the new unit.
    std::uint8_t rescan = 1;
    int groupSize = 0;
    bool groupGiven = false;
    bool noQueuing = false;
    std::string name;
    std::string holdfastPolicy;
    // KB per volume; the list ends at the first 0.
    std::array<std::uint64_t, 64> volumeSizes{};
    // Drives a migration carries over from its source unit.
    std::vector<std::uint32_t> sourcePorts;

private:
    // The create operation's steps (LogicalDiskCreate.cpp).
    void sendCreateRequest();
    void applyCreationSettings();
    void applyCreationWriteCache();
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
    std::uint32_t firstDrivePort(ObjectHandle unit);
    static std::uint32_t portOf(ObjectHandle drive);
    void showDetailLine(const std::vector<std::string>& columns);
    void showMemberLine(const std::string& name, ObjectHandle member);
    std::string unitLineStatus();
    // The redundant types, whose Fastmend setting can change.
    bool isFastmendType() const
    {
        return typeCode == 1 || typeCode == 2 || typeCode == 5 || typeCode == 6 || typeCode == 7 || typeCode == 8;
    }
    bool isSingleDrive() const { return typeCode == 15 || typeCode == 13 || typeCode == 11; }
    std::uint8_t readStatus(ObjectHandle unit);
    std::int32_t readPercent(ObjectHandle unit);

    Controller& controller;
    std::string id;
    int number;
    ObjectHandle handle;
};

template <class Read>
std::string LogicalDisk::fieldOrUnread(Read read)
{
    return readOrUnread(getPath(), read, std::string("-"));
}
