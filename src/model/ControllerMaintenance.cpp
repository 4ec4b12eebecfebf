// The controller's maintenance verbs: rescan, flush, unit and port removal,
// unit deletion, the media scan and commit.
#include <algorithm>
#include <cstring>
#include <iostream>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/CommandSteps.h"
#include "model/Controller.h"
#include "model/Port.h"
#include "text/CommandWords.h"
#include "text/ShellServices.h"
#include "units/LogicalDisk.h"

namespace {

// True when every character of text is in allowed; an empty text also passes, because
// find_first_not_of then finds nothing.
bool onlyHolds(const std::string& text, const char* allowed)
{
    return text.find_first_not_of(allowed) == std::string::npos;
}

// Checks only the first two characters, so both "u3" and "p12x" match; the callers check the rest
// of the word.
bool startsWithLetterAndDigit(const std::string& word, char letter)
{
    return word.size() >= 2 && word[0] == letter && word[1] >= '0' && word[1] <= '9';
}

// Uses the management log when one is installed and otherwise calls the API directly; in both
// cases zero means success, and the two lists are passed by reference for the found handles.
int rescanThroughLog(ObjectHandle controller, bool aware, HandleList128& units, HandleList128& drives)
{
    const std::uint8_t flag = aware ? 1 : 0;
    if (theManagementLog) return theManagementLog->rescanController(controller, flag, units, drives);
    return qv_rescan_controller(controller, flag, units, drives);
}

}  // namespace

// Prints its progress on one line and then lists what the rescan returned, as /<name>/u<n> and
// /<name>/p<n>. A failed rescan prints Failed. and throws the last API error before either list is
// printed.
int Controller::rescan(bool scan)
{
    std::cout << "Rescanning controller /" << getName() << " for units and drives ..." << std::flush;
    HandleList128 units;
    HandleList128 drives;
    // Both lists start cleared, so a rescan that adds nothing leaves usedCount at zero and the
    // list prints as [none].
    clearHandleList(units);
    clearHandleList(drives);
    if (rescanThroughLog(getHandle(), scan, units, drives) != 0) {
        std::cout << "Failed." << std::endl;
        throwLastError();
    }
    std::cout << "Done." << std::endl;

    std::cout << "Found the following unit(s): [";
    if (usedCount(units) == 0) std::cout << "none";
    for (std::uint32_t i = 0; i < usedCount(units); ++i) {
        std::uint8_t c = 0, third = 0, unit = 0, first = 0, second = 0;
        // Only the unit number of the parsed handle is printed; the other parts are read and
        // dropped. A handle that does not parse throws mid-line, after part of the list is already
        // out.
        if (qv_parse_unit_handle(units.handles[i], c, third, unit, first, second) != 0) throwLastError();
        // Every entry except the first gets a separator in front, so units 0 and 2 on c1 print as
        // [/c1/u0, /c1/u2].
        std::cout << (i ? ", " : "") << "/" << getName() << "/u" << static_cast<unsigned>(unit);
    }
    std::cout << "]." << std::endl;

    std::cout << "Found the following drive(s): [";
    if (usedCount(drives) == 0) std::cout << "none";
    for (std::uint32_t i = 0; i < usedCount(drives); ++i) {
        std::uint8_t c = 0, port = 0;
        // Only the port part of the drive handle is used for the printed name.
        if (qv_parse_drive_handle(drives.handles[i], c, port) != 0) throwLastError();
        std::cout << (i ? ", " : "") << "/" << getName() << "/p" << static_cast<unsigned>(port);
    }
    std::cout << "]." << std::endl;
    return 0;
}

// With no words, every registered unit whose type code is not 13 is flushed. Otherwise each word
// must be a u-list such as u0:2, and the named units are flushed once each, in sorted name order.
int Controller::flushCommand(std::stringstream& words)
{
    if (wordsExhausted(words)) {
        for (auto& entry : units) {
            if (entry.second->getTypeCode() != 13) entry.second->flushWriteCache();
        }
        return 0;
    }
    std::string word;
    while (words >> word) {
        // A word read by >> is never empty, so word[0] exists.
        if (word[0] != 'u') throw QV_Exception(kCliInvalidMaintArgument);
        parseUnitList(word);
    }
    // The names collect in the member flushUnitNames across all words. This loop runs only after
    // every word has parsed, so a malformed later word stops the command before any unit is
    // flushed.
    for (const std::string& name : flushUnitNames) getUnit(name)->flushWriteCache();
    return 0;
}

// Splits the text after the leading u at each colon, so "u0:12:0" adds u0, u12 and u0; the sort
// and unique below then leave u0 and u12.
void Controller::parseUnitList(const std::string& word)
{
    const std::string list = word.substr(1);
    // Only digits and colons may follow the u. A piece left empty by adjacent or trailing colons,
    // as in "u1::2", becomes the bare name "u".
    if (!onlyHolds(list, ":0123456789")) throw QV_Exception(kCliInvalidMaintArgument);
    std::string::size_type from = 0;
    // At most 128 pieces are taken from one word; anything after the 128th colon-separated piece
    // is ignored.
    for (int pieces = 0; pieces < 128; ++pieces) {
        const std::string::size_type colon = list.find(':', from);
        flushUnitNames.push_back("u" + list.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    // The sort is by string, so u10 comes before u2. std::unique drops only adjacent repeats,
    // which is why the names are sorted first.
    std::sort(flushUnitNames.begin(), flushUnitNames.end());
    flushUnitNames.erase(std::unique(flushUnitNames.begin(), flushUnitNames.end()), flushUnitNames.end());
}

// Accepts either a unit name with an optional noscan, or a port name with nothing after it; any
// other first word throws kCliInvalidMaintArgument.
int Controller::removeCommand(std::stringstream& words)
{
    if (wordsExhausted(words)) throw QV_Exception(kCliInvalidMaintArgument);
    std::string name;
    words >> name;
    if (startsWithLetterAndDigit(name, 'u')) {
        bool rescanFlag = true;
        std::string word;
        if (words >> word) {
            if (word != "noscan") throw QV_Exception(kCliInvalidMaintArgument);
            rescanFlag = false;
        }
        if (!wordsExhausted(words)) throw QV_Exception(kCliInvalidMaintArgument);
        // The whole name is checked here, so u1x, which passes the two-character prefix test
        // above, is rejected.
        if (!onlyHolds(name, "u0123456789")) throw QV_Exception(kCliInvalidMaintArgument);
        // Passing true as quiet skips the confirmation prompt in removeUnit.
        removeUnit(name, rescanFlag, true);
        return 0;
    }
    if (startsWithLetterAndDigit(name, 'p')) {
        if (!wordsExhausted(words)) throw QV_Exception(kCliInvalidMaintArgument);
        // A bad port name that has a good prefix gets the port-specific error, unlike the unit
        // branch.
        if (!onlyHolds(name, "p0123456789")) throw QV_Exception(kCliInvalidPortSpecified);
        getPort(name)->removeDrive(true);
        return 0;
    }
    throw QV_Exception(kCliInvalidMaintArgument);
}

// Unless quiet, asks for confirmation, adding a cache warning when the unit's status text is
// INOPERABLE. A declined prompt returns without touching the unit; after a successful removal the
// unit leaves the registry through dropUnit.
void Controller::removeUnit(const std::string& name, bool rescanFlag, bool quiet)
{
    const std::string unitName = name;
    LogicalDisk* unit = getUnit(unitName);
    const ObjectHandle unitHandle = unit->getHandle();
    if (!quiet) {
        std::string warning = "Removing /" + getName() + "/" + unitName + " will take the unit offline.";
        if (unit->getStatusText() == "INOPERABLE") {
            warning += "\nAny unflushed cache associated with this unit will be deleted.";
        }
        if (!ShellServices::confirm(warning)) return;
    }
    std::cout << "Removing /" << getName() << "/" << unitName << " ... " << std::flush;
    const std::uint8_t flag = rescanFlag ? 1 : 0;
    // Uses the same routing as rescanThroughLog: the management log when installed, otherwise the
    // API.
    const int result = theManagementLog ? theManagementLog->removeUnit(unitHandle, flag) : qv_remove_unit(unitHandle, flag);
    if (result != 0) failLine();
    // The object moves to droppedUnits, so the unit pointer taken above still points to a live
    // object after this call.
    dropUnit(unitName);
    std::cout << "Done.\n" << std::endl;
}

// Reads the unit name and an optional noscan, and throws on any further word. The name is not
// checked here; deleteUnit looks it up.
int Controller::deleteUnitCommand(std::stringstream& words)
{
    std::string name;
    words >> name;
    bool rescanFlag = true;
    std::string word;
    if (words >> word) {
        if (word != "noscan") throw QV_Exception(kCliInvalidMaintArgument);
        rescanFlag = false;
    }
    if (words >> word) throw QV_Exception(kCliInvalidMaintArgument);
    deleteUnit(name, rescanFlag, true);
    return 0;
}

// Unlike removeUnit, the unit is looked up only after the prompt and the progress text.
void Controller::deleteUnit(const std::string& name, bool rescanFlag, bool quiet)
{
    const std::string unitName = name;
    if (!quiet) {
        const std::string warning =
            "Deleting /" + getName() + "/" + unitName + " will cause the data on the unit to be permanently lost.";
        if (!ShellServices::confirm(warning)) return;
    }
    // The progress text names the controller by c and its number rather than by getName, for
    // example c0/u1.
    std::cout << "Deleting unit c" << getNumber() << "/" << unitName << " ..." << std::flush;
    const ObjectHandle unitHandle = getUnit(unitName)->getHandle();
    const std::uint8_t flag = rescanFlag ? 1 : 0;
    const int result = theManagementLog ? theManagementLog->deleteUnit(unitHandle, flag) : qv_delete_unit(unitHandle, flag);
    if (result != 0) failLine();
    dropUnit(unitName);
    std::cout << "Done.\n" << std::endl;
}

// The unit leaves the registry at once; the object itself lives on until the
// controller goes at the end of the command, after its verb has returned.
void Controller::dropUnit(const std::string& unitName)
{
    const auto found = units.find(unitName);
    // An unknown name does nothing, so dropping the same unit twice has no further effect.
    if (found == units.end()) return;
    // The object is moved out before the map entry is erased, so this call never destroys it.
    droppedUnits.push_back(std::move(found->second));
    units.erase(found);
}

int Controller::mediaScanCommand(std::stringstream& words)
{
    std::string word;
    words >> word;
    // A missing argument leaves word empty, which fails this test too.
    if (word != "start" && word != "stop") throw QV_Exception(kCliInvalidMaintArgument);
    std::string extra;
    if (words >> extra) throw QV_Exception(kCliInvalidMaintArgument);
    mediaScan(word);
    return 0;
}

// Only controllers with family code 3 accept a media scan; any other controller throws before
// anything is printed.
void Controller::mediaScan(const std::string& word)
{
    if (getFamilyCode() != 3) throw QV_Exception(kCliInvalidOperationForController);
    int result = 0;
    if (word == "start") {
        // The target prints as / followed by the bare number, for example /0.
        std::cout << "Sending MediaScan-Start request to /" << getNumber() << " ... " << std::flush;
        result = qv_start_media_scan(getHandle());
    } else if (word == "stop") {
        std::cout << "Sending MediaScan-Stop request to /" << getNumber() << " ... " << std::flush;
        result = qv_stop_media_scan(getHandle());
    } else {
        throw QV_Exception(kCliInvalidControllerCommandSyntax);
    }
    if (result != 0) failLine();
    std::cout << "Done.\n" << std::endl;
}

// Prints its progress, commits the controller's pending transactions through the API and answers
// 0; a nonzero result goes to failLine.
int Controller::commit()
{
    std::cout << "Committing transactions on controller /c" << getNumber() << " ..." << std::flush;
    if (qv_commit_transactions(getHandle()) != 0) failLine();
    std::cout << "Done.\n" << std::endl;
    return 0;
}
