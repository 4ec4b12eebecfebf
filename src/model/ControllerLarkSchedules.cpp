// The older families keep no schedules: add and del of a schedule slot are
// invalid arguments there.
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/ControllerLark.h"

void ControllerLark::addScheduleSlot(const std::string&, const std::string&, bool) { throw QV_Exception(kCliInvalidAddArgument); }
void ControllerLark::deleteScheduleSlot(int, const std::string&) { throw QV_Exception(kCliInvalidAddArgument); }
