// The newer firmware's post-event command (0x5B): the 128-byte block laid
// out like a packet's status area enters the driver's event queue.
#include "sim/Bytes.h"
#include "sim/FirmwareTables.h"
#include "sim/HeronFirmware.h"

namespace sim {

namespace {

const std::size_t kPostBlock = 128;
const std::size_t kPostCode = 22;
const std::size_t kPostTexts = 26;
const std::size_t kPostTextArea = 98;

// The NUL-terminated string at the offset, read no further than the area.
std::string areaString(const std::uint8_t* area, std::size_t at)
{
    std::string s;
    while (at < kPostTextArea && area[at] != 0) s.push_back(static_cast<char>(area[at++]));
    return s;
}

}  // namespace

// Posted events carry the information severity and the machine's clock.
void HeronFirmware::postEventCommand(Command& c)
{
    if (c.dataLen < kPostBlock) {
        refuse(c, heronRefusal(kErrSglSize));
        return;
    }
    HeronEvent e;
    e.code = getU16(c.data + kPostCode);
    e.time = clock;
    e.severity = 3;
    const std::uint8_t* area = c.data + kPostTexts;
    e.parameter = areaString(area, 0);
    e.text = areaString(area, e.parameter.size() + 1);
    postEvent(e);
}

}  // namespace sim
