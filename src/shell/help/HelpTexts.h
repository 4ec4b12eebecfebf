#pragma once
// Help texts, kept by hand. Every line is exact output: trailing blanks, double
// blanks and odd spellings are the tool's own and must stay as they are.
#include <cstddef>

namespace help {

enum When { kAlways, kOldStyleOnly, kFocusModeOnly };

struct Line {
    const char* text;
    When when;
};

struct Text {
    const Line* lines;
    std::size_t count;
};

// General topic
extern const Text kGeneral;

// Old-style verbs and quit
extern const Text kInfo;
extern const Text kAlarms;
extern const Text kSet;
extern const Text kMaint;
extern const Text kCreateUnit;
extern const Text kSched;
extern const Text kQuit;

// Controller: /cx
extern const Text kControllerShow;
extern const Text kControllerAdd;
extern const Text kControllerDel;
extern const Text kControllerSet;
extern const Text kControllerUpdate;
extern const Text kControllerFlush;
extern const Text kControllerCommit;
extern const Text kControllerStart;
extern const Text kControllerStop;
extern const Text kControllerRescan;
extern const Text kControllerRemove;
extern const Text kControllerDeleteUnit;
extern const Text kControllerCreateUnit;

// Unit: /cx/ux
extern const Text kUnitShow;
extern const Text kUnitStart;
extern const Text kUnitPause;
extern const Text kUnitResume;
extern const Text kUnitStop;
extern const Text kUnitFlush;
extern const Text kUnitDel;
extern const Text kUnitSet;
extern const Text kUnitRemove;
extern const Text kUnitMigrate;

// Port: /cx/px
extern const Text kPortShowAll;
extern const Text kPortShowDpmstat;
extern const Text kPortRemove;
extern const Text kPortSetAll;
extern const Text kPortSetDpmstat;

// Battery unit: /cx/bbu
extern const Text kBbuShow;
extern const Text kBbuInstallBat;
extern const Text kBbuTest;
extern const Text kBbuEnable;
extern const Text kBbuDisable;

// Phy: /cx/phyx
extern const Text kPhyShow;
extern const Text kPhySet;

// Host-level verbs
extern const Text kShellShow;
extern const Text kShellFlush;
extern const Text kShellUpdate;
extern const Text kShellRescan;
extern const Text kShellCommit;
extern const Text kShellFocus;

// Enclosures: /ex and /cx/ex
extern const Text kEnclosureShow;
extern const Text kControllerEnclosureShow;

// Slots
extern const Text kSlotShow;
extern const Text kSlotSet;
extern const Text kControllerSlotShow;
extern const Text kControllerSlotSet;

// Fans
extern const Text kFanShow;
extern const Text kControllerFanShow;
extern const Text kControllerFanSet;

// Temperature sensors
extern const Text kTempSensorShow;
extern const Text kControllerTempSensorShow;
extern const Text kControllerTempSensorSet;

// Power supplies: /cx/ex/pwsx
extern const Text kPowerSupplyShow;
extern const Text kPowerSupplySet;

}  // namespace help
