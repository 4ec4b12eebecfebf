#pragma once
// Process-wide objects are built on first use, after the platform is
// installed. Each registers how to discard itself, so that tests can start
// again from a fresh process state in one call.
#include <functional>

void registerProcessReset(std::function<void()> reset);
// Discards every registered process-wide object (not the platform).
void resetProcessState();
