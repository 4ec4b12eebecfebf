#pragma once
// A small scripted stand-in for the drivers and firmware, answering by the
// request layouts both drivers fix: parameters from a table per controller
// host, scripted errnos, driver statuses and controller refusals. Tests put
// it behind the controllers with SimPlatform::setDeviceFactory.
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/qv_api.h"
#include "base/LittleEndian.h"
#include "sim/TestSupport.h"

namespace os_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes textBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline Bytes u32Bytes(std::uint32_t v)
{
    Bytes b(4);
    putU32(b.data(), v);
    return b;
}

struct Script {
    // Parameters by host, then by (table as sent, parameter).
    std::map<unsigned, std::map<std::pair<unsigned, unsigned>, Bytes>> parameters;
    // errnos answered before a request is carried out, one per request.
    std::deque<int> errnos;
    // Newer driver: statuses answered instead of carrying out a request.
    std::deque<std::uint32_t> driverStatuses;
    // Newer firmware refusal: status byte, code, and the raw status-area bytes from 26.
    bool refuse = false;
    std::uint16_t refusalCode = 0;
    Bytes refusalTexts;
    // Older firmware: status and flags bytes returned.
    std::uint8_t classicStatus = 0, classicFlags = 0;
    int positiveResult = 0;
    // Lock requests refused with "Already locked" before one is granted.
    int lockRefusals = 0;

    void set(unsigned host, unsigned table, unsigned parameter, Bytes value)
    {
        parameters[host][{table, parameter}] = std::move(value);
    }
    // The newer family's architecture id (table 0x402 sent with bit 15).
    void arch(unsigned host, std::uint32_t id) { set(host, 0x8402, 14, u32Bytes(id)); }
};

class HeronDevice : public sim::Device {
public:
    HeronDevice(Script& s, unsigned host) : s_(s), host_(host) {}

    int ioctl(unsigned long request, std::uint8_t* buf, std::size_t len, int& result) override
    {
        result = 0;
        if (!s_.errnos.empty()) {
            const int e = s_.errnos.front();
            s_.errnos.pop_front();
            if (e != 0) return e;
        }
        if (len < 1536 || getU32(buf) != request || getU32(buf + 20) != len - 1536) return EINVAL;
        if (!s_.driverStatuses.empty()) {
            putU32(buf + 4, s_.driverStatuses.front());
            s_.driverStatuses.pop_front();
            return 0;
        }
        if (request == 0x106 && s_.lockRefusals > 0) {
            --s_.lockRefusals;
            putU32(buf + 4, 0x1002);
            return 0;
        }
        if (request != 0x108) return 0;
        std::uint8_t* packet = buf + 512;
        std::uint8_t* data = buf + 1536;
        if (s_.refuse) return refuse(packet);
        const std::uint8_t opcode = packet[128];
        if (opcode != 0x52 && opcode != 0x53) return 0;
        const unsigned table = getU16(data), parameter = getU16(data + 2), size = getU16(data + 4);
        auto& params = s_.parameters[host_];
        if (opcode == 0x53) {
            params[{table, parameter}] = Bytes(data + 8, data + 8 + size);
            return 0;
        }
        auto it = params.find({table, parameter});
        if (it == params.end()) {
            s_.refusalCode = 0x10C;
            s_.refusalTexts.clear();
            return refuse(packet);
        }
        std::copy_n(it->second.begin(), std::min<std::size_t>(size, it->second.size()), data + 8);
        return 0;
    }

private:
    int refuse(std::uint8_t* packet)
    {
        packet[132] = 1;
        putU16(packet + 22, s_.refusalCode);
        std::copy_n(s_.refusalTexts.begin(), std::min<std::size_t>(s_.refusalTexts.size(), 1024 - 26), packet + 26);
        return 0;
    }

    Script& s_;
    unsigned host_;
};

class ClassicDevice : public sim::Device {
public:
    ClassicDevice(Script& s, unsigned host) : s_(s), host_(host) {}

    int ioctl(unsigned long request, std::uint8_t* buf, std::size_t len, int& result) override
    {
        result = 0;
        if (!s_.errnos.empty()) {
            const int e = s_.errnos.front();
            s_.errnos.pop_front();
            if (e != 0) return e;
        }
        if (len < 1024 || getU32(buf) != len - 1024 || request != 31) return EINVAL;
        std::uint8_t* packet = buf + 512;
        std::uint8_t* data = buf + 1024;
        if (s_.classicStatus != 0) {
            packet[4] = s_.classicStatus;
            packet[5] = s_.classicFlags;
            return 0;
        }
        if (s_.positiveResult != 0) {
            result = s_.positiveResult;
            return 0;
        }
        const std::size_t dataLength = len - 1024;
        switch (packet[0]) {
        case 0x52:
        case 0x53: {
            const unsigned table = getU16(data), parameter = data[2];
            const std::size_t size = dataLength - 4;  // the record's size byte holds only the low byte
            auto& params = s_.parameters[host_];
            if (packet[0] == 0x53) {
                params[{table, parameter}] = Bytes(data + 4, data + 4 + size);
            } else {
                auto it = params.find({table, parameter});
                if (it == params.end()) {
                    packet[4] = 0x0B;  // unknown parameter
                    return 0;
                }
                std::copy_n(it->second.begin(), std::min(size, it->second.size()), data + 4);
            }
            return 0;
        }
        case 0x59:
            for (std::size_t i = 0; i < dataLength; ++i) data[i] = static_cast<std::uint8_t>('a' + i % 26);
            return 0;
        case 0x54: packet[3] = 7; return 0;
        default: return 0;
        }
    }

private:
    Script& s_;
    unsigned host_;
};

// Puts the script's devices behind every controller of the installed machine.
inline void attach(Script& script)
{
    sim::simPlatform().setDeviceFactory([&script](sim::SimMachine&, sim::Controller& c) -> std::unique_ptr<sim::Device> {
        if (c.driver == "qv-classic") return std::make_unique<ClassicDevice>(script, c.host);
        return std::make_unique<HeronDevice>(script, c.host);
    });
}

// The data and packet of the n-th ioctl of the log.
inline sim::Request ioctlAt(std::size_t n) { return sim::simPlatform().requests("ioctl").at(n); }

inline std::string lastErrorText()
{
    LastErrorRecord r;
    qv_get_last_error(r);
    return r.text;
}

}  // namespace os_test
