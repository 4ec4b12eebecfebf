// The firmware update of a newer controller reads the image file once: what
// the question is asked about is what is flashed, even when the file is
// replaced while the question is open.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "model/Controller.h"
#include "model/ControllerMgr.h"
#include "shell/Shell.h"
#include "sim/FlashImage.h"
#include "sim/TestSupport.h"

namespace {

// Standard input that runs an action when it is first read, then gives the
// answer.
class AnswerAfter : public std::streambuf {
public:
    AnswerAfter(std::function<void()> action, std::string answer)
        : action(std::move(action)), answer(std::move(answer))
    {
    }

protected:
    int_type underflow() override
    {
        if (given) return traits_type::eof();
        given = true;
        action();
        setg(answer.data(), answer.data(), answer.data() + answer.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::function<void()> action;
    std::string answer;
    bool given = false;
};

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> imageOf(const std::string& version, std::size_t size)
{
    sim::ImageFields fields;
    fields.size = size;
    fields.version = version;
    return sim::buildImage(fields);
}

class FirmwareUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/qv_fw_update.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/image.bin";
        sim::installMachine(R"({"controllers": [
            {"driver": "qv-heron", "host": 0, "firmware": {"params": {"architectureId": 4}}}]})");
        installShell(std::make_unique<Shell>());
        savedOut = std::cout.rdbuf(out.rdbuf());
    }
    void TearDown() override
    {
        std::cout.rdbuf(savedOut);
        if (savedIn != nullptr) std::cin.rdbuf(savedIn);
        std::cin.clear();
        installShell(nullptr);
        ::unlink(path.c_str());
        ::rmdir(dir.c_str());
        EXPECT_EQ(sim::simPlatform().openCount(), 0u);
    }

    // Updates c0 without force, answering yes after action ran.
    void updateAnswering(std::function<void()> action)
    {
        AnswerAfter input(std::move(action), "y\n");
        savedIn = std::cin.rdbuf(&input);
        ControllerMgr manager;
        manager.getController("c0")->updateFirmware(path, false, true);
        std::cin.rdbuf(savedIn);
        savedIn = nullptr;
    }
    // The version c0 will run after its next start.
    static std::string flashedVersion()
    {
        sim::simMachine().flushDevices();
        return sim::simMachine().controllers[0].firmware.value("pendingFirmware", "");
    }

    std::string dir;
    std::string path;
    std::ostringstream out;
    std::streambuf* savedOut = nullptr;
    std::streambuf* savedIn = nullptr;
};

TEST_F(FirmwareUpdate, ImageReplacedDuringTheQuestionIsNotFlashed)
{
    writeFile(path, imageOf("FH4X 3.05.00.001", 20000));
    // Another image of another size and version, and one the controller
    // could not take at all.
    for (const auto& replacement : {imageOf("FH4X 3.06.00.002", 9000), std::vector<std::uint8_t>(100, 0xEE)}) {
        updateAnswering([&] { writeFile(path, replacement); });
        EXPECT_NE(out.str().find("FH4X 3.05.00.001    "), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("Downloading the firmware from file " + path + " ... Done. \n"), std::string::npos)
            << out.str();
        EXPECT_EQ(flashedVersion(), "FH4X 3.05.00.001");
        writeFile(path, imageOf("FH4X 3.05.00.001", 20000));
        out.str("");
    }
}

}  // namespace
