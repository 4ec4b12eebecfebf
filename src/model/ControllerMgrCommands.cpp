// Commands over every controller of the registry, and the old-style verbs
// that pick a controller by name.
#include <iostream>
#include <vector>

#include "enclosures/Enclosure.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/CommandSteps.h"
#include "model/Controller.h"
#include "model/ControllerMgr.h"
#include "text/CommandWords.h"
#include "text/ShellServices.h"
#include "units/LogicalDisk.h"

// With no controllers, prints a driver hint and still answers 0. The new output style prints a
// header and then each controller's own summary row; the old style prints one model and port-count
// line per controller. Rows follow the registry's string order.
int ControllerMgr::showControllers()
{
    if (controllers.empty()) {
        std::cout << std::endl
                  << "No controller found." << std::endl
                  << "Make sure appropriate Velq/Quvex device driver(s) are loaded." << std::endl;
        return 0;
    }
    if (shellServices()->isNewOutputStyle()) {
        std::cout << std::endl
                  << "Ctl   Model        (V)Ports  Drives   Units   NotOpt  RRate   VRate  BBU" << std::endl
                  << std::string(72, '-') << std::endl;
        for (auto& entry : controllers) entry.second->showSummaryRow();
        return 0;
    }
    std::cout << "List of controllers" << std::endl << std::string(19, '-') << std::endl;
    for (auto& entry : controllers) {
        Controller& c = *entry.second;
        const std::string ports = c.portCountText();
        std::string model = c.getModel();
        std::cout << "Controller " << c.getNumber() << ": " << model << " (" << ports << ")" << std::endl;
    }
    return 0;
}

// Attached enclosures print first, then stand-alone ones. Only the first row printed gets its
// header, because header turns false after any enclosure prints.
int ControllerMgr::showEnclosures()
{
    bool header = true;
    for (auto& entry : attachedEnclosures) {
        entry.second->printControllerSummary(header);
        header = false;
        std::cout.flush();
    }
    for (auto& entry : standaloneEnclosures) {
        entry.second->printSummary(header);
        header = false;
        std::cout.flush();
    }
    return unlistedEnclosures == 0 ? 0 : 1;
}

void ControllerMgr::showAlarms()
{
    printAlarmHeader();
    for (auto& entry : controllers) entry.second->showAlarms();
}

// The word is checked inside the loop, so with no controllers only the alarm header prints. Help
// prints once and stops the loop, and an unknown word throws after the header is already out.
void ControllerMgr::showAlarmsCommand(const std::string& word)
{
    printAlarmHeader();
    for (auto& entry : controllers) {
        if (word == "reverse") {
            entry.second->showAlarmsReverse();
        } else if (word == "help" || word == "?") {
            shellServices()->getHelp()->printShellCommandHelp("show");
            return;
        } else {
            throw QV_Exception(kCliInvalidShowArgument);
        }
    }
}

void ControllerMgr::showDiag()
{
    for (auto& entry : controllers) entry.second->showDiag();
}

// The older families keep no schedules and are passed over; any other
// controller's failure ends the listing with its error.
void ControllerMgr::showSchedules(void (Controller::*show)())
{
    for (auto& entry : controllers) {
        Controller& c = *entry.second;
        if (c.getFamilyCode() <= 3) continue;
        (c.*show)();
    }
}

void ControllerMgr::showRebuildSchedules()
{
    showSchedules(&Controller::showRebuildSchedule);
}

void ControllerMgr::showVerifySchedules()
{
    showSchedules(&Controller::showVerifySchedule);
}

void ControllerMgr::showSelftestSchedules()
{
    showSchedules(&Controller::showSelftestSchedule);
}

// Each controller gets an empty word stream, which takes flushCommand's path that flushes every
// unit; a fresh stream is made per controller because flushCommand reads from it.
int ControllerMgr::flushAll()
{
    for (auto& entry : controllers) {
        std::stringstream none;
        entry.second->flushCommand(none);
    }
    return reachedAll();
}

// Unlike the other walks that change controllers, this one answers 0 whatever lostControllers
// holds.
int ControllerMgr::commitAll()
{
    for (auto& entry : controllers) entry.second->commit();
    return 0;
}

int ControllerMgr::rescanAll(bool scan)
{
    for (auto& entry : controllers) entry.second->rescan(scan);
    return reachedAll();
}

// Throws when the registry is empty and skips controllers with family code 3 or less. Each
// remaining controller gets its own copy of the words, positioned after the verb, and first is
// true only for the first controller reached. A controller's error is printed, the walk goes on,
// and the result becomes 1.
int ControllerMgr::updateFirmwareAll(std::stringstream& words)
{
    if (controllers.empty()) throw QV_Exception(kCliNoControllerDetected);
    int result = 0;
    bool first = true;
    for (auto& entry : controllers) {
        Controller& c = *entry.second;
        if (c.getFamilyCode() <= 3) continue;
        // The controller reads the words behind the verb. The verb is found
        // as a whole word, so a host name such as update01 does not split the line.
        std::stringstream rest(words.str());
        std::string word;
        // Consumes words up to and including the first word that is exactly update.
        while (rest >> word && word != "update") {
        }
        // When no word is exactly update, the stream has failed at its end. It is then reset to
        // the whole line and one leading word is dropped as the verb.
        if (!rest) {
            rest.clear();
            rest.str(words.str());
            rest >> word;
        }
        try {
            c.updateCommand(rest, first);
        } catch (const QV_Exception& e) {
            std::cout << e.getMessage() << std::endl << std::endl;
            result = 1;
        }
        first = false;
    }
    // An update failure takes precedence; otherwise 1 still marks a controller that was lost in
    // discovery.
    return result != 0 ? result : reachedAll();
}

// No name shows every controller's alarms. One name shows only that controller's alarms, and
// getController throws for a name not in the registry. A second word is an error.
void ControllerMgr::alarmsCommand(std::stringstream& words)
{
    std::string name;
    std::string extra;
    if (!(words >> name)) {
        showAlarms();
        return;
    }
    if (words >> extra) throw QV_Exception(kCliInvalidAlarmsArgument);
    printAlarmHeader();
    getController(name)->showAlarms();
    std::cout << std::endl;
}

// Both the task and the name are read first, but the controller is looked up only for a known
// task. An unknown task throws kCliInvalidSchedArgument without any lookup; for a known task the
// remaining words go to the controller's own command.
int ControllerMgr::schedCommand(std::stringstream& words)
{
    std::string task;
    std::string name;
    words >> task;
    words >> name;
    if (task == "rebuild") return getController(name)->schedRebuildCommand(words);
    if (task == "verify") return getController(name)->schedVerifyCommand(words);
    if (task == "selftest") return getController(name)->schedSelftestCommand(words);
    throw QV_Exception(kCliInvalidSchedArgument);
}

// Words are lowercased, so C0 finds c0. Any word starting with c is taken as a controller name,
// and noscan applies to every named controller wherever it appears, because the rescans run only
// after all words are read.
int ControllerMgr::rescanCommand(std::stringstream& words)
{
    if (wordsExhausted(words)) return rescanAll(true);
    bool scan = true;
    std::vector<std::string> names;
    std::string word;
    while (words >> word) {
        toLowerCase(word);
        if (word[0] == 'c')
            names.push_back(word);
        else if (word == "noscan")
            scan = false;
        else
            throw QV_Exception(kCliInvalidMaintArgument);
    }
    if (names.empty()) return rescanAll(scan);
    // A name not in the registry throws from getController, possibly after earlier names were
    // already rescanned. This path answers 0 even when discovery lost a controller.
    for (const std::string& name : names) getController(name)->rescan(scan);
    return 0;
}

// The forms are set rebuild|verify <ctl> followed by words for the controller, and set
// cache|autoverify|overwriteecc <ctl> <unit> on|off.
int ControllerMgr::setCommand(std::stringstream& words)
{
    std::string item;
    words >> item;
    if (item == "?") {
        shellServices()->getHelp()->printSetHelp();
        return 0;
    }
    std::string name;
    words >> name;
    // Every item needs at least one word after the controller name.
    if (wordsExhausted(words)) throw QV_Exception(kCliInvalidSetArgument);

    if (item == "rebuild") return getController(name)->setRebuildRateCommand(words);
    if (item == "verify") return getController(name)->setVerifyRateCommand(words);
    if (item != "cache" && item != "autoverify" && item != "overwriteecc") throw QV_Exception(kCliInvalidSetArgument);

    // A controller with family code 3 accepts only cache; autoverify and overwriteecc throw there.
    if (item != "cache" && getController(name)->getFamilyCode() == 3) throw QV_Exception(kCliInvalidOperationForController);
    std::string unit;
    std::string value;
    words >> unit >> value;
    if (value != "on" && value != "off") throw QV_Exception(kCliInvalidSetArgument);
    if (!wordsExhausted(words)) throw QV_Exception(kCliInvalidSetArgument);

    if (item == "cache") {
        // The cache item goes straight to the unit with "quiet". The Setting ... Done. lines below
        // are printed only for the other two items.
        getController(name)->getUnit(unit)->setWriteCache(value == "on", "quiet");
        return 0;
    }

    const bool autoVerify = item == "autoverify";
    // The progress text is printed before the unit is looked up.
    std::cout << (autoVerify ? "Setting AutoVerify Policy on /" : "Setting Overwrite ECC Policy on /") << name << "/"
              << unit << " to " << value << " ... " << std::flush;
    LogicalDisk* disk = getController(name)->getUnit(unit);
    if (autoVerify)
        disk->setAutoVerify(value == "on");
    else
        disk->setIgnoreEcc(value == "on");
    std::cout << "Done." << std::endl;
    return 0;
}
