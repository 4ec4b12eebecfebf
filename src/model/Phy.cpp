#include "model/Phy.h"

#include "errors/QV_Exception.h"
#include "shell/ShellServices.h"

Phy::Phy(Controller& controller, const std::string& name, int number)
    : controller(controller), name(name), number(number)
{
}

int Phy::command(std::stringstream& words)
{
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(136);
    if (verb == "help" || verb == "?") {
        shellServices()->getHelp()->printPhyHelp("all");
        return 0;
    }
    throw QV_Exception(136);
}
