// A port's drive performance statistics: the instantaneous sample, the
// running average, the response-time histogram, the long command times and
// the extended counters, and clearing them.
#include <cstdio>
#include <ctime>
#include <iostream>
#include <vector>

#include "api/qv_api.h"
#include "base/FailedRead.h"
#include "base/LittleEndian.h"
#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "model/Port.h"
#include "text/ShellServices.h"
#include "text/WholeLine.h"

namespace {

// Each long-command record is 40 bytes: the start and end counters at offsets 12 and 16, the date
// in seconds at 20, and 16 command bytes at 24 to 39, as showLongCommandTimes reads them.
constexpr std::size_t kLongStatsRecordSize = 40;
// The long-command buffer; a controller naming more records is held to it.
constexpr std::uint32_t kLongRecordCapacity = 1000;
// 37 bins with an upper bound, plus one last open-ended bin shown as "10000+".
constexpr int kHistogramBins = 38;
// The largest value that fits in 8 digits; larger extended counters print as "########".
constexpr std::uint32_t kExtendedLimit = 99999999;

std::string num(std::uint32_t value, int width)
{
    return ShellServices::padColumn(static_cast<unsigned>(value), width);
}

// The upper bound in ms of histogram bins 1 to 37.
unsigned binBound(int bin)
{
    // Four ranges: bins 1 to 10 give 1 to 10 ms, 11 to 19 give 20 to 100, 20 to 28 give 200 to
    // 1000, and 29 to 37 give 2000 to 10000. For example, bin 11 is (11-9)*10 = 20 and bin 29 is
    // (29-27)*1000 = 2000.
    if (bin <= 10) return static_cast<unsigned>(bin);
    if (bin <= 19) return static_cast<unsigned>(bin - 9) * 10;
    if (bin <= 28) return static_cast<unsigned>(bin - 18) * 100;
    return static_cast<unsigned>(bin - 27) * 1000;
}

std::string dateText(std::uint32_t seconds)
{
    // Seconds are taken as UTC through gmtime_r. Zero, or a time that cannot be broken down or
    // formatted, prints the all-zero date.
    if (seconds == 0) return "0000-00-00 00:00:00";
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    char text[32] = {};
    if (gmtime_r(&t, &parts) == nullptr || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts) == 0)
        return "0000-00-00 00:00:00";
    return text;
}

// The difference is taken in whole microseconds before it is scaled: single
// precision would lose the microseconds of counters above 2^24.
std::string responseText(std::uint32_t start, std::uint32_t end)
{
    // When end is below start the counter has wrapped, and the complement of start - end is used.
    // Example: start 5000 and end 6495 give 1495 microseconds, which %06.3f prints as "01.495".
    const std::uint32_t micros = end < start ? ~(start - end) : end - start;
    char text[32];
    std::snprintf(text, sizeof text, "%06.3f", static_cast<double>(micros) / 1000.0);
    return text;
}

}  // namespace

void Port::showStatsCommand(std::stringstream& words)
{
    // No words after the verb shows the instantaneous sample with its header. Each type= word
    // prints its own table in turn, and help or ? prints help while the loop goes on.
    words >> std::ws;
    if (words.eof()) {
        showStats("inst", true);
        return;
    }
    static const char* const kTypes[] = {"inst", "ra", "raondisk", "lct", "lctondisk", "histdata", "histdataondisk",
                                         "ext"};
    std::string word;
    while (words >> word) {
        if (word == "help" || word == "?") {
            shellServices()->getHelp()->printPortShowHelp("dpmstat");
            continue;
        }
        bool known = false;
        // compare on a word shorter than five characters simply mismatches. So a bare "ra", or
        // type= with an unlisted name, throws, after the words before it have already printed.
        if (word.compare(0, 5, "type=") == 0)
            for (const char* type : kTypes) known = known || word.substr(5) == type;
        if (!known) throw QV_Exception(kCliInvalidPerformanceStatisticsType);
        showStats(word.substr(5), true);
    }
}

void Port::clearStatsCommand(std::stringstream& words)
{
    // No words clears the running average. Only ra, lct and ext are accepted, each as a full type=
    // word; anything else throws.
    words >> std::ws;
    if (words.eof()) {
        clearStats("ra");
        return;
    }
    std::string word;
    while (words >> word) {
        if (word == "help" || word == "?") {
            shellServices()->getHelp()->printPortSetHelp("dpmstat");
            continue;
        }
        if (word != "type=ra" && word != "type=lct" && word != "type=ext") throw QV_Exception(kCliInvalidPortSetCommand);
        clearStats(word.substr(5));
    }
}

void Port::showStats(const std::string& type, bool withHeader)
{
    if (type == "inst") return showInstantStats(withHeader);
    if (type == "ra") return showRunningAverage(0, withHeader);
    if (type == "raondisk") return showRunningAverage(1, withHeader);
    if (type == "lct") return showLongCommandTimes(0, withHeader);
    if (type == "lctondisk") return showLongCommandTimes(1, withHeader);
    if (type == "histdata") return showHistogram(0, withHeader);
    if (type == "histdataondisk") return showHistogram(1, withHeader);
    if (type == "ext") return showExtendedStats(withHeader);
    throw QV_Exception(kCliInvalidPerformanceStatisticsType);
}

void Port::clearStats(const std::string& kind)
{
    if (kind == "ext") {
        // A clear the controller was never asked for is a failure, not an
        // answer: only a "no" reads as no support.
        std::int32_t supported = 0;
        // A failed support query throws. Only a successful answer of 0 prints the not-supported
        // notice and returns without clearing.
        if (qv_is_extended_drive_statistics_supported(controller.getHandle(), supported) != 0) {
            Controller::throwLastError();
        }
        if (supported == 0) {
            std::cout << " ... \nExtended drive statistics is not supported for this controller type/model.\n";
            return;
        }
    }
    // The code passed to the clear is 0 for ra, 1 for lct and 2 for ext. The closing note applies
    // only to code 0, whose clear also empties the histogram.
    std::int32_t code = 0;
    if (kind == "ra") {
        std::cout << "Clearing Drive Performance Monitor running average data on";
    } else if (kind == "lct") {
        code = 1;
        std::cout << "Clearing Drive Performance Monitor long command times data on ";
    } else {
        code = 2;
        std::cout << "Clearing Performance Monitor extended drive statistics on ";
    }
    // The flush puts the label on screen before the controller call, which then finishes the line
    // with Failed. or Done.
    std::cout << path << " ... " << std::flush;
    if (qv_clear_drive_perf_stats(handle, code, 0) != 0) {
        std::cout << "Failed." << std::endl;
        Controller::throwLastError();
    }
    std::cout << "Done." << std::endl;
    if (code == 0) std::cout << "Please note this clears the Running Average and Histogram data." << std::endl;
}

bool Port::showStatsPrefix(bool withStatus)
{
    std::uint8_t status = 0;
    if (qv_get_drive_status(handle, status) != 0) Controller::throwLastError();
    // With status requested, a port whose status is below 0x80 prints its name, status text and a
    // "-" unit, then returns false so the caller fills the remaining columns.
    if (withStatus && status < 0x80) {
        std::cout << ShellServices::padColumn(name, 7)
                  << ShellServices::padColumn(Controller::getDriveStatusText(status), 17)
                  << ShellServices::padColumn("-", 7);
        return false;
    }
    std::string unitText, membershipText;
    // unread is true only when the membership read fails and noteUnreadable reports it.
    const bool unread =
        getUnitMembership(unitText, membershipText) != 0 && noteUnreadable(path, RefusalMeans::Failure);
    std::cout << ShellServices::padColumn(name, 7);
    if (!withStatus) return true;
    // At status 0xFF, the unit's membership text replaces the status when the membership was
    // unread, or when the unit text is longer than one character and not "u?". The return value
    // says whether a unit was named, that is, whether the text is anything other than "-".
    const bool showUnitStatus = status == 0xFF && (unread || (unitText.size() > 1 && unitText != "u?"));
    std::cout << ShellServices::padColumn(showUnitStatus ? membershipText : Controller::getDriveStatusText(status), 17)
              << ShellServices::padColumn(unitText, 7);
    return unitText != "-";
}

void Port::showStatsHeader()
{
    std::cout << std::endl
              << "                               Queue           Xfer         Resp" << std::endl
              << "Port   Status           Unit   Depth   IOPs    Rate(MB/s)   Time(ms)" << std::endl
              << std::string(69, '-') << std::endl;
}

void Port::showStatsPrefixHeader()
{
    std::cout << std::endl
              << std::string(30, ' ') << std::endl
              << "Port   Status           Unit   " << std::endl
              << std::string(30, '-') << std::endl;
}

void Port::showLongCommandTimesHeader()
{
    std::cout << std::endl
              << std::endl
              << "                     Resp" << std::endl
              << "Date       Time      Time(ms) --------- CDB / ATA Task File (hex) -----------" << std::endl
              << std::string(78, '-') << std::endl;
}

void Port::showHistogramHeader()
{
    std::cout << std::endl
              << std::endl
              << "Bin     Response Time(ms)      IO Count" << std::endl
              << std::string(47, '-') << std::endl;
}

void Port::showExtendedStatsHeader()
{
    std::cout << std::endl
              << "                  Sectors                            Commands           " << std::endl
              << "       -----------------------------  ----------------------------------------" << std::endl
              << "Port   Read      Write     Write-FUA  Read      Write     Write-FUA  Flush" << std::endl
              << std::string(78, '-') << std::endl;
}

// The instantaneous sample is showSampleStats with copy -1; running averages pass copy 0, or 1 for
// raondisk.
void Port::showInstantStats(bool withHeader) { showSampleStats(-1, withHeader); }

void Port::showRunningAverage(int copy, bool withHeader) { showSampleStats(copy, withHeader); }

void Port::showSampleStats(int copy, bool withHeader)
{
    if (withHeader) showStatsHeader();
    const WholeLine row;
    // In family 8 without a header, ports below 0x80 print nothing. In other cases, a port that
    // showStatsPrefix rejects gets four dashes.
    if (controller.getFamilyCode() == 8 && !withHeader) {
        // The newest family's listing leaves out ports without a drive.
        std::uint8_t status = 0;
        if (qv_get_drive_status(handle, status) != 0) Controller::throwLastError();
        if (status < 0x80) return;
        showStatsPrefix(true);
    } else if (!showStatsPrefix(true)) {
        std::cout << ShellServices::padColumn("-", 8) << ShellServices::padColumn("-", 8)
                  << ShellServices::padColumn("-", 13) << ShellServices::padColumn("-", 10) << std::endl;
        return;
    }
    std::uint32_t sample[4] = {};
    // The sample fills the columns out of index order: sample[3] is queue depth, sample[0] is
    // IOPs, sample[1] is divided by 1024 for MB/s (2048 gives 2.000), and sample[2] is response
    // time.
    const int result =
        copy < 0 ? qv_get_drive_instant_stats(handle, sample) : qv_get_drive_running_average(handle, sample, copy);
    if (result != 0) Controller::throwLastError();
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.3f", static_cast<double>(static_cast<float>(sample[1]) / 1024.0f));
    std::cout << num(sample[3], 8) << num(sample[0], 8) << ShellServices::padColumn(rate, 13) << num(sample[2], 10)
              << std::endl;
}

void Port::showHistogram(int copy, bool withHeader)
{
    if (withHeader) {
        showStatsPrefixHeader();
        showStatsPrefix(true);
        showHistogramHeader();
    }
    // bins[0] to bins[36] feed bins 1 to 37, with binBound as their limit; bins[37] is bin 38.
    std::uint32_t bins[kHistogramBins] = {};
    if (qv_get_drive_histogram(handle, bins, copy) != 0) Controller::throwLastError();
    for (int bin = 1; bin < kHistogramBins; ++bin)
        std::cout << num(static_cast<std::uint32_t>(bin), 8) << num(binBound(bin), 23) << num(bins[bin - 1], 13)
                  << std::endl;
    std::cout << num(kHistogramBins, 8) << ShellServices::padColumn("10000+", 23) << num(bins[kHistogramBins - 1], 13)
              << std::endl;
}

void Port::showLongCommandTimes(int copy, bool withHeader)
{
    std::uint8_t config[28] = {};
    std::uint32_t count = 0;
    // Without a descriptor (the older family) the read itself reports why.
    const bool described = controller.getPerfMonitorConfig(config) == 0;
    if (described) {
        // The record count is the 16-bit value at byte 14 of the 28-byte descriptor. A count of 0
        // prints nothing, header included, and a count above 1000 is held to 1000 so it fits the
        // buffer.
        count = getU16(config + 14);
        if (count == 0) return;
        if (count > kLongRecordCapacity) count = kLongRecordCapacity;
    }
    // The buffer always has room for the full 1000 records, whatever count is asked for.
    std::vector<std::uint8_t> records(kLongRecordCapacity * kLongStatsRecordSize, 0);
    if (qv_get_drive_long_command_times(handle, records.data(), static_cast<std::int32_t>(count), copy) != 0)
        Controller::throwLastError();
    // Without a header, inUnit stays false, so each record prints only its date and dashes.
    bool inUnit = false;
    if (withHeader) {
        showStatsPrefixHeader();
        inUnit = showStatsPrefix(true);
        showLongCommandTimesHeader();
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t* record = &records[i * kLongStatsRecordSize];
        std::cout << ShellServices::padColumn(dateText(getU32(record + 20)), 21);
        if (!inUnit) {
            std::cout << ShellServices::padColumn("-", 9) << ShellServices::padColumn("-", 47) << std::endl;
            continue;
        }
        // The response time comes from the counters at offsets 12 and 16; the 16 bytes from offset
        // 24 print as two-digit hex columns.
        std::cout << ShellServices::padColumn(responseText(getU32(record + 12), getU32(record + 16)), 9);
        for (int b = 24; b < 40; ++b) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02x", record[b]);
            std::cout << ShellServices::padColumn(hex, 3);
        }
        std::cout << std::endl;
    }
}

void Port::showExtendedStats(bool withHeader)
{
    // An unsupported controller prints the notice instead of a row.
    if (!controller.extendedStatsSupported()) {
        std::cout << "Extended drive statistics is not supported for this controller type/model.\n";
        return;
    }
    std::uint8_t status = 0;
    // statusRead is false only when the status read fails and noteUnreadable reports it. In family
    // 8 listings without a header, a readable status below 0x80 skips the port.
    const bool statusRead = qv_get_drive_status(handle, status) == 0 || !noteUnreadable(path, RefusalMeans::NoDrive);
    if (withHeader)
        showExtendedStatsHeader();
    else if (controller.getFamilyCode() == 8 && statusRead && status < 0x80)
        return;
    const WholeLine row;
    // The prefix here prints only the port name. The seven counters follow in widths 10, 10, 11,
    // 10, 10, 11 and 10.
    showStatsPrefix(false);
    std::uint32_t stats[7] = {};
    if (qv_get_drive_extended_stats(handle, stats) != 0) Controller::throwLastError();
    static const int kWidths[7] = {10, 10, 11, 10, 10, 11, 10};
    for (int i = 0; i < 7; ++i)
        std::cout << (stats[i] > kExtendedLimit ? ShellServices::padColumn("########", kWidths[i])
                                                : num(stats[i], kWidths[i]));
    std::cout << std::endl;
}
