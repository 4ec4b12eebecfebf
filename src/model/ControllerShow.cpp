// The controller's show verb, its attribute lines and the old-style info.
#include <climits>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <vector>

#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/BBU.h"
#include "model/CommandSteps.h"
#include "model/Controller.h"
#include "model/Port.h"
#include "text/CommandWords.h"
#include "text/ShellServices.h"
#include "units/LogicalDisk.h"

namespace {

// The value after the first "="; a word without one gives 0 lines, which
// never pauses.
int linesValue(const std::string& word)
{
    const auto eq = word.find('=');
    if (eq == std::string::npos) return 0;
    // A typed number beyond the int range is held at its end, not wrapped.
    const long value = std::strtol(word.c_str() + eq + 1, nullptr, 10);
    // strtol holds an overflowing text at the ends of long; these checks matter where long is
    // wider than int, so lines=99999999999 gives INT_MAX. A text with no digits after the = gives
    // 0.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The keywords that "show all" prints, in printing order, for a family code: the ten version lines
// first, the status and battery lines last. Family 4 gets 21 keywords, family 6 gets 24, family 8
// gets 27, and family 3 gets 13, having no bbustatus.
std::vector<std::string> attributeList(int family)
{
    std::vector<std::string> list = {"driver", "model",   "memory", "firmware", "bios",
                                     "monitor", "serial", "pcb",    "pchip",    "achip"};
    auto add = [&list](std::initializer_list<const char*> words) {
        for (const char* w : words) list.push_back(w);
    };
    if (family == 4 || family == 6) add({"numports", "numdrives", "numunits"});
    if (family == 8)
        add({"ctlrphys", "connectioncnt", "drvcnt", "unitcnt", "activedrvcnt", "activeunitcnt", "maxdrivesperunit"});
    add({"allunitstatus"});
    if (family == 4 || family == 6) add({"exportjbod", "spinup", "stagger"});
    if (family == 8) add({"spinup", "stagger"});
    if (family == 4) add({"ondegrade"});
    if (family == 6 || family == 8) add({"autocarve", "carvesize", "autorebuild", "ctlbus"});
    add({"unitstatus", "drivestatus"});
    if (family != 3) add({"bbustatus"});
    return list;
}

}  // namespace

// An empty line shows the unit table, port table and battery summary. A line holding "all" prints
// every keyword of the family and ignores its other words. Otherwise each word is one request,
// some of which also consume the words after them.
int Controller::showCommand(std::stringstream& words)
{
    words >> std::ws;
    if (words.eof()) {
        showAll();
        return 0;
    }
    const std::string whole = words.str();
    // The test is on the whole line, not on one word: any occurrence of "allunitstatus" sends the
    // line down the word-by-word path, even when "all" also appears.
    if (containsText(whole, "all") && !containsText(whole, "allunitstatus")) {
        for (const std::string& keyword : attributeList(familyCode)) showAttribute(keyword);
        return 0;
    }
    std::string word;
    while (words >> word) {
        // The word after pause is read as its option, so with "pause model" the word model is
        // consumed and never shown; only an option containing lines= changes the default of 12
        // lines.
        if (word == "pause" || word == "p") {
            std::string option;
            words >> option;
            int lines = 12;
            if (containsText(option, "lines=")) lines = linesValue(option);
            showAllPaged(lines);
        } else if (word == "alarms") {
            std::string next;
            words >> next;
            // A word after alarms that is not reverse is taken as a second keyword and shown after
            // the alarm rows, as in "alarms model".
            if (next == "reverse") {
                showAttribute("alarmsR");
            } else {
                showAttribute("alarms");
                if (!next.empty()) showAttribute(next);
            }
        } else if (word == "drivestatus") {
            // Paging depends on "pause" anywhere on the line; with it, the next word is dropped as
            // the pause word, and when lines= appears anywhere the word after that is read as the
            // count, so "drivestatus pause lines=20" pages 20 lines.
            if (!containsText(whole, "pause")) {
                showAttribute("drivestatus");
                continue;
            }
            std::string skipped;
            words >> skipped;
            int lines = 12;
            if (containsText(whole, "lines=")) {
                std::string option;
                words >> option;
                if (containsText(option, "lines=")) lines = linesValue(option);
            }
            showPortTablePaged(lines);
        } else if (word == "pmstat" || word == "dpmstat") {
            std::string option;
            words >> option;
            std::string type = "none";
            // The type comes from the word after pmstat only when "type=" appears somewhere on the
            // line; otherwise it stays "none", which is accepted.
            if (containsText(whole, "type=")) type = valueOf(option);
            if (type == "inst" || type == "ra" || type == "none" || type == "ext")
                showPerfStats(type);
            else
                std::cout << "Invalid type or incorrect type syntax." << std::endl;
            // The performance request ends the command; words after its option are not read.
            return 0;
        } else if (word == "capture" || word == "capturemode") {
            showEventCaptureSettings();
        } else if (word == "capture=debug") {
            // The capture debug request gets the same stream, so it may read the remaining words
            // before the loop goes on.
            showEventCaptureDebug(words);
        } else {
            showAttribute(word);
        }
    }
    return 0;
}

// Prints one keyword's line or table under "/" plus the controller name. The first matching test
// wins, so the order of tests matters; "?" and help print the show help, and an unknown keyword
// throws kCliInvalidShowArgument with nothing printed.
void Controller::showAttribute(const std::string& keyword)
{
    const std::string path = "/" + name;
    auto line = [&path](const char* label, const std::string& value) {
        std::cout << path << label << value << std::endl;
    };
    // Prints "count of limit". The limit is read before the count, so a limit read that throws
    // stops the line before the count is read; drvcnt with 4 drives and a limit of 32 ends in "
    // Drives = 4 of 32".
    auto ofLine = [&path](const char* label, const std::function<std::string()>& count,
                          const std::function<std::string()>& limit) {
        const std::string b = limit();
        const std::string a = count();
        std::cout << path << label << a << " of " << b << std::endl;
    };
    const bool newStyle = shellServices()->isNewOutputStyle();

    if (keyword == "driver") return line(" Driver Version = ", getDriverVersion());
    if (keyword == "model") return line(" Model = ", getModel());
    if (keyword == "memory") return line(" Available Memory = ", getAvailableMemoryText());
    if (keyword == "autocarve") return line(" Auto-Carving Policy = ", getAutoCarvePolicyText("showmessage"));
    if (keyword == "carvesize") return line(" Auto-Carving Size = ", getCarveSize("showmessage"));
    if (keyword == "autorebuild") return line(" Auto-Rebuild Policy = ", getAutoRebuild("showmessage"));
    if (keyword == "firmware") return line(" Firmware Version = ", getFirmwareVersion());
    if (keyword == "bios") return line(" Bios Version = ", getBiosVersion());
    if (keyword == "monitor") return line(" Boot Loader Version = ", getMonitorVersion());
    if (keyword == "serial") return line(" Serial Number = ", getSerialNumber());
    if (keyword == "pcb") return line(" PCB Version = ", getPcbVersion());
    if (keyword == "pchip") return line(" PCHIP Version = ", getPchipVersion());
    if (keyword == "achip") return line(" ACHIP Version = ", getAchipVersion());
    // Family 8 answers numports with connections against their maximum; this test must stay before
    // the plain numports line or it would never be reached.
    if (keyword == "numports" && familyCode == 8)
        return ofLine(" Connections = ", [this] { return portCountText(); }, [this] { return getMaxConnections(); });
    if (keyword == "numports") return line(" Number of Ports = ", portCountText());
    if (keyword == "numunits") return line(" Number of Units = ", std::to_string(getNumUnits()));
    if (keyword == "numdrives") return line(" Number of Drives = ", std::to_string(getNumDrives()));
    if (keyword == "exportjbod") return line(" JBOD Export Policy = ", getJbodExportPolicy());
    if (keyword == "ondegrade") return line(" Cache on Degrade Policy = ", getCacheOnDegrade());
    if (keyword == "spinup") return line(" Disk Spinup Policy = ", getSpinupPolicy());
    if (keyword == "stagger") return line(" Spinup Stagger Time Policy (sec) = ", getStaggerPolicy());
    if (keyword == "ignorefuawrite") return line(" Ignore FUA on Write Policy = ", getIgnoreFuaWrite());
    if (keyword == "forcedrivecacheon") return line(" Force Drive Cache On       = ", getForceDriveCacheOn());
    if (keyword == "avmode") return line(" AV Mode Policy = ", getAvMode());
    if (keyword == "lbareorder") return line(" LBA Reordering state = ", getLbaReordering());
    if (keyword == "connectioncnt")
        return ofLine(" Connections = ", [this] { return portCountText(); }, [this] { return getMaxConnections(); });
    if (keyword == "activedrvcnt")
        return ofLine(" Active Drives = ", [this] { return getNumActiveDrives(); }, [this] { return getMaxDrives(); });
    if (keyword == "drvcnt")
        return ofLine(" Drives = ", [this] { return std::to_string(getNumDrives()); }, [this] { return getMaxDrives(); });
    if (keyword == "unitcnt")
        return ofLine(" Units = ", [this] { return std::to_string(getNumUnits()); }, [this] { return getMaxUnits(); });
    if (keyword == "activeunitcnt")
        return ofLine(" Active Units = ", [this] { return getNumActiveUnits(); },
                      [this] { return getMaxActiveUnits(); });
    if (keyword == "maxdrivesperunit") return line(" Max Drives Per Unit = ", getMaxDrivesPerUnit());
    if (keyword == "ctlrphys") return line(" Controller Phys = ", getNumPhys());
    if (keyword == "sata_encl_lim")
        return line(" SATA Drive Link Speed Control/Limit in Enclosures = ", getSataLinkLimitInEnclosures());
    if (keyword == "sas_encl_lim")
        return line(" SAS Drive Link Speed Control/Limit in Enclosures = ", getSasLinkLimitInEnclosures());

    if (keyword == "ctlbus") return showControllerBus();
    // The output style chooses between the old list and the table for the unit and drive status
    // keywords.
    if (keyword == "unitstatus") {
        if (!newStyle) return showOldUnitList();
        return showUnitTable();
    }
    if (keyword == "drivestatus") {
        if (!newStyle) return showOldPortList();
        return showPortTable();
    }
    if (keyword == "allunitstatus") return showUnitStatusSummary();
    if (keyword == "bbustatus") return showBatterySummary();
    if (keyword == "alarms" || keyword == "alarmsR") {
        printAlarmHeader();
        if (keyword == "alarms")
            showAlarms();
        else
            showAlarmsReverse();
        return;
    }
    if (keyword == "diag") return showDiag();
    if (keyword == "rebuild") return showRebuildSchedule();
    if (keyword == "verify") return showVerifySchedule();
    if (keyword == "selftest") return showSelftestSchedule();
    if (keyword == "iostat") return showIostat();
    if (keyword == "phy") {
        // The phy table is shown only on family 8; other families get
        // kCliInvalidOperationForController.
        if (familyCode != 8) throw QV_Exception(kCliInvalidOperationForController);
        return showPhyTable();
    }
    if (keyword == "?" || keyword == "help") return shellServices()->getHelp()->printControllerHelp("show");
    throw QV_Exception(kCliInvalidShowArgument);
}

void Controller::showBatterySummary()
{
    bbu->showSummary();
}

std::string Controller::portCountText()
{
    const int count = getNumPorts();
    // A negative port count prints "-" instead of a number.
    return count < 0 ? "-" : std::to_string(count);
}

void Controller::showAll()
{
    showUnitTable();
    showPortTable();
    showBatterySummary();
}

// Same three parts in the same order as showAll; only the port table is paged, at linesPerPage
// lines.
void Controller::showAllPaged(int linesPerPage)
{
    showUnitTable();
    showPortTablePaged(linesPerPage);
    showBatterySummary();
}

// The old-style info verb: no words shows everything in the current output style, u<digit> hands
// the rest of the line to that unit, p<digit> to a port, diag shows the diagnostics, and any other
// single word is shown as a keyword.
int Controller::infoCommand(std::stringstream& words)
{
    words >> std::ws;
    if (words.eof()) {
        if (shellServices()->isNewOutputStyle())
            showAll();
        else
            showOldInfo();
        return 0;
    }
    std::string word;
    words >> word;
    // Only the second character is tested: "u0" and "p12" qualify, while "pause" or a lone "u" go
    // on to the keyword path.
    const bool digitSecond = word.size() > 1 && word[1] >= '0' && word[1] <= '9';
    if (word[0] == 'u' && digitSecond) {
        getUnit(word)->show(words);
        return 0;
    }
    if (word[0] == 'p' && digitSecond) {
        // A port name must be p and digits only, so "p1x" is refused here before any lookup.
        if (word.find_first_not_of("p0123456789") != std::string::npos) throw QV_Exception(kCliInvalidPortSpecified);
        showPortInfo(word, words);
        return 0;
    }
    if (word == "diag") {
        showDiag();
        return 0;
    }
    std::string extra;
    // A plain keyword must be the last word: "info model serial" is refused with
    // kCliInvalidInfoArgument.
    if (words >> extra) throw QV_Exception(kCliInvalidInfoArgument);
    showAttribute(word);
    return 0;
}

// With no further words the whole port is shown; otherwise each word is one attribute line of that
// port, and the first word the port does not know throws after the lines before it have printed.
void Controller::showPortInfo(const std::string& portName, std::stringstream& words)
{
    words >> std::ws;
    if (words.eof()) {
        if (shellServices()->isNewOutputStyle())
            getPort(portName)->showRow(true);
        else
            showPortReport(portName);
        return;
    }
    Port* port = getPort(portName);
    std::string word;
    while (words >> word) {
        if (!port->showAttributeLine(word)) throw QV_Exception(kCliInvalidInfoArgument);
    }
}
