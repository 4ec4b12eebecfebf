#pragma once
// What the last split of a mirror left the operating system without: the
// new units it was to be told of and was not, or, when the unit list could
// not be read after the split, that they are not known at all. A split
// cannot be taken back, so the command layer names what is missing.
#include <cstdint>
#include <vector>

struct SplitUntold {
    bool unknown = false;             // the new units could not be found
    std::vector<std::uint8_t> units;  // found, the operating system not told of them
};

// Empties the record for the split now starting.
void startSplitRecord();
void noteSplitUnitsUnknown();
void noteSplitUnitUntold(std::uint8_t unit);
// The record of the last split, then emptied.
SplitUntold takeSplitRecord();
