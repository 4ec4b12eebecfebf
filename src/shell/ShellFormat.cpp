// The root check and character blanking.
#include <algorithm>

#include "errors/QV_Exception.h"
#include "platform/Platform.h"
#include "shell/Shell.h"

bool Shell::checkRoot()
{
    if (platform().getUid() == 0) return true;
    throw QV_Exception(1);
}

void Shell::replaceCharWithBlank(std::string& text, char c)
{
    std::replace(text.begin(), text.end(), c, ' ');
}
