/*
 * Keeps one process-wide split record, built on first use: a split starts by emptying it, then
 * notes unknown or untold units, and takeSplitRecord hands the record over and leaves it empty.
 */
#include "commandsets/heron/SplitRecord.h"

#include <memory>
#include <utility>

#include "base/ProcessState.h"

namespace {

SplitUntold& splitRecord()
{
    static auto* slot = new ProcessSlot<std::unique_ptr<SplitUntold>>();
    return slot->getOrBuild([] { return std::make_unique<SplitUntold>(); });
}

}  // namespace

void startSplitRecord() { splitRecord() = SplitUntold(); }

void noteSplitUnitsUnknown() { splitRecord().unknown = true; }

void noteSplitUnitUntold(std::uint8_t unit) { splitRecord().units.push_back(unit); }

SplitUntold takeSplitRecord() { return std::exchange(splitRecord(), SplitUntold()); }
