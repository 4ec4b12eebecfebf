// The schedule switches of the rebuild and verify policies; they refuse
// until the schedule commands are built.
#include "errors/QV_Exception.h"
#include "model/ControllerSolvane.h"

int ControllerSolvane::enableRebuildSchedule(std::stringstream&) { throw QV_Exception(24); }
int ControllerSolvane::disableRebuildSchedule(std::stringstream&) { throw QV_Exception(24); }
int ControllerSolvane::enableVerifySchedule(std::stringstream&) { throw QV_Exception(24); }
int ControllerSolvane::disableVerifySchedule(std::stringstream&) { throw QV_Exception(24); }
int ControllerSolvane::setBasicVerify(std::stringstream&) { throw QV_Exception(24); }
