// The command executor: the one door through which every line passes.
#include <cstring>
#include <iostream>
#include <new>

#include "base/CommandRecord.h"
#include "base/WayBack.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "model/ControllerMgr.h"
#include "shell/Help.h"
#include "shell/Shell.h"
#include "text/CommandWords.h"
#include "units/LogicalDisk.h"

namespace {

// Holds the command's manager in the shell's field for exactly as long as
// the command runs, whichever way it ends.
class ManagerScope {
public:
    // Points the shell's manager field at the manager this scope owns. The field is held by
    // reference, so the scope must not outlive the Shell whose field it holds.
    ManagerScope(ControllerMgr*& field, std::unique_ptr<ControllerMgr> owned)
        : field_(field), owned_(std::move(owned))
    {
        // From here until the scope is destroyed, code that reads the field, such as
        // executeOldStyle, sees this command's manager.
        field_ = owned_.get();
    }
    // The body runs before owned_ is destroyed, so the field is already null when the manager is
    // freed, whether execute returns or throws.
    ~ManagerScope() { field_ = nullptr; }
    ManagerScope(const ManagerScope&) = delete;
    ManagerScope& operator=(const ManagerScope&) = delete;

    // While the scope lives, this is the same pointer the field holds.
    ControllerMgr* get() const { return owned_.get(); }

private:
    ControllerMgr*& field_;
    std::unique_ptr<ControllerMgr> owned_;
};

// Turns an allocation failure into a QV_Exception so it takes the shell's normal error path; any
// other exception from the constructor passes through unchanged.
std::unique_ptr<ControllerMgr> newManager()
{
    try {
        return std::make_unique<ControllerMgr>();
    } catch (const std::bad_alloc&) {
        throw QV_Exception(kCliFailedToInstantiateObject);
    }
}

}  // namespace

// Drains the record with takeCommandRecord and prints each note to stderr. Returns true if any
// note was marked fails, and false for an empty record.
bool Shell::reportCommandRecord()
{
    bool fails = false;
    for (const CommandNote& note : takeCommandRecord()) {
        std::cerr << "Error: " << note.sentence << ".";
        if (!note.wayBack.empty()) std::cerr << " To put it right: " << wayBack::inOrder(note.wayBack) << ".";
        std::cerr << "\n";
        // The error text is a fixed array that may be filled without a terminator, so strnlen caps
        // the read at the array's size.
        const std::string error(note.error.text, strnlen(note.error.text, sizeof note.error.text));
        if (!error.empty()) std::cerr << QV_Exception(error).getMessage();
        std::cerr << std::endl;
        // Every note is printed even after one has failed; only the result accumulates.
        fails = fails || note.fails;
    }
    return fails;
}

// Returns 0 only for a quit word, which ends the caller's loop. Help, blank and comment lines
// return 1 before any manager is made.
int Shell::execute(std::stringstream& line)
{
    std::string verb;
    line >> verb;

    if (verb == "help" || verb == "?") {
        help->help(line, interactive ? "focus" : "all");
        return 1;
    }
    // Only a whole first word "#" marks a comment; "#note" falls through to the verbs below.
    if (verb.empty() || verb == "#") return 1;
    if (verb == "quit" || verb == "exit" || verb == "q") return 0;

    // Each command gets a fresh manager, and it is cleared from the field when execute leaves by
    // either path.
    ManagerScope scope(manager, newManager());
    ControllerMgr* mgr = scope.get();
    // These six verbs tell discovery failures before they run. Paths tell them after resolving, in
    // commandOn, and old-style verbs tell them just before executeOldStyle.
    const bool ownVerb = verb == "info" || verb == "alarms" || verb == "maint" || verb == "sched" || verb == "focus" ||
                         verb == "cf";
    if (ownVerb) mgr->tellDiscoveryFailures();

    if (verb == "info") {
        infoCommand(mgr, line);
    } else if (verb == "alarms") {
        mgr->alarmsCommand(line);
    } else if (verb == "maint") {
        maintCommand(mgr, line);
    } else if (verb == "sched") {
        mgr->schedCommand(line);
    } else if (verb == "focus" || verb == "cf") {
        focusCommand(line);
    } else {
        // line.str() is the whole line, verb included. So with focus "//h/c0" in new input style,
        // "show" becomes "//h/c0 show" and goes to commandOn.
        std::string text = line.str();
        applyFocus(text);
        std::stringstream words(text);
        std::string first;
        words >> first;
        if (!first.empty() && first[0] == '/') {
            commandOn(mgr, first, words);
        } else {
            mgr->tellDiscoveryFailures();
            executeOldStyle(first, text, words);
        }
    }
    // A blank line follows each command's output, before its record is reported.
    std::cout << std::endl;
    // reportedFailure is set only here and in noteWalk and is never cleared; runCommandFile stops
    // on it.
    if (reportCommandRecord()) reportedFailure = true;
    return 1;
}

// A path into an enclosure list that failed ends with that list's notice,
// which discovery then does not tell a second time.
void Shell::commandOn(ControllerMgr* mgr, const std::string& path, std::stringstream& words)
{
    Object* target = nullptr;
    try {
        target = resolvePath(mgr, path);
    } catch (const QV_Exception& e) {
        if (mgr) mgr->tellDiscoveryFailures(e.getMessage());
        throw;
    }
    // Reached only when resolvePath returned, which it does only for a non-null mgr.
    mgr->tellDiscoveryFailures();
    target->command(words);
}

// Reads the manager from the field, so it is valid only while execute's ManagerScope is live.
int Shell::executeOldStyle(const std::string& verb, const std::string& line, std::stringstream& words)
{
    ControllerMgr* mgr = manager;
    // This is a substring test over the whole focused line, so "help" inside any word, or a "?"
    // anywhere, counts.
    const bool asksHelp = line.find("help") != std::string::npos || line.find('?') != std::string::npos;

    if (verb == "show") return showCommand(mgr, words);
    if (verb == "set") {
        mgr->setCommand(words);
        std::cout << std::endl;
        return 0;
    }
    if (verb == "update") {
        updateCommand(mgr, words);
        std::cout << std::endl;
        return 0;
    }
    if (verb == "rescan") {
        // A nonzero rescan result is recorded through noteWalk instead of being returned.
        noteWalk(mgr->rescanCommand(words));
        std::cout << std::endl;
        return 0;
    }
    if (verb == "commit" || verb == "shutdown") {
        if (asksHelp) return commitCommand(mgr, words);
        std::string name = nextWord(words);
        // With no controller name it falls back to the all-controllers handler, as for "commit"
        // alone.
        if (name.empty()) return commitCommand(mgr, words);
        return mgr->getController(name)->commit();
    }
    if (verb == "flush") {
        if (asksHelp) return flushCommand(mgr, words);
        std::string name = nextWord(words);
        if (name.empty()) return flushCommand(mgr, words);
        return mgr->getController(name)->flushCommand(words);
    }
    if (verb == "remove" || verb == "export") return mgr->getController(nextWord(words))->removeCommand(words);
    if (verb == "deleteunit") return mgr->getController(nextWord(words))->deleteUnitCommand(words);
    if (verb == "createunit") return mgr->getController(nextWord(words))->createUnitCommand(words);
    if (verb == "rebuild" || verb == "verify") {
        std::string controllerName = nextWord(words);
        // The controller name comes first, then the unit name.
        std::string unitName = nextWord(words);
        LogicalDisk* unit = mgr->getController(controllerName)->getUnit(unitName);
        return verb == "rebuild" ? unit->rebuildCommand(words) : unit->verifyCommand(words);
    }
    if (verb == "mediascan") return mgr->getController(nextWord(words))->mediaScanCommand(words);
    // Reached by any verb not matched above.
    throw QV_Exception(kCliInvalidShellCommand);
}
