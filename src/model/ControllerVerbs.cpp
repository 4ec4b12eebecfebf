#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "text/ShellServices.h"

namespace {

bool contains(const std::string& word, const char* keyword)
{
    return word.find(keyword) != std::string::npos;
}

bool isHelpWord(const std::string& word)
{
    return word == "help" || word == "?";
}

std::string valueOf(const std::string& word)
{
    const std::string::size_type at = word.find('=');
    return at == std::string::npos ? word : word.substr(at + 1);
}

void printHelp(const std::string& topic)
{
    shellServices()->getHelp()->printControllerHelp(topic);
}

// Nothing after the verb is a syntax error for every verb but rescan.
void requireWords(std::stringstream& words)
{
    words >> std::ws;
    if (words.eof()) throw QV_Exception(32);
}

// A value that does not start with a number names no slot; 0 is outside
// every schedule, so the receiver refuses it as an invalid slot. So does a
// number beyond the int range, which must not wrap onto a real slot.
int slotNumber(const std::string& value)
{
    errno = 0;
    const long number = std::strtol(value.c_str(), nullptr, 10);
    if (errno == ERANGE || number < INT_MIN || number > INT_MAX) return 0;
    return static_cast<int>(number);
}

}  // namespace

int Controller::command(std::stringstream& words)
{
    words >> std::ws;
    if (words.eof()) throw QV_Exception(32);
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(32);
    if (isHelpWord(verb)) {
        printHelp("all");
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
    if (verb == "commit" || verb == "shutdown") return commit();
    if (verb == "rescan") return rescanCommand(words);
    if (verb == "add") return addCommand(words);
    if (verb == "del") return delCommand(words);
    if (verb == "update") return updateCommand(words, true);
    throw QV_Exception(31);
}

// The order decides overlaps: "autorebuild=" before "rebuild=",
// "capturemode" before "capture".
int Controller::setCommand(std::stringstream& words)
{
    requireWords(words);
    std::string word;
    while (words >> word) {
        const std::string value = valueOf(word);
        if (contains(word, "exportjbod")) setJbodExportPolicy(word);
        else if (contains(word, "ondegrade")) setCacheOnDegrade(word);
        else if (contains(word, "spinup")) setSpinupPolicy(word);
        else if (contains(word, "stagger")) setStaggerPolicy(word);
        else if (contains(word, "autocarve")) setAutoCarvePolicy(word);
        else if (contains(word, "carvesize")) setCarveSize(word);
        else if (contains(word, "autorebuild=")) setAutoRebuild(word);
        else if (contains(word, "rebuild=")) setRebuildPolicy(words, value);
        else if (contains(word, "verify=")) setVerifyPolicy(words, value);
        else if (contains(word, "selftest=")) setSelftestPolicy(words, value);
        else if (contains(word, "ignorefuawrite=")) setIgnoreFuaWrite(words, value);
        else if (contains(word, "forcedrivecacheon=")) setForceDriveCacheOn(words, value);
        else if (contains(word, "avmode")) setAvMode(word);
        else if (contains(word, "autodetect")) setAutoDetect(words, value);
        else if (contains(word, "lbareorder")) setLbaReordering(value);
        else if (contains(word, "pmstat")) setPerfMonitor(words, value);
        else if (contains(word, "capturemode")) setEventCaptureMode(value);
        else if (contains(word, "capture")) setEventCapture(words, value);
        else if (isHelpWord(word)) printHelp("set");
        else throw QV_Exception(33);
    }
    return 0;
}

int Controller::getCommand(std::stringstream& words)
{
    requireWords(words);
    std::string word;
    while (words >> word) {
        if (contains(word, "capture")) saveEventCapture();
        else throw QV_Exception(33);
    }
    return 0;
}

int Controller::rescanCommand(std::stringstream& words)
{
    words >> std::ws;
    if (words.eof()) return rescan(true);
    std::string word;
    while (words >> word) {
        if (contains(word, "noscan")) rescan(false);
        else if (isHelpWord(word)) printHelp("rescan");
        else throw QV_Exception(32);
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
        if (contains(word, "fw=")) {
            path = valueOf(word);
        } else if (word == "force") {
            force = true;
        } else if (isHelpWord(word)) {
            printHelp("update");
            return 0;
        } else {
            throw QV_Exception(95);
        }
    }
    if (path.empty()) throw QV_Exception(92);
    updateFirmware(path, force, first);
    return 0;
}

int Controller::addCommand(std::stringstream& words)
{
    requireWords(words);
    std::string word;
    bool creating = false;
    while (!creating && words >> word) {
        if (contains(word, "rebuild=")) addScheduleSlot(valueOf(word), "rebuild", true);
        else if (contains(word, "verify=")) addScheduleSlot(valueOf(word), "verify", true);
        else if (contains(word, "selftest=")) addScheduleSlot(valueOf(word), "selftest", true);
        else if (isHelpWord(word)) printHelp("add");
        else creating = true;
    }
    if (!creating) return 0;

    std::string raidType;
    std::string creationWords;
    do {
        if (contains(word, "type=")) {
            raidType = valueOf(word);
        } else if (isHelpWord(word)) {
            printHelp("add");
            return 0;
        } else {
            creationWords += " " + word;
        }
    } while (words >> word);
    if (raidType.empty()) throw QV_Exception(57);
    std::stringstream creation(creationWords);
    createUnit(creation, raidType, "new");
    return 0;
}

int Controller::delCommand(std::stringstream& words)
{
    requireWords(words);
    std::string word;
    while (words >> word) {
        if (contains(word, "rebuild=")) deleteScheduleSlot(slotNumber(valueOf(word)), "rebuild");
        else if (contains(word, "verify=")) deleteScheduleSlot(slotNumber(valueOf(word)), "verify");
        else if (contains(word, "selftest=")) deleteScheduleSlot(slotNumber(valueOf(word)), "selftest");
        else if (isHelpWord(word)) printHelp("del");
        else throw QV_Exception(33);
    }
    return 0;
}

int Controller::startCommand(std::stringstream& words)
{
    requireWords(words);
    std::string word;
    while (words >> word) {
        if (contains(word, "mediascan")) mediaScan("start");
        else if (isHelpWord(word)) printHelp("start");
        else throw QV_Exception(33);
    }
    return 0;
}

int Controller::stopCommand(std::stringstream& words)
{
    requireWords(words);
    std::string word;
    while (words >> word) {
        if (contains(word, "mediascan")) mediaScan("stop");
        else if (isHelpWord(word)) printHelp("stop");
        else throw QV_Exception(33);
    }
    return 0;
}
