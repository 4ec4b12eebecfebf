#pragma once
// The Linux driver layer: the controller directory (which controllers exist,
// the device node of each, its family), the pass-through requests and the
// kernel notices of unit changes. One per process, built on first use.
#include <array>
#include <cstdint>
#include <string>

#include "base/ObjectHandle.h"

struct HeronDriverHeader;
struct HeronCommandPacket;
struct ClassicCommandPacket;

// The largest data area a pass-through request carries.
constexpr std::uint32_t kMaxPassthroughData = 16u * 1024 * 1024;

// LUNs of one unit, bit n for LUN n: a unit has at most 64.
using LunSet = std::uint64_t;

class OsLinux {
public:
    OsLinux();

    // Runs the runtime check, the discovery of the three drivers and the
    // family fill. Called once, right after the object is in place (the
    // family fill sends requests through the object itself).
    void start();

    int getControllerList(ControllerList& list);
    int openController(const ObjectHandle& controller, int& fd);
    int closeController(int fd);
    // 3, 4, 6, 8, 9; -1 when unknown or the family fill fails; 0 for an
    // index without a controller.
    int getControllerFamily(ObjectHandle controller);

    int sendClassicCommand(int& fd, ClassicCommandPacket& packet, std::uint8_t* data,
                           std::uint32_t dataLength, std::uint8_t request);
    int sendHeronCommand(int& fd, HeronDriverHeader& header, HeronCommandPacket& packet,
                         std::uint8_t* data, std::uint32_t dataLength, std::uint8_t option1,
                         std::uint8_t option2);
    // change: 1 unit added, 0 unit removed. changed, when given, learns
    // which LUNs the kernel added or removed because of it (never one it
    // held, or lacked, before), also on failure, so that a caller who must
    // undo the notice knows what to undo.
    int notifyUnitChange(const ObjectHandle& controller, const ObjectHandle& unit, std::uint8_t change,
                         LunSet* changed = nullptr);
    // The same for the given LUNs, without reading the volume count: the
    // undo of a notice that changed them.
    int changeUnitLuns(const ObjectHandle& controller, const ObjectHandle& unit, std::uint8_t change, LunSet luns,
                       LunSet* changed = nullptr);
    int isScsiDevicePresent(std::uint8_t host, std::uint8_t id, std::uint8_t lun, std::uint8_t& present);

    // The directory as discovery left it.
    bool archMismatch() const { return archMismatch_; }
    bool oldKernel() const { return oldKernel_; }
    bool familiesKnown() const { return familiesKnown_; }
    int controllerCount() const;
    std::string devicePath(std::size_t index) const;
    // The errno with which the node of a listed controller failed to open at
    // discovery; 0 when it opened.
    int nodeError(std::size_t index) const;

private:
    // changeUnitLuns; when listed, the LUNs are every one the kernel lists
    // at the unit's target instead.
    int changeLuns(const ObjectHandle& controller, const ObjectHandle& unit, std::uint8_t change, LunSet luns,
                   bool listed, LunSet* changed);
    bool checkRuntime();
    void discoverControllers(const char* deviceName, const char* driverName);
    int findMajor(const char* deviceName, unsigned& major);
    int repairNodes(const char* deviceName, unsigned major);
    // The next node from the pass's counter that opens, or that fails for
    // another reason than having no device behind it (its errno in err);
    // -1 when the counter runs out.
    int probeNode(const char* deviceName, int& counter, int step, int& err);
    void storeHost(unsigned host, const char* deviceName, int& counter, int step);
    int identifyAllFamilies();
    int identifyFamily(const ObjectHandle& controller, int& family);

    bool archMismatch_ = false;
    bool familiesKnown_ = false;
    bool oldKernel_ = false;
    std::array<std::string, kControllerDirectorySize> devicePath_;
    std::array<int, kControllerDirectorySize> family_{};
    std::array<int, kControllerDirectorySize> nodeError_{};
};

// The process's one OsLinux, built and started on first use.
OsLinux& osLinux();

// Removes blanks, tabs and newlines at both ends of a NUL-terminated text,
// in place; returns how many characters went (1 for a null text).
int trimString(char* text);
