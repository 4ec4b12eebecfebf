/*
 * Wraps Linux system and C library calls for the rest of the program. Most methods return 0 on
 * success or the errno value on failure, and pass their results back through reference parameters.
 * readFile and readBinaryFile share one bounded read loop, which closes the descriptor it is
 * given. A descriptor from openDevice, openWrite or createNewFile belongs to the caller until
 * closeDevice, closeWrite or closeFile. The time, environment and identity helpers return their
 * values directly.
 */
#include "platform/LinuxPlatform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/utsname.h>
#include <unistd.h>

int LinuxPlatform::uname(UnameInfo& out)
{
    struct utsname u;
    if (::uname(&u) != 0) return errno;
    out.release = u.release;
    out.machine = u.machine;
    return 0;
}

// Chosen at compile time, so it names the build target, not the machine the program runs on.
std::string LinuxPlatform::buildArch()
{
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__i386__)
    return "i686";
#else
    return "unknown";
#endif
}

namespace {

// Reads at most maxBytes of an open file and closes it.
int readOpen(int fd, std::size_t maxBytes, std::string& out)
{
    out.clear();
    char buf[4096];
    // Each read asks for no more than what is left: with maxBytes 5000, it reads 4096 and then
    // 904, and end of file stops it sooner. The descriptor is closed on every path, so callers
    // must not close it again.
    while (out.size() < maxBytes) {
        std::size_t want = maxBytes - out.size() < sizeof buf ? maxBytes - out.size() : sizeof buf;
        ssize_t n = ::read(fd, buf, want);
        if (n < 0) {
            int e = errno;
            ::close(fd);
            return e;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
}

}  // namespace

int LinuxPlatform::readFile(const std::string& path, std::size_t maxBytes, std::string& out)
{
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return errno;
    return readOpen(fd, maxBytes, out);
}

int LinuxPlatform::listDir(const std::string& path, std::vector<std::string>& names)
{
    DIR* d = ::opendir(path.c_str());
    if (!d) return errno;
    // names is cleared only after the directory opens. Entries keep readdir's order and include
    // "." and "..".
    names.clear();
    while (struct dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
    ::closedir(d);
    return 0;
}

int LinuxPlatform::statNode(const std::string& path, NodeInfo& out)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return errno;
    out.isCharDevice = S_ISCHR(st.st_mode);
    // stat follows symbolic links. major and minor come from st_rdev, which carries a device
    // number only for device nodes.
    out.major = major(st.st_rdev);
    out.minor = minor(st.st_rdev);
    return 0;
}

int LinuxPlatform::mknodChar(const std::string& path, unsigned mode, unsigned maj, unsigned min)
{
    // The caller's mode bits are joined with S_IFCHR and are still subject to the process umask.
    return ::mknod(path.c_str(), S_IFCHR | mode, makedev(maj, min)) == 0 ? 0 : errno;
}

int LinuxPlatform::unlink(const std::string& path)
{
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int LinuxPlatform::openDevice(const std::string& path, int& fd)
{
    fd = ::open(path.c_str(), O_RDWR);
    return fd < 0 ? errno : 0;
}

int LinuxPlatform::closeDevice(int fd)
{
    return ::close(fd) == 0 ? 0 : errno;
}

int LinuxPlatform::ioctl(int fd, unsigned long request, std::uint8_t* buf, std::size_t, int& result)
{
    // The buffer size argument is unused; result keeps ioctl's raw return value.
    result = ::ioctl(fd, request, buf);
    return result < 0 ? errno : 0;
}

int LinuxPlatform::openWrite(const std::string& path, int& handle)
{
    handle = ::open(path.c_str(), O_WRONLY);
    return handle < 0 ? errno : 0;
}

int LinuxPlatform::writeText(int handle, const std::string& text)
{
    // A single write only: a short write is reported as EIO rather than continued.
    ssize_t n = ::write(handle, text.data(), text.size());
    if (n < 0) return errno;
    return static_cast<std::size_t>(n) == text.size() ? 0 : EIO;
}

int LinuxPlatform::closeWrite(int handle)
{
    return ::close(handle) == 0 ? 0 : errno;
}

int LinuxPlatform::appendFile(const std::string& path, const std::string& text)
{
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return errno;
    bool ok = std::fputs(text.c_str(), f) >= 0;
    int e = ok ? 0 : errno;
    // A close error is reported only when the write itself succeeded.
    if (std::fclose(f) != 0 && e == 0) e = errno;
    return e;
}

int LinuxPlatform::writeFile(const std::string& path, const std::vector<std::uint8_t>& data)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return errno;
    int e = 0;
    // "wb" truncates an existing file, so empty data leaves an empty file. A short fwrite that
    // leaves errno at 0 becomes EIO.
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), f) != data.size()) e = errno ? errno : EIO;
    if (std::fclose(f) != 0 && e == 0) e = errno;
    return e;
}

int LinuxPlatform::createNewFile(const std::string& path, int& handle)
{
    // O_EXCL with O_CREAT fails on any existing name, a dangling link included.
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    return handle < 0 ? errno : 0;
}

int LinuxPlatform::writeBytes(int handle, const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(handle, data, size);
        // Interrupted writes are retried, and a zero-byte write is reported as ENOSPC so the loop
        // cannot spin.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

int LinuxPlatform::closeFile(int handle)
{
    return ::close(handle) == 0 ? 0 : errno;
}

int LinuxPlatform::renameFile(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int LinuxPlatform::removeFile(const std::string& path)
{
    // Calls the member unlink above, which returns errno on failure.
    return unlink(path);
}

int LinuxPlatform::statFile(const std::string& path, FileInfo& out)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return errno;
    out.isRegular = S_ISREG(st.st_mode);
    out.size = static_cast<std::uint64_t>(st.st_size);
    return 0;
}

int LinuxPlatform::readBinaryFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out)
{
    // Opening a FIFO must not wait for a writer; only a regular file is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return errno;
    struct stat st;
    // fstat checks the descriptor that is already open, so the file checked is the one read. Any
    // non-regular file gives EINVAL, and out changes only on success.
    int e = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EINVAL;
    if (e != 0) {
        ::close(fd);
        return e;
    }
    std::string text;
    e = readOpen(fd, maxBytes, text);
    if (e == 0) out.assign(text.begin(), text.end());
    return e;
}

void LinuxPlatform::sleepMicros(unsigned micros)
{
    ::usleep(micros);
}

std::time_t LinuxPlatform::now()
{
    return std::time(nullptr);
}

std::string LinuxPlatform::ctimeText(std::time_t t)
{
    char buf[64];
    // The text from ctime_r ends with a newline, which is kept here; on failure the result is an
    // empty string.
    return ::ctime_r(&t, buf) ? std::string(buf) : std::string();
}

unsigned LinuxPlatform::getUid()
{
    return ::getuid();
}

int LinuxPlatform::hostName(std::string& out)
{
    char buf[HOST_NAME_MAX + 1] = {};
    // Passing one byte less than the zeroed buffer keeps a terminator even when the name is cut
    // short.
    if (::gethostname(buf, sizeof buf - 1) != 0) return errno;
    out = buf;
    return 0;
}

bool LinuxPlatform::getEnv(const std::string& name, std::string& out)
{
    const char* v = std::getenv(name.c_str());
    // An unset variable returns false and leaves out untouched; a variable that is set but empty
    // returns true.
    if (!v) return false;
    out = v;
    return true;
}
