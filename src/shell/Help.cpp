/*
 * Turns the words after a help command into printed help texts. help() reads words from the
 * stream. Plain keywords such as info or set print their topic, and the loop goes on to the next
 * word. The first object keyword, such as /cx/ux, hands every remaining word to that object's
 * printer through a member-function pointer and ends the call. Each printer chooses help::Text
 * tables by topic word and passes them to print(), which filters lines by the output style fixed
 * at construction and by focus mode. Unknown words throw QV_Exception with
 * kCliInvalidHelpArgument, and text printed for earlier words stays printed.
 */
#include "shell/Help.h"

#include <cstddef>
#include <iostream>

#include "errors/CliErrors.h"
#include "errors/MessageCatalog.h"
#include "errors/QV_Exception.h"
#include "shell/EnvSwitch.h"
#include "shell/help/HelpTexts.h"

namespace {

// std::endl flushes after every line, so help already printed for earlier words reaches the screen
// even when a later word throws.
void printLine(const char* text)
{
    std::cout << text << std::endl;
}

// Only the old-style topics carry old-style lines, only the general topic a
// focus-mode line; every other text prints whole.
void print(const help::Text& text, bool newStyle = true, bool focusMode = false)
{
    // Every line is kept unless its when tag rules it out. Callers that pass only the text get
    // newStyle true and focusMode false, so old-style-only and focus-only lines in those tables
    // never print.
    for (std::size_t i = 0; i < text.count; ++i) {
        const help::Line& line = text.lines[i];
        if (line.when == help::kOldStyleOnly && newStyle) continue;
        if (line.when == help::kFocusModeOnly && !focusMode) continue;
        printLine(line.text);
    }
}

using TopicPrinter = void (Help::*)(const std::string&);

// Pairs a path pattern with the Help member that prints its topics. help() invokes printer on this
// through ->*.
struct ObjectKeyword {
    const char* keyword;
    TopicPrinter printer;
};

// An x stands where a path holds a number: "/c0" is no keyword.
const ObjectKeyword kObjectKeywords[] = {
    {"/cx", &Help::printControllerHelp},
    {"/cx/ex", &Help::printControllerEnclosureHelp},
    {"/ex", &Help::printEnclosureHelp},
    {"/cx/bbu", &Help::printBbuHelp},
    {"/cx/ux", &Help::printUnitHelp},
    {"/cx/px", &Help::printPortHelp},
    {"/cx/phyx", &Help::printPhyHelp},
    {"/cx/ex/slotx", &Help::printControllerSlotHelp},
    {"/ex/slotx", &Help::printSlotHelp},
    {"/cx/ex/fanx", &Help::printControllerFanHelp},
    {"/ex/fanx", &Help::printFanHelp},
    {"/cx/ex/tempx", &Help::printControllerTempSensorHelp},
    {"/ex/tempx", &Help::printTempSensorHelp},
    {"/cx/ex/pwrsx", &Help::printPowerSupplyHelp},
    {"/ex/phyx", &Help::printPhyHelp},
};

// Whole-string comparison, so the word must equal a pattern exactly. The result is null when no
// pattern matches, and help() turns that into the invalid-argument error.
TopicPrinter findObjectKeyword(const std::string& word)
{
    for (const ObjectKeyword& k : kObjectKeywords) {
        if (word == k.keyword) return k.printer;
    }
    return nullptr;
}

}  // namespace

Help::Help() : newOutputStyle(!envSwitchedTo("QV_CLI_STYLE", "OLD"))
{
}

Help::~Help() = default;

// For example, "help info /cx/ux show start" prints info, then calls printUnitHelp("show") and
// printUnitHelp("start"). Once an object keyword is seen, a later plain keyword is only a topic
// word for that object.
void Help::help(std::istream& in, const std::string& mode)
{
    std::string word;
    // No words at all: the general topic, whose focus line depends on mode.
    if (!(in >> word)) {
        printGeneralHelp(mode);
        return;
    }
    do {
        // continue jumps to the while condition, which reads the next word, so plain topics can
        // follow one another, as in "help set maint".
        if (printPlainTopic(word, in)) continue;
        TopicPrinter printer = findObjectKeyword(word);
        // A word that is neither a plain topic nor an object keyword throws here, after any
        // earlier topics have printed.
        if (printer == nullptr) throw QV_Exception(kCliInvalidHelpArgument);
        // Every word after an object keyword is one of its topic words.
        std::string topic;
        // An object keyword with nothing after it prints that object's "all" view.
        if (!(in >> topic)) {
            (this->*printer)("all");
            return;
        }
        do {
            (this->*printer)(topic);
        } while (in >> topic);
        // All words after the object keyword are consumed by now, so the outer loop is left rather
        // than resumed.
        return;
    } while (in >> word);
}

// Checked in order. quit has the aliases q and exit. The six host verbs are passed on to
// printShellCommandHelp, which knows each of them.
bool Help::printPlainTopic(const std::string& word, std::istream& in)
{
    if (word == "info") {
        printInfoHelp();
    } else if (word == "alarms") {
        printAlarmsHelp();
    } else if (word == "set") {
        printSetHelp();
    } else if (word == "maint") {
        printMaintHelp();
    } else if (word == "sched") {
        printSchedHelp();
    } else if (word == "quit" || word == "q" || word == "exit") {
        printQuitHelp();
    } else if (word == "error") {
        printErrorHelp(in);
    } else if (word == "show" || word == "flush" || word == "update" || word == "rescan" ||
               word == "commit" || word == "focus") {
        printShellCommandHelp(word);
    } else {
        return false;
    }
    return true;
}

void Help::printGeneralHelp(const std::string& mode)
{
    // The only caller that passes focusMode, and only when the caller's mode is exactly "focus".
    print(help::kGeneral, newOutputStyle, mode == "focus");
}

void Help::printErrorHelp(std::istream&)
{
    // Prints the whole message catalog and leaves the stream alone. A word after "error" is read
    // by help()'s loop instead, so "help error 13" prints the catalog and then throws for "13".
    MessageCatalog::instance().printAll();
}

void Help::printInfoHelp()
{
    print(help::kInfo, newOutputStyle);
}

void Help::printAlarmsHelp()
{
    print(help::kAlarms, newOutputStyle);
}

void Help::printSetHelp()
{
    print(help::kSet, newOutputStyle);
}

void Help::printMaintHelp()
{
    print(help::kMaint, newOutputStyle);
}

void Help::printCreateUnitHelp()
{
    print(help::kCreateUnit, newOutputStyle);
}

void Help::printSchedHelp()
{
    print(help::kSched, newOutputStyle);
}

void Help::printQuitHelp()
{
    print(help::kQuit, newOutputStyle);
}

void Help::printControllerHelp(const std::string& word)
{
    // In the "all" view the order is show, add, del, set, update, flush, commit, start, stop,
    // rescan, which is not the order of the single-word branches below.
    if (word == "all") {
        // remove, deleteunit and createunit only when asked for by name.
        print(help::kControllerShow);
        print(help::kControllerAdd);
        print(help::kControllerDel);
        print(help::kControllerSet);
        print(help::kControllerUpdate);
        print(help::kControllerFlush);
        print(help::kControllerCommit);
        print(help::kControllerStart);
        print(help::kControllerStop);
        print(help::kControllerRescan);
    } else if (word == "show") {
        print(help::kControllerShow);
    } else if (word == "set") {
        print(help::kControllerSet);
    } else if (word == "remove" || word == "export") {
        print(help::kControllerRemove);
    } else if (word == "deleteunit") {
        print(help::kControllerDeleteUnit);
    } else if (word == "createunit") {
        print(help::kControllerCreateUnit);
    } else if (word == "flush") {
        print(help::kControllerFlush);
    } else if (word == "commit" || word == "shutdown") {
        print(help::kControllerCommit);
    } else if (word == "start") {
        print(help::kControllerStart);
    } else if (word == "stop") {
        print(help::kControllerStop);
    } else if (word == "rescan") {
        print(help::kControllerRescan);
    } else if (word == "add") {
        print(help::kControllerAdd);
    } else if (word == "del") {
        print(help::kControllerDel);
    } else if (word == "update") {
        print(help::kControllerUpdate);
    } else {
        throw QV_Exception(kCliInvalidHelpArgument);
    }
}

void Help::printUnitHelp(const std::string& word)
{
    if (word == "all") {
        print(help::kUnitShow);
        // The start, pause, resume and stop printers get "all" here and in the single-word
        // branches, so "start" prints both the rebuild and the verify lines.
        printUnitStartHelp("all");
        printUnitPauseHelp("all");
        printUnitResumeHelp("all");
        printUnitStopHelp("all");
        printUnitFlushHelp();
        printUnitDelHelp();
        printUnitSetHelp();
        printUnitRemoveHelp();
        printUnitMigrateHelp();
    } else if (word == "show") {
        print(help::kUnitShow);
    } else if (word == "migrate") {
        printUnitMigrateHelp();
    } else if (word == "start") {
        printUnitStartHelp("all");
    } else if (word == "pause") {
        printUnitPauseHelp("all");
    } else if (word == "resume") {
        printUnitResumeHelp("all");
    } else if (word == "stop") {
        printUnitStopHelp("all");
    } else if (word == "flush") {
        printUnitFlushHelp();
    } else if (word == "del") {
        printUnitDelHelp();
    } else if (word == "set") {
        printUnitSetHelp();
    } else if (word == "remove") {
        printUnitRemoveHelp();
    } else {
        throw QV_Exception(kCliInvalidHelpArgument);
    }
}

// kUnitStart: the rebuild line, the verify line, an empty line.
void Help::printUnitStartHelp(const std::string& word)
{
    // The indices below rely on kUnitStart holding exactly the three lines the comment above
    // lists. Reordering or growing that table changes what rebuild and verify print.
    const help::Line* lines = help::kUnitStart.lines;
    if (word == "all") {
        print(help::kUnitStart);
    } else if (word == "rebuild") {
        // printLine skips print()'s when-tag filter, so these lines print in either output style.
        printLine(lines[0].text);
        printLine(lines[2].text);
    } else if (word == "verify") {
        printLine(lines[1].text);
        printLine(lines[2].text);
    } else {
        throw QV_Exception(kCliInvalidHelpArgument);
    }
}

void Help::printUnitPauseHelp(const std::string& word)
{
    // Both accepted words print the whole kUnitPause text. Any other word throws before anything
    // prints.
    if (word != "all" && word != "rebuild") throw QV_Exception(kCliInvalidHelpArgument);
    print(help::kUnitPause);
}

void Help::printUnitResumeHelp(const std::string& word)
{
    // Same rule as pause: all and rebuild print the whole kUnitResume text.
    if (word != "all" && word != "rebuild") throw QV_Exception(kCliInvalidHelpArgument);
    print(help::kUnitResume);
}

// kUnitStop: the verify line, an empty line. Stopping a rebuild has no line.
void Help::printUnitStopHelp(const std::string& word)
{
    if (word == "all" || word == "verify") {
        print(help::kUnitStop);
    } else if (word == "rebuild") {
        // Index 1 is the empty line, so "rebuild" writes only a blank line instead of throwing.
        printLine(help::kUnitStop.lines[1].text);
    } else {
        throw QV_Exception(kCliInvalidHelpArgument);
    }
}

void Help::printUnitFlushHelp()
{
    print(help::kUnitFlush);
}

void Help::printUnitDelHelp()
{
    print(help::kUnitDel);
}

void Help::printUnitSetHelp()
{
    print(help::kUnitSet);
}

void Help::printUnitRemoveHelp()
{
    print(help::kUnitRemove);
}

void Help::printUnitMigrateHelp()
{
    print(help::kUnitMigrate);
}

void Help::printPortHelp(const std::string& word)
{
    if (word == "all") {
        // The show and set pairs print the "all" text, then the "dpmstat" text. These two words
        // are the only ones ever passed to the sub-printers from here.
        printPortShowHelp("all");
        printPortShowHelp("dpmstat");
        print(help::kPortRemove);
        printPortSetHelp("all");
        printPortSetHelp("dpmstat");
    } else if (word == "show") {
        printPortShowHelp("all");
        printPortShowHelp("dpmstat");
    } else if (word == "remove" || word == "export") {
        print(help::kPortRemove);
    } else if (word == "set") {
        printPortSetHelp("all");
        printPortSetHelp("dpmstat");
    } else {
        throw QV_Exception(kCliInvalidHelpArgument);
    }
    // A blank line ends every accepted topic. A thrown word skips it.
    printLine("");
}

void Help::printPortShowHelp(const std::string& word)
{
    // A word other than all or dpmstat prints nothing and returns normally.
    if (word == "all") {
        print(help::kPortShowAll);
    } else if (word == "dpmstat") {
        print(help::kPortShowDpmstat);
    }
}

void Help::printPortSetHelp(const std::string& word)
{
    if (word == "all") {
        print(help::kPortSetAll);
    } else if (word == "dpmstat") {
        print(help::kPortSetDpmstat);
    }
}

void Help::printBbuHelp(const std::string& word)
{
    // The whole BBU topic, and each single entry, ends with the same blank line as ports.
    if (word == "all") {
        // The battery installation entry only when asked for by name.
        print(help::kBbuShow);
        print(help::kBbuTest);
        print(help::kBbuEnable);
        print(help::kBbuDisable);
    } else if (word == "show") {
        print(help::kBbuShow);
    } else if (word == "installbat") {
        // installbat prints only when named; it is the one entry left out of "all".
        print(help::kBbuInstallBat);
    } else if (word == "test") {
        print(help::kBbuTest);
    } else if (word == "enable") {
        print(help::kBbuEnable);
    } else if (word == "disable") {
        print(help::kBbuDisable);
    } else {
        throw QV_Exception(kCliInvalidHelpArgument);
    }
    printLine("");
}

// Serves /cx/phyx and /ex/phyx alike, so the printed text is the same whichever path was typed.
void Help::printPhyHelp(const std::string& word)
{
    if (word == "all") {
        print(help::kPhyShow);
        print(help::kPhySet);
    } else if (word == "show") {
        print(help::kPhyShow);
    } else if (word == "set") {
        print(help::kPhySet);
    } else {
        throw QV_Exception(kCliInvalidHelpArgument);
    }
    printLine("");
}

// From help() this is reached only with one of the six verbs printPlainTopic checks. The else
// branch throws for any other verb from other callers.
void Help::printShellCommandHelp(const std::string& verb)
{
    if (verb == "show") {
        print(help::kShellShow);
    } else if (verb == "flush") {
        print(help::kShellFlush);
    } else if (verb == "update") {
        print(help::kShellUpdate);
    } else if (verb == "rescan") {
        print(help::kShellRescan);
    } else if (verb == "commit") {
        print(help::kShellCommit);
    } else if (verb == "focus") {
        print(help::kShellFocus);
    } else {
        throw QV_Exception(kCliInvalidHelpArgument);
    }
}

void Help::printEnclosureHelp(const std::string& word)
{
    // Enclosures have a single topic: "all" and "show" print the same text.
    if (word != "all" && word != "show") throw QV_Exception(kCliInvalidHelpArgument);
    print(help::kEnclosureShow);
}

void Help::printControllerEnclosureHelp(const std::string& word)
{
    // Same single topic as the enclosure printer, for the path below a controller.
    if (word != "all" && word != "show") throw QV_Exception(kCliInvalidHelpArgument);
    print(help::kControllerEnclosureShow);
}

void Help::printSlotHelp(const std::string& word)
{
    // "all" prints show, then set. Slot topics have no trailing blank line of their own.
    if (word == "all") {
        printSlotShowHelp();
        printSlotSetHelp();
    } else if (word == "show") {
        printSlotShowHelp();
    } else if (word == "set") {
        printSlotSetHelp();
    } else {
        throw QV_Exception(kCliInvalidHelpArgument);
    }
}

void Help::printControllerSlotHelp(const std::string& word)
{
    // Same layout as printSlotHelp, with the texts for paths below a controller.
    if (word == "all") {
        printControllerSlotShowHelp();
        printControllerSlotSetHelp();
    } else if (word == "show") {
        printControllerSlotShowHelp();
    } else if (word == "set") {
        printControllerSlotSetHelp();
    } else {
        throw QV_Exception(kCliInvalidHelpArgument);
    }
}

void Help::printSlotShowHelp()
{
    print(help::kSlotShow);
}

void Help::printSlotSetHelp()
{
    print(help::kSlotSet);
}

void Help::printControllerSlotShowHelp()
{
    print(help::kControllerSlotShow);
}

void Help::printControllerSlotSetHelp()
{
    print(help::kControllerSlotSet);
}

void Help::printFanHelp(const std::string& word)
{
    // Only show exists for an enclosure fan; a set topic exists only below a controller.
    if (word != "all" && word != "show") throw QV_Exception(kCliInvalidHelpArgument);
    print(help::kFanShow);
}

void Help::printControllerFanHelp(const std::string& word)
{
    if (word == "all") {
        print(help::kControllerFanShow);
        print(help::kControllerFanSet);
    } else if (word == "show") {
        print(help::kControllerFanShow);
    } else if (word == "set") {
        print(help::kControllerFanSet);
    } else {
        throw QV_Exception(kCliInvalidHelpArgument);
    }
}

void Help::printTempSensorHelp(const std::string& word)
{
    // Only show exists for an enclosure temperature sensor.
    if (word != "all" && word != "show") throw QV_Exception(kCliInvalidHelpArgument);
    print(help::kTempSensorShow);
}

void Help::printControllerTempSensorHelp(const std::string& word)
{
    // "all" leaves the set entry out.
    if (word == "all" || word == "show") {
        print(help::kControllerTempSensorShow);
    } else if (word == "set") {
        // The set entry prints only when named.
        print(help::kControllerTempSensorSet);
    } else {
        throw QV_Exception(kCliInvalidHelpArgument);
    }
}

void Help::printPowerSupplyHelp(const std::string& word)
{
    // Power supplies have a printer only below a controller; the table above has no /ex/pwrsx.
    if (word == "all") {
        print(help::kPowerSupplyShow);
        print(help::kPowerSupplySet);
    } else if (word == "show") {
        print(help::kPowerSupplyShow);
    } else if (word == "set") {
        print(help::kPowerSupplySet);
    } else {
        throw QV_Exception(kCliInvalidHelpArgument);
    }
}
