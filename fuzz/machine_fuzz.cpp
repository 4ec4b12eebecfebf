// Machine files and firmware answers, read back through the tool's read
// commands: `show`, then one more chosen by the input, in two runs with the
// machine saved and loaded in between as qv_cli_sim does.
//
// Input: byte 0 selects; its low seven bits pick the second command from
// kReads, bit 7 the mode.
//   bit 7 clear: the rest is a machine file (JSON).
//   bit 7 set:   the demo machine, whose answers the rest rewrites, in
//                records of idx(u16 LE) op(u8) off(u16 LE) len(u8) bytes[len]
//                on the idx-th ioctl of the input (counted from 0). op % 4:
//                0 the device's answer overwritten with the bytes, 1 XORed
//                with them, 2 the ioctl fails with errno off % 256 (EIO for
//                0) before the device sees it, 3 the ioctl returns off as a
//                signed 16-bit value. For 0 and 1, off counts (modulo what
//                is left of the buffer) from where op / 4 % 4 says: 0 the
//                buffer's start, 1 the packet (512), 2 the data (1024 older
//                driver, 1536 newer), 3 back from the buffer's end.
#include "fuzz/FuzzSupport.h"
#include "sim/Device.h"
#include "sim/MachineJson.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const kReads[] = {
    "show", "show ver", "show alarms",
    "/c0 show all", "/c1 show all", "/c2 show all", "/c3 show all", "/c4 show all",
    "/c0 show unitstatus", "/c2 show drivestatus", "/c1 show allunitstatus",
    "/c2 show diag", "/c0 show alarms", "/c2 show alarms reverse", "/c1 show rebuild",
    "/c2 show verify", "/c2 show selftest", "/c3 show phy", "/c2 show dpmstat type=inst",
    "/c0/u0 show all", "/c1/u0 show all", "/c2/u1 show all", "/c3/u0 show all",
    "/c0/p3 show all", "/c2/p11 show all", "/c2/p11 show dpmstat",
    "/c1/bbu show all", "/c2/bbu show all", "/c3/phy0 show",
    "/c3/e0 show all", "/e0 show all", "/e0/slot0 show",
    "info c0", "info c2 unitstatus", "info c1 p3", "info c0 diag",
};
const std::size_t kReadCount = sizeof kReads / sizeof kReads[0];

struct Patch {
    std::uint8_t op = 0;
    std::uint16_t off = 0;
    std::vector<std::uint8_t> bytes;
};

struct Answers {
    std::multimap<unsigned, Patch> patches;
    unsigned next = 0;  // ioctls so far, over both runs
};

Answers answers;

class PatchingDevice : public sim::Device {
public:
    PatchingDevice(std::unique_ptr<sim::Device> inner, std::size_t dataStart)
        : inner_(std::move(inner)), dataStart_(dataStart)
    {
    }

    int ioctl(unsigned long request, std::uint8_t* buf, std::size_t len, int& result) override
    {
        auto range = answers.patches.equal_range(answers.next++);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second.op % 4 == 2) return it->second.off % 256 ? it->second.off % 256 : EIO;
        int e = inner_->ioctl(request, buf, len, result);
        for (auto it = range.first; it != range.second && e == 0; ++it) {
            const Patch& p = it->second;
            if (p.op % 4 == 3) {
                result = static_cast<std::int16_t>(p.off);
                continue;
            }
            const std::size_t bases[] = {0, 512, dataStart_, 0};
            const std::size_t base = bases[p.op / 4 % 4] < len ? bases[p.op / 4 % 4] : 0;
            const std::size_t room = len - base;
            for (std::size_t i = 0; room > 0 && i < p.bytes.size(); ++i) {
                std::size_t at = (p.off + i) % room;
                std::uint8_t& b = buf[p.op / 4 % 4 == 3 ? len - 1 - at : base + at];
                b = p.op % 4 == 0 ? p.bytes[i] : static_cast<std::uint8_t>(b ^ p.bytes[i]);
            }
        }
        return e;
    }

    void flush() override { inner_->flush(); }

private:
    std::unique_ptr<sim::Device> inner_;
    std::size_t dataStart_;
};

void readPatches(const std::uint8_t* data, std::size_t size)
{
    answers = Answers();
    std::size_t at = 0;
    while (at + 6 <= size) {
        unsigned idx = data[at] | data[at + 1] << 8;
        Patch p;
        p.op = data[at + 2];
        p.off = static_cast<std::uint16_t>(data[at + 3] | data[at + 4] << 8);
        std::size_t len = data[at + 5];
        at += 6;
        if (len > size - at) len = size - at;
        p.bytes.assign(data + at, data + at + len);
        at += len;
        answers.patches.emplace(idx, std::move(p));
    }
}

std::unique_ptr<sim::Device> patching(std::unique_ptr<sim::Device> inner, const sim::Controller& c)
{
    if (!inner) return nullptr;
    return std::make_unique<PatchingDevice>(std::move(inner), c.driver == "qv-classic" ? 1024 : 1536);
}

sim::SimMachine& install(std::unique_ptr<sim::SimMachine> machine, bool patched)
{
    fuzz::ConfinedPlatform& p = fuzz::startProcess(std::move(machine));
    if (patched) {
        // The devices the machine starts with are what the factory would
        // build from the slots (no request has reached them yet): they are
        // wrapped rather than built again.
        std::vector<std::unique_ptr<sim::Device>> started;
        for (sim::Controller& c : p.machine().controllers) started.push_back(c.requested ? nullptr : std::move(c.device));
        p.setDeviceFactory([](sim::SimMachine& m, sim::Controller& c) { return patching(sim::makeDevice(m, c), c); });
        for (std::size_t i = 0; i < started.size(); ++i) {
            sim::Controller& c = p.machine().controllers[i];
            if (started[i]) c.device = patching(std::move(started[i]), c);
        }
    }
    return p.machine();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const bool patched = data[0] & 0x80;
    const char* second = kReads[(data[0] & 0x7f) % kReadCount];

    std::unique_ptr<sim::SimMachine> machine;
    if (patched) {
        readPatches(data + 1, size - 1);
        machine = fuzz::demoMachine();
    } else {
        try {
            machine = sim::machineFromText(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
        } catch (const sim::MachineError&) {
            return 0;  // refused as qv_cli_sim refuses it
        }
    }

    sim::SimMachine& first = install(std::move(machine), patched);
    fuzz::runTool({"show"});
    // What the first run left is what the second one starts from.
    try {
        machine = sim::machineFromJson(sim::machineToJson(first));
    } catch (const std::exception& e) {
        fuzz::simulatorFault("saving and loading the machine", e.what());
    }
    install(std::move(machine), patched);
    fuzz::runTool(fuzz::words(second));
    fuzz::endProcess();
    answers = Answers();
    return 0;
}
