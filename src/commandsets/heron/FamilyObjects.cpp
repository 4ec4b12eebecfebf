// The process's newer-family command-set object, built on first use.
#include <memory>

#include "base/ProcessState.h"
#include "commandsets/heron/FamilyHeron.h"

FamilyHeron& familyHeron()
{
    static auto* slot = new ProcessSlot<std::unique_ptr<FamilyHeron>>();
    return slot->getOrBuild([] { return std::make_unique<FamilyHeron>(); });
}
