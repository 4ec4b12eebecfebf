/*
 * Builds the command strings that failure notes give as the way back. Single commands join
 * controllerPath or objectPath with a fixed verb. The two-step helpers return vectors, which
 * inOrder joins into prose. byState puts a read command first, then adds one clause per branch and
 * an optional fallback clause. driveOfUnknownUnit and unitBesides build those branches for
 * failures that leave the state unknown.
 */
#include "base/WayBack.h"

#include <cctype>

#include "base/CommandRecord.h"

namespace wayBack {

std::string rescan(unsigned controller) { return controllerPath(controller) + " rescan"; }

std::string removeDrive(unsigned controller, unsigned port) { return objectPath(controller, 'p', port) + " remove"; }

std::string removeUnit(unsigned controller, unsigned unit) { return objectPath(controller, 'u', unit) + " remove"; }

std::string deleteUnit(unsigned controller, unsigned unit) { return objectPath(controller, 'u', unit) + " del"; }

std::string addSpare(unsigned controller, unsigned port)
{
    return controllerPath(controller) + " add type=spare disk=" + std::to_string(port);
}

std::string startRebuild(unsigned controller, unsigned unit, unsigned port, bool ignoreEcc)
{
    // The flag only appends " ignoreECC"; the port is not checked against the unit.
    return objectPath(controller, 'u', unit) + " start rebuild disk=" + std::to_string(port) + (ignoreEcc ? " ignoreECC" : "");
}

std::string stopVerify(unsigned controller, unsigned unit) { return objectPath(controller, 'u', unit) + " stop verify"; }

std::string setObject(const std::string& path, const std::string& setting) { return path + " set " + setting; }

std::string setController(unsigned controller, const std::string& setting)
{
    return setObject(controllerPath(controller), setting);
}

std::string setUnit(unsigned controller, unsigned unit, const std::string& setting)
{
    return setObject(objectPath(controller, 'u', unit), setting);
}

std::string setBasicVerify(unsigned controller) { return setController(controller, "verify=basic"); }

std::string setBasicVerify(unsigned controller, const std::string& day, unsigned hour)
{
    std::string word;
    // The day is lowercased byte by byte, not matched against day names. The unsigned char cast
    // keeps tolower defined for bytes above 127.
    for (const char c : day) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Hours below 10 get a leading zero: 4 gives "04", 23 stays "23". The hour is not
    // range-checked, so 123 gives "123".
    return setController(controller, "verify=basic pref=" + word + ":" + (hour < 10 ? "0" : "") + std::to_string(hour));
}

std::string oldStyleSetRebuild(unsigned controller, unsigned level)
{
    // The older command set names the controller as "c" plus its number, not through
    // controllerPath.
    return "set rebuild c" + std::to_string(controller) + " " + std::to_string(level);
}

std::vector<std::string> driveOutThenRescan(unsigned controller, unsigned port)
{
    return {removeDrive(controller, port), rescan(controller)};
}

std::vector<std::string> unitOutThenRescan(unsigned controller, unsigned unit)
{
    return {removeUnit(controller, unit), rescan(controller)};
}

std::string inOrder(const std::vector<std::string>& commands)
{
    std::string out;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // For {A, B, C} this gives "A, B, then C", for {A, B} "A, then B", for {A} "A", and for an
        // empty list "".
        out += (i == 0 ? "" : i + 1 == commands.size() ? ", then " : ", ") + commands[i];
    }
    return out;
}

std::string byState(const std::string& read, const std::vector<WayBackBranch>& branches,
                    const std::vector<std::string>& otherwise)
{
    std::string out = read;
    // A branch with no commands still adds its clause, ending in ", ".
    for (const WayBackBranch& branch : branches) out += "; if it lists " + branch.shows + ", " + inOrder(branch.commands);
    // An empty fallback adds no clause, so states that match no branch get no commands.
    if (!otherwise.empty()) out += "; otherwise " + inOrder(otherwise);
    return out;
}

namespace {

std::string show(unsigned controller) { return controllerPath(controller) + " show"; }

// "uN" is literal text, since the unit number is not known.
std::string removeThatUnit(unsigned controller) { return controllerPath(controller) + "/uN remove for that unit"; }

}  // namespace

// There are three shapes. Without attachedStay: the in-unit branch, else a rescan (mayBeAbsent is
// ignored). With attachedStay only: else the drive goes out, then a rescan. With both: an added
// "in no unit" branch takes the drive out, else a rescan.
std::string driveOfUnknownUnit(unsigned controller, unsigned port, bool attachedStay, bool mayBeAbsent)
{
    const std::string drive = objectPath(controller, 'p', port);
    std::vector<WayBackBranch> branches = {{drive + " in a unit", {removeThatUnit(controller), rescan(controller)}}};
    if (!attachedStay) return byState(show(controller), branches, {rescan(controller)});
    if (!mayBeAbsent) return byState(show(controller), branches, driveOutThenRescan(controller, port));
    branches.push_back({drive + " in no unit", driveOutThenRescan(controller, port)});
    return byState(show(controller), branches, {rescan(controller)});
}

std::string unitBesides(unsigned controller, const std::vector<unsigned>& before)
{
    std::vector<std::string> units;
    for (const unsigned unit : before) units.push_back(objectPath(controller, 'u', unit));
    std::string shows = "a unit";
    for (std::size_t i = 0; i < units.size(); ++i) {
        // With no units this stays "a unit". With one it gives "a unit other than X", and with
        // three "a unit other than X, Y and Z".
        shows += (i == 0 ? " other than " : i + 1 == units.size() ? " and " : ", ") + units[i];
    }
    // There is no fallback clause: if only the listed units show, nothing is to be done.
    return byState(show(controller), {{shows, {removeThatUnit(controller), rescan(controller)}}}, {});
}

}  // namespace wayBack
