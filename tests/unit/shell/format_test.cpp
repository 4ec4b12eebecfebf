/*
 * Checks two static Shell helpers. checkRoot passes for uid 0 and otherwise raises the CLI:001
 * catalog message. replaceCharWithBlank turns each occurrence of one character into a blank in
 * place and leaves the string untouched when the character is absent.
 */
#include <gtest/gtest.h>

#include <string>

#include "errors/QV_Exception.h"
#include "support/StubPlatform.h"
#include "shell/Shell.h"

class CheckRoot : public ::testing::Test {
protected:
    // Removes the stub platform so that its uid does not leak into later tests.
    void TearDown() override { installPlatform(nullptr); }
};

TEST_F(CheckRoot, OnlyUidZeroPasses)
{
    installStubPlatform().uid = 0;
    EXPECT_TRUE(Shell::checkRoot());

    installStubPlatform().uid = 1000;
    try {
        Shell::checkRoot();
        FAIL() << "no error for a non-root user";
    } catch (const QV_Exception& e) {
        EXPECT_EQ(e.getMessage(), "Error: (CLI:001) Only root/administrator can run this program.\n");
    }
}

TEST(ReplaceCharWithBlank, EveryOccurrence)
{
    std::string time = "0:12:30";
    Shell::replaceCharWithBlank(time, ':');
    EXPECT_EQ(time, "0 12 30");

    std::string path = "//host/e1/";
    Shell::replaceCharWithBlank(path, '/');
    EXPECT_EQ(path, "  host e1 ");

    std::string plain = "abc";
    Shell::replaceCharWithBlank(plain, ':');
    EXPECT_EQ(plain, "abc");
}
