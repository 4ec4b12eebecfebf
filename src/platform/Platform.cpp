#include "platform/Platform.h"

#include <cstdlib>
#include <iostream>

namespace {
std::unique_ptr<Platform>& installed()
{
    static std::unique_ptr<Platform> p;
    return p;
}
}  // namespace

Platform& platform()
{
    if (!installed()) {
        // An entry point that forgot to install a platform is a build fault.
        std::cerr << "internal error: no platform installed" << std::endl;
        std::abort();
    }
    return *installed();
}

void installPlatform(std::unique_ptr<Platform> p)
{
    installed() = std::move(p);
}
