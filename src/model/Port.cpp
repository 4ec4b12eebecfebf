#include "model/Port.h"

#include "errors/QV_Exception.h"
#include "shell/Help.h"
#include "shell/Shell.h"

Port::Port(Controller& controller, const std::string& name, int number)
    : controller(controller), name(name), number(number)
{
}

int Port::command(std::stringstream& words)
{
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(36);
    if (verb == "help" || verb == "?") {
        theShell->getHelp()->printPortHelp("all");
        return 0;
    }
    throw QV_Exception(35);
}
