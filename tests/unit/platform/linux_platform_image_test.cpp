// The real platform's image read: a regular file only, and a FIFO refused
// at once instead of waiting for a writer.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/LinuxPlatform.h"

TEST(LinuxPlatformImage, ReadsRegularFilesOnly)
{
    char pattern[] = "/tmp/qv_platform_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern, fifo = dir + "/fifo", file = dir + "/image.bin";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("abcdef", f);
    std::fclose(f);

    LinuxPlatform p;
    std::vector<std::uint8_t> out;
    EXPECT_EQ(p.readBinaryFile(fifo, 64, out), EINVAL);
    EXPECT_EQ(p.readBinaryFile(dir, 64, out), EINVAL);
    EXPECT_EQ(p.readBinaryFile(dir + "/missing", 64, out), ENOENT);
    ASSERT_EQ(p.readBinaryFile(file, 4, out), 0);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{'a', 'b', 'c', 'd'}));

    ::unlink(fifo.c_str());
    ::unlink(file.c_str());
    ::rmdir(dir.c_str());
}
