#pragma once
// Shared vocabulary of the enclosure operations: page buffers, the SES
// element types the cache knows, and the checked position of one element in
// the status page. Everything an enclosure reports is checked here before it
// sizes a copy or picks a position.
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/ApiErrors.h"
#include "base/ObjectHandle.h"
#include "commandsets/heron/EnclosureCache.h"

class FamilyHeron;

namespace enclosure {

constexpr int kPageSize = 2048;

// A page or buffer, and how many of its bytes the enclosure sent: a read
// may end before the length the page gives itself, and what did not arrive
// reads as zeros, which must never pass for an element's status.
struct Page : std::array<std::uint8_t, kPageSize> {
    std::size_t received = kPageSize;
};

// SES element types.
constexpr std::uint8_t kTypeSlot = 23;
constexpr std::uint8_t kTypePowerSupply = 2;
constexpr std::uint8_t kTypeCooling = 3;
constexpr std::uint8_t kTypeTempSensor = 4;
constexpr std::uint8_t kTypeDoorLock = 5;
constexpr std::uint8_t kTypeAlarm = 6;
constexpr std::uint8_t kTypeEnclosure = 14;

inline unsigned be16(const std::uint8_t* p) { return static_cast<unsigned>(p[0]) << 8 | p[1]; }

inline void putBe16(std::uint8_t* p, unsigned v)
{
    p[0] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    p[1] = static_cast<std::uint8_t>(v & 0xFF);
}

// The bytes of a page that the enclosure says it sent: 4 + its length
// field, never past the buffer.
inline std::size_t pageEnd(const Page& page)
{
    const std::size_t end = 4 + static_cast<std::size_t>(be16(&page[2]));
    return end < page.size() ? end : page.size();
}

// The bytes of a page that arrived of those it says it sent.
inline std::size_t receivedEnd(const Page& page)
{
    const std::size_t end = pageEnd(page);
    return end < page.received ? end : page.received;
}

// Reads an SES diagnostic page, or a SAF-TE buffer of length bytes of
// which the caller looks at the first needed, noting how much of it
// arrived.
int receivePage(FamilyHeron& f, const ObjectHandle& h, std::uint8_t code, Page& page);
int readSafteBuffer(FamilyHeron& f, const ObjectHandle& h, std::uint8_t id, Page& page, int length,
                    std::size_t needed);

// Whether the bytes below end of a page or buffer arrived; false with an I/O
// error when they did not: the answer was cut short.
bool arrived(const Page& buffer, std::size_t end);
// The failure of a page whose bytes before end are wanted but missing: an
// answer that stopped before the length it gives did not arrive whole and
// fails as its transfer does (an I/O error); past that length the element
// is not there. -1.
int failMissing(const Page& page, std::size_t end);

// The count and first-position fields of a type; false for a type the
// cache does not keep.
bool typeFields(std::uint8_t type, std::uint8_t SubenclosureRecord::*& count,
                std::uint32_t SubenclosureRecord::*& first);

// The SES element type of an element handle kind; 0 for none.
std::uint8_t typeOfKind(std::uint8_t kind);

// The sub-enclosure a handle names (0 when not located); false when it is
// not one of the record's.
bool subenclosureOf(const ObjectHandle& h, const EnclosureCacheRecord& record, unsigned& sub);

// The LUN the diagnostic commands of a handle go to.
inline std::uint8_t lunOf(const ObjectHandle& h) { return h.subenclosure() == kNoId ? 0 : h.subenclosure(); }

// The element's index within its type in its sub-enclosure.
inline unsigned indexWithin(const ObjectHandle& h, unsigned sub, std::uint8_t type)
{
    if (type == kTypeEnclosure) return 0;
    return sub == 0 ? h.element() : h.elementInSubenclosure();
}

// Fills a sub-enclosure's record from its configuration page: the first
// enclosure descriptor's identity, and the count, first position and
// headers of each known element type. -1 with API error 127 when the page
// ends inside what it announces or holds more known headers than the record.
int decodeSesConfiguration(const Page& page, SubenclosureRecord& record);

// The page position of element k of a type in one sub-enclosure, counted
// across all of the type's headers in page order; false when it has none.
bool elementPosition(const SubenclosureRecord& s, std::uint8_t type, unsigned k, std::uint32_t& position);

// An element the record does not hold: API error `missing`, unless the
// probe lost sub-enclosures it may lie in, then that failure. -1.
int failBeyond(const EnclosureCacheRecord& record, std::uint32_t missing);

// The page position of the element a handle names, of a type, from the
// cache; -1 with API error 130 (not cached) or 127 (no such element).
int findElement(FamilyHeron& f, const ObjectHandle& h, std::uint8_t type, std::uint32_t& position);

// Offset of the element at a page position; false when it does not lie
// inside what the page holds and what of it arrived.
inline bool elementOffset(const Page& page, std::uint32_t position, std::size_t& offset)
{
    const std::uint64_t at = 8 + 4 * static_cast<std::uint64_t>(position);
    if (at + 4 > receivedEnd(page)) return false;
    offset = static_cast<std::size_t>(at);
    return true;
}

// The offset of the element at position in a status page, 0; -1 when the
// page lacks it, with why (failMissing).
inline int elementAt(const Page& page, std::uint32_t position, std::size_t& at)
{
    if (elementOffset(page, position, at)) return 0;
    return failMissing(page, 8 + 4 * std::size_t{position} + 4);
}

// Turns an element's status bytes, copied into its control, into a control
// that changes nothing the caller does not ask for: a fan or a power supply
// keeps its run request (asked off only when it is off and was not
// requested on), an enclosure element asks for no power cycle.
void keepStates(std::uint8_t type, std::uint8_t* control);

// Clears SELECT of every element of a control page, so that only the one
// the caller selects afterwards is acted on.
inline void clearSelects(Page& page)
{
    for (std::size_t at = 8; at + 4 <= pageEnd(page); at += 4) page[at] = static_cast<std::uint8_t>(page[at] & 0x7F);
}

}  // namespace enclosure
