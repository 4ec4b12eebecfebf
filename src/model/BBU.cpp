#include "model/BBU.h"

#include "errors/QV_Exception.h"
#include "shell/Help.h"
#include "shell/Shell.h"

BBU::BBU(Controller& controller) : controller(controller)
{
}

int BBU::command(std::stringstream& words)
{
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(52);
    if (verb == "help" || verb == "?") {
        theShell->getHelp()->printBbuHelp("all");
        return 0;
    }
    throw QV_Exception(51);
}
