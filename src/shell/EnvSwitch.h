#pragma once
// The configuration switches: a variable counts only when it is set and
// equals the switching value, ASCII letter case ignored.
bool envSwitchedTo(const char* name, const char* switchingValue);
