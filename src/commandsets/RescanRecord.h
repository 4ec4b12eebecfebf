#pragma once
// What a controller rescan passed over because a read, a scan or a delete
// failed, each with the error of the step that failed, and a unit it then
// did not import because it came without a drive (no error of its own). The rescan goes on
// past them; the command layer names them, so nothing is passed over
// unsaid. Both command sets keep it the same way.
#include <cstdint>
#include <vector>

#include "base/LastError.h"
#include "base/ObjectHandle.h"

enum class PassedOverStep : std::uint8_t { ReadPort, ScanPort, ReadUnit, DeleteUnit, ImportUnit };

struct PassedOver {
    PassedOverStep step;
    std::uint8_t number;  // the port or the unit; the first drive of a unit not imported
    LastErrorRecord error;
};

// Empties the record and gives it to the controller's rescan now starting.
void startRescanRecord(ObjectHandle controller);
// Adds an entry with the given error (the failing step's own).
void notePassedOver(PassedOverStep step, std::uint8_t number, const LastErrorRecord& error);
// Adds a unit not imported, by the drives that carry it.
void noteIncompleteUnit(const std::vector<std::uint8_t>& ports);
// Ends a rescan that passed over every port it listed: it found nothing it
// can report, so it fails with the error of the last port passed over and
// names the controller with the rescan that puts it right. -1.
int failRescanOfNoPort(ObjectHandle controller);
// The entries of the controller's last rescan, in the order met; none when
// another controller was rescanned since.
std::vector<PassedOver> rescanRecord(ObjectHandle controller);
