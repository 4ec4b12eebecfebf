#include "model/ControllerSolvane.h"

#include <functional>
#include <iostream>

#include "api/qv_api.h"
#include "base/FailedRead.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"

ControllerSolvane::ControllerSolvane(const std::string& name, int number, ObjectHandle handle)
    : Controller(name, number, handle)
{
    // The battery unit reads the family code: a newer family from the start.
    familyCode = 4;
    createBBU();
    getAutoCarvePolicyText("nomessage");
}

namespace {

// A read whose failure ends the show: "Failed." first, then the error.
std::uint8_t readPolicy(int (*read)(ObjectHandle, std::uint8_t&), ObjectHandle handle, const char* failed)
{
    std::uint8_t value = 0;
    if (read(handle, value) != 0) {
        std::cout << failed << std::endl;
        Controller::throwLastError();
    }
    return value;
}

// A read whose failure leaves the show going on; a show ends as failed.
std::string quietly(const std::string& mode, const std::string& path, const std::function<std::string()>& read)
{
    try {
        return read();
    } catch (const QV_Exception& e) {
        if (mode != "showmessage") return "";
        // Firmware without the setting shows it empty, its message said; any
        // other failure would show the same, so it is said as unread.
        if (lastErrorMeans(RefusalMeans::NotSupported)) {
            std::cerr << e.getMessage() << "\n" << std::endl;
            return "";
        }
        noteUnreadable(path, RefusalMeans::Failure);
        return "-";
    }
}

}  // namespace

std::string ControllerSolvane::getForceDriveCacheOn()
{
    return readPolicy(qv_get_force_drive_cache_policy, getHandle(), "Failed.") == 1 ? "ON" : "OFF";
}

std::string ControllerSolvane::getAvMode()
{
    return readPolicy(qv_get_av_mode, getHandle(), "Failed.") == 0 ? "off" : "on";
}

// Only the two exact words: avmode=1 or a bare avmode is no setting.
void ControllerSolvane::setAvMode(const std::string& word)
{
    const bool on = word == "avmode=on";
    if (!on && word != "avmode=off") throw QV_Exception(kCliInvalidControllerCommandValue);
    std::cout << (on ? "Enabling" : "Disabling") << " AV Mode Policy on /" << getName() << "... " << std::flush;
    if ((on ? qv_enable_av_mode(getHandle()) : qv_disable_av_mode(getHandle())) != 0) {
        std::cout << "Failed." << std::endl;
        throwLastError();
    }
    std::cout << "Done." << std::endl;
}

std::string ControllerSolvane::getLbaReordering()
{
    return readPolicy(qv_get_lba_reordering, getHandle(), " ... Failed.") == 0 ? "off" : "on";
}

std::string ControllerSolvane::getAutoRebuild(const std::string& mode)
{
    if (familyCode < 6) return "Not Supported.";
    return quietly(mode, "/" + getName(), [this] {
        std::uint8_t policy = 0;
        if (qv_get_auto_rebuild(getHandle(), policy) != 0) throwLastError();
        return std::string(policy == 0 ? "off" : "on");
    });
}

// The controller keeps the size in sectors less one.
std::string ControllerSolvane::getCarveSize(const std::string& mode)
{
    return quietly(mode, "/" + getName(), [this] {
        std::uint64_t size = 0;
        if (qv_get_lun_size(getHandle(), size) != 0) throwLastError();
        return std::to_string((size + 1) >> 21) + " GB";
    });
}

std::string ControllerSolvane::getVerifyRate()
{
    std::int32_t level = 0;
    if (qv_get_verify_rate(getHandle(), level) != 0) throwLastError();
    return std::to_string(level);
}
