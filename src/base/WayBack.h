#pragma once
// The commands a failure note names as its way back, in the tool's own words
// and as a user types them, built here only so that every note of both
// command sets and the layers above says the same command the same way.
#include <string>
#include <vector>

namespace wayBack {

// "/c0 rescan": scans in and imports what the controller holds.
std::string rescan(unsigned controller);
// "/c0/p2 remove": takes a drive out of the controller's view.
std::string removeDrive(unsigned controller, unsigned port);
// "/c0/u1 remove": takes a unit out, keeping it on its drives.
std::string removeUnit(unsigned controller, unsigned unit);
// "/c0/u1 del": deletes a unit.
std::string deleteUnit(unsigned controller, unsigned unit);
// "/c0 add type=spare disk=7": makes a spare of a drive.
std::string addSpare(unsigned controller, unsigned port);
// "/c0/u1 start rebuild disk=7[ ignoreECC]".
std::string startRebuild(unsigned controller, unsigned unit, unsigned port, bool ignoreEcc);
// "/c0/u1 stop verify".
std::string stopVerify(unsigned controller, unsigned unit);
// "/c0 set <setting>", "/c0/u1 set <setting>".
std::string setController(unsigned controller, const std::string& setting);
std::string setUnit(unsigned controller, unsigned unit, const std::string& setting);
// "<path> set <setting>" for an object typed by its path, an enclosure
// element's among them.
std::string setObject(const std::string& path, const std::string& setting);
// "/c0 set verify=basic", and with a preferred start "/c0 set verify=basic
// pref=tue:04" (day: the day's name, any case; hour: 0 to 23).
std::string setBasicVerify(unsigned controller);
std::string setBasicVerify(unsigned controller, const std::string& day, unsigned hour);
// The older command set's "set rebuild c0 <level>".
std::string oldStyleSetRebuild(unsigned controller, unsigned level);

// Out, then scanned in again: what puts a drive or a unit the kernel or the
// controller was left half-told of right.
std::vector<std::string> driveOutThenRescan(unsigned controller, unsigned port);
std::vector<std::string> unitOutThenRescan(unsigned controller, unsigned unit);

// "A", "A, then B", "A, B, then C": commands in the order they are run.
std::string inOrder(const std::vector<std::string>& commands);

// One state a failure may have left, as the read shows it ("/c0/p2 in a
// unit"), and its commands.
struct WayBackBranch {
    std::string shows;
    std::vector<std::string> commands;
};

// Where a failure hid which state it left, one way back cannot be right in
// all: the read that tells them apart, then each state's commands, the last
// ones for any other state (none: nothing to put right then):
// "/c0 show; if it lists /c0/p2 in a unit, /c0/uN remove for that unit,
// then /c0 rescan; otherwise /c0/p2 remove, then /c0 rescan".
std::string byState(const std::string& read, const std::vector<WayBackBranch>& branches,
                    const std::vector<std::string>& otherwise);

// A drive a rescan scanned in or handed to an import, whose unit could not
// be read: in a unit it imported, which goes out with its drives and comes
// back whole; in no unit, which a rescan of the older command set leaves as
// it is (attachedStay), so it goes out first; or, where it may be gone
// (mayBeAbsent), not there at all, which a rescan scans in.
std::string driveOfUnknownUnit(unsigned controller, unsigned port, bool attachedStay, bool mayBeAbsent);

// A unit split off whose number could not be read: any unit beside those
// listed before goes out and comes back with its devices.
std::string unitBesides(unsigned controller, const std::vector<unsigned>& before);

}  // namespace wayBack
