// The create operation every unit type shares: the request, the line that
// announces the new unit, and the settings the request does not carry.
#include <iostream>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/BBU.h"
#include "model/Controller.h"
#include "units/LogicalDisk.h"

namespace {

const char* onOff(bool on) { return on ? "ON" : "OFF"; }

// Ends the open progress line with "Failed." before the error goes on.
template <class Step>
void step(Step action)
{
    // Only QV_Exception is caught here; any other exception passes through without the "Failed."
    // line.
    try {
        action();
    } catch (const QV_Exception&) {
        std::cout << "Failed." << std::endl;
        // The rethrow keeps the original exception object, so the caller sees the same error code
        // the setter raised.
        throw;
    }
}

}  // namespace

// Runs the create in a fixed order: parse the words, check them, send the request, then apply the
// settings the request cannot carry. Any style other than "old" takes the keyword grammar. Each
// failure leaves as an exception, so a return always gives 0.
int LogicalDisk::create(std::stringstream& words, const std::string& style)
{
    if (style == "old")
        parseOldCreateArgs(words);
    else
        parseCreateArgs(words);
    validateCreate();
    // validateCreate does not check drives for RAID-1 (type 2), so this call is the one that
    // covers it.
    checkDrives();
    // The line is flushed without a newline so it shows while the controller works.
    // sendCreateRequest ends it with " Failed." or with " Done." and the error from a later read.
    std::cout << "Creating new unit on controller /c" << controller.getNumber() << " ... " << std::flush;
    sendCreateRequest();
    // id is only known here, because sendCreateRequest fills it from the handle the controller
    // returned.
    std::cout << " Done. The new unit is /c" << controller.getNumber() << "/" << id << ".\n";
    // Settings go out only once the unit exists. A failure in them still leaves the new unit on
    // the controller.
    applyCreationSettings();
    return 0;
}

// Turns the ports into drive handles and counts the volume sizes. It then picks one of four create
// calls by RAID-50 and by volumes, and reads the unit number back out of the handle the call
// filled in.
void LogicalDisk::sendCreateRequest()
{
    // Ends the open progress line, then leaves the error to Controller::throwLastError.
    const auto failed = [] {
        std::cout << " Failed." << std::endl;
        Controller::throwLastError();
    };
    HandleList128 drives;
    drives.count = 0;
    for (std::uint32_t port : ports) {
        // The drive grammar keeps ports below 128 and lists within 128.
        if (drives.count >= HandleList128::kCapacity || port > 127) throw QV_Exception(kCliInvalidDrives);
        if (qv_make_drive_handle(static_cast<std::uint8_t>(controller.getNumber()), static_cast<std::uint8_t>(port),
                                 drives.handles[drives.count]) != 0) {
            failed();
        }
        ++drives.count;
    }
    std::int32_t volumeCount = 0;
    while (volumeCount < static_cast<std::int32_t>(volumeSizes.size()) && volumeSizes[volumeCount] != 0) ++volumeCount;

    ObjectHandle made = blankHandle(HandleKind::Unit, static_cast<std::uint8_t>(controller.getNumber()));
    // The untouched copy shows whether the create call wrote a unit into made.
    const ObjectHandle blank = made;
    int result = 0;
    // Type 8 (RAID-50) needs the group size. Only the two calls without volumes go through
    // theManagementLog when one is set; the volume calls always go straight to the qv_ API.
    if (typeCode == 8 && volumeCount == 0) {
        result = theManagementLog != nullptr
                     ? theManagementLog->createUnitWithGroup(drives, typeCode, stripeCode, rescan, made, groupSize)
                     : qv_create_unit_with_group(drives, typeCode, stripeCode, rescan, made, groupSize);
    } else if (typeCode == 8) {
        result = qv_create_unit_with_group_and_volumes(drives, typeCode, stripeCode, rescan, made, groupSize,
                                                       volumeSizes.data(), volumeCount);
    } else if (volumeCount == 0) {
        result = theManagementLog != nullptr ? theManagementLog->createUnit(drives, typeCode, stripeCode, rescan, made)
                                             : qv_create_unit(drives, typeCode, stripeCode, rescan, made);
    } else {
        result = qv_create_unit_with_volumes(drives, typeCode, stripeCode, rescan, made, volumeSizes.data(),
                                             volumeCount);
    }
    std::uint8_t controllerNumber = 0, unitNumber = 0, sub1 = 0, sub2 = 0, sub3 = 0;
    // named holds only when the handle changed and parses as a unit handle. Success needs both it
    // and a zero result.
    const bool named = made.unit() != blank.unit() &&
                       qv_parse_unit_handle(made, controllerNumber, sub3, unitNumber, sub1, sub2) == 0;
    // A failed call with no unit to name means nothing was made, so the line ends in "Failed.".
    if (result != 0 && !named) failed();
    if (result != 0 || !named) {
        // The unit exists: a read after the create failed. Say which unit it
        // is when that is known, and give that read's error, not "Failed.".
        std::cout << " Done.";
        if (named) std::cout << " The new unit is /c" << controller.getNumber() << "/u" << int(unitNumber) << ".";
        std::cout << std::endl;
        Controller::throwLastError();
    }
    handle = made;
    // For unit number 3, id becomes "u3", the form create prints and the settings paths use.
    number = unitNumber;
    id = "u" + std::to_string(number);
}

// Applies the parts of the request the create call cannot take. It sends each setting only where
// the controller family allows it and, for most, only where the current value differs.
void LogicalDisk::applyCreationSettings()
{
    const int family = controller.getFamilyCode();
    // Family 3 never gets a name, AutoVerify or IgnoreECC here.
    if (family != 3 && !name.empty()) applyName(name);
    // A spare stops after its warning, so no policy or cache setting is sent for it.
    if (typeCode == 13) {
        std::cout << "WARNING: This Spare unit may replace failed drive of same interface type only" << std::endl;
        return;
    }
    if (family != 3) {
        const bool requested = autoVerify;
        const bool current = getAutoVerify(false);
        // The requested value is saved before the read and written back after it. The member
        // therefore ends up holding the request, whatever the read leaves in it.
        autoVerify = requested;
        // Nothing is sent or printed when the controller already has the requested value.
        if (current != requested) {
            std::cout << "Setting AutoVerify=" << onOff(requested) << " for the new unit ..." << std::flush;
            step([&] { setAutoVerify(requested); });
            std::cout << " Done." << "\n";
        }
    }
    if (family != 3 && redundant) {
        const bool requested = ignoreEcc;
        const bool current = getIgnoreEcc(false);
        ignoreEcc = requested;
        if (current != requested) {
            std::cout << "Setting IgnoreECC=" << onOff(requested) << " for the new unit ..." << std::flush;
            step([&] { setIgnoreEcc(requested); });
            std::cout << " Done." << "\n";
        }
    }
    // A policy word shorter than two characters counts as not given. The setting is skipped when
    // the controller's current text already matches the word.
    if (holdfastPolicy.size() >= 2 && (family == 6 || family == 8) && getHoldfastPolicyText() != holdfastPolicy) {
        std::cout << "Setting Holdfast Policy to " << holdfastPolicy << " for the new unit ..." << std::flush;
        step([&] { setHoldfastPolicy(holdfastPolicy); });
        std::cout << " Done." << "\n";
        if (holdfastPolicy == "perform") {
            std::cout << "Warning: New unit /c" << controller.getNumber() << "/u" << number
                      << " holdfast policy is set to Performance"
                      << " which may cause data loss in the event of power failure." << std::endl;
        }
    }
    // Only values 2 to 4 are sent. The type defaults of 0 and 1 send nothing. This call is not
    // wrapped in step, so it prints no "Failed." line.
    if (fastmend >= 2 && fastmend <= 4) setFastmendSetting(fastmend, "not_quiet");
    // On families 6 and 8 the queuing policy is always sent, "on" unless noqpolicy was given.
    if (family == 6 || family == 8) {
        const std::string path = "/" + controller.getName() + "/" + id;
        if (noQueuing)
            std::cout << "Setting Command Queuing Policy for unit " << path << " to [" << "off" << "] ... ";
        else
            std::cout << "Setting default Command Queuing Policy for unit " << path << " to [" << "on" << "] ... ";
        std::cout << std::flush;
        step([&] { setQueuingPolicy(noQueuing ? "off" : "on"); });
        std::cout << "Done." << std::endl;
    }
    applyCreationWriteCache();
}

// Sends the write cache setting last. It skips the send when the controller already matches, and
// declines it while a present, online battery is not ready.
void LogicalDisk::applyCreationWriteCache()
{
    const bool requested = writeCache;
    if (getWriteCache(false) == requested) return;
    writeCache = requested;
    const int family = controller.getFamilyCode();
    BBU* bbu = controller.getBBU();
    // Declining here throws nothing. The advice line is printed and create still returns 0 with
    // the cache left unchanged.
    if (bbu != nullptr && bbu->isReady(true) && bbu->getOnlineState() == "On" && bbu->getReadyText() != "Yes" &&
        (family <= 4 || getHoldfastPolicyText() != "performance")) {
        const std::string unitPath = "/c" + std::to_string(controller.getNumber()) + "/u" + std::to_string(number);
        std::cout << "Setting write cache=" << onOff(requested) << " for the new unit ...Failed." << "\n"
                  << "  BBU is not ready. " << "Use " << unitPath << " set cache=" << onOff(requested) << " command "
                  << "\n"
                  << "  to change the write cache policy when the BBU is ready." << "\n"
                  << std::flush;
        return;
    }
    std::cout << "Setting write cache=" << onOff(requested) << " for the new unit ..." << std::flush;
    step([&] { setWriteCache(requested, "quiet_no_message"); });
    std::cout << " Done." << "\n" << std::flush;
    if (requested) {
        // "-" stands for no battery, so the test below also warns when there is none or it is off
        // or not ready.
        const std::string online = bbu != nullptr ? bbu->getOnlineState() : "-";
        if (online == "Off" || online == "-" || bbu == nullptr || !bbu->isReady(false)) {
            std::cout << "Warning: You do not have a battery backup unit for /c" << controller.getNumber() << "/u"
                      << number << " and the enabled" << "\n"
                      << "write cache (default) may cause data loss in the event of power failure." << std::endl;
        }
    }
}
