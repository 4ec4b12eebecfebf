/*
 * Turns the words of a controller command into actions: command reads the verb and hands the same
 * stream to one handler per verb, which reads the remaining words one by one and calls the
 * matching controller action for each recognised keyword. Most handlers start with requireWords,
 * so a bare verb is a syntax error; rescan is the one that accepts nothing after it. Help words
 * print the verb's help topic and unknown words throw QV_Exception with an error code chosen per
 * handler. Actions run as their words are read, so earlier words have already taken effect when a
 * later word throws.
 */
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "text/CommandWords.h"
#include "text/ShellServices.h"

namespace {

void printControllerHelp(const std::string& topic)
{
    shellServices()->getHelp()->printControllerHelp(topic);
}

// Nothing after the verb is a syntax error for every verb but rescan.
void requireWords(std::stringstream& words)
{
    // Whitespace is skipped first so that trailing blanks alone count as nothing after the verb.
    words >> std::ws;
    if (words.eof()) throw QV_Exception(kCliInvalidControllerCommandSyntax);
}

// A value that does not start with a number names no slot; 0 is outside
// every schedule, so the receiver refuses it as an invalid slot. So does a
// number beyond the int range, which must not wrap onto a real slot.
int slotNumber(const std::string& value)
{
    // errno is cleared so a range error left by an earlier call does not reject a valid number.
    errno = 0;
    const long number = std::strtol(value.c_str(), nullptr, 10);
    // strtol reads a leading number and ignores the rest, so "12x" gives 12 and "abc" gives 0;
    // where long is wider than int, 3000000000 fits long but exceeds INT_MAX and also gives 0.
    if (errno == ERANGE || number < INT_MIN || number > INT_MAX) return 0;
    return static_cast<int>(number);
}

}  // namespace

int Controller::command(std::stringstream& words)
{
    words >> std::ws;
    if (words.eof()) throw QV_Exception(kCliInvalidControllerCommandSyntax);
    std::string verb;
    // An empty stream and a failed read of the verb both give the syntax error, while a verb that
    // is read but not known gives the separate invalid-command error below.
    if (!(words >> verb)) throw QV_Exception(kCliInvalidControllerCommandSyntax);
    if (isHelpWord(verb)) {
        printControllerHelp("all");
        return 0;
    }
    if (verb == "set") return setCommand(words);
    if (verb == "show") return showCommand(words);
    if (verb == "get") return getCommand(words);
    if (verb == "remove" || verb == "export") return removeCommand(words);
    if (verb == "deleteunit") return deleteUnitCommand(words);
    if (verb == "createunit") return createUnitCommand(words);
    if (verb == "flush") return flushCommand(words);
    if (verb == "start") return startCommand(words);
    if (verb == "stop") return stopCommand(words);
    // commit and shutdown take no further words; anything left in the stream is ignored.
    if (verb == "commit" || verb == "shutdown") return commit();
    if (verb == "rescan") return rescanCommand(words);
    if (verb == "add") return addCommand(words);
    if (verb == "del") return delCommand(words);
    if (verb == "update") return updateCommand(words, true);
    throw QV_Exception(kCliInvalidControllerCommand);
}

// The order decides overlaps: "autorebuild=" before "rebuild=",
// "capturemode" before "capture".
int Controller::setCommand(std::stringstream& words)
{
    requireWords(words);
    std::string word;
    while (words >> word) {
        // The value is cut from every word, though some handlers take the whole word and others
        // take the stream too and may read further words from it.
        const std::string value = valueOf(word);
        if (containsText(word, "exportjbod")) setJbodExportPolicy(word);
        else if (containsText(word, "ondegrade")) setCacheOnDegrade(word);
        else if (containsText(word, "spinup")) setSpinupPolicy(word);
        else if (containsText(word, "stagger")) setStaggerPolicy(word);
        else if (containsText(word, "autocarve")) setAutoCarvePolicy(word);
        else if (containsText(word, "carvesize")) setCarveSize(word);
        else if (containsText(word, "autorebuild=")) setAutoRebuild(word);
        else if (containsText(word, "rebuild=")) setRebuildPolicy(words, value);
        else if (containsText(word, "verify=")) setVerifyPolicy(words, value);
        else if (containsText(word, "selftest=")) setSelftestPolicy(words, value);
        else if (containsText(word, "ignorefuawrite=")) setIgnoreFuaWrite(words, value);
        else if (containsText(word, "forcedrivecacheon=")) setForceDriveCacheOn(words, value);
        else if (containsText(word, "avmode")) setAvMode(word);
        else if (containsText(word, "autodetect")) setAutoDetect(words, value);
        else if (containsText(word, "lbareorder")) setLbaReordering(value);
        else if (containsText(word, "pmstat")) setPerfMonitor(words, value);
        else if (containsText(word, "capturemode")) setEventCaptureMode(value);
        else if (containsText(word, "capture")) setEventCapture(words, value);
        else if (isHelpWord(word)) printControllerHelp("set");
        else throw QV_Exception(kCliInvalidControllerCommandValue);
    }
    return 0;
}

int Controller::getCommand(std::stringstream& words)
{
    requireWords(words);
    std::string word;
    while (words >> word) {
        // Each capture word saves the capture again; any other word throws, possibly after an
        // earlier save.
        if (containsText(word, "capture")) saveEventCapture();
        else throw QV_Exception(kCliInvalidControllerCommandValue);
    }
    return 0;
}

int Controller::rescanCommand(std::stringstream& words)
{
    words >> std::ws;
    // Only a bare rescan returns the rescan result; with words, each noscan rescans without
    // scanning, so repeating it rescans again, and 0 is returned.
    if (words.eof()) return rescan(true);
    std::string word;
    while (words >> word) {
        if (containsText(word, "noscan")) rescan(false);
        else if (isHelpWord(word)) printControllerHelp("rescan");
        else throw QV_Exception(kCliInvalidControllerCommandSyntax);
    }
    return 0;
}

int Controller::updateCommand(std::stringstream& words, bool first)
{
    requireWords(words);
    std::string path;
    bool force = false;
    std::string word;
    while (words >> word) {
        if (containsText(word, "fw=")) {
            // A later fw= replaces an earlier one, and force may come anywhere.
            path = valueOf(word);
        } else if (word == "force") {
            force = true;
        } else if (isHelpWord(word)) {
            // Help returns before any update, even when a path was already given.
            printControllerHelp("update");
            return 0;
        } else {
            throw QV_Exception(kCliInvalidImageFilenameOrUpdateSyntax);
        }
    }
    // A missing fw= gives the update-command error, separate from the syntax error for an unknown
    // word.
    if (path.empty()) throw QV_Exception(kCliInvalidUpdateCommand);
    updateFirmware(path, force, first);
    return 0;
}

int Controller::addCommand(std::stringstream& words)
{
    requireWords(words);
    std::string word;
    bool creating = false;
    // Testing creating first keeps the loop from reading past the word that ended it, which the
    // do-while below still needs.
    while (!creating && words >> word) {
        if (containsText(word, "rebuild=")) addScheduleSlot(valueOf(word), "rebuild", true);
        else if (containsText(word, "verify=")) addScheduleSlot(valueOf(word), "verify", true);
        else if (containsText(word, "selftest=")) addScheduleSlot(valueOf(word), "selftest", true);
        else if (isHelpWord(word)) printControllerHelp("add");
        else creating = true;
    }
    if (!creating) return 0;

    std::string raidType;
    std::string creationWords;
    // The word that ended the first loop is handled here first; from then on every word, schedule
    // words included, belongs to the new unit. For "add verify=V type=T d" a verify slot is added,
    // then createUnit gets type T and the stream " d".
    do {
        if (containsText(word, "type=")) {
            raidType = valueOf(word);
        } else if (isHelpWord(word)) {
            printControllerHelp("add");
            return 0;
        } else {
            creationWords += " " + word;
        }
    } while (words >> word);
    // Without type= this throws after any schedule slots before it were already added.
    if (raidType.empty()) throw QV_Exception(kCliInvalidAddArgument);
    std::stringstream creation(creationWords);
    createUnit(creation, raidType, "new");
    return 0;
}

int Controller::delCommand(std::stringstream& words)
{
    requireWords(words);
    std::string word;
    while (words >> word) {
        // A value that yields 0 is still passed on and left for the receiver to refuse.
        if (containsText(word, "rebuild=")) deleteScheduleSlot(slotNumber(valueOf(word)), "rebuild");
        else if (containsText(word, "verify=")) deleteScheduleSlot(slotNumber(valueOf(word)), "verify");
        else if (containsText(word, "selftest=")) deleteScheduleSlot(slotNumber(valueOf(word)), "selftest");
        else if (isHelpWord(word)) printControllerHelp("del");
        else throw QV_Exception(kCliInvalidControllerCommandValue);
    }
    return 0;
}

int Controller::startCommand(std::stringstream& words)
{
    requireWords(words);
    std::string word;
    while (words >> word) {
        // Each mediascan word starts the scan again, so repeating it calls mediaScan once per
        // occurrence.
        if (containsText(word, "mediascan")) mediaScan("start");
        else if (isHelpWord(word)) printControllerHelp("start");
        else throw QV_Exception(kCliInvalidControllerCommandValue);
    }
    return 0;
}

int Controller::stopCommand(std::stringstream& words)
{
    requireWords(words);
    std::string word;
    while (words >> word) {
        // As with start, every mediascan word stops the scan again, and a later bad word throws
        // only after those calls.
        if (containsText(word, "mediascan")) mediaScan("stop");
        else if (isHelpWord(word)) printControllerHelp("stop");
        else throw QV_Exception(kCliInvalidControllerCommandValue);
    }
    return 0;
}
