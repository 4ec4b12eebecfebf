// The root check and character blanking.
#include <algorithm>

#include "errors/CliErrors.h"
#include "errors/QV_Exception.h"
#include "platform/Platform.h"
#include "shell/Shell.h"

bool Shell::checkRoot()
{
    // Any uid other than 0 throws, so this never returns false.
    if (platform().getUid() == 0) return true;
    throw QV_Exception(kCliOnlyRootCanRun);
}

void Shell::replaceCharWithBlank(std::string& text, char c)
{
    // Replaces every occurrence in place; an empty text stays empty.
    std::replace(text.begin(), text.end(), c, ' ');
}
