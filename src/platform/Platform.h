#pragma once
// The one seam between the product and the operating system. Every call the
// product makes to the kernel, the file system, the clock or the process
// environment goes through here; failures come back as errno values (0 is
// success) so that nothing above depends on the global errno.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

class Platform {
public:
    virtual ~Platform() = default;

    struct UnameInfo {
        std::string release;
        std::string machine;
    };
    virtual int uname(UnameInfo& out) = 0;
    // The architecture the binary was built for ("x86_64" on the product build).
    virtual std::string buildArch() = 0;

    // Reads at most maxBytes of a file (kernel text files, stats, message files).
    virtual int readFile(const std::string& path, std::size_t maxBytes, std::string& out) = 0;
    // Entry names in the directory's own order, "." and ".." included as the kernel lists them.
    virtual int listDir(const std::string& path, std::vector<std::string>& names) = 0;

    struct NodeInfo {
        bool isCharDevice = false;
        unsigned major = 0;
        unsigned minor = 0;
    };
    virtual int statNode(const std::string& path, NodeInfo& out) = 0;
    virtual int mknodChar(const std::string& path, unsigned mode, unsigned major, unsigned minor) = 0;
    virtual int unlink(const std::string& path) = 0;

    // Device nodes: opened read-write, one request, closed again.
    virtual int openDevice(const std::string& path, int& fd) = 0;
    virtual int closeDevice(int fd) = 0;
    // buf holds len bytes; the real kernel ignores len, the simulation bounds-checks with it.
    // result receives the ioctl's return value when it succeeds.
    virtual int ioctl(int fd, unsigned long request, std::uint8_t* buf, std::size_t len, int& result) = 0;

    // Kernel control files (/proc/scsi/scsi, sysfs scan and delete): open for
    // writing, one or more writes each checked (flushed), close.
    virtual int openWrite(const std::string& path, int& handle) = 0;
    virtual int writeText(int handle, const std::string& text) = 0;
    virtual int closeWrite(int handle) = 0;

    // Opens the file for appending, writes the text, closes it.
    virtual int appendFile(const std::string& path, const std::string& text) = 0;
    // Creates or truncates a file and writes the bytes.
    virtual int writeFile(const std::string& path, const std::vector<std::uint8_t>& data) = 0;

    // Files written in full and then put in place of an older one (the event
    // capture file). createNewFile makes a file only where nothing exists yet
    // (EEXIST otherwise), so it never follows a link nor opens a file it did
    // not create; renameFile then replaces the name, never what it points to.
    virtual int createNewFile(const std::string& path, int& handle) = 0;
    // All size bytes, or an errno (a write that stops short is ENOSPC).
    virtual int writeBytes(int handle, const std::uint8_t* data, std::size_t size) = 0;
    virtual int closeFile(int handle) = 0;
    virtual int renameFile(const std::string& from, const std::string& to) = 0;
    virtual int removeFile(const std::string& path) = 0;

    struct FileInfo {
        bool isRegular = false;
        std::uint64_t size = 0;
    };
    virtual int statFile(const std::string& path, FileInfo& out) = 0;
    // Reads up to maxBytes of a regular binary file whole (firmware images);
    // anything else is EINVAL, without waiting for it.
    virtual int readBinaryFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out) = 0;

    virtual void sleepMicros(unsigned micros) = 0;
    virtual std::time_t now() = 0;
    // ctime() text of the given time, with its newline.
    virtual std::string ctimeText(std::time_t t) = 0;

    virtual unsigned getUid() = 0;
    virtual int hostName(std::string& out) = 0;
    // false when the variable is not set.
    virtual bool getEnv(const std::string& name, std::string& out) = 0;

    // The tool is about to wait for a line of standard input (a command at
    // the prompt, the answer to a question, the pager's key), and has read
    // one. A platform whose machine other processes share lets them at it in
    // between; the real one has nothing to do.
    virtual void awaitingInput() {}
    virtual void inputArrived() {}
};

// The installed platform. The executables install one before anything else
// runs; tests install the simulated one.
Platform& platform();
void installPlatform(std::unique_ptr<Platform> p);
