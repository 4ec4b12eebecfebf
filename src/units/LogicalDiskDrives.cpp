// The drive lists of unit commands: the "p" list grammar and the checks that
// every named drive can be used.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "api/qv_api.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "text/CommandWords.h"
#include "units/LogicalDisk.h"

namespace {

// A drive handle takes ports 0 to 127, and a request at most 128 drives; a
// larger number is refused, never cut to its low bits onto another drive.
constexpr std::uint32_t kHighestPort = 127;
constexpr std::size_t kMaxDrives = 128;

// The leading digits of text from at; a number beyond any port is refused
// as soon as it is seen, so no value wraps.
std::uint32_t readPort(const std::string& text, std::size_t at)
{
    std::uint32_t value = 0;
    for (; at < text.size() && isDecimalDigit(text[at]); ++at) {
        value = value * 10 + static_cast<std::uint32_t>(text[at] - '0');
        if (value > kHighestPort) throw QV_Exception(kCliInvalidDrives);
    }
    return value;
}

}  // namespace

int LogicalDisk::parseDriveList(const std::string& word)
{
    if (word.size() < 2 || !isDecimalDigit(word[1])) throw QV_Exception(kCliInvalidDrives);
    const std::string list = word.substr(1);
    if (list.find_first_not_of(":-0123456789") != std::string::npos) throw QV_Exception(kCliInvalidDrives);
    const char last = list.back();
    if (last == ':' || last == '-') throw QV_Exception(kCliInvalidDrives);
    for (const char* pair : {"::", "--", ":-", "-:"}) {
        if (list.find(pair) != std::string::npos) throw QV_Exception(kCliInvalidDrives);
    }
    std::vector<std::uint32_t> added;
    std::size_t from = 0;
    for (int items = 0; items < 128 && from <= list.size(); ++items) {
        const std::size_t colon = list.find(':', from);
        const std::string item = list.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
        const std::uint32_t low = readPort(item, 0);
        const std::size_t dash = item.find('-');
        if (dash == std::string::npos) {
            added.push_back(low);
        } else {
            const std::uint32_t high = readPort(item, dash + 1);
            if (high <= low) {
                std::cout << "Disks specified in a range must be in ascending order.\n";
                throw QV_Exception(kCliInvalidDrives);
            }
            if (ports.size() + added.size() + (high - low + 1) > kMaxDrives) throw QV_Exception(kCliInvalidDrives);
            for (std::uint32_t p = low; p <= high; ++p) added.push_back(p);
        }
        if (ports.size() + added.size() > kMaxDrives) throw QV_Exception(kCliInvalidDrives);
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    ports.insert(ports.end(), added.begin(), added.end());
    std::sort(ports.begin(), ports.end());
    const auto end = std::unique(ports.begin(), ports.end());
    const bool repeated = end != ports.end();
    ports.erase(end, ports.end());
    if (repeated) throw QV_Exception(kCliIdAlreadyInUse);
    return 1;
}

int LogicalDisk::checkDrives()
{
    Controller& c = getController();
    const int family = c.getFamilyCode();
    if (family == 8) {
        const std::string limit = c.getMaxDrivesPerUnit();
        if (!limit.empty() && isDecimalDigit(limit[0]) && ports.size() > std::stoul(limit)) throw QV_Exception(kCliTooManyDrivesForUnit);
    }
    std::vector<std::uint32_t> unusable;
    int unitInterface = 0;  // 1 SATA, 2 SAS
    for (std::uint32_t port : ports) {
        ObjectHandle drive;
        if (qv_make_drive_handle(static_cast<std::uint8_t>(c.getNumber()), static_cast<std::uint8_t>(port), drive) != 0) {
            Controller::throwLastError();
        }
        std::uint8_t status = 0;
        if (qv_get_drive_status(drive, status) != 0) Controller::throwLastError();
        const bool empty = (status & 0x80) == 0;
        if (empty) unusable.push_back(port);
        if (family == 6 || family == 8) {
            // A port without a drive has no parameters to read: its refusal
            // is no error of its own, the port is listed already.
            std::uint8_t flags = 0;
            if (qv_get_drive_flags(drive, flags) != 0) {
                if (!empty) Controller::throwLastError();
            } else if (flags & 0x01) {
                unusable.push_back(port);
            }
        }
        if (family == 8 && !empty) {
            std::uint8_t type = 0;
            if (qv_get_drive_interface_type(drive, type) != 0) Controller::throwLastError();
            const int kind = (type == 1 || type == 5) ? 1 : (type == 3 || type == 7) ? 2 : 0;
            if (kind != 0) {
                if (unitInterface == 0) unitInterface = kind;
                if (kind != unitInterface) throw QV_Exception(kCliMixedSataAndSasNotSupported);
                if (kind == 2 && typeCode == 15) throw QV_Exception(kCliJbodWithSasDriveNotSupported);
            }
        }
    }
    if (!unusable.empty()) {
        std::cout << "The following drive(s) cannot be used [";
        for (std::size_t i = 0; i < unusable.size(); ++i) std::cout << (i ? ", " : "") << unusable[i];
        std::cout << "].\n";
        throw QV_Exception(kCliInvalidDrives);
    }
    return 1;
}
