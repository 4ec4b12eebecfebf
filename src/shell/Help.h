#pragma once
// Every help text of the command layer, printed on standard output. Printers
// that take a topic word raise catalog error 13 for a word they do not know.
#include <istream>
#include <string>

#include "text/ShellServices.h"

class Help : public HelpTopics {
public:
    Help();
    virtual ~Help();

    Help(const Help&) = delete;
    Help& operator=(const Help&) = delete;

    // The rest of a help line; mode "focus" lists the focus command in the
    // general topic, any other mode leaves it out.
    void help(std::istream& in, const std::string& mode);
    void printGeneralHelp(const std::string& mode);
    // The stream is not read.
    void printErrorHelp(std::istream& in);

    // Old-style verbs; the only topics that differ between output styles.
    void printInfoHelp();
    void printAlarmsHelp();
    void printSetHelp() override;
    void printMaintHelp();
    void printCreateUnitHelp() override;
    void printSchedHelp();
    void printQuitHelp();

    // /cx
    void printControllerHelp(const std::string& word) override;

    // /cx/ux
    void printUnitHelp(const std::string& word) override;
    void printUnitStartHelp(const std::string& word);
    void printUnitPauseHelp(const std::string& word);
    void printUnitResumeHelp(const std::string& word);
    void printUnitStopHelp(const std::string& word);
    void printUnitFlushHelp();
    void printUnitDelHelp();
    void printUnitSetHelp();
    void printUnitRemoveHelp();
    void printUnitMigrateHelp();

    // /cx/px. The show and set printers ignore words they do not know.
    void printPortHelp(const std::string& word) override;
    void printPortShowHelp(const std::string& word) override;
    void printPortSetHelp(const std::string& word) override;

    // /cx/bbu, /cx/phyx (also /ex/phyx), and the host-level verbs.
    void printBbuHelp(const std::string& word) override;
    void printPhyHelp(const std::string& word) override;
    void printShellCommandHelp(const std::string& verb) override;

    // Enclosures and their elements: the "Controller" printers write paths
    // below a controller (/cx/ex...), the others from the enclosure (/ex...).
    void printEnclosureHelp(const std::string& word) override;
    void printControllerEnclosureHelp(const std::string& word) override;
    void printSlotHelp(const std::string& word) override;
    void printControllerSlotHelp(const std::string& word) override;
    void printSlotShowHelp();
    void printSlotSetHelp();
    void printControllerSlotShowHelp();
    void printControllerSlotSetHelp();
    void printFanHelp(const std::string& word) override;
    void printControllerFanHelp(const std::string& word) override;
    void printTempSensorHelp(const std::string& word) override;
    void printControllerTempSensorHelp(const std::string& word) override;
    void printPowerSupplyHelp(const std::string& word) override;

    // False only when QV_CLI_STYLE is "OLD" in any letter case; fixed at construction.
    const bool newOutputStyle;

private:
    // Plain keywords print their topic and return true; false for any other word.
    bool printPlainTopic(const std::string& word, std::istream& in);
};
