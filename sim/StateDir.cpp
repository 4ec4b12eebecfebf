#include "sim/StateDir.h"

#include "sim/MachineJson.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {

namespace {

[[noreturn]] void failErrno(const std::string& path, const std::string& what, int err)
{
    throw MachineError(path + ": " + what + std::strerror(err));
}

// mkdir -p
void makeDirs(const std::string& dir)
{
    for (std::size_t slash = 0; slash != std::string::npos;) {
        slash = dir.find('/', slash + 1);
        std::string part = dir.substr(0, slash);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) failErrno(dir, "cannot create: ", errno);
    }
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0) failErrno(dir, "cannot create: ", errno);
    if (!S_ISDIR(st.st_mode)) failErrno(dir, "cannot create: ", ENOTDIR);
}

void writeAll(int fd, const std::string& text, const std::string& path)
{
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int e = errno;
            ::close(fd);
            ::unlink(path.c_str());
            failErrno(path, "cannot write: ", e);
        }
        done += static_cast<std::size_t>(n);
    }
}

// Whether the regular file at path holds exactly text.
bool fileHolds(const std::string& path, const std::string& text)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st;
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == text.size();
    std::string content(same ? text.size() : 0, '\0');
    std::size_t done = 0;
    while (same && done < content.size()) {
        ssize_t n = ::read(fd, &content[done], content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) same = false;
        else done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return same && content == text;
}

}  // namespace

StateDir::StateDir(std::string dir) : dir_(std::move(dir))
{
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
}

StateDir::~StateDir()
{
    unlock();
}

bool StateDir::hasState() const
{
    struct stat st;
    return ::stat(statePath().c_str(), &st) == 0;
}

void StateDir::lock()
{
    if (lockFd_ >= 0) return;
    makeDirs(dir_);
    std::string path = dir_ + "/lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) failErrno(path, "cannot open: ", errno);
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        int e = errno;
        ::close(fd);
        failErrno(path, "cannot lock: ", e);
    }
    lockFd_ = fd;
}

void StateDir::unlock()
{
    if (lockFd_ < 0) return;
    ::close(lockFd_);  // releases the lock
    lockFd_ = -1;
}

std::unique_ptr<SimMachine> StateDir::load() const
{
    return loadMachineFile(statePath());
}

void StateDir::save(SimMachine& machine) const
{
    std::string text = machineToJson(machine).dump(2) + "\n";
    // Most runs only look: an unchanged state is not written (nor synced) again.
    if (fileHolds(statePath(), text)) return;
    // A fresh name made exclusively: a link or file planted at a name that
    // could be guessed is never written through.
    std::string temp = statePath() + ".tmp.XXXXXX";
    int fd = ::mkostemp(&temp[0], O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) failErrno(temp, "cannot create: ", errno);
    writeAll(fd, text, temp);
    int e = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e != 0) {
        ::unlink(temp.c_str());
        failErrno(temp, "cannot write: ", e);
    }
    if (::rename(temp.c_str(), statePath().c_str()) != 0) {
        e = errno;
        ::unlink(temp.c_str());
        failErrno(statePath(), "cannot replace: ", e);
    }
}

}  // namespace sim
