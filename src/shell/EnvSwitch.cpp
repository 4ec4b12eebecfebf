/*
 * Decides whether an environment variable equals a switching value, folding only ASCII a to z to
 * upper case, so "old" and "Old" both match "OLD".
 */
#include "shell/EnvSwitch.h"

#include <string>

#include "platform/Platform.h"

namespace {

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool envSwitchedTo(const char* name, const char* switchingValue)
{
    std::string value;
    if (!platform().getEnv(name, value)) return false;
    std::size_t i = 0;
    for (; i < value.size() && switchingValue[i] != '\0'; ++i)
        if (upper(value[i]) != upper(switchingValue[i])) return false;
    // Both strings must end together. Value "OLDX" against "OLD" leaves the loop at i=3 with the
    // value unfinished, so the result is false.
    return i == value.size() && switchingValue[i] == '\0';
}
