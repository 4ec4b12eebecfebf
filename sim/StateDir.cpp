#include "sim/StateDir.h"

#include "sim/MachineJson.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {

namespace {

// How long a run waits for the lock before it says so: 50 x 20 ms.
const int kQuietWaitSteps = 50;
const unsigned kQuietWaitStepMicros = 20000;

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
    // Compared a piece at a time: a large state is not held twice.
    char piece[65536];
    std::size_t done = 0;
    while (same && done < text.size()) {
        ssize_t n = ::read(fd, piece, std::min(sizeof piece, text.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || text.compare(done, static_cast<std::size_t>(n), piece, static_cast<std::size_t>(n)) != 0) same = false;
        else done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return same;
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
    // A run holds the lock for one command: a short wait is silent, a longer
    // one is said, so that a run waiting behind a stuck one does not look hung.
    int e = EWOULDBLOCK;
    for (int tries = 0; e == EWOULDBLOCK && tries <= kQuietWaitSteps; ++tries) {
        if (tries > 0) ::usleep(kQuietWaitStepMicros);
        e = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno == EINTR ? EWOULDBLOCK : errno;
    }
    if (e == EWOULDBLOCK) {
        std::cerr << "qv_cli_sim: " << dir_ << " is in use by another run; waiting" << std::endl;
        while ((e = ::flock(fd, LOCK_EX) == 0 ? 0 : errno) == EINTR) {
        }
    }
    if (e != 0) {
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

StateDir::Stamp StateDir::stamp() const
{
    Stamp s;
    struct stat st;
    if (::stat(statePath().c_str(), &st) != 0) return s;
    s.valid = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = static_cast<unsigned long long>(st.st_size);
    s.mtimeSec = st.st_mtim.tv_sec;
    s.mtimeNsec = st.st_mtim.tv_nsec;
    return s;
}

bool StateDir::unchangedSinceSave() const
{
    return saved_ == stamp();
}

void StateDir::save(SimMachine& machine)
{
    saved_ = Stamp();
    std::string text = machineToJson(machine, true).dump(2) + "\n";
    // Most runs only look: an unchanged state is not written again.
    if (fileHolds(statePath(), text)) {
        saved_ = stamp();
        return;
    }
    // A fresh name made exclusively: a link or file planted at a name that
    // could be guessed is never written through.
    std::string temp = statePath() + ".tmp.XXXXXX";
    int fd = ::mkostemp(&temp[0], O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) failErrno(temp, "cannot create: ", errno);
    writeAll(fd, text, temp);
    // Not synced: the rename keeps a crashed run from leaving half a state,
    // and a simulated machine need not outlive a power cut; a sync per
    // command was most of a short run's time.
    int e = ::close(fd) != 0 ? errno : 0;
    if (e != 0) {
        ::unlink(temp.c_str());
        failErrno(temp, "cannot write: ", e);
    }
    if (::rename(temp.c_str(), statePath().c_str()) != 0) {
        e = errno;
        ::unlink(temp.c_str());
        failErrno(statePath(), "cannot replace: ", e);
    }
    saved_ = stamp();
}

}  // namespace sim
