// The host object's verbs and the old-style info and maint verbs.
#include <iostream>

#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "model/ControllerMgr.h"
#include "shell/Help.h"
#include "shell/Shell.h"
#include "text/CommandWords.h"
#include "units/LogicalDisk.h"

namespace {

// Printed by "show ver". The help title line carries its own copy of this text, so changing one
// leaves the other as it was.
const char* const kCliVersion = "2.00.08.008";

}  // namespace

// Handles the host verbs. It is reached when a path resolves to the shell itself: resolvePath
// returns this for "//host" alone. A line with no verb throws a syntax error.
int Shell::command(std::stringstream& words)
{
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(kCliInvalidShellCommandSyntax);
    if (verb == "show") return showCommand(currentManager(), words);
    if (verb == "flush") return flushCommand(currentManager(), words);
    if (verb == "rescan") return rescanCommand(currentManager(), words);
    if (verb == "commit") return commitCommand(currentManager(), words);
    if (verb == "set") {
        currentManager()->setCommand(words);
        std::cout << std::endl;
        return 0;
    }
    if (verb == "update") return updateCommand(currentManager(), words);
    if (isHelpWord(verb)) {
        // Help here always uses the "focus" topic, whereas execute picks the topic by mode.
        help->help(words, "focus");
        return 0;
    }
    throw QV_Exception(kCliInvalidShellCommand);
}

// With no word, it lists controllers and then enclosures, and only the enclosure walk goes through
// noteWalk. Otherwise each word is handled in turn.
int Shell::showCommand(ControllerMgr* mgr, std::stringstream& words)
{
    std::string word;
    if (!(words >> word)) {
        mgr->showControllers();
        return noteWalk(mgr->showEnclosures());
    }
    // Words are acted on as they are read, so "show ver bogus" prints both versions before
    // throwing for "bogus".
    do {
        if (word == "ver" || word == "version") {
            std::cout << "CLI Version = " << kCliVersion << std::endl;
            std::cout << "API Version = " << qv_get_api_version() << std::endl;
        } else if (word == "alarms") {
            std::string option;
            // The next word is always taken as the alarms option, so "show alarms diag" passes
            // "diag" as the option and never shows diag.
            if (words >> option)
                mgr->showAlarmsCommand(option);
            else
                mgr->showAlarms();
        } else if (word == "diag") {
            mgr->showDiag();
        } else if (word == "rebuild") {
            mgr->showRebuildSchedules();
        } else if (word == "verify") {
            mgr->showVerifySchedules();
        } else if (word == "selftest") {
            mgr->showSelftestSchedules();
        } else if (isHelpWord(word)) {
            help->printShellCommandHelp("show");
        } else {
            throw QV_Exception(kCliInvalidShellCommand);
        }
    } while (words >> word);
    return 0;
}

int Shell::flushCommand(ControllerMgr* mgr, std::stringstream& words)
{
    std::string word;
    // With no argument it calls flushAll, and the result goes through noteWalk.
    if (!(words >> word)) return noteWalk(mgr->flushAll());
    if (isHelpWord(word)) {
        help->printShellCommandHelp("flush");
        return 0;
    }
    // Any argument other than a help word is refused.
    throw QV_Exception(kCliInvalidFlushCommand91);
}

int Shell::updateCommand(ControllerMgr* mgr, std::stringstream& words)
{
    std::string word;
    if (!(words >> word)) throw QV_Exception(kCliInvalidUpdateCommand);
    if (isHelpWord(word)) {
        help->printShellCommandHelp("update");
        return 0;
    }
    // This is a substring test on the first word only; the words after that word are what
    // updateFirmwareAll receives.
    if (word.find("fw=") == std::string::npos) throw QV_Exception(kCliInvalidUpdateCommand);
    return noteWalk(mgr->updateFirmwareAll(words));
}

int Shell::commitCommand(ControllerMgr* mgr, std::stringstream& words)
{
    std::string word;
    // commitAll's result is returned directly, not routed through noteWalk.
    if (!(words >> word)) return mgr->commitAll();
    if (isHelpWord(word)) {
        help->printShellCommandHelp("commit");
        return 0;
    }
    throw QV_Exception(kCliInvalidCommitCommand);
}

int Shell::rescanCommand(ControllerMgr* mgr, std::stringstream& words)
{
    // All words are read before acting. "noscan help" prints help and rescans nothing, and an
    // unknown word throws before any rescan.
    bool scan = true;
    std::string word;
    while (words >> word) {
        if (word == "noscan") {
            scan = false;
        } else if (isHelpWord(word)) {
            help->printShellCommandHelp("rescan");
            return 0;
        } else {
            throw QV_Exception(kCliInvalidRescanCommand);
        }
    }
    return noteWalk(mgr->rescanAll(scan));
}

// Folds a walk's result into the sticky failure flag and always returns 0. Callers therefore
// succeed, and execute reports the failure afterwards.
int Shell::noteWalk(int result)
{
    if (result != 0) reportedFailure = true;
    return 0;
}

int Shell::infoCommand(ControllerMgr* mgr, std::stringstream& words)
{
    std::string word;
    if (!(words >> word)) return mgr->showControllers();
    // The word is non-empty because extraction succeeded. Any word starting with 'c' is taken as a
    // controller name.
    if (word[0] == 'c') return mgr->getController(word)->infoCommand(words);
    if (isHelpWord(word)) {
        help->printInfoHelp();
        return 0;
    }
    throw QV_Exception(kCliInvalidInfoArgument);
}

// rescan and help are handled first. Other verbs are checked against the list before the
// controller word is read, so an unknown verb throws without a lookup.
int Shell::maintCommand(ControllerMgr* mgr, std::stringstream& words)
{
    const std::string verb = nextWord(words);
    if (verb == "rescan") {
        noteWalk(mgr->rescanCommand(words));
        std::cout << std::endl;
        return 0;
    }
    if (verb == "?" || verb == "help") {
        help->printMaintHelp();
        return 0;
    }
    const bool known = verb == "remove" || verb == "export" || verb == "deleteunit" || verb == "createunit" ||
                       verb == "rebuild" || verb == "flush" || verb == "verify" || verb == "mediascan" ||
                       verb == "commit" || verb == "shutdown";
    if (!known) throw QV_Exception(kCliInvalidMaintArgument);

    Controller* controller = mgr->getController(nextWord(words));
    if (verb == "remove" || verb == "export") return controller->removeCommand(words);
    if (verb == "deleteunit") return controller->deleteUnitCommand(words);
    if (verb == "createunit") return controller->createUnitCommand(words);
    if (verb == "flush") return controller->flushCommand(words);
    if (verb == "mediascan") return controller->mediaScanCommand(words);
    if (verb == "commit" || verb == "shutdown") return controller->commit();
    // Only rebuild and verify reach here; both take a unit name after the controller.
    LogicalDisk* unit = controller->getUnit(nextWord(words));
    return verb == "rebuild" ? unit->rebuildCommand(words) : unit->verifyCommand(words);
}
