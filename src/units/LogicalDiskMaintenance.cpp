// The unit's verbs and its maintenance: flush, verify, rebuild with its
// pause and resume, and the verbs that take the unit away.
#include <iostream>
#include <string>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/UnitCodes.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/CommandSteps.h"
#include "model/Controller.h"
#include "text/CommandWords.h"
#include "text/ShellServices.h"
#include "units/LogicalDisk.h"

namespace {

// Type code that refusesRebuild treats as dead; the migrate code also refuses 64.
constexpr int kTypeDead = 64;
constexpr std::size_t kMaxRebuildDrives = 128;

void printUnitHelp(const char* topic) { shellServices()->getHelp()->printUnitHelp(topic); }

// The unit types that have no rebuild.
bool refusesRebuild(int type)
{
    // Also called by rebuildCommand, startRebuild, pauseRebuild and resumeRebuild, so every entry
    // to a rebuild refuses these types.
    return type == kTypeRaid0 || type == kTypeSingle || type == kTypeSpare || type == kTypeJbod || type == kTypeDead;
}

// True only when a word was read; at end of stream it is false.
bool hasWord(std::stringstream& words, std::string& word) { return static_cast<bool>(words >> word); }

}  // namespace

int LogicalDisk::command(std::stringstream& words)
{
    // Skipping whitespace first lets a blank command reach eof and be refused before any read.
    words >> std::ws;
    if (words.eof()) throw QV_Exception(kCliInvalidUnitCommandSyntax);
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(kCliInvalidUnitCommandSyntax);
    if (isHelpWord(verb)) {
        printUnitHelp("all");
        return 0;
    }
    // Each handler receives the remaining words and decides alone whether extra words are refused.
    if (verb == "migrate") return migrateCommand(words);
    if (verb == "show") return showCommand(words);
    if (verb == "flush") return flushCommand(words);
    if (verb == "export" || verb == "remove") return removeCommand(words);
    // Accepted and ignored.
    if (verb == "import") return 0;
    if (verb == "del") return delCommand(words);
    if (verb == "resume") return resumeCommand(words);
    if (verb == "pause") return pauseCommand(words);
    if (verb == "set") return setCommand(words);
    if (verb == "start") return startCommand(words);
    if (verb == "stop") return stopCommand(words);
    throw QV_Exception(kCliInvalidUnitCommand);
}

// Example: controller "c0" and id "u1" give "/c0/u1".
std::string LogicalDisk::getPath() const { return "/" + controller.getName() + "/" + id; }

// ---- flush ----

void LogicalDisk::flushWriteCache()
{
    // A spare has no write cache: the line is printed as failed before throwing.
    if (typeCode == kTypeSpare) {
        std::cout << "Flushing write-cache on unit " << getPath() << " ...Failed." << std::endl;
        throw QV_Exception(kCliInvalidOperationForUnit);
    }
    // The flush keeps the progress text visible while the controller works; "Done." then ends the
    // same line.
    std::cout << "Flushing write-cache on unit " << getPath() << " ..." << std::flush;
    // When a management log exists, it takes the call in place of the direct API.
    const int result = theManagementLog ? theManagementLog->flushWriteCache(handle) : qv_flush_write_cache(handle);
    if (result != 0) failLine();
    std::cout << "Done." << std::endl;
}

int LogicalDisk::flushCommand(std::stringstream& words)
{
    std::string word;
    if (!hasWord(words, word)) {
        flushWriteCache();
        return 0;
    }
    if (isHelpWord(word)) {
        printUnitHelp("flush");
        return 0;
    }
    throw QV_Exception(kCliInvalidFlushCommand67);
}

// ---- verify ----

void LogicalDisk::startVerify()
{
    std::uint8_t status = 0;
    if (qv_get_unit_status(handle, status) != 0) Controller::throwLastError();
    // Verifying, initializing and inoperable units are always refused. Degraded or rebuilding
    // units are allowed only as RAID 6.
    if (status == kStatusVerifying || status == kStatusInitializing || status == kStatusInoperable)
        throw QV_Exception(kCliInvalidOperationForUnitState);
    if ((status == kStatusDegraded || status == kStatusRebuilding) && typeCode != kTypeRaid6) throw QV_Exception(kCliInvalidOperationForUnitState);
    std::cout << "Sending start verify message to " << getPath() << " ... " << std::flush;
    // The default of 1 means families below 4, which are never asked, never get the notice below.
    std::uint8_t initialized = 1;
    if (controller.getFamilyCode() >= 4 && qv_get_unit_initialized(handle, initialized) != 0) failLine();
    const int result = theManagementLog ? theManagementLog->verifyUnit(handle) : qv_verify_unit(handle);
    if (result != 0) failLine();
    std::cout << "Done." << std::endl;
    // The notice follows "Done." and appears only for types 5, 6, 7 or 8 that reported not
    // initialized.
    if (controller.getFamilyCode() >= 4 && initialized == 0 &&
        (typeCode == 5 || typeCode == 7 || typeCode == 6 || typeCode == 8)) {
        std::cout << "Unit was not previously initialized.  Will be initialized first before verified." << std::endl;
    }
}

void LogicalDisk::stopVerify()
{
    std::uint8_t status = 0;
    if (qv_get_unit_status(handle, status) != 0) Controller::throwLastError();
    // Stopping is allowed only while the unit reports verifying.
    if (status != kStatusVerifying) throw QV_Exception(kCliInvalidOperationForUnitState);
    if (qv_stop_verify_unit(handle) != 0) Controller::throwLastError();
    std::cout << "Stopped verify on " << getPath() << std::endl;
}

int LogicalDisk::verifyCommand(std::stringstream& words)
{
    const bool refused = typeCode == kTypeRaid0 || typeCode == kTypeSpare || typeCode == kTypeJbod;
    // RAID 0, spare and JBOD are refused here only on family 3; other families fall through to
    // startVerify's state checks.
    if (refused && controller.getFamilyCode() == 3) throw QV_Exception(kCliInvalidOperationForArchitectureAndUnitType);
    std::string word;
    // No further word means start.
    if (!hasWord(words, word) || word == "start") {
        startVerify();
    } else if (word == "stop") {
        stopVerify();
    } else {
        throw QV_Exception(kCliInvalidMaintArgument);
    }
    return 0;
}

// ---- rebuild ----

bool LogicalDisk::currentIgnoreEcc()
{
    // Family 3 and non-redundant units return false without asking the controller.
    if (controller.getFamilyCode() == 3 || !redundant) return false;
    std::uint8_t policy = 0;
    if (qv_get_ignore_ecc_policy(handle, policy) != 0) Controller::throwLastError();
    return policy == 1;
}

void LogicalDisk::startRebuild(bool ignoreEcc)
{
    if (refusesRebuild(typeCode)) throw QV_Exception(kCliInvalidOperationForUnit);
    if (ports.empty()) throw QV_Exception(kCliInvalidNumberOfPortsOrDrives);
    if (ports.size() > kMaxRebuildDrives) throw QV_Exception(kCliInvalidDrives);
    // checkDrives throws on any unusable drive before handles are built or a message is printed.
    checkDrives();
    HandleList128 drives;
    // The list is cleared before appending so drives.count starts at 0.
    clearHandleList(drives);
    std::string text;
    for (std::uint32_t port : ports) {
        ObjectHandle drive;
        if (qv_make_drive_handle(static_cast<std::uint8_t>(controller.getNumber()), static_cast<std::uint8_t>(port),
                                 drive) != 0) {
            Controller::throwLastError();
        }
        appendHandle(drives, drive);
        // Builds the bracketed text, e.g. ports 3, 4, 5 give "3, 4, 5".
        text += (text.empty() ? "" : ", ") + std::to_string(port);
    }
    std::cout << "Sending rebuild start request to " << getPath() << " on " << drives.count << " disk(s) [" << text
              << "] ... " << std::flush;
    const std::uint8_t flag = ignoreEcc ? 1 : 0;
    const int result =
        theManagementLog ? theManagementLog->rebuildUnit(handle, drives, flag) : qv_rebuild_unit(handle, drives, flag);
    if (result != 0) failLine();
    std::cout << "Done.\n" << std::endl;
}

void LogicalDisk::pauseRebuild()
{
    if (refusesRebuild(typeCode)) throw QV_Exception(kCliInvalidOperationForUnit);
    // Pause and resume exist only on family 3.
    if (controller.getFamilyCode() != 3) throw QV_Exception(kCliInvalidOperationForController);
    std::cout << "Sending rebuild pause request to " << getPath() << " ... " << std::flush;
    if (qv_pause_rebuild(handle) != 0) failLine();
    std::cout << "Done." << std::endl;
}

void LogicalDisk::resumeRebuild()
{
    if (refusesRebuild(typeCode)) throw QV_Exception(kCliInvalidOperationForUnit);
    if (controller.getFamilyCode() != 3) throw QV_Exception(kCliInvalidOperationForController);
    std::cout << "Sending rebuild resume request to " << getPath() << " ... " << std::flush;
    if (qv_resume_rebuild(handle) != 0) failLine();
    std::cout << "Done." << std::endl;
}

int LogicalDisk::rebuildCommand(std::stringstream& words)
{
    if (refusesRebuild(typeCode)) throw QV_Exception(kCliInvalidOperationForUnit);
    std::string word;
    if (!hasWord(words, word)) throw QV_Exception(kCliInvalidMaintArgument);
    if (word == "pause") {
        pauseRebuild();
    } else if (word == "resume") {
        resumeRebuild();
    } else if (word[0] == 'p') {
        parseDriveList(word);
        std::string next;
        if (!hasWord(words, next)) {
            startRebuild(currentIgnoreEcc());
        } else if (next == "ignoreecc") {
            startRebuild(true);
        } else {
            throw QV_Exception(kCliInvalidMaintArgument);
        }
    } else {
        throw QV_Exception(kCliInvalidMaintArgument);
    }
    return 0;
}

// ---- the task verbs: start, stop, pause, resume ----

bool LogicalDisk::readTaskWords(std::stringstream& words, const TaskVerb& verb, std::string& task,
                                std::stringstream& gathered)
{
    words >> std::ws;
    if (words.eof()) throw QV_Exception(verb.message);
    std::string word;
    std::string rest;
    while (words >> word) {
        // The second task is optional (nullptr). Naming a task twice, e.g. "start verify rebuild",
        // is refused.
        if (word == verb.firstTask || (verb.secondTask && word == verb.secondTask)) {
            if (!task.empty()) throw QV_Exception(verb.message);
            task = word;
        } else if (isHelpWord(word)) {
            printUnitHelp(verb.name);
            return false;
        } else {
            // Other words are kept in order, each with a leading space. Example: "rebuild
            // disk=2-4" leaves task "rebuild" and rest " disk=2-4".
            rest += " " + word;
        }
    }
    if (task.empty()) throw QV_Exception(verb.message);
    gathered.str(rest);
    return true;
}

int LogicalDisk::startCommand(std::stringstream& words)
{
    std::string task;
    std::stringstream gathered;
    // A false result means help was printed, so the command ends with 0.
    if (!readTaskWords(words, {"start", kCliInvalidStartCommand, "rebuild", "verify"}, task, gathered)) return 0;
    return task == "rebuild" ? startRebuildCommand(gathered) : startVerifyCommand(gathered);
}

int LogicalDisk::startRebuildCommand(std::stringstream& words)
{
    words >> std::ws;
    // "start rebuild" with no further word is refused, since no drives were named.
    if (words.eof()) throw QV_Exception(kCliInvalidStartCommand);
    // The current policy is read first so a later "ignoreecc" word can override it.
    bool ignoreEcc = currentIgnoreEcc();
    std::string word;
    while (words >> word) {
        const std::string::size_type at = word.find("disk=");
        if (at != std::string::npos) {
            // The text after the first '=' gets the "p" prefix so parseDriveList's grammar
            // applies. Example: "disk=2-4" becomes "p2-4". Repeated disk= words add to the same
            // ports.
            parseDriveList("p" + word.substr(word.find('=') + 1));
        } else if (word == "ignoreecc") {
            ignoreEcc = true;
        } else {
            throw QV_Exception(kCliInvalidStartCommand);
        }
    }
    startRebuild(ignoreEcc);
    return 0;
}

int LogicalDisk::startVerifyCommand(std::stringstream& words)
{
    std::string word;
    // start verify takes no further words.
    if (hasWord(words, word)) throw QV_Exception(kCliInvalidStartCommand);
    startVerify();
    return 0;
}

int LogicalDisk::stopCommand(std::stringstream& words)
{
    std::string task;
    std::stringstream gathered;
    if (!readTaskWords(words, {"stop", kCliInvalidStopCommand, "verify", nullptr}, task, gathered)) return 0;
    return stopVerifyCommand(gathered);
}

int LogicalDisk::stopVerifyCommand(std::stringstream& words)
{
    std::string word;
    if (hasWord(words, word)) throw QV_Exception(kCliInvalidStopCommand);
    stopVerify();
    return 0;
}

int LogicalDisk::pauseCommand(std::stringstream& words)
{
    std::string task;
    std::stringstream gathered;
    if (!readTaskWords(words, {"pause", kCliInvalidPauseCommand, "rebuild", nullptr}, task, gathered)) return 0;
    return pauseRebuildCommand(gathered);
}

int LogicalDisk::pauseRebuildCommand(std::stringstream& words)
{
    std::string word;
    if (hasWord(words, word)) throw QV_Exception(kCliInvalidPauseCommand);
    pauseRebuild();
    return 0;
}

int LogicalDisk::resumeCommand(std::stringstream& words)
{
    std::string task;
    std::stringstream gathered;
    if (!readTaskWords(words, {"resume", kCliInvalidResumeCommand, "rebuild", nullptr}, task, gathered)) return 0;
    return resumeRebuildCommand(gathered);
}

int LogicalDisk::resumeRebuildCommand(std::stringstream& words)
{
    std::string word;
    if (hasWord(words, word)) throw QV_Exception(kCliInvalidResumeCommand);
    resumeRebuild();
    return 0;
}

// ---- removal and deletion ----

namespace {

// The options of remove, export and del; false when help was printed.
bool readRemovalOptions(std::stringstream& words, const char* helpTopic, int message, bool& rescan, bool& quiet)
{
    // The defaults are reset here, whatever the caller passed in.
    rescan = true;
    quiet = false;
    std::string word;
    while (words >> word) {
        if (word == "noscan") {
            rescan = false;
        } else if (word == "quiet" || word == "q") {
            quiet = true;
        } else if (isHelpWord(word)) {
            printUnitHelp(helpTopic);
            return false;
        } else {
            throw QV_Exception(message);
        }
    }
    return true;
}

}  // namespace

// The controller takes the unit out of its registry when it succeeds:
// nothing of the unit is touched after the call.
int LogicalDisk::removeCommand(std::stringstream& words)
{
    bool rescan = true;
    bool quiet = false;
    if (!readRemovalOptions(words, "remove", kCliInvalidUnitExportCommand, rescan, quiet)) return 0;
    Controller& owner = controller;
    // The name is copied first because id belongs to this unit, which the controller takes away on
    // success.
    const std::string name = id;
    owner.removeUnit(name, rescan, quiet);
    return 0;
}

int LogicalDisk::delCommand(std::stringstream& words)
{
    bool rescan = true;
    bool quiet = false;
    if (!readRemovalOptions(words, "del", kCliInvalidUnitDelCommand, rescan, quiet)) return 0;
    Controller& owner = controller;
    // Copied for the same reason as in removeCommand.
    const std::string name = id;
    owner.deleteUnit(name, rescan, quiet);
    return 0;
}
