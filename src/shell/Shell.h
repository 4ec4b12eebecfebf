#pragma once
// The command interpreter. It stands for the host object ("//" + host name),
// holds the configuration, the focus and the manager of the command in
// progress, and offers the small services every command object uses (see
// ShellServices). The services that keep no state are static: reachable as
// Shell::x() and as theShell->x().
#include <memory>
#include <sstream>
#include <string>

#include "errors/Object.h"
#include "shell/Help.h"
#include "text/ShellServices.h"

class ControllerMgr;

class Shell : public Object, public ShellServices {
public:
    // Reads QV_CLI_STYLE, QV_CLI_INPUT_STYLE and QV_CLI_LOG, creates the help
    // and the management log, finds the host name and sets the first focus.
    // A failing host-name lookup throws the system's error text.
    Shell();
    ~Shell() override;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // The host-level command set.
    int command(std::stringstream& words) override;

    // ---- Run modes ----
    // Prompt loop until end of input or a quit; errors are printed and the
    // loop goes on.
    int runInteractive();
    // Every line of the file, echoed after the prompt; the first error ends
    // the run and reaches the caller. 1 when a failure already printed ended
    // it, else 0.
    int runCommandFile(const char* fileName);
    // A typed line (one-shot or interactive) made ready for the executor:
    // normalised, lower-cased word by word with the "name=" and "fw" rules.
    static std::string prepareTypedLine(const std::string& raw);

    // Runs one prepared line: 0 when it asked to quit, 1 otherwise.
    int execute(std::stringstream& line);
    // A command went on past a failure it had already printed (the update of
    // every controller, a walk that could not reach a controller lost in
    // discovery): it ends with a failure status but no further text.
    bool hasReportedFailure() const { return reportedFailure; }
    // Prints the command's record on standard error (what it passed over, the
    // undos that failed, the reads that failed); true when a note of it fails
    // the command.
    static bool reportCommandRecord();

    // ---- Configuration ----
    Help* getHelp() const override { return help.get(); }
    bool isNewOutputStyle() const override { return newOutputStyle; }
    bool isNewInputStyle() const { return newInputStyle; }
    bool isLogEnabled() const { return logEnabled; }
    void setInteractive(bool value) { interactive = value; }
    bool isInteractive() const { return interactive; }
    static std::string getLogPath();

    // ---- Host name, focus and prompt ----
    int getHostName();
    // The host name up to its first "." (true), or whole (false).
    std::string getShortHostName(bool shortForm) const override;
    std::string getFocus() const { return focus; }
    std::string getPrompt() const { return focus + "> "; }
    // New input style: a line not beginning with "/" is put behind the focus.
    int applyFocus(std::string& line) const;
    // The focus (cf) command, given the words behind the verb.
    int focusCommand(std::stringstream& words);

    // The one object a path names: the shell itself for the host object,
    // else an object of the manager's tree. Never null; failures throw.
    Object* resolvePath(ControllerMgr* manager, const std::string& path);

    // ---- Host-level and old-style verbs, given the words behind the verb ----
    int showCommand(ControllerMgr* manager, std::stringstream& words);
    int flushCommand(ControllerMgr* manager, std::stringstream& words);
    int updateCommand(ControllerMgr* manager, std::stringstream& words);
    int commitCommand(ControllerMgr* manager, std::stringstream& words);
    int rescanCommand(ControllerMgr* manager, std::stringstream& words);
    int infoCommand(ControllerMgr* manager, std::stringstream& words);
    int maintCommand(ControllerMgr* manager, std::stringstream& words);

    // Canonical form of a command line: single blanks between words, every
    // keyword argument one word "keyword=value", no blanks at either end.
    static void normaliseLine(std::string& line);

    // True when the real user id is 0; throws catalog code 1 otherwise.
    static bool checkRoot();

    static void replaceCharWithBlank(std::string& text, char c);

private:
    // The old-style verbs that address controllers and units by words.
    int executeOldStyle(const std::string& verb, const std::string& line, std::stringstream& words);
    void commandOn(ControllerMgr* mgr, const std::string& path, std::stringstream& words);
    // The manager of the command in progress; throws when there is none.
    ControllerMgr* currentManager() const;
    // Takes a walk's result (1: a failure already printed, or a controller
    // not reached) into the command's status; answers 0.
    int noteWalk(int result);

    std::string hostName;
    ControllerMgr* manager = nullptr;
    std::string focus;
    bool interactive = false;
    bool newOutputStyle = true;
    bool newInputStyle = true;
    bool reportedFailure = false;
    bool logEnabled = true;
    std::string logPath;
    std::unique_ptr<Help> help;
};

// The one shell, set by the entry point once it is built; null otherwise.
extern Shell* theShell;
// Replaces the one shell (deleting an earlier one) and sets theShell; null
// deletes it.
void installShell(std::unique_ptr<Shell> shell);
