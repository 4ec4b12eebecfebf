#include "enclosures/EnclosureElements.h"

#include "enclosures/Enclosure.h"
#include "errors/QV_Exception.h"
#include "shell/ShellServices.h"

namespace {

// The verb after an element path: true for a help word, which the caller
// answers; every other verb is refused until the element reports exist.
bool isHelpVerb(std::stringstream& words, int syntaxMessage, int invalidMessage)
{
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(syntaxMessage);
    if (verb == "help" || verb == "?") return true;
    throw QV_Exception(invalidMessage);
}

bool isSes(const Enclosure& enclosure)
{
    return enclosure.getProtocol() == "SES";
}

}  // namespace

EnclosureElement::EnclosureElement(Enclosure& enclosure, const std::string& name, int index)
    : enclosure(enclosure), name(name), path(enclosure.getPath() + "/" + name), index(index)
{
}

int Slot::command(std::stringstream& words)
{
    if (isHelpVerb(words, 120, 121)) {
        if (isSes(enclosure))
            shellServices()->getHelp()->printControllerSlotHelp("all");
        else
            shellServices()->getHelp()->printSlotHelp("all");
    }
    return 0;
}

int Fan::command(std::stringstream& words)
{
    if (isHelpVerb(words, 122, 123)) {
        if (isSes(enclosure))
            shellServices()->getHelp()->printControllerFanHelp("all");
        else
            shellServices()->getHelp()->printFanHelp("all");
    }
    return 0;
}

int TempSensor::command(std::stringstream& words)
{
    if (isHelpVerb(words, 126, 127)) {
        if (isSes(enclosure))
            shellServices()->getHelp()->printControllerTempSensorHelp("all");
        else
            shellServices()->getHelp()->printTempSensorHelp("all");
    }
    return 0;
}

int PowerSupply::command(std::stringstream& words)
{
    if (isHelpVerb(words, 128, 129)) shellServices()->getHelp()->printPowerSupplyHelp("all");
    return 0;
}
