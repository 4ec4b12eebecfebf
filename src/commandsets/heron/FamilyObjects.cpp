// The process's newer-family command-set object, built on first use.
#include <memory>

#include "base/ProcessState.h"
#include "commandsets/heron/FamilyHeron.h"

FamilyHeron& familyHeron()
{
    static auto* slot = new std::unique_ptr<FamilyHeron>();
    if (!*slot) {
        *slot = std::make_unique<FamilyHeron>();
        registerProcessReset([] { slot->reset(); });
    }
    return **slot;
}
