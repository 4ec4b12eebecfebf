/*
 * Checks ShellServices::confirm by pointing std::cin at text the test types and std::cout at a
 * buffer it reads back. SetUp must run before any ask, because it swaps the stream buffers that
 * TearDown restores. ask loads the typed text and calls confirm, and questions counts how often
 * the prompt was printed. Each case checks three things: the answer, the prompt count, and that
 * the abort line ends the output exactly when the answer is no.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "sim/TestSupport.h"
#include "text/ShellServices.h"

namespace {

const std::string kQuestion = "Do you want to continue ? Y|N [N]: ";
const std::string kAborted = "The command is aborted.\n";

}  // namespace

class Confirm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A question tells the platform that the run waits for input.
        sim::installMachine(R"({"controllers": []})");
        // The old buffers are kept so that TearDown can put them back; otherwise std::cin and
        // std::cout would go on pointing at members freed with the fixture.
        savedIn_ = std::cin.rdbuf(input_.rdbuf());
        savedOut_ = std::cout.rdbuf(output_.rdbuf());
    }
    void TearDown() override
    {
        std::cin.rdbuf(savedIn_);
        std::cout.rdbuf(savedOut_);
        // Resets cin's state, which a declined run can leave at end of input or failed, so the
        // next test starts readable.
        std::cin.clear();
    }

    bool ask(const std::string& typed)
    {
        input_.str(typed);
        return ShellServices::confirm(std::string("Unit u1 will be deleted."));
    }

    int questions() const
    {
        const std::string out = output_.str();
        int n = 0;
        // Each search restarts one character past the last match, so every printed prompt is
        // counted once.
        for (auto at = out.find(kQuestion); at != std::string::npos; at = out.find(kQuestion, at + 1)) ++n;
        return n;
    }

    std::istringstream input_;
    std::ostringstream output_;
    std::streambuf* savedIn_ = nullptr;
    std::streambuf* savedOut_ = nullptr;
};

TEST_F(Confirm, Answers)
{
    struct Case {
        std::string typed;
        bool result;
        int questions;
    };
    // Each refused line prompts again: "maybe" and the space-led " y" are refused before "yes" is
    // accepted, giving three prompts, and a 254-character line is still read and refused.
    const Case cases[] = {
        {"y\n", true, 1},
        {"YES\n", true, 1},
        {"Yes", true, 1},  // last line without its line end
        {"n\n", false, 1},
        {"No\n", false, 1},
        {"\n", false, 1},
        {"", false, 1},  // end of input declines
        {"maybe\n y\nyes\n", true, 3},
        {"maybe\n", false, 2},
        {std::string("y\0junk\n", 7), false, 2},
        {std::string(254, 'x') + "\ny\n", true, 2},
        // Too long: its first 254 characters are refused and the stream is left failed.
        {std::string(255, 'y') + "\ny\n", false, 2},
        {std::string(100000, '\xff') + "\n", false, 2},
    };
    for (const Case& c : cases) {
        std::cin.clear();
        output_.str("");
        EXPECT_EQ(ask(c.typed), c.result) << c.typed.substr(0, 20);
        EXPECT_EQ(questions(), c.questions) << c.typed.substr(0, 20);
        const std::string out = output_.str();
        // The size check comes first: with a shorter output the start position would wrap round to
        // a huge value and compare would throw.
        bool aborted = out.size() >= kAborted.size() && out.compare(out.size() - kAborted.size(), kAborted.size(), kAborted) == 0;
        EXPECT_EQ(aborted, !c.result) << c.typed.substr(0, 20);
    }
}

TEST_F(Confirm, PrintsWarningThenQuestion)
{
    input_.str("y\n");
    std::stringstream warning;
    warning << "Firmware on c" << 0 << " will be replaced.";
    EXPECT_TRUE(ShellServices::confirm(warning));
    EXPECT_EQ(output_.str(), "Firmware on c0 will be replaced.\n" + kQuestion);
}

TEST_F(Confirm, FailedInputDeclinesWithoutReading)
{
    input_.str("y\n");
    // The failbit is set before the call, so "y\n" stays unread; the prompt and the abort line are
    // still expected.
    std::cin.setstate(std::ios::failbit);
    EXPECT_FALSE(ShellServices::confirm(std::string("w")));
    EXPECT_EQ(output_.str(), "w\n" + kQuestion + kAborted);
}
