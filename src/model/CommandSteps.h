#pragma once
// The steps the controller, battery and unit commands share in what they
// print and how they fail.
#include <string>

// "Failed." ends the progress line, then the access interface's text is thrown.
[[noreturn]] void failLine();
// "Done." after a successful access call, else as failLine().
void finishLine(int result);
void printAlarmHeader();
// Only the newer families (code 4 and above) have the setting.
void requireNewerFamily(int familyCode);
// The access interface's last error text.
std::string lastErrorText();
