/*
 * Forwards takeSplitRecord's result to the command layer unchanged.
 */
#include "api/SplitUntold.h"

SplitUntold takeSplitUntold() { return takeSplitRecord(); }
