#include "platform/Platform.h"

#include <cstdlib>
#include <iostream>

namespace {
std::unique_ptr<Platform>& installedPlatform()
{
    static std::unique_ptr<Platform> p;
    return p;
}
}  // namespace

Platform& platform()
{
    if (!installedPlatform()) {
        // An entry point that forgot to install a platform is a build fault.
        std::cerr << "internal error: no platform installed" << std::endl;
        std::abort();
    }
    return *installedPlatform();
}

void installPlatform(std::unique_ptr<Platform> p)
{
    installedPlatform() = std::move(p);
}
