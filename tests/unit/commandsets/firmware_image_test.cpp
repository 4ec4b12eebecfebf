// Firmware images through the access interface against the simulated
// firmware: the compatibility report's flags and texts, the refusals, the
// chunked and locked download of the newer families with its 561 and 564
// rules, the older families' single command, the file reading and its log
// line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "api/ManagementLog.h"
#include "api/qv_api.h"
#include "support/ApiHandles.h"
#include "base/LastError.h"
#include "sim/FlashImage.h"
#include "sim/TestSupport.h"

namespace {

// Control codes for the heron driver's lock, unlock and command requests. They are found at the
// start of each request buffer.
constexpr std::uint32_t kLockCode = 0x106;
constexpr std::uint32_t kUnlockCode = 0x107;
constexpr std::uint32_t kCommandCode = 0x108;

using apitest::controller;

// Copies only as many bytes as both the header and the image have. A short image leaves the
// remaining header bytes at their defaults.
FirmwareImageHeader headerOf(const std::vector<std::uint8_t>& image)
{
    FirmwareImageHeader h;
    for (std::size_t i = 0; i < h.bytes.size() && i < image.size(); ++i) h.bytes[i] = image[i];
    return h;
}

// Controller 0 on the newer driver (architecture 4) with the given driver
// record, controller 1 on the older driver.
class FirmwareImages : public ::testing::Test {
protected:
    // The record passed in becomes the heron controller's driver parameters. Faults apply to the
    // whole machine. Each call installs a fresh machine, so tests that loop start every case from
    // clean state.
    void install(const std::string& driver = "{}", const std::string& faults = "[]")
    {
        sim::installMachine(R"({"controllers": [
            {"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 4}, "driver": )" +
                            driver + R"(}},
            {"driver": "qv-classic", "host": 1}], "faults": )" + faults + "}");
        ControllerList list;
        ASSERT_EQ(qv_get_controller_list(list), 0);
    }
    // Every test checks at its end that no simulated device was left open.
    void TearDown() override { EXPECT_EQ(sim::simPlatform().openCount(), 0u); }

    // The newer driver requests of one control code, in order.
    static std::vector<sim::Request> heron(std::uint32_t code)
    {
        std::vector<sim::Request> out;
        for (const auto& r : sim::simPlatform().requests("ioctl"))
            if (r.request == code) out.push_back(r);
        return out;
    }
    // Data lengths of the download commands (opcode 0x56) sent so far.
    static std::vector<std::uint32_t> chunks()
    {
        std::vector<std::uint32_t> out;
        // The opcode sits at offset 128 of the command area, which begins at 512. The data length
        // is the word at offset 20 of the request.
        for (const auto& r : heron(kCommandCode))
            if (r.in[512 + 128] == 0x56) out.push_back(getU32(&r.in[20]));
        return out;
    }
    static std::string errorText() { return lastErrorRecord().text; }

    // Filled in by the compatibility calls, and filled with marker bytes before refusal cases.
    FirmwareCompatibilityReport report;
    ObjectHandle c0 = controller(0);
    ObjectHandle c1 = controller(1);
};

TEST_F(FirmwareImages, ReportFlagsFromTheSrlRanges)
{
    struct Case {
        std::uint16_t low, high, wordA, wordB;
        const char* driver;
        int api, drv;
    } cases[] = {
        {23, 23, 0, 0, R"({"srlLowest": 24, "srlHighest": 29, "srl": 29})", 0, 0},
        {30, 30, 0, 0, R"({"srlLowest": 24, "srlHighest": 29, "srl": 29})", 0, 2},
        {24, 24, 0, 0, R"({"srlLowest": 24, "srlHighest": 29, "srl": 29})", 1, 1},
        {29, 29, 0, 0, R"({"srlLowest": 24, "srlHighest": 29, "srl": 29})", 1, 1},
        {5, 9, 0, 0, R"({"srlLowest": 7, "srlHighest": 12, "srl": 12})", 0, 1},
        {5, 6, 0, 0, R"({"srlLowest": 7, "srlHighest": 12, "srl": 12})", 0, 0},
        {5, 10, 1, 5, R"({"srlLowest": 7, "srlHighest": 12, "srl": 10, "wordA": 1, "wordB": 4})", 0, 2},
        {5, 10, 1, 4, R"({"srlLowest": 7, "srlHighest": 12, "srl": 10, "wordA": 1, "wordB": 4})", 0, 1},
        {3, 4, 1, 4, R"({"srlLowest": 7, "srlHighest": 12, "srl": 4, "wordA": 1, "wordB": 3})", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high) + " against " + c.driver);
        install(c.driver);
        sim::ImageFields fields;
        fields.srlLow = c.low, fields.srlHigh = c.high, fields.wordA = c.wordA, fields.wordB = c.wordB;
        const auto image = sim::buildImage(fields);
        // The image length is 4096 for every case, so only the header fields differ.
        ASSERT_EQ(qv_get_firmware_image_compatibility(c0, headerOf(image), 4096, nullptr, report), 0) << errorText();
        EXPECT_EQ(report.apiCompatible(), c.api);
        EXPECT_EQ(report.driverCompatible(), c.drv);
        EXPECT_EQ(report.imageCompatible(), 1);
    }
}

TEST_F(FirmwareImages, ReportTextsEndWithinTheirFields)
{
    // A driver version that fills its 38 bytes with no terminator, and an
    // image version of all 16 bytes.
    const std::string v38(38, 'D');
    install(R"({"version": ")" + v38 + R"("})");
    sim::ImageFields fields;
    fields.version = "0123456789ABCDEF";
    const auto image = sim::buildImage(fields);
    ASSERT_EQ(qv_get_firmware_image_compatibility(c0, headerOf(image), 4096, nullptr, report), 0);
    EXPECT_EQ(report.driverVersion(), v38);
    EXPECT_EQ(report.imageVersion(), "0123456789ABCDEF");
    // The byte after the image version's 16 bytes is zero, so the text ends inside the report.
    EXPECT_EQ(report.bytes[FirmwareCompatibilityReport::kImageVersion + 16], 0);
    EXPECT_EQ(report.apiVersion(), "2.05.00.009");
    EXPECT_EQ(report.firmwareVersion(), "FH4X 3.04.00.005");
}

TEST_F(FirmwareImages, RefusalsLeaveTheReportZeroOrUntouched)
{
    install();
    struct Case {
        sim::ImageFields fields;
        std::int32_t length;
        std::uint32_t api;
    };
    sim::ImageFields arch, magic;
    arch.architecture = 7;
    magic.magic = 0x12345678;
    // A length of 4095 gives code 102, architecture 7 gives code 104, and a bad magic number gives
    // code 103.
    const Case cases[] = {{sim::ImageFields(), 4095, 102}, {arch, 4096, 104}, {magic, 4096, 103}};
    for (const Case& c : cases) {
        report.bytes.fill(0xEE);
        EXPECT_EQ(qv_get_firmware_image_compatibility(c0, headerOf(sim::buildImage(c.fields)), c.length, nullptr, report),
                  -1);
        EXPECT_EQ(lastErrorRecord().apiCode, c.api);
        // A length mismatch is found before the report is touched.
        EXPECT_EQ(report.bytes[0], c.api == 102 ? 0xEE : 0);
    }
    // The older family has no report.
    EXPECT_EQ(qv_get_firmware_image_compatibility(c1, headerOf(sim::buildImage({})), 4096, nullptr, report), -1);
    // The classic controller refuses the report with API code 2.
    EXPECT_EQ(lastErrorRecord().apiCode, 2u);
}

TEST_F(FirmwareImages, NewerDownloadSendsChunksUnderTheLock)
{
    struct Case {
        std::size_t size;
        std::vector<std::uint32_t> chunks;
        std::uint32_t timeout;
    } cases[] = {
        {8192 * 3, {8192, 8192, 8192}, 24000},
        {8192 * 3 + 1, {8192, 8192, 8192, 1}, 24000},
        {1023, {1023}, 0},
        {5000, {5000}, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        install();
        sim::ImageFields fields;
        fields.size = c.size;
        const auto image = sim::buildImage(fields);
        ASSERT_EQ(qv_download_firmware_image(c0, image.data(), static_cast<std::int32_t>(image.size())), 0)
            << errorText();
        EXPECT_EQ(chunks(), c.chunks);
        // The whole download takes the lock once and releases it once, whatever the number of
        // chunks.
        ASSERT_EQ(heron(kLockCode).size(), 1u);
        EXPECT_EQ(getU32(&heron(kLockCode)[0].in[1536]), c.timeout);
        EXPECT_EQ(heron(kUnlockCode).size(), 1u);
        for (const auto& r : heron(kCommandCode)) {
            if (r.in[512 + 128] != 0x56) continue;
            // Every download command has word count 5 and the value 8 at offset 6 of its command.
            EXPECT_EQ(r.in[512 + 128 + 1], 5);  // 2 and three address words
            EXPECT_EQ(getU16(&r.in[512 + 128 + 6]), 8);
        }
    }
}

TEST_F(FirmwareImages, ChecksumErrorRepeatsThePassOnce)
{
    // The first try of opcode 86 fails with 564 once. In the second fault, it fails on two tries
    // in a row.
    const char* once = R"([{"call": "controller", "opcode": 86, "error": 564, "nth": 1, "count": 1}])";
    const char* twice = R"([{"call": "controller", "opcode": 86, "error": 564, "nth": 1, "count": 2}])";
    sim::ImageFields fields;
    fields.size = 8192 + 100;
    const auto image = sim::buildImage(fields);

    install("{}", once);
    EXPECT_EQ(qv_download_firmware_image(c0, image.data(), static_cast<std::int32_t>(image.size())), 0);
    EXPECT_EQ(heron(kLockCode).size(), 2u);
    EXPECT_EQ(heron(kUnlockCode).size(), 2u);
    // An 8292-byte image is two chunks. The refused first chunk ends the first pass, and the
    // repeat pass sends 8192 and 100.
    EXPECT_EQ(chunks().size(), 3u);  // the refused first chunk, then the whole image

    install("{}", twice);
    EXPECT_EQ(qv_download_firmware_image(c0, image.data(), static_cast<std::int32_t>(image.size())), -1);
    // A second 564 in a row is not repeated again: the call fails with that controller code after
    // two locked passes.
    EXPECT_EQ(lastErrorRecord().controllerCode, 564u);
    EXPECT_EQ(heron(kLockCode).size(), 2u);
    EXPECT_EQ(heron(kUnlockCode).size(), 2u);

    // Any other refusal ends the download at once, the lock released.
    install("{}", R"([{"call": "controller", "opcode": 86, "error": 565, "nth": 2}])");
    EXPECT_EQ(qv_download_firmware_image(c0, image.data(), static_cast<std::int32_t>(image.size())), -1);
    EXPECT_EQ(lastErrorRecord().controllerCode, 565u);
    EXPECT_EQ(chunks().size(), 2u);
    EXPECT_EQ(heron(kUnlockCode).size(), 1u);
}

TEST_F(FirmwareImages, SimulatedFirmwareRefusesWhatItCannotFlash)
{
    sim::ImageFields arch, sum;
    arch.architecture = 5;
    sum.checksumGiven = true;
    sum.checksum = 1;
    install();
    auto image = sim::buildImage(arch);
    // The controller checks architecture 5 against its own 4 and refuses with its own code, not an
    // API code.
    EXPECT_EQ(qv_download_firmware_image(c0, image.data(), 4096), -1);
    EXPECT_EQ(lastErrorRecord().controllerCode, 0x232u);
    image = sim::buildImage(sum);
    // A header checksum that does not match the image is refused with controller code 0x234.
    EXPECT_EQ(qv_download_firmware_image(c0, image.data(), 4096), -1);
    EXPECT_EQ(lastErrorRecord().controllerCode, 0x234u);
    // A zero length is refused with API code 102 before anything reaches the controller.
    EXPECT_EQ(qv_download_firmware_image(c0, image.data(), 0), -1);
    EXPECT_EQ(lastErrorRecord().apiCode, 102u);
}

TEST_F(FirmwareImages, OlderDownloadIsOneCommandAndAcceptsEveryHeader)
{
    install();
    sim::ImageFields fields;
    fields.size = 20000;
    fields.architecture = 3;
    const auto image = sim::buildImage(fields);
    // The classic check passes even with architecture 3.
    EXPECT_EQ(qv_check_firmware_image(c1, image.data(), 20000), 0);
    ASSERT_EQ(qv_download_firmware_image(c1, image.data(), 20000), 0) << errorText();
    std::vector<sim::Request> requests;
    for (const auto& r : sim::simPlatform().requests("ioctl"))
        if (r.in.size() > 512 && r.in[512] == 0x56) requests.push_back(r);
    ASSERT_EQ(requests.size(), 1u);
    // The classic download is one request 31 with the full image. Its length is at offset 0 and
    // the command bytes start at 512.
    EXPECT_EQ(requests[0].request, 31u);
    EXPECT_EQ(getU32(&requests[0].in[0]), 20000u);
    const std::vector<std::uint8_t> head(requests[0].in.begin() + 512, requests[0].in.begin() + 520);
    EXPECT_EQ(head, (std::vector<std::uint8_t>{0x56, 4, 0, 0, 0, 0, 8, 0}));

    // A bad image: the firmware's refusal; "next image buffer expected"
    // counts as taken.
    const auto bad = sim::buildImage({});
    EXPECT_EQ(qv_download_firmware_image(c1, bad.data(), 4096), -1);
    EXPECT_EQ(lastErrorRecord().controllerCode, 0x2DC1u);
    // The fault answers with flags 2 and status 49, which the download counts as success.
    install("{}", R"([{"call": "controller", "request": 31, "opcode": 86, "flags": 2, "status": 49}])");
    EXPECT_EQ(qv_download_firmware_image(c1, bad.data(), 4096), 0);
    // A zero length is still refused with API code 102, even with the fault in place.
    EXPECT_EQ(qv_download_firmware_image(c1, bad.data(), 0), -1);
    EXPECT_EQ(lastErrorRecord().apiCode, 102u);
}

TEST_F(FirmwareImages, ImageCheckPrintsHowTheHeaderCompares)
{
    // The driver range is 7 to 12, and the image range 5 to 6 lies below it. The wrong magic and
    // architecture 8 make every check print a mismatch line.
    install(R"({"srlLowest": 7, "srlHighest": 12})");
    sim::ImageFields fields;
    fields.srlLow = 5, fields.srlHigh = 6, fields.architecture = 8, fields.magic = 0x1;
    const auto image = sim::buildImage(fields);
    testing::internal::CaptureStdout();
    EXPECT_EQ(qv_check_firmware_image(c0, image.data(), 4096), 0);
    // Each range check prints both endpoint comparisons joined by AND. The API's range prints as
    // 0x18 to 0x1D, which is 24 to 29.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "cheron: image_check: magic number is 0x00000001, expected 0xBADDECAF\n"
              "cheron: image_check: arch ID is 0x00000008, expected 0x00000004\n"
              "cheron: image_check: New image SRL out of range of driver's SRL!\n"
              "    (0x00000005 < 0x00000007) OR (0x0000000C < 0x00000005)\n"
              "                              AND\n"
              "    (0x00000006 < 0x00000007) OR (0x0000000C < 0x00000006)\n"
              "cheron: image_check: New image SRL out of range of API's SRL!\n"
              "    (0x00000005 < 0x00000018) OR (0x0000001D < 0x00000005)\n"
              "                              AND\n"
              "    (0x00000006 < 0x00000018) OR (0x0000001D < 0x00000006)\n");

    testing::internal::CaptureStdout();
    // A default image carries SRL 24 to 29. That matches the API range, but it is above the
    // driver's 7 to 12.
    EXPECT_EQ(qv_check_firmware_image(c0, sim::buildImage({}).data(), 4096), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "cheron: image_check: magic number is OK! (0xBADDECAF = 0xBADDECAF)\n"
              "cheron: image_check: arch ID is OK! (0x00000004 = 0x00000004)\n"
              "cheron: image_check: New image SRL out of range of driver's SRL!\n"
              "    (0x00000018 < 0x00000007) OR (0x0000000C < 0x00000018)\n"
              "                              AND\n"
              "    (0x0000001D < 0x00000007) OR (0x0000000C < 0x0000001D)\n"
              "cheron: image_check: New image SRL is in range of API's SRL!\n"
              "    (0x00000018 <= 0x00000018 <= 0x0000001D)\n"
              "                          OR\n"
              "    (0x00000018 <= 0x0000001D <= 0x0000001D)\n");
}

// Files on the real file system, outside the simulated directories.
class FirmwareFiles : public FirmwareImages {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX in place, so the array must be writable and the resulting
        // name is read back from it.
        char pattern[] = "/tmp/qv_fw_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        // Only the three names the tests create are removed before the directory. The missing file
        // is never created.
        for (const char* name : {"image.bin", "empty.bin", "fifo"}) ::unlink((dir + "/" + name).c_str());
        ::rmdir(dir.c_str());
        // The base check for open devices still runs after the files are removed.
        FirmwareImages::TearDown();
    }
    std::string write(const char* name, const std::vector<std::uint8_t>& bytes)
    {
        const std::string path = dir + "/" + name;
        // Writes the bytes in binary mode. The temporary stream is closed before the path is
        // returned.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string dir;
};

TEST_F(FirmwareFiles, EveryFailureBeforeTheDownloadIsRecorded)
{
    install();
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string empty = write("empty.bin", {});
    struct Case {
        std::string path;
        // flags tells which part recorded the error. api and os are the codes expected in that
        // part, with 0 meaning none.
        std::uint32_t flags, api, os;
    } cases[] = {
        {fifo, kErrorPartApi, 86, 0},
        {dir, kErrorPartApi, 86, 0},
        {empty, kErrorPartApi, 102, 0},
        {dir + "/missing.bin", kErrorPartOs, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        for (int file = 0; file < 2; ++file) {
            // An unrelated error is recorded first, so each check must see a freshly recorded
            // error rather than one left behind.
            recordApiError(45);  // an old error that must not be shown
            // Both the download and the compatibility report take the same file-reading path, so
            // both must fail alike.
            const int r = file ? qv_download_firmware(c0, c.path.c_str())
                               : qv_get_firmware_file_compatibility(c0, c.path.c_str(), nullptr, report);
            EXPECT_EQ(r, -1);
            EXPECT_EQ(lastErrorRecord().flags, c.flags);
            EXPECT_EQ(lastErrorRecord().apiCode, c.api);
            EXPECT_EQ(lastErrorRecord().osCode, c.os);
        }
    }
    // No case got as far as sending a download chunk.
    EXPECT_TRUE(chunks().empty());
}

TEST_F(FirmwareFiles, ShortFileIsRefusedBeforeItsHeaderIsRead)
{
    install();
    sim::ImageFields fields;
    fields.size = 40;
    // The header's length field agrees with the 40-byte file, so the refusal with code 102 depends
    // only on the file being short.
    fields.lengthGiven = true;
    fields.length = 40;
    const std::string path = write("image.bin", sim::buildImage(fields));
    EXPECT_EQ(qv_get_firmware_file_compatibility(c0, path.c_str(), nullptr, report), -1);
    EXPECT_EQ(lastErrorRecord().apiCode, 102u);
}

TEST_F(FirmwareFiles, DownloadIsLoggedWithTheOutcomeKept)
{
    install();
    // Log lines are appended through the simulated platform, so the real path is never written.
    ManagementLog log("CLI", "/var/log/qv_mgmt.log", true);
    const std::string path = write("image.bin", sim::buildImage({}));
    ASSERT_EQ(log.downloadFirmware(c0, path.c_str()), 0) << errorText();
    EXPECT_EQ(log.downloadFirmware(c0, (dir + "/missing.bin").c_str()), -1);
    // A name longer than the message holds is cut, marked "..."; the outcome still ends it.
    const std::string longName = "/" + std::string(300, 'x');
    EXPECT_EQ(log.downloadFirmware(c0, longName.c_str()), -1);
    std::vector<std::string> lines;
    for (const auto& r : sim::simPlatform().requests("appendFile")) lines.push_back(r.text);
    // One line is written per call, including the two failures.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("CLI [Download firmware(controller=0, filename=" + path + "): Success]\n"),
              std::string::npos);
    EXPECT_NE(lines[1].find("filename=" + dir + "/missing.bin): Failed]\n"), std::string::npos);
    const std::size_t open = lines[2].find('[');
    ASSERT_NE(open, std::string::npos);
    // Everything after the '[' is the bracket, a 255-character message and "]\n". That is 258
    // characters, minus 3, which leaves 255.
    EXPECT_EQ(lines[2].size() - open - 3, 255u);  // "[", message, "]\n"
    // The cut name ends in "..." and is still followed by the outcome "Failed".
    EXPECT_NE(lines[2].find("xx...): Failed]\n"), std::string::npos);
}

}  // namespace
