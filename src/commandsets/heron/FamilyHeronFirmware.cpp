// Firmware images of the newer families: the header check against the
// controller, its driver and this access interface, the diagnostic print of
// that check, and the chunked download under the controller lock.
#include <cstdio>
#include <new>
#include <vector>

#include "api/os/OsInterface.h"
#include "base/ApiErrors.h"
#include "base/Bytes.h"
#include "base/FirmwareImage.h"
#include "base/LastError.h"
#include "commandsets/CommandSetSupport.h"
#include "commandsets/heron/FamilyHeron.h"
#include "platform/Platform.h"

namespace {

// The parameter of the controller info table that holds the architecture id, which is compared
// with the image header's.
constexpr int kArchitectureParameter = 14;
// The controller code of an image the download refuses.
constexpr std::uint32_t kImageChecksumError = 564;
// The text placed in the report's API version field.
constexpr const char* kApiVersion = "2.05.00.009";

bool inRange(std::uint16_t value, std::uint16_t lowest, std::uint16_t highest)
{
    // Both ends are inclusive: with lowest 5 and highest 9, both 5 and 9 are in range.
    return lowest <= value && value <= highest;
}

bool controllerRefused(std::uint32_t code)
{
    // True only when the last error carries both the controller-part and Heron-family flags and
    // has exactly this controller code.
    const LastErrorRecord& r = lastErrorRecord();
    const std::uint32_t heron = kErrorPartController | kErrorFamilyHeron;
    return (r.flags & heron) == heron && r.controllerCode == code;
}

// The two range forms of the diagnostic, for the driver's and the API's SRLs.
void printSrlRange(const char* whose, std::uint16_t lowest, std::uint16_t highest, const FirmwareImageHeader& h)
{
    const unsigned low = h.srlLow(), high = h.srlHigh();
    // The in-range form is printed if either end of the image's SRL range lies in [lowest,
    // highest]. For example, with image 3..6 and range 5..9, 6 is inside.
    if (inRange(h.srlLow(), lowest, highest) || inRange(h.srlHigh(), lowest, highest)) {
        std::printf("cheron: image_check: New image SRL is in range of %s SRL!\n", whose);
        std::printf("    (0x%08X <= 0x%08X <= 0x%08X)\n", unsigned{lowest}, low, unsigned{highest});
        std::printf("                          OR\n");
        std::printf("    (0x%08X <= 0x%08X <= 0x%08X)\n", unsigned{lowest}, high, unsigned{highest});
    } else {
        std::printf("cheron: image_check: New image SRL out of range of %s SRL!\n", whose);
        std::printf("    (0x%08X < 0x%08X) OR (0x%08X < 0x%08X)\n", low, unsigned{lowest}, unsigned{highest}, low);
        std::printf("                              AND\n");
        std::printf("    (0x%08X < 0x%08X) OR (0x%08X < 0x%08X)\n", high, unsigned{lowest}, unsigned{highest}, high);
    }
}

}  // namespace

int FamilyHeron::readDriverCompatibilityRecord(ObjectHandle controller, DriverCompatibilityRecord& record)
{
    HeronCommandPacket packet;
    // The driver's answer is read into a record that was reset first.
    record = DriverCompatibilityRecord();
    return sendRequest(asController(controller), kHeronCompatibilityRecord, packet, record.bytes.data(),
                       DriverCompatibilityRecord::kSize);
}

int FamilyHeron::getFirmwareFileCompatibility(ObjectHandle controller, const char* path, const void* unused,
                                              FirmwareCompatibilityReport& report)
{
    // A file shorter than the header would leave header fields unread.
    std::size_t size = 0;
    // The file must be at least a header long; size receives its actual length.
    if (statFirmwareImage(path, FirmwareImageHeader::kSize, size) != 0) return -1;

    std::vector<std::uint8_t> bytes;
    // Only the header's bytes are read. A nonzero OS error is recorded and turned into -1.
    if (int e = platform().readBinaryFile(path, FirmwareImageHeader::kSize, bytes)) {
        recordOsError(e);
        return -1;
    }
    if (bytes.size() < FirmwareImageHeader::kSize) return failWithApiError(kApiInvalidFirmwareImageSize);
    FirmwareImageHeader header;
    copyBytes(header.bytes.data(), bytes.data(), FirmwareImageHeader::kSize);
    // The length in the header must equal the file size, so a truncated or padded file is rejected
    // before the controller is queried.
    if (header.imageLength() != size) return failWithApiError(kApiInvalidFirmwareImageSize);
    return getFirmwareImageCompatibility(controller, header, static_cast<std::int32_t>(header.imageLength()), unused,
                                         report);
}

int FamilyHeron::getFirmwareImageCompatibility(ObjectHandle controller, const FirmwareImageHeader& header,
                                               std::int32_t length, const void*, FirmwareCompatibilityReport& report)
{
    // The stated length must be non-negative and agree with the header's own length.
    if (length < 0 || header.imageLength() != static_cast<std::uint32_t>(length))
        return failWithApiError(kApiInvalidFirmwareImageSize);
    // The report is reset here, so every later failure returns it zeroed.
    report = FirmwareCompatibilityReport();

    std::uint32_t architecture = 0;
    if (getParameter(controller, &architecture, sizeof architecture, kControllerInfoTable, kArchitectureParameter, 4) !=
        0)
        return -1;
    // The architecture is checked before the magic number, so an image that fails both reports the
    // architecture error.
    if (architecture != header.architecture()) return failWithApiError(kApiIncompatibleFirmwareArchitecture);
    if (header.magic() != kFirmwareImageMagic) return failWithApiError(kApiInvalidFirmwareMagic);

    char running[FirmwareCompatibilityReport::kFirmwareVersionSize] = {};
    if (getFirmwareVersion(controller, running) != 0) return -1;
    DriverCompatibilityRecord driver;
    if (readDriverCompatibilityRecord(controller, driver) != 0) return -1;

    using R = FirmwareCompatibilityReport;
    report.putText(R::kApiVersion, R::kApiVersionSize, kApiVersion, R::kApiVersionSize);
    const std::string driverVersion = driver.version();
    report.putText(R::kDriverVersion, R::kDriverVersionSize, driverVersion.c_str(), driverVersion.size());
    // Set to 1 as soon as the architecture and magic checks have passed; the API and driver fields
    // below are graded separately.
    report.bytes[R::kImageCompatible] = 1;
    report.putText(R::kFirmwareVersion, R::kFirmwareVersionSize, running, sizeof running);
    report.putText(R::kImageVersion, R::kImageVersionSize,
                   reinterpret_cast<const char*>(&header.bytes[FirmwareImageHeader::kVersion]),
                   FirmwareImageHeader::kVersionSize);

    const std::uint16_t low = header.srlLow(), high = header.srlHigh();
    // The API is compatible if either end of the image's SRL range falls inside the API's range.
    report.bytes[R::kApiCompatible] =
        inRange(low, kApiSrlLowest, kApiSrlHighest) || inRange(high, kApiSrlLowest, kApiSrlHighest) ? 1 : 0;
    // Tests whether the two ranges intersect. For image 3..6 and driver 5..9, the driver's lowest
    // value 5 lies in 3..6, so they overlap.
    const bool overlap = inRange(driver.srlLowest(), low, high) || inRange(low, driver.srlLowest(), driver.srlHighest());
    std::uint8_t driverCompatible = overlap ? 1 : 0;
    const std::uint16_t image[3] = {high, header.wordA(), header.wordB()};
    const std::uint16_t running3[3] = {driver.srl(), driver.wordA(), driver.wordB()};
    // The triples are compared from the first element onward and only the first difference counts.
    // For image {7,1,0} against {7,0,5}, 1 > 0 gives 2; a smaller image value keeps the overlap
    // result.
    for (int i = 0; i < 3; ++i) {
        if (image[i] == running3[i]) continue;
        if (image[i] > running3[i]) driverCompatible = 2;
        break;
    }
    report.bytes[R::kDriverCompatible] = driverCompatible;
    return 0;
}

int FamilyHeron::checkFirmwareImage(ObjectHandle controller, const std::uint8_t* image, std::int32_t size)
{
    // The buffer must hold at least a full header before it is copied.
    if (!image || size < static_cast<std::int32_t>(FirmwareImageHeader::kSize))
        return failWithApiError(kApiInvalidFirmwareImageSize);
    FirmwareImageHeader header;
    copyBytes(header.bytes.data(), image, FirmwareImageHeader::kSize);
    return image_check(controller, header);
}

int FamilyHeron::image_check(ObjectHandle controller, const FirmwareImageHeader& header)
{
    // Mismatches are only printed. This check returns -1 only when the architecture or driver
    // record cannot be read.
    if (header.magic() == kFirmwareImageMagic)
        std::printf("cheron: image_check: magic number is OK! (0x%08X = 0x%08X)\n", header.magic(), kFirmwareImageMagic);
    else
        std::printf("cheron: image_check: magic number is 0x%08X, expected 0x%08X\n", header.magic(), kFirmwareImageMagic);

    std::uint32_t architecture = 0;
    if (getParameter(controller, &architecture, sizeof architecture, kControllerInfoTable, kArchitectureParameter, 4) !=
        0)
        return -1;
    if (architecture == header.architecture())
        std::printf("cheron: image_check: arch ID is OK! (0x%08X = 0x%08X)\n", header.architecture(), architecture);
    else
        std::printf("cheron: image_check: arch ID is 0x%08X, expected 0x%08X\n", header.architecture(), architecture);

    DriverCompatibilityRecord driver;
    if (readDriverCompatibilityRecord(controller, driver) != 0) return -1;
    printSrlRange("driver's", driver.srlLowest(), driver.srlHighest(), header);
    printSrlRange("API's", kApiSrlLowest, kApiSrlHighest, header);
    // Flushes stdout so that all the diagnostic lines are written before the call returns.
    std::fflush(stdout);
    return 0;
}

int FamilyHeron::downloadFirmwareImage(ObjectHandle controller, const std::uint8_t* image, std::int32_t length)
{
    if (!image || length < 1) return failWithApiError(kApiInvalidFirmwareImageSize);
    // A retry happens at most once, and its result is returned as it is.
    const int result = downloadPass(controller, image, static_cast<std::uint32_t>(length));
    // A checksum error may be a damaged transfer: the whole image once more.
    if (result != 0 && controllerRefused(kImageChecksumError))
        return downloadPass(controller, image, static_cast<std::uint32_t>(length));
    return result;
}

int FamilyHeron::downloadPass(ObjectHandle controller, const std::uint8_t* image, std::uint32_t length)
{
    const ObjectHandle c = asController(controller);
    int fd = -1;
    if (OsInterface::openController(c, fd) != 0) return -1;
    // The lock's time argument grows with the image: 300000 bytes gives 292 × 1000 = 292000, and
    // an image under 1024 bytes gives 0.
    if (lockController(c, (length / 1024) * 1000) != 0) {
        OsInterface::closeController(fd);
        return -1;
    }
    // The chunk buffer is allocated only after the lock is held, so a failed allocation must
    // unlock and close, in that order.
    std::vector<std::uint8_t> chunk;
    try {
        chunk.resize(kFirmwareChunk);
    } catch (const std::bad_alloc&) {
        unlockController(c);
        OsInterface::closeController(fd);
        return failWithApiError(kApiMemoryAllocationFailed);
    }
    int result = 0;
    // The loop stops after the first failed send. An image of 2 × kFirmwareChunk + 100 bytes takes
    // three sends, and the last one is 100 bytes.
    for (std::uint32_t at = 0; at < length && result == 0; at += kFirmwareChunk) {
        const std::uint32_t size = length - at < kFirmwareChunk ? length - at : kFirmwareChunk;
        copyBytes(chunk.data(), image + at, size);
        HeronDriverHeader header;
        header.setControlCode(kHeronFirmwareCommand);
        HeronCommandPacket packet = makeCommand(kDownloadOpcode, commandSize(2));
        putU16(&packet.command()[HeronCommandPacket::kCount], kDownloadCount);
        // A send that fails with kNextBufferExpected counts as success, since the controller is
        // waiting for the next chunk.
        if (OsInterface::sendHeronCommand(fd, header, packet, chunk.data(), size, 0, 255) != 0 &&
            !controllerRefused(kNextBufferExpected))
            result = -1;
    }
    // The unlock's own outcome does not change the download's, nor its error.
    const LastErrorRecord kept = lastErrorRecord();
    unlockController(c);
    // After a successful download, the error record is left as the unlock set it.
    if (result != 0) lastErrorRecord() = kept;
    // The controller is closed last, after the lock is released.
    OsInterface::closeController(fd);
    return result;
}
