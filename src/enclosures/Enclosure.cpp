/*
 * Builds an enclosure's fan, slot, power supply and temperature sensor maps from the API's handle
 * lists, then serves show commands, listing rows and element lookups from those maps. The full
 * constructor reads the protocol and then discovers each kind. A kind whose list or location call
 * fails keeps that call's error text and record, and the show, summary and lookup paths use them
 * to mark counts unread, note the failed read and answer a missing name with that error. failed()
 * builds an enclosure that holds only a failure, which every command, listing row and lookup then
 * answers with. Discovery notices for a controller are collected separately through
 * takeDiscoveryNotices.
 */
#include "enclosures/Enclosure.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <vector>

#include "api/EnclosureDiscovery.h"
#include "api/qv_api.h"
#include "base/EscapedText.h"
#include "base/FailedRead.h"
#include "enclosures/EnclosureElements.h"
#include "errors/CliErrors.h"
#include "errors/ObjectRegistry.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "model/ControllerMgr.h"
#include "text/ShellServices.h"

namespace {

// Prints the rows of one element map in numeric order, the first with the
// table header; a kind not discovered in full ends with the row that
// stands for the elements not read.
template <class T>
void showTable(const Enclosure& enclosure, const Enclosure::Registry<T>& registry, const std::string& prefix,
               bool readInFull)
{
    // printed ends the scan once every entry has a row; for fan0 and fan2, n = 0 prints, 1 is
    // skipped, 2 prints, and the loop stops with printed = 2.
    std::size_t printed = 0;
    bool header = true;
    // Keys carry indexes below 256; past that nothing can be left.
    for (unsigned n = 0; printed < registry.size() && n < 256; ++n) {
        auto it = registry.find(prefix + std::to_string(n));
        if (it == registry.end()) continue;
        // Only the first row printed carries the header.
        it->second->showRow(header);
        header = false;
        ++printed;
    }
    // If no row was printed, header is still true, so the unread row brings the header itself.
    if (!readInFull) T::showUnreadRow(enclosure, header);
}

template <std::size_t N>
HandleList<N> blankList()
{
    HandleList<N> list;
    // Every byte of the list, handles included, starts as 0xFF; count is then zeroed so that a
    // list the call does not fill has no entries.
    std::memset(&list, 0xFF, sizeof list);
    list.count = 0;
    return list;
}

// One kind's discovery: true when every listed handle became an element.
// A failure keeps its error: an element it may have hidden is not said not
// to exist.
template <class T, std::size_t N>
bool discoverKind(Enclosure& enclosure, Enclosure::Registry<T>& registry, std::string& failure,
                  LastErrorRecord& error, const char* prefix,
                  int (*list)(ObjectHandle, HandleList<N>&),
                  int (*location)(ObjectHandle, std::uint8_t&, std::uint8_t&), const char* listFailure,
                  const char* numberFailure)
{
    HandleList<N> handles = blankList<N>();
    // A list failure keeps the error text and record, prints the message and leaves this kind's
    // map untouched.
    if (list(enclosure.getHandle(), handles) != 0) {
        failure = Controller::lastErrorText();
        error = lastErrorRecord();
        std::cout << listFailure << std::endl;
        return false;
    }
    // A count above the array is cut to N, so that 200 reported for N = 128 reads only the 128
    // handles held.
    const std::uint32_t count = handles.count < N ? handles.count : static_cast<std::uint32_t>(N);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Without a location call the key uses the list position; with one, the element number
        // replaces it, so element 5 at position 0 becomes "fan5".
        int index = static_cast<int>(i);
        if (location) {
            std::uint8_t e = 0, element = 0;
            // A location failure stops the kind part-way: elements already entered stay, and the
            // kind is marked failed.
            if (location(handles.handles[i], e, element) != 0) {
                failure = Controller::lastErrorText();
                error = lastErrorRecord();
                std::cout << numberFailure << std::endl;
                return false;
            }
            index = element;
        }
        const std::string key = prefix + std::to_string(index);
        // Allocation uses nothrow new, so a failed allocation arrives as null and is thrown as
        // kCliFailedToInstantiateObject.
        std::unique_ptr<T> object(new (std::nothrow) T(enclosure, key, index, handles.handles[i]));
        if (!object) throw QV_Exception(kCliFailedToInstantiateObject);
        // A key seen twice replaces the earlier element.
        registry[key] = std::move(object);
    }
    return true;
}

}  // namespace

Enclosure::Enclosure(const std::string& name, int number) : path("/" + name), name(name), number(number)
{
    // This constructor reads no protocol and discovers nothing; failed() builds on it.
    handle.clear();
}

Enclosure::Enclosure(const std::string& name, int number, ObjectHandle handle)
    : name(name), number(number), handle(handle)
{
    // The protocol is read before discovery, and a failed read throws out of the constructor.
    protocol = readProtocol();
    path = "/" + name;
    discover();
}

Enclosure::~Enclosure() = default;

std::unique_ptr<Enclosure> Enclosure::failed(const std::string& name, int number, int controllerNumber,
                                             const std::string& error)
{
    auto enclosure = std::make_unique<Enclosure>(name, number);
    enclosure->setControllerNumber(controllerNumber);
    std::string text = error;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    enclosure->failure = text;
    // What ended the build, said as the enclosure's failed read.
    std::memset(&enclosure->failureError, 0, sizeof enclosure->failureError);
    const std::size_t n = std::min(text.size(), kMaxErrorText);
    std::memcpy(enclosure->failureError.text, text.data(), n);
    enclosure->failureError.textLength = static_cast<std::uint32_t>(n);
    return enclosure;
}

namespace {

std::string discoveryNotice(const std::string& what, const std::string& error)
{
    return "Error: Cannot " + what + ".\n" + error;
}

std::string discoveryErrorText(const LastErrorRecord& error)
{
    // The text ends at its first NUL or at the end of the field, whichever comes first.
    return std::string(error.text, strnlen(error.text, sizeof error.text));
}

std::string probeNotice(const std::string& owner, std::size_t target, const EnclosureProbeFailure& probe)
{
    const std::string where = "the enclosure at target " + std::to_string(target) + " of " + owner;
    // lun 0 names the enclosure itself; any other lun names a sub-enclosure. With owner /c0,
    // target 3 and lun 2, the notice reads "probe sub-enclosure 2 of the enclosure at target 3 of
    // /c0".
    return discoveryNotice(
        "probe " + (probe.lun == 0 ? where : "sub-enclosure " + std::to_string(probe.lun) + " of " + where),
        discoveryErrorText(probe.error));
}

}  // namespace

std::string Enclosure::listFailureNotice(int controllerNumber, const std::string& error)
{
    return discoveryNotice("list the enclosures of /c" + std::to_string(controllerNumber), error);
}

std::vector<std::string> Enclosure::takeDiscoveryNotices(ObjectHandle controller, std::string& listNotice,
                                                         std::vector<std::uint8_t>& unprobedTargets)
{
    std::vector<std::string> notices;
    listNotice.clear();
    // Both outputs are cleared first, so an unparsable controller handle or failures that cannot
    // be taken leave them empty and return no notices.
    unprobedTargets.clear();
    std::uint8_t number = 0;
    EnclosureDiscoveryFailures failures;
    if (qv_parse_controller_handle(controller, number) != 0 ||
        takeEnclosureDiscoveryFailures(controller, failures) != 0)
        return notices;
    const std::string owner = "/c" + std::to_string(number);
    if (failures.listFailed) {
        // The list notice is handed back on its own and also in the returned list.
        listNotice = listFailureNotice(number, discoveryErrorText(failures.listError));
        notices.push_back(listNotice);
    }
    for (std::size_t target = 0; target < failures.probes.size(); ++target) {
        // A negative lun marks a target that has no probe failure.
        if (failures.probes[target].lun < 0) continue;
        notices.push_back(probeNotice(owner, target, failures.probes[target]));
        // Only a whole-enclosure failure (lun 0) marks the target as unprobed; a sub-enclosure
        // failure gives just a notice.
        if (failures.probes[target].lun == 0) unprobedTargets.push_back(static_cast<std::uint8_t>(target));
    }
    return notices;
}

void Enclosure::throwLastError()
{
    Controller::throwLastError();
}

std::string Enclosure::readProtocol() const
{
    std::uint8_t code = 0;
    // Code 0 maps to SAF-TE, 1 to SES and anything else to Unknown; an API failure throws.
    if (qv_get_enclosure_type(handle, code) != 0) throwLastError();
    if (code == 0) return "SAF-TE";
    return code == 1 ? "SES" : "Unknown";
}

void Enclosure::discover()
{
    int failed = 0;
    if (!discoverKind(*this, fans, failures.fans, errors.fans, "fan", qv_get_fan_list, qv_get_fan_location,
                      "Error: Cannot get fan ID list from API", "Error: Cannot get fan number from API"))
        ++failed;
    if (!discoverKind(*this, slots, failures.slots, errors.slots, "slot", qv_get_drive_slot_list, qv_get_drive_slot_location,
                      "Error: Cannot get slot ID list from API", "Error: Cannot get slot number from API"))
        ++failed;
    // Power supplies and temperature sensors have no location call, so their keys use list
    // positions.
    if (!discoverKind(*this, powerSupplies, failures.powerSupplies, errors.powerSupplies, "pwrs", qv_get_power_supply_list, nullptr,
                      "Error: Cannot get power supply ID list from API", ""))
        ++failed;
    if (!discoverKind(*this, tempSensors, failures.tempSensors, errors.tempSensors, "temp", qv_get_temp_sensor_list, nullptr,
                      "Error: Cannot get temp sensor ID list from API", ""))
        ++failed;
    // discoveryFailed is set only when all four kinds failed.
    discoveryFailed = failed == 4;
    // Sub-enclosures whose probe failed hold elements of any kind, none of
    // them read: each kind found is then found only in part, and a name
    // not found fails with the probe's notice.
    EnclosureProbeFailure lost;
    std::uint8_t controller = 0, target = 0;
    // Unless exactly one lost probe is reported and the enclosure's location can be read, every
    // kind keeps its own outcome.
    if (getLostSubenclosures(handle, lost) != 1 || qv_get_enclosure_location(handle, controller, target) != 0)
        return;
    const std::string notice = probeNotice("/c" + std::to_string(controller), target, lost);
    for (auto kind : {std::make_pair(&failures.fans, &errors.fans), std::make_pair(&failures.slots, &errors.slots),
                      std::make_pair(&failures.powerSupplies, &errors.powerSupplies),
                      std::make_pair(&failures.tempSensors, &errors.tempSensors)}) {
        // A kind that already failed keeps its own error; only kinds found whole take the probe's
        // notice and error.
        if (!kind.first->empty()) continue;
        *kind.first = notice;
        *kind.second = lost.error;
    }
}

EnclosureOsprey::EnclosureOsprey(Controller& owner, const std::string& name, int number, ObjectHandle handle)
    : Enclosure(name, number, handle)
{
    setControllerNumber(owner.getNumber());
}

EnclosureHeronC::EnclosureHeronC(ControllerMgr& manager, const std::string& name, int number, int controller,
                                 ObjectHandle handle)
    : Enclosure(name, number, handle)
{
    setControllerNumber(controller);
    // The family code comes from the controller the manager finds under "c" plus its number.
    setFamilyCode(manager.getController("c" + std::to_string(controller))->getFamilyCode());
}

// ---- Commands ----

void Enclosure::printHelp()
{
    // Family 6 prints the enclosure help; any other family prints the controller's enclosure help.
    if (familyCode == 6)
        shellServices()->getHelp()->printEnclosureHelp("all");
    else
        shellServices()->getHelp()->printControllerEnclosureHelp("all");
}

int Enclosure::command(std::stringstream& words)
{
    // An enclosure built by failed() answers every command with its failure.
    if (!failure.empty()) throw QV_Exception(failure);
    std::string verb;
    if (!(words >> verb)) throw QV_Exception(kCliInvalidEnclosureCommandSyntax);
    if (verb == "help" || verb == "?") {
        printHelp();
        return 0;
    }
    if (verb == "show") return showCommand(words);
    throw QV_Exception(kCliInvalidEnclosureCommand);
}

int Enclosure::showCommand(std::stringstream& words)
{
    words >> std::ws;
    // Nothing left after the verb shows everything.
    if (words.eof() || words.peek() == std::char_traits<char>::eof()) {
        showAll();
        return 0;
    }
    // The search covers the whole stream buffer, words already read included, so "all" anywhere in
    // it selects the full show; an SES enclosure first prints its vendor, product ID and revision.
    if (words.str().find("all") != std::string::npos) {
        if (protocol == "SES") {
            for (const char* word : {"vendor", "prodid", "prodrev"}) showAttribute(word);
        }
        showAll();
        return 0;
    }
    std::string word;
    while (words >> word) showAttribute(word);
    return 0;
}

std::string Enclosure::longPrefix() const
{
    return "/c" + std::to_string(controllerNumber) + "/" + name;
}

void Enclosure::showAttribute(const std::string& word)
{
    const bool ses = protocol == "SES";
    if (word == "slot" || word == "slots") return showSlots();
    if (word == "fan" || word == "fans") return showFans();
    if (word == "temp" || word == "temps" || word == "tempsensors") return showTempSensors();
    if (word == "attribute") return showStatusTable();
    if (word == "controllers" || word == "controller") {
        std::cout << (ses ? longPrefix() : path) << " connects to controller ";
        HandleList128 list = blankList<128>();
        // A failed slot list read throws before the controller number is printed.
        if (qv_get_drive_slot_list(handle, list) != 0) throwLastError();
        std::cout << "/c" << controllerNumber << std::endl;
        return;
    }
    if (word == "protocol") {
        // The protocol is read again from the API, not taken from the stored field.
        const std::string protocol = readProtocol();
        std::cout << (ses ? longPrefix() : path) << " Protocol = " << protocol << std::endl;
        return;
    }
    // Power supplies, help text and identity strings are shown only for SES; for any other
    // protocol these words fall through to the invalid-show error.
    if (ses) {
        if (word == "pwrs") return showPowerSupplies();
        if (word == "diag" || word == "helptext") return showHelpText();
        if (word == "vendor" || word == "prodid" || word == "prodrev") {
            char text[17] = {};
            int result = 0;
            const char* label = nullptr;
            if (word == "vendor") {
                result = qv_get_enclosure_vendor_id(handle, text);
                label = " Vendor = ";
            } else if (word == "prodid") {
                result = qv_get_enclosure_product_id(handle, text);
                label = " Product ID = ";
            } else {
                result = qv_get_enclosure_product_revision(handle, text);
                label = " Product Revision = ";
            }
            if (result != 0) throwLastError();
            // Byte 16 is forced to NUL, so printing stops inside the array whatever the API wrote.
            text[16] = '\0';
            std::cout << longPrefix() << label << escapeControlBytes(text) << std::endl;
            return;
        }
    }
    if (word == "?" || word == "help") return printHelp();
    throw QV_Exception(kCliInvalidEnclosureShowCommand);
}

void Enclosure::showAll()
{
    showStatusTable();
    showFans();
    showTempSensors();
    showPowerSupplies();
    showSlots();
}

// A kind whose discovery failed lists what it found and a row for the
// rest, unread, and says so.
void Enclosure::showSlots()
{
    // A kind prints in full only when its discovery left no failure text.
    showTable(*this, slots, "slot", failures.slots.empty());
    noteUnreadKind(failures.slots, errors.slots);
}

void Enclosure::showFans()
{
    showTable(*this, fans, "fan", failures.fans.empty());
    noteUnreadKind(failures.fans, errors.fans);
}

void Enclosure::showTempSensors()
{
    showTable(*this, tempSensors, "temp", failures.tempSensors.empty());
    noteUnreadKind(failures.tempSensors, errors.tempSensors);
}

void Enclosure::showPowerSupplies()
{
    showTable(*this, powerSupplies, "pwrs", failures.powerSupplies.empty());
    noteUnreadKind(failures.powerSupplies, errors.powerSupplies);
}

EnclosureSummary Enclosure::getSummary()
{
    EnclosureSummary s;
    std::uint32_t code = 0;
    // A status that cannot be read is noted as a failure and shown as "-".
    if (qv_get_enclosure_status(handle, code) != 0) {
        // Said with its error; the column shows it unread.
        noteUnreadable(readName(), RefusalMeans::Failure);
        s.status = "-";
    } else {
        switch (code) {
        case 1: s.status = "OK"; break;
        case 2: s.status = "FAIL"; break;
        case 3: s.status = "WARNING"; break;
        case 5: s.status = "NOT-INSTALLED"; break;
        case 6: s.status = "UNKNOWN"; break;
        default: s.status = "-"; break;
        }
    }
    s.slots = static_cast<unsigned>(slots.size());
    // A slot whose status was not read holds a drive or not: the count is
    // unread, as are the counts of kinds not discovered in full.
    for (auto& entry : slots) {
        const std::string status = entry.second->getStatusText();
        if (status == "-") s.drivesRead = false;
        // Any slot not reported as "NO-DEVICE" counts as a drive, "-" included. Slots OK, "-" and
        // NO-DEVICE give drives = 2 with drivesRead false.
        if (status != "NO-DEVICE") ++s.drives;
    }
    s.fans = static_cast<unsigned>(fans.size());
    s.tempSensors = static_cast<unsigned>(tempSensors.size());
    s.powerSupplies = static_cast<unsigned>(powerSupplies.size());
    s.slotsRead = failures.slots.empty();
    // The drive count is read only if every slot status was read and the slot list itself was read
    // in full.
    s.drivesRead = s.drivesRead && s.slotsRead;
    s.fansRead = failures.fans.empty();
    s.tempSensorsRead = failures.tempSensors.empty();
    s.powerSuppliesRead = failures.powerSupplies.empty();
    return s;
}

std::string Enclosure::readName() const
{
    // A name already starting with '/' is used as is; otherwise controller 0 with path "/e1" gives
    // "/c0/e1".
    if (!name.empty() && name[0] == '/') return name;
    return "/c" + std::to_string(controllerNumber) + path;
}

void Enclosure::noteUnreadKind(const std::string& kindFailure, const LastErrorRecord& error) const
{
    // Only a kind with failure text is noted as a failed read.
    if (!kindFailure.empty()) noteFailedRead(readName(), error);
}

void Enclosure::showStatusTable()
{
    // Family 6 shows the bare name; other families show the /c<n>/ prefix.
    const std::string column = familyCode == 6 ? name : longPrefix();
    const EnclosureSummary s = getSummary();
    std::cout << "\n"
              << "Encl        Status      " << std::endl
              << std::string(27, '-') << std::endl
              << ShellServices::padColumn(column, 12) << ShellServices::padColumn(s.status, 12) << std::endl;
    std::cout.flush();
}

void Enclosure::showHelpText()
{
    std::int32_t length = 0;
    // The first call, with no buffer, asks only for the length. A failure still counts as giving a
    // length when its error means Sized and the length is positive.
    if (qv_get_enclosure_help_text(handle, nullptr, length) != 0) {
        const bool sized = lastErrorMeans(RefusalMeans::Sized) && length > 0;
        if (!sized) {
            // Every failure shows as no help text; only a help text the
            // enclosure does not offer is none, any other failure is also
            // said as a failed read.
            noteUnreadable(readName(), RefusalMeans::NotOffered);
            std::cout << "There is no enclosure help text for /" << name << " or the help text is not available."
                      << std::endl;
            return;
        }
    }
    // A length of zero or less prints nothing.
    if (length <= 0) return;
    // The buffer holds one more byte than the length, left NUL.
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    if (qv_get_enclosure_help_text(handle, text.data(), length) != 0) {
        noteUnreadable(readName(), RefusalMeans::NotOffered);
        std::cout << "There is no enclosure help text for /" << name << " or the help text is not available."
                  << std::endl;
        return;
    }
    std::cout << path << " Diagnostic Help Text = " << std::endl;
    // A length field may claim more than the enclosure sent: the text ends
    // at its first NUL.
    const std::size_t room = std::min<std::size_t>(static_cast<std::size_t>(length), text.size() - 1);
    std::cout << escapeControlBytesKeepingLines(std::string(text.data(), strnlen(text.data(), room)));
}

// ---- Listing rows ----

void Enclosure::printListingRow(bool withHeader, const char* firstWord, bool markFailure)
{
    // An enclosure built by failed() uses an empty summary and reads nothing from the API.
    const EnclosureSummary s = failure.empty() ? getSummary() : EnclosureSummary();
    if (withHeader) {
        std::cout << "\n"
                  << ShellServices::padColumn(firstWord, 14) << ShellServices::padColumn("Slots", 7)
                  << ShellServices::padColumn("Drives", 8) << ShellServices::padColumn("Fans", 6)
                  << ShellServices::padColumn("TSUnits", 9) << ShellServices::padColumn("PSUnits", 9) << "\n"
                  << std::string(53, '-') << std::endl;
        std::cout.flush();
    }
    // A count that was read prints its number padded to the column; one not read prints "-".
    auto count = [](bool read, unsigned value, int width) {
        return read ? ShellServices::padColumn(value, width)
                    : ShellServices::padColumn(std::string("-"), static_cast<unsigned>(width));
    };
    if (!failure.empty()) {
        // An enclosure not built shows none of its counts, and says why.
        noteFailedRead(readName(), failureError);
        std::cout << ShellServices::padColumn(name, 14) << count(false, 0, 7) << count(false, 0, 8)
                  << count(false, 0, 6) << count(false, 0, 9) << count(false, 0, 9) << std::endl;
        return;
    }
    // Each failed kind is noted before the row is printed.
    noteUnreadKind(failures.fans, errors.fans);
    noteUnreadKind(failures.slots, errors.slots);
    noteUnreadKind(failures.powerSupplies, errors.powerSupplies);
    noteUnreadKind(failures.tempSensors, errors.tempSensors);
    // Only the controller summary replaces the row with the error line, and only when all four
    // kinds failed; the failed reads are already noted by then.
    if (markFailure && discoveryFailed) {
        std::cout << "Error: Enclosure elements discovery fail." << "\n";
        return;
    }
    std::cout << ShellServices::padColumn(name, 14) << count(s.slotsRead, s.slots, 7)
              << count(s.drivesRead, s.drives, 8) << count(s.fansRead, s.fans, 6)
              << count(s.tempSensorsRead, s.tempSensors, 9) << count(s.powerSuppliesRead, s.powerSupplies, 9)
              << std::endl;
    std::cout.flush();
}

void Enclosure::printControllerSummary(bool withHeader) { printListingRow(withHeader, "Enclosure", true); }
void Enclosure::printSummary(bool withHeader) { printListingRow(withHeader, "Encls", false); }

// ---- Lookups ----

// An element not found where its kind could not be discovered in full, or
// the enclosure not built, may exist: the discovery's error says so.
const std::string& Enclosure::unread(const std::string& kindFailure) const
{
    // The enclosure's own failure takes precedence over the kind's; both are empty when the kind
    // was read in full and the enclosure was built.
    return failure.empty() ? kindFailure : failure;
}

Slot* Enclosure::getSlot(const std::string& elementName) const
{
    return findByName(slots, elementName, kCliSpecifiedEnclosureSlotDoesNotExist, unread(failures.slots));
}

Fan* Enclosure::getFan(const std::string& elementName) const
{
    return findByName(fans, elementName, kCliSpecifiedEnclosureFanDoesNotExist, unread(failures.fans));
}

TempSensor* Enclosure::getTempSensor(const std::string& elementName) const
{
    return findByName(tempSensors, elementName, kCliSpecifiedTemperatureSensorDoesNotExist,
                      unread(failures.tempSensors));
}

PowerSupply* Enclosure::getPowerSupply(const std::string& elementName) const
{
    return findByName(powerSupplies, elementName, kCliSpecifiedPowerSupplyDoesNotExist,
                      unread(failures.powerSupplies));
}

Object* Enclosure::getAlarm(const std::string&) const
{
    // Alarms are never looked up here: every name throws kCliDeviceNotFound.
    throw QV_Exception(kCliDeviceNotFound);
}

Object* Enclosure::getDoor(const std::string&) const
{
    // Doors, like alarms, always throw kCliDeviceNotFound.
    throw QV_Exception(kCliDeviceNotFound);
}

// Elements added here go through enterByName rather than discovery's keys.
void Enclosure::addSlot(std::unique_ptr<Slot> slot) { enterByName(slots, std::move(slot)); }
void Enclosure::addFan(std::unique_ptr<Fan> fan) { enterByName(fans, std::move(fan)); }
void Enclosure::addTempSensor(std::unique_ptr<TempSensor> sensor) { enterByName(tempSensors, std::move(sensor)); }
void Enclosure::addPowerSupply(std::unique_ptr<PowerSupply> supply) { enterByName(powerSupplies, std::move(supply)); }
