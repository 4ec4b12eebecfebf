/*
 * Checks `QV_Exception`, the command layer's error type. It is not derived from std::exception, so
 * only handlers that name it catch it. Its message is built either from free text or from a
 * catalog code and always ends in a newline. A copy keeps the message, the code, both extra texts
 * and the extra number.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <type_traits>

#include "errors/QV_Exception.h"

// Checked at compile time: a catch of std::exception can never take a `QV_Exception`.
static_assert(!std::is_base_of<std::exception, QV_Exception>::value,
              "a std::exception handler must not take the command layer's errors");

TEST(QV_Exception, FreeTextSubstitutesOnlyForCharacterStrings)
{
    // A null char pointer and an empty C string get substitute texts, but an empty std::string
    // yields only the newline.
    EXPECT_EQ(QV_Exception(static_cast<const char*>(nullptr)).getMessage(), "Invalid Error Message.\n");
    EXPECT_EQ(QV_Exception("").getMessage(), "An Unknown Error Occurred.\n");
    EXPECT_EQ(QV_Exception(std::string()).getMessage(), "\n");
    EXPECT_EQ(QV_Exception("abc").getMessage(), "abc\n");
    EXPECT_EQ(QV_Exception(std::string("(0x0B:0x0007): x")).getMessage(), "(0x0B:0x0007): x\n");
}

TEST(QV_Exception, CatalogCodeCarriesItsErrorLine)
{
    QV_Exception root(1);
    EXPECT_EQ(root.getMessage(), "Error: (CLI:001) Only root/administrator can run this program.\n");
    EXPECT_EQ(root.getCode(), 1);
    EXPECT_EQ(QV_Exception(0).getMessage(), "Error: (CLI:\?\?\?)\n");
    EXPECT_EQ(QV_Exception(148).getMessage(), "Error: (CLI:\?\?\?)\n");
}

TEST(QV_Exception, ThrownCopyKeepsEveryField)
{
    QV_Exception original(41);
    QV_Exception copy(original);
    EXPECT_EQ(copy.getMessage(), original.getMessage());
    EXPECT_EQ(copy.getCode(), 41);
    EXPECT_EQ(copy.getExtraText1(), "");
    EXPECT_EQ(copy.getExtraText2(), "");
    EXPECT_EQ(copy.getExtraNumber(), 0);

    bool caughtAsStd = false;
    std::string caught;
    try {
        // The inner handler for std::exception must not fire, so the exception has to reach the
        // outer handler intact.
        try {
            throw QV_Exception(41);
        } catch (const std::exception&) {
            caughtAsStd = true;
        }
    } catch (const QV_Exception& e) {
        caught = e.getMessage();
    }
    EXPECT_FALSE(caughtAsStd);
    EXPECT_EQ(caught, "Error: (CLI:041) Invalid shell command.\n");
}
