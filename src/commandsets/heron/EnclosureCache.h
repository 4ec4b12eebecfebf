#pragma once
// The enclosure cache of the newer command set: what discovery read from
// each SES enclosure's configuration pages, so that element operations need
// only the status page.
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/LastError.h"

// One sub-enclosure (LUN) of an SES enclosure.
struct SubenclosureRecord {
    std::uint8_t target;             // 64 + target, as handle byte 4
    std::uint8_t subenclosureIndex;  // the LUN it was read from
    std::uint8_t logicalId[8];
    char vendor[8];
    char product[16];
    char revision[4];
    std::uint8_t inquiryBytes[4];  // the revision of "AMI" enclosures
    std::uint32_t typeHeaderCount;
    std::uint8_t slotCount, coolingCount, tempSensorCount, powerSupplyCount, doorLockCount, alarmCount,
        enclosureElementCount, voltageSensorCount, expanderCount;
    std::uint32_t slotFirst, coolingFirst, tempSensorFirst, powerSupplyFirst, doorLockFirst, alarmFirst,
        enclosureElementFirst, voltageSensorFirst, expanderFirst;
    // Every header of a known type in page order: a type may be listed
    // under several headers, and its elements are numbered across them.
    struct TypeHeader {
        std::uint8_t type;
        std::uint8_t count;
        std::uint16_t overall;  // page position of the header's overall element
    };
    static constexpr std::size_t kTypeHeaders = 16;
    std::uint8_t knownHeaderCount;
    TypeHeader knownHeaders[kTypeHeaders];
};

struct EnclosureCacheRecord {
    static constexpr std::size_t kSubenclosures = 8;
    std::uint32_t index;
    std::uint8_t flags;  // bit 0: valid
    std::uint8_t kind;
    std::uint8_t protocol;
    std::uint8_t subenclosureCount;
    SubenclosureRecord subenclosures[kSubenclosures];
    // Why the last fill failed, so that the enclosure's operations name it;
    // flags 0 when it did not.
    LastErrorRecord fillFailure;
    // Why the probe lost the sub-enclosures after the last one kept, whose
    // elements were then not read; flags 0 when it lost none.
    LastErrorRecord lostSubenclosures;
};

// A target whose probe at its controller's last discovery met a failure
// other than an empty target's answer: the probe stopped at that LUN (0:
// no enclosure was found; above: the sub-enclosures from it on were lost).
struct EnclosureProbeFailure {
    std::int32_t lun = -1;  // -1: no such failure
    LastErrorRecord error{};
};

// Every controller the directory can hold, each with its 16 targets.
constexpr std::size_t kEnclosureCacheControllers = 16;
constexpr std::size_t kEnclosureCacheTargets = 16;

// What a controller's discovery could not read: its list (the protocol, or
// the kinds its SES targets are found by), when nothing was probed, and each
// target whose probe failed.
struct EnclosureDiscoveryFailures {
    bool listFailed = false;
    LastErrorRecord listError{};
    std::array<EnclosureProbeFailure, kEnclosureCacheTargets> probes{};
};
