// The older families' events: each fetch dequeues one event from the
// controller, which hands out its code and one parameter byte; the text and
// the severity come from the built-in table of older-controller events.
#include <cstdio>

#include "base/ClassicPackets.h"
#include "base/MessageLookup.h"
#include "base/MessageSource.h"
#include "commandsets/classic/FamilyClassic.h"

namespace {


}  // namespace

int FamilyClassic::getEvent(ObjectHandle controller, EventRecord& event)
{
    EventRecord record;
    ClassicCommandPacket packet = makeCommand(kClassicFetchEvent, 4);
    std::uint8_t answer[2] = {};
    if (sendCommand(controller, packet, answer, sizeof answer, kClassicEventRequest) != 0) return -1;
    const std::uint8_t code = answer[0];
    const std::uint8_t parameter = answer[1];
    record.bytes[EventRecord::kCode] = code;

    // The table's texts begin with their severity digit, which the lookup
    // puts in front of the identifier.
    const std::string rendered = messageLookup().lookup(kSourceClassicEvent, code);
    std::string text;
    if (!rendered.empty() && rendered[0] >= '0' && rendered[0] <= '9') {
        record.bytes[EventRecord::kSeverity] = static_cast<std::uint8_t>(rendered[0] - '0');
        text = rendered.substr(1);
    } else {
        // A code the table does not know: no severity, its identifier alone.
        char id[24];
        std::snprintf(id, sizeof id, "(0x%02X:0x%04X)", static_cast<unsigned>(kSourceClassicEvent),
                      static_cast<unsigned>(code));
        text = id;
    }
    if (!text.empty() && text.back() == '#') {
        const std::string number = std::to_string(parameter);
        text += number;
        record.setParameter(number);
    }
    record.setText(text);
    event = record;
    return 0;
}
