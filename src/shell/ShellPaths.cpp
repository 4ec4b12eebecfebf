// Object paths, the focus and the focus command.
#include "enclosures/Enclosure.h"
#include "enclosures/EnclosureElements.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/BBU.h"
#include "model/Controller.h"
#include "model/ControllerMgr.h"
#include "model/Phy.h"
#include "model/Port.h"
#include "shell/Shell.h"
#include "text/CommandWords.h"
#include "units/LogicalDisk.h"

namespace {

// Compares the first strlen(prefix) characters. Text shorter than the prefix does not match, and
// an empty prefix always matches.
bool beginsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The focus up to the first "/" at or after its third character.
std::string hostPartOf(const std::string& focus)
{
    // Searching from index 2 skips the leading "//", so "//h/c0/u1" gives "//h". If there is no
    // further slash, find returns npos and the whole focus is kept.
    return focus.substr(0, focus.find('/', 2));
}

enum class Element { None, Slot, Fan, Temp, PowerSupply, Alarm, Door };

// The first element word that occurs anywhere in the component; "slt" names
// a slot only below a controller's enclosure.
Element elementWord(const std::string& component, bool belowController)
{
    struct Word {
        const char* text;
        Element element;
        bool belowControllerOnly;
    };
    // The words are searched in order and the first hit wins, so "fantemp" is a fan. "slt" is
    // skipped unless belowController is set.
    static const Word kWords[] = {
        {"slot", Element::Slot, false},        {"slt", Element::Slot, true},     {"fan", Element::Fan, false},
        {"temp", Element::Temp, false},        {"pwrs", Element::PowerSupply, false},
        {"alm", Element::Alarm, false},        {"door", Element::Door, false},
    };
    for (const Word& w : kWords) {
        if (w.belowControllerOnly && !belowController) continue;
        if (component.find(w.text) != std::string::npos) return w.element;
    }
    return Element::None;
}

Object* elementObject(const Enclosure& enclosure, Element element, const std::string& component)
{
    switch (element) {
    case Element::Slot: return enclosure.getSlot(component);
    case Element::Fan: return enclosure.getFan(component);
    case Element::Temp: return enclosure.getTempSensor(component);
    case Element::PowerSupply: return enclosure.getPowerSupply(component);
    case Element::Alarm: return enclosure.getAlarm(component);
    case Element::Door: return enclosure.getDoor(component);
    case Element::None: break;
    }
    // Reached only for Element::None.
    throw QV_Exception(kCliSyntaxError);
}

// The element component after an enclosure: its element word, with nothing after it.
Element readElement(std::stringstream& words, std::string& component, bool belowController)
{
    // Exactly one word must follow the enclosure, so "/e0/fan1/x" throws.
    words >> component;
    const bool last = wordsExhausted(words);
    Element element = elementWord(component, belowController);
    if (element == Element::None || !last) throw QV_Exception(kCliSyntaxError);
    return element;
}

}  // namespace

// Slashes become blanks, so "//h/c0/u1" reads as "h c0 u1" and runs of slashes collapse. A null
// manager throws before anything is parsed.
Object* Shell::resolvePath(ControllerMgr* mgr, const std::string& path)
{
    if (mgr == nullptr) throw QV_Exception(kCliFailedToInstantiateObject);

    std::string spaced = path;
    for (char& c : spaced) {
        if (c == '/') c = ' ';
    }
    std::stringstream words(spaced);
    // A path made only of slashes, such as "/", has no words.
    if (wordsExhausted(words)) throw QV_Exception(kCliInvalidShellCommandSyntax);

    // The host word is lowered and matched against both forms from getShortHostName, which are
    // lowered too.
    if (beginsWith(path, "//")) {
        std::string host;
        words >> host;
        lowerCaseToken(host);
        std::string shortName = getShortHostName(true);
        std::string fullName = getShortHostName(false);
        lowerCaseToken(shortName);
        lowerCaseToken(fullName);
        if (host != shortName && host != fullName) throw QV_Exception(kCliRemoteServicesNotSupported);
        // "//h" alone names the shell itself, whose command method handles the host verbs.
        if (wordsExhausted(words)) return this;
    }

    std::string first;
    words >> first;
    const bool alone = wordsExhausted(words);
    // Only the first letter is checked here; the lookup by name decides whether the object exists.
    if (beginsWith(first, "c")) {
        if (alone) return mgr->getController(first);
    } else if (beginsWith(first, "e")) {
        if (alone) return mgr->getEnclosure(first);
        std::string component;
        Element element = readElement(words, component, false);
        return elementObject(*mgr->getEnclosure(first), element, component);
    } else {
        throw QV_Exception(kCliSyntaxError);
    }

    // Below a controller.
    std::string child;
    words >> child;
    const bool childAlone = wordsExhausted(words);
    // "phy" is tested before "p", so "phy0" is a phy and not a port. A unit, phy or port must be
    // the last word.
    if (beginsWith(child, "u")) {
        if (!childAlone) throw QV_Exception(kCliSyntaxError);
        return mgr->getController(first)->getUnit(child);
    }
    if (beginsWith(child, "phy")) {
        if (!childAlone) throw QV_Exception(kCliSyntaxError);
        return mgr->getController(first)->getPhy(child);
    }
    if (beginsWith(child, "e")) {
        if (childAlone) return mgr->getController(first)->getEnclosure(child);
        std::string component;
        Element element = readElement(words, component, true);
        return elementObject(*mgr->getController(first)->getEnclosure(child), element, component);
    }
    if (beginsWith(child, "p")) {
        if (!childAlone) throw QV_Exception(kCliSyntaxError);
        return mgr->getController(first)->getPort(child);
    }
    // Whatever follows the battery unit is ignored.
    if (child == "bbu") return mgr->getController(first)->getBBU();
    throw QV_Exception(kCliSyntaxError);
}

// Does nothing unless new input style is on and the line is relative. "./x" becomes focus + "/x",
// and anything else becomes focus + " " + line, such as "//h/c0 show".
int Shell::applyFocus(std::string& line) const
{
    if (!newInputStyle) return 0;
    if (beginsWith(line, "/")) return 0;
    if (beginsWith(line, "./"))
        line = focus + line.substr(1);
    else
        line = focus + " " + line;
    return 0;
}

// Takes exactly one target and resolves it with a private manager first. The focus changes only if
// that succeeds.
int Shell::focusCommand(std::stringstream& words)
{
    if (!newInputStyle) throw QV_Exception(kCliFeatureOnlyWithNewInputStyle);
    std::string target;
    if (!(words >> target) || !wordsExhausted(words)) throw QV_Exception(kCliInvalidShellCommandUri);

    std::unique_ptr<ControllerMgr> own;
    try {
        own = std::make_unique<ControllerMgr>();
    } catch (const std::bad_alloc&) {
        throw QV_Exception(kCliFailedToInstantiateObject);
    }

    std::string next;
    if (beginsWith(target, "//")) {
        if (target == "//") throw QV_Exception(kCliInvalidShellCommandValue);
        // Takes the text between "//" and the next slash; with no next slash, substr takes the
        // rest, so "//h" gives "h". It is compared as written, without lowering.
        const std::string host = target.substr(2, target.find('/', 2) - 2);
        if (host != getShortHostName(true) && host != getShortHostName(false)) throw QV_Exception(kCliRemoteServicesNotSupported);
        next = target;
    } else if (target == "..") {
        // Drops the last component only when a slash follows the host part. "//h/c0/u1" becomes
        // "//h/c0", while "//h" is left alone. The result is not resolved.
        const std::string::size_type slash = focus.find('/', 2);
        if (slash != std::string::npos) focus.erase(focus.rfind('/'));
        return 0;
    } else if (target == "/") {
        focus = hostPartOf(focus);
        return 0;
    } else if (beginsWith(target, "/c") || beginsWith(target, "/e")) {
        // "/c0" is taken from the host: with focus "//h/c0/u1" it gives "//h/c0".
        next = hostPartOf(focus) + target;
    } else if (!beginsWith(target, "/")) {
        // A relative word extends the focus: "//h/c0" with "u1" becomes "//h/c0/u1".
        next = focus + "/" + target;
    } else {
        // Any other absolute path, such as "/x", is refused.
        throw QV_Exception(kCliInvalidShellCommandValue);
    }
    try {
        // The object found is discarded; resolving only checks that the path names something. own
        // is never placed in the shell's manager field.
        resolvePath(own.get(), next);
    } catch (const QV_Exception& e) {
        own->tellDiscoveryFailures(e.getMessage());
        throw;
    }
    focus = next;
    return 0;
}
