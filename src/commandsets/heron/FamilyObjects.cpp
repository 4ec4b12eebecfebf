// The process's newer-family command-set objects, each built on first use.
#include <memory>

#include "base/ProcessState.h"
#include "commandsets/heron/FamilyExtensions.h"

namespace {

template <class T>
T& lazy()
{
    static auto* slot = new ProcessSlot<std::unique_ptr<T>>();
    return slot->getOrBuild([] { return std::make_unique<T>(); });
}

}  // namespace

FamilyHeron& familyHeron() { return lazy<FamilyHeron>(); }
FamilyHeronB& familyHeronB() { return lazy<FamilyHeronB>(); }
FamilyOsprey& familyOsprey() { return lazy<FamilyOsprey>(); }
FamilyNine& familyNine() { return lazy<FamilyNine>(); }
