// The newer families' firmware update: the image examined against the
// controller, its driver and the access interface, the report and the
// question, then the logged download.
#include <iostream>
#include <vector>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "base/Bytes.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/ControllerSolvane.h"
#include "text/ShellServices.h"

namespace {

// The download log keeps file names of up to this many characters; a longer
// name is refused rather than logged under another name.
constexpr std::size_t kMaxImagePath = 255;

int download(ObjectHandle controller, const std::string& path, const std::vector<std::uint8_t>& image)
{
    // The image size is passed as a 32-bit length; the logged path also records the file name,
    // while the direct path maps any failure to -1.
    const auto length = static_cast<std::int32_t>(image.size());
    // With a management log the download goes through it and is logged; otherwise the access call
    // is made directly.
    if (theManagementLog != nullptr)
        return theManagementLog->downloadFirmware(controller, path.c_str(), image.data(), length);
    return qv_download_firmware_image(controller, image.data(), length) == 0 ? 0 : -1;
}

}  // namespace

void ControllerSolvane::updateFirmware(const std::string& path, bool force, bool first)
{
    // Checked first, before any reading or prompting, against the log's file-name limit.
    if (path.size() > kMaxImagePath) throw QV_Exception(kCliInvalidImageFilenameOrUpdateSyntax);
    // Read once: a file replaced while the question is open is not flashed.
    std::vector<std::uint8_t> image;
    // Without force, the warning (only when first is set), the compatibility table and a yes/no
    // question come before the download; a declined question or an incompatible image returns
    // without downloading.
    if (!force) {
        if (first) {
            std::cout << "\n"
                      << "Warning: Updating the firmware can render the device driver and/or\n"
                      << "management tools incompatible. Before you update the firmware,\n"
                      << "it is recommended that you:\n\n"
                      << "1) Back up your data.\n\n"
                      << "2) Make sure you have a copy of the current firmware image so that\n"
                      << "you can roll back, if necessary.\n\n"
                      << "3) Close all applications.\n";
        }
        if (showFirmwareCompatibility(path, image) == -1) return;
        if (!ShellServices::confirm("Given the above recommendation...")) return;
    } else {
        // With force the image is still read and must still be reported compatible, but no table
        // is shown and nothing is asked.
        FirmwareCompatibilityReport report;
        if (examineFirmwareImage(path, image, report) == -1) return;
    }
    std::cout << "Downloading the firmware from file " << path << " ... " << std::flush;
    // The bytes downloaded are those read during the examination, not a second read of the file.
    if (download(getHandle(), path, image) != 0) {
        std::cout << "Failed." << std::endl;
        throwLastError();
    }
    std::cout << "Done. \nThe new image will take effect after reboot." << std::endl;
}

int ControllerSolvane::examineFirmwareImage(const std::string& path, std::vector<std::uint8_t>& image,
                                            FirmwareCompatibilityReport& report)
{
    std::cout << std::endl
              << "Examining compatibility data from firmware image and /" << getName() << " ... " << std::flush;
    // The header is the image's first bytes; a shorter file is no image.
    FirmwareImageHeader header;
    const bool examined = readFirmwareImage(path.c_str(), FirmwareImageHeader::kSize, image) == 0;
    // On a successful read the first kSize bytes of image become the header, and the compatibility
    // call gets that header plus the full image size.
    if (examined) copyBytes(header.bytes.data(), image.data(), FirmwareImageHeader::kSize);
    if (!examined || qv_get_firmware_image_compatibility(getHandle(), header, static_cast<std::int32_t>(image.size()),
                                                         nullptr, report) != 0) {
        std::cout << "Failed.\n";
        throwLastError();
    }
    // Only an image compatibility of 0 stops here; the API and driver codes are judged by
    // showFirmwareCompatibility.
    if (report.imageCompatible() == 0) {
        std::cout << "incompatible, skipping." << std::endl;
        return -1;
    }
    std::cout << "Done." << std::endl;
    return 0;
}

int ControllerSolvane::showFirmwareCompatibility(const std::string& path, std::vector<std::uint8_t>& image)
{
    FirmwareCompatibilityReport report;
    if (examineFirmwareImage(path, image, report) == -1) return -1;
    std::cout << std::endl
              << "New-Firmware        Current-Firmware    Current-Driver    Current-API " << std::endl
              << std::string(70, '-') << std::endl
              << ShellServices::padColumn(report.imageVersion(), 20)
              << ShellServices::padColumn(report.firmwareVersion(), 20)
              << ShellServices::padColumn(report.driverVersion(), 18)
              << ShellServices::padColumn(report.apiVersion(), 18) << std::endl
              << std::endl;
    // API code a and driver code d select the recommendation: d counts as compatible at 1 or 2,
    // and a only at 1.
    const int a = report.apiCompatible();
    const int d = report.driverCompatible();
    const bool driverOk = d == 1 || d == 2;
    if (a == 1 && driverOk) {
        std::cout << "Both API and Driver are compatible with the new firmware.\n"
                  << "Recommendation: proceed to update." << std::endl;
    } else if (a == 1 && d == 0) {
        std::cout << "Current driver is not compatible with the new firmware.  " << std::endl
                  << "Recommendation: Update driver and then update the firmware." << std::endl;
    } else if (a == 0 && driverOk) {
        std::cout << "Current management tools are not compatible with the new firmware." << std::endl
                  << "Recommendation: Update tools and then update the firmware." << std::endl;
    } else if (a == 0 && d == 0) {
        std::cout << "Neither management tools nor drive are compatible with the new firmware." << std::endl
                  << "Recommendation: Update tools and driver and then update the firmware." << std::endl;
    } else {
        // Any other pairing, such as a = 2 or d = 3, prints both codes and returns -1, so
        // updateFirmware downloads nothing.
        std::cout << "Failed firmware image compatibility check [API: " << a << ", DRV: " << d << "].\n"
                  << std::flush;
        return -1;
    }
    std::cout << std::endl;
    return 0;
}
