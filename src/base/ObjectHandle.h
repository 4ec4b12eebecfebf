#pragma once
// Object handles: 8-byte values naming a controller or an object below one.
// Byte 0 is the kind, byte 1 the controller index; a byte a kind does not
// use holds 0xFF. Handles own nothing; equal bytes name the same object.
#include <array>
#include <cstddef>
#include <cstdint>

enum class HandleKind : std::uint8_t {
    Controller = 1,
    Unit = 2,       // or a subunit
    DrivePort = 3,  // drives and ports share the kind
    Enclosure = 4,
    Fan = 5,
    PowerSupply = 6,
    DoorLock = 7,
    Alarm = 8,
    DriveSlot = 9,
    Raid6Member = 11,
    Volume = 12,
    TemperatureSensor = 13,
    Phy = 14,
};

// The "no such id" value of every handle byte.
constexpr std::uint8_t kNoId = 0xFF;

struct ObjectHandle {
    std::array<std::uint8_t, 8> bytes;

    // No kind and no id: what a handle holds before it names anything.
    void clear() { bytes.fill(kNoId); }

    // Every kind: byte 0 the kind, byte 1 the controller index.
    std::uint8_t kind() const { return bytes[0]; }
    bool isKind(HandleKind k) const { return bytes[0] == static_cast<std::uint8_t>(k); }
    void setKind(HandleKind k) { bytes[0] = static_cast<std::uint8_t>(k); }
    std::uint8_t controller() const { return bytes[1]; }
    void setController(std::uint8_t c) { bytes[1] = c; }

    // Drives and ports: byte 2 the port; phys: byte 2 the phy.
    std::uint8_t port() const { return bytes[2]; }
    void setPort(std::uint8_t p) { bytes[2] = p; }
    std::uint8_t phy() const { return bytes[2]; }
    void setPhy(std::uint8_t p) { bytes[2] = p; }
    // A unit's volumes and RAID-6 members: byte 2 the index below the unit.
    std::uint8_t member() const { return bytes[2]; }
    void setMember(std::uint8_t m) { bytes[2] = m; }

    // Units and subunits: byte 3 the levels of the path in use (1 to 4),
    // bytes 4 to 7 the path: the unit number, then up to three subunit
    // levels, 0xFF past the last.
    std::uint8_t depth() const { return bytes[3]; }
    void setDepth(std::uint8_t d) { bytes[3] = d; }
    std::uint8_t unit() const { return bytes[4]; }
    void setUnit(std::uint8_t u) { bytes[4] = u; }
    // Level 0 is the unit; the caller keeps level below 4.
    std::uint8_t level(std::size_t level) const { return bytes[4 + level]; }
    void setLevel(std::size_t level, std::uint8_t value) { bytes[4 + level] = value; }

    // Enclosures and their elements: byte 2 the element's index among those
    // of its kind, byte 3 its index within its sub-enclosure, byte 4 the
    // enclosure's SCSI target + 64 (0xFF for none), byte 5 the sub-enclosure,
    // byte 6 the enclosure's kind, byte 7 its protocol.
    std::uint8_t element() const { return bytes[2]; }
    void setElement(std::uint8_t e) { bytes[2] = e; }
    std::uint8_t elementInSubenclosure() const { return bytes[3]; }
    void setElementInSubenclosure(std::uint8_t e) { bytes[3] = e; }
    std::uint8_t enclosureAddress() const { return bytes[4]; }
    void setEnclosureAddress(std::uint8_t a) { bytes[4] = a; }
    std::uint8_t subenclosure() const { return bytes[5]; }
    void setSubenclosure(std::uint8_t s) { bytes[5] = s; }
    std::uint8_t enclosureKind() const { return bytes[6]; }
    void setEnclosureKind(std::uint8_t k) { bytes[6] = k; }
    std::uint8_t protocol() const { return bytes[7]; }
    void setProtocol(std::uint8_t p) { bytes[7] = p; }

    bool operator==(const ObjectHandle& o) const { return bytes == o.bytes; }
    bool operator!=(const ObjectHandle& o) const { return bytes != o.bytes; }
};
static_assert(sizeof(ObjectHandle) == 8, "handles are 8 bytes");

// Eight 0xFF bytes with the kind in byte 0 and the controller in byte 1.
ObjectHandle blankHandle(HandleKind kind, std::uint8_t controller);

// A maker's argument: at most max, or "no such id".
inline bool idInRangeOrNone(std::uint8_t value, std::uint8_t max)
{
    return value <= max || value == kNoId;
}

// Checked makers and decoders, the public ones' checks and errors: a value
// out of range, or a handle of another kind, records the public function's
// error and gives -1; else 0. The sub-levels of a unit end at the first one
// above 31.
int makeControllerHandle(std::uint8_t controller, ObjectHandle& handle);
int makeUnitHandle(std::uint8_t controller, std::uint8_t thirdSubLevel, std::uint8_t unit,
                   std::uint8_t firstSubLevel, std::uint8_t secondSubLevel, ObjectHandle& handle);
int makeDriveHandle(std::uint8_t controller, std::uint8_t port, ObjectHandle& handle);
int makePortHandle(std::uint8_t controller, std::uint8_t port, ObjectHandle& handle);
int makePhyHandle(std::uint8_t controller, std::uint8_t phy, ObjectHandle& handle);
int parseControllerHandle(ObjectHandle handle, std::uint8_t& controller);
int parseDriveHandle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& port);
int parsePortHandle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& port);
int parsePhyHandle(ObjectHandle handle, std::uint8_t& controller, std::uint8_t& phy);

// The controller directory has 16 entries. A handle's controller byte comes
// from callers (the controller maker even accepts 16): check it with this
// before it indexes anything.
constexpr std::size_t kControllerDirectorySize = 16;
inline bool isValidControllerIndex(std::uint32_t index) { return index < kControllerDirectorySize; }

// Byte 4 of enclosure and element handles: the enclosure's SCSI target + 64.
constexpr std::uint8_t kEnclosureTargetBase = 64;
constexpr std::uint8_t kEnclosureTargets = 16;
// Byte 7 of enclosure and element handles.
constexpr std::uint8_t kProtocolSafte = 0;
constexpr std::uint8_t kProtocolSes = 1;

// The controller index and enclosure target (0 to 15) of an enclosure or
// element handle; false when either byte is out of range. Use it before
// either value indexes a table.
bool enclosureTargetOf(const ObjectHandle& h, std::uint8_t& controller, std::uint8_t& target);

// The enclosure number the command layer shows: controller * 16 + target,
// modulo 256; 0xFF when byte 4 is 0xFF. Controller 15, target 15 gives 255
// as well.
std::uint8_t enclosureNumberOf(const ObjectHandle& h);

// Handle lists: the handles, then a 32-bit count of those in use.
template <std::size_t N>
struct HandleList {
    std::array<ObjectHandle, N> handles;
    std::uint32_t count;

    static constexpr std::size_t kCapacity = N;
};
using HandleList16 = HandleList<16>;
using HandleList32 = HandleList<32>;
using HandleList128 = HandleList<128>;
// Controller handles in ascending controller index.
using ControllerList = HandleList16;
static_assert(sizeof(HandleList16) == 132, "HandleList16 layout");
static_assert(sizeof(HandleList32) == 260, "HandleList32 layout");
static_assert(sizeof(HandleList128) == 1028, "HandleList128 layout");

// The handles in use: the count, never past the list's end. Counts come
// from callers and from firmware answers.
template <std::size_t N>
std::uint32_t usedCount(const HandleList<N>& list)
{
    return list.count < N ? list.count : static_cast<std::uint32_t>(N);
}

// Every builder starts from this: all handles 0xFF, count 0.
template <std::size_t N>
void clearHandleList(HandleList<N>& list)
{
    for (ObjectHandle& h : list.handles) h.clear();
    list.count = 0;
}

// Appends after the counted handles; false when the list is full.
template <std::size_t N>
bool appendHandle(HandleList<N>& list, const ObjectHandle& h)
{
    if (list.count >= N) return false;
    list.handles[list.count++] = h;
    return true;
}
