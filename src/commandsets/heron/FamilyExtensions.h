#pragma once
// The later generations' extension objects: the newer command set plus the
// operations only some generations have.
#include "commandsets/heron/FamilyHeron.h"

class FamilyHeronB : public FamilyHeron {};
class FamilyOsprey : public FamilyHeron {};
class FamilyNine : public FamilyHeron {};

FamilyHeronB& familyHeronB();
FamilyOsprey& familyOsprey();
FamilyNine& familyNine();
