#include "units/LogicalDisk.h"

#include "errors/QV_Exception.h"
#include "shell/Help.h"
#include "shell/Shell.h"

LogicalDisk::LogicalDisk(Controller& controller, const std::string& name, int number)
    : controller(controller), name(name), number(number)
{
}

int LogicalDisk::command(std::stringstream& words)
{
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(39);
    if (verb == "help" || verb == "?") {
        theShell->getHelp()->printUnitHelp("all");
        return 0;
    }
    // Accepted and ignored.
    if (verb == "import") return 0;
    throw QV_Exception(38);
}

int LogicalDisk::rebuildCommand(std::stringstream&) { throw QV_Exception(24); }
int LogicalDisk::verifyCommand(std::stringstream&) { throw QV_Exception(24); }
int LogicalDisk::setWriteCache(const std::string&, const std::string&) { throw QV_Exception(24); }
int LogicalDisk::setAutoVerify(const std::string&) { throw QV_Exception(24); }
int LogicalDisk::setIgnoreEcc(const std::string&) { throw QV_Exception(24); }
// The unit reports arrive with the unit queries.
void LogicalDisk::showRow() { throw QV_Exception(24); }
std::string LogicalDisk::getStatusText() { throw QV_Exception(24); }
int LogicalDisk::show(std::stringstream&) { throw QV_Exception(24); }
