// The process's newer-family command-set objects, each built on first use.
#include <memory>

#include "base/ProcessState.h"
#include "commandsets/heron/FamilyExtensions.h"

namespace {

template <class T>
T& lazy()
{
    static auto* slot = new std::unique_ptr<T>();
    if (!*slot) {
        *slot = std::make_unique<T>();
        registerProcessReset([] { slot->reset(); });
    }
    return **slot;
}

}  // namespace

FamilyHeron& familyHeron() { return lazy<FamilyHeron>(); }
FamilyHeronB& familyHeronB() { return lazy<FamilyHeronB>(); }
FamilyOsprey& familyOsprey() { return lazy<FamilyOsprey>(); }
FamilyNine& familyNine() { return lazy<FamilyNine>(); }
