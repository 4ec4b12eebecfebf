#pragma once
// Raw pass-through buffers, built at the drivers' offsets, and one request
// on a controller's node of the installed simulated machine.
#include "sim/TestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace drvtest {

using Bytes = std::vector<std::uint8_t>;

inline void put16(Bytes& b, std::size_t at, unsigned v)
{
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}

inline void put32(Bytes& b, std::size_t at, unsigned v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

inline unsigned get16(const Bytes& b, std::size_t at) { return b[at] | b[at + 1] << 8; }
inline unsigned get32(const Bytes& b, std::size_t at) { return get16(b, at) | get16(b, at + 2) << 16; }

inline Bytes text(const std::string& s, std::size_t size)
{
    Bytes b(s.begin(), s.end());
    b.resize(size, 0);
    return b;
}

inline Bytes slice(const Bytes& b, std::size_t at, std::size_t n)
{
    return Bytes(b.begin() + at, b.begin() + at + n);
}

// Newer driver: header @0 (code, data length @20), packet @512 with byte 124
// = 0x80 and the command from 640, data @1536.
inline Bytes heronBuffer(unsigned code, const Bytes& command, const Bytes& data)
{
    Bytes b(1536 + data.size(), 0);
    put32(b, 0, code);
    put32(b, 20, static_cast<unsigned>(data.size()));
    b[512 + 124] = 0x80;
    std::copy(command.begin(), command.end(), b.begin() + 640);
    std::copy(data.begin(), data.end(), b.begin() + 1536);
    return b;
}

// A ParameterRecord head and size zero (get) or value bytes (set).
inline Bytes parameterRecord(unsigned table, unsigned param, unsigned size, const Bytes& value = {})
{
    Bytes r(8 + size, 0);
    put16(r, 0, table | 0x8000);
    put16(r, 2, param);
    put16(r, 4, size);
    std::copy(value.begin(), value.end(), r.begin() + 8);
    return r;
}

inline Bytes heronGet(unsigned table, unsigned param, unsigned size)
{
    return heronBuffer(0x108, {0x52, 5, 0, 0, 0, 0, 1, 0}, parameterRecord(table, param, size));
}

inline Bytes heronSet(unsigned table, unsigned param, const Bytes& value)
{
    return heronBuffer(0x108, {0x53, 5, 0, 0, 0, 0, 1, 0},
                       parameterRecord(table, param, static_cast<unsigned>(value.size()), value));
}

// Older driver: data length @0, packet @512, data @1024.
inline Bytes classicBuffer(const Bytes& packet, const Bytes& data)
{
    Bytes b(1024 + data.size(), 0);
    put32(b, 0, static_cast<unsigned>(data.size()));
    std::copy(packet.begin(), packet.end(), b.begin() + 512);
    std::copy(data.begin(), data.end(), b.begin() + 1024);
    return b;
}

inline Bytes classicRecord(unsigned table, unsigned param, unsigned size, const Bytes& value = {})
{
    Bytes r(4 + size, 0);
    put16(r, 0, table);
    r[2] = static_cast<std::uint8_t>(param);
    r[3] = static_cast<std::uint8_t>(size);
    std::copy(value.begin(), value.end(), r.begin() + 4);
    return r;
}

inline Bytes classicGet(unsigned table, unsigned param, unsigned size)
{
    return classicBuffer({0x52, 4, 0, 0, 0, 0, 1, 0}, classicRecord(table, param, size));
}

// Opens path, issues one ioctl over the first len bytes of buf (all of it
// when len is 0), closes; returns the errno.
inline int send(const std::string& path, unsigned long request, Bytes& buf, std::size_t len = 0)
{
    int fd, result = 0;
    int e = platform().openDevice(path, fd);
    if (e) return e;
    e = platform().ioctl(fd, request, buf.empty() ? nullptr : buf.data(), len ? len : buf.size(), result);
    platform().closeDevice(fd);
    return e;
}

// One controller of each driver, each on node minor 0.
inline std::string machine(const std::string& heronFirmware = "{}", const std::string& classicFirmware = "{}",
                           const std::string& faults = "[]")
{
    return R"({"controllers": [
        {"driver": "qv-classic", "host": 0, "minor": 0, "firmware": )" + classicFirmware + R"(},
        {"driver": "qv-heron", "host": 1, "minor": 0, "firmware": )" + heronFirmware + R"(},
        {"driver": "qv-nv", "host": 2, "minor": 0}],
      "nodes": [{"path": "/dev/qve0", "major": 252, "minor": 0},
                {"path": "/dev/qva0", "major": 251, "minor": 0},
                {"path": "/dev/qvn0", "major": 250, "minor": 0}],
      "faults": )" + faults + "}";
}

}  // namespace drvtest
