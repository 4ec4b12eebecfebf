// Event capture: the mask parser's bounds, and the capture file written
// without ever following a link or writing into a file the tool did not
// make (the demo machine's c1 holds two 4096-byte segments).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "errors/QV_Exception.h"
#include "model/Controller.h"
#include "model/ControllerMgr.h"
#include "sim/TestSupport.h"

namespace {

// The catalog code parseHexMask refused the text with; 0 for a value.
int maskCode(const std::string& text, std::uint32_t& value)
{
    try {
        value = Controller::parseHexMask(text);
        return 0;
    } catch (const QV_Exception& e) {
        return e.getCode();
    }
}

TEST(EventCaptureMask, ValuesAndRefusals)
{
    struct Case {
        const char* text;
        int code;
        std::uint32_t value;
    };
    const Case cases[] = {
        {"hostmask=ffffffff", 0, 0xffffffffu},
        {"0xffffffff", 0, 0xffffffffu},
        {"1f", 0, 31},
        {"0x1f", 0, 31},
        {"1x1", 0, 0x101},           // an "x" is a zero digit wherever it stands
        {"x00000000f", 0, 0xf},      // ten characters with an "x"
        {"0x00000000f", 145, 0},     // eleven
        {"123456789", 145, 0},       // nine without an "x"
        {"x123456789", 145, 0},      // a digit in the ninth place: beyond 32 bits
        {"1x23456789", 145, 0},
        {"0x80000000", 0, 0x80000000u},
        {"intmask=", 145, 0},
        {"", 145, 0},
        {"xx", 145, 0},
        {"fg", 2, 0},
        {"FF", 2, 0},
        {"-1", 2, 0},
    };
    for (const Case& c : cases) {
        std::uint32_t value = 0;
        EXPECT_EQ(maskCode(c.text, value), c.code) << c.text;
        if (c.code == 0) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

class CaptureFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/qv_capture.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        char cwd[4096];
        ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
        cwd_ = cwd;
        ASSERT_EQ(::chdir(dir_.c_str()), 0);
        sim::installDemoMachine();
        saved_ = std::cout.rdbuf(out_.rdbuf());
    }
    void TearDown() override
    {
        std::cout.rdbuf(saved_);
        EXPECT_EQ(sim::simPlatform().openCount(), 0u);
        EXPECT_EQ(::chdir(cwd_.c_str()), 0);
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }

    std::string save()
    {
        ControllerMgr mgr;
        std::stringstream words("get capture");
        try {
            mgr.getController("c1")->command(words);
        } catch (const QV_Exception& e) {
            return QV_Exception(e).getMessage();
        }
        return "";
    }
    static std::string contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static bool isLink(const std::string& path)
    {
        struct stat st;
        return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }

    std::string dir_, cwd_;
    std::stringstream out_;
    std::streambuf* saved_ = nullptr;
};

TEST_F(CaptureFile, ALinkAtTheNameIsReplacedNotFollowed)
{
    std::ofstream("victim") << "keep me";
    ASSERT_EQ(::symlink("victim", "evtcapture_c1.dat"), 0);
    EXPECT_EQ(save(), "");
    EXPECT_FALSE(isLink("evtcapture_c1.dat"));
    EXPECT_EQ(contents("evtcapture_c1.dat").size(), 8192u);
    EXPECT_EQ(contents("victim"), "keep me");
}

TEST_F(CaptureFile, AHardLinkedFileIsNotWrittenThrough)
{
    std::ofstream("victim") << "keep me";
    ASSERT_EQ(::link("victim", "evtcapture_c1.dat"), 0);
    EXPECT_EQ(save(), "");
    EXPECT_EQ(contents("evtcapture_c1.dat").size(), 8192u);
    EXPECT_EQ(contents("victim"), "keep me");
}

// A link planted at the working name is passed over, and left where it is.
TEST_F(CaptureFile, ALinkAtTheWorkingNameIsPassedOver)
{
    std::ofstream("victim") << "keep me";
    ASSERT_EQ(::symlink("victim", "evtcapture_c1.dat.tmp"), 0);
    ASSERT_EQ(::symlink("missing", "evtcapture_c1.dat.tmp1"), 0);
    EXPECT_EQ(save(), "");
    EXPECT_EQ(contents("evtcapture_c1.dat").size(), 8192u);
    EXPECT_EQ(contents("victim"), "keep me");
    EXPECT_TRUE(isLink("evtcapture_c1.dat.tmp"));
    EXPECT_TRUE(isLink("evtcapture_c1.dat.tmp1"));
    EXPECT_NE(::access("missing", F_OK), 0);
}

}  // namespace
